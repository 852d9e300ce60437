// A running page: the live tree of nodes, with its animators, pointer input and fade.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/pages/uix_game_objects.h"
#include "ui/pages/uix_instance.h"
#include "ui/pages/uix_page_def.h"

namespace quendral {

class Stage;
class UIX_InputText;

// Always held by shared_ptr: its buttons may stop and drop it in the middle of an update.
class UIX_PageInstance : public std::enable_shared_from_this<UIX_PageInstance> {
public:
    // What the layout editor shows of the page.
    struct EditorView {
        Point scroll;
        std::function<bool(int layer)> isLayerVisible;  // layers count from 1; none shows all
    };

    UIX_PageInstance();
    ~UIX_PageInstance();

    void CreateFromPageDef(UIX_PageDef& definition);
    void CreateFromComponentDef(const std::shared_ptr<UIX_Component>& component);

    // A started page updates and draws itself once a frame.
    void Start();
    void Stop();
    void StartMouseHandlers();
    void StopMouseHandlers();

    void Update();
    void Render();

    // Draws an overlay into the GPU frame that its owner has open, and runs its buttons.
    void RenderWithoutReset(BitmapData* target = nullptr);

    // "name" is a top-level node and "name.child" one of its children.
    UIX_Instance* Child(std::string_view name) const;

    // Adds a node in front of all others and returns its definition. Child finds the live node.
    std::shared_ptr<UIX_Instance> AddDynamicInstanceFromXML(const XmlNode& element,
                                                            std::optional<std::string_view> name = std::nullopt);
    UIX_InstanceList GetZSortedInstances() const { return pageInstance->GetZSortedInstances(); }

    void InitAutoTypes();
    void InitTimelines();

    // The pointer handlers. Positions are pixels of the device screen.
    void OnMouseDown(double stageX, double stageY);
    void OnMouseMove(double stageX, double stageY);
    void OnMouseUp(double stageX, double stageY);

    void StartTransitionIn();
    void StartTransitionOut();
    bool UpdateTransition();  // true in the update that ends a fade

    void StartInput(UIX_Instance* node);
    void StopInput();

    // The links are kept, but no key moves the focus along them.
    void InitDpadControls();
    void SetDpadSelection(std::string_view name);
    void SetDpadControls(std::string_view from, std::string_view up, std::string_view right, std::string_view down,
                         std::string_view left);
    void SetDpadHoverCallback(std::string_view from, UIX_Callback callback);
    UIX_DpadControl* GetDPadControl(std::string_view from);

    void StartEditor(BitmapData* target) { editorTarget = target; }
    void UpdateEditor();
    void RenderEditor(const EditorView& view);

    std::shared_ptr<UIX_Instance> pageInstance;  // the root; its children are the top-level nodes
    std::string pageName;
    UIX_GameObjects gameObjects;
    std::function<void()> preUpdateFunction;
    std::function<void()> onRest;  // called once, when the fade and the nodes' entries are first all over
    bool takesReleases = true;     // cleared while another page covers this one
    double mouseX = 0;             // design units
    double mouseY = 0;

    bool isInputtingText = false;
    std::shared_ptr<UIX_InputText> inputText;

    bool transitionFlag = false;
    int transitionDir = -1;  // 1 fades in, -1 out
    double transitionTimer = 0;

    std::vector<UIX_DpadControl> dPadControls;
    std::string dPadCurrent;
    std::string dpadPrevious;

private:
    enum class DragMode { None, Pressed, Dragging };

    void Build(std::string_view name, std::shared_ptr<UIX_Component> rootComponent, UIX_InstanceList& definitions);
    void AddTopLevelNode(const std::shared_ptr<UIX_Instance>& definition);
    void PrepareNodes();
    void BeginButtonEffects();
    void EndButtonEffects();
    void StartFade(int direction);
    void StorePointer(double stageX, double stageY);
    UIX_Instance* FindButtonUnderPointer() const;
    void UpdateDrag();
    void MoveDragBox(double stageDistance);
    void CopyAnimatorBindings() const;

    std::weak_ptr<Stage> stage;  // the one that holds this page's listeners
    bool stopped = false;
    BitmapData* editorTarget = nullptr;
    DragMode dragMode = DragMode::None;
    double dragMoveStartX = 0;  // design units
    double dragLastStageX = 0;
    double dragMoveX = 0;  // stage pixels, like the velocity
    double dragMoveVelocityX = 0;
    UIX_Instance* dragMoveInstance = nullptr;
    int partsLeft = UIX_Component::mostParts;  // of the nodes that components may still bring into the page
};

// Calls `visit` for every node below `parent`, each before its children.
template <typename Visit>
void ForEachDescendant(const UIX_Instance& parent, const Visit& visit) {
    // By index, because a button's click function may add nodes.
    for (size_t i = 0; i < parent.childInstances.size(); ++i) {
        UIX_Instance& node = *parent.childInstances[i];
        visit(node);
        ForEachDescendant(node, visit);
    }
}

}  // namespace quendral
