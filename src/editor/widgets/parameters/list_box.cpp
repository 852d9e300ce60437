/*
 * Builds the parameter panel from a list: each entry's name leads to its registered kind, the
 * kind's type picks the class of the item, and Setup ties the item to the entry. The items are
 * stacked downwards from 0 and then moved together to end at a fixed foot. Keys that reach the
 * panel stop there, and Escape closes it.
 */
#include "editor/widgets/parameters/list_box.h"

#include "editor/widgets/edit_params.h"
#include "editor/widgets/parameters/choice_items.h"
#include "editor/widgets/parameters/text_items.h"
#include "editor/widgets/widget_art.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "platform/core/numbers.h"
#include "platform/input/key_codes.h"
#include "world/parameters/object_parameters.h"

namespace quendral {
namespace {

constexpr int stackFoot = Defs::displayarea_h - 20;

using ItemPtr = std::shared_ptr<EditParam_EditItem_Base>;

// Gives the makers of all item classes one signature, so that the table below can hold them as
// plain function pointers.
template <typename Item>
ItemPtr Make() {
    return std::make_shared<Item>();
}

constexpr struct {
    std::string_view type;
    ItemPtr (*make)();
} itemKinds[] = {
    {"text", Make<EditParam_EditItem_Text>},
    {"number", Make<EditParam_EditItem_Number>},
    {"angle", Make<EditParam_EditItem_Angle>},
    {"list", Make<EditParam_EditItem_List>},
    {"materiallist", Make<EditParam_EditItem_MaterialList>},
    {"bool", Make<EditParam_EditItem_Bool>},
    {"linelink", Make<EditParam_EditItem_LinePicker>},
    {"objlink", Make<EditParam_EditItem_ObjectPicker>},
    {"editorlayer", Make<EditParam_EditItem_EditorLayer>},
    {"color", Make<EditParam_EditItem_ColorPicker>},
};

ItemPtr MakeItem(const ObjParam& kind) {
    for (const auto& [type, make] : itemKinds) {
        if (type == kind.type) return make();
    }
    // An unknown type still gets a row, where the value can be edited as text.
    Utils::print("unhandled edit item type: " + kind.type);
    return Make<EditParam_EditItem_Text>();
}

}  // namespace

EditParam_ListBox::EditParam_ListBox() {
    StopPresses(*this);
    AddListener(DisplayEvent::Type::KeyDown, this, [](DisplayEvent& event) {
        event.StopPropagation();
        // This takes down the panel whose handler is running, which works because
        // ClearParameterListBox keeps it until the tick ends.
        if (event.keyCode == KeyCodes::KEY_ESCAPE) EditParams::ClearParameterListBox();
    });
}

void EditParam_ListBox::SetParameters(const std::shared_ptr<ObjParameters>& list) {
    int height = 0;
    for (const ObjParameter& entry : list->list) {
        const ObjParam* kind = ObjectParameters::GetObjectParamByName(entry.name);
        if (kind == nullptr) {
            Utils::print("undefined edit item type. ERROR");
            continue;
        }
        const ItemPtr& item = items.emplace_back(MakeItem(*kind));
        // The item is not on the stage yet, so a Write from within Build would be refused.
        item->Setup(list, entry.name, *kind);
        item->mc->y = height;
        height = ToInt(height + item->mc->Height());
        AddChild(item->mc);
    }
    // The total height is known only now. Two items of height 20 stand at 0 and 20 with a total of
    // 40, and moving both by stackFoot - 40 puts the lower edge of the second at stackFoot.
    for (const ItemPtr& item : items) item->mc->y += stackFoot - height;
}

}  // namespace quendral
