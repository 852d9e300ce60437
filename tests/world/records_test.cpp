// Parameters, definitions, levels and joints as records and as text.
#include <fmt/format.h>

#include <chrono>

#include "platform/storage/byte_buffer.h"
#include "world/definitions/phys_obj_material.h"
#include "world/loaded_world.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;
using Parameters = LoadedWorld;
using Definitions = LoadedWorld;
using LevelFile = LoadedWorld;
using Progress = LoadedWorld;
using Joints = LoadedWorld;

ObjParameters ListOf(std::string_view text) {
    ObjParameters list;
    list.CreateAllFromString(text);
    return list;
}

TEST_F(Parameters, TheFirstRegistrationGivesTheDefaultAndTheLastTheRange) {
    // general_timer is already registered with the default 1. This second call offers 9, which is
    // dropped, while its step of 0.5 replaces the earlier one.
    ObjectParameters::AddParamNumber("general_timer", 9, true, false, 2, 0, 0.5);
    const ObjParam& timer = *ObjectParameters::GetObjectParamByName("general_timer");
    EXPECT_EQ(timer.defaultValue, "1");
    EXPECT_EQ(timer.number_step, 0.5);
    EXPECT_EQ(ObjectParameters::GetDefault("game_layer"), "Trace_Background");
    EXPECT_EQ(ObjectParameters::GetDefault("line_material"), "wall");
    // A registered parameter may have an empty default, which differs from an unknown name: that
    // one gives no value at all.
    EXPECT_EQ(ObjectParameters::GetDefault("path_line"), "");
    EXPECT_EQ(ObjectParameters::GetDefault("unheard_of"), std::nullopt);
    EXPECT_EQ(ObjectParameters::GetObjectParamByName("po_material")->valueList.size(), Game::physMaterials.size());

    // InitOnce does its work again when called again. With no materials to choose from it logs an
    // error, and a line made afterwards has an empty line_material where it would have had wall.
    PolyMaterials::list.clear();
    PolyDefs::InitOnce();
    EXPECT_TRUE(ErrorLogged("no line materials"));
    EXPECT_EQ(EdLine().objParameters->GetParam("line_material"), "");
}

// A short list is searched along and a long one through a table of its names, which must read alike.
TEST_F(Parameters, ListsKeepTheFirstPlaceAndTheLastValue) {
    // The repeated a keeps its place before b but takes the later 3, and the trailing comma adds
    // no entry. A name without an equals sign takes its registered default, 1 for general_timer,
    // or the word null when it is not registered, as with odd.
    const std::pair<std::string, std::string> cases[] = {
        {"a=1,b=2,a=3,", "a=3,b=2"}, {"general_timer,odd", "general_timer=1,odd=null"}, {"", ""}};
    std::string before;
    // Forty names that clash with none of the cases make the list long, so the same text is read
    // both ways.
    for (int i = 0; i < 40; ++i) before += fmt::format("f{}={},", i, i);
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(ListOf(text).ToString(), written);
        const std::string longList = ListOf(before + text).ToString();
        // The prefix ends in a comma, which ToString does not write after the last entry. It is
        // therefore cut off when the case adds nothing behind it.
        EXPECT_EQ(longList, before.substr(0, before.size() - (written.empty() ? 1 : 0)) + written) << text;
    }

    ObjParameters list = ListOf("a=1,b=-1.9");
    // The third argument keeps the entry out of ToString, so hidden does not appear in the text
    // below.
    list.Add("hidden", "x", true);
    // This fills entries that exist and adds none, so c=5 is ignored and b stays. A bare a becomes
    // true here, whereas CreateAllFromString gives an unregistered bare name the word null.
    list.ValuesFromString("a,c=5");
    EXPECT_EQ(list.ToString(), "a=true,b=-1.9");
    // The fraction is cut off towards zero: -1.9 gives -1, not -2.
    EXPECT_EQ(list.GetValueInt("b"), -1);
}

