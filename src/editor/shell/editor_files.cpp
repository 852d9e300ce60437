#include "editor/shell/editor_files.h"

#include <utility>

#include <fmt/format.h>

#include "editor/shell/editor_modes.h"
#include "editor/shell/unsaved_edits.h"
#include "editor/widgets/ed_console.h"
#include "flow/game.h"
#include "frame/external_data.h"
#include "frame/xml_helper.h"
#include "platform/app/file_dialog.h"
#include "world/definitions/phys_objs.h"
#include "world/level/levels.h"
#include "world/parameters/object_parameters.h"
#include "world/parameters/poly_defs.h"

namespace quendral {
namespace {

constexpr size_t pointsPerRow = 10;
constexpr size_t cellsPerRow = 600;

template <typename Value>
std::string Attr(std::string_view name, const Value& value) {
    return XmlHelper::Attr(name, value);
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::ranges::count(names, name) == 0) names.push_back(name);
}

// How the objects' rows are written. The levels file leaves out what the reader would take by default, so that what
// the editor saves stays within what the game reads; the templates file is written in full, as it ships.
enum class Form { Full, Short };

std::string ObjectRow(const EdObj& object, std::string_view indent, const std::string& parameters, Form form) {
    if (form == Form::Full) {
        return fmt::format("{}<obj{}{}{}{}{}{}{}{} />\n", indent, Attr("id", object.id), Attr("type", object.typeName),
                           Attr("x", object.x), Attr("y", object.y), Attr("rot", object.rot),
                           Attr("scale", object.scale), Attr("xflip", object.isXFlipped), Attr("params", parameters));
    }
    std::string row = fmt::format("{}<obj", indent);
    if (!object.id.empty()) row += Attr("id", object.id);
    row += Attr("type", object.typeName) + Attr("x", object.x) + Attr("y", object.y);
    if (object.rot != 0) row += Attr("rot", object.rot);
    if (object.scale != 1) row += Attr("scale", object.scale);
    if (object.isXFlipped) row += Attr("xflip", true);
    if (!parameters.empty()) row += Attr("params", parameters);
    return row + " />\n";
}

// Those of the named parameters that differ from their defaults.
std::string BesideDefaults(const EditableObjectBase& item, const std::vector<std::string>& names,
                           const std::vector<std::string>& defaults) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& value = item.objParameters->GetParam(names[i]);
        if (value != defaults[i]) AppendParam(text, names[i], value);
    }
    return text;
}

// A grouped object is read with its definition's defaults first, so in the short form only the parameters that differ
// from them are written.
std::string GroupedParameters(const EdObj& object, const PhysObj& definition, Form form) {
    if (form == Form::Full) return object.GetParameterListForExport();
    return BesideDefaults(object, definition.instanceParams, definition.instanceParamsDefaults);
}

// In the level's own order, which is its drawing order within a layer and the order in which play's budget sets
// objects aside. Each run of neighbours of one library class is a group, and an object without a definition stands
// alone between the groups.
std::string ObjectRows(const EdObjList& objects, Form form) {
    std::string text;
    std::string groupClass;
    bool inGroup = false;
    const auto endGroup = [&] {
        if (std::exchange(inGroup, false)) text += "\t</objgroup>\n";
    };
    for (const auto& object : objects) {
        const PhysObj* definition = Game::objectDefs.FindByName(object->typeName);
        if (definition == nullptr) {
            endGroup();
            text += ObjectRow(*object, "\t", object->objParameters->ToString(), form);
            continue;
        }
        if (!inGroup || definition->libraryClass != groupClass) {
            endGroup();
            groupClass = definition->libraryClass;
            inGroup = true;
            text += fmt::format("\t<objgroup{}>\n", Attr("name", groupClass));
        }
        text += ObjectRow(*object, "\t\t", GroupedParameters(*object, *definition, form), form);
    }
    endGroup();
    return text;
}

// The short form leaves out a type of 0, an empty id and each parameter that is its default, as a line is read with
// them.
std::string LineRows(const EdLine& line, Form form) {
    std::string text = "<line";
    if (form == Form::Full) {
        text += Attr("type", line.type) + Attr("id", line.id) + Attr("params", line.GetParameterListForExport());
    } else {
        const std::string parameters = BesideDefaults(line, PolyDefs::instanceParams, PolyDefs::instanceParamsDefaults);
        if (line.type != 0) text += Attr("type", line.type);
        if (!line.id.empty()) text += Attr("id", line.id);
        if (!parameters.empty()) text += Attr("params", parameters);
    }
    text += " >\n";
    for (size_t first = 0; first < line.points.size(); first += pointsPerRow) {
        std::string row;
        for (size_t i = first; i < std::min(first + pointsPerRow, line.points.size()); ++i) {
            if (i != first) row += ", ";
            row += NumberToText(line.points[i].x) + "," + NumberToText(line.points[i].y);
        }
        text += fmt::format("<points{} />\n", Attr("a", row));
    }
    return text + "</line>\n";
}

std::string ItemRows(const LevelItems& items, Form form) {
    std::string text = ObjectRows(items.instances, form) + "\t<joints>\n";
    for (const auto& joint : items.joints) text += joint->GetExportXMLString(form == Form::Short) + "\n";
    text += "\t</joints>\n";
    for (const auto& line : items.lines) text += LineRows(*line, form);
    return text;
}

