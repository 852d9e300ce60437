#include "world/level/levels.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "frame/utils.h"

#include "flow/game.h"
#include "frame/xml_helper.h"
#include "world/definitions/phys_objs.h"
#include "world/level/ed_joint.h"
#include "world/lookups.h"
#include "world/parameters/poly_defs.h"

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
    return fmt::format("it holds {}more than the {:.0f} MB that a file of levels or templates may hold",
                       bytes ? fmt::format("{:.0f} MB, ", std::ceil(static_cast<double>(*bytes) / megabyte)) : "",
                       Levels::largestFile / megabyte);
}

// As 2,000,000.
std::string Grouped(size_t count) {
    std::string digits = std::to_string(count);
    for (int at = Count(digits) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

// What a file of levels or templates is read into: each element that opens a record (a level, an object, a line, a
// joint, a help screen, and any element not known, which errs only towards refusing, as do comments and the
// declaration), and each value of one: an attribute, or a parameter within one. No closing tag counts.
//
// The elements that only hold or split what their record reads are left out, with the values that the editor itself
// writes in them: an object group and its class, the list of joints, the map and its extent, a row of points or of
// cells, and the level's background and kicks. The editor lays these out in its own way, a group for each run of one
// class and ten points to a row, so counting them would let a file that it saves unchanged count more than the file
// that it read. They are counted apart, against a bound of their own.
//
// A record is counted with the values that the editor writes of it, which may be more than its element holds: the
// attributes that it always writes, such as an object's type and place, which the reader takes by default when they are
// missing, and the parameters that it writes in full, such as those of a joint's type or, in the templates, of an
// object's definition. So a file that the game reads, saved unchanged, is read again. The files that the editor writes
// hold all of these already, and count as before.
//
// A '<' or a '>' within a quoted value is text, as the parser takes it. The text may come in pieces.
class RecordCount {
public:
    void Add(std::string_view text) {
        for (const char c : text) Take(c);
    }

    Levels::Records Counted() const { return {elements, values, layout}; }

private:
    enum class State { Text, Name, Tag, Quoted, Closing, Declaration };

    // The first characters of a text, which are all that is compared of it; a longer one is cut.
    template <size_t most>
    struct Prefix {
        std::array<char, most> chars{};
        size_t size = 0;
        bool cut = false;

        void Add(char c) {
            if (size < most) {
                chars[size++] = c;
            } else {
                cut = true;
            }
        }
        void Clear() {
            size = 0;
            cut = false;
        }
        std::string_view View() const { return {chars.data(), size}; }
    };
    // The records whose writing may add values, and the group that reads its objects with their definitions' defaults.
    enum class Kind { Other, Level, Template, HelpScreen, Object, Joint, Line, Group };
    // The values that are read for what they hold.
    enum class Quoted { Other, Type, Params };

    static Kind KindOf(std::string_view name) {
        static constexpr std::pair<std::string_view, Kind> kinds[] = {
            {"level", Kind::Level},    {"template", Kind::Template}, {"helpscreen", Kind::HelpScreen},
            {"obj", Kind::Object},     {"joint", Kind::Joint},       {"line", Kind::Line},
            {"objgroup", Kind::Group},
        };
        for (const auto& [kindName, kind] : kinds) {
            if (name == kindName) return kind;
        }
        return Kind::Other;
    }

    // The attributes that some record is always written with.
    static constexpr std::string_view writtenAttributes[] = {
        "id",          "type",  "x",      "y",      "rot", "scale", "xflip", "params", "name",
        "displayname", "frame", "objid0", "objid1", "x0",  "y0",    "x1",    "y1",
    };
    static constexpr size_t longestAttribute = 11;

    bool Holds(std::string_view attribute) const {
        const auto found = std::ranges::find(writtenAttributes, attribute);
        return found != std::end(writtenAttributes) && (present & (1U << (found - std::begin(writtenAttributes)))) != 0;
    }

    // The entries of the parameter list as the reader splits it: at each comma, with none after a last one.
    size_t ParameterEntries() const { return paramsEmpty ? 0 : paramsCommas + 1 - static_cast<size_t>(paramsEndComma); }

    // Found by name in a table of them made for the count, as a file may hold millions of objects.
    const PhysObj* Definition() {
        if (typeValue.cut) return nullptr;
        if (!definitionsFound) {
            definitionsFound = true;
            for (const auto& definition : Game::objectDefs.list)
                definitions.try_emplace(definition->name, definition.get());
        }
        const auto found = definitions.find(typeValue.View());
        return found != definitions.end() ? found->second : nullptr;
    }

    // The values that the editor writes of the record whose tag has just ended, beyond those that its tag held: each
    // attribute always written that it lacks, and the parameters written beyond those that it held.
    size_t ValuesAdded() {
        static constexpr std::string_view levelAttributes[] = {"id", "name", "displayname"};
        static constexpr std::string_view idAttribute[] = {"id"};
        static constexpr std::string_view frameAttribute[] = {"frame"};
        static constexpr std::string_view fullObjectAttributes[] = {"id",  "type",  "x",     "y",
                                                                    "rot", "scale", "xflip", "params"};
        static constexpr std::string_view shortObjectAttributes[] = {"type", "x", "y", "params"};
        static constexpr std::string_view fullLineAttributes[] = {"type", "id", "params"};
        static constexpr std::string_view lineParameters[] = {"params"};
        std::span<const std::string_view> attributes;
        size_t parameters = 0;
        std::optional<EdJoint::Written> joint;
        switch (kind) {
            case Kind::Level:
                attributes = levelAttributes;
                break;
            case Kind::Template:
                attributes = idAttribute;
                break;
            case Kind::HelpScreen:
                attributes = frameAttribute;
                break;
            case Kind::Object: {
                // A grouped object without a definition is dropped; one with a definition is written in a group, in
                // the templates with all of its definition's parameters, and in the levels with those that differ from
                // the defaults, which may be all of them when it was read ungrouped, without the defaults.
                const PhysObj* definition = Definition();
                if (inGroup && definition == nullptr) return 0;
                const size_t entries = ParameterEntries();
                if (definition == nullptr) {
                    parameters = entries;
                } else if (fullForm || !inGroup) {
                    parameters = definition->instanceParams.size();
                } else {
                    parameters = std::min(definition->instanceParams.size(), entries);
                }
                attributes =
                    fullForm ? std::span<const std::string_view>(fullObjectAttributes)
                             : std::span<const std::string_view>(shortObjectAttributes).first(parameters > 0 ? 4 : 3);
                break;
            }
            case Kind::Joint:
                joint = typeValue.cut ? std::nullopt : EdJoint::WrittenWith(typeValue.View(), !fullForm);
                if (!joint) return 0;
                attributes = joint->attributes;
                parameters = joint->parameters;
                break;
            case Kind::Line:
                parameters = fullForm ? PolyDefs::instanceParams.size()
                                      : std::min(PolyDefs::instanceParams.size(), ParameterEntries());
                if (fullForm) {
                    attributes = fullLineAttributes;
                } else if (parameters > 0) {
                    attributes = lineParameters;
                }
                break;
            default:
                return 0;
        }
        const auto lacking = static_cast<size_t>(
            std::ranges::count_if(attributes, [this](std::string_view attribute) { return !Holds(attribute); }));
        return lacking + (parameters > paramsValues ? parameters - paramsValues : 0);
    }

    // A tag has opened: it holds no attributes yet.
    void Opened(std::string_view elementName) {
        kind = elementName.size() <= longestWrapper ? KindOf(elementName) : Kind::Other;
        if (kind == Kind::Level || kind == Kind::Template) fullForm = kind == Kind::Template;
        present = 0;
        attribute.Clear();
        quoted = Quoted::Other;
        typeValue.Clear();
        paramsEmpty = true;
        paramsEndComma = false;
        paramsCommas = 0;
        paramsValues = 0;
        lastInTag = 0;
    }

    void Closed() {
        values += ValuesAdded();
        if (kind == Kind::Group) inGroup = lastInTag != '/';
        kind = Kind::Other;
    }

    void Named() {
        const std::string_view named = attribute.View();
        const auto found = std::ranges::find(writtenAttributes, named);
        if (found != std::end(writtenAttributes)) present |= 1U << (found - std::begin(writtenAttributes));
        quoted = named == "type" ? Quoted::Type : named == "params" ? Quoted::Params : Quoted::Other;
        attribute.Clear();
    }

    // A character reference in a value is read as the character that it stands for, so that "&#61;" is a value as "="
    // is, and "&#44;" parts parameters as "," does: the editor writes both as themselves.
    void TakeReference(char c) {
        switch (reference) {
            case Reference::None:
                break;
            case Reference::Started:
                reference = c == '#' ? Reference::Number : Reference::None;
                return;
            case Reference::Number:
                if (c == 'x' || c == 'X') {
                    reference = Reference::Hexadecimal;
                    return;
                }
                reference = Reference::Decimal;
                [[fallthrough]];
            case Reference::Decimal:
            case Reference::Hexadecimal: {
                const bool hexadecimal = reference == Reference::Hexadecimal;
                const int digit = std::isdigit(static_cast<unsigned char>(c)) != 0              ? c - '0'
                                  : hexadecimal && std::isxdigit(static_cast<unsigned char>(c)) ? (c | 0x20) - 'a' + 10
                                                                                                : -1;
                if (digit >= 0) {
                    // Past any character that counts, however many digits follow.
                    referenceCode = std::min(referenceCode * (hexadecimal ? 16 : 10) + digit, 128);
                    referenceDigits = true;
                    return;
                }
                const bool ends = c == ';' && referenceDigits;
                reference = Reference::None;
                if (ends && referenceCode == '=') Value();
                if (ends && (referenceCode == '=' || referenceCode == ','))
                    TakeQuoted(static_cast<char>(referenceCode));
                if (ends) return;
                break;
            }
        }
        if (c == '&') {
            reference = Reference::Started;
            referenceCode = 0;
            referenceDigits = false;
        }
    }

    void TakeQuoted(char c) {
        if (quoted == Quoted::Type) {
            typeValue.Add(c);
        } else if (quoted == Quoted::Params) {
            paramsEmpty = false;
            paramsEndComma = c == ',';
            if (c == ',') ++paramsCommas;
            if (c == '=') ++paramsValues;
        }
    }

    // The values of each that the editor writes: more than those count.
    static int WrapperValues(std::string_view name) {
        static constexpr std::pair<std::string_view, int> wrappers[] = {
            {"objgroup", 1}, {"joints", 0},          {"map", 6},      {"mapdata", 1},
            {"points", 1},   {"backgroundlevel", 1}, {"marrowby", 2},
        };
        for (const auto& [wrapper, values] : wrappers) {
            if (name == wrapper) return values;
        }
        return -1;
    }

    static bool EndsName(char c) { return c == '/' || c == '>' || std::isspace(static_cast<unsigned char>(c)) != 0; }

    void Value() {
        if (freeValues > 0) {
            --freeValues;
        } else {
            ++values;
        }
    }

    void Take(char c) {
        switch (state) {
            case State::Text:
                if (c == '<') {
                    state = State::Name;
                    name.clear();
                } else if (c == '=') {
                    ++values;
                }
                return;
            case State::Name:
                if (name.empty() && c == '/') {
                    state = State::Closing;
                    return;
                }
                if (name.empty() && (c == '!' || c == '?')) {
                    ++elements;
                    state = State::Declaration;
                    return;
                }
                if (!EndsName(c)) {
                    // No wrapper or record has a longer name.
                    if (name.size() <= longestWrapper) name += c;
                    return;
                }
                freeValues = name.size() <= longestWrapper ? WrapperValues(name) : -1;
                if (freeValues < 0) {
                    ++elements;
                } else {
                    ++layout;
                }
                Opened(name);
                lastInTag = c;
                state = c == '>' ? State::Text : State::Tag;
                if (c == '>') Closed();
                return;
            case State::Tag:
                if (c == '=') {
                    Value();
                    Named();
                } else if (c == '"' || c == '\'') {
                    quote = c;
                    state = State::Quoted;
                } else if (c == '>') {
                    state = State::Text;
                    Closed();
                } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/') {
                    // What XML takes for a space, and the end of an empty tag, part the names.
                    attribute.Clear();
                } else {
                    attribute.Add(c);
                }
                lastInTag = c;
                return;
            case State::Quoted:
                if (c == '=') Value();
                if (c == quote) {
                    state = State::Tag;
                    quoted = Quoted::Other;
                    reference = Reference::None;
                } else {
                    TakeQuoted(c);
                    TakeReference(c);
                }
                return;
            case State::Closing:
                if (c == '>') {
                    if (name == "objgroup") inGroup = false;
                    state = State::Text;
                } else if (!EndsName(c) && name.size() <= longestWrapper) {
                    name += c;
                }
                return;
            case State::Declaration:
                // Ends at its first '>', whatever it holds, so that what follows is counted rather than taken for a
                // quote.
                if (c == '=') ++values;
                if (c == '>') state = State::Text;
                return;
        }
    }

    static constexpr size_t longestWrapper = 15;
    // No definition has a longer name.
    static constexpr size_t longestType = 256;

    size_t elements = 0;
    size_t values = 0;
    size_t layout = 0;
    State state = State::Text;
    std::string name;
    int freeValues = -1;
    char quote = 0;

    // Of the tag being read.
    Kind kind = Kind::Other;
    unsigned present = 0;  // of writtenAttributes
    Prefix<longestAttribute + 1> attribute;
    Quoted quoted = Quoted::Other;  // the value being read
    Prefix<longestType> typeValue;
    enum class Reference { None, Started, Number, Decimal, Hexadecimal } reference = Reference::None;
    int referenceCode = 0;
    bool referenceDigits = false;
    bool paramsEmpty = true;
    bool paramsEndComma = false;
    size_t paramsCommas = 0;
    size_t paramsValues = 0;
    char lastInTag = 0;

    // Of the file so far.
    bool fullForm = false;  // in the templates, which are written in full
    bool inGroup = false;
    std::unordered_map<std::string_view, const PhysObj*> definitions;
    bool definitionsFound = false;
};

}  // namespace

