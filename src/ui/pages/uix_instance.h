// One node of the page system: a definition in the layout, or its clone in the tree of a running page.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/core/matrix3d.h"
#include "ui/pages/uix_component.h"
#include "world/parameters/obj_parameters.h"

namespace quendral {

class Clip;
class UIX_GameObj;

using UIX_Callback = std::function<void(UIX_Instance*)>;

// What screens and the sponsor layer remember about a button.
struct UIX_UserData {
    std::string fromPage;
    int moreGamesOverrideIndex = -1;
    int levelIndex = 0;
    int carIndex = 0;
    int index = 0;
};

// The part of a node that the layout describes, and so the part that a clone inherits.
struct UIX_Placement {
    std::string componentName;
    std::shared_ptr<UIX_Component> component;
    double x = 0;  // design units, in the parent's space
    double y = 0;
    double z = 0;  // larger is further back; orders top-level nodes and competing buttons only
    double scaleX = 1;
    double scaleY = 1;
    double rot = 0;  // degrees, clockwise
    int frame = 0;   // added to the component's first frame
    Vector3D colorMultiply{1};
    double alpha = 1;
    bool visible = true;
    bool blackout = false;  // the disabled look
    int textparent = 0;     // how many levels up the text, its scale and its alignment are taken from
    double transonDelay = 0;
    std::string transonType = "none";
    std::string transonFunc = "InitAppear";
    int editorLayer = 1;
    Matrix3D currentMatrix;  // as last drawn
    Rect boundingRectangle{0, 0, 1, 1};
    Rect ownBoundingRectangle{0, 0, 1, 1};
};

// Always held by shared_ptr.
class UIX_Instance : public UIX_Placement, public ParameterOwner, public std::enable_shared_from_this<UIX_Instance> {
public:
    using RenderFunction =
        std::function<void(UIX_Instance*, int frame, BitmapData* target, const Matrix3D&, const ColorTransform&)>;

    UIX_Instance();
    UIX_Instance(const UIX_Instance&) = delete;
    UIX_Instance& operator=(const UIX_Instance&) = delete;

    void FromXML(const XmlNode& element);
    std::string ToXML() const;
    void SetComponentFromName();
    std::shared_ptr<UIX_Instance> Clone() const;

    // Of two children with one name, Child finds the later.
    void AddChildInst(std::shared_ptr<UIX_Instance> child);
    UIX_Instance* Child(std::string_view name) const;
    const UIX_InstanceList& GetComponentInstances() const;
    UIX_InstanceList GetZSortedInstances() const;

    const std::string& GetInstanceName() const;
    void SetInstanceName(std::string_view name);
    const std::string& GetText() const;
    void SetText(std::string_view text);

    // The text that the node shows, which is its text parent's.
    const std::string& GetButtonText() const;

    void SetColorMultiply(double r, double g, double b) { colorMultiply = {r, g, b}; }

    // The clip follows the node on the stage while the node is drawn. The offset is in stage pixels.
    void AddClipDisplayChild(std::shared_ptr<Clip> clip, double dx, double dy);
    void RemoveClipDisplayChild();

    // Rotation, scale and position, then the parent's matrix if there is one.
    Matrix3D WorldMatrix(const Matrix3D* parentMatrix) const;

    // The same, but cached: whoever moves, scales or turns a node calls ClearMatrixCache.
    const Matrix3D& CalcMatrix(const Matrix3D* parentMatrix);
    void ClearMatrixCache();

    // Draws this node without its children.
    void RenderSingleUsingMatrix(BitmapData* target, double dx = 0, double dy = 0);

    // Draws the component's graphic, as a node without a render function does.
    void RenderGraphic(BitmapData* target, const Matrix3D& matrix, const ColorTransform& color) const;

    bool HitTestUsingMatrix(double px, double py) const;
    bool HitTestRectUsingMatrix(const Rect& area) const;

    // Buttons. A click function runs when the press animation ends, and may stop the page.
    void MouseClick();
    void MouseOver();
    void MouseOut();
    void UpdateButton();
    void UpdateButtonPostRender();

    // The layout editor.
    BoundField FindBoundField(std::string_view fieldName) override;
    void MoveBy(double dx, double dy, double dz = 0);
    void ScaleBy(double dx, double dy);
    void RotateBy(double centreX, double centreY, double radians);
    Rect GetBoundsRect(const Matrix3D* parentMatrix) const;
    void RenderAtEditor(BitmapData* target) const;
    void RenderInRectangle(BitmapData* target, const Rect& area) const;

    std::shared_ptr<ObjParameters> objParameters;
    UIX_InstanceList childInstances;
    UIX_Instance* parentInst = nullptr;
    std::shared_ptr<UIX_Instance> pageDefInstance;  // what a top-level node was cloned from
    Vector3D render_colorMultiply{1};
    double render_alpha = 1;
    UIX_UserData userData;
    RenderFunction renderFunction;  // draws in place of the graphic
    std::shared_ptr<Clip> clipDisplayChild;
    double clipDisplayChildX = 0;
    double clipDisplayChildY = 0;
    UIX_GameObj* gameObj = nullptr;  // the animator bound last

    bool mouseEnabled = false;
    bool button_canPress = false;
    UIX_Callback button_user_clickCallback;
    UIX_Callback button_user_hoverCallback;
    UIX_Callback button_user_outCallback;
    bool button_isClicking = false;
    int button_clickTimer = 0;
    int button_clickTimerMax = 10;
    bool button_isHovered = false;
    bool button_useTick = false;
    bool button_tickState = false;

    double dragBox_x = 0;
    double dragBox_minX = 0;
    double dragBox_maxX = 0;
    std::function<void(double distance)> dragBox_CB;
    bool dragBox_dragActive = false;

    double transition_startalpha = 0;
    double transition_endalpha = 0;

    bool editor_selected = false;
    UIX_Instance* topParent = nullptr;
    bool isTopParent = false;

private:
    // What the press and hover effects change for the length of one draw.
    struct RestingLook {
        double scaleX;
        double scaleY;
        Vector3D colorMultiply;
    };

    const UIX_Instance& TextSource() const;
    void RenderText(BitmapData* target, const Matrix3D& matrix, const ColorTransform& color) const;
    void PlaceClipDisplayChild(const Matrix3D& matrix);

    std::map<std::string, UIX_Instance*, std::less<>> childInstanceDict;
    Matrix3D cachedMatrix;
    bool matrixIsCached = false;
    std::optional<RestingLook> restingLook;
};

// A stable sort that puts the node furthest back first.
void SortByDepth(UIX_InstanceList& nodes);

// For nodes that a layout may lack: these do nothing with none.
void SetNodeVisible(UIX_Instance* node, bool visible);
void SetNodeText(UIX_Instance* node, std::string_view text);
void SetNodeFrame(UIX_Instance* node, int frame);

}  // namespace quendral
