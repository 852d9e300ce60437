#include "world/level/levels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/utils.h"

#include "frame/xml_helper.h"
#include "world/lookups.h"

namespace quendral {

std::vector<std::shared_ptr<EdObj>>* Levels::GetCurrentLevelInstances() {
    return GetCurrent() != nullptr ? &GetCurrent()->instances : nullptr;
}

std::vector<std::shared_ptr<EdJoint>>* Levels::GetCurrentLevelJoints() {
    return GetCurrent() != nullptr ? &GetCurrent()->joints : nullptr;
}

namespace {

constexpr std::string_view levelInfoType = "LevelInfo";

// The first of the lines that no longer fit within the corners of the budget.
auto FirstLineBeyondBudget(std::vector<std::shared_ptr<EdLine>>& lines) {
    size_t corners = 0;
    return std::ranges::find_if(lines, [&corners](const auto& line) {
        corners += line->points.size();
        return corners > Levels::mostLevelCorners;
    });
}

template <typename Item>
void MoveTail(std::vector<Item>& from, typename std::vector<Item>::iterator first, std::vector<Item>& to) {
    to.insert(to.begin(), std::make_move_iterator(first), std::make_move_iterator(from.end()));
    from.erase(first, from.end());
}

template <typename Item>
void MoveAllBack(std::vector<Item>& from, std::vector<Item>& to) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}

}  // namespace

std::string Levels::OverBudget(const LevelItems& items) {
    size_t corners = 0;
    for (const auto& line : items.lines) corners += line->points.size();
    std::string reason;
    if (corners > mostLevelCorners) reason = fmt::format("{} corners of lines, over {}", corners, mostLevelCorners);
    if (items.instances.size() > mostLevelObjects) {
        reason += fmt::format("{}{} objects, over {}", reason.empty() ? "" : " and ", items.instances.size(),
                              mostLevelObjects);
    }
    return reason;
}

std::string Levels::TooLargeToRead(const std::filesystem::path& file) {
    constexpr double megabyte = 1 << 20;
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    return fmt::format("it holds {}more than the {:.0f} MB that a file of levels may hold",
                       error ? "" : fmt::format("{:.0f} MB, ", std::ceil(bytes / megabyte)), largestFile / megabyte);
}

void Levels::SetAsideBeyondBudget(Level& level) {
    const std::string reason = OverBudget(level);
    if (reason.empty()) return;
    Utils::traceerror(fmt::format("ERROR level {}: it has {}; play leaves out what lies beyond", level.name, reason));
    MoveTail(level.lines, FirstLineBeyondBudget(level.lines), level.linesBeyondBudget);
    if (level.instances.size() <= mostLevelObjects) return;
    // No level is played without its LevelInfo, which holds its times, so when it lies beyond it is played too, in
    // the place of the last object that would fit. The set-aside part keeps it in its own place as well.
    auto first = level.instances.begin() + mostLevelObjects;
    const auto info = std::ranges::find(level.instances, levelInfoType, &EdObj::typeName);
    const bool infoBeyond = info >= first && info != level.instances.end();
    if (infoBeyond) --first;
    std::shared_ptr<EdObj> playedInfo = infoBeyond ? *info : nullptr;
    MoveTail(level.instances, first, level.instancesBeyondBudget);
    if (playedInfo) level.instances.push_back(std::move(playedInfo));
    level.playsSetAsideInfo = infoBeyond;
}

void Levels::TakeBackSetAside() {
    for (const auto& level : list) {
        if (std::exchange(level->playsSetAsideInfo, false)) level->instances.pop_back();
        MoveAllBack(level->linesBeyondBudget, level->lines);
        MoveAllBack(level->instancesBeyondBudget, level->instances);
    }
}

std::vector<std::shared_ptr<EdObj>> Levels::AllInstances(const Level& level) {
    std::vector<std::shared_ptr<EdObj>> all = level.instances;
    if (level.playsSetAsideInfo) all.pop_back();
    all.insert(all.end(), level.instancesBeyondBudget.begin(), level.instancesBeyondBudget.end());
    return all;
}

Level* Levels::GetCurrentBackgroundLevel() {
    const Level* level = GetCurrent();
    return level != nullptr && !level->backgroundLevelID.empty() ? GetLevelById(level->backgroundLevelID) : nullptr;
}

Level* Levels::GetLevel(int index) {
    return ItemAt(list, index);
}

Level* Levels::GetLevelById(std::string_view id) {
    return FindSharedBy(list, &Level::id, id);
}

Level* Levels::GetLevelByName(std::string_view name) {
    return FindSharedBy(list, &Level::name, name);
}

int Levels::GetLevelIndexById(std::string_view id) {
    return IndexBy(list, &Level::id, id);
}

int Levels::GetLevelIndexByName(std::string_view name) {
    return IndexBy(list, &Level::name, name);
}

void Levels::SetCurrentByName(std::string_view name) {
    for (int i = 0; i < Count(list); ++i) {
        if (list[i]->name == name) currentIndex = i;
    }
}

void Levels::IncrementLevel() {
    if (++currentIndex >= Count(list)) currentIndex = 0;
}

void Levels::DecrementLevel() {
    if (--currentIndex < 0) currentIndex = Count(list) - 1;
}

int Levels::GetHighestAvailableLevelIndex() {
    for (int i = Count(list) - 1; i > 0; --i) {
        if (list[i]->available) return i;
    }
    return 0;
}

int Levels::CountCompleteLevels() {
    return static_cast<int>(std::ranges::count(list, true, &Level::complete));
}

int Levels::CountPerfectLevels() {
    const auto isPerfect = [](const auto& level) { return level->complete && level->rating != 0; };
    return static_cast<int>(std::ranges::count_if(list, isPerfect));
}

std::shared_ptr<EdObj> Levels::CreateLevelObjInstanceAt(std::string_view typeName, double x, double y,
                                                        double rotDegrees, double scale, std::string_view instanceName,
                                                        std::string_view params, bool xflip) {
    auto object = std::make_shared<EdObj>();
    object->typeName = typeName;
    object->x = x;
    object->y = y;
    object->rot = rotDegrees;
    object->scale = scale;
    object->instanceName = instanceName;
    object->isXFlipped = xflip;
    object->objParameters->CreateAllFromString(params);
    return object;
}

std::string Levels::GetGameSpecificLevelDataXML(int index) {
    const Level* level = GetLevel(index);
    if (level == nullptr) return "";
    return "\t<marrowby" + XmlHelper::Attr("gold", level->goldKicks) + XmlHelper::Attr("fail", level->failKicks) +
           " />";
}

void Levels::ResetAllEditorBDs() {
    for (const auto& level : list) level->levelManagerBD.reset();
}

}  // namespace quendral
