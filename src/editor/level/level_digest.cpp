#include "editor/level/level_digest.h"

#include <bit>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "editor/shell/editor_files.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// Takes eight bytes at a time. Each step maps the state one to one for a given word, so that one changed word always
// changes the result; rotating spreads the high bits of a product into the low ones.
class Digest {
public:
    void Add(std::uint64_t word) { state = std::rotl((state ^ word) * 0x9e3779b97f4a7c15ULL, 29); }
    void Add(double number) { Add(std::bit_cast<std::uint64_t>(number)); }
    void Add(bool flag) { Add(std::uint64_t{flag}); }
    void Add(int number) { Add(static_cast<std::uint64_t>(number)); }
    void Add(std::string_view text) {
        Add(text.size());
        for (size_t at = 0; at < text.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, std::min(sizeof word, text.size() - at));
            Add(word);
        }
    }

    std::uint64_t Result() const { return state; }

private:
    std::uint64_t state = 0xcbf29ce484222325ULL;
};

void AddParameters(Digest& digest, const ObjParameters* parameters) {
    if (parameters == nullptr) return digest.Add(false);
    digest.Add(parameters->list.size());
    for (const ObjParameter& parameter : parameters->list) {
        digest.Add(std::string_view(parameter.name));
        digest.Add(parameter.value.has_value());
        digest.Add(std::string_view(parameter.Text()));
        digest.Add(parameter.temporary);
    }
}

void AddItem(Digest& digest, const EdObj& object) {
    digest.Add(std::string_view(object.id));
    digest.Add(std::string_view(object.typeName));
    for (const double number : {object.x, object.y, object.rot, object.scale}) digest.Add(number);
    digest.Add(object.isXFlipped);
    AddParameters(digest, object.objParameters.get());
}

void AddItem(Digest& digest, const EdLine& line) {
    digest.Add(std::string_view(line.id));
    digest.Add(line.type);
    AddParameters(digest, line.objParameters.get());
    digest.Add(line.points.size());
    for (const Point point : line.points) {
        digest.Add(point.x);
        digest.Add(point.y);
    }
}

// Levels hold few joints, and their text is all that they write.
void AddItem(Digest& digest, const EdJoint& joint) {
    digest.Add(std::string_view(joint.GetExportXMLString()));
}

// What play set aside follows the rest, as the writer has it, so that setting aside changes nothing.
template <typename Item>
void AddItems(Digest& digest, const std::vector<std::shared_ptr<Item>>& items,
              const std::vector<std::shared_ptr<Item>>& setAside = {}) {
    digest.Add(items.size() + setAside.size());
    for (const auto* list : {&items, &setAside}) {
        for (const auto& item : *list) AddItem(digest, *item);
    }
}

// The levels file's own text of the level with its items taken out for the while, so that every field of the level
// that the writer writes counts, whatever fields it gains.
std::string TextBesideTheItems(Level& level) {
    struct TakenOut {
        explicit TakenOut(Level& level) : level(level) { Swap(); }
        ~TakenOut() { Swap(); }
        TakenOut(const TakenOut&) = delete;
        TakenOut& operator=(const TakenOut&) = delete;

        void Swap() {
            std::swap(static_cast<LevelItems&>(level), items);
            std::swap(level.instancesBeyondBudget, instancesBeyondBudget);
            std::swap(level.linesBeyondBudget, linesBeyondBudget);
        }

        Level& level;
        LevelItems items;
        std::vector<std::shared_ptr<EdObj>> instancesBeyondBudget;
        std::vector<std::shared_ptr<EdLine>> linesBeyondBudget;
    } takenOut(level);
    return EditorFiles::ExportLevelAsXmlInner(level);
}

}  // namespace

std::uint64_t LevelsDigest() {
    Digest digest;
    digest.Add(Levels::list.size());
    for (const auto& level : Levels::list) {
        digest.Add(std::string_view(TextBesideTheItems(*level)));
        AddItems(digest, level->instances, level->instancesBeyondBudget);
        AddItems(digest, level->lines, level->linesBeyondBudget);
        AddItems(digest, level->joints);
    }
    return digest.Result();
}

std::uint64_t TemplatesDigest() {
    Digest digest;
    digest.Add(Levels::templates.size());
    for (const auto& layoutTemplate : Levels::templates) {
        digest.Add(std::string_view(layoutTemplate->id));
        AddItems(digest, layoutTemplate->instances);
        AddItems(digest, layoutTemplate->lines);
        AddItems(digest, layoutTemplate->joints);
    }
    return digest.Result();
}

}  // namespace quendral
