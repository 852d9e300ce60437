#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class Clip;

class OtherGamesData {
public:
    struct Row {
        std::string button;  // its child in the icon panels
        std::string_view name;
        std::string_view display;
        bool select;  // may be picked for a panel
    };

    static std::vector<Row> GetGamesList();
    // An unknown key does nothing.
    static void DoLinkFromName(std::string_view key);
};

// Panels that promote a few of the maker's other games, picked at random.
class OtherGames {
public:
    enum class Kind { Icons, TitleScreenIcons, Text, PauseScreenIcons };

    // Null unless the edition allows such adverts.
    static std::shared_ptr<Clip> GetOtherGamesMC(int count = 4, Kind kind = Kind::Icons);
    // The text panel always holds four games.
    static std::shared_ptr<Clip> BuildPanel(int count, Kind kind);

    static void DoLink(std::string_view address, std::string_view label);

    static inline std::string currentPage;
};

}  // namespace quendral
