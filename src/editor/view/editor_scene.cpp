#include "editor/view/editor_scene.h"

#include <algorithm>

#include "editor/shell/phys_editor.h"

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

}  // namespace

void EditorScene::RenderScene(BitmapData& target) {
    target.FillRect(target.Bounds(), PhysEditor::backdropColour);
    PhysEditor::RenderBackground(target);
    PhysEditor::Editor_RenderGrid(target);
    RenderSortedEdObjs(true);
    RenderSortedEdObjs();
    Editor_RenderJoints(target);
}

void EditorScene::RenderSortedEdObjs(bool backgroundLevel) {
    const Level* level = backgroundLevel ? PhysEditor::GetBackgroundLevel() : PhysEditor::GetCurrentLevel();
    if (level == nullptr) return;
    NumberLines(level->lines);

    std::vector<DrawEntry> entries;
    entries.reserve(level->instances.size() + level->lines.size());
    for (const auto& object : level->instances) entries.push_back({DepthOf(*object), object.get(), nullptr});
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

void EditorScene::Editor_RenderObjects() {
    for (const auto& object : InDrawOrder(PhysEditor::GetCurrentLevelInstances())) object->Render();
}

void EditorScene::Editor_RenderLines() {
    NumberLines(PhysEditor::GetCurrentLevelLines());
    for (const auto& line : PhysEditor::GetCurrentLevelLines()) line->RenderInner();
}

void EditorScene::HighlightLinePoly(const EdLine* line) {
    if (line != nullptr) PhysEditor::FillPoly(PhysEditor::PickedArea(*line), 0xffffff, 0.5);
}

}  // namespace quendral
