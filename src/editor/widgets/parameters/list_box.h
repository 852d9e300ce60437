#pragma once

#include <memory>
#include <vector>

#include "editor/widgets/parameters/edit_item_base.h"

namespace quendral {

// The open parameter panel: a stack of items, each named after its entry. It keeps presses and keys to itself.
class EditParam_ListBox : public Clip {
public:
    EditParam_ListBox();

    // Entries without a registered kind are left out.
    void SetParameters(const std::shared_ptr<ObjParameters>& list);

    std::vector<std::shared_ptr<EditParam_EditItem_Base>> items;
};

}  // namespace quendral
