/*
 * Sets menus side by side and takes the most recently added ones off again when a mode ends.
 */
#include "editor/widgets/menu_bar.h"

#include "platform/app/app.h"
#include "platform/core/numbers.h"

namespace quendral {

ButtonMenu& MenuBar::AddMenu(std::string_view title) {
    const auto menu = std::make_shared<ButtonMenu>(title);
    menu->parentBar = this;
    // The menu is not yet in the list, so Count gives its place: the first stands at 0, the second
    // at 160, the third at 320.
    menu->mc->x = Count(menus) * xSpacer;
    mc->AddChild(menu->mc);
    return *menus.emplace_back(menu);
}

void MenuBar::RemoveAdded() {
    // Without a StartAdd before it, firstAdded is empty and nothing goes.
    while (firstAdded && menus.size() > *firstAdded) {
        menus.back()->mc->RemoveFromParent();
        // One of its own buttons may be the cause.
        App::KeepUntilTickEnds(std::move(menus.back()));
        menus.pop_back();
    }
    firstAdded.reset();
}

void MenuBar::UpdateMenus() {
    for (const auto& menu : menus) menu->Update();
}

void MenuBar::TitleClicked(const ButtonMenu& opened) {
    for (const auto& menu : menus) {
        if (menu.get() != &opened) menu->Close();
    }
}

}  // namespace quendral
