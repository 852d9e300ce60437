/*
 * Runs one line of a playtest script. The line loses its comment and is split into words; the
 * first word picks a command from the command tables, and the rest become its arguments. Only
 * their count is checked before the command runs: the command itself reads them as numbers, keys
 * or text, so a badly formed one throws ScriptError from inside it.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/input/key_codes.h"

namespace quendral {
namespace {

using K = KeyCodes;

constexpr std::pair<std::string_view, int> namedKeys[] = {
    {"up", K::KEY_UP},
    {"down", K::KEY_DOWN},
    {"left", K::KEY_LEFT},
    {"right", K::KEY_RIGHT},
    {"space", K::KEY_SPACE},
    {"enter", K::KEY_ENTER},
    {"escape", K::KEY_ESCAPE},
    {"shift", K::KEY_SHIFT},
    {"ctrl", K::KEY_CONTROL},
    {"tab", K::KEY_TAB},
    {"delete", K::KEY_DELETE},
    {"backspace", K::KEY_BACKSPACE},
    {"insert", K::KEY_INSERT},
    {"home", K::KEY_HOME},
    {"end", K::KEY_END},
    {"pageup", K::KEY_PAGEUP},
    {"pagedown", K::KEY_PAGEDOWN},
    {"back", K::KEY_DEVICE_BACK},
    {"numplus", K::KEY_NUM_PLUS},
    {"numminus", K::KEY_NUM_MINUS},
    {"hash", K::KEY_HASH},
    {";", K::KEY_SEMICOLON},
    {"=", K::KEY_EQUALS},
    {",", K::KEY_COMMA},
    {"-", K::KEY_MINUS},
    {".", K::KEY_PERIOD},
    {"/", K::KEY_FORWARDSLASH},
    {"'", K::KEY_SQUIGGLE},
    {"[", K::KEY_LEFTSQUAREBRACKET},
    {"\\", K::KEY_BACKSLASH},
    {"]", K::KEY_RIGHTSQUAREBRACKET},
    {"`", K::KEY_TOPLEFT},
};

// Codes within a range must be consecutive, as only the first is stored.
constexpr struct {
    std::string_view prefix;
    int first;
    int last;
    int firstCode;
} numberedKeys[] = {{"", 0, 9, K::KEY_0}, {"num", 0, 9, K::KEY_NUM_0}, {"f", 1, 12, K::KEY_F1}};

const Command& FindCommand(std::string_view name) {
    // The first match wins, so a name in two tables runs the earlier one. The result refers into a
    // table's storage, which must outlive this loop.
    for (const auto table : {InputCommands(), GameCommands(), OverviewCommands(), DriveCommands(), ExploreCommands(),
                             GapCommands(), PropCommands(), SideViewCommands(), EditorCommands(), StateCommands()}) {
        const auto found = std::ranges::find(table, name, &Command::name);
        if (found != table.end()) return *found;
    }
    throw ScriptError("no such command");
}

}  // namespace

Arguments::Arguments(std::string_view line) : text(line) {
    constexpr const char* blanks = " \t";
    // After the last word end is npos: substr stops at the end of the text and the next search
    // gives npos, ending the loop.
    for (size_t start = text.find_first_not_of(blanks); start != text.npos;) {
        const size_t end = text.find_first_of(blanks, start);
        starts.push_back(start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(blanks, end);
    }
}

double Arguments::Number(int index) const {
    // A missing argument becomes notANumber, so it fails with the same error as an unreadable one.
    const double number = index < Size() ? TextToNumber(Word(index)) : notANumber;
    if (!std::isfinite(number)) throw ScriptError(fmt::format("argument {} must be a number", index + 1));
    return number;
}

int Arguments::Int(int index) const {
    const int whole = ToInt(Number(index));
    if (whole != Number(index)) throw ScriptError(fmt::format("argument {} must be a whole number", index + 1));
    return whole;
}

int Arguments::Key(int index) const {
    const std::string& name = Word(index);
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return K::KEY_A + (name[0] - 'a');
    for (const auto& [keyName, code] : namedKeys) {
        if (name == keyName) return code;
    }
    for (const auto& [prefix, first, last, firstCode] : numberedKeys) {
        for (int number = first; number <= last; ++number) {
            // The whole name must match, so "f5" gives KEY_F1 + 5 - 1, while "f05" and "num10"
            // match nothing.
            if (name == fmt::format("{}{}", prefix, number)) return firstCode + number - first;
        }
    }
    throw ScriptError(fmt::format("there is no key \"{}\"", name));
}

// Cuts from the original text rather than joining words, so spacing between them survives.
std::string Arguments::Rest(int index) const {
    return index < Size() ? text.substr(starts[index]) : "";
}

void ExecuteLine(Runner& runner, std::string_view line) {
    // A # cuts the line even inside a word, so that key can be given only as "hash".
    const Arguments words(Trim(line.substr(0, line.find('#'))));
    if (words.Size() == 0) return;
    const Command& command = FindCommand(words.Word(0));
    // Splitting again makes the word after the command argument 0, which errors call argument 1.
    const Arguments arguments(words.Rest(1));
    if (arguments.Size() < command.leastArguments) throw ScriptError("too few arguments");
    if (arguments.Size() > command.mostArguments) throw ScriptError("too many arguments");
    command.run(runner, arguments);
}

}  // namespace quendral
