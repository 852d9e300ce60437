/*
 * Builds a panel with one row per layer and keeps the marks on the rows in step with the layers'
 * flags and the active layer. InitOnce has to run first, as UpdateUI and ToggleUIVisibility use
 * the clips that it makes. A click runs the row's action on the shared state and then UpdateUI,
 * which sets the marks of all rows; SetActive by itself changes no mark.
 */
#include "editor/widgets/editor_layers.h"

#include "editor/widgets/widget_art.h"
#include "ui/clip_kit/clip_kit.h"

namespace quendral {
namespace {

constexpr double rowHeight = 20;

void AddRowButton(const Clip& row, std::string_view name, std::function<void()> action) {
    const auto button = row.ChildClip(name);
    ClipKit::AddBarebonesMCButton(button, [action = std::move(action)](DisplayEvent& event) {
        event.StopPropagation();
        action();
        // All rows are refreshed, since making one layer active must also take the mark off
        // another.
        EditorLayers::UpdateUI();
    });
    ClipKit::SetNonPropagateMouse(button);
}

void ShowFlag(const Clip& row, std::string_view button, bool on) {
    // The cross stands for off: it shows on a layer that is hidden, unlocked or not active.
    row.ChildClip(button)->GetChildByName("cross")->visible = !on;
}

}  // namespace

void EditorLayers::InitOnce() {
    layersMC = std::make_shared<Clip>();
    for (int i = 0; i < count; ++i) {
        EditorLayer& layer = layers[i];
        layer = {.mc = MakeWidget("Editor_EditItem_Layer", "LAYER " + std::to_string(i + 1))};
        layer.mc->y = i * rowHeight;
        layersMC->AddChild(layer.mc);
        // The reference stays good for as long as the button does, because layers is a static
        // array whose elements never move.
        AddRowButton(*layer.mc, "buttonVisible", [&layer] { layer.visible = !layer.visible; });
        AddRowButton(*layer.mc, "buttonLocked", [&layer] { layer.locked = !layer.locked; });
        AddRowButton(*layer.mc, "buttonSelected", [i] { SetActive(i); });
    }
    SetActive(0);
    UpdateUI();
}

void EditorLayers::UpdateUI() {
    for (int i = 0; i < count; ++i) {
        ShowFlag(*layers[i].mc, "buttonVisible", layers[i].visible);
        ShowFlag(*layers[i].mc, "buttonLocked", layers[i].locked);
        ShowFlag(*layers[i].mc, "buttonSelected", i == activeIndex);
    }
}

void EditorLayers::ToggleUIVisibility() {
    layersMC->visible = !layersMC->visible;
}

void EditorLayers::SetActive(int index) {
    activeIndex = Valid(index);
}

}  // namespace quendral
