#pragma once

namespace quendral {

class MenuBar;

// The left-most menu: commands on the level list, saving, and the view's switches.
class GlobalMenu {
public:
    static void AddGlobalMenu(MenuBar& bar);

    // Each asks first.
    static void NameLevel();
    static void SetLevelIDs();
    static void SetLevelNamesFromIds();
    static void AddNewLevel();
    static void DeleteLevel();
};

}  // namespace quendral
