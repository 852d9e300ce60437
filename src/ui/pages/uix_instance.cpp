// A node's parameters, its place in the tree and its drawing.
#include "ui/pages/uix_instance.h"

#include <fmt/format.h>

#include <algorithm>

#include "frame/start/screen_size.h"
#include "frame/xml_helper.h"
#include "platform/display/stage.h"
#include "render/display_obj.h"
#include "render/gpu/s3d.h"
#include "render/text/text_renderer.h"
#include "ui/pages/layout_format.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

// Scales the tint but not the opacity: a blacked-out white node is drawn with 0.25, 0.25, 0.25 and
// its own alpha.
constexpr double blackoutBrightness = 0.25;

// Parameters that are never written: through them the editor's panel reaches the node's fields.
constexpr struct {
    const char* name;
    const char* value;  // none for the kind's default
    // Must be a name that FindBoundField knows, or the parameter is bound to nothing.
    const char* field;
    const char* fieldType;
} editingHandles[] = {
    {"uix_x", nullptr, "x", "number"},
    {"uix_y", nullptr, "y", "number"},
    {"uix_z", nullptr, "z", "number"},
    {"uix_scale_x", nullptr, "scaleX", "number"},
    {"uix_scale_y", nullptr, "scaleY", "number"},
    {"uix_rot", nullptr, "rot", "number"},
    {"uix_alpha", nullptr, "alpha", "number"},
    {"uix_color", "1.1.1", "colorMultiply", "vector3"},
    {"uix_editorlayer", "1", "editorLayer", "int"},
    {"uix_transon_delay", "0", "transonDelay", "number"},
    {"uix_transon_type", "none", "transonType", "string"},
    {"uix_transon_func", "InitAppear", "transonFunc", "string"},
};

// Colour is tested before opacity, so a node that is both tinted and half transparent gets
// "colormul"; "alphamul" is for untinted nodes with an alpha other than 1.
std::string_view ShaderFor(const ColorTransform& color) {
    if (color.redMultiplier != 1 || color.greenMultiplier != 1 || color.blueMultiplier != 1) return "colormul";
    return color.alphaMultiplier == 1 ? "normal" : "alphamul";
}

// An empty or unknown alignment centres the text.
int Justification(std::string_view alignment) {
    if (alignment == "left") return TextRenderer::JUSTIFY_LEFT;
    if (alignment == "right") return TextRenderer::JUSTIFY_RIGHT;
    return TextRenderer::JUSTIFY_CENTRE;
}

}  // namespace

UIX_Instance::UIX_Instance() : objParameters(std::make_shared<ObjParameters>()) {
    for (const char* name : {"uix_instancename", "uix_text", "uix_textscale", "uix_textalign"}) {
        objParameters->Add(name, std::nullopt);
    }
    for (const auto& handle : editingHandles) {
        const auto value = handle.value != nullptr ? std::optional<std::string>(handle.value) : std::nullopt;
        objParameters->Add(handle.name, value, true, handle.field, handle.fieldType);
    }
}

// The result points into this node, so it must not outlive it. An unknown name gives an empty
// BoundField.
BoundField UIX_Instance::FindBoundField(std::string_view fieldName) {
    const std::pair<std::string_view, BoundField> fields[] = {
        {"x", &x},
        {"y", &y},
        {"z", &z},
        {"scaleX", &scaleX},
        {"scaleY", &scaleY},
        {"rot", &rot},
        {"alpha", &alpha},
        {"colorMultiply", &colorMultiply},
        {"editorLayer", &editorLayer},
        {"transonDelay", &transonDelay},
        {"transonType", &transonType},
        {"transonFunc", &transonFunc},
    };
    for (const auto& [name, field] : fields) {
        if (name == fieldName) return field;
    }
    return {};
}

// An absent scale or alpha reads as 0, and the colour is not read at all: existing layouts rely on both.
void UIX_Instance::FromXML(const XmlNode& element) {
    // Only the name is read here. The component itself stays as it was until SetComponentFromName
    // is called.
    componentName = XmlHelper::GetAttrString(element.Attribute("component"), "undefined_componentname");
    objParameters->ValuesFromString(XmlHelper::GetAttrString(element.Attribute("params")));
    const auto position = ReadLayoutNumbers(element, "pos");
    x = position[0];
    y = position[1];
    z = position[2];
    const auto scale = ReadLayoutNumbers(element, "scale");
    scaleX = scale[0];
    scaleY = scale[1];
    rot = ReadLayoutNumbers(element, "rot")[0];
    alpha = ReadLayoutNumbers(element, "alpha")[0];
    textparent = XmlHelper::GetAttrInt(element.Attribute("textparent"));
    transonDelay = ReadLayoutNumbers(element, "transonDelay")[0];
    transonType = XmlHelper::GetAttrString(element.Attribute("transonType"), "none");
    transonFunc = XmlHelper::GetAttrString(element.Attribute("transonFunc"), "InitAppear");
    // The fields above were written directly, so a matrix cached from the old values, here or in a
    // child, would be out of date.
    ClearMatrixCache();
}

