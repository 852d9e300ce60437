// Reads the levels file and the layout-template file. Nothing in them is an error: what is missing takes its default.
#include "flow/game.h"
#include "frame/external_data.h"
#include "frame/utils.h"
#include "frame/xml_helper.h"
#include "world/definitions/phys_objs.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr int defaultCellSize = 32;

// The stored parameters come after the defaults, so their values win while the defaults' order leads.
std::shared_ptr<EdObj> ReadObject(const XmlNode& element, const std::string& defaultParams) {
    // The two parameter texts are joined with nothing between them, so defaultParams has to be
    // empty or end in a comma. A missing scale reads as 1, so the object keeps its natural size.
    auto object = Levels::CreateLevelObjInstanceAt(
        XmlHelper::GetAttrString(element.Attribute("type")), XmlHelper::GetAttrNumber(element.Attribute("x")),
        XmlHelper::GetAttrNumber(element.Attribute("y")), XmlHelper::GetAttrNumber(element.Attribute("rot")),
        XmlHelper::GetAttrNumber(element.Attribute("scale"), 1), "",
        defaultParams + XmlHelper::GetAttrString(element.Attribute("params")),
        XmlHelper::GetAttrBoolean(element.Attribute("xflip")));
    // The id is not among the arguments of the creation call, so it is set on the finished object.
    object->id = XmlHelper::GetAttrString(element.Attribute("id"));
    return object;
}

// A size below 1 counts as missing: "16" gives 16, while "0" and "-8" both give 32. Code that
// divides by the cell size can therefore rely on at least 1.
int ReadCellSize(XmlAttribute attribute) {
    const int size = XmlHelper::GetAttrInt(attribute, defaultCellSize);
    return size >= 1 ? size : defaultCellSize;
}

void LoadMap(Level& level, const XmlNode& map) {
    level.mapMinX = XmlHelper::GetAttrInt(map.Attribute("minx"));
    level.mapMaxX = XmlHelper::GetAttrInt(map.Attribute("maxx"));
    level.mapMinY = XmlHelper::GetAttrInt(map.Attribute("miny"));
    level.mapMaxY = XmlHelper::GetAttrInt(map.Attribute("maxy"));
    level.mapCellW = ReadCellSize(map.Attribute("cellw"));
    level.mapCellH = ReadCellSize(map.Attribute("cellh"));
    // A map may be split over several elements. Their cells are appended in file order, so runs of
    // three and two cells make one list of five. Nothing is cleared first, which relies on the
    // level being new.
    for (const XmlNode& run : map.Children("mapdata")) {
        const std::vector<int> cells = Utils::HexArrayFromString(XmlHelper::GetAttrString(run.Attribute("a")));
        level.map.insert(level.map.end(), cells.begin(), cells.end());
    }
}

// The header. The editor also writes "desc" and a "marrowby" element, which are not read.
void PreLoadLevel(Level& level, const XmlNode& element) {
    // Stored progress finds its level by this id. Changing an id in the file parts the level from
    // its saved record, which FromByteArray then reports and skips.
    level.id = XmlHelper::GetAttrString(element.Attribute("id"), "1");
    level.name = XmlHelper::GetAttrString(element.Attribute("name"), "undefined");
    level.displayName = XmlHelper::GetAttrString(element.Attribute("displayname"), "undefined");
    level.category = XmlHelper::GetAttrInt(element.Attribute("category"));
    level.bgFrame = XmlHelper::GetAttrInt(element.Attribute("bg"), 1);
    level.creator = XmlHelper::GetAttrString(element.Attribute("creator"));
    for (const XmlNode& screen : element.Children("helpscreen")) {
        level.helpscreenFrames.push_back(XmlHelper::GetAttrInt(screen.Attribute("frame")));
    }
}

// Fills in what PreLoadLevel leaves out. The three Levels loaders take the same element, and each
// picks its own kind of child from it.
void LoadLevel(Level& level, const XmlNode& element) {
    level.backgroundLevelID = XmlHelper::GetAttrString(element.Child("backgroundlevel").Attribute("id"));
    Levels::LoadLines(level, element);
    Levels::LoadObjects(level, element);
    Levels::LoadJoints(level, element);
    // Without a map element LoadMap is not run, so the map fields keep what a new Level starts
    // with.
    if (const XmlNode map = element.Child("map")) LoadMap(level, map);
    level.fullyLoaded = true;
}

}  // namespace

