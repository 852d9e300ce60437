// Commands that work the editor's widgets, by finding them and clicking them.
#include "editor/modes/library/edit_mode_library.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/edit_params.h"
#include "editor/widgets/editor_layers.h"
#include "editor/widgets/parameters/list_box.h"
#include "platform/core/text.h"
#include "platform/display/text_field.h"
#include "platform/input/key_codes.h"
#include "playtest/commands.h"
#include "playtest/editor_state.h"
#include "world/definitions/phys_obj.h"

namespace quendral {
namespace {

// Read in both directions: SwitchMode turns a script's word into the number, and EditModeName
// turns the number into the word that the state reports. Renaming an entry therefore changes both
// what scripts write and what they read back.
constexpr struct {
    std::string_view name;
    int mode;
} modes[] = {
    {"placement", PhysEditor::editMode_Placement},
    {"library", PhysEditor::editMode_Library},
    {"adjust", PhysEditor::editMode_Adjust},
    {"lines", PhysEditor::editMode_Lines},
    {"joints", PhysEditor::editMode_Joints},
    {"objcol", PhysEditor::editMode_ObjCol},
    {"map", PhysEditor::editMode_Map},
    {"pickpiece", PhysEditor::editMode_PickPieceForLink},
    {"pickline", PhysEditor::editMode_PickLineForLink},
    {"multi", PhysEditor::editMode_Multi},
    {"ui", PhysEditor::editMode_UI},
    {"uilibrary", PhysEditor::editMode_UILibrary},
    {"markers", PhysEditor::editMode_Markers},
    {"levelmanager", PhysEditor::editMode_LevelManager},
};

void RequireEditor() {
    if (!PhysEditor::IsOpen()) throw ScriptError("the editor is not open");
}

// Throws for a missing child and also for a parent that is null or no Clip, as the cast then gives
// null. Calls can thus be nested without a check between the steps.
std::shared_ptr<DisplayObject> Child(const std::shared_ptr<DisplayObject>& parent, std::string_view name) {
    const auto clip = std::dynamic_pointer_cast<Clip>(parent);
    auto child = clip ? clip->GetChildByName(name) : nullptr;
    if (!child) throw ScriptError("nothing shown is called \"" + std::string(name) + "\"");
    return child;
}

// The centre is taken in the widget's own coordinates and converted, as the runner clicks at a
// global point.
void Click(Runner& runner, const std::shared_ptr<DisplayObject>& widget) {
    runner.Click(widget->LocalToGlobal(widget->Bounds().Centre()));
}

// Replaces the field's whole text: a click into it, Control+A, Delete, then the new text as one
// event. Control is let go before Delete, so that Delete is pressed on its own. Hold replaces the
// set of held keys, so keys the script was holding are released as well.
void Retype(Runner& runner, const std::shared_ptr<DisplayObject>& field, const std::string& text) {
    Click(runner, field);
    runner.Hold({KeyCodes::KEY_CONTROL});
    runner.Press(KeyCodes::KEY_A);
    runner.Hold({});
    runner.Press(KeyCodes::KEY_DELETE);
    runner.Post({.type = InputEvent::Type::Text, .text = text});
    // The text is only posted above. This frame lets it be handled before the caller goes on, for
    // instance to press Enter.
    runner.Run();
}

// Builds the end of a button's name: "cancel" becomes "Cancel", and the letters after the first
// stay as they are. The empty word is returned early because substr(1) would throw for it.
std::string Capitalised(const std::string& word) {
    return word.empty() ? word : ToUpper(word.substr(0, 1)) + word.substr(1);
}

void SwitchMode(Runner& runner, const Arguments& arguments) {
    if (!PhysEditor::IsOpen()) runner.Press(KeyCodes::KEY_SPACE);
    // Checks that the key press above did open the editor. An unknown mode is refused only after
    // this, so the editor may be left open by a command that fails.
    RequireEditor();
    for (const auto& [name, mode] : modes) {
        if (name != arguments.Word(0)) continue;
        PhysEditor::SetEditMode(mode);
        return runner.Run();
    }
    throw ScriptError("there is no such mode");
}

void SetView(Runner& runner, const Arguments& arguments) {
    RequireEditor();
    PhysEditor::ResetView(arguments.Number(0), arguments.Number(1));
    if (arguments.Size() == 3) PhysEditor::zoom = arguments.Number(2);
    // linZoom is the reciprocal of zoom, 0.5 for a zoom of 2, so it is set after any new zoom has
    // been stored.
    PhysEditor::linZoom = 1 / PhysEditor::zoom;
    runner.Run();
}

// Splits at the first " / ", so a caption may contain another one. For "File / Save" the separator
// is at 4, the title is "File", and the caption starts at 4 + 3 = 7. Blanks within the title or
// caption are kept, since the path comes from Rest.
void ChooseFromMenu(Runner& runner, const Arguments& arguments) {
    RequireEditor();
    const std::string path = arguments.Rest(0);
    const size_t slash = path.find(" / ");
    if (slash == path.npos) throw ScriptError("give the title, \" / \" and the caption");
    const std::string title = path.substr(0, slash);
    const auto menu = Child(PhysEditor::menuBar->mc, title);
    const auto entry = Child(menu, path.substr(slash + 3));
    // The menu clip has a child named like the menu itself, which is its title. It is clicked only
    // while the entry is hidden; a menu that is already open is left as it is.
    if (!entry->visible) Click(runner, Child(menu, title));
    Click(runner, entry);
    // An open menu would cover what the script clicks next, and a dialog's veil may be over its title by now.
    if (PhysEditor::IsOpen()) {
        for (const auto& listed : PhysEditor::menuBar->menus) listed->Close();
    }
}

void AnswerDialog(Runner& runner, const Arguments& arguments) {
    Click(runner, Child(EdModalDialog::box, "button" + Capitalised(arguments.Word(0))));
}

// The first field has no number in its name: 0 stands for "inputText", 1 for "inputText1". Other
// numbers are appended as the script wrote them.
void FillDialog(Runner& runner, const Arguments& arguments) {
    const std::string name = arguments.Int(0) == 0 ? "inputText" : "inputText" + arguments.Word(0);
    Retype(runner, Child(EdModalDialog::box, name), arguments.Rest(1));
}

// The item's own widgets decide how the value is set. Without an "inputText" child, the value
// names a button, so "left" clicks "buttonLeft". An editable field is retyped and confirmed with
// Enter. A field that cannot be edited gets its value from the list that "buttonElipsis" opens.
void SetParameter(Runner& runner, const Arguments& arguments) {
    const auto item = std::static_pointer_cast<Clip>(Child(EditParams::listBoxContainer, arguments.Word(0)));
    const std::string value = arguments.Rest(1);
    const auto field = item->ChildText("inputText");
    if (!field) return Click(runner, Child(item, "button" + Capitalised(value)));
    if (field->editable) {
        Retype(runner, field, value);
        return runner.Press(KeyCodes::KEY_ENTER);
    }
    // The open list covers the button.
    if (!EditParams::IsChoosing()) Click(runner, Child(item, "buttonElipsis"));
    // The popup is a child of the panel's container, not of the item, and its rows are named by
    // their values.
    Click(runner, Child(Child(Child(EditParams::listBoxContainer, "popup"), "rows"), value));
}

void ClickWidget(Runner& runner, const Arguments& arguments) {
    RequireEditor();
    const std::string& owner = arguments.Word(0);
    // The owner is the word "console", a layer's number counted from 1, or else a parameter's
    // name. Layer 3 is the child at index 2, and 0 is looked up as a name.
    const auto parent = owner == "console"     ? EdConsole::mc
                        : TextToInt(owner) > 0 ? EditorLayers::GetContainer()->GetChildAt(TextToInt(owner) - 1)
                                               : Child(EditParams::listBoxContainer, owner);
    Click(runner, Child(parent, arguments.Word(1)));
}

// Turns the library's pages with the wheel until the definition is shown, and clicks it.
void ChooseFromLibrary(Runner& runner, const Arguments& arguments) {
    RequireEditor();
    if (PhysEditor::editMode != PhysEditor::editMode_Library) throw ScriptError("the library is not shown");
    const EditMode_Library& library = *PhysEditor::editModeObj_Library;
    const int count = Count(library.libraryPieces);
    // The search starts at the page now shown and looks at no more pages than the library has, so
    // a name that is not found ends in the error below.
    for (int page = 0; page < library.grid.NumPages(count); ++page) {
        for (const PagedGrid::Cell& cell : library.grid.Cells(count)) {
            if (library.libraryPieces[cell.index]->name == arguments.Word(0)) return runner.Click(cell.box.Centre());
        }
        // The wheel event is posted where the pointer already is, and the frame after it lets the
        // page turn before the cells are read again.
        runner.PostPointer(InputEvent::Type::MouseWheel, runner.Pointer(), 1);
        runner.Run();
    }
    throw ScriptError("the library does not show it");
}

// A menu path has at least three words: the title, the slash and the caption.
constexpr Command commands[] = {
    {"piece", 1, 1, ChooseFromLibrary},        {"editmode", 1, 1, SwitchMode}, {"editview", 2, 3, SetView},
    {"menu", 3, Command::any, ChooseFromMenu}, {"dialog", 1, 1, AnswerDialog}, {"fill", 1, Command::any, FillDialog},
    {"param", 1, Command::any, SetParameter},  {"widget", 2, 2, ClickWidget},
};

}  // namespace

// Gives an empty name for a number that is not in the table. The view points at a string literal,
// so it stays valid after the call.
std::string_view EditModeName(int number) {
    for (const auto& [name, mode] : modes) {
        if (mode == number) return name;
    }
    return "";
}

std::span<const Command> EditorCommands() {
    return commands;
}

}  // namespace quendral
