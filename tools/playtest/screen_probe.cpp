/*
 * Answers questions about the shown screen by reading the game's static state afresh on each call,
 * so nothing is kept between frames. Queries about nodes go through the page that PageOnTop picks,
 * and FindNode turns a missing page or name into a ScriptError. The continue button is looked up
 * by name in the stage's display tree instead.
 */
#include "playtest/screen_probe.h"

#include "flow/game.h"
#include "flow/hud_controller.h"
#include "flow/pause_menu.h"
#include "frame/start/screen_size.h"
#include "frame/utils.h"
#include "platform/display/stage.h"
#include "playtest/runner.h"
#include "ui/core/ui.h"
#include "ui/pages/uix_page_instance.h"

namespace quendral {
namespace {

constexpr std::string_view continueButtonName = "buttonSkipCorrantAd";

// A bobbing node moves less than this in a frame, and one that flies in moves more.
constexpr double restingSpeed = 1;

// The pause page wins even over a current screen, and the HUD counts only outside the UI state.
// The result can be null.
const UIX_PageInstance* PageOnTop() {
    if (PauseMenu::IsPaused()) return PauseMenu::pageInst.get();
    if (UI::currentScreen && UI::currentScreen->pageInst) return UI::currentScreen->pageInst.get();
    return Game::gameState == Game::gameState_UI ? nullptr : Game::hudController.pageInst.get();
}

// Searches depth first. A hidden child is skipped with everything under it, so a match inside a
// hidden clip is not found.
const DisplayObject* FindVisible(const Clip& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (!child->visible) continue;
        if (child->name == name) return child.get();
        const auto* clip = dynamic_cast<const Clip*>(child.get());
        if (const DisplayObject* found = clip != nullptr ? FindVisible(*clip, name) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

bool IsPastStartUp() {
    return UI::currentScreen && UI::currentScreenName != "preparingscreen";
}

std::optional<Point> FindContinueButton() {
    const DisplayObject* button = FindVisible(Stage::Get(), continueButtonName);
    if (button == nullptr) return std::nullopt;
    const Point middle = button->LocalToGlobal(button->Bounds().Centre());
    return Point{ScreenSize::GetScaledMousePosX(middle.x), ScreenSize::GetScaledMousePosY(middle.y)};
}

bool IsEditorShown() {
    return Game::levelState == Game::levelState_Editor;
}

const UIX_Instance& FindNode(std::string_view name) {
    const UIX_PageInstance* page = PageOnTop();
    const UIX_Instance* node = page != nullptr ? page->Child(name) : nullptr;
    if (node == nullptr) throw ScriptError("the page has no such node");
    return *node;
}

Point NodePosition(std::string_view name) {
    const UIX_Instance& node = FindNode(name);
    Point middle;
    // Only the first collision shape decides the middle; without one, the default point is
    // transformed.
    if (node.component && !node.component->collisions.empty()) {
        const UIX_ComponentCollisionItem& shape = *node.component->collisions.front();
        middle = shape.type == UIX_ComponentCollisionItem::TYPE_CIRCLE ? shape.circlePos : shape.rect.Centre();
    }
    return Utils::Matrix3dTransformPoint(node.currentMatrix, middle);
}

bool IsNodeReady(std::string_view name, Point place) {
    // The distance is a speed only if the place came from NodePosition one frame earlier: a shift
    // of 0.4 passes, 1 or more fails.
    const UIX_Instance& node = FindNode(name);
    return node.visible && (NodePosition(name) - place).Length() < restingSpeed &&
           node.HitTestUsingMatrix(place.x, place.y);
}

bool IsPageBusy() {
    const UIX_PageInstance* page = PageOnTop();
    if (page == nullptr) return false;
    bool busy = page->transitionFlag;
    // Or-ing keeps a fading page busy whatever its nodes report.
    ForEachDescendant(*page->pageInstance, [&busy](const UIX_Instance& node) { busy |= node.button_isClicking; });
    return busy;
}

}  // namespace quendral
