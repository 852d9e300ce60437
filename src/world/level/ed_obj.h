#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "world/level/editable_object_base.h"

namespace quendral {

class PhysObj;

// A placed object. It becomes a game object when its level starts.
class EdObj : public EditableObjectBase, public ParameterOwner {
public:
    EdObj() : EditableObjectBase("obj") {}

    // The largest scale that the editor's panel and tools give an object: far more than any level needs (the
    // shipped ones stay below 3), and at about this size, zoomed in, the editor's drawing bounds a picture anyway.
    static constexpr double largestScale = 100;

    std::shared_ptr<EdObj> Clone() const;
    std::shared_ptr<EditableObjectBase> Duplicate() const override;

    std::shared_ptr<ObjParameters> GetStandardParameters() const override;
    void SetStandardParameter(const ObjParameter& entry) override { entry.SetOriginalValue(*this); }
    BoundField FindBoundField(std::string_view fieldName) override;

    // The definition it places. The file may name one that no longer exists: that is logged, once for each name.
    const PhysObj* FindDefinition() const;

    // Exactly the parameters that the definition lists; "" when there is no such definition.
    std::string GetParameterListForExport() const;

    bool HitTestRectangle(const Rect& area) const override { return area.Contains(x, y); }
    void SetX(double value) override { x = value; }
    void SetY(double value) override { y = value; }
    void MoveBy(double dx, double dy) override;
    void RotateBy(double centreX, double centreY, double radians) override;
    Point GetCentreHandle() const override { return {x, y}; }
    void XFlip(double mirrorSum) override;
    void SelfXFlip() override { isXFlipped = !isXFlipped; }
    std::string GetEditorHoverName() const override { return "OBJ: " + typeName; }

    // Defined in editor/items.
    void Render() override;
    void RenderHighlighted(int highlight) override;

    std::string typeName;  // the definition's name
    double x = 0;
    double y = 0;
    double rot = 0;  // degrees
    double scale = 1;
    bool isXFlipped = false;
    std::string instanceName;

    // What a copy keeps besides the id and the parameters: Clone copies these, and undo compares them.
    template <typename Self>
    static auto CopiedFields(Self& item) {
        return std::tie(item.classType, item.sort_zpos, item.typeName, item.x, item.y, item.rot, item.scale,
                        item.isXFlipped, item.instanceName);
    }
};

}  // namespace quendral
