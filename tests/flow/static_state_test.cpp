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
#include <utility>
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

// A variable that the program may change, as the symbols of an object give it.
struct Static {
    std::string name;     // as the list names it, see GameName
    std::string symbol;   // as the linker has it
    size_t size = 0;      // of the variable itself
    bool shared = false;  // one for the whole program, which any file may name, and so the reset may keep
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

// The name of the game's variable that the symbol is of, or "" for one of a library or the compiler: its whole name
// as demangled, every template's arguments and every function's parameters in it, so that each instance of a
// template's static and each static of a function has its own, less the game's namespace that begins it. The game's
// own are in its namespace; one outside every namespace, or in a file's own, is taken for the game's too, as no
// library's is. What only its own object sees is named by that object's source as well: one of a header shows in every
// file that includes it, each with a variable of its own.
std::string GameName(const std::string& demangled, bool internal, const std::string& source) {
    // A template function's statics begin with its result's type.
    const size_t at = demangled.find("quendral::");
    const bool ours = at == 0 || (at != std::string::npos && demangled[at - 1] == ' ' &&
                                  demangled.substr(0, at).find('(') == std::string::npos);
    const bool anonymous = demangled.starts_with("(anonymous namespace)::");
    if (!ours && !anonymous && Parts(demangled).size() > 1) return "";
    std::string name = ours ? demangled.substr(at + 10) : demangled;
    // The tags of the library's form ("name[abi:cxx11]") tell no two names apart.
    for (size_t tag = name.find("[abi:"); tag != std::string::npos; tag = name.find("[abi:")) {
        name.erase(tag, name.find(']', tag) + 1 - tag);
    }
    return internal ? source + " " + name : name;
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
    // By name and symbol: a static shared by the whole program shows in each object that uses it.
    std::map<std::pair<std::string, std::string>, size_t> seen;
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
        const bool guard = symbol.starts_with("_ZGV");
        if (guard) symbol = "_Z" + symbol.substr(4);
        // Tables of classes, and what the compiler and the sanitizers add, whose names begin with "_" or ".".
        const bool plain = std::ranges::all_of(symbol, IsWordCharacter) && !symbol.starts_with('_');
        if (symbol.starts_with("_ZT") || (!symbol.starts_with("_Z") && !plain)) continue;
        const std::string name = GameName(Demangled(symbol), entry->IsLocal(), *source);
        if (name.empty()) continue;
        const auto [at, added] = seen.try_emplace({name, symbol}, found.size());
        if (added) found.push_back({name, symbol, 0, !entry->IsLocal() && !entry->IsPerThread()});
        if (!guard) found[at->second].size = entry->size;
    }
    if (objects.empty() || read.size() != sources.size()) {
        throw std::runtime_error(fmt::format("objdump -t read {} of the {} objects", read.size(), sources.size()));
    }
    return found;
}

// The marked statics of a list, each with its reason: lines "NAME | REASON".
std::map<std::string, std::string> Marked(const fs::path& list) {
    std::map<std::string, std::string> marked;
    for (const std::string& line : Split(ReadFile(list).value(), '\n')) {
        const std::string trimmed(Trim(line));
        if (trimmed.empty() || trimmed.starts_with('#')) continue;
        // A whole name has no bar after a space, even one of an operator's static.
        const size_t bar = trimmed.find(" |");
        marked[std::string(Trim(trimmed.substr(0, bar)))] =
            bar == std::string::npos ? "" : std::string(Trim(trimmed.substr(bar + 2)));
    }
    return marked;
}

// Where a variable lies, and how large it is.
struct Place {
    uintptr_t at = 0;
    size_t size = 0;
    auto operator<=>(const Place&) const = default;
};

// The places of the variables of this program, which links the game and its reset, by their symbols. The symbol table
// gives each its place as the program is linked; the whole program lies shifted from there as it is loaded, by as much
// as the reset's own function. The link makes every symbol local to the program, so a name that several objects give
// a variable of their own has no one place, and is left out: the reset cannot name such a variable anyway.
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

// What the guard finds wrong: the statics that are neither put back nor marked, each with the line to add to the
// list, and every other fault, each in a sentence.
struct Verdict {
    std::vector<std::string> loose;
    std::set<std::string> faults;
};

// Judges each static of the objects, every instance and every static of a function apart, against what the reset
// keeps (the places that it notes, among the places of the program's variables by their symbols) and the list.
Verdict Judge(const std::vector<Static>& statics, const std::map<std::string, Place>& places,
              const std::set<Place>& putBack, const std::map<std::string, std::string>& marked) {
    Verdict verdict;
    std::map<std::string, std::set<std::string>> symbols;
    std::set<Place> known;
    for (const Static& found : statics) {
        symbols[found.name].insert(found.symbol);
        const auto place = found.shared ? places.find(found.symbol) : places.end();
        if (place != places.end()) known.insert(place->second);
        // Put back whole: a static of which the reset keeps a part is not.
        const bool isPutBack = place != places.end() && putBack.contains(place->second);
        if (const auto mark = marked.find(found.name); mark != marked.end()) {
            if (mark->second.empty()) verdict.faults.insert(found.name + " is marked without a reason");
            if (isPutBack) verdict.faults.insert(found.name + " is both put back and marked");
        } else if (!isPutBack) {
            verdict.loose.push_back(found.name + " | REASON");
        }
    }
    // The compiler numbers statics of one name in one function apart, and the demangled name drops the number.
    for (const auto& [name, alike] : symbols) {
        if (alike.size() > 1) {
            verdict.faults.insert(
                fmt::format("{} statics are named {}, which no line can tell apart: rename one", alike.size(), name));
        }
    }
    for (const auto& [name, reason] : marked) {
        if (!symbols.contains(name)) verdict.faults.insert(name + " is marked, but the game has no such static");
    }
    // A place that is no static of the game means that the reset keeps a part of one, or that the places of this
    // program were read wrong.
    for (const Place& place : putBack) {
        if (!known.contains(place)) {
            verdict.faults.insert("the reset keeps " + NameOfPlace(places, place) +
                                  ", which is no whole static of the game's objects");
        }
    }
    return verdict;
}

