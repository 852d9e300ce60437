#pragma once

#include <memory>
#include <string>

#include "platform/core/geometry.h"
#include "world/parameters/obj_parameters.h"

namespace quendral {

struct PolyMaterial;

// What placed objects, lines and joints have in common, so that the editor can work on any mix of them.
class EditableObjectBase {
public:
    static constexpr int HIGHLIGHT_HOVER = 0;
    static constexpr int HIGHLIGHT_SELECTED = 1;
    static constexpr int editorLayerCount = 8;

    explicit EditableObjectBase(std::string classType = "base") : classType(std::move(classType)) {}
    virtual ~EditableObjectBase() = default;

    // Temporary entries that mirror the item's own fields in the editor's panel.
    virtual std::shared_ptr<ObjParameters> GetStandardParameters() const { return nullptr; }
    virtual void SetStandardParameter(const ObjParameter& /*entry*/) {}

    void SetSortPosFromGameLayer();
    bool IsSpline() const;
    PolyMaterial* GetCurrentPolyMaterial() const;
    int GetCurrentLayer() const;  // the editor layer, always 0 to 7

    // A duplicate is a deep copy without an id.
    void CopyBaseToDuplicate(EditableObjectBase& copy) const;
    virtual std::shared_ptr<EditableObjectBase> Duplicate() const { return nullptr; }

    virtual bool HitTestRectangle(const Rect& /*area*/) const { return false; }
    virtual bool HitTest(int /*x*/, int /*y*/) const { return false; }
    virtual void SetX(double /*x*/) {}
    virtual void SetY(double /*y*/) {}
    virtual void MoveBy(double /*dx*/, double /*dy*/) {}
    virtual void RotateBy(double /*centreX*/, double /*centreY*/, double /*radians*/) {}
    virtual void Render() {}
    virtual void RenderHighlighted(int /*highlight*/) {}
    virtual Point GetCentreHandle() const { return {}; }

    // Mirrors about the line x = mirrorSum / 2.
    virtual void XFlip(double /*mirrorSum*/) {}
    virtual void SelfXFlip() {}
    virtual std::string GetEditorHoverName() const { return id; }

    std::string id;       // "" for none
    std::string prev_id;  // the source's id, while the editor re-points links to copies
    std::shared_ptr<ObjParameters> objParameters = std::make_shared<ObjParameters>();
    std::string classType;  // "obj", "line" or "joint"
    double sort_zpos = 0;
};

}  // namespace quendral
