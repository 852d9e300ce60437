#include "editor/view/editor_scene.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "editor/items/definition_reach.h"
#include "editor/shell/phys_editor.h"
#include "flow/game.h"
#include "world/definitions/phys_objs.h"

namespace quendral {
namespace {

struct DrawEntry {
    double depth;
    EdObj* object;
    EdLine* line;
};

void NumberLines(const EdLineList& lines) {
    for (int i = 0; i < Count(lines); ++i) lines[i]->index = i;
}

double DepthOf(EditableObjectBase& item) {
    item.SetSortPosFromGameLayer();
    return item.sort_zpos;
}

// Tells the objects whose pictures may reach into an area of the view. It takes the farthest reach of all definitions,
// so that an object needs no lookup of its own to be left out.
class ReachTest {
public:
    explicit ReachTest(const Rect& area) : area(area) {
        for (const auto& definition : Game::objectDefs.list) {
            if (const auto reach = EditorReachOf(*definition)) {
                farthest = std::max(farthest, *reach);
            } else {
                ownDrawing.push_back(definition->name);
            }
        }
    }

    bool MayReach(const EdObj& object) const {
        const double margin = farthest * std::abs(object.scale) * PhysEditor::zoom;
        if (!std::isfinite(margin) || area.Inflated(margin, margin).Contains(PhysEditor::GetMapPos(object.x, object.y)))
            return true;
        return std::ranges::find(ownDrawing, object.typeName) != ownDrawing.end();
    }

private:
    Rect area;
    double farthest = 0;
    std::vector<std::string_view> ownDrawing;
};

}  // namespace

// A level has no screen of its own, so its view is backdrop wherever it has nothing: the blackened first screen that
// the page layout shows would stay as a black cell at the origin of a new level.
void EditorScene::RenderScene(BitmapData& target) {
    target.FillRect(target.Bounds(), PhysEditor::backdropColour);
    PhysEditor::Editor_RenderGrid(target);
    RenderSortedEdObjs(true);
    RenderSortedEdObjs();
    Editor_RenderJoints(target);
}

void EditorScene::RenderSortedEdObjs(bool backgroundLevel) {
    const Level* level = backgroundLevel ? PhysEditor::GetBackgroundLevel() : PhysEditor::GetCurrentLevel();
    if (level == nullptr) return;
    NumberLines(level->lines);

    // What can't reach into the view is left out before the sorting, so that a frame costs what is in view.
    const ReachTest inView(PhysEditor::screenBD->Bounds());
    std::vector<DrawEntry> entries;
    for (const auto& object : level->instances) {
        if (inView.MayReach(*object)) entries.push_back({DepthOf(*object), object.get(), nullptr});
    }
    for (const auto& line : level->lines) entries.push_back({DepthOf(*line), nullptr, line.get()});
    std::ranges::stable_sort(entries, std::greater{}, &DrawEntry::depth);
    for (const DrawEntry& entry : entries) {
        if (entry.object != nullptr) {
            entry.object->Render();
        } else {
            entry.line->RenderInner();
        }
    }
    PhysEditor::FlushOverlay();
}

void EditorScene::Editor_RenderJoints(BitmapData& /*target*/) {
    for (const auto& joint : PhysEditor::GetCurrentLevelJoints()) joint->Render();
    PhysEditor::FlushOverlay();
}

EdObjList EditorScene::InDrawOrder(const EdObjList& objects) {
    EdObjList sorted = objects;
    for (const auto& object : sorted) object->SetSortPosFromGameLayer();
    std::ranges::stable_sort(sorted, std::greater{}, &EdObj::sort_zpos);
    return sorted;
}

EdObjList EditorScene::ReachingInto(const EdObjList& objects, const Rect& area) {
    const ReachTest test(area);
    EdObjList reaching;
    std::ranges::copy_if(objects, std::back_inserter(reaching),
                         [&test](const auto& object) { return test.MayReach(*object); });
    return reaching;
}

void EditorScene::Editor_RenderObjects() {
    const EdObjList& objects = PhysEditor::GetCurrentLevelInstances();
    for (const auto& object : InDrawOrder(ReachingInto(objects, PhysEditor::screenBD->Bounds()))) object->Render();
}

void EditorScene::Editor_RenderLines() {
    NumberLines(PhysEditor::GetCurrentLevelLines());
    for (const auto& line : PhysEditor::GetCurrentLevelLines()) line->RenderInner();
}

void EditorScene::HighlightLinePoly(const EdLine* line) {
    if (line != nullptr) PhysEditor::FillPoly(PhysEditor::PickedArea(*line), 0xffffff, 0.5);
}

}  // namespace quendral
