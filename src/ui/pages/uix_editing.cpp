// What nodes and running pages offer to the layout editor.
#include <fmt/format.h>

#include <algorithm>

#include "frame/input/key_reader.h"
#include "frame/utils.h"
#include "platform/app/app.h"
#include "platform/core/numbers.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/shape.h"
#include "render/display_obj.h"
#include "render/text/text_renderer.h"
#include "ui/pages/uix_page_instance.h"

namespace quendral {
namespace {

constexpr double scalePerDragUnit = 0.01;
constexpr double largestPreviewText = 0.4;
constexpr uint32_t placeholderColor = 0xffff8080;
constexpr uint32_t previewFrameColor = 0xff0000;

// The components being visited further up, so that one which contains itself ends the descent, and how many more
// parts may be visited.
struct PartsVisit {
    std::vector<const UIX_Component*> open;
    int partsLeft = UIX_Component::mostParts;
};

// Visits a component and all that it contains, each with its matrix, within the bounds of a page.
template <typename Visit>
void VisitParts(const UIX_Component& component, const Matrix3D& matrix, const Visit& visit, PartsVisit& state) {
    // Only components still open further up are refused, so the same one may appear many times
    // side by side but not inside itself. With 32 open, the next level is cut off along with all
    // that it contains.
    if (Count(state.open) >= UIX_Component::maxNesting || std::ranges::count(state.open, &component) > 0) return;
    // Unlike the open list, this budget is never given back on the way up. It is shared by the
    // whole visit, which bounds wide layouts as the nesting limit bounds deep ones.
    if (state.partsLeft-- <= 0) return;
    visit(component, matrix);
    state.open.push_back(&component);
    for (const auto& child : component.instances) {
        // A child's matrix builds on its parent's, so the visitor gets the final placing. A child
        // without a component has nothing to visit and is skipped.
        if (child->component) VisitParts(*child->component, child->WorldMatrix(&matrix), visit, state);
    }
    state.open.pop_back();
}

template <typename Visit>
void VisitParts(const UIX_Component& component, const Matrix3D& matrix, const Visit& visit) {
    PartsVisit state;
    VisitParts(component, matrix, visit, state);
}

// Art is drawn as it is, and texts and rectangles by stand-ins.
void RenderPreview(const UIX_Component& component, BitmapData* target, const Matrix3D& placing) {
    if (target == nullptr) return;
    VisitParts(component, placing, [target](const UIX_Component& part, const Matrix3D& matrix) {
        const Vector3D origin = matrix.Translation();
        if (part.type == UIX_Component::TYPE_POLYRECT) {
            target->FillRect({origin.x, origin.y, 100, 100}, placeholderColor);
        } else if (part.ShowsText()) {
            // Caps the sample text: a scale of 1 is drawn at 0.4, while 0.25 stays 0.25.
            const double scale = std::min(Utils::GetScaleFromMatrix(matrix), largestPreviewText);
            TextRenderer::RenderAt(0, target, origin.x, origin.y, "string test", 0, scale);
        } else if (part.dobj != nullptr) {
            // A component counts its frames from 1 and the graphic from 0.
            part.dobj->RenderAtMatrix3d(part.frame - 1, target, matrix, nullptr);
        }
    });
}

// Of the component's art, or its nominal size when it has none.
Rect PreviewBounds(const UIX_Component& component) {
    Rect bounds;
    VisitParts(component, {}, [&bounds](const UIX_Component& part, const Matrix3D& matrix) {
        const DisplayObjFrame* frame = part.dobj != nullptr ? part.dobj->GetFrame(part.frame - 1) : nullptr;
        // Parts without a graphic add nothing to the bounds, but the visit still goes on to their
        // children.
        if (frame == nullptr) return;
        const Rect baked = part.dobj->GetSourceRect(part.frame - 1);
        const double unit = frame->modifierOneOverScale;
        // Offset and size of the baked frame are brought to the part's scale before the matrix
        // applies: with a unit of 0.5, a baked width of 200 counts as 100.
        const Rect art{frame->xoffset * unit, frame->yoffset * unit, baked.width * unit, baked.height * unit};
        bounds = bounds.Union(Utils::Matrix3dTransformRectangle(matrix, art));
    });
    // The nominal size, 100 by 30 or 100 by 100, gives RenderInRectangle something other than zero
    // to divide by.
    return bounds.IsEmpty() ? component.GetBoundingRect() : bounds;
}

void RenderForEditor(UIX_Instance& node, BitmapData* target, const UIX_PageInstance::EditorView& view) {
    // An invisible node takes all its children with it, whereas a hidden layer below only drops
    // the node's own picture: its outline and its children are still drawn.
    if (!node.visible) return;
    const Point shift = view.scroll * -1;
    if (!view.isLayerVisible || view.isLayerVisible(node.editorLayer)) {
        node.RenderSingleUsingMatrix(target, shift.x, shift.y);
    }
    if (node.component) {
        // A selected node's outline is drawn three times, each one unit further right and down, so
        // that it looks thicker.
        const int outlines = node.editor_selected ? 3 : 1;
        for (int i = 0; i < outlines; ++i) {
            node.component->RenderCollision(target, node.currentMatrix, shift.x + i, shift.y + i);
        }
    }
    for (const auto& child : node.childInstances) RenderForEditor(*child, target, view);
}

}  // namespace

void UIX_Instance::MoveBy(double dx, double dy, double dz) {
    x += dx;
    y += dy;
    z += dz;
    ClearMatrixCache();
}

void UIX_Instance::ScaleBy(double dx, double dy) {
    // Drags add to the scale instead of multiplying it: 10 units take a scale of 1 to 1.1 and a
    // scale of 2 to 2.1.
    scaleX += scalePerDragUnit * dx;
    scaleY += scalePerDragUnit * dy;
    ClearMatrixCache();
}

// Turns the node about itself and swings its position round the centre by the same angle, so
// several nodes turned about one centre keep their arrangement. A node at the centre only changes
// its rotation. The angle comes in radians, while rot is kept in degrees.
void UIX_Instance::RotateBy(double centreX, double centreY, double radians) {
    rot += Utils::RadToDeg(radians);
    const Point turned = Matrix().Rotate(radians).TransformPoint({x - centreX, y - centreY});
    x = centreX + turned.x;
    y = centreY + turned.y;
    ClearMatrixCache();
}

Rect UIX_Instance::GetBoundsRect(const Matrix3D* parentMatrix) const {
    const Rect area = component ? component->GetBoundingRect() : Rect{};
    const Matrix3D matrix = WorldMatrix(parentMatrix);
    // All four corners are carried, since any of them can be outermost once the node is turned: a
    // 100 by 100 area at 45 degrees needs a box about 141 wide. Starting from the infinities lets
    // the first corner set both limits.
    Point low{infinity, infinity};
    Point high{-infinity, -infinity};
    for (const double cornerX : {area.x, area.Right()}) {
        for (const double cornerY : {area.y, area.Bottom()}) {
            const Vector3D corner = matrix.TransformPoint({cornerX, cornerY, 0});
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void UIX_Instance::RenderAtEditor(BitmapData* target) const {
    // Without a parent matrix the node is placed by its own fields alone.
    if (component) RenderPreview(*component, target, WorldMatrix(nullptr));
}

void UIX_Instance::RenderInRectangle(BitmapData* target, const Rect& area) const {
    if (target == nullptr) return;
    if (component) {
        const Rect bounds = PreviewBounds(*component);
        // The limit of 1 means that a preview shrinks but never grows: bounds of 200 by 50 in an
        // area of 100 by 100 give the smallest of 0.5, 2 and 1, so 0.5.
        const double fit = std::min({area.width / bounds.width, area.height / bounds.height, 1.0});
        Matrix3D matrix;
        // The order matters: the art's centre goes to the origin, is scaled there, and then moves
        // to the middle of the area. Scaling before the first move would leave the art off centre.
        matrix.AppendTranslation(-bounds.Centre().x, -bounds.Centre().y).AppendScale(fit, fit);
        matrix.AppendTranslation(area.Centre().x, area.Centre().y);
        RenderPreview(*component, target, matrix);
    }
    Shape border;
    border.graphics.LineStyle(1, previewFrameColor);
    border.graphics.DrawRect(area.x, area.y, area.width, area.height);
    target->Draw(border);
}

void UIX_PageInstance::UpdateEditor() {
    // The editor's panel writes into the nodes' fields without telling them.
    pageInstance->ClearMatrixCache();
    PrepareNodes();
    ForEachDescendant(*pageInstance, [](UIX_Instance& node) {
        node.ownBoundingRectangle = node.GetBoundsRect(&node.parentInst->currentMatrix);
        // A parent has to be visited before its children, because this assignment would wipe out
        // what they had added. Each node adds only its own rectangle to its direct parent, so a
        // grandchild doesn't widen its grandparent.
        node.boundingRectangle = node.ownBoundingRectangle;
        node.parentInst->boundingRectangle = node.parentInst->boundingRectangle.Union(node.ownBoundingRectangle);
    });
}

void UIX_PageInstance::RenderEditor(const EditorView& view) {
    // Comes before the drawing, which reads the nodes' currentMatrix for the outlines.
    UpdateEditor();
    RenderForEditor(*pageInstance, editorTarget, view);
    if (KeyReader::Pressed(KeyReader::KEY_G)) CopyAnimatorBindings();
}

// Code for a screen that wants to bring its nodes in one after another.
void UIX_PageInstance::CopyAnimatorBindings() const {
    std::string code;
    int delay = 0;
    for (const auto& node : GetZSortedInstances()) {
        // Nodes without a name can't be looked up by Node(), so they are skipped before the delay
        // is raised and leave no gap in the sequence. InitAppear counts its delay in tenths of a
        // second, so the named nodes come in 0.1 seconds apart, in z order.
        if (node->GetInstanceName().empty()) continue;
        code += fmt::format("pageInst->gameObjects.AddInstance(Node(\"{}\"))->InitAppear(UIX_GameObj::EDGE_TOP, {});\n",
                            node->GetInstanceName(), delay++);
    }
    App::SetClipboard(code);
}

}  // namespace quendral
