// The reusable widgets of the UI layout and the shapes that make them pressable.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/matrix3d.h"

namespace quendral {

class BitmapData;
class DisplayObj;
class UIX_Instance;
class XmlNode;

using UIX_InstanceList = std::vector<std::shared_ptr<UIX_Instance>>;

// A hit shape in its component's own space.
class UIX_ComponentCollisionItem {
public:
    static constexpr std::string_view TYPE_RECTANGLE = "rectangle";
    static constexpr std::string_view TYPE_CIRCLE = "circle";

    void FromXML(const XmlNode& element);
    std::string ToXML() const;
    void InitRect(const Rect& area);
    std::shared_ptr<UIX_ComponentCollisionItem> Clone() const;

    // Only two corners of a rectangle are carried through the matrix, so a mirrored node is never hit.
    bool DoHitTest(double x, double y, const Matrix3D& matrix) const;
    bool DoHitTestRect(const Rect& area, const Matrix3D& matrix) const;
    void Render(BitmapData* target, const Matrix3D& matrix, double dx, double dy, uint32_t color) const;

    std::string type;  // any but the two above never hits
    Rect rect;
    Point circlePos;
    double circleRadius = 0;
};

class UIX_Component {
public:
    using Collisions = std::vector<std::shared_ptr<UIX_ComponentCollisionItem>>;

    static constexpr std::string_view TYPE_NORMAL = "normal";
    static constexpr std::string_view TYPE_DRAGBOX = "dragbox";
    static constexpr std::string_view TYPE_TEXT = "text";
    static constexpr std::string_view TYPE_INPUTTEXT = "inputtext";
    static constexpr std::string_view TYPE_POLYRECT = "polyrect";

    // How deep components may lie inside each other, counted from a page's top-level nodes. The shipped layout goes
    // three deep; a deeper part is left out, with a line in the log, so that no chain in a layout can exhaust the
    // stack of the functions that walk a page.
    static constexpr int maxNesting = 32;
    // How many nodes components may bring into one page, or into one preview in the layout editor. The shipped pages
    // have at most 230 nodes in all; a few components that each hold several of the next would otherwise make more
    // than memory holds.
    static constexpr int mostParts = 10000;

    void FromXML(const XmlNode& element);
    std::string ToXML() const;

    bool ShowsText() const { return type == TYPE_TEXT || type == TYPE_INPUTTEXT; }
    UIX_InstanceList& GetInstances() { return instances; }

    // The nominal size that the layout editor works with, not that of the graphic.
    Rect GetBoundingRect() const;

    bool DoHitTest(double x, double y, const Matrix3D& matrix) const;
    bool DoHitTestRect(const Rect& area, const Matrix3D& matrix) const;
    void RenderCollision(BitmapData* target, const Matrix3D& matrix, double dx = 0, double dy = 0,
                         uint32_t color = 0xffff00ff) const;
    Collisions& GetCollisions() { return collisions; }
    Collisions CloneCollisions() const;
    void CopyInCollisions(const Collisions& shapes);

    std::string name;
    std::string mcName;  // the graphic; empty for none
    int frame = 0;       // the graphic's first frame, counted from 1
    std::string type{TYPE_NORMAL};
    std::string autoType;        // hands top-level nodes to the sponsor layer when their page starts
    int uiPage = 0;              // 1 bakes the graphic with the HUD
    UIX_InstanceList instances;  // cloned into every node of this component
    Collisions collisions;
    DisplayObj* dobj = nullptr;
};

}  // namespace quendral
