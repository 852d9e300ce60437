// The guard of the reset between tests: every mutable static of the game is either put back by
// tests/support/game_state.cpp or marked in tests/support/static_state.txt with the reason why leaving it is sound.
// The statics are read from the symbol tables of the built objects, where the compiler lists each variable of static
// or thread storage that the program may write, however its declaration is written: a member, a variable of a source
// file or of a header, a static inside a function or a lambda, a constant that code makes as the program starts. What
// the reset puts back is told by the reset itself, which names the place of each static that it keeps: the guard
// reads no declaration.
#include <cxxabi.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "platform/storage/files.h"
#include "support/game_state.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : std::string(separator)) + part;
    return joined;
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// A built object, with the source file that it was compiled from.
struct Object {
    fs::path path;
    std::string source;
};

// The build writes the objects of a set of libraries to a file, a line "FOLDER<tab>OBJECT" each, where FOLDER is
// the library's folder in the source tree and the object's path under its object folder ends with the source's path
// from there, ".o" added.
std::vector<Object> ObjectsListedIn(const fs::path& list) {
    std::vector<Object> objects;
    for (const std::string& line : Split(ReadFile(list).value(), '\n')) {
        const size_t tab = line.find('\t');
        const size_t from = line.find(".dir/");
        if (tab == std::string::npos || from == std::string::npos || !line.ends_with(".o")) continue;
        const fs::path folder = line.substr(0, tab);
        const std::string source = line.substr(from + 5, line.size() - from - 7);
        objects.push_back({line.substr(tab + 1), (folder / source).lexically_normal().generic_string()});
    }
    return objects;
}

std::string Output(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    std::array<char, 1 << 16> chunk{};
    while (const size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) output.append(chunk.data(), read);
    return output;
}

// The sections of data that the program may change: not .rodata, nor .data.rel.ro, which the loader fills and then
// makes read-only.
bool IsWritable(std::string_view section) {
    const auto within = [&](std::string_view name) {
        return section == name || (section.starts_with(name) && section[name.size()] == '.');
    };
    return (within(".bss") || within(".data") || within(".tbss") || within(".tdata")) && !within(".data.rel.ro");
}

std::string Demangled(const std::string& symbol) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 ? std::string(name.get()) : symbol;
}

// The parts of a demangled name between its separators, apart from those inside brackets:
// "F(int)", "{lambda()#1}", "operator()() const" and "n" of "F(int)::{lambda()#1}::operator()() const::n".
std::vector<std::string> Parts(std::string_view name) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (depth == 0 && (i == 0 || name[i - 1] == ':') && name.substr(i).starts_with("operator")) {
            // Its own signs are no brackets: "operator<", "operator()", "operator->".
            const size_t open = name.find('(', i + 9);
            if (open == std::string_view::npos) break;
            parts.back() += name.substr(i, open - i);
            i = open - 1;
            continue;
        }
        if (c == '(' || c == '<' || c == '[' || c == '{') ++depth;
        if ((c == ')' || c == '>' || c == ']' || c == '}') && depth > 0) --depth;
        if (depth == 0 && name.substr(i).starts_with("::")) {
            parts.emplace_back();
            ++i;
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Without its template's arguments, its parameters and the tags of its library's form: "Pool" of
// "Pool<quendral::Car>", "Next()" of "Next(int) const", "name" of "name[abi:cxx11]".
std::string Plain(std::string part) {
    if (part.starts_with('{')) return part;
    for (size_t tag = part.find("[abi:"); tag != std::string::npos; tag = part.find("[abi:")) {
        part.erase(tag, part.find(']', tag) + 1 - tag);
    }
    std::string plain;
    int depth = 0;
    bool function = false;
    for (const char c : part) {
        if (c == '<' || c == '(') ++depth;
        if (depth == 0) plain += c;
        function = function || c == '(';
        if ((c == '>' || c == ')') && depth > 0) --depth;
        if (function && depth == 0) break;
    }
    return function ? plain + "()" : plain;
}

// A variable that the program may change, as the symbols of an object give it.
struct Static {
    std::string name;       // Class::member; or the source and the name, for one of a file or a function there
    std::string demangled;  // the compiler's whole name, which shows where it is
    std::string symbol;     // as the linker has it
    bool shared = false;    // one for the whole program, which any file may name, and so the reset may keep
};

// A line of "objdump -t": "VALUE FLAGS SECTION<tab>SIZE NAME", the flags of seven letters, the binding first and the
// kind last.
struct Symbol {
    uintptr_t value = 0;
    size_t size = 0;
    std::string_view flags;
    std::string_view section;
    std::string name;
    bool IsVariable() const { return flags[6] != 'F' && flags[6] != 'f' && IsWritable(section); }
    bool IsLocal() const { return flags[0] == 'l'; }
    bool IsPerThread() const { return section.starts_with(".t"); }
};

std::optional<Symbol> SymbolOf(std::string_view line) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos || tab < 26 || line[16] != ' ') return std::nullopt;
    Symbol symbol{.flags = line.substr(17, 7),
                  .section = Trim(line.substr(25, tab - 25)),
                  .name = std::string(line.substr(line.rfind(' ') + 1))};
    const auto hex = [&line](size_t at, auto& value) {
        const auto [end, error] = std::from_chars(line.data() + at, line.data() + at + 16, value, 16);
        return error == std::errc() && end == line.data() + at + 16;
    };
    if (line.size() < tab + 17 || !hex(0, symbol.value) || !hex(tab + 1, symbol.size)) return std::nullopt;
    return symbol;
}

