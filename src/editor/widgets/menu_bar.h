#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "editor/widgets/button_menu.h"

namespace quendral {

// The row of menus. A mode calls StartAdd and adds its menus when it is entered, and RemoveAdded when it is left.
class MenuBar {
public:
    static constexpr int xSpacer = 160;

    ButtonMenu& AddMenu(std::string_view title);
    void StartAdd() { firstAdded = menus.size(); }
    void RemoveAdded();

    // The editor calls it for every frame it draws.
    void UpdateMenus();
    void TitleClicked(const ButtonMenu& opened);

    std::vector<std::shared_ptr<ButtonMenu>> menus;
    std::shared_ptr<Clip> mc = std::make_shared<Clip>();

private:
    std::optional<size_t> firstAdded;
};

}  // namespace quendral
