// Building, updating, fading and drawing a page.
#include "ui/pages/uix_page_instance.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "frame/maths/ease.h"
#include "platform/core/log.h"
#include "platform/display/stage.h"
#include "render/gpu/s3d.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"
#include "ui/pages/uix_game_obj.h"
#include "ui/pages/uix_input_text.h"

namespace quendral {
namespace {

// Ten of these sum to just under 1, so a fade takes eleven updates.
constexpr double fadeStep = 0.1;

// Compares component pointers all the way up to the page's root. If A holds B and B holds A, the
// second A is caught, and its parts are not added.
bool IsInsideOwnComponent(const UIX_Instance& node) {
    for (const UIX_Instance* ancestor = node.parentInst; ancestor != nullptr; ancestor = ancestor->parentInst) {
        if (ancestor->component == node.component) return true;
    }
    return false;
}

// `depth` counts the node's ancestors below the page's root, so a top-level node has 0. `partsLeft` is what the page
// may still take of the nodes that components bring.
UIX_Instance& AddCloneWithChildren(UIX_Instance& parent, const UIX_Instance& definition, int depth, int& partsLeft) {
    parent.AddChildInst(definition.Clone());
    // Relies on AddChildInst putting the clone at the end of the list.
    UIX_Instance& node = *parent.childInstances.back();
    node.SetComponentFromName();
    if (!node.component) return node;
    if (IsInsideOwnComponent(node)) {
        Log::ErrorOnce("The UI component " + node.componentName + " contains itself");
        return node;
    }
    // If the limit were 3, nodes at depths 0, 1 and 2 would be built, and one at depth 2 would
    // lose its parts. A node without parts may sit at the limit without an error.
    if (depth + 1 >= UIX_Component::maxNesting && !node.GetComponentInstances().empty()) {
        Log::ErrorOnce(fmt::format("The UI components nest more than {} deep; the parts of {} are left out",
                                   UIX_Component::maxNesting, node.componentName));
        return node;
    }
    for (const auto& child : node.GetComponentInstances()) {
        // The budget is shared by the whole recursion. The nesting limit alone would not do: if
        // each component brought ten others, the tree would grow tenfold with every level.
        if (partsLeft <= 0) {
            Log::ErrorOnce(fmt::format("The UI components bring more than {} nodes into a page; the rest are left out",
                                       UIX_Component::mostParts));
            break;
        }
        // Taken before the recursion, so a part is counted ahead of its own parts.
        --partsLeft;
        AddCloneWithChildren(node, *child, depth + 1, partsLeft);
    }
    return node;
}

// Draws a node before its children, so children lie on top. A hidden node hides its whole subtree.
void RenderTree(UIX_Instance& node, BitmapData* target) {
    if (!node.visible) return;
    node.RenderSingleUsingMatrix(target);
    for (const auto& child : node.childInstances) RenderTree(*child, target);
}

}  // namespace

// Starts with an empty root, because the other methods use pageInstance without a null check.
UIX_PageInstance::UIX_PageInstance() : pageInstance(std::make_shared<UIX_Instance>()) {}

UIX_PageInstance::~UIX_PageInstance() {
    // The stage's listeners hold a bare this. Stop does no harm on a page that never started or
    // has stopped already.
    Stop();
}

void UIX_PageInstance::CreateFromPageDef(UIX_PageDef& definition) {
    Build(definition.name, nullptr, definition.instances);
}

void UIX_PageInstance::CreateFromComponentDef(const std::shared_ptr<UIX_Component>& component) {
    Build(component->name, component, component->instances);
}

void UIX_PageInstance::Build(std::string_view name, std::shared_ptr<UIX_Component> rootComponent,
                             UIX_InstanceList& definitions) {
    // These point into the old tree.
    gameObjects.Start();
    StopInput();
    dragMoveInstance = nullptr;

    pageName = name;
    pageInstance = std::make_shared<UIX_Instance>();
    // A previewed component sits on the root itself, so a part that names the same component is
    // recognised as containing itself.
    if (rootComponent) pageInstance->componentName = rootComponent->name;
    pageInstance->component = std::move(rootComponent);
    // Refilled for each build. Nodes added later by AddDynamicInstanceFromXML draw on what is
    // left.
    partsLeft = UIX_Component::mostParts;
    // Sorts the caller's own list. The largest z comes first and is drawn first, so the smallest
    // ends up in front, in line with FindButtonUnderPointer.
    SortByDepth(definitions);
    for (const auto& definition : definitions) AddTopLevelNode(definition);
}

void UIX_PageInstance::AddTopLevelNode(const std::shared_ptr<UIX_Instance>& definition) {
    AddCloneWithChildren(*pageInstance, *definition, 0, partsLeft).pageDefInstance = definition;
}

std::shared_ptr<UIX_Instance> UIX_PageInstance::AddDynamicInstanceFromXML(const XmlNode& element,
                                                                          std::optional<std::string_view> name) {
    auto definition = std::make_shared<UIX_Instance>();
    definition->FromXML(element);
    definition->SetComponentFromName();
    if (name) definition->SetInstanceName(*name);
    // Appended behind the sorted nodes whatever its z, and so drawn last. The page definition's
    // list is not changed, so the next build doesn't bring the node back.
    AddTopLevelNode(definition);
    return definition;
}

// Resolves two levels at most: "a" and "a.b" can be found, while "a.b.c" gives null.
UIX_Instance* UIX_PageInstance::Child(std::string_view name) const {
    const size_t dot = name.find('.');
    UIX_Instance* topLevel = pageInstance->Child(name.substr(0, dot));
    if (topLevel == nullptr || dot == std::string_view::npos) return topLevel;
    const std::string_view childName = name.substr(dot + 1);
    return childName.find('.') == std::string_view::npos ? topLevel->Child(childName) : nullptr;
}

// Belongs after the build, because the d-pad links are looked up by pageName. It clears the update
// hook and the animators, so set preUpdateFunction and call InitTimelines afterwards.
void UIX_PageInstance::Start() {
    Stage::Get().AddFrameListener(this, [this] { Update(); });
    // Also records the stage, which Stop needs to remove the frame listener.
    StartMouseHandlers();
    stopped = false;
    dragMode = DragMode::None;
    dragMoveVelocityX = 0;
    preUpdateFunction = {};
    gameObjects.Start();
    InitDpadControls();
}

void UIX_PageInstance::Stop() {
    // Tells an Update that is still running further up the stack not to start anything new.
    stopped = true;
    if (const auto root = stage.lock()) root->RemoveFrameListener(this);
    StopMouseHandlers();
}

void UIX_PageInstance::InitTimelines() {
    // Only top-level nodes get an animator; their children move along through the parent's matrix.
    for (const auto& node : pageInstance->childInstances) {
        if (node->transonType == UIX_GameObj::EDGE_NONE) continue;
        const double delay = node->transonDelay * UIX::transitionDelayMultiplier;
        gameObjects.AddInstance(node.get())->StartByName(node->transonFunc, node->transonType, delay);
    }
}

void UIX_PageInstance::Update() {
    // A button may drop the last outside reference to the page during this update.
    const auto keepAlive = shared_from_this();
    // The hook is copied, so it may replace preUpdateFunction while it runs. The text entry below
    // is held in the same way.
    if (const auto hook = preUpdateFunction) hook();
    gameObjects.Update();
    if (const auto entry = inputText) entry->Update();
    // UpdateTransition stands first because it has to run for a fade in as well. It comes before
    // Render, so this frame already shows the new opacity.
    const bool fadedOut = UpdateTransition() && transitionDir < 0;
    UpdateDrag();
    BeginButtonEffects();
    Render();
    EndButtonEffects();
    // A button may have replaced the screen already.
    if (fadedOut && !stopped) UI::StartTransitionIn();
    // The field is emptied before the call, so the function runs once and may set a new onRest
    // itself.
    if (onRest && !stopped && !transitionFlag && !gameObjects.AnyMoving()) std::exchange(onRest, {})();
}

void UIX_PageInstance::Render() {
    s3d::StartRender();
    s3d::SetCurrentBlendMode(s3d::BLENDMODE_ALPHA);
    s3d::SetCurrentShader("alphamul");
    PrepareNodes();
    RenderTree(*pageInstance, nullptr);
    s3d::EndRender();
}

// Opens and closes no GPU frame and advances neither fade nor animators; Update does that for a
// started page.
void UIX_PageInstance::RenderWithoutReset(BitmapData* target) {
    const auto keepAlive = shared_from_this();
    BeginButtonEffects();
    PrepareNodes();
    RenderTree(*pageInstance, target);
    EndButtonEffects();
}

// Passes matrices, opacity and colour down the tree.
void UIX_PageInstance::PrepareNodes() {
    // Needs the parent-first order, as each node reads its parent's finished values. An alpha of
    // 0.5 under a parent at 0.5 gives 0.25. The root is not visited, so its matrix, opacity and
    // colour are used as they stand.
    ForEachDescendant(*pageInstance, [](UIX_Instance& node) {
        const UIX_Instance& parent = *node.parentInst;
        node.currentMatrix = node.CalcMatrix(&parent.currentMatrix);
        node.render_alpha = node.alpha * parent.render_alpha;
        node.render_colorMultiply = node.colorMultiply * parent.render_colorMultiply;
    });
}

void UIX_PageInstance::BeginButtonEffects() {
    ForEachDescendant(*pageInstance, [](UIX_Instance& node) { node.UpdateButton(); });
}

void UIX_PageInstance::EndButtonEffects() {
    ForEachDescendant(*pageInstance, [](UIX_Instance& node) { node.UpdateButtonPostRender(); });
}

void UIX_PageInstance::StartTransitionIn() {
    StartFade(1);
}

void UIX_PageInstance::StartTransitionOut() {
    StartFade(-1);
}

void UIX_PageInstance::StartFade(int direction) {
    transitionFlag = true;
    transitionDir = direction;
    transitionTimer = 0;
    // Fading the top-level nodes is enough, since PrepareNodes multiplies their alpha into
    // everything below. A fade in ends at the alpha a node has now, so it belongs on a freshly
    // built page: after a fade out that alpha is 0.
    for (const auto& node : pageInstance->childInstances) {
        node->transition_startalpha = direction < 0 ? node->alpha : 0;
        node->transition_endalpha = direction < 0 ? 0 : node->alpha;
    }
}

bool UIX_PageInstance::UpdateTransition() {
    if (!transitionFlag) return false;
    // The cap lands the timer on exactly 1, which the end test below relies on.
    transitionTimer = std::min(1.0, transitionTimer + fadeStep);
    const double eased = Ease::Power_InOut(transitionTimer, 2);
    for (const auto& node : pageInstance->childInstances) {
        node->alpha = node->transition_startalpha + (node->transition_endalpha - node->transition_startalpha) * eased;
    }
    transitionFlag = transitionTimer < 1;
    return !transitionFlag;
}

}  // namespace quendral
