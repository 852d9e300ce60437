// The guard of the reset between tests: every mutable static of the game is either put back by
// tests/support/game_state.cpp or marked in tests/support/static_state.txt with the reason why leaving it is sound.
// The sources are read as text, which finds what a new member, a variable of a source file or a static inside a
// function adds, without a build step of its own.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "platform/storage/files.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;

std::string Trimmed(std::string_view text) {
    return std::string(Trim(text));
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : std::string(separator)) + part;
    return joined;
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The code without comments, the contents of literals and preprocessor lines, which hold no declarations.
std::string CodeOnly(std::string_view text) {
    std::string code;
    code.reserve(text.size());
    bool lineStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto next = [&](size_t ahead) { return i + ahead < text.size() ? text[i + ahead] : '\0'; };
        if (lineStart && c == '#') {
            while (i < text.size() && (text[i] != '\n' || text[i - 1] == '\\')) ++i;
            code += '\n';
            continue;
        }
        if (c == '/' && next(1) == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            code += '\n';
            lineStart = true;
            continue;
        }
        if (c == '/' && next(1) == '*') {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 1;
            code += ' ';
            continue;
        }
        if (c == 'R' && next(1) == '"' && (i == 0 || !IsWordCharacter(text[i - 1]) || text[i - 1] == '8')) {
            const size_t open = text.find('(', i);
            const std::string closing = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
            const size_t end = text.find(closing, open);
            i = end == std::string_view::npos ? text.size() : end + closing.size() - 1;
            code += "\"\"";
            continue;
        }
        // A quote between digits separates them.
        const bool separator = c == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])) != 0 &&
                               std::isxdigit(static_cast<unsigned char>(next(1))) != 0;
        if ((c == '"' || c == '\'') && !separator) {
            size_t end = i + 1;
            while (end < text.size() && text[end] != c) end += text[end] == '\\' ? 2 : 1;
            i = end;
            code += c;
            code += c;
            continue;
        }
        if (separator) continue;
        lineStart = c == '\n' || (lineStart && std::isspace(static_cast<unsigned char>(c)) != 0);
        code += c;
    }
    return code;
}

// The text without what lies between angle brackets, parentheses or brackets, so that a function's parameters are
// found apart from a type's. Comparisons are not told apart from angle brackets, which statements of interest lack.
std::string Outer(std::string_view text, char open, char close) {
    std::string outer;
    int depth = 0;
    for (const char c : text) {
        if (c == open) ++depth;
        if (depth == 0) outer += c;
        if (c == close && depth > 0) --depth;
    }
    return outer;
}

// What comes before an initialiser: "std::vector<int> list" of "std::vector<int> list = {}".
std::string Head(const std::string& statement) {
    const std::string outer = Outer(statement, '<', '>');
    for (size_t i = 0; i < outer.size(); ++i) {
        if (outer[i] != '=') continue;
        const char before = i > 0 ? outer[i - 1] : ' ';
        const char after = i + 1 < outer.size() ? outer[i + 1] : ' ';
        if (after == '=' || before == '=' || before == '!' || before == '<' || before == '>') continue;
        return Trimmed(outer.substr(0, i));
    }
    return Trimmed(outer);
}

// The declared name: the last word of the head, before any array bounds.
std::string DeclaredName(const std::string& head) {
    std::string plain = Outer(head, '[', ']');
    while (!plain.empty() && !IsWordCharacter(plain.back())) plain.pop_back();
    size_t start = plain.size();
    while (start > 0 && (IsWordCharacter(plain[start - 1]) || plain[start - 1] == ':')) --start;
    return plain.substr(start);
}

bool HasWord(std::string_view text, std::string_view word) {
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !IsWordCharacter(text[at - 1])) && (end == text.size() || !IsWordCharacter(text[end]))) {
            return true;
        }
    }
    return false;
}

// Whether what the head declares cannot change: "const int n", "const T& r" or "T* const p", but not "const T* p",
// whose pointer may be set again.
bool IsConstant(const std::string& head) {
    const std::string outer = Outer(Outer(head, '<', '>'), '[', ']');
    const size_t star = outer.rfind('*');
    return HasWord(star == std::string::npos ? outer : outer.substr(star), "const");
}

