// The guard of the reset between tests: every mutable static of the game is either put back by
// tests/support/game_state.cpp or marked in tests/support/static_state.txt with the reason why leaving it is sound.
// The statics are read from the symbol tables of the game's built objects, where the compiler lists each variable of
// static or thread storage that can change, however its declaration is written: a member, a variable of a source file
// or of a header, a static inside a function or a lambda. Constants lie in read-only sections, apart from those that
// need code to make them, which the sources tell from the rest.
#include <cxxabi.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "platform/storage/files.h"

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
};

// The name of the game's variable that the symbol is of, or "" for one of a library or the compiler. The game's own
// are in its namespace; one outside every namespace is taken for the game's too, as no library's is.
std::string GameName(const std::string& symbol, bool internal, const std::string& source) {
    const std::string demangled = Demangled(symbol);
    // A template function's statics begin with its result's type.
    const size_t at = demangled.find("quendral::");
    const bool ours = at == 0 || (at != std::string::npos && demangled[at - 1] == ' ' &&
                                  demangled.substr(0, at).find('(') == std::string::npos);
    if (!ours && Parts(demangled).size() > 1) return "";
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
        // "VALUE FLAGS SECTION<tab>SIZE NAME", the flags of seven letters: the binding first and the kind last.
        const size_t tab = line.find('\t');
        if (source == nullptr || tab == std::string::npos || tab < 26 || line[16] != ' ') continue;
        const std::string_view flags = std::string_view(line).substr(17, 7);
        const std::string_view section = Trim(std::string_view(line).substr(25, tab - 25));
        if (flags[6] == 'F' || flags[6] == 'f' || !IsWritable(section)) continue;
        std::string symbol = line.substr(line.rfind(' ') + 1);
        // A guard variable, which says that its static is made as the function first runs, stands for that static.
        if (symbol.starts_with("_ZGV")) symbol = "_Z" + symbol.substr(4);
        // Tables of classes, and what the compiler and the sanitizers add, whose names begin with "_" or ".".
        const bool plain = std::ranges::all_of(symbol, IsWordCharacter) && !symbol.starts_with('_');
        if (symbol.starts_with("_ZT") || (!symbol.starts_with("_Z") && !plain)) continue;
        const std::string name = GameName(symbol, flags[0] == 'l', *source);
        if (!name.empty() && seen.insert(fmt::format("{} {}", name, Demangled(symbol))).second) {
            found.push_back({name, Demangled(symbol)});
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

// The game's sources, read only for what the symbols cannot tell: which classes derive from which, as the reset may put
// a member back through a class that derives from its own, and which statics are constants that need code to make
// them, which lie with the state.
struct Sources {
    std::map<std::string, std::string> texts;
    std::multimap<std::string, std::string> derived;  // each class's classes that derive from it
};

// The game, and the runner's commands, which every test program links and many tests drive.
constexpr std::array sourceFolders{"src", "tools/playtest"};

std::string Word(std::string_view text, size_t& at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
    const size_t start = at;
    while (at < text.size() && IsWordCharacter(text[at])) ++at;
    return std::string(text.substr(start, at - start));
}

// "class Name : public Base, Other<T> {" adds Name to what derives from Base and Other.
void NoteBases(std::string_view text, std::multimap<std::string, std::string>& derived) {
    for (const std::string_view keyword : {"class ", "struct "}) {
        for (size_t at = text.find(keyword); at != std::string_view::npos; at = text.find(keyword, at + 1)) {
            if (at > 0 && IsWordCharacter(text[at - 1])) continue;
            size_t next = at + keyword.size();
            const std::string name = Word(text, next);
            if (size_t after = next; Word(text, after) == "final") next = after;
            while (next < text.size() && text[next] == ' ') ++next;
            if (name.empty() || !text.substr(next).starts_with(':') || text.substr(next).starts_with("::")) continue;
            const size_t end = text.find_first_of("{;", next);
            int depth = 0;
            bool expectBase = true;
            for (size_t i = next + 1; i < end; ++i) {
                if (text[i] == '<') ++depth;
                if (text[i] == '>') --depth;
                if (depth == 0 && text[i] == ',') expectBase = true;
                if (depth != 0 || !expectBase || !IsWordCharacter(text[i])) continue;
                size_t stop = i;
                const std::string word = Word(text, stop);
                if (word != "public" && word != "protected" && word != "private" && word != "virtual") {
                    derived.emplace(word, name);
                    expectBase = false;
                }
                i = stop - 1;
            }
        }
    }
}

Sources ReadSources(std::span<const char* const> folders = sourceFolders) {
    Sources sources;
    for (const char* folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            std::string& text = sources.texts[entry.path().generic_string()];
            text = ReadFile(entry.path()).value();
            NoteBases(text, sources.derived);
        }
    }
    return sources;
}

enum class Declared { none, constant, changeable };

// What the declarations of the name in the text make it: constant for "const T name", "constexpr T name" or
// "T* const name", changeable for "T name" or "const T* name", whose pointer may be set again. A declaration is a
// statement that gives the name a storage, const or constexpr, and goes on with its initialiser, bounds or end.
Declared Declarations(std::string_view text, std::string_view name) {
    Declared declared = Declared::none;
    for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at > 0 && IsWordCharacter(text[at - 1])) || (end < text.size() && IsWordCharacter(text[end]))) continue;
        const size_t next = text.find_first_not_of(" \n", end);
        if (next == std::string_view::npos || std::string_view("=;{[,(").find(text[next]) == std::string_view::npos) {
            continue;
        }
        // The statement back to its start, with the bodies of braces in it left out.
        std::string head;
        int depth = 0;
        for (size_t i = at; i-- > 0;) {
            const char c = text[i];
            // Braces before the name are the body of its type, "struct {...} name"; others end the statement.
            if (c == '}' && depth == 0 && !Trim(head).empty()) break;
            if (c == '}') ++depth;
            if ((c == '{' && depth-- == 0) || (c == ';' && depth == 0)) break;
            if (depth == 0 && c != '{' && c != '}') head.insert(head.begin(), c);
        }
        // Without its comments, which may say "const" of something else.
        for (size_t comment = head.find("//"); comment != std::string::npos; comment = head.find("//", comment)) {
            head.erase(comment, head.find('\n', comment) - comment);
        }
        for (size_t comment = head.find("/*"); comment != std::string::npos; comment = head.find("/*", comment)) {
            head.erase(comment, head.find("*/", comment) + 2 - comment);
        }
        if (head.find_first_of("()") != std::string::npos) continue;
        size_t lastConst = std::string::npos;
        bool storage = false;
        for (size_t i = 0; i < head.size();) {
            const size_t start = i;
            const std::string word = Word(head, i);
            if (word.empty()) ++i;
            if (word == "const" || word == "constexpr") lastConst = start;
            storage = storage || word == "static" || word == "inline" || word == "thread_local";
        }
        if (!storage && lastConst == std::string::npos) continue;
        if (lastConst == std::string::npos || head.find_first_of("*&", lastConst) != std::string::npos) {
            return Declared::changeable;
        }
        declared = Declared::constant;
    }
    return declared;
}

