// Owning pointers for the objects of C libraries.
#pragma once

#include <memory>

namespace quendral {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <typename Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;

}  // namespace quendral