// The format has no blank between `params` and `pos`.
std::string UIX_Instance::ToXML() const {
    return fmt::format("<instance {} {}{} {} {} {} {} textparent=\"{}\" {} {} {}  />",
                       LayoutText("component", componentName), LayoutText("params", objParameters->ToString()),
                       LayoutNumbers("pos", {x, y, z}), LayoutNumbers("scale", {scaleX, scaleY}),
                       LayoutNumbers("rot", {rot}), LayoutNumbers("alpha", {alpha}),
                       LayoutNumbers("color", {colorMultiply.r, colorMultiply.g, colorMultiply.b}, '.'), textparent,
                       LayoutNumbers("transonDelay", {transonDelay}), LayoutText("transonType", transonType),
                       LayoutText("transonFunc", transonFunc));
}

// An empty name leaves the node without a component: it then draws nothing and is never hit, but
// can still have children.
void UIX_Instance::SetComponentFromName() {
    component = componentName.empty() ? nullptr : UIX::GetComponentByName(componentName);
}

// Copies the placement and the parameter values into a new node. The component is shared, while
// the parameters go into the clone's own object, so setting a text on the clone leaves the
// definition alone. Children, parent, callbacks and render function are not copied.
std::shared_ptr<UIX_Instance> UIX_Instance::Clone() const {
    auto clone = std::make_shared<UIX_Instance>();
    static_cast<UIX_Placement&>(*clone) = *this;
    *clone->objParameters = *objParameters;
    return clone;
}

// The child is filed under the name it has now, so it must be named before it is added; a later
// SetInstanceName does not change the key. The dictionary's raw pointer stays good because
// childInstances shares ownership of the child.
void UIX_Instance::AddChildInst(std::shared_ptr<UIX_Instance> child) {
    child->parentInst = this;
    childInstanceDict[child->GetInstanceName()] = child.get();
    childInstances.push_back(std::move(child));
}

UIX_Instance* UIX_Instance::Child(std::string_view name) const {
    const auto found = childInstanceDict.find(name);
    return found == childInstanceDict.end() ? nullptr : found->second;
}

const UIX_InstanceList& UIX_Instance::GetComponentInstances() const {
    // Gives nodes without a component something to return a reference to.
    static const UIX_InstanceList none;
    return component ? component->instances : none;
}

UIX_InstanceList UIX_Instance::GetZSortedInstances() const {
    // Sorting a copy leaves childInstances in the order in which the children were added.
    UIX_InstanceList sorted = childInstances;
    SortByDepth(sorted);
    return sorted;
}

const std::string& UIX_Instance::GetInstanceName() const {
    return objParameters->GetValueString("uix_instancename");
}

void UIX_Instance::SetInstanceName(std::string_view name) {
    objParameters->SetValueString("uix_instancename", name);
}

const std::string& UIX_Instance::GetText() const {
    return objParameters->GetValueString("uix_text");
}

// Writes this node's own text. With `textparent` above 0 the node shows an ancestor's text, so the
// change is not seen on this node itself.
void UIX_Instance::SetText(std::string_view text) {
    objParameters->SetValueString("uix_text", text);
}

const std::string& UIX_Instance::GetButtonText() const {
    return TextSource().GetText();
}

// Climbs `textparent` levels but stops at the top of the tree: a value of 2 on a node whose parent
// has no parent gives that parent. With 0 the node is its own source.
const UIX_Instance& UIX_Instance::TextSource() const {
    const UIX_Instance* source = this;
    for (int level = 0; level < textparent && source->parentInst != nullptr; ++level) source = source->parentInst;
    return *source;
}

// Only stores the clip; it goes onto the stage the next time the node is drawn.
void UIX_Instance::AddClipDisplayChild(std::shared_ptr<Clip> clip, double dx, double dy) {
    clipDisplayChild = std::move(clip);
    clipDisplayChildX = dx;
    clipDisplayChildY = dy;
}

void UIX_Instance::RemoveClipDisplayChild() {
    if (!clipDisplayChild) return;
    Stage::Get().RemoveChild(clipDisplayChild.get());
    clipDisplayChild.reset();
}

// The order matters: a point is turned first, then scaled along the parent's axes, then moved.
// With rot 90 and scaleX 2, the point (1, 0) turns to (0, 1), which scaleX leaves alone, and ends
// at (x, y + 1).
Matrix3D UIX_Instance::WorldMatrix(const Matrix3D* parentMatrix) const {
    Matrix3D matrix;
    matrix.AppendRotation(rot).AppendScale(scaleX, scaleY).AppendTranslation(x, y);
    if (parentMatrix != nullptr) matrix.Append(*parentMatrix);
    return matrix;
}

// While the cache holds, `parentMatrix` is ignored, so a changed parent matrix takes effect only
// after ClearMatrixCache.
const Matrix3D& UIX_Instance::CalcMatrix(const Matrix3D* parentMatrix) {
    if (!matrixIsCached) cachedMatrix = WorldMatrix(parentMatrix);
    matrixIsCached = true;
    return cachedMatrix;
}