// The name of the game's variable that the symbol is of, or "" for one of a library or the compiler. The game's own
// are in its namespace; one outside every namespace, or in a file's own, is taken for the game's too, as no library's
// is.
std::string GameName(const std::string& symbol, bool internal, const std::string& source) {
    const std::string demangled = Demangled(symbol);
    // A template function's statics begin with its result's type.
    const size_t at = demangled.find("quendral::");
    const bool ours = at == 0 || (at != std::string::npos && demangled[at - 1] == ' ' &&
                                  demangled.substr(0, at).find('(') == std::string::npos);
    const bool anonymous = demangled.starts_with("(anonymous namespace)::");
    if (!ours && !anonymous && Parts(demangled).size() > 1) return "";
    std::vector<std::string> parts;
    for (const std::string& part : Parts(std::string_view(demangled).substr(ours ? at + 10 : 0))) {
        if (part != "(anonymous namespace)") parts.push_back(Plain(part));
    }
    // What only its own object sees is named by that object's source: one of a header shows in every file that
    // includes it, each with a variable of its own.
    if (internal) return source + " " + parts.back();
    return Join(parts, "::");
}

// The game's statics in the objects' symbol tables, each once.
std::vector<Static> StaticsIn(const std::vector<Object>& objects) {
    std::map<std::string, std::string> sources;
    std::string command = "objdump -t";
    for (const Object& object : objects) {
        sources[object.path.string()] = object.source;
        command += " '" + object.path.string() + "'";
    }
    std::vector<Static> found;
    std::set<std::string> seen;
    std::set<std::string> read;
    const std::string* source = nullptr;
    for (const std::string& line : Split(Output(command + " 2>&1"), '\n')) {
        // "PATH:     file format elf64-x86-64" begins each object's table.
        if (const size_t end = line.find(":     file format "); end != std::string::npos) {
            const auto known = sources.find(line.substr(0, end));
            source = known == sources.end() ? nullptr : &known->second;
            if (source != nullptr) read.insert(known->first);
            continue;
        }
        const std::optional<Symbol> entry = source == nullptr ? std::nullopt : SymbolOf(line);
        if (!entry || !entry->IsVariable()) continue;
        std::string symbol = entry->name;
        // A guard variable, which says that its static is made as the function first runs, stands for that static.
        if (symbol.starts_with("_ZGV")) symbol = "_Z" + symbol.substr(4);
        // Tables of classes, and what the compiler and the sanitizers add, whose names begin with "_" or ".".
        const bool plain = std::ranges::all_of(symbol, IsWordCharacter) && !symbol.starts_with('_');
        if (symbol.starts_with("_ZT") || (!symbol.starts_with("_Z") && !plain)) continue;
        const std::string name = GameName(symbol, entry->IsLocal(), *source);
        if (!name.empty() && seen.insert(fmt::format("{} {}", name, Demangled(symbol))).second) {
            found.push_back({name, Demangled(symbol), symbol, !entry->IsLocal() && !entry->IsPerThread()});
        }
    }
    if (objects.empty() || read.size() != sources.size()) {
        throw std::runtime_error(fmt::format("objdump -t read {} of the {} objects", read.size(), sources.size()));
    }
    return found;
}

// The marked statics, each with its reason.
std::map<std::string, std::string> Marked() {
    std::map<std::string, std::string> marked;
    for (const std::string& line : Split(ReadFile("tests/support/static_state.txt").value(), '\n')) {
        const std::string trimmed(Trim(line));
        if (trimmed.empty() || trimmed.starts_with('#')) continue;
        const size_t bar = trimmed.find('|');
        marked[std::string(Trim(trimmed.substr(0, bar)))] =
            bar == std::string::npos ? "" : std::string(Trim(trimmed.substr(bar + 1)));
    }
    return marked;
}

// The places of the variables of this program, which links the game and its reset, by their symbols. The symbol table
// gives each its place as the program is linked; the whole program lies shifted from there as it is loaded, by as much
// as the reset's own function. The link makes every symbol local to the program, so a name that several objects give
// a variable of their own has no one place, and is left out: the reset cannot name such a variable anyway.
// Where a variable lies, and how large it is.
struct Place {
    uintptr_t at = 0;
    size_t size = 0;
    auto operator<=>(const Place&) const = default;
};

