/*
 * Runs the level editor from opening to closing. InitEditor builds the display and enters a mode;
 * from then on UpdateEditor reads the keys and passes the tick to the current mode, while
 * RenderEditor, a frame listener on the editor's clip, draws that mode. CloseEditor takes it all
 * down, and the clip's pointer doubles as the sign that the editor is open. The mode objects, the
 * layers panel and the console are set up once and serve later openings too.
 */
#include "editor/shell/phys_editor.h"

#include <fmt/format.h>

#include "editor/modes/pages/edit_mode_ui.h"
#include "editor/shell/unsaved_edits.h"
#include "editor/view/editor_pointer.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/edit_params.h"
#include "editor/widgets/editor_layers.h"
#include "flow/game.h"
#include "frame/defs.h"
#include "frame/external_data.h"
#include "frame/input/key_reader.h"
#include "frame/input/mouse_control.h"
#include "objects/core/game_objects.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/display/bitmap.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/gpu/compositor.h"
#include "platform/storage/files.h"
#include "services/edition/lic_def.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"
#include "ui/pages/uix_page_instance.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr std::uint32_t sideAreaColour = 0x161b22;
constexpr double layersScale = 0.6;
constexpr double layersTop = 15;
constexpr double greatestPixelScale = 2;  // beyond it the GPU stretches the picture
constexpr const char* quitSaveName = "EditorLevel.xml";

constexpr struct {
    int key;
    int mode;
} modeKeys[] = {
    {KeyReader::KEY_F1, PhysEditor::editMode_Multi},   {KeyReader::KEY_F2, PhysEditor::editMode_Library},
    {KeyReader::KEY_F3, PhysEditor::editMode_Markers}, {KeyReader::KEY_F4, PhysEditor::editMode_UI},
    {KeyReader::KEY_F5, PhysEditor::editMode_Adjust},  {KeyReader::KEY_F6, PhysEditor::editMode_Lines},
    {KeyReader::KEY_F7, PhysEditor::editMode_Joints},
};

// The menu's notice that another game holds the storage folder stands over the stage, where it would cover the
// editor's menu bar and take its clicks. The editor's console says the same while it is open.
void ShowStorageNotice(bool shown) {
    if (const auto notice = Stage::Get().ChildText("storageNotice")) notice->visible = shown;
}

void ShowEditorArea() {
    // The smaller ratio wins, so the whole area fits. A screen 1.5 times as wide and 1.2 times as
    // high as the area gives 1.2, one three times as large both ways is held to 2, and a smaller
    // one stays at 1.
    const double fit =
        std::min(1.0 * App::ScreenWidth() / Defs::editor_area_w, 1.0 * App::ScreenHeight() / Defs::displayarea_h);
    const double scale = std::clamp(fit, 1.0, greatestPixelScale);
    Stage::Get().SetView(Defs::editor_area_w, Defs::displayarea_h, scale);
    Compositor::SetViewSize(ToInt(Round(Defs::editor_area_w * scale)), ToInt(Round(Defs::displayarea_h * scale)));
}

// Takes back what ShowEditorArea set, for the game's own screens.
void ShowDeviceScreen() {
    Stage& stage = Stage::Get();
    stage.ResetView();
    Compositor::SetViewSize(stage.StageWidth(), stage.StageHeight());
}

void ReadViewKeys() {
    if (KeyReader::Pressed(KeyReader::KEY_1)) EditorLayers::ToggleUIVisibility();
    // Backspace resets the view only without Shift or Ctrl.
    const bool modified = KeyReader::Down(KeyReader::KEY_SHIFT) || KeyReader::Down(KeyReader::KEY_CONTROL);
    if (KeyReader::Pressed(KeyReader::KEY_BACKSPACE) && !modified) PhysEditor::ResetView();
}

void ReadModeKeys() {
    for (auto [key, mode] : modeKeys) {
        if (!KeyReader::Pressed(key)) continue;
        // F2 opens the library that belongs to the current mode: the page library from the page
        // layout, and the level library from elsewhere.
        if (mode == PhysEditor::editMode_Library && PhysEditor::editMode == PhysEditor::editMode_UI)
            mode = PhysEditor::editMode_UILibrary;
        // Shift+F3 opens the level manager in place of the markers.
        if (mode == PhysEditor::editMode_Markers && KeyReader::Down(KeyReader::KEY_SHIFT))
            mode = PhysEditor::editMode_LevelManager;
        PhysEditor::SetEditMode(mode);
    }
}

