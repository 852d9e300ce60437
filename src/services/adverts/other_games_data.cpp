// The maker's other games.

#include <fmt/format.h>

#include <algorithm>

#include "frame/start/deployment.h"
#include "platform/core/text.h"
#include "services/adverts/other_games.h"
#include "services/edition/lic_def.h"
#include "services/service_helpers.h"

namespace quendral {
namespace {

// Featured and Retired entries get a row, and with it a numbered icon, but only Featured ones set
// Row::select. An Unlisted entry gets no row, yet DoLinkFromName still finds it, because it
// searches the whole catalogue.
enum class Listing {
    Featured,
    Retired,   // has an icon but is never picked
    Unlisted,  // has only a link
};
using enum Listing;

// The key both identifies a game in click handlers and, in lower case, names its web page, so it
// has to be unique and changing it changes the address. Rows hand out views of key and title,
// which is sound because both point at string literals.
struct CatalogueEntry {
    std::string_view key;
    std::string_view title;
    Listing listing;
    bool publishedAtPelmora = false;
};

// The icon panels hold the icons in this order.
constexpr CatalogueEntry catalogue[] = {
    {"BrindleRally", "Brindle Rally", Featured},   {"EmberTrucks", "Ember Trucks", Featured},
    {"HarrowKicks", "Harrow Kicks", Featured},     {"KettleSkies", "Kettle Skies", Retired},
    {"CobbleRovers", "Cobble Rovers", Featured},   {"FallowRally", "Fallow Rally", Featured},
    {"InkleTrucks", "Inkle Trucks", Featured},     {"LanternKicks", "Lantern Kicks", Retired},
    {"DappleSkies", "Dapple Skies", Featured},     {"GimletRovers", "Gimlet Rovers", Featured},
    {"JumbleRally", "Jumble Rally", Retired},      {"BrindleTrucks", "Brindle Trucks", Featured},
    {"EmberKicks", "Ember Kicks", Featured, true}, {"HarrowSkies", "Harrow Skies", Featured},
    {"KettleRovers", "Kettle Rovers", Retired},    {"CobbleRally", "Cobble Rally", Featured},
    {"FallowTrucks", "Fallow Trucks", Featured},   {"InkleKicks", "Inkle Kicks", Featured},
    {"LanternSkies", "Lantern Skies", Retired},    {"DappleRovers", "Dapple Rovers", Featured},
    {"GimletRally", "Gimlet Rally", Featured},     {"JumbleTrucks", "Jumble Trucks", Retired},
    {"BrindleKicks", "Brindle Kicks", Featured},   {"EmberSkies", "Ember Skies", Featured},
    {"HarrowRovers", "Harrow Rovers", Featured},   {"KettleRally", "Kettle Rally", Retired},
    {"CobbleTrucks", "Cobble Trucks", Featured},   {"FallowKicks", "Fallow Kicks", Featured, true},
    {"InkleSkies", "Inkle Skies", Featured},       {"LanternRovers", "Lantern Rovers", Retired},
    {"DappleRally", "Dapple Rally", Featured},     {"GimletTrucks", "Gimlet Trucks", Featured},
    {"JumbleKicks", "Jumble Kicks", Retired},      {"BrindleSkies", "Brindle Skies", Featured},
    {"EmberRovers", "Ember Rovers", Featured},     {"HarrowRally", "Harrow Rally", Featured},
    {"KettleTrucks", "Kettle Trucks", Retired},    {"CobbleKicks", "Cobble Kicks", Featured},
    {"FallowSkies", "Fallow Skies", Featured},     {"InkleRovers", "Inkle Rovers", Featured},
    {"LanternRally", "Lantern Rally", Retired},    {"DappleTrucks", "Dapple Trucks", Featured},
    {"GimletKicks", "Gimlet Kicks", Featured},     {"JumbleSkies", "Jumble Skies", Retired},
    {"BrindleRovers", "Brindle Rovers", Unlisted}, {"EmberRally", "Ember Rally", Unlisted, true},
    {"HarrowTrucks", "Harrow Trucks", Unlisted},   {"KettleKicks", "Kettle Kicks", Unlisted},
    {"CobbleSkies", "Cobble Skies", Unlisted},     {"FallowRovers", "Fallow Rovers", Unlisted},
    {"InkleRally", "Inkle Rally", Unlisted, true}, {"LanternTrucks", "Lantern Trucks", Unlisted},
    {"DappleKicks", "Dapple Kicks", Unlisted},
};

// "BrindleRally" becomes "/games.php?game=brindlerally" under the maker's site, while
// "EmberKicks", which has the flag set, becomes "/games/dunstavel/emberkicks" under the address
// configured as pelmora_site.
std::string PageOf(const CatalogueEntry& game) {
    const std::string page = ToLower(game.key);
    if (game.publishedAtPelmora) return AddressUnder(Deployment::Get("pelmora_site"), "/games/dunstavel/" + page);
    return AddressUnder(LicDef::makerSite, "/games.php?game=" + page);
}

}  // namespace

std::vector<OtherGamesData::Row> OtherGamesData::GetGamesList() {
    std::vector<Row> rows;
    for (const CatalogueEntry& game : catalogue) {
        // Skipped entries use up no number, so adding one does not shift the icons of the others.
        if (game.listing == Unlisted) continue;
        // The number comes from the rows made so far. KettleSkies is fourth and Retired, but still
        // takes game4, so that CobbleRovers gets game5; dropping retired entries would pair the
        // games after them with the wrong icons. Adding or moving a listed entry renumbers the
        // ones behind it, and the panel art has to match.
        rows.push_back({fmt::format("game{}", rows.size() + 1), game.key, game.title, game.listing == Featured});
    }
    return rows;
}

void OtherGamesData::DoLinkFromName(std::string_view key) {
    // The match is exact and case-sensitive, and the first entry with the key wins. The title, not
    // the key, goes on as the label of the link.
    const auto* game = std::ranges::find(catalogue, key, &CatalogueEntry::key);
    if (game != std::end(catalogue)) OtherGames::DoLink(PageOf(*game), game->title);
}

}  // namespace quendral
