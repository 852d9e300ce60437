/*
 * Fills a rider's record, writes it back out as a line of code, and rates the rider's skills.
 * GetSkillValue builds on GetCharSkill, so a change there reaches both.
 */
#include "sideview/char_def.h"

#include <fmt/ranges.h>

#include "flow/extras/skills.h"
#include "flow/game_vars.h"
#include "frame/utils.h"
#include "frame/vars.h"

namespace quendral {

CharDef::CharDef() {
    for (int& rating : skills) rating = Utils::RandBetweenInt(0, maxRating);
}

void CharDef::Setup(std::string_view id, std::string_view clipName, std::string_view shownName, int group,
                    const Ratings& ratings, std::string_view text) {
    name = id;
    mcName = clipName;
    displayName = shownName;
    hierarchyID = group;
    skills = ratings;
    description = text;
}

std::string CharDef::Export() const {
    // The arguments must keep the order of Setup's parameters.
    return fmt::format("\t\t\tcharList[{}].Setup(\"{}\",\"{}\",\"{}\",{},{},\"{}\");", index, name, mcName, displayName,
                       hierarchyID, fmt::join(skills, ","), description);
}

double CharDef::GetCharSkill(int id) const {
    if (!HasIndex(skills, id)) return 0;
    // With this feature on, every skill the rider has counts as full.
    return GameVars::useFeature5 ? maxRating : skills[id];
}

int CharDef::GetSkillValue(int id) const {
    if (!HasIndex(skills, id)) return 0;
    const double ratingShare = Vars::GetVarAsNumber("stats_character_percent") / 100;
    const double upgradeShare = Vars::GetVarAsNumber("stats_upgrade_percent") / 100;
    // A rating of 60 and an upgrade of 40, each weighted at 50 percent, give 30 + 20 = 50.
    return ToInt(GetCharSkill(id) * ratingShare + Skills::GetPercentByIndex(id) * upgradeShare);
}

}  // namespace quendral
