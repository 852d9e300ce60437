/*
 * Drives the editor's page mode through scripted input and checks what the input does to the
 * layout. The fixture starts a game, waits for the page mode and swaps in a small layout. Tests
 * then play commands such as clicks, drags, key presses and menu entries, and compare instance
 * positions, selection order, undo counts and console lines with expected values. Game, layout and
 * mode are reached through global state, so a step builds on the selection and page that earlier
 * steps left. The last test has no fixture, since it starts two games itself.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "editor/modes/pages/edit_mode_ui.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "platform/app/app.h"
#include "platform/storage/files.h"
#include "platform/storage/xml.h"
#include "support/game_state.h"
#include "support/running_game.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The editor, open on a page of three boxes. "a" lies in front, and "c" is a frame that holds a box.
class PageEditor : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Play("press space\nrun 2\nexpect editor.mode == ui"));
        // Loaded after the editor is open, so that it takes the place of the fixture folder's
        // layout. The third number of pos is the depth, and the lower one lies in front: a at -10,
        // then c at 0, then b at 5.
        UIX::LoadLayout(XmlDocument::Parse(R"(<data>
            <page name="first">
              <instance component="box" params="uix_instancename=a" pos="300,300,-10" scale="1,1" alpha="1"/>
              <instance component="box" params="uix_instancename=b" pos="100,400,5" scale="1,1" alpha="1"/>
              <instance component="frame" params="uix_instancename=c" pos="200,330,0" scale="1,1" alpha="1"/>
            </page>
            <page name="second"/>
            <component name="box" type="normal"><collision type="rectangle" values="-20,-20,20,20"/></component>
            <component name="frame" type="normal"><instance component="box" pos="0,0,0" scale="1,1" alpha="1"/></component>
            </data>)")
                            .Root());
    }

    static EditMode_UI& Mode() { return *PhysEditor::editModeObj_UI; }

    // Gives the first match on the mode's page, so "" finds the first instance without a name. A
    // missing name throws, which fails the test instead of handing back a null to follow.
    static UIX_Instance& Named(const std::string& name) {
        for (const auto& instance : Mode().GetPageDef().instances) {
            if (instance->GetInstanceName() == name) return *instance;
        }
        throw std::out_of_range(name);
    }

    // In the fixed order a, b, c, whatever the order of the page or the selection, so that results
    // compare directly with the tables below.
    static std::vector<Point> Places() {
        return {{Named("a").x, Named("a").y}, {Named("b").x, Named("b").y}, {Named("c").x, Named("c").y}};
    }

    // The names run together in the order of the selection, so "ac" and "ca" differ and a
    // comparison checks the order too.
    static std::string Selection() {
        std::string names;
        for (const auto& instance : Mode().selectedObjects) names += instance->GetInstanceName();
        return names;
    }

    // A click on a selected instance takes it out again, so this needs an empty selection to begin
    // with. It ends in a line break so that further commands can be appended.
    static constexpr const char* selectAll = "click 300 300\nclick 100 400\nclick 200 330\n";
    RunningGame game{{"--developer", "--data", "tests/fixtures/straight"}};
};

TEST_F(PageEditor, SelectsByClickAndByBox) {
    // Puts b ten pixels from a, so that the click at 305,305 falls on both and the depth decides.
    // The click at 700,400 hits nothing and leaves the selection alone.
    Named("b").x = Named("b").y = 310;
    ASSERT_TRUE(game.Play("click 305 305\nclick 200 330\nclick 700 400"));
    EXPECT_EQ(Selection(), "ac") << "the front one of two, and the holder of a child";
    ASSERT_TRUE(game.Play("click 305 305"));
    EXPECT_EQ(Selection(), "c");
    // The box reaches into the area of the child that c holds, 180 to 220 by 310 to 350, but stops
    // short of c's own position at 200,330. The selection becomes empty, since a box replaces what
    // was selected.
    ASSERT_TRUE(game.Play("hold shift\ndrag 150 250 195 325\nhold\nrun 1"));
    EXPECT_EQ(Selection(), "") << "a box does not look inside components";
    // Dragged from the lower right to the upper left, which must select the same as the other way
    // round. Here b comes before a, though a stands first on the page.
    ASSERT_TRUE(game.Play("hold shift\ndrag 350 350 250 250\nhold\nrun 1"));
    EXPECT_EQ(Selection(), "ba");
}

TEST_F(PageEditor, DragsMoveScaleAndTurnAndUndoTakesThemBack) {
    // The move adds 40,-20 and num6 another 10 to x, which takes a from 300,300 to 350,280. In the
    // scaling drag 100 pixels add 1, so 50,20 gives 1.5 and 1.2. In the turning drag 100 pixels
    // make one radian, about 57.3 degrees. The four edits leave three undo entries, and three
    // presses of u take them all back.
    ASSERT_TRUE(game.Play(R"(
        click 300 300
        hold ctrl
        drag 500 400 540 380
        press num6
        hold s
        drag 500 400 550 420
        hold r
        drag 350 280 450 280
        hold
        expect editor.undo == 3)"));
    EXPECT_EQ(Places()[0], (Point{350, 280}));
    EXPECT_NEAR(Named("a").scaleX, 1.5, 1e-9);
    EXPECT_NEAR(Named("a").scaleY, 1.2, 1e-9);
    EXPECT_NEAR(Named("a").rot, 57.3, 0.01);
    ASSERT_TRUE(game.Play("press u\npress u\npress u\nexpect editor.panel == false"));
    EXPECT_EQ(Places()[0], (Point{300, 300}));
    // With nothing left selected, neither key may add an undo entry.
    ASSERT_TRUE(game.Play("press d\npress 9\nexpect editor.undo == 0"));
}

TEST_F(PageEditor, MenusArrangeTheSelection) {
    const std::vector<Point> before = Places();
    // Each case lists the commands after the menu's name, then the places of a, b and c. Align X
    // takes the x of a, the first selected. Centre X shifts all by 150, so that their middle goes
    // from 200 to 350. "Space X from 2" steps by -200, the way from a to b, starting at the
    // leftmost: b 100, c -100, a -300. Space Y by 10 starts at the topmost: a 300, c 310, b 320.
    // Griddify fills rows of two in the order of selection.
    const std::pair<const char*, std::vector<Point>> cases[] = {
        {"Align X", {{300, 300}, {300, 400}, {300, 330}}},
        {"Centre X", {{450, 300}, {250, 400}, {350, 330}}},
        {"Space X from 2", {{-300, 300}, {100, 400}, {-100, 330}}},
        {"Space Y\nfill 0 10\ndialog yes", {{300, 300}, {100, 320}, {200, 310}}},
        {"Griddify\nfill 1 40\nfill 2 2\ndialog yes", {{300, 300}, {350, 300}, {300, 340}}},
        {"Space X\ndialog preview\ndialog no\npress a\npress d", before},
        // Text that is no number is refused, and the dialog stays open to be put right.
        {"Space Y\nfill 0 wide\ndialog yes\nexpect editor.dialog == true\ndialog no", before},
        {"Griddify\nfill 2 two\ndialog preview\nexpect editor.dialog == true\nfill 2 2\ndialog yes",
         {{300, 300}, {350, 300}, {300, 340}}},
        // So is an empty field, which is no 0.
        {"Space X\nfill 0\ndialog yes\nexpect editor.dialog == true\ndialog no", before},
        {"Space Y\nfill 0\ndialog preview\nexpect editor.dialog == true\ndialog no", before},
        {"Griddify\nfill 0\ndialog yes\nexpect editor.dialog == true\ndialog no", before},
        {"Griddify\nfill 1\ndialog preview\nexpect editor.dialog == true\ndialog no", before},
        {"Griddify\nfill 2\ndialog yes\nexpect editor.dialog == true\ndialog no", before},
        // And a number that no int holds, which would come out wrapped round.
        {"Space X\nfill 0 3e9\ndialog yes\nexpect editor.dialog == true\ndialog no", before},
        {"Space Y\nfill 0 -3e9\ndialog preview\nexpect editor.dialog == true\ndialog no", before},
        {"Griddify\nfill 0 3e9\ndialog yes\nexpect editor.dialog == true\ndialog no", before},
        {"Griddify\nfill 1 2147483648\ndialog preview\nexpect editor.dialog == true\ndialog no", before},
        {"Griddify\nfill 2 3e9\ndialog yes\nexpect editor.dialog == true\ndialog no", before},
        // And a row of no items.
        {"Griddify\nfill 2 0\ndialog yes\nexpect editor.dialog == true\ndialog no", before},
        {"Griddify\nfill 2 -3\ndialog preview\nexpect editor.dialog == true\ndialog no", before},
    };
    for (const auto& [commands, places] : cases) {
        Mode().selectedObjects.clear();  // No leaves the selection, which the clicks would take away again
        ASSERT_TRUE(game.Play(fmt::format("{}menu ALIGN / {}", selectAll, commands)));
        EXPECT_EQ(Places(), places) << commands;
        // Each case must end where it began, since the next starts from the same places. After a
        // refused dialog this also shows that u finds nothing to change.
        ASSERT_TRUE(game.Play("press u"));
        EXPECT_EQ(Places(), before) << commands;
    }
}

// No takes back what the dialog's previews did, and leaves the selection as it was before the dialog, in its order
// (which Space sorts), with its panel.
TEST_F(PageEditor, NoInADialogKeepsTheSelectionAsItWas) {
    const std::vector<Point> before = Places();
    ASSERT_TRUE(game.Play("click 200 330\nclick 300 300\nclick 100 400"));
    // The three dialogs run on one selection that is never made again, so each also depends on the
    // No before it having restored the order.
    for (const char* dialog : {"Space X\nfill 0 70", "Space Y\nfill 0 70", "Griddify\nfill 0 40\nfill 2 2"}) {
        ASSERT_TRUE(game.Play(fmt::format("menu ALIGN / {}\ndialog preview", dialog)));
        // The preview must have moved something, or the checks after No would prove nothing.
        EXPECT_NE(Places(), before) << dialog;
        ASSERT_TRUE(game.Play("dialog no\nexpect editor.panel == true"));
        EXPECT_EQ(Places(), before) << dialog;
        EXPECT_EQ(Selection(), "cab") << dialog;
    }
    ASSERT_TRUE(game.Play("expect editor.undo == 0"));

    // The same holds for the nodes of a component being edited, which the undo does not reach.
    auto& nodes = Named("c").component->GetInstances();
    // A second node at the same place gives Space X something to move: the first stays at 0 and
    // the second goes to 70. The reference is read again after the edits, so the test relies on
    // the component keeping this same list.
    nodes.push_back(nodes[0]->Clone());
    Mode().selectedObjects.clear();
    ASSERT_TRUE(game.Play("click 200 330\npress e\nrun 1\npress a\nmenu ALIGN / Space X\nfill 0 70\ndialog preview"));
    ASSERT_EQ(Mode().selectedObjects.size(), 2u);
    EXPECT_EQ(nodes[1]->x, 70);
    ASSERT_TRUE(game.Play("dialog no\nexpect editor.panel == true"));
    EXPECT_EQ(nodes[1]->x, 0);
    // Compares with the component's own nodes, so copies put in their place would fail even with
    // equal values.
    EXPECT_EQ(Mode().selectedObjects, (UIX_InstanceList{nodes[0], nodes[1]}));
}

TEST_F(PageEditor, ThePanelAndTheToolsChangeEverySelectedInstance) {
    // The field shows ---- because the three x values differ. Setting it writes 120 to all three,
    // while "high" is no number and leaves each y as it was. The order counts from 1 along the
    // selection, so c, picked third, gets 3.
    ASSERT_TRUE(game.Play(std::string(selectAll) + R"(
        expect editor.param.uix_x == ----
        param uix_x 120
        param uix_y high
        menu TOOLS / Set Transon Order)"));
    EXPECT_THAT(Places(), ElementsAre(Point{120, 300}, Point{120, 400}, Point{120, 330}));
    EXPECT_EQ(Named("c").transonDelay, 3);
    // All three are first named btn07. The sequence reads the number at the end of the name and
    // counts up from it, without the leading zero: 7, 8, 9.
    ASSERT_TRUE(game.Play("param uix_instancename btn07\nmenu TOOLS / Set Instance Name Sequence"));
    EXPECT_EQ(Selection(), "btn7btn8btn9");
}

TEST_F(PageEditor, GroupsIntoAComponentThatCanNeverContainItself) {
    ASSERT_TRUE(game.Play("click 300 300\nclick 100 400\npress o"));
    // The new group has no name yet, which is how it is found. It stands midway between a and b,
    // at 200,350, so the children's x offsets cancel out. The lowest depth is a's -10 less b's 5,
    // which gives -15.
    const UIX_Instance& group = Named("");
    EXPECT_EQ((Point{group.x, group.y}), (Point{200, 350}));
    const UIX_InstanceList& children = group.component->instances;
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->x + children[1]->x, 0);
    EXPECT_EQ(std::min(children[0]->z, children[1]->z), -15);

    // Three ways to put frame inside itself, played in a row: the first copies c and opens its
    // component, and the later ones rely on that component still being open.
    for (const char* attempt :
         {"click 200 330\npress c\npress e\npress d", "press v", "press f2\nclick 300 100\nclick 500 400"}) {
        // Cleared each time, so that every attempt has to log the refusal itself.
        EdConsole::lineList.clear();
        ASSERT_TRUE(game.Play(attempt));
        EXPECT_THAT(EdConsole::lineList, testing::Contains(HasSubstr("frame cannot contain itself"))) << attempt;
    }
    EXPECT_EQ(UIX::GetComponentByName("frame")->instances.size(), 1u);
}

TEST_F(PageEditor, DrawsAHitShapeOnlyFromThePressOn) {
    // A reference to the live rectangle, beside a copy of its first value. The test therefore
    // relies on drawing changing this rectangle in place.
    const Rect& shape = UIX::GetComponentByName("box")->collisions[0]->rect;
    const Rect before = shape;
    ASSERT_TRUE(game.Play("click 300 300\nmenu COLLISION / Draw Collision\nmove 500 400\nrun 3"));
    EXPECT_EQ(shape, before);
    ASSERT_TRUE(game.Play("drag 290 280 330 320"));
    // Relative to a at 300,300: the corner 290,280 becomes -10,-20, and the size counts both end
    // pixels, so 330 - 290 + 1 = 41.
    EXPECT_EQ(shape, (Rect{-10, -20, 41, 41}));
    ASSERT_TRUE(game.Play("menu COLLISION / Copy Collision\nclick 200 330\nmenu COLLISION / Paste Collision"));
    EXPECT_EQ(UIX::GetComponentByName("frame")->collisions.size(), 1u);
}

TEST_F(PageEditor, LinksFourNeighboursUnlessTheSelectionGoes) {
    // One click for each direction, in the order up, right, down, left. Those at 600,400 hit
    // nothing and leave that direction empty, hence "b,,c,".
    constexpr const char* picks = "click 100 400\nclick 600 400\nclick 200 330\nclick 600 400";
    ASSERT_TRUE(game.Play(fmt::format("click 300 300\npress l\nexpect editor.cursor == Select link UP\n{}", picks)));
    const UIX_DpadControl& link = *Mode().GetPageDef().GetDpadControlByFromName("a");
    EXPECT_EQ(link.up + "," + link.right + "," + link.down + "," + link.left, "b,,c,");
    // Deleting the selection ends the linking that l began, so the same clicks add no second link.
    ASSERT_TRUE(game.Play(fmt::format("press l\npress delete\n{}", picks)));
    EXPECT_EQ(Mode().GetPageDef().dPadControls.size(), 1u);
}

TEST_F(PageEditor, PlacesFromTheLibraryAndSavesWhatReadsBack) {
    // Key 9 turns to the second page, which starts empty and is where the placed instance is
    // looked up at the end. The text holds quotes, & and <, which have to be escaped in the file.
    ASSERT_TRUE(game.Play(R"(
        press 9
        press f2
        press 2
        press 2
        press 2
        press 2
        click 700 5
        expect editor.cursor == Place
        click 500 400
        click 500 400
        param uix_text "Q" & <A>
        press f8)"));
    const std::string saved = ReadFile(App::ExportFolder() / "UIXLayout.xml").value();
    // Loading the saved text and writing it again must give the same bytes, so nothing may be lost
    // or reordered on the way.
    UIX::LoadLayout(XmlDocument::Parse(saved).Root());
    EXPECT_EQ(UIX::ToXML(), saved);
    EXPECT_EQ(UIX::GetPageDefByName("second")->instances.at(0)->GetText(), "\"Q\" & <A>");
}

// A layout without pages keeps its edits on a page of no file, which GetInstances reads back. The reset between tests
// empties it, so a later test's pageless layout starts with nothing on it.
TEST(PagelessLayout, StartsEveryTestWithNothingOnIt) {
    using Pasted = std::pair<size_t, size_t>;
    // The game is local to the lambda, so each call starts and ends one of its own. The checks in
    // it are EXPECT, as ASSERT cannot be used in a function that returns a value.
    const auto pasteOntoAPagelessLayout = [] {
        RunningGame game({"--developer", "--data", "tests/fixtures/straight"});
        EXPECT_TRUE(game.Play("press space\nrun 2\nexpect editor.mode == ui"));
        UIX::LoadLayout(XmlDocument::Parse(R"(<data><page name="first">
            <instance component="box" params="uix_instancename=a" pos="300,300,0" scale="1,1" alpha="1"/></page>
            <component name="box" type="normal"><collision type="rectangle" values="-20,-20,20,20"/></component>
            </data>)")
                            .Root());
        // The copy is made while a page exists, and the pageless layout loaded next still defines
        // box, so the paste has a component to refer to.
        EXPECT_TRUE(game.Play("click 300 300\npress c"));
        UIX::LoadLayout(XmlDocument::Parse(R"(<data><component name="box" type="normal"/></data>)").Root());
        const size_t before = PhysEditor::editModeObj_UI->GetInstances().size();
        EXPECT_TRUE(game.Play("press v"));
        return Pasted{before, PhysEditor::editModeObj_UI->GetInstances().size()};
    };
    EXPECT_EQ(pasteOntoAPagelessLayout(), Pasted(0, 1));
    // Does by hand what happens between tests. If the paste outlived it, the second call would
    // count 1 before its own paste instead of 0.
    ResetGameState();
    EXPECT_EQ(pasteOntoAPagelessLayout(), Pasted(0, 1)) << "the last test's paste is still there";
}

}  // namespace
}  // namespace quendral