// A file may give an object any number of parameters: 200,000 of them, in under 2 MB, once took 100 s to read, as
// each looked for its name along those before it. The clock only bounds the test.
TEST_F(Parameters, AListOfManyParametersReadsInOnePass) {
    constexpr int count = 200'000;
    std::string text;
    for (int i = 0; i < count; ++i) text += fmt::format("p{}={},", i, i);
    const auto started = std::chrono::steady_clock::now();
    // The second p7 must find the entry at index 7 and overwrite it. The count therefore stays
    // 200,000 and the last entry is still p199999.
    const ObjParameters list = ListOf(text + "p7=again");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    ASSERT_EQ(list.list.size(), size_t{count});
    EXPECT_EQ(list.list[7].Text(), "again");
    EXPECT_EQ(list.list.back().Text(), std::to_string(count - 1));
}

TEST_F(Parameters, AMultiSelectionMarksDisagreementAndNeverWritesTheMarkIntoAField) {
    // The two crates share the scale 2 but differ in rotation, 10 against 20, and in the flip,
    // which only the first one has.
    const auto a = Levels::CreateLevelObjInstanceAt("crate", 0, 0, 10, 2, "", "", true);
    const auto b = Levels::CreateLevelObjInstanceAt("crate", 0, 0, 20, 2);
    ObjParameters panel;
    // The first crate is added again at the end to show that a mark stays: its rotation of 10
    // equals the first value seen, yet the field still reads ---- because 20 came between.
    for (const auto& object : {a, b, a}) panel.AddMultiParameters(object->GetStandardParameters().get());
    EXPECT_EQ(panel.ToString(), "obj_rot=----,obj_scale=2,obj_xflip=----");
    EXPECT_TRUE(panel.list[0].multipleValues);

    panel.SetParam("obj_scale", "0.5");
    // The whole panel is applied, marked entries included. Those must be passed over, so the crate
    // keeps its rotation of 10 and its flip, and takes just the new scale.
    for (const ObjParameter& entry : panel.list) a->SetStandardParameter(entry);
    EXPECT_EQ(a->GetStandardParameters()->ToStringAll(), "obj_rot=10,obj_scale=0.5,obj_xflip=true");
}

TEST_F(Parameters, AVectorFieldTakesOnlyThePiecesThatAreThere) {
    struct Node : ParameterOwner {
        // Every name leads to the same vector, so the list entry and the node are tied together
        // whatever name is asked for.
        BoundField FindBoundField(std::string_view) override { return &size; }
        Vector3D size{1, 2, 3};
    } node;
    ObjParameters list;
    // The entry starts with an empty value, so the 2 and 3 in the first result can only come from
    // the node.
    list.Add("size", "", true, "size", "vector3");
    for (const auto& [typed, kept] : {std::pair{"7", "7.2.3"}, {"x.8", "7.8.3"}, {"1.5.2.9", "1.5.2"}}) {
        ObjParameter edit = list.list[0];
        edit.value = typed;
        list.ParameterChanged(edit, node);
        list.CopyParamsToOriginalObject(node);
        EXPECT_EQ(list.GetParam("size"), kept);
    }
}

TEST_F(Parameters, AnEditorLayerOutsideTheEightCountsAsTheFirst) {
    // The text counts from 1 and the result from 0, so 3 gives 2 and 8 gives 7, the last layer.
    // Empty text, 0, 9 and a word are all outside the range and give 0.
    for (const auto& [text, layer] : {std::pair{"3", 2}, {"8", 7}, {"", 0}, {"0", 0}, {"9", 0}, {"top", 0}}) {
        EdLine line;
        line.objParameters->SetParam("editor_layer", text);
        EXPECT_EQ(line.GetCurrentLayer(), layer) << text;
    }
}

TEST_F(Definitions, MaterialsAndLayersTakeTheirFallbacks) {
    const PolyMaterial& loose = *PolyMaterials::GetByName("loose");
    EXPECT_THAT((std::array{loose.fillFrame, loose.fillFrame1, loose.fillFrame2}), ElementsAre(5, -1, 0));
    EXPECT_EQ(loose.materialName, "average");
    EXPECT_EQ(PolyMaterials::GetByName("zone")->collisionCategory, 8);
    EXPECT_EQ(PolyMaterials::GetByName("zone")->collisionMask, 0);
    EXPECT_EQ(GameLayers::GetZPosByName("Tint"), -100);
    EXPECT_EQ(GameLayers::GetZPosByName("Grass"), 0);

    PhysObj_Material material;
    // An unreadable number does not stop the reading: it is logged with the material's name and a
    // default stands in for it, while the readable friction is kept.
    material.FromXML(XmlDocument::Parse(R"(<material name="odd" density="lots" friction_static="0.3" />)").Root());
    EXPECT_EQ(material.MakePhysMaterial(), (Material{1, 0.3, 0.3, 0.3, 1}));
    EXPECT_TRUE(ErrorLogged("density is no number in physics material: odd"));
}