// The declarators of a declaration, each with the type that they share: "int a", "int* b" of "int a, *b = {}".
std::vector<std::string> Declarators(const std::string& declaration) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char c : declaration) {
        if (c == '<' || c == '(' || c == '[' || c == '{') ++depth;
        if ((c == '>' || c == ')' || c == ']' || c == '}') && depth > 0) --depth;
        if (c == ',' && depth == 0) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    // The shared type ends where the first declarator's pointer or reference begins, or else at its name.
    const std::string first = Outer(Head(parts.front()), '[', ']');
    const size_t mark = first.find_first_of("*&");
    const std::string type =
        Trimmed(first.substr(0, mark == std::string::npos ? first.rfind(DeclaredName(first)) : mark));
    std::vector<std::string> declarators{Trimmed(parts.front())};
    for (size_t i = 1; i < parts.size(); ++i) declarators.push_back(type + " " + Trimmed(parts[i]));
    return declarators;
}

struct Static {
    std::string name;  // Class::member, or the file and the name for one of a source file or a function
    std::string file;
};

enum class Scope { space, type, block, initialiser };

class Scanner {
public:
    explicit Scanner(std::string file) : file(std::move(file)) {}

    void Scan(std::string_view text) {
        const std::string code = CodeOnly(text);
        int parentheses = 0;
        for (const char c : code) {
            if (!scopes.empty() && scopes.back().kind == Scope::initialiser) {
                if (c == '{') scopes.push_back({Scope::initialiser, ""});
                if (c == '}') {
                    scopes.pop_back();
                    if (scopes.empty() || scopes.back().kind != Scope::initialiser) statement += "{}";
                }
                continue;
            }
            if (c == '(') ++parentheses;
            if (c == ')') --parentheses;
            if (c == ';' && parentheses == 0) {
                Declared(Trimmed(statement));
                statement.clear();
            } else if (c == '{') {
                Open(Trimmed(statement));
            } else if (c == '}') {
                // What follows a class's body still belongs to the statement that it began.
                statement = !scopes.empty() && scopes.back().kind == Scope::type ? scopes.back().head + "{}" : "";
                if (!scopes.empty()) scopes.pop_back();
            } else {
                statement += std::isspace(static_cast<unsigned char>(c)) != 0 ? ' ' : c;
            }
        }
    }

    std::vector<Static> found;
    std::multimap<std::string, std::string> derived;  // each class's classes that derive from it

private:
    void NoteBases(const std::string& name, const std::string& head) {
        const size_t colon = Outer(head, '<', '>').find(" : ");
        if (colon == std::string::npos || name.empty()) return;
        static const std::regex base(R"((\w+)(<[^,]*>)? *(,|$))");
        const std::string bases = Outer(head, '<', '>').substr(colon + 3);
        for (std::sregex_iterator it(bases.begin(), bases.end(), base), end; it != end; ++it) {
            derived.emplace((*it)[1], name);
        }
    }

    struct Entry {
        Scope kind;
        std::string name;
        std::string head;  // of the statement that a class's body interrupts
    };

    bool InBlock() const {
        return std::ranges::any_of(scopes, [](const Entry& entry) { return entry.kind == Scope::block; });
    }

    // Whether a brace after this text opens the body of a function, a lambda or a statement.
    static bool OpensBody(const std::string& text) {
        std::string outer = Outer(text, '<', '>');
        if (const size_t arrow = outer.rfind("->"); arrow != std::string::npos && arrow > outer.rfind(')')) {
            outer.resize(arrow);
        }
        for (bool trimmed = true; trimmed;) {
            outer = Trimmed(outer);
            trimmed = false;
            for (const std::string_view qualifier : {"const", "noexcept", "override", "final", "mutable"}) {
                if (outer.ends_with(qualifier) && HasWord(outer.substr(outer.size() - qualifier.size()), qualifier)) {
                    outer.resize(outer.size() - qualifier.size());
                    trimmed = true;
                }
            }
        }
        if (outer.empty() || outer.ends_with(')') || outer.ends_with(']')) return true;
        return std::ranges::any_of(std::initializer_list<std::string_view>{"else", "do", "try"}, [&](auto word) {
            return outer.ends_with(word) &&
                   (outer.size() == word.size() || !IsWordCharacter(outer[outer.size() - word.size() - 1]));
        });
    }

    void Open(const std::string& text) {
        if (HasWord(text, "namespace") || text.starts_with("extern \"\"")) {
            scopes.push_back({Scope::space, ""});
        } else if (HasWord(text, "enum")) {
            scopes.push_back({Scope::initialiser, ""});
            return;
        } else if (const std::string name = ClassName(text); name != "-") {
            scopes.push_back({Scope::type, name, text});
            NoteBases(name, text);
        } else if (OpensBody(text)) {
            scopes.push_back({Scope::block, ""});
        } else {
            scopes.push_back({Scope::initialiser, ""});
            return;
        }
        statement.clear();
    }

