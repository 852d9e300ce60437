/*
 * Shows one modal box at a time, over a veil, and hands its answer to a callback. Start, Ask and
 * StartAdjuster all go through Open, which replaces any earlier box, and then fill in the inputs
 * and fit the box. The buttons lead to Answer, which reads the inputs, checks them against the
 * requirements and rules, closes the box unless it is a preview, and calls back. Requirements and
 * rules are cleared by Open, so they have to be set after the box is started. The keys are off
 * while a box is open.
 */
#include "editor/widgets/ed_modal_dialog.h"

#include <span>
#include <utility>

#include "editor/widgets/ed_console.h"
#include "editor/widgets/typed_number.h"
#include "editor/widgets/widget_art.h"
#include "frame/defs.h"
#include "frame/input/key_reader.h"
#include "platform/app/app.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "ui/clip_kit/clip_kit.h"

namespace quendral {
namespace {

// The first input has no number in its name; the next are inputText1 and so on. Gives null where
// the box has no such input.
std::shared_ptr<TextField> Input(int index) {
    return EdModalDialog::box->ChildText(index == 0 ? "inputText" : "inputText" + std::to_string(index));
}

void SetInput(int index, std::string_view text) {
    const auto field = Input(index);
    field->editable = field->background = true;
    field->SetText(text);
    // Only the first input takes the focus, with its text selected so that typing replaces it.
    if (index != 0) return;
    field->SelectAll();
    Stage::Get().SetFocus(field.get());
}

// Why the first of the inputs that the rule refuses is refused, or "".
std::string FirstRefused(std::span<const int> inputs, std::string (*ruledOut)(std::string_view)) {
    for (const int index : inputs) {
        if (std::string reason = ruledOut(Input(index)->Text()); !reason.empty()) return reason;
    }
    return "";
}

void ReadInput(int index, std::string& text, double& number, int& integer) {
    // The number is worked out even from text that isn't one; Answer's checks decide whether that
    // matters.
    text = Input(index)->Text();
    number = TypedNumber(text);
    integer = ToInt(number);
}

// The foot of a field, where what follows it begins.
double FootOf(const TextField& field) {
    return field.y + field.boxHeight;
}

// The buttons follow what the box shows at the gap that the art keeps below its last input, and the box ends as far
// below them as in the art, so that no band stands empty where an input is left out.
void FitBoxTo(double shownFoot, double artFoot) {
    // Negative when the box shows less than its art: feet at 100 and 160 give -60, and a
    // background 240 high is then scaled by 180 / 240 = 0.75.
    const double shift = shownFoot - artFoot;
    for (const std::string_view button : {"buttonYes", "buttonNo", "buttonPreview"}) {
        if (const auto clip = EdModalDialog::box->ChildClip(button)) clip->y += shift;
    }
    // The art's bounds keep the box's height, so the box is centred by its background.
    const auto background = EdModalDialog::box->ChildClip("background");
    const double height = background->Height();
    background->scaleY = (height + shift) / height;
    EdModalDialog::box->y = Round(Defs::displayarea_h2 - background->Height() / 2);
}

}  // namespace

void EdModalDialog::Start(std::string_view title, std::string_view text, Callback callback) {
    Open("Editor_ModalBox", title, std::move(callback));
    SetInput(0, text);
}

// The box fits the question, however many lines it takes.
void EdModalDialog::Ask(std::string_view question, Callback callback) {
    Open("Editor_ModalBox", question, std::move(callback));
    const auto input = Input(0);
    input->visible = false;
    const auto title = box->ChildText("titleText");
    // TextHeight leaves out the gutter, which is needed both above and below the text.
    title->boxHeight = title->TextHeight() + 2 * TextField::gutter;
    FitBoxTo(FootOf(*title), FootOf(*input));
}

void EdModalDialog::StartAdjuster(std::string_view title, std::string_view label0, std::string_view text0,
                                  std::string_view label1, std::string_view text1, std::string_view label2,
                                  std::string_view text2, std::string_view label3, std::string_view text3,
                                  Callback callback) {
    Open("Editor_UIAdjuster", title, std::move(callback));
    const std::pair<std::string_view, std::string_view> inputs[] = {
        {label0, text0}, {label1, text1}, {label2, text2}, {label3, text3}};
    double shownFoot = 0;
    for (int i = 0; i < Count(inputs); ++i) {
        const auto [label, text] = inputs[i];
        box->ChildText("titleText" + std::to_string(i))->SetText(label);
        SetInput(i, text);
        // An input with neither label nor text is hidden, except the first. It is still read by
        // Answer, as empty text.
        Input(i)->visible = i == 0 || !label.empty() || !text.empty();
        if (Input(i)->visible) shownFoot = FootOf(*Input(i));
    }
    // The last input's foot is where the art ends, even if that input is hidden; shownFoot is that
    // of the last visible one.
    FitBoxTo(shownFoot, FootOf(*Input(Count(inputs) - 1)));
    ClipKit::AddMCButton(box->ChildClip("buttonPreview"), [](DisplayEvent&) { Answer(false, true); });
}

void EdModalDialog::Open(std::string_view artName, std::string_view title, Callback callback) {
    // A box still open is dropped without its callback being called. This has to come before the
    // keys are disabled, because Stop switches them on again.
    Stop();
    KeyReader::Disable();
    cb = std::move(callback);
    numberInputs.clear();
    intInputs.clear();
    rules.clear();

    box = MakeWidget(artName);
    box->ChildText("titleText")->wordWrap = true;
    box->ChildText("titleText")->SetText(title);
    box->x = Round(Defs::displayarea_w2 - box->Width() / 2);
    box->y = Round(Defs::displayarea_h2 - box->Height() / 2);
    ClipKit::AddMCButton(box->ChildClip("buttonYes"), [](DisplayEvent&) { Answer(true, false); });
    ClipKit::AddMCButton(box->ChildClip("buttonNo"), [](DisplayEvent&) { Answer(false, false); });

    mc = MakeVeil({0, 0, Defs::editor_area_w, Defs::displayarea_h}, 0x000000);
    // The box is the veil's child, so removing the veil takes both away.
    mc->AddChild(box);
    Stage::Get().AddChild(mc);
}

void EdModalDialog::Stop() {
    if (!mc) return;
    mc->RemoveFromParent();
    // Stop may be running inside a click on one of this clip's own buttons, so the clip has to
    // live until the tick ends.
    App::KeepUntilTickEnds(std::exchange(mc, nullptr));
    box = nullptr;
    KeyReader::InitOnce();
}

void EdModalDialog::RequireNumbers(std::initializer_list<int> inputs) {
    // Replaces the earlier list, whereas rules added by Refuse pile up.
    numberInputs = inputs;
}

void EdModalDialog::RequireInts(std::initializer_list<int> inputs) {
    // Both lists are set, so text that isn't a number at all is refused for that reason first.
    RequireNumbers(inputs);
    intInputs = inputs;
}

void EdModalDialog::Refuse(Rule rule) {
    rules.push_back(std::move(rule));
}

void EdModalDialog::Answer(bool yes, bool preview) {
    if (!IsOpen()) return;
    EdModalDialogResult result{.yes = yes, .preview = preview};
    ReadInput(0, result.resultString, result.resultNumber, result.resultInt);
    // Only a box with several inputs has a second one; for the others the numbered results keep
    // their defaults.
    if (Input(1)) {
        result.resultString0 = result.resultString;
        ReadInput(1, result.resultString1, result.resultNumber1, result.resultInt1);
        ReadInput(2, result.resultString2, result.resultNumber2, result.resultInt2);
        ReadInput(3, result.resultString3, result.resultNumber3, result.resultInt3);
    }
    // A plain no skips the checks, so the box can be left whatever its inputs hold.
    if (yes || preview) {
        std::string reason = FirstRefused(numberInputs, NotANumber);
        if (reason.empty()) reason = FirstRefused(intInputs, NotAnInt);
        for (const Rule& rule : rules) {
            // Rules run in the order they were added, and once there is a reason the rest aren't
            // called. They see a result whose required inputs have already passed.
            if (reason.empty()) reason = rule(result);
        }
        // The box stays open and the callback isn't called, so the input can be corrected.
        if (!reason.empty()) return EdConsole::AddWarning(reason + "; nothing was changed");
    }
    // Closed before the callback runs, so that a box which the callback opens isn't closed here.
    if (!preview) Stop();
    // Called through a copy, since a callback that opens another box overwrites cb while it is
    // still running. It is called for a no as well, with yes and preview both false.
    if (const Callback callback = cb) callback(result);
    // Whatever resets the keys also switches them on.
    if (IsOpen()) KeyReader::Disable();
}

}  // namespace quendral
