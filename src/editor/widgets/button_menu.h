#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/clip.h"

namespace quendral {

class ButtonMenu;
class MenuBar;

struct ButtonMenuButtonState {
    static constexpr int NORMAL = 0;
    static constexpr int HIDDEN = 1;  // drawn black
    static constexpr int GREYED = 2;

    static constexpr int NormalIf(bool usable) { return usable ? NORMAL : GREYED; }
};

// One entry of a menu. Only a NORMAL one calls its function, which may remove the menu.
class ButtonMenuButton {
public:
    using Action = std::function<void()>;
    using StateTest = std::function<int()>;  // gives a ButtonMenuButtonState

    ButtonMenuButton(std::string_view text, Action func, StateTest testFunc = {},
                     std::string_view artName = "Editor_EditItem_Button");
    ButtonMenuButton(const ButtonMenuButton&) = delete;
    ButtonMenuButton& operator=(const ButtonMenuButton&) = delete;
    virtual ~ButtonMenuButton();

    void Highlight();
    void UnHighlight();
    void UpdateState();
    virtual void Clicked(DisplayEvent& event);

    std::shared_ptr<Clip> mc;
    Action func;
    StateTest testFunc;
    int state = ButtonMenuButtonState::NORMAL;
    ButtonMenu* menu = nullptr;  // the menu that shows it
};

// Shows a setting, which it reads when it is made and after each of its own clicks.
class ButtonMenuTickButton : public ButtonMenuButton {
public:
    ButtonMenuTickButton(std::string_view text, Action func, std::function<bool()> getResultFunction,
                         StateTest testFunc = {});

    void SetTick();
    void Clicked(DisplayEvent& event) override;

    bool tickOn = false;
    std::function<bool()> getResultFunction;
};

// A drop-down menu. It stays open until its title is clicked again, another menu of its bar opens, or one of its
// entries opens a dialog: the menu would stay drawn behind the dialog's veil, and then over the view.
class ButtonMenu : public std::enable_shared_from_this<ButtonMenu> {
public:
    using Action = ButtonMenuButton::Action;
    using StateTest = ButtonMenuButton::StateTest;

    explicit ButtonMenu(std::string_view title);
    ButtonMenu(const ButtonMenu&) = delete;
    ButtonMenu& operator=(const ButtonMenu&) = delete;

    ButtonMenuButton& AddButton(std::string_view text, Action func, StateTest testFunc = {});
    ButtonMenuTickButton& AddTickButton(std::string_view text, Action func, std::function<bool()> getResultFunction,
                                        StateTest testFunc = {});
    void AddSpacer();

    // Runs the buttons' state tests.
    void Update();
    void Open();
    void Close();

    MenuBar* parentBar = nullptr;
    std::shared_ptr<Clip> mc = std::make_shared<Clip>();
    std::vector<std::unique_ptr<ButtonMenuButton>> buttons;  // the title first
    int add_y = 0;
    std::string name;
    bool isOpen = false;

private:
    void menuClicked();
    void Append(std::unique_ptr<ButtonMenuButton> button);
};

}  // namespace quendral
