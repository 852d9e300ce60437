// One definition's element in the object-definition file: reading it, and writing it so that it reads back the same.
#include "frame/utils.h"
#include "platform/core/text.h"
#include "world/definitions/definition_text.h"
#include "world/definitions/phys_obj.h"

namespace quendral {
namespace {

std::string Text(const XmlNode& element, const char* attribute) {
    return XmlHelper::GetAttrString(element.Attribute(attribute));
}

// Anything but exactly two numbers is (0, 0).
Point ReadPair(const XmlNode& element, const char* attribute) {
    // A pair is one point to the parser, so "3,4" passes, while "1,2,3,4" makes two points and is
    // refused.
    const std::vector<Point> points = Utils::PointArrayFromString(Text(element, attribute));
    return points.size() == 1 ? points[0] : Point();
}

std::string PairText(double first, double second) {
    return NumberToText(first) + ',' + NumberToText(second);
}

PhysObj_Graphic ReadGraphic(const XmlNode& element) {
    // The file counts frames from 1 and memory from 0, so frame="3" is stored as 2. The rotation
    // stays in degrees, unlike a polygon's.
    return {.graphicName = Text(element, "clip"),
            .frame = ToInt(XmlHelper::GetAttrInt(element.Attribute("frame")) - 1.0),
            .offset = ReadPair(element, "pos"),
            .rot = XmlHelper::GetAttrNumber(element.Attribute("rot"))};
}

PhysObj_Shape ReadShape(const XmlNode& element) {
    // The filters use the point reader only for its two numbers: x is the category and y the mask,
    // so "1,15" means category 1 and mask 15.
    const Point collision = ReadPair(element, "col");
    const Point sensor = ReadPair(element, "sensor");
    PhysObj_Shape shape{.name = Text(element, "name"),
                        .collisionCategory = ToInt(collision.x),
                        .collisionMask = ToInt(collision.y),
                        .sensorCategory = ToInt(sensor.x),
                        .sensorMask = ToInt(sensor.y),
                        .shiftCOM = XmlHelper::GetAttrBoolean(element.Attribute("shiftcom")),
                        .materialName = Text(element, "material")};

    // A type that is neither "circle" nor "poly" leaves a polygon without points.
    const std::string type = Text(element, "type");
    if (type == "circle") {
        shape.type = PhysObj_Shape::Type_Circle;
        shape.circle_pos = ReadPair(element, "pos");
        shape.circle_radius = XmlHelper::GetAttrNumber(element.Attribute("radius"));
    } else if (type == "poly") {
        // The angle is converted to radians and stored first, because Caclulate turns the points
        // by poly_rot. It has to run after the vertices are read, or there would be nothing to
        // turn.
        shape.poly_rot = Utils::DegToRad(XmlHelper::GetAttrNumber(element.Attribute("rot")));
        shape.poly_points = Utils::PointArrayFromString(Text(element, "vertices"));
        shape.Caclulate();
    }
    return shape;
}

PhysObj_Body ReadBody(const XmlNode& element) {
    // The text "1" is tested separately, so it counts as fixed whatever GetAttrBoolean makes of
    // it.
    PhysObj_Body body{.name = Text(element, "name"),
                      .fixed = Text(element, "fixed") == "1" || XmlHelper::GetAttrBoolean(element.Attribute("fixed")),
                      .pos = ReadPair(element, "pos")};
    for (const XmlNode& shape : element.Children("shape")) body.shapes.push_back(ReadShape(shape));
    return body;
}

}  // namespace

// Starts by resetting the whole object, as the marker, graphic and body steps append and
// AddParamIfNotExist keeps old values. Without the reset, a second read would pile up children.
// The reset also replaces objParameters with an empty set, so SetObjParameters has to be called
// afterwards.
void PhysObj::FromXml(const XmlNode& element) {
    *this = {};
    name = Text(element, "name");
    displayInLibrary = XmlHelper::GetAttrBoolean(element.Attribute("inlibrary"));
    initFunctionName = Text(element, "initfunction");
    initFunctionParameters = Text(element, "initparams");
    secondaryInitFunctionName = Text(element, "initfunction2");
    // The name stays unset when the attribute is absent. HasEditorRenderFunction treats unset,
    // empty and "null" alike, so writing "null" for an unset name keeps its answer the same after
    // reading back.
    if (element.Attribute("editorrender")) editorRenderFunctionName = Text(element, "editorrender");
    libraryClass = Text(element, "libclass");
    hasPhysics = XmlHelper::GetAttrBoolean(element.Attribute("hasphysics"), true);
    staticGameObj = XmlHelper::GetAttrBoolean(element.Attribute("staticobj"));
    snapToFloor = XmlHelper::GetAttrBoolean(element.Attribute("snaptofloor"));
    takeSurfaceAngle = XmlHelper::GetAttrBoolean(element.Attribute("takesurfaceang"));
    defaultZpos = XmlHelper::GetAttrNumber(element.Attribute("zpos"));
    wakeFunctionName = Text(element, "wakefunction");

    markers.FromXML(element);
    // If a name occurs twice among the children, the first default is kept.
    for (const XmlNode& child : element.Children("parameter"))
        AddParamIfNotExist(Text(child, "name"), Text(child, "def"));
    for (const XmlNode& child : element.Children("graphic")) graphics.push_back(ReadGraphic(child));
    for (const XmlNode& child : element.Children("body")) bodies.push_back(ReadBody(child));

    // These fallbacks come after the file's own parameters and so only fill gaps: a "game_layer"
    // from the file keeps its value. Once added they are ordinary parameters, and ToXML writes
    // them out too.
    AddParamIfNotExist("editor_layer", "1");
    // "true" names no layer and so gives depth 0. Stored levels hold that value.
    AddParamIfNotExist("game_layer", "true");
    // Needs the bodies to be read already. The first one decides the default, and a definition
    // without bodies gets no such parameter from here.
    if (!bodies.empty()) AddParamIfNotExist("fixed", BoolToText(bodies[0].fixed));
}

std::string PhysObj_Graphic::ToXML() const {
    // Adds back the 1 that ReadGraphic takes off, so stored frame 2 is written as 3.
    return "\t<graphic " + DefinitionAttr("clip", graphicName) + DefinitionAttr("frame", frame + 1.0) +
           DefinitionAttr("pos", PairText(offset.x, offset.y)) + DefinitionAttr("rot", rot) + "/>\n";
}

std::string PhysObj_Shape::ToXML() const {
    std::string text =
        "\t\t<shape " + DefinitionAttr("type", type == Type_Circle ? "circle" : "poly") + DefinitionAttr("name", name) +
        DefinitionAttr("col", PairText(collisionCategory, collisionMask)) +
        DefinitionAttr("sensor", PairText(sensorCategory, sensorMask)) + DefinitionAttr("shiftcom", shiftCOM);
    // Each type gets only the attributes that ReadShape looks for under that type.
    if (type == Type_Circle) {
        text += DefinitionAttr("pos", PairText(circle_pos.x, circle_pos.y)) + DefinitionAttr("radius", circle_radius);
    } else {
        // The separator goes in front of every point but the first: (0, 0) and (10, 0) become
        // "0,0, 10,0". A polygon read with an angle keeps its shape but not the angle, since
        // writing the angle next to turned points would turn them twice on the next read.
        std::string vertices;
        for (Point point : poly_points)
            vertices.append(vertices.empty() ? "" : ", ").append(PairText(point.x, point.y));
        // The points are already turned.
        text += DefinitionAttr("rot", 0) + DefinitionAttr("vertices", vertices);
    }
    return text + DefinitionAttr("material", materialName) + "/>\n";
}

std::string PhysObj_Body::ToXML() const {
    std::string text = "\t<body " + DefinitionAttr("name", name) + DefinitionAttr("pos", PairText(pos.x, pos.y)) +
                       DefinitionAttr("fixed", fixed) + ">\n";
    for (const PhysObj_Shape& shape : shapes) text += shape.ToXML();
    return text + "\t</body>\n";
}

// FromXml collects children by element name, so the order of the groups is free. The order within
// a group is not: the first graphic and the first body have special roles, and markers are read by
// position.
std::string PhysObj::ToXML() const {
    // Stored files have a blank before this one "=".
    std::string text = "<physobj " + DefinitionAttr("name ", name) + DefinitionAttr("inlibrary", displayInLibrary) +
                       DefinitionAttr("initfunction", initFunctionName) +
                       DefinitionAttr("initparams", initFunctionParameters) +
                       DefinitionAttr("initfunction2", secondaryInitFunctionName) +
                       DefinitionAttr("editorrender", editorRenderFunctionName.value_or("null")) + "\n";
    // The start tag is still open here. The line break before these attributes is plain white
    // space to an XML parser.
    text += DefinitionAttr("libclass", libraryClass) + DefinitionAttr("hasphysics", hasPhysics) +
            DefinitionAttr("staticobj", staticGameObj) + DefinitionAttr("snaptofloor", snapToFloor) +
            DefinitionAttr("takesurfaceang", takeSurfaceAngle) + DefinitionAttr("zpos", defaultZpos) +
            DefinitionAttr("wakefunction", wakeFunctionName) + ">\n";
    text += markers.ToXml();
    // Both lists are walked by one index, so each name needs its default at the same position.
    for (size_t i = 0; i < instanceParams.size(); ++i) {
        text += "\t<parameter " + DefinitionAttr("name", instanceParams[i]) +
                DefinitionAttr("def", instanceParamsDefaults[i]) + "/>\n";
    }
    for (const PhysObj_Graphic& graphic : graphics) text += graphic.ToXML();
    for (const PhysObj_Body& body : bodies) text += body.ToXML();
    return text + "</physobj>\n";
}

}  // namespace quendral
