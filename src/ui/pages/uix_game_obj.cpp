/*
 * Animates a UI node through a working copy of its position, scale, rotation, opacity and frame.
 * Bind fills the copy, an Init function picks the animation, Update advances it and WriteBack puts
 * the copy into the node, so a change to these fields shows only after WriteBack. Init functions
 * go through Begin, which drops the animation before, and most then queue timed tracks on the
 * fields; the wobbles and the teletype count updates instead. Visibility and text have no copy
 * here and are set on the node directly.
 */
#include "ui/pages/uix_game_obj.h"

#include "flow/game_vars.h"
#include "frame/defs.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "ui/pages/uix_instance.h"

namespace quendral {
namespace {

constexpr std::string_view easeIn = "power_in";
constexpr std::string_view easeOut = "power_out";
constexpr std::string_view easeInOut = "power_inout";
constexpr std::string_view spring = "spring_out";
constexpr double power = 2;

constexpr double tenth = 0.1;        // seconds
constexpr double readingTime = 3;    // seconds
constexpr double forever = 1000;     // seconds
constexpr double offScreen = 500;    // design units beyond an edge
constexpr double popupTravel = 200;  // design units
constexpr double wobbleRate = 0.1;   // radians an update
constexpr int updatesPerCharacter = 3;
constexpr int countdownUpdates = 90;

}  // namespace

// The node must not be null. From here on WriteBack overwrites whatever other code puts into the
// copied fields of the node. The y position is also kept in origy, the resting height that the
// achievements popup slides from and to.
void UIX_GameObj::Bind(UIX_Instance* node) {
    Begin(nullptr);
    active = true;
    uixInstance = node;
    xpos = startx = node->x;
    ypos = starty = origy = node->y;
    scaleX = node->scaleX;
    scaleY = node->scaleY;
    dir = node->rot;
    alpha = node->alpha;
    frame = node->frame;
    node->gameObj = this;
}

void UIX_GameObj::Update() {
    // With no function set the fields keep their values, and the node rests where it is.
    if (updateFunction != nullptr) (this->*updateFunction)();
}

void UIX_GameObj::WriteBack() const {
    uixInstance->ClearMatrixCache();
    uixInstance->x = xpos;
    uixInstance->y = ypos;
    uixInstance->scaleX = scaleX;
    uixInstance->scaleY = scaleY;
    uixInstance->rot = dir;
    uixInstance->alpha = alpha;
    // The frame is a double here because tracks run on doubles; the node needs a whole number.
    uixInstance->frame = ToInt(frame);
}

// Tracks write into the fields they were made for, so the old ones must go before an Init function
// adds its own, or two would fight over one field. Settled stays true until UpdateTweener says
// otherwise, so animations that don't run through it, such as the wobbles, count as settled all
// along.
void UIX_GameObj::Begin(UpdateFunction function) {
    updateFunction = function;
    settled = true;
    tweener.Clear();
    timer = 0;
}

TweenTrack& UIX_GameObj::Track(double& field) {
    return tweener.NewTrack(field);
}

TweenTrack& UIX_GameObj::DelayedTrack(double& field, double heldValue, double seconds) {
    // The held value covers the wait: a node that is to fade in stays at 0 instead of showing in
    // full until its turn comes.
    return Track(field).Set(heldValue).AddStep_Pause(seconds);
}

void UIX_GameObj::TweenScale(double from, double to, double seconds, std::string_view curve) {
    for (double* scale : {&scaleX, &scaleY}) Track(*scale).AddStep(from, to, seconds, curve, power);
}

void UIX_GameObj::UpdateTweener() {
    settled = tweener.Update();
}

void UIX_GameObj::UpdateTweenerThenHide() {
    // The tweener reports true once its tracks are done; until then the node stays active.
    if (!tweener.Update()) return;
    active = false;
    uixInstance->visible = false;
}

// A name that isn't listed leaves the running animation alone. The unit of the delay depends on
// the name: 5 means half a second for the two appearing animations but five seconds for the
// teletype.
void UIX_GameObj::StartByName(std::string_view name, std::string_view edge, double delay) {
    if (name == "InitAppear") InitAppear(edge, delay);
    if (name == "InitAppearOld") InitAppearOld(edge, delay);
    if (name == "InitTeletype") InitTeletype(edge, delay);
}

void UIX_GameObj::InitAppear(std::string_view /*edge*/, double delayTenths) {
    Begin(&UIX_GameObj::UpdateTweener);
    // A delay of 3 waits 0.3 seconds, and the animation is over at 0.8. The scale ends at 1
    // whatever it was before.
    const double wait = delayTenths * tenth;
    DelayedTrack(alpha, 0, wait).AddStep(0, 1, 0.5, easeOut, power);
    for (double* scale : {&scaleX, &scaleY}) DelayedTrack(*scale, 0.1, wait).AddStep(0.1, 1, 0.5, spring, power);
}

void UIX_GameObj::InitAppearOld(std::string_view edge, double delayTenths) {
    Begin(&UIX_GameObj::UpdateTweener);
    // An edge shifts the start of one axis only, and any other value shifts neither, which leaves
    // just the fade.
    Point from{xpos, ypos};
    if (edge == EDGE_LEFT) from.x = -offScreen;
    if (edge == EDGE_RIGHT) from.x = Defs::displayarea_w + offScreen;
    if (edge == EDGE_TOP) from.y = -offScreen;
    if (edge == EDGE_BOTTOM) from.y = Defs::displayarea_h + offScreen;
    const double wait = delayTenths * tenth;
    DelayedTrack(alpha, 0, wait).AddStep(0, 1, 0.5, easeOut, power);
    DelayedTrack(xpos, from.x, wait).AddStep(from.x, xpos, 0.5, easeOut, power);
    DelayedTrack(ypos, from.y, wait).AddStep(from.y, ypos, 0.5, easeOut, power);
}

void UIX_GameObj::InitTeletype(std::string_view /*edge*/, double delaySeconds) {
    if (uixInstance == nullptr) return;
    Begin(&UIX_GameObj::UpdateTeletype);
    fullText = uixInstance->GetButtonText();
    shownBytes = 0;
    timer = updatesPerCharacter;
    // Even no delay takes one update.
    waitTimer = std::max(1, ToInt(delaySeconds * Defs::fps));
}

void UIX_GameObj::UpdateTeletype() {
    if (waitTimer > 0) {
        --waitTimer;
    } else if (--timer <= 0) {
        timer = updatesPerCharacter;
        std::string_view rest = std::string_view(fullText).substr(shownBytes);
        if (!rest.empty()) TakeCodePoint(rest);
        // Progress is counted in bytes but moves by whole code points, so a character of several
        // bytes is never cut in half: a two-byte one adds 2. At the end of the text the count
        // stays put.
        shownBytes = fullText.size() - rest.size();
    }
    // Set on each update, during the wait too, so the node is blank until the first character is
    // due.
    uixInstance->SetText(std::string_view(fullText).substr(0, shownBytes));
}

void UIX_GameObj::InitWobble() {
    Begin(&UIX_GameObj::UpdateWobble);
    startx = xpos;
    starty = ypos;
}

void UIX_GameObj::InitDropOn(double /*startY*/) {
    InitWobble();
}

void UIX_GameObj::UpdateWobble() {
    // The cosine starts near 1, so the first update moves the node almost 5 units at once; it then
    // swings 5 units either way, about 63 updates to a cycle.
    ypos = starty + 5 * std::cos(wobbleRate * ++timer);
}

void UIX_GameObj::InitScaleWobble() {
    Begin(&UIX_GameObj::UpdateScaleWobble);
    startScale = scaleX;
}

void UIX_GameObj::UpdateScaleWobble() {
    // Both axes follow the starting x scale, so a node scaled 2 by 1 becomes evenly scaled around
    // 2.
    scaleX = scaleY = startScale + 0.05 * std::cos(wobbleRate * ++timer);
}

void UIX_GameObj::InitTest1() {
    Begin(&UIX_GameObj::UpdateTest1);
}

void UIX_GameObj::UpdateTest1() {
    dir += 1;
}

void UIX_GameObj::InitX() {
    Begin(nullptr);
}

// Drops in from twice its size, stays to be read and shrinks away.
void UIX_GameObj::Announce(double seconds, std::string_view inCurve, std::string_view outCurve,
                           std::optional<double> delaySeconds) {
    // With 0.5 seconds each way the whole takes 0.5 + 3 + 0.5 = 4 seconds. The node ends at zero
    // opacity but stays visible and active, since UpdateTweener hides nothing.
    Begin(&UIX_GameObj::UpdateTweener);
    const auto inAndOut = [&](double& field, double from, double to) {
        TweenTrack& track = Track(field);
        if (delaySeconds) track.Set(from).AddStep_Pause(*delaySeconds);
        track.AddStep(from, 1, seconds, inCurve, power).AddStep_Pause(readingTime);
        track.AddStep(1, to, seconds, outCurve, power);
    };
    inAndOut(alpha, 0, 0);
    inAndOut(scaleX, 2, 0.1);
    inAndOut(scaleY, 2, 0.1);
}

void UIX_GameObj::InitMissionTitleObjective() {
    Announce(0.5, easeOut, easeIn);
}

void UIX_GameObj::InitLevelUnlocked() {
    Announce(1, easeIn, easeOut);
}

void UIX_GameObj::InitUpgradePopup(double delaySeconds) {
    Announce(0.5, easeIn, easeOut, delaySeconds);
}

void UIX_GameObj::InitMissionObjective(double delaySeconds) {
    Begin(&UIX_GameObj::UpdateTweener);
    DelayedTrack(alpha, 0, delaySeconds).AddStep(0, 1, 0.5, easeOut, power);
    for (double* scale : {&scaleX, &scaleY}) {
        DelayedTrack(*scale, 0.1, delaySeconds).AddStep(0.1, 1, 0.5, easeOut, power);
    }
}

void UIX_GameObj::InitMissionObjectiveNotCurrent() {
    Begin(&UIX_GameObj::UpdateTweener);
    TweenScale(1, 0.5, 0.5, easeOut);
}

void UIX_GameObj::InitMissionObjectiveCurrent() {
    Begin(&UIX_GameObj::UpdateTweener);
    TweenScale(0.5, 1, 0.5, easeOut);
}

void UIX_GameObj::InitAchievementsPopup(int mode) {
    if (uixInstance == nullptr) return;
    // Begin resets the timer, so the count is saved first for mode 2.
    const int updatesShown = timer;
    Begin(&UIX_GameObj::UpdateAchievementsPopup);
    const double above = origy - popupTravel;
    if (mode == 0) {
        // Mode 0 stores the current height as the resting place and hides the node. Mode 1 slides
        // it in from 200 units higher, for instance from -100 to 100, and mode 2 slides it out
        // again.
        origy = ypos;
        uixInstance->visible = false;
    } else if (mode == 1) {
        active = true;
        // The long last step keeps the tweener from finishing, and so keeps the popup active while
        // it waits for mode 2.
        Track(ypos).AddStep(above, origy, 1, spring, power).AddStep_Set(origy, forever);
        uixInstance->visible = false;
    } else if (mode == 2) {
        // Carrying the count on keeps the popup on screen: starting again from 0 would make the
        // next update count 1 and hide it for that update.
        timer = updatesShown;
        Track(ypos).AddStep(origy, above, 1, easeOut, power).AddStep_Set(above, forever);
    }
}

void UIX_GameObj::UpdateAchievementsPopup() {
    // The first update after mode 1 stays hidden, and the node shows from the second on.
    uixInstance->visible = ++timer >= 2;
    if (tweener.Update()) active = false;
}

void UIX_GameObj::InitPlaceRequirement() {
    Begin(&UIX_GameObj::UpdateTweenerThenHide);
    // The opacity track is the longest, 1 + 3 + 0.5 = 4.5 seconds, so it decides when the node is
    // hidden; the scale tracks end after one second.
    Track(alpha).AddStep(0, 1, 1).AddStep_Pause(readingTime).AddStep(1, 0, 0.5);
    Track(scaleX).AddStep(1.5, 1, 1);
    Track(scaleY).AddStep(1.2, 1, 1);
}

// The graphic's four frames are "3", "2", "1" and "go".
void UIX_GameObj::InitCountdown() {
    if (uixInstance == nullptr) return;
    Begin(&UIX_GameObj::UpdateCountdown);
    // Needed for a repeat, because the end of a countdown hides the node.
    uixInstance->visible = true;
    uixInstance->frame = 0;
    TweenTrack& frames = DelayedTrack(frame, 0, 0);
    TweenTrack& fade = DelayedTrack(alpha, 0, 0);
    TweenTrack& width = DelayedTrack(scaleX, scaleX, 0);
    TweenTrack& height = DelayedTrack(scaleY, scaleY, 0);
    int beat = 0;
    // One pass for each frame: the first three last half a second and the last two seconds, 3.5 in
    // all. Each starts opaque at 1.5 times the size and fades while it shrinks.
    for (const double seconds : {0.5, 0.5, 0.5, 2.0}) {
        frames.AddStep_Set(beat++, seconds);
        fade.AddStep(1, 0, seconds);
        width.AddStep(1.5, 1, seconds);
        height.AddStep(1.5, 1, seconds);
    }
}

void UIX_GameObj::UpdateCountdown() {
    UpdateTweenerThenHide();
    // Compared for equality, so it fires once, on the 90th update. This counts updates while the
    // tracks are timed in seconds, so a change to either needs a look at the other.
    if (++timer == countdownUpdates) GameVars::canStart = true;
}

void UIX_GameObj::InitTextAppear(double delayTenths, int style) {
    Begin(&UIX_GameObj::UpdateTweener);
    const double wait = delayTenths * tenth;
    // Style 0 only fades in over two seconds. Style 1 also shrinks from three times the size and
    // unwinds two full turns. Any other style ends the old animation and adds no tracks.
    if (style == 0) {
        DelayedTrack(alpha, 0, wait).AddStep(0, 1, 2, easeOut, power);
    } else if (style == 1) {
        DelayedTrack(alpha, 0, wait).AddStep(0, 1, 2);
        for (double* scale : {&scaleX, &scaleY}) DelayedTrack(*scale, 3, wait).AddStep(3, 1, 1.5);
        DelayedTrack(dir, 720, wait).AddStep(720, 0, 1.5);
    }
}

void UIX_GameObj::InitComeOnFromSide(double delayTenths) {
    Begin(&UIX_GameObj::UpdateTweener);
    const double wait = delayTenths * tenth;
    // A node right of the middle comes from the right; one exactly in the middle comes from the
    // left.
    const double fromX = xpos > Defs::displayarea_w2 ? Defs::displayarea_w + offScreen : -offScreen;
    DelayedTrack(alpha, 0.5, wait).AddStep(0.5, 1, 5, easeOut, power);
    DelayedTrack(xpos, fromX, wait).AddStep(fromX, xpos, 0.5, easeOut, power);
    // The stages overlap: with a delay of 10 the slide starts at 1 second, the unfolding at 3 and
    // the full turn at 4, while the slow fade lasts until 6.
    DelayedTrack(scaleX, 0.1, wait + 2).AddStep(0.1, 1, 0.5, spring, power);
    DelayedTrack(scaleY, 0.8, wait + 2).AddStep(0.8, 1, 1, spring, power);
    DelayedTrack(dir, 0, wait + 3).AddStep(0, 360, 1, easeInOut, power);
}

void UIX_GameObj::InitTrophyAppear(double delayTenths) {
    InitAppear(EDGE_NONE, delayTenths);
}

void UIX_GameObj::InitLeaderboardItem(double row) {
    if (uixInstance == nullptr) return;
    Begin(&UIX_GameObj::UpdateTweener);
    // Rows follow each other 0.05 seconds apart, so row 4 starts after 0.2 seconds.
    DelayedTrack(xpos, -250, row * 0.05).AddStep(-250, uixInstance->x, 0.3, easeOut, power);
}

void UIX_GameObj::InitLevelCarousel(int index, int current, int /*count*/) {
    if (uixInstance == nullptr) return;
    Begin(&UIX_GameObj::UpdateTweener);
    // The current item goes to the middle and the others stand 150 units apart: index 5 with
    // current 3 ends 300 to the right of it.
    Track(xpos).AddStep(uixInstance->x, Defs::displayarea_w2 + 150 * (index - current), 2, easeOut, power);
    TweenScale(0.1, 1, 2, easeOut);
}

void UIX_GameObj::InitLevelInfo() {
    Begin(&UIX_GameObj::UpdateTweener);
    Track(alpha).AddStep(0, 1, 0.2, easeIn, power);
    TweenScale(2, 1, 0.2, easeIn);
}

// Ends at zero opacity and a tenth of the size, but leaves the node visible and active.
void UIX_GameObj::InitLevelInfoOut() {
    Begin(&UIX_GameObj::UpdateTweener);
    Track(alpha).AddStep(1, 0, 0.2, easeOut, power);
    TweenScale(1, 0.1, 0.2, easeOut);
}

}  // namespace quendral
