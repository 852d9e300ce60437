/*
 * Builds the editor's side-panel texts, the label at the cursor and a text entry field.
 * RenderPanel_Editor empties infoMC and fills it anew: fixed lines, the notices, then the current
 * mode's own lines, and at the end it hides what the parameter panel covers. The cursor label and
 * the entry hang on PhysEditor::editorMC, so that rebuilding leaves them alone. CursorText_Init
 * has to run before CursorText_SetPos, while the other cursor calls do nothing until then.
 * PhysEditor::isEntering is true from AddTextEntry until RemoveTextEntry.
 */
#include "editor/shell/editor_hud.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "editor/level/editor_level.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/edit_params.h"
#include "editor/widgets/parameters/list_box.h"
#include "editor/widgets/widget_art.h"
#include "flow/game.h"
#include "frame/defs.h"
#include "frame/main.h"
#include "frame/utils.h"
#include "platform/app/app.h"
#include "platform/core/memory.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/input/key_codes.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr double infoTextSize = 10;
constexpr double infoWidth = 500;
constexpr int rightTextReach = 100;  // from a right-aligned text's x to its end
constexpr int panelLeft = Defs::editor_x + 10;
constexpr int panelFoot = Defs::displayarea_h - 20;
constexpr int cursorTextOffset = 10;
constexpr int memorySampleTicks = 60;  // asking the heap is slow
// Over the view's foot, where the parameter panel and the console can't cover them.
constexpr int noticeLeft = 10;
constexpr int noticeFoot = Defs::displayarea_h - 8;
constexpr int noticeGap = 4;
constexpr std::uint32_t warningColour = 0xffb040;
constexpr std::uint32_t noticeBackground = 0x161b22;

constexpr std::string_view keyHelp =
    "F1:MultiAdjust | F2:Library | F5:Objects | F6:Lines | F7:Joints | F8:Save | F9:Save&Quit";

// The panel puts GetHudDetail straight after the name, so a name that needs a gap before its
// detail ends in a space.
constexpr struct {
    int mode;
    std::string_view name;
} modeNames[] = {
    {EditorModes::editMode_Placement, "Placement"},
    {EditorModes::editMode_Library, "Library Page "},
    {EditorModes::editMode_Adjust, "Adjust"},
    {EditorModes::editMode_Lines, "Lines"},
    {EditorModes::editMode_Joints, "Joints"},
    {EditorModes::editMode_ObjCol, "Object Collision"},
    {EditorModes::editMode_Map, "Mapper"},
    {EditorModes::editMode_PickPieceForLink, "Pick A Piece For Linkage"},
    {EditorModes::editMode_PickLineForLink, "Pick A Line For Linkage"},
    {EditorModes::editMode_Multi, "Multi Adjust"},
    {EditorModes::editMode_UI, "UI"},
    {EditorModes::editMode_UILibrary, "UI Library"},
    {EditorModes::editMode_Markers, "Markers"},
    {EditorModes::editMode_LevelManager, "Level Manager"},
};

std::shared_ptr<TextField> MakeLabel(std::string_view name, std::string_view text) {
    auto field = std::make_shared<TextField>();
    field->name = name;
    field->format.size = infoTextSize;
    field->format.color = 0xffffff;
    field->mouseEnabled = false;
    field->SetText(text);
    return field;
}

std::string DescribeLoad() {
    static int kilobytes = 0;
    // Measured on the first call and then only when a call falls on a tick divisible by 60.
    // Between those the last figure is shown again.
    if (kilobytes == 0 || App::TickCount() % memorySampleTicks == 0) kilobytes = ToInt(MemoryInUse() / 1024);
    return fmt::format("FPS: {}  Mem: {}", NumberToText(Utils::DP2(Game::main->fps)), kilobytes);
}

std::shared_ptr<TextField> MakeEntryField(int x, int y, std::string_view text) {
    auto field = std::make_shared<TextField>();
    field->name = "tf";
    field->format.size = 20;
    field->boxWidth = 300;
    field->boxHeight = 28;
    // Keeps the whole box on the display: an x less than 300 from the right edge moves back to
    // displayarea_w - 300, and a negative one becomes 0.
    field->x = std::clamp<double>(x, 0, Defs::displayarea_w - field->boxWidth);
    field->y = std::clamp<double>(y, 0, Defs::displayarea_h - field->boxHeight);
    field->background = field->editable = true;
    field->SetText(text);
    field->SelectAll();
    return field;
}