// Game::objectDefs has to be filled before this runs, because LoadObjects looks up the type of
// each grouped object there and drops those it does not find.
void Levels::LoadAll() {
    LoadLevels();
    LoadTemplates();
}

// Builds new Level objects, so progress held in the old ones is not carried over. ClearAll or
// FromByteArray has to come after this call, not before it.
void Levels::LoadLevels() {
    list.clear();
    for (const XmlNode& element : ExternalData::levelsXml.Root().Children("level")) {
        // The reference is to the Level on the heap and not to the list's slot, so it would stay
        // valid even if the list moved its pointers while growing.
        Level& level = *list.emplace_back(std::make_shared<Level>());
        PreLoadLevel(level, element);
        LoadLevel(level, element);
    }
}

void Levels::LoadTemplates() {
    templates.clear();
    for (const XmlNode& element : ExternalData::LayoutTemplatesXML.Root().Children("template")) {
        LayoutTemplate& layout = *templates.emplace_back(std::make_shared<LayoutTemplate>());
        layout.id = XmlHelper::GetAttrString(element.Attribute("id"), "1");
        LoadObjects(layout, element);
        LoadLines(layout, element);
        LoadJoints(layout, element);
    }
    // The document is emptied once it has been read, unlike levelsXml, so it has to be filled
    // again before another call.
    ExternalData::LayoutTemplatesXML = {};
}

// In the file's order, grouped or not. A grouped object gains its definition's defaults, and is dropped when there is
// no such definition. An ungrouped one is taken as it stands.
void Levels::LoadObjects(LevelItems& record, const XmlNode& element) {
    record.instances.clear();
    // Walks all children instead of asking for one name at a time, because that is what keeps
    // single objects and groups in their mixed order.
    for (const XmlNode& child : element.Children()) {
        if (child.Name() == "obj") record.instances.push_back(ReadObject(child, ""));
        if (child.Name() != "objgroup") continue;
        for (const XmlNode& object : child.Children("obj")) {
            const PhysObj* definition = Game::objectDefs.FindByName(XmlHelper::GetAttrString(object.Attribute("type")));
            if (definition == nullptr) continue;
            // The comma parts the defaults from the stored text: defaults "a=1,b=2" and stored
            // "b=5" give "a=1,b=2,b=5". Without it the last default and the first stored name
            // would run together.
            record.instances.push_back(ReadObject(object, definition->GetInstanceParamsAsString() + ","));
        }
    }
}

void Levels::LoadLines(LevelItems& record, const XmlNode& element) {
    record.lines.clear();
    for (const XmlNode& child : element.Children("line")) {
        EdLine& line = *record.lines.emplace_back(std::make_shared<EdLine>());
        line.id = XmlHelper::GetAttrString(child.Attribute("id"));
        line.type = XmlHelper::GetAttrInt(child.Attribute("type"));
        // As with map data, the points may come in several runs, which are joined in file order
        // into one outline.
        for (const XmlNode& run : child.Children("points")) {
            const std::vector<Point> points = Utils::PointArrayFromString(XmlHelper::GetAttrString(run.Attribute("a")));
            line.points.insert(line.points.end(), points.begin(), points.end());
        }
        // ValuesFromString changes only entries that exist, so a name that a new EdLine does not
        // already carry is ignored, and a parameter missing from the file keeps its initial value.
        line.objParameters->ValuesFromString(XmlHelper::GetAttrString(child.Attribute("params")));
    }
}

void Levels::LoadJoints(LevelItems& record, const XmlNode& element) {
    record.joints.clear();
    // Joints from all groups end up in one flat list, in file order. Which group a joint came from
    // is not kept.
    for (const XmlNode& group : element.Children("joints")) {
        for (const XmlNode& joint : group.Children("joint")) {
            record.joints.emplace_back(std::make_shared<EdJoint>())->FromXml(joint);
        }
    }
}

}  // namespace quendral
