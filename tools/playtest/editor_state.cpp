/*
 * Describes the editor as one JSON object, gathered from the static state of the editor's shell,
 * console, dialog and parameter panel. With the editor closed the object holds nothing but "open":
 * false. Otherwise it has a fixed set of fields, to which the open panel adds its parameters and
 * the caller's flag adds the level's items. The JSON type is the ordered one, so fields come out
 * in the order in which they are put in.
 */
#include "playtest/editor_state.h"

#include <nlohmann/json.hpp>

#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/edit_params.h"
#include "platform/display/text_field.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

using Json = nlohmann::ordered_json;

// Starts as an object so that an empty list gives {} and not null. Values are texts, and of two
// entries with the same name the later one wins.
Json ParameterState(const ObjParameters& parameters) {
    Json state = Json::object();
    for (const ObjParameter& entry : parameters.list) state[entry.name] = entry.Text();
    return state;
}

// The caller passes the fields peculiar to the kind of item. They come first, and the ones shared
// by objects, lines and joints are appended.
Json ItemState(const EditableObjectBase& item, Json state) {
    const Point centre = item.GetCentreHandle();
    state.update({{"id", item.id}, {"x", centre.x}, {"y", centre.y}, {"param", ParameterState(*item.objParameters)}});
    return state;
}

// Each array comes into being with its first push_back, so a level without joints has no "joint"
// field at all, not an empty one.
void AddItems(const Level& level, Json& state) {
    for (const auto& object : level.instances) {
        state["object"].push_back(ItemState(*object, {{"type", object->typeName},
                                                      {"rot", object->rot},
                                                      {"scale", object->scale},
                                                      {"xflip", object->isXFlipped}}));
    }
    for (const auto& line : level.lines) {
        // Explicitly an array, so that a line without points gives [] and not null.
        Json points = Json::array();
        for (const Point point : line->points) points.push_back({{"x", point.x}, {"y", point.y}});
        state["line"].push_back(ItemState(*line, {{"points", line->points.size()}, {"point", points}}));
    }
    for (const auto& joint : level.joints) {
        state["joint"].push_back(
            ItemState(*joint, {{"type", joint->type}, {"obj0", joint->obj0Name}, {"obj1", joint->obj1Name}}));
    }
}

}  // namespace

Json EditorState(bool withItems) {
    // Must come first, as the code below follows the pointers to the level and the cursor's text
    // field.
    if (!PhysEditor::IsOpen()) return {{"open", false}};
    const Level& level = *PhysEditor::GetCurrentLevel();
    const bool panelOpen = EditParams::listBoxContainer != nullptr;
    // The plural fields are counts and are present even without the items; the singular "object",
    // "line" and "joint" are the lists that AddItems makes.
    Json state{{"open", true},
               {"mode", EditModeName(PhysEditor::editMode)},
               {"levels", Levels::list.size()},
               {"levelId", level.id},
               {"levelName", level.name},
               {"objects", level.instances.size()},
               {"lines", level.lines.size()},
               {"joints", level.joints.size()},
               {"undo", PhysEditor::undoList.size()},
               {"scrollX", PhysEditor::scrollX},
               {"scrollY", PhysEditor::scrollY},
               {"zoom", PhysEditor::zoom},
               {"console", EdConsole::lineList.empty() ? "" : EdConsole::lineList.back()},
               {"cursor", PhysEditor::cursorTF->Text()},
               {"dialog", EdModalDialog::IsOpen()},
               {"panel", panelOpen},
               {"choosing", EditParams::IsChoosing()}};
    // The parameters are followed only while the panel exists, so "param" is missing when "panel"
    // is false.
    if (panelOpen) state["param"] = ParameterState(*EditParams::objParameters);
    if (withItems) AddItems(level, state);
    return state;
}

}  // namespace quendral