// The parameter panel stands over the foot of the side area, where a long help would go on behind it: a line that it
// would cover even in part is left out whole.
void LeaveOutWhatThePanelCovers(const Clip& info) {
    if (!EditParams::listBoxContainer) return;
    // The bounds are in the coordinates of the panel's parent and the fields' in those of info, so
    // the test holds only while the two share an origin and scale.
    const Rect panel = EditParams::listBoxContainer->BoundsInParent();
    for (const auto& child : info.Children()) {
        const auto* field = dynamic_cast<TextField*>(child.get());
        if (field == nullptr) continue;
        // The height is that of the text without its gutters, so an empty margin under the panel
        // hides nothing. The width is the whole box, however short the text in it.
        const Rect text{field->x, field->y + TextField::gutter, field->boxWidth, field->TextHeight()};
        // Hidden rather than removed, which would change the list during the loop. The next
        // rebuild makes new fields, so none has to be shown again.
        if (text.Intersects(panel)) child->visible = false;
    }
}

// Over the view's foot, one above the other: play's budget of the level, which leaves out what lies beyond while the
// files keep it all, and the bound of what the game reads back of the levels file and of the templates file.
void AddNotices(const Level& level) {
    // Each notice moves this up by its height and the gap. With two notices 30 high, the first
    // starts at noticeFoot - 34 and the second at noticeFoot - 68, which leaves 4 between them.
    int top = noticeFoot;
    const auto add = [&top](std::string_view name, const std::string& text) {
        const auto field = MakeLabel(name, "");
        field->x = noticeLeft;
        field->boxWidth = infoWidth;
        field->wordWrap = true;
        field->SetText(text);
        // The height depends on where the lines wrap, so the width, the wrapping and the text are
        // set before it is read.
        field->boxHeight = field->TextHeight() + 2 * TextField::gutter;
        top -= ToInt(field->boxHeight) + noticeGap;
        field->y = top;
        field->format.color = warningColour;
        field->background = true;
        field->backgroundColor = noticeBackground;
        EditorHud::infoMC->AddChild(field);
    };
    if (const std::string reason = Levels::OverBudget(level); !reason.empty()) {
        add("budget", fmt::format("Over the budget of play, which leaves out what lies beyond:\n{}", reason));
    }
    // This runs at every rebuild. It counts the elements and recalls the outcome of the last save,
    // so no XML is written for it.
    if (const std::string reason = EditorFiles::UnreadableLevels(); !reason.empty()) {
        add("unreadable", fmt::format("Past what the game reads back: {}.\n{}.", reason, EditorHud::unreadableAdvice));
    }
    if (const std::string reason = EditorFiles::UnreadableTemplates(); !reason.empty()) {
        add("unreadableTemplates", fmt::format("The templates are past what the game reads back: {}.\n{}.", reason,
                                               EditorHud::unreadableTemplatesAdvice));
    }
}

}  // namespace

// The modes that show a library, a page or one definition rather than the level: the notices would lie over what they
// show.
bool EditorHud::ShowsTheLevel(int mode) {
    constexpr int elsewhere[] = {EditorModes::editMode_Library,   EditorModes::editMode_UI,
                                 EditorModes::editMode_UILibrary, EditorModes::editMode_Markers,
                                 EditorModes::editMode_ObjCol,    EditorModes::editMode_LevelManager};
    // A mode that isn't listed counts as showing the level, so a new mode that shows something
    // else has to be added above.
    return std::ranges::count(elsewhere, mode) == 0;
}

// A mode without an entry gives "", and the panel then shows its detail alone.
std::string_view EditorHud::CurrentModeName() {
    for (const auto& [mode, name] : modeNames) {
        if (mode == EditorModes::editMode) return name;
    }
    return "";
}

// Gives the text's height without the gutters, so a line placed at y plus the result has its text
// start right where this one's ends, though the two boxes overlap. Any justification but "right"
// aligns left.
int EditorHud::AddInfoText(std::string_view name, int x, int y, std::string_view text, std::string_view justification) {
    const auto field = MakeLabel(name, text);
    const bool right = justification == "right";
    field->format.align = right ? TextAlign::Right : TextAlign::Left;
    // A right-aligned box ends at x + 100 and reaches 500 back from there: an x of 1200 gives a
    // box from 800 to 1300.
    field->x = right ? x + rightTextReach - infoWidth : x;
    field->y = y;
    field->boxWidth = infoWidth;
    field->boxHeight = field->TextHeight() + 2 * TextField::gutter;
    infoMC->AddChild(field);
    return ToInt(field->TextHeight());
}

void EditorHud::ClearInfoMC() {
    infoMC->RemoveAllChildren();
}