// A static that the game cannot change, "const" or "constexpr", whose value needs code to make it. Where its name may
// be declared in several files, none may declare it changeable.
bool IsConstant(const Static& found, const Sources& sources) {
    const size_t space = found.name.find(' ');
    if (space != std::string::npos) {
        const auto text = sources.texts.find(found.name.substr(0, space));
        return text != sources.texts.end() &&
               Declarations(text->second, found.name.substr(space + 1)) == Declared::constant;
    }
    const std::string variable = found.name.substr(found.name.rfind(':') + 1);
    Declared declared = Declared::none;
    for (const auto& [file, text] : sources.texts) {
        const Declared here = Declarations(text, variable);
        if (here == Declared::changeable) return false;
        if (here == Declared::constant) declared = here;
    }
    return declared == Declared::constant;
}

bool IsNamed(const std::string& name, const std::string& resetCode) {
    for (size_t at = resetCode.find(name); at != std::string::npos; at = resetCode.find(name, at + 1)) {
        const size_t end = at + name.size();
        const bool whole = (at == 0 || !IsWordCharacter(resetCode[at - 1])) &&
                           (end == resetCode.size() || !IsWordCharacter(resetCode[end]));
        if (whole) return true;
    }
    return false;
}

// Named in the reset, as a member of its class or of a class that derives from it.
bool IsPutBack(const std::string& name, const std::string& resetCode,
               const std::multimap<std::string, std::string>& derived) {
    if (IsNamed(name, resetCode)) return true;
    const size_t separator = name.rfind("::");
    if (separator == std::string::npos || name.find(' ') != std::string::npos) return false;
    const std::string owner = name.substr(0, separator);
    const std::string member = name.substr(separator);
    const auto [first, last] =
        derived.equal_range(owner.substr(owner.rfind(':') == std::string::npos ? 0 : owner.rfind(':') + 1));
    for (auto it = first; it != last; ++it) {
        if (IsPutBack(it->second + member, resetCode, derived)) return true;
    }
    return false;
}

TEST(StaticState, TheSymbolsShowEveryFormOfStaticAndNoConstant) {
    constexpr const char* file = "tests/fixtures/statics/forms.cpp";
    const Sources sources = ReadSources(std::array{"tests/fixtures/statics"});
    std::set<std::string> names;
    for (const Static& found : StaticsIn(ObjectsListedIn(QUENDRAL_STATIC_FORMS))) {
        if (!IsConstant(found, sources)) names.insert(found.name);
    }
    const std::set<std::string> expected{
        fmt::format("{} hook", file),
        fmt::format("{} next", file),
        fmt::format("{} calls", file),
        fmt::format("{} shared", file),
        "shown",
        fmt::format("{} fresh", file),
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
    const Sources sources = ReadSources();
    const std::string resetCode = ReadFile("tests/support/game_state.cpp").value();
    std::map<std::string, std::string> marked = Marked();
    std::set<std::string> seen;
    std::vector<std::string> loose;
    for (const Static& found : statics) {
        if (!seen.insert(found.name).second) continue;
        if (marked.contains(found.name)) {
            EXPECT_FALSE(marked[found.name].empty()) << found.name << " is marked without a reason";
            EXPECT_FALSE(IsPutBack(found.name, resetCode, sources.derived))
                << found.name << " is both put back and marked";
        } else if (!IsPutBack(found.name, resetCode, sources.derived) && !IsConstant(found, sources)) {
            loose.push_back(fmt::format("{}    ({})", found.name, found.demangled));
        }
    }
    EXPECT_TRUE(loose.empty())
        << "These statics are neither put back nor marked. Put each back before every test in KeepDefaults of "
           "tests/support/game_state.cpp, or add a line \"NAME | REASON\" for it to tests/support/static_state.txt, "
           "the reason saying what in the code makes leaving it between tests sound. One that its own file does not "
           "declare comes from a header that the file includes:\n  "
        << Join(loose, "\n  ");
    for (const auto& [name, reason] : marked) {
        EXPECT_TRUE(seen.contains(name)) << name << " is marked, but the game has no such static";
    }
}

}  // namespace
}  // namespace quendral