    // The name of the class that the text begins, "" for one without a name, or "-" when it begins none.
    static std::string ClassName(const std::string& text) {
        const std::string outer = Outer(text, '<', '>');
        if (outer.find_first_of("=(") != std::string::npos) return "-";
        for (const std::string_view word : {"class", "struct", "union"}) {
            for (size_t at = outer.find(word); at != std::string::npos; at = outer.find(word, at + 1)) {
                const size_t end = at + word.size();
                if ((at > 0 && IsWordCharacter(outer[at - 1])) || (end < outer.size() && IsWordCharacter(outer[end]))) {
                    continue;
                }
                size_t start = end;
                while (start < outer.size() && outer[start] == ' ') ++start;
                size_t stop = start;
                while (stop < outer.size() && IsWordCharacter(outer[stop])) ++stop;
                std::string name = outer.substr(start, stop - start);
                return name == "final" ? "" : name;
            }
        }
        return "-";
    }

    // A declaration that ends here: whether it is a mutable static.
    void Declared(std::string text) {
        const bool atFileScope = !InBlock() && (scopes.empty() || scopes.back().kind != Scope::type);
        const bool mayBeStatic =
            text.find("static") != std::string::npos || text.find("thread_local") != std::string::npos;
        if (!mayBeStatic && !(atFileScope && (file.ends_with(".cpp") || text.find("inline") != std::string::npos))) {
            return;
        }
        text = std::regex_replace(text, std::regex(R"(\[\[[^\]]*\]\] *)"), "");
        // An access label starts the statement of the member that follows it.
        text = std::regex_replace(text, std::regex(R"(^((public|private|protected) *: *)+)"), "");
        static const std::regex modifiers(R"(^((static|inline|thread_local|constinit|mutable) +)+)");
        std::smatch match;
        const bool hasModifiers = std::regex_search(text, match, modifiers);
        const std::string words = hasModifiers ? match.str() : "";
        const std::string rest = text.substr(words.size());
        const bool isStatic =
            words.find("static") != std::string::npos || words.find("thread_local") != std::string::npos;
        static const std::regex notVariable(
            R"(^(constexpr|using|typedef|template|class|struct|enum|union|namespace|friend|static_assert|extern|return|operator|virtual|explicit|~)\b)");
        if (rest.empty() || std::regex_search(rest, notVariable)) return;
        for (const std::string& declarator : Declarators(rest)) {
            const std::string head = Head(declarator);
            if (Outer(head, '<', '>').find('(') != std::string::npos) return;  // a function
            const std::string name = DeclaredName(head);
            if (name.empty() || name.find("::") != std::string::npos || head == name || IsConstant(head)) continue;
            if (InBlock()) {
                if (isStatic) found.push_back({fmt::format("{} {}", file, name), file});
            } else if (!scopes.empty() && scopes.back().kind == Scope::type) {
                if (isStatic) found.push_back({fmt::format("{}::{}", ClassPath(), name), file});
            } else if (file.ends_with(".cpp") || words.find("inline") != std::string::npos) {
                found.push_back({fmt::format("{} {}", file, name), file});
            }
        }
    }

    std::string ClassPath() const {
        std::vector<std::string> names;
        for (const Entry& entry : scopes) {
            if (entry.kind == Scope::type) names.push_back(entry.name);
        }
        return Join(names, "::");
    }

    std::string file;
    std::vector<Entry> scopes;
    std::string statement;
};

// The statics that a file of the given name and text declares.
std::vector<std::string> StaticsIn(const std::string& file, std::string_view text) {
    Scanner scanner(file);
    scanner.Scan(text);
    std::vector<std::string> names;
    for (const Static& found : scanner.found) names.push_back(found.name);
    return names;
}

struct Sources {
    std::vector<Static> statics;
    std::multimap<std::string, std::string> derived;
};

// The game, and the runner's commands, which every test program links and many tests drive.
constexpr std::array sourceFolders{"src", "tools/playtest"};