void UIX_Instance::ClearMatrixCache() {
    matrixIsCached = false;
    // A child's matrix has its parent's built in, so the whole subtree has to be worked out again.
    for (const auto& child : childInstances) child->ClearMatrixCache();
}

// Draws from currentMatrix, render_alpha and render_colorMultiply, which must be set beforehand.
// With no component or an opacity of 0 it returns early, and an attached clip is then not moved
// either.
void UIX_Instance::RenderSingleUsingMatrix(BitmapData* target, double dx, double dy) {
    if (!component || render_alpha == 0) return;
    // A copy, so that the offset does not shift currentMatrix, which the hit tests use.
    Matrix3D matrix = currentMatrix;
    if (dx != 0 || dy != 0) matrix.AppendTranslation(dx, dy);
    const Vector3D tint = blackout ? render_colorMultiply * blackoutBrightness : render_colorMultiply;
    const ColorTransform color{tint.r, tint.g, tint.b, render_alpha};
    s3d::SetCurrentShader(ShaderFor(color));

    // Text comes first, so a render function is not called for a component that shows text.
    if (component->ShowsText()) {
        RenderText(target, matrix, color);
    } else if (component->type == UIX_Component::TYPE_NORMAL) {
        if (renderFunction) {
            renderFunction(this, frame, target, matrix, color);
        } else {
            RenderGraphic(target, matrix, color);
        }
    }
    if (clipDisplayChild) PlaceClipDisplayChild(matrix);
}

// Leaves the shader as it is, so a render function that calls this draws with the one chosen for
// the node.
void UIX_Instance::RenderGraphic(BitmapData* target, const Matrix3D& matrix, const ColorTransform& color) const {
    if (component && component->dobj != nullptr) {
        // The component's frames count from 1: its frame 5 with a node frame of 2 asks for 6, and
        // frame 1 with 0 asks for 0.
        component->dobj->RenderAtMatrix3d(component->frame - 1 + frame, target, matrix, &color);
    }
}

void UIX_Instance::RenderText(BitmapData* target, const Matrix3D& matrix, const ColorTransform& color) const {
    // Laying out the text would only feed the picture.
    if (target == nullptr && !s3d::CanDraw()) return;
    // Text, text scale and alignment come from the source; position, angle and size come from this
    // node's matrix.
    const UIX_Instance& source = TextSource();
    const Vector3D origin = matrix.Translation();
    const Vector3D xAxis = matrix.TransformDirection({1, 0, 0});
    // The length of the transformed x axis is the node's horizontal scale. An axis of (0, 2) with
    // a text scale of 0.5 gives a scale of 1 and an angle of a quarter turn. Vertical stretching
    // has no effect on text.
    const double scale = source.objParameters->GetValueNumber("uix_textscale") * std::hypot(xAxis.x, xAxis.y);
    const int justification = component->type == UIX_Component::TYPE_INPUTTEXT
                                  ? TextRenderer::JUSTIFY_CENTRE
                                  : Justification(source.objParameters->GetValueString("uix_textalign"));
    TextRenderer::RenderAt(0, target, origin.x, origin.y, source.GetText(), std::atan2(xAxis.y, xAxis.x), scale,
                           justification, &color);
}

// The clip takes only the node's position, not its rotation or scale.
void UIX_Instance::PlaceClipDisplayChild(const Matrix3D& matrix) {
    Stage& stage = Stage::Get();
    if (!stage.Contains(clipDisplayChild.get())) stage.AddChild(clipDisplayChild);
    const Vector3D onStage = matrix.Translation() * ScreenSize::fullScreenScale;
    // The clip's own offset is added after scaling: x 100 at a screen scale of 2, with a screen
    // offset of 10 and a clip offset of 5, gives 215.
    clipDisplayChild->x = onStage.x + ScreenSize::fullScreenScaleXOffset + clipDisplayChildX;
    clipDisplayChild->y = onStage.y + ScreenSize::fullScreenScaleYOffset + clipDisplayChildY;
}

// Tests against the matrix of the last draw, so a node moved since then is still hit at its old
// place.
bool UIX_Instance::HitTestUsingMatrix(double px, double py) const {
    return component && component->DoHitTest(px, py, currentMatrix);
}

bool UIX_Instance::HitTestRectUsingMatrix(const Rect& area) const {
    return component && component->DoHitTestRect(area, currentMatrix);
}

void SortByDepth(UIX_InstanceList& nodes) {
    // Depths 1, 3, 2 become 3, 2, 1; nodes of equal depth keep their order.
    std::ranges::stable_sort(nodes, std::greater{}, &UIX_Instance::z);
}

void SetNodeVisible(UIX_Instance* node, bool visible) {
    if (node != nullptr) node->visible = visible;
}

void SetNodeText(UIX_Instance* node, std::string_view text) {
    if (node != nullptr) node->SetText(text);
}

// The frame is an offset, so 0 shows the component's first frame.
void SetNodeFrame(UIX_Instance* node, int frame) {
    if (node != nullptr) node->frame = frame;
}

}  // namespace quendral