TEST_F(Definitions, AreWrittenInTheStoredLayoutAndReadBackTheSame) {
    PhysObj definition;
    // The input is deliberately uneven: truth values are spelled True, 1 and true, pairs come with
    // one, two and three pieces, editor_layer appears twice, and the marker stands last.
    definition.FromXml(XmlDocument::Parse(R"(
        <physobj name="a &quot;b&quot; &lt;&amp;" inlibrary="True" initfunction="InitMine" zpos="-0.5">
            <body fixed="1" pos="1,2,3">
                <shape type="poly" col="8" rot="90" vertices="10,0, 0,0" material="average" />
                <shape type="circle" name="eye" sensor="8,15" pos="1, 2" radius="4" shiftcom="true" />
            </body>
            <graphic clip="Flags" /><graphic clip="Bomb" frame="2" pos="3,4" rot="45" />
            <parameter name="editor_layer" def="2" /><parameter name="editor_layer" def="3" />
            <marker x="-35" radius="7.9" data="a&amp;b" />
        </physobj>)")
                           .Root());

    // The writer has its own order, markers, parameters, graphics, then bodies, whatever order was
    // read. A pair without exactly two pieces becomes 0,0, as with col 8 and pos 1,2,3. The radius
    // 7.9 is cut to 7, and the first editor_layer wins. The polygon's 90 degrees are worked into
    // its vertices and written back as rot 0, so 10,0 becomes 0,10 but for a rounding remainder in
    // x.
    const std::string expected =
        "<physobj name =\"a &quot;b&quot; &lt;&amp;\" inlibrary=\"true\" initfunction=\"InitMine\" initparams=\"\" "
        "initfunction2=\"\" editorrender=\"null\" \n"
        "libclass=\"\" hasphysics=\"true\" staticobj=\"false\" snaptofloor=\"false\" takesurfaceang=\"false\" "
        "zpos=\"-0.5\" wakefunction=\"\" >\n"
        "\t<marker frame=\"0\" x=\"-35\" y=\"0\" type=\"\" radius=\"7\" data=\"a&amp;b\" />\n"
        "\t<parameter name=\"editor_layer\" def=\"2\" />\n"
        "\t<parameter name=\"game_layer\" def=\"true\" />\n"
        "\t<parameter name=\"fixed\" def=\"true\" />\n"
        "\t<graphic clip=\"Flags\" frame=\"0\" pos=\"0,0\" rot=\"0\" />\n"
        "\t<graphic clip=\"Bomb\" frame=\"2\" pos=\"3,4\" rot=\"45\" />\n"
        "\t<body name=\"\" pos=\"0,0\" fixed=\"true\" >\n"
        "\t\t<shape type=\"poly\" name=\"\" col=\"0,0\" sensor=\"0,0\" shiftcom=\"false\" rot=\"0\" "
        "vertices=\"6.123233995736766e-16,10, 0,0\" material=\"average\" />\n"
        "\t\t<shape type=\"circle\" name=\"eye\" col=\"0,0\" sensor=\"8,15\" shiftcom=\"true\" pos=\"1,2\" "
        "radius=\"4\" material=\"\" />\n"
        "\t</body>\n"
        "</physobj>\n";
    EXPECT_EQ(definition.ToXML(), expected);

    PhysObjs library;
    // Reading the written text must change nothing more. Had the rotation been written along with
    // the turned vertices, the polygon would turn a second time here.
    library.InitFromXml(XmlDocument::Parse("<data>" + expected + "</data>").Root());
    library.list[0]->SetFromObjParameters();
    EXPECT_EQ(library.ToXML(), "<data>\n" + expected + "\n</data>\n");
    // A definition without this function writes the word null, which must not be read back as the
    // name of one.
    EXPECT_FALSE(library.list[0]->HasEditorRenderFunction());
}