// The last row of cells is never full, and may be empty.
std::string MapRows(const Level& level) {
    std::string text = fmt::format("<map{}{}{}{}{}{} >\n", Attr("minx", level.mapMinX), Attr("maxx", level.mapMaxX),
                                   Attr("miny", level.mapMinY), Attr("maxy", level.mapMaxY),
                                   Attr("cellw", level.mapCellW), Attr("cellh", level.mapCellH));
    std::string cells;
    for (const int cell : level.map) cells += std::to_string(cell);
    for (size_t first = 0; first <= cells.size(); first += cellsPerRow)
        text += fmt::format("<mapdata{}/>\n", Attr("a", cells.substr(first, cellsPerRow)));
    return text + "</map>\n";
}

// All that the level holds, also what play set aside.
LevelItems WithSetAside(const Level& level) {
    LevelItems items = level;
    items.instances = Levels::AllInstances(level);
    items.lines.insert(items.lines.end(), level.linesBeyondBudget.begin(), level.linesBeyondBudget.end());
    return items;
}

template <typename List, typename Writer>
std::string DataFile(const List& records, Writer write) {
    std::string text = "<data>\n\n";
    for (const auto& record : records) text += write(*record) + "\n\n";
    return text + "</data>";
}

// Why a file of so many elements, which was last saved with that reason why it could not be read back, could not be
// read back now: the elements as they stand, and the values and bytes that only writing measures, until the next save.
std::string UnreadableNowOrAsSaved(size_t elements, const std::string& unreadableSave) {
    const std::string reason = Levels::TooManyRecords({.elements = elements});
    return reason.empty() && !unreadableSave.empty() ? "as last saved, " + unreadableSave : reason;
}

}  // namespace

void EditorFiles::DoSave() {
    EditorModes::currentModeObject->Save();
}

void EditorFiles::SaveLevels() {
    EditorModes::ClearEditorMode();
    const std::string text = GetAllLevelsAsXml();
    unreadableSave = Levels::UnreadableText(text);
    SaveFile(ExternalData::levelsSaveName, text);
}

void EditorFiles::SaveFile(std::string_view suggestedName, std::string_view contents) {
    const auto [result, path, error] = FileDialog::Save(suggestedName, contents);
    if (result == FileDialog::Result::Saved) {
        EdConsole::AddText(fmt::format("Saved {}", path.string()));
        UnsavedEdits::Saved(suggestedName, path, contents);
        // The file stays as written, but neither --data nor the kept edits would read it again.
        const bool bounded =
            suggestedName == ExternalData::levelsSaveName || suggestedName == ExternalData::templatesSaveName;
        if (const std::string reason = bounded ? Levels::UnreadableText(contents) : ""; !reason.empty()) {
            EdConsole::AddWarning(fmt::format("The game will not read {} again: {}", path.string(), reason));
        }
    }
    if (result == FileDialog::Result::Failed) {
        EdConsole::AddError(fmt::format("Could not save {}: {}", path.string(), error.message()));
    }
}

std::string EditorFiles::GetAllLevelsAsXml() {
    return DataFile(Levels::list, ExportLevelAsXmlInner);
}

size_t EditorFiles::ElementsOfLevels() {
    size_t elements = 1;
    for (const auto& level : Levels::list) {
        elements += 1 + level->helpscreenFrames.size() + level->instances.size() + level->instancesBeyondBudget.size() +
                    level->joints.size() + level->lines.size() + level->linesBeyondBudget.size();
        // Both lists hold a LevelInfo that play took back from beyond the budget.
        if (level->playsSetAsideInfo) --elements;
    }
    return elements;
}

std::string EditorFiles::UnreadableLevels() {
    return UnreadableNowOrAsSaved(ElementsOfLevels(), unreadableSave);
}

std::string EditorFiles::ExportLevelAsXml() {
    return ExportLevelAsXmlInner(*EditorLevel::GetCurrentLevel());
}

std::string EditorFiles::ExportLevelAsXmlInner(const Level& level) {
    // A category of 0, no description and the first backdrop are what the reader takes by default.
    std::string text =
        "<level" + Attr("id", level.id) + Attr("name", level.name) + Attr("displayname", level.displayName);
    if (level.category != 0) text += Attr("category", level.category);
    if (!level.description.empty()) text += Attr("desc", level.description);
    if (level.bgFrame != 1) text += Attr("bg", level.bgFrame);
    text += " >\n";
    text += Levels::GetGameSpecificLevelDataXML(level) + "\n";
    text += fmt::format("<backgroundlevel{} />\n", Attr("id", level.backgroundLevelID));
    for (const int frame : level.helpscreenFrames) text += fmt::format("\t<helpscreen{} />\n", Attr("frame", frame));
    return text + ItemRows(WithSetAside(level), Form::Short) + MapRows(level) + "</level>\n";
}

std::string EditorFiles::GetAllTemplatesAsXml() {
    return DataFile(Levels::templates, ExportTemplateAsXML);
}

size_t EditorFiles::ElementsOfTemplates() {
    size_t elements = 1;
    for (const auto& layoutTemplate : Levels::templates) {
        elements += 1 + layoutTemplate->instances.size() + layoutTemplate->joints.size() + layoutTemplate->lines.size();
    }
    return elements;
}

std::string EditorFiles::UnreadableTemplates() {
    return UnreadableNowOrAsSaved(ElementsOfTemplates(), unreadableTemplatesSave);
}

std::string EditorFiles::ExportTemplateAsXML(const LayoutTemplate& layoutTemplate) {
    return fmt::format("<template{} >\n{}</template>\n", Attr("id", layoutTemplate.id),
                       ItemRows(layoutTemplate, Form::Full));
}

std::vector<std::string> EditorFiles::GetLibraryFilters() {
    std::vector<std::string> filters{""};
    for (const auto& definition : Game::objectDefs.list) {
        if (definition->displayInLibrary) AddOnce(filters, definition->libraryClass);
    }
    return filters;
}

}  // namespace quendral
