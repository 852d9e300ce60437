#include "editor/widgets/parameters/text_items.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "editor/modes/objects/link_pickers.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/typed_number.h"
#include "frame/utils.h"
#include "objects/common/level_times.h"
#include "platform/core/text.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/input/key_codes.h"
#include "world/parameters/object_parameters.h"

namespace quendral {
namespace {

using Type = DisplayEvent::Type;

constexpr double hoverLineWidth = 3;
constexpr double hoverLineGap = 3;
constexpr std::string_view objectScale = "obj_scale";
constexpr std::string_view objectTurn = "obj_rot";

bool IsPicking() {
    return PhysEditor::editMode == PhysEditor::editMode_PickLineForLink ||
           PhysEditor::editMode == PhysEditor::editMode_PickPieceForLink;
}

}  // namespace

void EditParam_EditItem_Text::Build() {
    ShowValue(Value());
    textWhenWritten = TypedValue();
    for (const std::string_view fieldName : FieldNames()) {
        const auto field = mc->ChildText(fieldName);
        field->editable = true;
        field->AddListener(Type::KeyDown, this, [this](DisplayEvent& event) { OnKey(event.keyCode); });
        field->AddListener(Type::FocusOut, this, [this](DisplayEvent&) {
            PhysEditor::isEntering = PhysEditor::entryMC != nullptr;
            OnFocusLost();
        });
    }
}

void EditParam_EditItem_Text::ShowValue(const std::string& value) {
    mc->ChildText("inputText")->SetText(value);
}

std::string EditParam_EditItem_Text::TypedValue() const {
    return mc->ChildText("inputText")->Text();
}

void EditParam_EditItem_Text::OnKey(int keyCode) {
    PhysEditor::isEntering = keyCode != KeyCodes::KEY_ENTER;
    if (keyCode != KeyCodes::KEY_ENTER) return;
    if (IsEdited() || !IsGreyed()) OnEnter();
    Stage::Get().SetFocus(nullptr);
}

void EditParam_EditItem_Text::OnFocusLost() {
    if (IsEdited()) CopyValueToParameter();
}

void EditParam_EditItem_Text::CopyValueToParameter() {
    // The change may open a dialog, which takes the focus: that must not write the text a second time.
    const std::string before = std::exchange(textWhenWritten, TypedValue());
    const bool written = Write(TypedValue());
    ShowValue(written ? TypedValue() : before);
    textWhenWritten = TypedValue();
}

void EditParam_EditItem_Text::KeepValue() {
    ShowValue(Value());
    textWhenWritten = TypedValue();
}

void EditParam_EditItem_Text::SetAndWrite(const std::string& value) {
    ShowValue(value);
    CopyValueToParameter();
}

void EditParam_EditItem_Number::Build() {
    EditParam_EditItem_Text::Build();
    for (const auto& [button, sign] : {std::pair{"buttonPlus", 1}, std::pair{"buttonMinus", -1}}) {
        OnClick(button, [this, sign] {
            if (!IsGreyed()) Step(sign * StepSize());
        });
    }
}

double EditParam_EditItem_Number::StepSize() const {
    return kind->number_step;
}

// An object's scale is above 0, or it is drawn turned over and larger, and not so large that no view could hold its
// picture. Its turn is at most a whole turn either way, as the dialogs' turns are: beyond that a turn shows nothing
// new, and one as large as 1e20 keeps no whole degree. A level's times are what play takes, which replaces any other.
bool EditParam_EditItem_Number::RefusesRuledOut(std::string_view typed) {
    std::string reason = NotANumber(typed);
    if (reason.empty() && Name() == objectScale) reason = NotAScale(typed);
    if (reason.empty() && Name() == objectTurn) reason = NotAnAngle(typed);
    if (const LevelTimeRule* rule = LevelTimeRuleOf(Name()); reason.empty() && rule != nullptr) {
        reason = NotALevelTime(*rule, typed);
    }
    if (reason.empty()) return false;
    EdConsole::AddWarning(reason + "; nothing was changed");
    KeepValue();
    return true;
}

void EditParam_EditItem_Number::Step(double change) {
    const std::string typed = TypedValue();
    double value = TypedNumber(typed) + change;
    // The buttons turn an object on round past a whole turn, and bring one turned further by the keys back within it.
    if (Name() == objectTurn && change != 0) value = WithinAWholeTurn(value);
    // Enter steps by nothing, and then the console names what was typed, as it does for text that is no number.
    if (RefusesRuledOut(change == 0 || !std::isfinite(value) ? typed : NumberToText(value))) return;
    if (kind->number_useRangeMin && value < kind->number_min) value = kind->number_min;
    if (kind->number_useRangeMax && value > kind->number_max) value = kind->number_max;
    WriteNumber(NumberToText(value));
}

// Without the range check.
void EditParam_EditItem_Number::OnFocusLost() {
    if (!IsEdited()) return;
    const std::string typed = TypedValue();
    if (RefusesRuledOut(typed)) return;
    WriteNumber(IsHexadecimalOnly(typed) ? NumberToText(TypedNumber(typed)) : typed);
}

void EditParam_EditItem_Number::WriteNumber(const std::string& text) {
    SetAndWrite(text);
    if (LevelTimeRuleOf(Name()) != nullptr) SayIfGoldIsNotBelowTheLevelTime();
}

// Play gives the full score to a win within the gold time, so a gold time not below the level's time gives it to
// every win. That may be meant, and the two are typed one after the other, so it is said rather than refused.
void EditParam_EditItem_Number::SayIfGoldIsNotBelowTheLevelTime() const {
    const std::string gold = OtherValue(goldTimeRule.name);
    const std::string level = OtherValue(levelTimeRule.name);
    if (!(TypedNumber(gold) >= TypedNumber(level))) return;
    EdConsole::AddWarning(
        fmt::format("gold_time {} is not below level_time {}, so every win scores in full", gold, level));
}

void EditParam_EditItem_Angle::Build() {
    EditParam_EditItem_Number::Build();
    const auto dial = mc->ChildClip("anglePointer");
    const auto turn = [this](DisplayEvent& event) {
        if (!event.buttonDown) return;
        const Point pointer = event.currentTarget->GlobalToLocal({event.stageX, event.stageY});
        SetAndWrite(NumberToText(Round(Utils::RadToDeg(std::atan2(pointer.y, pointer.x)) + 90)));
    };
    dial->AddListener(Type::MouseDown, this, turn);
    dial->AddListener(Type::MouseMove, this, turn);
}

void EditParam_EditItem_Angle::ShowValue(const std::string& value) {
    EditParam_EditItem_Text::ShowValue(value);
    const double degrees = TypedNumber(value);
    mc->ChildClip("anglePointer")->GetChildByName("pointer")->rotation = std::isfinite(degrees) ? degrees : 0;
}

void EditParam_EditItem_ColorPicker::ShowValue(const std::string& value) {
    const std::vector<std::string> parts = Split(value, '.');
    const std::vector<std::string_view> fields = FieldNames();
    if (parts.size() != fields.size()) return;
    for (int i = 0; i < Count(parts); ++i) mc->ChildText(fields[i])->SetText(parts[i]);
}

std::string EditParam_EditItem_ColorPicker::TypedValue() const {
    std::string value;
    for (const std::string_view field : FieldNames()) value += "." + mc->ChildText(field)->Text();
    return value.substr(1);
}

void EditParam_EditItem_Link::Build() {
    EditParam_EditItem_Text::Build();
    OnClick("buttonElipsis", [this] { ElipsisPressed(); });
    hoverLine->mouseEnabled = false;
    mc->AddListener(Type::RollOver, this, [this](DisplayEvent&) { DrawHoverLine(); });
    mc->AddListener(Type::RollOut, this, [this](DisplayEvent&) { hoverLine->RemoveFromParent(); });
}

void EditParam_EditItem_Link::ElipsisPressed() {
    if (!IsPicking()) PhysEditor::oldEditMode = PhysEditor::editMode;
    StartPick([this, alive = weak_from_this()](const EdItemPtr& picked) {
        if (const auto held = alive.lock(); held && IsLive())
            SetAndWrite(picked ? PhysEditor::GetOrCreateUniqueObjectID(*picked) : "");
        PhysEditor::SetEditMode(PhysEditor::oldEditMode, false);
        PhysEditor::CursorText_Set("");
    });
}

void EditParam_EditItem_Link::EnterPicker(int mode, std::string_view cursorText) {
    PhysEditor::SetEditMode(mode, false);
    PhysEditor::CursorText_Set(cursorText);
    PhysEditor::CursorText_Show();
}

void EditParam_EditItem_Link::DrawHoverLine() {
    const std::string id = TypedValue();
    const EdItemPtr linked = id.empty() || !IsLive() ? nullptr : PhysEditor::GetAnyObjectById(id);
    if (!linked) return;
    Clip& panel = *mc->Parent();
    const Rect row = mc->BoundsInParent();
    const Point end = panel.GlobalToLocal(PhysEditor::GetMapPosPoint(linked->GetCentreHandle()));
    hoverLine->graphics.Clear();
    hoverLine->graphics.LineStyle(hoverLineWidth, 0xffffff);
    hoverLine->graphics.MoveTo(row.Right() + hoverLineGap, row.Centre().y);
    hoverLine->graphics.LineTo(end.x, end.y);
    panel.AddChildAt(hoverLine, 0);
}

void EditParam_EditItem_LinePicker::StartPick(PickHandler onPick) const {
    PhysEditor::editModeObj_PickLineForLink->returnFunction = std::move(onPick);
    EnterPicker(PhysEditor::editMode_PickLineForLink, "Pick Line");
}

void EditParam_EditItem_ObjectPicker::StartPick(PickHandler onPick) const {
    PhysEditor::editModeObj_PickPieceForLink->returnFunction = std::move(onPick);
    EnterPicker(PhysEditor::editMode_PickPieceForLink, "Pick Object");
}

}  // namespace quendral
