// Object definitions: the pictures, bodies, markers, parameters and behaviour names of one kind of placeable object.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "world/definitions/ed_obj_markers.h"
#include "world/parameters/obj_parameters.h"

namespace quendral {

class BitmapData;
class EdJoint;
class Graphics;
class XmlNode;

struct PhysObj_Shape {
    static constexpr int Type_Poly = 0;
    static constexpr int Type_Circle = 1;

    int type = Type_Poly;
    std::string name;
    int collisionCategory = 0;
    int collisionMask = 0;
    int sensorCategory = 0;  // any but 0 makes the shape a sensor
    int sensorMask = 0;
    int fluidCategory = 0;
    int fluidMask = 0;
    bool shiftCOM = false;  // on a body's last shape: move the body's origin to its centre of mass
    std::string materialName;
    std::vector<Point> poly_points;  // already turned by poly_rot
    double poly_rot = 0;             // radians
    Point circle_pos;
    double circle_radius = 0;

    // Turns a polygon's points by poly_rot. Called once, after reading.
    void Caclulate();
    std::string ToXML() const;
};

struct PhysObj_Body {
    std::string name;
    std::vector<PhysObj_Shape> shapes;
    bool fixed = true;  // only the default of the definition's "fixed" parameter
    Point pos;

    std::string ToXML() const;
};

struct PhysObj_Graphic {
    std::string graphicName;
    int frame = 0;  // counted from 0
    Point offset;
    double rot = 0;  // degrees

    std::string ToXML() const;
};

// How the editor draws a definition.
struct PreviewOptions {
    Graphics* canvas = nullptr;         // where the bodies' outlines go; none are drawn without it
    std::optional<Rect> destination{};  // stretch the pictures to this size, at the target's origin
    std::optional<Rect> fitBox{};       // shrink them to this size, centred on the position
    const ColorTransform* colorTransform = nullptr;
    bool xflip = false;
    int frameOffset = 0;
};

class PhysObj {
public:
    void FromXml(const XmlNode& element);
    std::string ToXML() const;

    std::string GetInstanceParamDefault(std::string_view paramName) const;
    std::string GetInstanceParamsAsString() const;
    void AddParamIfNotExist(std::string_view paramName, std::string_view defaultValue);

    // The index lookups give 0 for a name that is not found.
    int BodyIndexFromName(std::string_view bodyName) const;
    PhysObj_Body* BodyFromName(std::string_view bodyName);
    int JointIndexFromName(std::string_view jointName) const;

    // The file writes "null" for none.
    bool HasEditorRenderFunction() const;

    // From the fields to the "po_" entries that the editor's panel shows, and back.
    void SetObjParameters();
    void SetFromObjParameters();

    // Defined in editor/items. Positions are in the editor's view, and the rotation is in degrees.
    void RenderAt(double x, double y, double rotation, double scale, BitmapData& target,
                  const PreviewOptions& options = {}) const;
    void RenderMarkerAt(double x, double y, double rotation, Graphics& canvas, const std::optional<Rect>& fitBox,
                        int markerIndex) const;
    void RenderOutline(double x, double y, Graphics& canvas) const;

    std::vector<PhysObj_Body> bodies;
    std::vector<std::shared_ptr<EdJoint>> joints;  // the file holds none
    std::vector<PhysObj_Graphic> graphics;         // the first is the picture in play
    std::vector<std::string> instanceParams;
    std::vector<std::string> instanceParamsDefaults;
    EdObjMarkers markers;
    std::string name;
    bool displayInLibrary = false;
    std::optional<std::string> editorRenderFunctionName;
    std::string initFunctionName;
    std::string secondaryInitFunctionName;
    std::string initFunctionParameters;
    std::string libraryClass;
    bool hasPhysics = true;  // for the editor's picking only: the game goes by bodies
    bool staticGameObj = false;
    bool snapToFloor = false;
    bool takeSurfaceAngle = false;
    std::string wakeFunctionName;
    double defaultZpos = 0;
    std::shared_ptr<ObjParameters> objParameters = std::make_shared<ObjParameters>();
};

}  // namespace quendral
