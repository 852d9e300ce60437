// Utils: parameter strings.
#include "frame/utils.h"
#include "platform/core/text.h"

namespace quendral {
namespace {

// Null means either that there is no table or that it lacks the key. Otherwise the pointer leads
// into the table and is good only while that entry stands.
const std::string* Find(const ParamDictionary& table, std::string_view key) {
    if (!table) return nullptr;
    const auto found = table->find(key);
    return found == table->end() ? nullptr : &found->second;
}

}  // namespace

void Utils::GetParams(std::string_view text) {
    UseParams(ParseParams(text));
}

// For "a=1,b" the table holds a as "1" and b as "true", while the value list keeps b empty, so a
// bare name can be told from a written "true". When a name repeats, the table keeps the last value
// but the lists keep every occurrence. Text after a second equals sign in a piece is ignored.
ParsedParamList Utils::ParseParams(std::string_view text) {
    if (text.empty()) {
        // One for every empty text, such as the bullets' that guns make in play, since a list never changes.
        static const auto none = std::make_shared<const ParsedParams>();
        return none;
    }
    const std::vector<std::string> pieces = Split(text, ',');
    auto parsed = std::make_shared<ParsedParams>();
    for (const std::string& piece : pieces) {
        const std::vector<std::string> parts = Split(piece, '=');
        const std::optional<std::string> value = parts.size() > 1 ? std::optional(parts[1]) : std::nullopt;
        parsed->table.insert_or_assign(parts[0], value.value_or("true"));
        parsed->names.push_back(parts[0]);
        parsed->values.push_back(value);
    }
    // Both lists lose their last entry together, so they stay equally long and one index serves
    // both. The table is not touched here.
    if (text.ends_with(',')) {
        parsed->names.pop_back();
        parsed->values.pop_back();
    }
    return parsed;
}

// The dictionary points at the table inside the parsed list but shares ownership of the whole
// list, so nothing is copied and the table lives as long as the dictionary does. The list must not
// be null, since its table is addressed directly.
void Utils::UseParams(const ParsedParamList& parsed) {
    paramLists = parsed;
    paramDictionary = ParamDictionary(parsed, &parsed->table);
}

const std::vector<std::string>& Utils::ParamNames() {
    // A lasting empty list lets the method return a reference even before any parameters are in
    // use.
    static const std::vector<std::string> none;
    return paramLists ? paramLists->names : none;
}

const std::vector<std::optional<std::string>>& Utils::ParamValues() {
    static const std::vector<std::optional<std::string>> none;
    return paramLists ? paramLists->values : none;
}

// Commas and equals signs separate alike, so "a=1,b=2" and "a,1,b,2" give the same table, and a
// last piece without a partner is dropped. Only the dictionary is replaced; ParamNames and
// ParamValues still give the lists from the last UseParams.
void Utils::GetParams1(std::string_view text) {
    std::string separated(text);
    std::ranges::replace(separated, '=', ',');
    const std::vector<std::string> pieces = Split(separated, ',');
    auto table = std::make_shared<ParamTable>();
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) table->insert_or_assign(pieces[i], pieces[i + 1]);
    paramDictionary = std::move(table);
}

bool Utils::GetParamExists(std::string_view key) {
    return GetParamExistsDict(paramDictionary, key);
}

std::string Utils::GetParam(std::string_view key, std::string_view fallback) {
    const std::string* value = Find(paramDictionary, key);
    return value != nullptr ? *value : std::string(fallback);
}

// Nothing is copied, so the view must not outlive the table it reads from, which a later UseParams
// or GetParams1 may release. GetParam gives a string of its own instead.
std::string_view Utils::GetParamView(std::string_view key, std::string_view fallback) {
    const std::string* value = Find(paramDictionary, key);
    return value != nullptr ? std::string_view(*value) : fallback;
}

std::string Utils::GetParamString(std::string_view key, std::string_view fallback) {
    return GetParam(key, fallback);
}

double Utils::GetParamNumber(std::string_view key, double fallback) {
    return GetParamNumberDict(paramDictionary, key, fallback);
}

int Utils::GetParamInt(std::string_view key, int fallback) {
    return GetParamIntDict(paramDictionary, key, fallback);
}

// A bare name reads as true because ParseParams stores "true" for it. Any other text, "True" and
// "1" included, reads as false and not as the fallback.
bool Utils::GetParamBool(std::string_view key, bool fallback) {
    const std::string* value = Find(paramDictionary, key);
    return value != nullptr ? *value == "true" : fallback;
}

bool Utils::GetParamExistsDict(const ParamDictionary& table, std::string_view key) {
    return Find(table, key) != nullptr;
}

double Utils::GetParamNumberDict(const ParamDictionary& table, std::string_view key, double fallback) {
    const std::string* value = Find(table, key);
    return value != nullptr ? TextToNumber(*value) : fallback;
}

int Utils::GetParamIntDict(const ParamDictionary& table, std::string_view key, int fallback) {
    return ToInt(GetParamNumberDict(table, key, fallback));
}

// The copy is separate from the table in use, so changing it leaves lists shared through
// ParseParams alone. The result is never null: without a dictionary it is an empty table.
ParamDictionary Utils::CloneParamDictionary() {
    return std::make_shared<ParamTable>(paramDictionary ? *paramDictionary : ParamTable());
}

void Utils::PrintParams() {
    for (size_t i = 0; i < ParamNames().size(); ++i) print(ParamNames()[i] + " " + ParamValues()[i].value_or(""));
}

}  // namespace quendral