constexpr const char* forms = "tests/fixtures/statics/forms.cpp";

TEST(StaticState, TheSymbolsShowEveryFormOfStaticAndNoConstant) {
    std::set<std::string> names;
    for (const Static& found : StaticsIn(ObjectsListedIn(QUENDRAL_STATIC_FORMS))) names.insert(found.name);
    const std::set<std::string> expected{
        fmt::format("{} hook", forms),
        fmt::format("{} next", forms),
        fmt::format("{} UseForms(int)::{{lambda()#1}}::operator()() const::calls", forms),
        fmt::format("{} shared", forms),
        "shown",
        fmt::format("{} UseForms(int)::fresh", forms),
        fmt::format("{} sizes", forms),
        fmt::format("{} (anonymous namespace)::firstIndex", forms),
        fmt::format("{} (anonymous namespace)::tally", forms),
        fmt::format("{} counter", forms),
        fmt::format("{} owned", forms),
        fmt::format("{} (anonymous namespace)::outside", forms),
        fmt::format("{} UseForms(int)::threadOwned", forms),
        fmt::format("{} (anonymous namespace)::First()::dict", forms),
        fmt::format("{} (anonymous namespace)::Second()::dict", forms),
        fmt::format("{} (anonymous namespace)::Blocks(int)::seen", forms),
        "firstMade",
        "firstMade::{lambda()#1}::operator()() const::made",
        "perThread",
        "Forms::count",
        "Pool<int>::count",
        "Pool<double>::count",
        "NextTicket()::ticket",
    };
    EXPECT_EQ(names, expected);
}

// The guard's own checks, on the fixture of forms with a reset and a list that are wrong on purpose.
TEST(StaticState, NamesWhatAWrongResetOrListLeaves) {
    const std::vector<Static> statics = StaticsIn(ObjectsListedIn(QUENDRAL_STATIC_FORMS));
    // Nothing links the fixture, so its statics are given places of their own, as a program would.
    std::map<std::string, Place> places;
    std::map<std::string, Place> placeOf;
    for (const Static& found : statics) {
        if (!found.shared) continue;
        places[found.symbol] = {0x1000 + 0x100 * places.size(), found.size};
        placeOf[found.name] = places[found.symbol];
    }
    ASSERT_EQ(placeOf["firstMade"].size, sizeof(int*));
    // One instance of the template's static kept and not the other; a part of firstMade; shown, which is marked too.
    const std::set<Place> putBack{
        placeOf["Pool<int>::count"], placeOf["Forms::count"], placeOf["shown"], {placeOf["firstMade"].at, 4}};
    const Verdict verdict = Judge(statics, places, putBack, Marked("tests/fixtures/statics/static_state.txt"));
    EXPECT_EQ(verdict.loose, (std::vector<std::string>{
                                 fmt::format("{} (anonymous namespace)::Second()::dict | REASON", forms),
                                 "Pool<double>::count | REASON",
                             }));
    EXPECT_EQ(verdict.faults,
              (std::set<std::string>{
                  "perThread is marked without a reason",
                  fmt::format("2 statics are named {} (anonymous namespace)::Blocks(int)::seen, which no "
                              "line can tell apart: rename one",
                              forms),
                  "shown is both put back and marked",
                  fmt::format("{} dict is marked, but the game has no such static", forms),
                  "the reset keeps quendral::firstMade (4 bytes of its 8), which is no whole static of "
                  "the game's objects",
              }));
}

TEST(StaticState, EveryStaticOfTheGameIsPutBackBetweenTestsOrMarkedAsSetByEveryStart) {
    const std::vector<Static> statics = StaticsIn(ObjectsListedIn(QUENDRAL_GAME_OBJECTS));
    // Far fewer would mean that the reading of the symbols has gone wrong.
    ASSERT_GT(statics.size(), 500U);
    std::set<Place> putBack;
    for (const auto& [place, size] : PutBackStatics()) putBack.insert({reinterpret_cast<uintptr_t>(place), size});
    const Verdict verdict = Judge(statics, PlacesInThisProgram(), putBack, Marked("tests/support/static_state.txt"));
    EXPECT_TRUE(verdict.loose.empty())
        << "These statics are neither put back nor marked. Put each back before every test, with Keep in KeepDefaults "
           "of tests/support/game_state.cpp, or add its line below to tests/support/static_state.txt, REASON saying "
           "what in the code makes leaving it between tests sound. A constant that code makes, before main or at its "
           "first use, is one too: mark it so, or make it constexpr, or a function that gives its value. One that its "
           "own file does not declare comes from a header that the file includes:\n  "
        << Join(verdict.loose, "\n  ");
    for (const std::string& fault : verdict.faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace quendral