// False when the file could not be written.
bool ExportCurrentLevel() {
    // The text goes to OutputString first, so it is handed on even when the file cannot be
    // written.
    const std::string text = PhysEditor::ExportLevelAsXml();
    ExternalData::OutputString(text);
    const std::string path = (Storage::Folder() / quitSaveName).string();
    if (const std::error_code error = WriteFile(path, text)) {
        const std::string message = "Could not save " + path + ": " + error.message();
        Log::Error(message);
        EdConsole::AddError(message);
        return false;
    }
    Log::Info("Saved " + path);
    return true;
}

// The level that the console last said was over the budget of play, while it stays over it.
std::weak_ptr<Level> levelOverBudget;

// Says so once when the level being edited is opened over the budget, or goes over it.
void WarnOfBudget() {
    // Runs every tick, so the remembered level is what keeps the warning from repeating.
    const auto& level = Levels::list[PhysEditor::currentLevel];
    const std::string reason = Levels::OverBudget(*level);
    if (reason.empty()) {
        // Forgotten once the level is back within the budget, so that going over it again warns
        // again.
        if (levelOverBudget.lock() == level) levelOverBudget.reset();
        return;
    }
    // Remembers this level and compares it with the one before. Going from one level over the
    // budget to another and back warns each time. The pointer is weak, so a deleted level is not
    // kept alive by it.
    if (std::exchange(levelOverBudget, level).lock() == level) return;
    EdConsole::AddWarning(fmt::format("This level has {}: play leaves out what lies beyond, {}", reason,
                                      PhysEditor::UnreadableLevels().empty()
                                          ? "but F8 saves it all"
                                          : "and the levels are past what the game reads back: see the notice"));
}

// Whether the console last said that the levels, and the templates, are past what the game reads back, while they stay
// so.
bool saidUnreadable = false;
bool saidUnreadableTemplates = false;

// Says so once when the file is opened past the bound of reading, or an edit takes it past it.
void WarnOfReadingBack(bool& said, std::string_view what, const std::string& reason, std::string_view advice) {
    // Stores the new state and tests the old one, so only the step from readable to unreadable
    // warns. A reason that changes while the state lasts says nothing new.
    if (std::exchange(said, !reason.empty()) || reason.empty()) return;
    EdConsole::AddWarning(fmt::format("The {} are past what the game reads back: {}. {}", what, reason, advice));
}

void WarnOfReadingBack() {
    WarnOfReadingBack(saidUnreadable, "levels", PhysEditor::UnreadableLevels(), EditorHud::unreadableAdvice);
    WarnOfReadingBack(saidUnreadableTemplates, "templates", PhysEditor::UnreadableTemplates(),
                      EditorHud::unreadableTemplatesAdvice);
}

// The editor is closed before the game takes over again. A game that was in play starts its level
// anew; otherwise the current screen, if there is one, is entered again by its template's name.
void Leave() {
    PhysEditor::ClearEditorMode();
    PhysEditor::CloseEditor();
    if (Game::gameState == Game::gameState_Play) return Game::StartLevel();
    Game::InitLevelState(Game::levelState_LevelStart);
    if (UI::currentScreen) UI::StartTransitionImmediate(UI::currentScreen->screenTemplate->name);
}

}  // namespace

void PhysEditor::OpenOverScreen() {
    // The first opening clamps an index to the list's bounds, which needs at least one level.
    if (Levels::list.empty()) return Log::Error("The editor needs at least one level");
    const auto screen = UI::currentScreen;
    if (screen && screen->pageInst) screen->pageInst->Stop();
    Game::InitLevelState(Game::levelState_Editor);
    SetEditMode(editMode_UI);
    editModeObj_UI->SetPage(screen ? UIX::GetPageIndexByName(screen->uix_pageName) : 0);
}

void PhysEditor::OpenOnTheLevel() {
    if (IsOpen()) return;
    if (Game::gameState != Game::gameState_UI) Game::StopLevel();
    OpenOverScreen();
    // OpenOverScreen gives up on an empty level list, so the mode is switched only if the editor
    // did open.
    if (IsOpen()) SetEditMode(editMode_Adjust);
}

void PhysEditor::InitEditorOnce() {
    firstTime = false;
    currentLevel = std::clamp(Levels::currentIndex, 0, Count(Levels::list) - 1);
    EditorLayers::InitOnce();
    EdConsole::InitOnce();
    CreateModeObjects();
    // The first opening starts here. InitEditor enters whatever editMode holds, so a later opening
    // returns to the last mode.
    editMode = editMode_Adjust;
}

void PhysEditor::InitEditor(double x, double y) {
    // Opening over an open editor closes it first, so its clip and listener do not remain beside
    // the new ones.
    if (IsOpen()) CloseEditor();
    Levels::TakeBackSetAside();
    PhysicsBase::Init();
    GameObjects::ClearAll();
    ClearCurrentPieces();
    AddCurrentPiece(0, 0, 0, 0);
    // Must come before SetEditMode below, which finds its object in the table made here.
    if (firstTime) InitEditorOnce();

    updateTimer = 0;
    // Each opening may give both warnings afresh.
    saidUnreadable = saidUnreadableTemplates = false;
    ResetView(x, y);
    ClearUndo();
    BuildDisplay();
    SetCurrentLevel(Levels::currentIndex);
    // RenderEditor uses the current mode object without a check, so a mode must be entered before
    // the first frame.
    SetEditMode(editMode);
    UnsavedEdits::EditorOpened();
}