void EditorHud::RenderPanel_Editor() {
    ClearInfoMC();
    const Level& level = *EditorLevel::GetCurrentLevel();
    EditMode_Base& mode = *EditorModes::currentModeObject;
    AddInfoText("load", 1200, panelFoot, DescribeLoad(), "right");
    AddInfoText("level", panelLeft, panelFoot,
                fmt::format("Level: {}   [ {} ]", EditorLevel::currentLevel, IdAndName(level.id, level.name)));
    AddInfoText("keys", 1150, 0, keyHelp, "right");
    if (ShowsTheLevel(EditorModes::editMode)) AddNotices(level);
    constexpr int top = 12;
    const int step =
        AddInfoText("mode", panelLeft, top, fmt::format("Editor: Mode = {}{}", CurrentModeName(), mode.GetHudDetail()));
    // The mode's lines start right below the mode line. They are the last to be added, so the y it
    // gives back isn't needed.
    mode.RenderHud(panelLeft, top + step);
    // Has to follow every AddInfoText, the mode's included, since it looks only at the fields
    // already in infoMC.
    LeaveOutWhatThePanelCovers(*infoMC);
}

void EditorHud::CursorText_Init() {
    cursorTF = MakeLabel("cursorTF", "");
    cursorTF->autoSize = TextField::AutoSize::Left;
    cursorTF->backgroundColor = 0x161b22;

    // A field of the editor's own display would take the pointer from the widgets under it.
    const auto holder = std::make_shared<Clip>();
    holder->mouseEnabled = holder->mouseChildren = false;
    holder->AddChild(cursorTF);
    PhysEditor::editorMC->AddChild(holder);
    CursorText_Hide();
}

// Changes the text but not whether the label is visible, which is up to CursorText_Show and
// CursorText_Hide.
void EditorHud::CursorText_Set(std::string_view text) {
    if (!cursorTF) return;
    cursorTF->SetText(text);
    // Without text there is no background either, or a visible but empty label could leave a patch
    // of colour at the cursor.
    cursorTF->background = !text.empty();
}

void EditorHud::CursorText_Show() {
    if (cursorTF) cursorTF->visible = true;
}

void EditorHud::CursorText_Hide() {
    if (cursorTF) cursorTF->visible = false;
}

// Puts the label to the right of the given point and a little higher: (200, 150) places it at
// (210, 140). The label must exist by now.
void EditorHud::CursorText_SetPos(int x, int y) {
    cursorTF->x = x + cursorTextOffset;
    cursorTF->y = y - cursorTextOffset;
}

void EditorHud::AddTextEntry(int x, int y, std::string_view /*title*/, std::string_view text,
                             std::function<void(const std::string&)> onEnter) {
    // An entry that is still open is closed without its onEnter being called, so there is at most
    // one.
    RemoveTextEntry();
    entryMC = MakeVeil(Defs::screenRect, 0xffffff);
    PhysEditor::editorMC->AddChild(entryMC);
    const auto owned = MakeEntryField(x, y, text);
    TextField* field = owned.get();
    entryMC->AddChild(owned);
    Stage::Get().SetFocus(field);
    PhysEditor::isEntering = true;

    // The listener belongs to the field, so it holds a plain pointer: a shared one would make the
    // field own itself and never be freed.
    field->AddListener(DisplayEvent::Type::KeyDown, field, [field, onEnter = std::move(onEnter)](DisplayEvent& event) {
        // Keeps what is typed from key listeners further up the display tree.
        event.StopPropagation();
        if (event.keyCode != KeyCodes::KEY_ENTER && event.keyCode != KeyCodes::KEY_ESCAPE) return;
        // Closes before calling onEnter, which may open another entry: in the other order this
        // would close the new one. Escape closes too, but drops the text.
        RemoveTextEntry();
        if (event.keyCode == KeyCodes::KEY_ENTER && onEnter) onEnter(field->Text());
    });
    // Only its own keys close the entry, so it must never lose them.
    field->AddListener(DisplayEvent::Type::FocusOut, field, [field](DisplayEvent&) { Stage::Get().SetFocus(field); });
}

void EditorHud::RemoveTextEntry() {
    if (!entryMC) return;
    entryMC->RemoveFromParent();
    // The field's own key listener may be what is running here, and it still reads the text
    // afterwards, so the entry is kept alive until the tick ends. entryMC is null at once, which
    // makes a second call harmless and lets a new entry open.
    App::KeepUntilTickEnds(std::exchange(entryMC, nullptr));
    PhysEditor::isEntering = false;
}

}  // namespace quendral
