#include "world/level/levels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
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

namespace {

// "it holds 129 MB, more than the 128 MB that ..." when the size is known.
std::string TooLarge(std::optional<std::uintmax_t> bytes) {
    constexpr double megabyte = 1 << 20;
    return fmt::format("it holds {}more than the {:.0f} MB that a file of levels may hold",
                       bytes ? fmt::format("{:.0f} MB, ", std::ceil(static_cast<double>(*bytes) / megabyte)) : "",
                       Levels::largestFile / megabyte);
}

// As 2,000,000.
std::string Grouped(size_t count) {
    std::string digits = std::to_string(count);
    for (int at = Count(digits) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

// Each '<' opens a tag, and each that a '/' follows closes one. Comments and the declaration count as elements too,
// which errs only towards refusing. Each '=' gives a value: an attribute, or a parameter within one. The text may come
// in pieces.
struct RecordCount {
    void Add(std::string_view text) {
        for (const char c : text) {
            if (c == '<') ++elements;
            if (c == '/' && last == '<') --elements;
            if (c == '=') ++values;
            last = c;
        }
    }

    std::string TooMany() const {
        const auto over = [](size_t count, size_t most, std::string_view what) {
            if (count <= most) return std::string();
            return fmt::format("it holds {} {}, more than the {} that a file of levels may hold", Grouped(count), what,
                               Grouped(most));
        };
        const std::string reason = over(elements, Levels::mostElements, "elements");
        return reason.empty() ? over(values, Levels::mostValues, "values") : reason;
    }

    size_t elements = 0;
    size_t values = 0;
    char last = 0;
};

}  // namespace

std::string Levels::TooLargeToRead(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    return TooLarge(error ? std::nullopt : std::optional(bytes));
}

std::string Levels::UnreadableText(std::string_view text) {
    if (text.size() > largestFile) return TooLarge(text.size());
    RecordCount records;
    records.Add(text);
    return records.TooMany();
}

std::string Levels::UnreadableFile(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) > largestFile && !error) return TooLargeToRead(file);
    std::ifstream stream(file, std::ios::binary);
    std::string piece(size_t{1} << 20, '\0');
    RecordCount records;
    while (stream.read(piece.data(), static_cast<std::streamsize>(piece.size())) || stream.gcount() > 0) {
        records.Add(std::string_view(piece).substr(0, static_cast<size_t>(stream.gcount())));
    }
    return records.TooMany();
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

std::string Levels::GetGameSpecificLevelDataXML(const Level& level) {
    return "\t<marrowby" + XmlHelper::Attr("gold", level.goldKicks) + XmlHelper::Attr("fail", level.failKicks) + " />";
}

void Levels::ResetAllEditorBDs() {
    for (const auto& level : list) level->levelManagerBD.reset();
}

}  // namespace quendral