void PhysEditor::BuildDisplay() {
    ShowEditorArea();
    editorMC = std::make_shared<Clip>();
    editorMC->graphics.BeginFill(sideAreaColour);
    editorMC->graphics.DrawRect(Defs::editor_x, 0, Defs::editor_area_w - Defs::editor_x, Defs::displayarea_h);
    editorMC->graphics.EndFill();
    editorMC->AddFrameListener(RenderEditor);
    ConnectEditorPointer(*editorMC);

    screenBD = std::make_shared<BitmapData>(Defs::displayarea_w, Defs::displayarea_h, false, backdropColour);
    linesScreen = std::make_shared<Shape>();
    editorMC->AddChild(std::make_shared<Bitmap>(screenBD));
    infoMC = std::make_shared<Clip>();
    editorMC->AddChild(infoMC);

    const auto layers = EditorLayers::GetContainer();
    layers->scaleX = layers->scaleY = layersScale;
    layers->x = Defs::editor_area_w - layers->Width();
    layers->y = layersTop;
    editorMC->AddChild(layers);

    menuBar = std::make_unique<MenuBar>();
    menuBar->mc->x = MENU_X;
    menuBar->mc->y = MENU_Y;
    editorMC->AddChild(menuBar->mc);
    AddGlobalMenu(*menuBar);

    EdConsole::SetPosition();
    editorMC->AddChild(EdConsole::mc);
    LicDef::GetStage()->AddChild(editorMC);
    ShowStorageNotice(false);
    CursorText_Init();
}

void PhysEditor::CloseEditor() {
    // The mode is left while the display still exists. The null that follows keeps the next
    // SetEditMode from leaving it a second time.
    if (currentModeObject != nullptr) currentModeObject->ExitMode();
    currentModeObject = nullptr;
    EdModalDialog::Stop();
    RemoveTextEntry();
    ClearEditorMode();
    DisconnectEditorPointer();

    editorMC->RemoveFrameListener(RenderEditor);
    // Detaches the layers panel and the console, which live on and are added to a new clip at the
    // next opening.
    editorMC->RemoveAllChildren();
    editorMC->RemoveFromParent();
    editorMC = infoMC = nullptr;
    menuBar = nullptr;
    cursorTF = nullptr;
    screenBD = nullptr;
    linesScreen = nullptr;
    ShowStorageNotice(true);
    ShowDeviceScreen();
}

// One tick. The open dialogs and lists come first, then the warnings, then the keys that act in
// every mode, and the mode itself near the end.
void PhysEditor::UpdateEditor() {
    if (isEntering) return;
    // Letters typed at an open list would otherwise edit the level.
    if (EditParams::IsChoosing()) {
        if (KeyReader::Pressed(KeyReader::KEY_ESCAPE)) EditParams::StopChoosing();
        return;
    }
    ++updateTimer;
    CursorText_SetPos(ToInt(MouseControl::x), ToInt(MouseControl::y));
    Lines_GetCurrentPointUnderCursor(mxs, mys);
    WarnOfBudget();
    WarnOfReadingBack();
    UnsavedEdits::OfferKeptEdits();

    ReadViewKeys();
    ReadModeKeys();
    if (KeyReader::Pressed(KeyReader::KEY_F8)) return DoSave();
    // Leaves only if the file was written; after a failure the editor stays open and the tick goes
    // on.
    if (KeyReader::Pressed(KeyReader::KEY_F9) && ExportCurrentLevel()) return Leave();
    // The tick must end here, as closing sets the current mode object to null and the lines below
    // use it.
    if (KeyReader::Pressed(KeyReader::KEY_SPACE)) return Leave();
    UpdateZoom();
    // Undo comes before the mode's update, so the mode works on the restored level in the same
    // tick.
    if (KeyReader::Pressed(KeyReader::KEY_U)) DoUndo();
    currentModeObject->Update();
    UpdateScroll();
}

// Runs each frame while the editor is open. The mode draws between the clearing and the flushing
// of the overlay, and the side panel follows.
void PhysEditor::RenderEditor() {
    Game::fillScreenMC->graphics.Clear();
    menuBar->UpdateMenus();
    ClearOverlay();
    currentModeObject->Render(*screenBD);
    FlushOverlay();
    RenderPanel_Editor();
}

}  // namespace quendral
