/*
 * Ties a row of the panel to one named entry of a list, which it looks up by name at each use.
 * Setup comes before any other call, as it fills the fields that the rest read. A change goes from
 * a row's handler to Write, which checks it, stores it in the shared list and reports it through
 * EditParams.
 */
#include "editor/widgets/parameters/edit_item_base.h"

#include "editor/widgets/ed_console.h"
#include "editor/widgets/edit_params.h"
#include "editor/widgets/widget_art.h"
#include "ui/clip_kit/clip_kit.h"

namespace quendral {
namespace {

// Other entries mirror fields, which files hold in attributes of their own.
bool IsSavedInParamsText(const ObjParameter& entry) {
    return !entry.temporary && !entry.name.starts_with("po_");
}

}  // namespace

// The kind is kept by address, so it must outlive the item. Build comes after the fields and the
// clip are set, since it reads the value and hangs handlers on the clip's children.
void EditParam_EditItem_Base::Setup(std::shared_ptr<ObjParameters> parameters, std::string_view entryName,
                                    const ObjParam& entryKind) {
    list = std::move(parameters);
    name = entryName;
    kind = &entryKind;
    mc = MakeWidget(ArtName(), name);
    mc->name = name;
    Build();
    if (IsGreyed()) mc->colorMatrix = ClipKit::greyFilter;
}

std::string EditParam_EditItem_Base::Value() const {
    return list->GetParam(name);
}

std::string EditParam_EditItem_Base::OtherValue(std::string_view otherName) const {
    const ObjParameter* entry = list->GetParamInstance(otherName);
    return entry == nullptr || entry->multipleValues ? "" : entry->Text();
}

bool EditParam_EditItem_Base::IsGreyed() const {
    const ObjParameter* entry = list->GetParamInstance(name);
    return entry != nullptr && entry->multipleValues;
}

bool EditParam_EditItem_Base::Write(const std::string& value) {
    ObjParameter* entry = list->GetParamInstance(name);
    // A handler can still run once the panel is off the stage, for instance when a field loses the
    // focus late; it must not change the list then.
    if (!IsLive() || entry == nullptr) return false;
    // An ordinary entry refuses "a=b", while a temporary one or one whose name starts with "po_"
    // takes it.
    if (IsSavedInParamsText(*entry) && value.find_first_of(",=") != value.npos) {
        EdConsole::AddWarning(name + " cannot hold a comma or an equals sign");
        return false;
    }
    entry->value = value;
    // The value is stored first, because the callback may build a new panel from the same list.
    EditParams::DoChangedCallback(*entry);
    return true;
}

void EditParam_EditItem_Base::OnClick(std::string_view button, std::function<void()> action) {
    ClipKit::AddButton(mc->GetChildByName(button), [action = std::move(action)](DisplayEvent&) { action(); });
}

}  // namespace quendral