TEST_F(Definitions, MarkersArePickedInOrderInsideTheirRadius) {
    EdObjMarkers markers;
    const auto first = markers.Add(0, 0, "normal", "flag", 10);
    const auto second = markers.Add(5, 0, "normal", "flag", 10);
    // The point 9,0 lies within both circles, 9 from the first and 4 from the second, and the
    // earlier marker wins.
    EXPECT_EQ(markers.TestPickLocalSpace(9, 0), first);
    // The radius itself is outside: 10 from the first marker is no hit, so the second is picked at
    // a distance of 5. At 15 the second is missed in the same way.
    EXPECT_EQ(markers.TestPickLocalSpace(10, 0), second);
    EXPECT_EQ(markers.TestPickLocalSpace(15, 0), nullptr);
    markers.Delete(first.get());
    EXPECT_EQ(markers.GetSingleByData("flag"), second.get());
    // Deleting closes the gap, so one marker is left at index 0 and an index past the end gives
    // null.
    EXPECT_EQ(markers.Get(1), nullptr);
}

std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<EdObj>>& objects) {
    std::vector<std::string> ids;
    for (const auto& object : objects) ids.push_back(object->id);
    return ids;
}

// Many lines or objects that each pass their own checks still add up, so play takes those that fit the budget. The
// record keeps the rest in their places, for the editor and its files. The level's LevelInfo is played wherever it
// stands.
TEST_F(LevelFile, PlaySetsAsideWhatLiesBeyondTheBudgetAndTheRecordKeepsIt) {
    std::string points;
    for (int i = 0; i < 4000; ++i) points += fmt::format("{}{},{}", i == 0 ? "" : ", ", i, i % 2);
    std::string level = R"(<levels><level id="9" name="crowded">)";
    // Seventeen lines of 4,000 corners make 68,000, so the last one breaks the limit of 65,536
    // though none does so alone.
    for (int i = 0; i < 17; ++i) level += fmt::format(R"(<line id="l{}" type="0"><points a="{}"/></line>)", i, points);
    for (int i = 0; i < 10'001; ++i) level += fmt::format(R"(<obj id="o{}" type="crate" x="0" y="0"/>)", i);
    // LevelInfo comes after 10,001 crates, so by its place alone it would fall beyond the 10,000
    // objects that play takes.
    level += R"(<obj id="info" type="LevelInfo"/>)";
    // LoadAll reads the levels from this static document, so replacing it swaps the fixture's
    // levels for this one.
    ExternalData::levelsXml = XmlDocument::TryParse(level + "</level></levels>");
    Levels::LoadAll();
    Level& loaded = *Levels::list.at(0);
    const std::vector<std::string> ids = IdsOf(loaded.instances);
    EXPECT_EQ(std::pair(loaded.lines.size(), ids.size()), std::pair(17UL, 10'002UL));
    EXPECT_EQ(Levels::OverBudget(loaded), "68000 corners of lines, over 65536 and 10002 objects, over 10000");

    // The second round finds a level already within the budget. It must neither set more aside nor
    // lose what the first round put away.
    for (int start = 0; start < 2; ++start) Levels::SetAsideBeyondBudget(loaded);
    EXPECT_EQ(loaded.lines.size(), 16U) << "16 of 4000 corners fit into 65,536";
    EXPECT_EQ(loaded.lines.back()->id, "l15");
    EXPECT_EQ(loaded.instances.size(), 10'000U);
    // LevelInfo takes one of the 10,000 places, which leaves 9,999 for crates: o0 to o9998 play,
    // and o9999 and o10000 do not.
    EXPECT_EQ(std::pair(loaded.instances[9'998]->id, loaded.instances.back()->id), std::pair("o9998"s, "info"s));
    // There are three entries for objects although two crates are out of play. Joining this list
    // to the played one would give 10,003 instead of 10,002, so the full record has to come from
    // AllInstances.
    EXPECT_EQ(std::pair(loaded.linesBeyondBudget.size(), loaded.instancesBeyondBudget.size()), std::pair(1UL, 3UL));
    EXPECT_EQ(Levels::OverBudget(loaded), "");
    EXPECT_TRUE(IdsOf(Levels::AllInstances(loaded)) == ids);
    EXPECT_TRUE(
        ErrorLogged("level crowded: it has 68000 corners of lines, over 65536 and 10002 objects, over 10000; "
                    "play leaves out what lies beyond"));

    // Both lists return to their stored order and the lists beyond the budget are emptied, so l16
    // is the last line again.
    Levels::TakeBackSetAside();
    EXPECT_TRUE(IdsOf(loaded.instances) == ids);
    EXPECT_EQ(loaded.lines.back()->id, "l16");
    EXPECT_EQ(std::pair(loaded.linesBeyondBudget.size(), loaded.instancesBeyondBudget.size()), std::pair(0UL, 0UL));
}

TEST_F(LevelFile, GroupedObjectsGainTheirDefinitionsDefaultsAndOthersStandAsStored) {
    const Level& level = *Levels::GetCurrent();
    ASSERT_EQ(level.instances.size(), 7u);
    // In the file's order, the ungrouped one first.
    const EdObj& wheel = *level.instances.at(1);
    EXPECT_EQ(wheel.objParameters->ToString(), "game_layer=Player,editor_layer=1,fixed=false,mission=1");
    // The export leaves out mission, which the object carries but its definition does not name.
    EXPECT_EQ(wheel.GetParameterListForExport(), "game_layer=Player,editor_layer=1,fixed=false");
    EXPECT_EQ(level.instances.front()->objParameters->ToString(), "mission=2");
    // An ungrouped object is not filled up on loading, so its definition's parameters are exported
    // with empty values, and mission is again left out.
    EXPECT_EQ(level.instances.front()->GetParameterListForExport(), "editor_layer=,game_layer=");
    EXPECT_EQ(level.instances.back()->id, "ball");
    EXPECT_EQ(Levels::templates.at(0)->instances.size(), 2u);
}

TEST_F(LevelFile, ReadsHeadersLinesAndMapsWithTheirDefaults) {
    const Level& level = *Levels::GetCurrent();
    EXPECT_EQ(level.creator + level.description, "Ann");
    EXPECT_THAT(level.helpscreenFrames, ElementsAre(4));
    EXPECT_EQ(Levels::GetCurrentBackgroundLevel(), Levels::GetLevel(1));
    EXPECT_EQ(level.lines[0]->GetNumPoints(), 4);
    EXPECT_EQ(level.lines[0]->objParameters->ToString(),
              "editor_layer=1,game_layer=Centre,line_material=wall,line_spline=false,surface_depth=10,"
              "surface_random=20,poly_tex_rotation=0,poly_tex_scale=1");
    EXPECT_THAT(level.map, ElementsAre(0, 1, 0, 7));
    EXPECT_EQ(level.mapCellW, 32);
    // Map coordinates may be negative: -1,1 reaches the last entry, the only 7 in the map.
    EXPECT_EQ(level.GetMapCell(-1, 1), 7);
    EXPECT_EQ(level.GetMapCell(1, 1), 0);

    const Level& bare = *Levels::GetLevel(2);
    EXPECT_EQ(std::tie(bare.id, bare.name, bare.bgFrame, bare.mapCellW), std::tuple("1", "undefined", 1, 16));
    // A joint stored with almost nothing reads as a rev joint at 0,0 and keeps its parameters
    // empty. Reading does not add the default set that SetType gives.
    EXPECT_EQ(bare.joints.at(0)->GetExportXMLString(),
              "\t\t<joint type=\"rev\" id=\"\" objid0=\"\" objid1=\"\" x=\"0\" y=\"0\" params=\"\" />");
}

TEST_F(LevelFile, TheCurrentLevelWrapsAndIsFoundByItsLastName) {
    // Stepping back from index 0 goes round to 2, the last of the three levels, and stepping
    // forward returns to 0.
    Levels::DecrementLevel();
    EXPECT_EQ(Levels::currentIndex, 2);
    Levels::IncrementLevel();
    EXPECT_EQ(Levels::currentIndex, 0);
    // The two lookups disagree on a repeated name: setting the current level settles on the last
    // match, index 1, while asking for the index gives the first, 0. One cannot stand in for the
    // other.
    Levels::SetCurrentByName("twin");
    EXPECT_EQ(Levels::currentIndex, 1);
    EXPECT_EQ(Levels::GetLevelIndexByName("twin"), 0);
}

TEST_F(LevelFile, CopiesShareNothingAndOnlyClonesKeepTheId) {
    const Level& level = *Levels::GetCurrent();
    level.joints[1]->dist_min = 5;
    // Clone does not carry dist_min over: the source holds 5 and the copy holds NaN. NaN is
    // unequal even to itself, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(level.joints[1]->Clone()->dist_min));
    const std::pair<EditableObjectBase*, std::shared_ptr<EditableObjectBase>> cases[] = {
        {level.instances[0].get(), level.instances[0]->Clone()},
        {level.lines[0].get(), level.lines[0]->Clone()},
        {level.joints[1].get(), level.joints[1]->Clone()}};
    for (const auto& [source, clone] : cases) {
        EXPECT_EQ(clone->id, source->id);
        EXPECT_EQ(source->Duplicate()->id, "");
        // This compares the pointers and the next line the contents: the copy needs a parameter
        // list of its own with the same text.
        EXPECT_NE(clone->objParameters, source->objParameters);
        EXPECT_EQ(clone->objParameters->ToString(), source->objParameters->ToString());
        clone->MoveBy(3, 4);
        // Copies start in the source's place, so a difference of exactly 3,4 also proves that the
        // source stayed put. Had the two shared their points, it would be 0,0.
        EXPECT_THAT(clone->GetCentreHandle() - source->GetCentreHandle(), IsAt(3, 4));
    }
}

TEST_F(Joints, AreWrittenByTypeAndReadBackTheSame) {
    const auto& joints = Levels::GetCurrent()->joints;
    // These characters would break the attribute if written as they are, so the id also tests the
    // escaping in the round trip below.
    joints[1]->id = "<\"&";
    EXPECT_EQ(
        joints[1]->GetExportXMLString(),
        "\t\t<joint type=\"dist\" id=\"&lt;&quot;&amp;\" objid0=\"block\" objid1=\"weight\" x0=\"450\" y0=\"-400\" "
        "x1=\"400\" y1=\"-200\" params=\"collide_joined=false,dist_soft=false,dist_soft_frequency=0.5,"
        "dist_limit=0,joint_initfunction=InitJoint_Render\" />");
    EXPECT_FALSE(joints[0]->objParameters->Exists("dist_limit"));
    for (const auto& joint : joints) {
        EdJoint read;
        read.FromXml(XmlDocument::Parse(joint->GetExportXMLString()).Root());
        EXPECT_EQ(read.GetExportXMLString(), joint->GetExportXMLString());
    }
    // A line joint has no form in the file, so it is written as empty text, not as an element
    // without a type.
    joints[0]->SetType(EdJoint::Type_Line);
    EXPECT_EQ(joints[0]->GetExportXMLString(), "");
}

TEST_F(Joints, OfEachTypeWriteTheirDefaultSetsInOrder) {
    const std::string ends = "\t\t<joint type=";
    const struct {
        int type;
        std::string text;  // after the type; empty for a type that files do not hold
    } cases[] = {
        {EdJoint::Type_Rev,
         "\"rev\" id=\"\" objid0=\"A\" objid1=\"B\" x=\"100\" y=\"250\" params=\"collide_joined=false,rev_soft=false,"
         "rev_soft_frequency=0.5,rev_enablelimit=false,rev_lowerangle=0,rev_upperangle=0,rev_enablemotor=false,"
         "rev_motorrate=0,rev_motorratio=0,rev_motormax=10000,joint_initfunction=InitGameObjJoint_Null\" />"},
        {EdJoint::Type_Distance,
         "\"dist\" id=\"\" objid0=\"A\" objid1=\"B\" x0=\"100\" y0=\"250\" x1=\"-3\" y1=\"0.5\" "
         "params=\"collide_joined=false,dist_soft=false,dist_soft_frequency=0.5,dist_limit=0,"
         "joint_initfunction=InitGameObjJoint_Null\" />"},
        {EdJoint::Type_Prismatic,
         "\"prism\" id=\"\" objid0=\"A\" objid1=\"B\" x0=\"100\" y0=\"250\" x1=\"-3\" y1=\"0.5\" "
         "params=\"collide_joined=false,prismatic_enablelimit=false,prismatic_lowertranslation=0,"
         "prismatic_uppertranslation=0,prismatic_enablemotor=false,prismatic_motorspeed=0,prismatic_maxmotorforce=0,"
         "joint_initfunction=InitGameObjJoint_Null\" />"},
        {EdJoint::Type_Weld,
         "\"weld\" id=\"\" objid0=\"A\" objid1=\"B\" "
         "params=\"collide_joined=false,weld_soft=false,weld_soft_frequency=0.5\" />"},
        {EdJoint::Type_Switch, "\"switch\" id=\"\" objid0=\"A\" objid1=\"B\" params=\"\" />"},
        {EdJoint::Type_LogicLink, "\"logic\" id=\"\" objid0=\"A\" objid1=\"B\" params=\"\" />"},
        {EdJoint::Type_Mouse, ""},
        {EdJoint::Type_Pulley, ""},
        {EdJoint::Type_Line, ""},
    };
    for (const auto& c : cases) {
        EdJoint joint;
        // Starting from rev shows that a change of type replaces the default set: none of the rev_
        // entries may remain in a weld joint, and setting rev twice may not double them.
        joint.SetType(EdJoint::Type_Rev);
        joint.SetType(c.type);
        joint.obj0Name = "A";
        joint.obj1Name = "B";
        // The same point goes into the first position field of each kind, so the expected text
        // shows which fields a type writes without a setup of its own per case.
        joint.rev_pos = joint.dist_pos0 = joint.prism_pos = {100, 250};
        joint.dist_pos1 = joint.prism_pos1 = {-3, 0.5};
        const std::string written = joint.GetExportXMLString();
        EXPECT_EQ(written, c.text.empty() ? "" : ends + c.text) << c.type;
        // A type without a file form has nothing to read back.
        if (written.empty()) continue;
        EdJoint read;
        read.FromXml(XmlDocument::Parse(written).Root());
        EXPECT_EQ(read.type, c.type);
        EXPECT_EQ(read.GetExportXMLString(), written);
    }
}

TEST_F(Progress, IsStoredInItsFixedOrderAndMatchedById) {
    // With the first level gone the section holds records for the others only, so after the reload
    // a record's position no longer matches its level's index.
    Levels::list.erase(Levels::list.begin());
    Levels::ClearAll();
    Level& level = *Levels::GetLevelById("1");
    // 258 is 1 × 256 + 2, so two different bytes are set and a swapped byte order would show.
    level.bestScore = 258;
    level.complete = level.beenPlayed = true;
    level.rating = 3;
    ByteWriter writer;
    Levels::ToByteArray(writer);
    const unsigned char record[] = {0,    1, '1', 0, 0, 1, 2, 0, 1, 1,    0x3b, 0x9a, 0xc9, 0xff, 0x3b, 0x9a, 0xc9,
                                    0xff, 0, 1,   0, 0, 0, 3, 0, 1, 0x86, 0x9f, 0,    0,    0,    0,    0};
    // The level is the last in the list, so its record closes the section. The bytes before it
    // belong to the rest and are not compared.
    EXPECT_TRUE(writer.Data().ends_with(std::string(std::begin(record), std::end(record))));

    Levels::LoadAll();
    // The saved id behind now has no level. Its record must be logged and passed over, with the
    // reader left at the start of the next one, or level 1 would not get its score back.
    Levels::GetLevelById("behind")->id = "renamed";
    ByteReader reader(writer.Data());
    ASSERT_TRUE(Levels::FromByteArray(reader));
    EXPECT_EQ(Levels::GetLevelById("1")->bestScore, 258);
    EXPECT_EQ(Levels::CountPerfectLevels(), 1);
    EXPECT_TRUE(ErrorLogged("ERROR! Level loaded ID can't be found behind"));
}

TEST_F(Progress, ADamagedSectionChangesNothing) {
    Levels::GetCurrent()->bestScore = 7;
    ByteWriter writer;
    Levels::ToByteArray(writer);
    Levels::ClearAll();
    const Bytes& whole = writer.Data();
    // One copy lacks its last byte and two have another first byte. In the short one the current
    // level's record is still complete, so a reader that applied records as it went would bring
    // back the 7. The expected 0 means that everything is checked before anything is stored.
    for (const Bytes& damaged :
         {whole.substr(0, whole.size() - 1), "\x7f" + whole.substr(1), "\xff" + whole.substr(1)}) {
        ByteReader reader(damaged);
        EXPECT_FALSE(Levels::FromByteArray(reader));
        EXPECT_EQ(Levels::GetCurrent()->bestScore, 0);
    }
}

}  // namespace
}  // namespace quendral