Sources ReadSources() {
    std::vector<fs::path> files;
    for (const char* folder : sourceFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    Sources sources;
    for (const fs::path& path : files) {
        Scanner scanner(path.generic_string());
        scanner.Scan(ReadFile(path).value());
        sources.statics.insert(sources.statics.end(), scanner.found.begin(), scanner.found.end());
        sources.derived.insert(scanner.derived.begin(), scanner.derived.end());
    }
    return sources;
}

// The marked statics, each with its reason.
std::map<std::string, std::string> Marked() {
    std::map<std::string, std::string> marked;
    for (const std::string& line : Split(ReadFile("tests/support/static_state.txt").value(), '\n')) {
        const std::string trimmed = Trimmed(line);
        if (trimmed.empty() || trimmed.starts_with('#')) continue;
        const size_t bar = trimmed.find('|');
        marked[Trimmed(trimmed.substr(0, bar))] = bar == std::string::npos ? "" : Trimmed(trimmed.substr(bar + 1));
    }
    return marked;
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
    if (separator == std::string::npos) return false;
    const std::string owner = name.substr(0, separator);
    const std::string member = name.substr(separator);
    const auto [first, last] =
        derived.equal_range(owner.substr(owner.rfind(':') == std::string::npos ? 0 : owner.rfind(':') + 1));
    for (auto it = first; it != last; ++it) {
        if (IsPutBack(it->second + member, resetCode, derived)) return true;
    }
    return false;
}

TEST(StaticState, TheReadingFindsPointersToConstAndEveryDeclarator) {
    using Names = std::vector<std::string>;
    const struct {
        const char* file;
        const char* text;
        Names found;
    } cases[] = {
        // A pointer to const may be set again; a const pointer, a constant and a reference may not.
        {"a.cpp", "const char* label = \"x\";\nchar const* other;", {"a.cpp label", "a.cpp other"}},
        {"a.cpp", "const char* const label = \"x\"; constexpr const char* other = \"y\"; const int n = 3;", {}},
        {"a.h",
         "class Drawing {\n    static inline const Line* offered = nullptr;\n    static const int limit = 3;\n"
         "    static const Line& first;\n};",
         {"Drawing::offered"}},
        {"a.h",
         "class Lines {\npublic:\n    static int shown;\nprivate:\n    static Line* first;\n};",
         {"Lines::shown", "Lines::first"}},
        {"a.cpp",
         "void F() { static const Piece* last = nullptr; static const Piece* const none = nullptr; }",
         {"a.cpp last"}},
        // Every name of a declaration with several, whatever the commas of its type and initialisers.
        {"a.cpp", "void F() { static int a, b; }", {"a.cpp a", "a.cpp b"}},
        {"a.h",
         "struct Counts { static inline int x = 1, *y = nullptr, z[4] = {1, 2}; };",
         {"Counts::x", "Counts::y", "Counts::z"}},
        {"a.cpp", "std::map<int, int> first = Make(1, 2), second;", {"a.cpp first", "a.cpp second"}},
        {"a.cpp", "static const char *shown, *const fixed = \"\", *next;", {"a.cpp shown", "a.cpp next"}},
        // What is no variable.
        {"a.h", "struct S { static int Sum(int a, int b); static constexpr int limit = 2, other = 3; };", {}},
    };
    for (const auto& [file, text, found] : cases) EXPECT_EQ(StaticsIn(file, text), found) << text;
}

TEST(StaticState, EveryStaticOfTheGameIsPutBackBetweenTestsOrMarkedAsSetByEveryStart) {
    const auto [statics, derived] = ReadSources();
    // Far fewer would mean that the reading of the sources has gone wrong.
    ASSERT_GT(statics.size(), 500U);
    const std::string resetCode = CodeOnly(ReadFile("tests/support/game_state.cpp").value());
    std::map<std::string, std::string> marked = Marked();
    std::set<std::string> seen;
    std::vector<std::string> loose;
    for (const Static& found : statics) {
        seen.insert(found.name);
        if (marked.contains(found.name)) {
            EXPECT_FALSE(marked[found.name].empty()) << found.name << " is marked without a reason";
            EXPECT_FALSE(IsPutBack(found.name, resetCode, derived)) << found.name << " is both put back and marked";
        } else if (!IsPutBack(found.name, resetCode, derived)) {
            loose.push_back(found.name);
        }
    }
    EXPECT_TRUE(loose.empty())
        << "These statics are neither put back nor marked. Put each back before every test in KeepDefaults of "
           "tests/support/game_state.cpp, or add a line \"NAME | REASON\" for it to tests/support/static_state.txt, "
           "the reason saying what in the code makes leaving it between tests sound:\n  "
        << Join(loose, "\n  ");
    for (const auto& [name, reason] : marked) {
        EXPECT_TRUE(seen.contains(name)) << name << " is marked, but the game has no such static";
    }
}

}  // namespace
}  // namespace quendral
