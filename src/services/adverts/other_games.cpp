/*
 * Builds panels that advertise a random choice of games from the catalogue. BuildPanel creates the
 * art, PickGames draws the games, and one of the two fill functions binds them to the panel's
 * children. A click carries the game's key to OtherGamesData::DoLinkFromName, which works out the
 * address and comes back through OtherGames::DoLink.
 */
#include "services/adverts/other_games.h"

#include <fmt/format.h>

#include "frame/utils.h"
#include "platform/core/numbers.h"
#include "platform/display/art.h"
#include "services/edition/lic.h"
#include "services/edition/lic_ui.h"
#include "services/service_helpers.h"

namespace quendral {
namespace {

using Rows = std::vector<OtherGamesData::Row>;

constexpr int textPanelGames = 4;
constexpr int shuffleSwaps = 500;

// In the order of OtherGames::Kind.
constexpr std::string_view panelArt[] = {"otherGamesMC", "otherGamesMC_TitleScreen", "otherGamesTextMC",
                                         "otherGamesMC_PauseScreen"};

// Works on its own copy, so the caller's list keeps its order. The clamp limits the answer to what
// is left: a count of 6 with 3 selectable games gives 3, and a negative count gives none.
Rows PickGames(Rows games, int count) {
    std::erase_if(games, [](const auto& game) { return !game.select; });
    Utils::RandomiseArray(games, shuffleSwaps);
    games.resize(std::clamp(count, 0, Count(games)));
    return games;
}

void FillTextPanel(const Clip& panel, const Rows& picked) {
    for (int i = 0; i < Count(picked); ++i) {
        const auto line = panel.ChildClip(fmt::format("game{}", i + 1));
        if (!line) continue;
        SetChildText(*line, "nameText", picked[i].display);
        // The key is a view into the constant catalogue, so it outlives the rows it was copied
        // from.
        OnClick(*line, [key = picked[i].name] { OtherGamesData::DoLinkFromName(key); });
    }
}

ClipCallback ShowNameTag(bool visible) {
    return [visible](DisplayEvent& event) { SetChildVisible(ClipButton::ClipOf(event), "nameHolder", visible); };
}

// The picked games take the places of the first buttons.
void FillIconPanel(const Clip& panel, const Rows& all, const Rows& picked) {
    std::vector<Point> places;
    // All places are noted before any icon moves. If game7 and then game2 are picked, they go to
    // the old places of game1 and game2.
    for (const auto& game : all) {
        const auto icon = panel.ChildClip(game.button);
        if (!icon) continue;
        icon->visible = false;
        places.push_back({icon->x, icon->y});
    }
    auto place = places.begin();
    for (const auto& game : picked) {
        const auto icon = panel.ChildClip(game.button);
        if (!icon) continue;
        icon->visible = true;
        // The places cannot run out: each picked game is a different row of `all`, and its icon
        // added a place in the first pass.
        icon->x = place->x;
        icon->y = place->y;
        ++place;
        LicUI::AddMCButton(
            icon, [key = game.name](DisplayEvent&) { OtherGamesData::DoLinkFromName(key); }, {}, ShowNameTag(true),
            ShowNameTag(false));
        SetChildVisible(*icon, "nameHolder", false);
    }
}

}  // namespace

std::shared_ptr<Clip> OtherGames::GetOtherGamesMC(int count, Kind kind) {
    // The permission is tested only here; BuildPanel called directly makes a panel in any edition.
    return LicDef::AreOtherGamesAdsAllowed() ? BuildPanel(count, kind) : nullptr;
}

std::shared_ptr<Clip> OtherGames::BuildPanel(int count, Kind kind) {
    auto panel = Art::Create(panelArt[static_cast<int>(kind)]);
    if (!panel) return nullptr;
    const Rows all = OtherGamesData::GetGamesList();
    if (kind == Kind::Text) {
        FillTextPanel(*panel, PickGames(all, textPanelGames));
    } else {
        FillIconPanel(*panel, all, PickGames(all, count));
    }
    return panel;
}

void OtherGames::DoLink(std::string_view address, std::string_view label) {
    // currentPage is read at the click, so it names the page set last and not the one set when the
    // panel was built.
    Lic::DoLink(address, currentPage, label);
}

}  // namespace quendral
