/*
 * Builds drop-down menus from a column of buttons whose first one is the title. A click on the
 * title toggles the menu, and opening tells the bar, if there is one. A click on another entry
 * runs its function if its state allows, then closes the menu if that function brought up a
 * dialog. States change only when Update runs the tests, so it has to be called for the entries to
 * follow what they depend on.
 */
#include "editor/widgets/button_menu.h"

#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/menu_bar.h"
#include "editor/widgets/widget_art.h"
#include "platform/display/text_field.h"
#include "ui/clip_kit/clip_kit.h"

namespace quendral {
namespace {

constexpr int buttonHeight = 20;
constexpr int spacerHeight = 10;
constexpr double openBevel = 8;
constexpr double unusableLabelAlpha = 0.5;

}  // namespace

ButtonMenuButton::ButtonMenuButton(std::string_view text, Action func, StateTest testFunc, std::string_view artName)
    : mc(MakeWidget(artName, text)), func(std::move(func)), testFunc(std::move(testFunc)) {
    mc->name = text;
    // The handler holds this button's address, which is why buttons can't be copied. It calls the
    // virtual Clicked, so a tick button gets its own version.
    ClipKit::AddBarebonesMCButton(mc, [this](DisplayEvent& event) { Clicked(event); });
    ClipKit::SetNonPropagateMouse(mc);
}

// The clip is shared and may outlive the button, so the handler that points here has to come off.
ButtonMenuButton::~ButtonMenuButton() {
    ClipKit::RemoveBarebonesMCButton(mc);
}

void ButtonMenuButton::Highlight() {
    mc->bevelDistance = openBevel;
}

void ButtonMenuButton::UnHighlight() {
    mc->bevelDistance = 0;
}

void ButtonMenuButton::UpdateState() {
    // Without a test the state and the look stay as they are, NORMAL from the start.
    if (!testFunc) return;
    state = testFunc();
    // Cleared first, so that an entry that has become NORMAL again loses its old filter.
    mc->colorMatrix.reset();
    if (state == ButtonMenuButtonState::GREYED) mc->colorMatrix = ClipKit::greyFilter;
    if (state == ButtonMenuButtonState::HIDDEN) mc->colorMatrix = ClipKit::blackFilter;
    mc->ChildText("displayText")->alpha = state == ButtonMenuButtonState::NORMAL ? 1 : unusableLabelAlpha;
}

void ButtonMenuButton::Clicked(DisplayEvent& event) {
    // Comes before the state check, so a click on a greyed entry is swallowed too.
    event.StopImmediatePropagation();
    if (state != ButtonMenuButtonState::NORMAL || !func) return;
    // Only a dialog that the function itself opens closes the menu, not one that was already up.
    const bool dialogWasOpen = EdModalDialog::IsOpen();
    // The function may remove the menu, and with it this button.
    const std::weak_ptr<ButtonMenu> shownIn = menu != nullptr ? menu->weak_from_this() : std::weak_ptr<ButtonMenu>();
    func();
    // From here on only locals are used, because the button may be gone.
    if (dialogWasOpen || !EdModalDialog::IsOpen()) return;
    if (const auto held = shownIn.lock(); held && held->isOpen) held->Close();
}

// Members are set in the order of their declaration, so tickOn calls the parameter before it is
// moved into getResultFunction; swapping the two members would call a moved-from function. Unlike
// func and testFunc, getResultFunction must not be empty.
ButtonMenuTickButton::ButtonMenuTickButton(std::string_view text, Action func, std::function<bool()> getResultFunction,
                                           StateTest testFunc)
    : ButtonMenuButton(text, std::move(func), std::move(testFunc), "Editor_EditItem_TickButton"),
      tickOn(getResultFunction()),
      getResultFunction(std::move(getResultFunction)) {
    SetTick();
}

void ButtonMenuTickButton::SetTick() {
    mc->ChildClip("tickBox")->GotoAndStop(tickOn ? 2 : 1);
}

void ButtonMenuTickButton::Clicked(DisplayEvent& event) {
    ButtonMenuButton::Clicked(event);
    // The setting is read back rather than the tick flipped, so a click that was turned away
    // leaves the tick matching the setting.
    tickOn = getResultFunction();
    SetTick();
}

ButtonMenu::ButtonMenu(std::string_view title) : name(title) {
    mc->name = title;
    // Append hides what it adds to a closed menu, so the title has to be shown explicitly.
    AddButton(title, [this] { menuClicked(); }).mc->visible = true;
}

ButtonMenuButton& ButtonMenu::AddButton(std::string_view text, Action func, StateTest testFunc) {
    Append(std::make_unique<ButtonMenuButton>(text, std::move(func), std::move(testFunc)));
    return *buttons.back();
}

ButtonMenuTickButton& ButtonMenu::AddTickButton(std::string_view text, Action func,
                                                std::function<bool()> getResultFunction, StateTest testFunc) {
    auto button = std::make_unique<ButtonMenuTickButton>(text, std::move(func), std::move(getResultFunction),
                                                         std::move(testFunc));
    ButtonMenuTickButton& added = *button;
    Append(std::move(button));
    return added;
}

void ButtonMenu::Append(std::unique_ptr<ButtonMenuButton> button) {
    button->menu = this;
    // The title sits at 0 and the first entry at 20; with a spacer after that, the next entry sits
    // at 50.
    button->mc->y = add_y;
    button->mc->visible = isOpen;
    add_y += buttonHeight;
    mc->AddChild(button->mc);
    buttons.push_back(std::move(button));
}

void ButtonMenu::AddSpacer() {
    add_y += spacerHeight;
}

void ButtonMenu::Update() {
    for (const auto& button : buttons) button->UpdateState();
}

void ButtonMenu::Open() {
    isOpen = true;
    buttons[0]->Highlight();
    if (Clip* parent = mc->Parent()) parent->AddChild(mc);
    for (const auto& button : buttons) button->mc->visible = true;
}

void ButtonMenu::Close() {
    isOpen = false;
    buttons[0]->UnHighlight();
    // The title stays visible, since it is what opens the menu again.
    for (const auto& button : buttons) button->mc->visible = button == buttons[0];
}

void ButtonMenu::menuClicked() {
    if (isOpen) return Close();
    Open();
    // The bar hears of openings only, and by then isOpen is already set.
    if (parentBar != nullptr) parentBar->TitleClicked(*this);
}

}  // namespace quendral