std::string Levels::TooLargeToRead(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    return TooLarge(error ? std::nullopt : std::optional(bytes));
}

Levels::Records Levels::CountRecords(std::string_view text) {
    RecordCount records;
    records.Add(text);
    return records.Counted();
}

std::string Levels::TooManyRecords(Records records) {
    const auto over = [](size_t count, size_t most, std::string_view what) {
        if (count <= most) return std::string();
        return fmt::format("it holds {} {}, more than the {} that a file of levels or templates may hold",
                           Grouped(count), what, Grouped(most));
    };
    std::string reason = over(records.elements, mostElements, "elements");
    if (reason.empty()) reason = over(records.values, mostValues, "values");
    return reason.empty() ? over(records.layout, mostLayout, "groups and rows") : reason;
}

std::string Levels::UnreadableText(std::string_view text) {
    if (text.size() > largestFile) return TooLarge(text.size());
    RecordCount records;
    records.Add(text);
    return TooManyRecords(records.Counted());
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
    return TooManyRecords(records.Counted());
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

namespace {

// The index of the first level whose field holds the value, or -1, counting the levels looked at.
int FindLevel(std::string Level::*field, std::string_view value) {
    const auto found = std::ranges::find(Levels::list, value,
                                         [field](const auto& level) -> const std::string& { return *level.*field; });
    Levels::levelsLookedAt += static_cast<size_t>(found - Levels::list.begin()) + (found != Levels::list.end());
    return found != Levels::list.end() ? static_cast<int>(found - Levels::list.begin()) : -1;
}

}  // namespace

Level* Levels::GetLevel(int index) {
    ++levelsLookedAt;
    return ItemAt(list, index);
}

Level* Levels::GetLevelById(std::string_view id) {
    return ItemAt(list, FindLevel(&Level::id, id));
}

Level* Levels::GetLevelByName(std::string_view name) {
    return ItemAt(list, FindLevel(&Level::name, name));
}

int Levels::GetLevelIndexById(std::string_view id) {
    return std::max(FindLevel(&Level::id, id), 0);
}

int Levels::GetLevelIndexByName(std::string_view name) {
    return std::max(FindLevel(&Level::name, name), 0);
}

void Levels::SetCurrentByName(std::string_view name) {
    levelsLookedAt += list.size();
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