std::map<std::string, Place> PlacesInThisProgram() {
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    std::map<std::string, Place> places;
    std::set<std::string> repeated;
    std::optional<uintptr_t> reset;
    for (const std::string& line : Split(Output("objdump -t '" + program + "' 2>&1"), '\n')) {
        const std::optional<Symbol> symbol = SymbolOf(line);
        if (!symbol) continue;
        if (symbol->name == "_ZN8quendral14ResetGameStateEv") reset = symbol->value;
        if (!symbol->IsVariable() || symbol->IsPerThread()) continue;
        if (!places.emplace(symbol->name, Place{symbol->value, symbol->size}).second) repeated.insert(symbol->name);
    }
    for (const std::string& name : repeated) places.erase(name);
    if (!reset) throw std::runtime_error("objdump -t found no ResetGameState in " + program);
    const uintptr_t shift = reinterpret_cast<uintptr_t>(&ResetGameState) - *reset;
    for (auto& [name, place] : places) place.at += shift;
    return places;
}

// The symbol whose variable begins at the place, or the place itself.
std::string NameOfPlace(const std::map<std::string, Place>& places, Place place) {
    for (const auto& [name, known] : places) {
        if (known.at == place.at)
            return fmt::format("{} ({} bytes of its {})", Demangled(name), place.size, known.size);
    }
    return fmt::format("{:#x}", place.at);
}

TEST(StaticState, TheSymbolsShowEveryFormOfStaticAndNoConstant) {
    constexpr const char* file = "tests/fixtures/statics/forms.cpp";
    std::set<std::string> names;
    for (const Static& found : StaticsIn(ObjectsListedIn(QUENDRAL_STATIC_FORMS))) names.insert(found.name);
    const std::set<std::string> expected{
        fmt::format("{} hook", file),
        fmt::format("{} next", file),
        fmt::format("{} calls", file),
        fmt::format("{} shared", file),
        "shown",
        fmt::format("{} fresh", file),
        fmt::format("{} sizes", file),
        fmt::format("{} firstIndex", file),
        fmt::format("{} tally", file),
        fmt::format("{} counter", file),
        fmt::format("{} owned", file),
        fmt::format("{} outside", file),
        fmt::format("{} threadOwned", file),
        "firstMade",
        "firstMade::{lambda()#1}::operator()::made",
        "perThread",
        "Forms::count",
        "NextTicket()::ticket",
    };
    EXPECT_EQ(names, expected);
}

TEST(StaticState, EveryStaticOfTheGameIsPutBackBetweenTestsOrMarkedAsSetByEveryStart) {
    const std::vector<Static> statics = StaticsIn(ObjectsListedIn(QUENDRAL_GAME_OBJECTS));
    // Far fewer would mean that the reading of the symbols has gone wrong.
    ASSERT_GT(statics.size(), 500U);
    const std::map<std::string, Place> places = PlacesInThisProgram();
    // Put back whole: a static of which the reset keeps a part is not.
    std::set<Place> putBack;
    for (const auto& [place, size] : PutBackStatics()) putBack.insert({reinterpret_cast<uintptr_t>(place), size});
    const auto isPutBack = [&](const Static& found) {
        const auto place = places.find(found.symbol);
        return found.shared && place != places.end() && putBack.contains(place->second);
    };
    std::map<std::string, std::string> marked = Marked();
    std::set<std::string> seen;
    std::set<Place> known;
    std::vector<std::string> loose;
    for (const Static& found : statics) {
        if (const auto place = places.find(found.symbol); found.shared && place != places.end()) {
            known.insert(place->second);
        }
        if (!seen.insert(found.name).second) continue;
        if (marked.contains(found.name)) {
            EXPECT_FALSE(marked[found.name].empty()) << found.name << " is marked without a reason";
            EXPECT_FALSE(isPutBack(found)) << found.name << " is both put back and marked";
        } else if (!isPutBack(found)) {
            loose.push_back(fmt::format("{} | REASON\n      ({})", found.name, found.demangled));
        }
    }
    EXPECT_TRUE(loose.empty())
        << "These statics are neither put back nor marked. Put each back before every test, with Keep in KeepDefaults "
           "of tests/support/game_state.cpp, or add its line below to tests/support/static_state.txt, REASON saying "
           "what in the code makes leaving it between tests sound. A constant that code makes, before main or at its "
           "first use, is one too: mark it so, or make it constexpr, or a function that gives its value. One that its "
           "own "
           "file does not declare comes from a header that the file includes:\n  "
        << Join(loose, "\n  ");
    for (const auto& [name, reason] : marked) {
        EXPECT_TRUE(seen.contains(name)) << name << " is marked, but the game has no such static";
    }
    // A place that is no static of the game means that the reset keeps a part of one, or that the places of this
    // program were read wrong.
    for (const Place& place : putBack) {
        EXPECT_TRUE(known.contains(place))
            << "the reset keeps " << NameOfPlace(places, place) << ", which is no whole static of the game's objects";
    }
}

}  // namespace
}  // namespace quendral
