// Help texts and help objects: they appear after a delay, and a switch may hold them back.

#include <algorithm>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/maths/ease.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "render/graphic_objects.h"
#include "render/text/text_renderer.h"

namespace quendral {
namespace {

// Help goes from waiting through appearing to running. Held is a side state, left through
// OnSwitch_HelpText, which sends it back to waiting.
constexpr int helpWaiting = 0;
constexpr int helpAppearing = 1;
constexpr int helpRunning = 2;
constexpr int helpHeld = 3;

constexpr double charactersPerUpdate = 0.2;
constexpr double springUpdates = 120;
constexpr Point markerOffset{-25, -10};

// The help that travels with the view.
constexpr int ingameWaiting = 0;
constexpr int ingameFollowing = 1;
constexpr int ingameLeftBehind = 2;
constexpr double ingameJoinDistance = 200;
constexpr double ingameEasing = 0.9;

// Leaves the object's parameters in the shared table.
void StartDelay(GameObj& help, std::string_view name) {
    help.name = name;
    help.state = helpWaiting;
    Utils::GetParams(help.initParams);
    const double seconds = Utils::GetParamNumber("helptext_initialdelay");
    // A missing delay reads as NaN and must become 0, because a NaN timer would never count down
    // to zero.
    help.timer = std::isnan(seconds) ? 0 : seconds * Defs::fps;
}

void InitHelp(GameObj& help, std::string_view name) {
    StartDelay(help, name);
    help.zpos = GameObj::frontmostDepth;
    help.frame = 0;
    help.visible = false;
    help.switchName.clear();
}

void InitText(GameObj& help, std::string_view name) {
    // Has to come first: it loads this object's parameters into the shared table that the next
    // lines read.
    InitHelp(help, name);
    help.textMessage = Utils::GetParamString("helptext_text", "helptxt");
    help.textTint = Utils::HexStringToColorTransform(Utils::GetParamString("helptext_color"));
    help.updateFunction = &GameObj::GameObj_UpdateHelpText;
    help.renderFunction = &GameObj::GameObj_RenderHelpText;
}

// True when the delay has just run out.
bool CountDownDelay(GameObj& help) {
    help.visible = --help.timer <= 0;
    if (help.visible) help.state = helpAppearing;
    return help.visible;
}

// A linked text is put on hold before its delay has lost a single update, so the whole delay runs
// after the switch.
bool CountDownDelayUnlessLinked(GameObj& help) {
    if (help.logicLink0 == nullptr) return CountDownDelay(help);
    help.state = helpHeld;
    help.visible = false;
    return false;
}

// True while the object should animate.
bool UpdateHelpObjectState(GameObj& help) {
    if (help.state == helpWaiting) {
        CountDownDelay(help);
        return false;
    }
    // Appearing lasts one update for these objects, and they already animate on it. A held object
    // gives false.
    if (help.state == helpAppearing) help.state = helpRunning;
    return help.state == helpRunning;
}

// Object and camera are rounded separately, so the text keeps to whole pixels.
Point ScreenPosition(const GameObj& help) {
    return Point{Round(help.xpos), Round(help.ypos)} - Game::camera.RoundedPosition();
}

}  // namespace

void GameObj::GameObj_InitHelpText() {
    InitText(*this, "text");
    scale = 0;
    switchFunction = &GameObj::OnSwitch_HelpText;
    if (Game::doWalkthrough) RemoveObject();
}

void GameObj::GameObj_InitHelpTextW() {
    InitText(*this, "walkthrough");
    updateInWalkthrough = true;
    // No branch of GameObj_UpdateHelpText handles the held state, and no switch is set here, so
    // the text stays whole and still.
    state = helpHeld;
    timer = Count(textMessage);  // shown whole
    scale = 1;
    visible = Game::doWalkthrough;
    if (!Game::doWalkthrough) RemoveObject();
}

void GameObj::GameObj_InitHelpTextW_WithMarker() {
    GameObj_InitHelpTextW();
    renderFunction = &GameObj::GameObj_RenderHelpText_WithMarker;
}

// Once the text shows, `timer` is the index of its last visible character.
void GameObj::GameObj_UpdateHelpText() {
    if (state == helpWaiting) {
        if (!CountDownDelayUnlessLinked(*this)) return;
        // The timer changes its meaning here, from the delay left to the characters shown, and so
        // must start again from 0.
        timer = 0;
        scale = 1;
    } else if (state == helpAppearing) {
        // A new character shows every 5 updates, so a text of 20 takes 100. The limit stops the
        // count at the end of the text.
        timer = std::min<double>(timer + charactersPerUpdate, Count(textMessage));
    }
}

void GameObj::GameObj_UpdateHelpText_SpringIn() {
    if (state == helpWaiting) {
        if (CountDownDelayUnlessLinked(*this)) timer = timerMax = springUpdates;
    } else if (state == helpAppearing) {
        SFX_OneShot("sfx_text_appear");
        PlayAnimation();
        visible = true;
        scale = 0;
        state = helpRunning;
        // Restarts the spring on the update that plays the sound, so scale and sound begin
        // together.
        timer = timerMax = springUpdates;
    } else if (state == helpRunning) {
        // Progress runs from 0 to 1 as the timer falls: 60 of 120 left is 0.5. The outer limit
        // keeps a swing below zero from giving a negative scale, and the timer stops at 0, which
        // holds the end position.
        scale = std::max(Ease::Spring_Out(1 - timer / timerMax), 0.0);
        timer = std::max(timer - 1, 0.0);
    }
}

void GameObj::OnSwitch_HelpText() {
    // A repeated switch does nothing once the help is on its way.
    if (state != helpHeld) return;
    state = helpWaiting;
    // Without this the next update would find the link and hold the text again.
    logicLink0 = nullptr;
}

void GameObj::GameObj_RenderHelpText() {
    const auto [x, y] = ScreenPosition(*this);
    TextRenderer::RenderAt(0, bd, x, y, textMessage, dir, scale, TextRenderer::JUSTIFY_CENTRE,
                           textTint ? &*textTint : nullptr, 0, ToInt(timer));
}

void GameObj::GameObj_RenderHelpText_WithMarker() {
    GameObj_RenderHelpText();
    const auto [x, y] = ScreenPosition(*this) + markerOffset;
    if (const DisplayObj* marker = GraphicObjects::GetDisplayObjByName("walkthroughMarker")) {
        marker->RenderAt(0, bd, x, y);
    }
}

void GameObj::GameObj_RenderHelpText_Walkthrough() {
    if (!Game::doWalkthrough || dobj == nullptr || !dobj->origMC) return;
    // The text is written into the clip's own field just before drawing. If the clip has no such
    // child the graphic is drawn without it.
    if (const auto holder = dobj->origMC->ChildClip("helpClip")) {
        if (const auto field = holder->ChildText("help")) field->SetText(textMessage);
    }
    const auto [x, y] = ScreenPosition(*this);
    dobj->RenderAtRotScaled_Vector(ToInt(frame), bd, x, y, 1, 0, nullptr, false, xflip);
}

void GameObj::GameObj_InitHelpObject() {
    InitHelp(*this, "text");
    updateFunction = &GameObj::GameObj_UpdateHelpObject;
    switchName = Game::GetSwitchJointName(id);
    // Without a switch the object stays in waiting, as InitHelp left it, and shows after its
    // delay.
    if (switchName.empty()) return;
    state = helpHeld;
    switchFunction = &GameObj::OnSwitch_HelpText;
}

void GameObj::GameObj_UpdateHelpObject() {
    if (UpdateHelpObjectState(*this)) PlayAnimation();
}

void GameObj::GameObj_InitHelpObjectAppear() {
    GameObj_InitHelpObject();
    // Replaces the update that GameObj_InitHelpObject has just set, so the order matters.
    updateFunction = &GameObj::GameObj_UpdateHelpObjectAppear;
}

void GameObj::GameObj_UpdateHelpObjectAppear() {
    if (UpdateHelpObjectState(*this)) CycleAnimation();
}

void GameObj::InitWalkthroughObject() {
    StartDelay(*this, "walkthrough");
    updateInWalkthrough = true;
    updateFunction = &GameObj::UpdateWalkthroughObject;
    if (!Game::doWalkthrough) FreeAtOnce();
}

void GameObj::UpdateWalkthroughObject() {
    if (state == helpWaiting) CountDownDelay(*this);
}

void GameObj::InitIngameHelp() {
    Utils::GetParams(initParams);
    // The x at which the player leaves the help behind. It is fixed here, because xpos moves once
    // the help follows the view.
    startx = xpos + Utils::GetParamNumber("help_distance", 1000);
    zpos = -100;
    state = ingameWaiting;
    updateFunction = &GameObj::UpdateIngameHelp;
}

// Placed at 2000 with the default distance, the help starts to follow when the player reaches 1800
// and stops at 3000. It then stays where it is in the world.
void GameObj::UpdateIngameHelp() {
    const GameObj* player = GameVars::playerGO;
    if (player == nullptr) return;
    if (state == ingameWaiting) {
        if (player->xpos >= xpos - ingameJoinDistance) state = ingameFollowing;
    } else if (state == ingameFollowing) {
        xpos = Utils::ScaleBetween(xpos, Game::camera.x + Defs::displayarea_w2, ingameEasing);
        ypos = Utils::ScaleBetween(ypos, Game::camera.y + Defs::displayarea_h2, ingameEasing);
        if (player->xpos >= startx) state = ingameLeftBehind;
    }
}

void AddHelpBehaviours(BehaviourTable& table) {
    table.Add("GameObj_InitHelpText", &GameObj::GameObj_InitHelpText);
    table.Add("GameObj_InitHelpTextW", &GameObj::GameObj_InitHelpTextW);
    table.Add("GameObj_InitHelpTextW_WithMarker", &GameObj::GameObj_InitHelpTextW_WithMarker);
    table.Add("GameObj_InitHelpObject", &GameObj::GameObj_InitHelpObject);
    table.Add("GameObj_InitHelpObjectAppear", &GameObj::GameObj_InitHelpObjectAppear);
    table.Add("InitWalkthroughObject", &GameObj::InitWalkthroughObject);
    table.Add("InitIngameHelp", &GameObj::InitIngameHelp);
}

}  // namespace quendral
