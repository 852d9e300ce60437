/*
 * Gives up a GObject reference through g_object_unref when its handle lets go.
 */
#pragma once

#include <glib-object.h>

#include "platform/core/handle.h"

namespace quendral {

template <typename Object>
using GObjectHandle = Handle<Object, g_object_unref>;

}  // namespace quendral
