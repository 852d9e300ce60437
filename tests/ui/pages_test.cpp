// The page system on small layouts of its own, without the rest of the game.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

#include "flow/game_vars.h"
#include "frame/input/key_reader.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/stage.h"
#include "platform/storage/files.h"
#include "platform/storage/xml.h"
#include "support/fixtures.h"
#include "ui/pages/uix.h"
#include "ui/pages/uix_game_obj.h"

namespace quendral {
namespace {

// A rectangle gives its left, top, right and bottom pixels, the last two inclusive: 10,20,29,39 is
// 20 wide and 20 high. A circle gives its centre and radius.
constexpr std::string_view commonComponents = R"(
    <component name="box"><collision type="rectangle" values="10,20,29,39"/></component>
    <component name="disc"><collision type="circle" values="0,0,10"/></component>
    <component name="field" type="inputtext"/>
    <component name="strip" type="dragbox"><collision type="rectangle" values="0,0,399,99"/></component>)";

std::string Instance(std::string_view name, std::string_view component, std::string_view position = "0,0,0",
                     std::string_view scale = "1,1", std::string_view more = "") {
    // The position is x, y and z, and a smaller z lies nearer the viewer. There is no space before
    // pos, just as in the writer's own output, and whatever is in more is copied in as attributes.
    return fmt::format(R"(<instance component="{}" params="uix_instancename={}"pos="{}" scale="{}" alpha="1" {}/>)",
                       component, name, position, scale, more);
}

class Pages : public testing::Test {
protected:
    // The key reader is attached after the reset, so that it listens to the stage that the test
    // uses.
    Pages() {
        Stage::Reset(800, 512);
        KeyReader::InitOnce(Stage::Get());
        UIX::InitParameters();
    }
    // Replaces the layout with an empty one, so that no test sees the components of the one
    // before. The page member is still alive at this point, as members go after the destructor's
    // body.
    ~Pages() override { Load("<data/>"); }

    static void Load(std::string_view text) { UIX::LoadLayout(XmlDocument::Parse(text).Root()); }

    // Loads a layout with a single page "p" and opens it. The new page takes the place of the one
    // held before, so a test may call this repeatedly.
    void Start(std::string_view nodes, std::string_view components = "") {
        Load(fmt::format(R"(<data><page name="p">{}</page>{}{}</data>)", nodes, commonComponents, components));
        page = UIX::StartPage(nullptr, "p");
    }

    static void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Keys are read before the frame is dispatched, so that a key sent just before Run is
            // seen in that same frame.
            KeyReader::UpdateOncePerFrame();
            Stage::Get().DispatchFrame();
        }
    }

    static void Pointer(InputEvent::Type type, double x, double y) {
        Stage::Get().HandleInput({.type = type, .x = x, .y = y});
    }

    // No update runs between press and release. A test that needs the effect of a click has to
    // call Run itself.
    static void Click(double x, double y) {
        Pointer(InputEvent::Type::MouseDown, x, y);
        Pointer(InputEvent::Type::MouseUp, x, y);
    }

    // All in one update.
    static void Press(std::initializer_list<int> keys) {
        for (const int key : keys) Stage::Get().HandleInput({.type = InputEvent::Type::KeyDown, .keyCode = key});
        // One update sees the keys down and the next sees them up. Without the second, pressing
        // the same key again would not count as a new press.
        Run();
        for (const int key : keys) Stage::Get().HandleInput({.type = InputEvent::Type::KeyUp, .keyCode = key});
        Run();
    }

    void MakeButton(std::string_view name) {
        // Names are appended, so the string shows which buttons acted, in which order and how
        // often.
        UIX::AddAnimatedButton(page->Child(name), [this](UIX_Instance* node) { clicked += node->GetInstanceName(); });
    }

    // The result is dereferenced even when the node does not exist. AddInstance then logs an error
    // and still gives back an animator that can be called.
    UIX_GameObj& Animate(std::string_view name) { return *page->gameObjects.AddInstance(page->Child(name)); }

    std::shared_ptr<UIX_PageInstance> page;
    std::string clicked;
};

TEST_F(Pages, ShippedLayoutIsExactlyWhatTheWriterWrites) {
    UIX::InitOnce();
    // The comparison is exact, down to the spacing, so an edit of the shipped file by hand has to
    // keep to the writer's format.
    EXPECT_EQ(UIX::ToXML(), ReadFile("data/UIXLayout.xml").value());
}

TEST_F(Pages, WriterKeepsEveryRecordAndEscapesTexts) {
    // Inside attributes the quote, the ampersand and the opening angle bracket are escaped, while
    // the closing one stays as it is. The params are a list split at commas.
    const std::string text =
        "<data>\n\n<globals transitionDelayMultiplier=\"0.7\" />\n\n<page name=\"a &quot;b&quot;\">\n"
        "<instance component=\"c\" params=\"uix_instancename=n,uix_text=&lt;1 &amp; 2>,uix_textscale=2,"
        "uix_textalign=left\"pos=\"1.5,-34,960\" scale=\"2,3\" rot=\"45\" alpha=\"0.5\" color=\"1.1.1\" "
        "textparent=\"1\" transonDelay=\"3\" transonType=\"top\" transonFunc=\"InitTeletype\"  />\n"
        "<timeline instance=\"n\"> <timepos time=\"0.5\" func=\"f\" data=\"d\"/> </timeline>\n"
        "<dpad from=\"n\" up=\"u\" right=\"r\" down=\"d\" left=\"l\" />\n</page>\n\n"
        "<component name=\"c\" type=\"text\" mc=\"m\" frame=\"3\" autotype=\"qv7\" uipage=\"1\" >\n"
        " <collision type=\"rectangle\" values=\"-5,0,15,15\"  />\n <collision type=\"circle\" values=\"1,2,3\"  />\n"
        " <collision type=\"null\"  />\n</component>\n</data>\n";
    Load(text);
    EXPECT_EQ(UIX::pageDefs[0]->instances[0]->GetText(), "<1 & 2>");
    EXPECT_EQ(UIX::ToXML(), text);
}

TEST_F(Pages, ReaderFillsGapsWithZeroAndIgnoresColourAndUntrimmedKeys) {
    Start(R"(<instance component="box" params="uix_instancename=a, uix_text=x" pos="7,oops" color="0.0.0"/>)",
          R"(<component name="short"><collision type="rectangle" values="1"/></component>)");
    const UIX_Instance& node = *page->Child("a");
    // "oops" cannot be read and the third number is absent, so both become 0. The scale and alpha
    // that the node does not give are 0 as well, not 1.
    EXPECT_EQ(Vector3D(node.x, node.y, node.z), Vector3D(7, 0, 0));
    EXPECT_EQ(Vector3D(node.scaleX, node.scaleY, node.alpha), Vector3D(0));
    EXPECT_EQ(node.colorMultiply, Vector3D(1));
    // The space after the comma belongs to the key " uix_text", which is therefore not recognised.
    EXPECT_EQ(node.GetText(), "");
    EXPECT_EQ(UIX::transitionDelayMultiplier, 1);
    // Right and bottom are missing and read as 0. With inclusive edges the width is 0 - 1 + 1 = 0
    // and the height 0 - 0 + 1 = 1.
    EXPECT_EQ(UIX::GetComponentByName("short")->collisions[0]->rect, (Rect{1, 0, 0, 1}));
}

TEST_F(Pages, BrokenLayoutsStillRun) {
    Start(Instance("a", "ping") + Instance("b", "nothing", "0,0,0", "1,1", R"(textparent="9")"),
          "<component name='ping'>" + Instance("in", "pong") + "</component><component name='pong'>" +
              Instance("again", "ping") + "</component>");
    EXPECT_TRUE(ErrorLogged("ping contains itself"));
    // The inner ping node is created but gets no children, which is where the circle is cut.
    EXPECT_TRUE(page->Child("a.in")->Child("again")->childInstances.empty());
    // A dotted path reaches one level down and no further: "a.in" is found, while this is not,
    // although the node was reached step by step above.
    EXPECT_EQ(page->Child("a.in.again"), nullptr);

    // It lacks the children that all of these look for.
    UIX_Instance* bare = page->Child("b");
    EXPECT_EQ(bare->GetButtonText(), "");
    bare->RemoveClipDisplayChild();
    UIX::AddGeneric(bare);
    UIX::AddInfoButton(bare, "one");
    bare->MouseOver();
    UIX::AddAnimatedSFXMuteButton(bare);
    UIX::AddTickButton(bare, {});
    bare->MouseClick();
    EXPECT_TRUE(UIX::GetTickButtonState(bare));

    const auto unknown = UIX::StartPage(nullptr, "page_unknown");
    EXPECT_TRUE(ErrorLogged("page_unknown"));
    EXPECT_TRUE(unknown->pageInstance->childInstances.empty());
    // Long enough for a click to act, which takes an animated button eleven updates.
    Run(12);
}

TEST_F(Pages, ChainsOfComponentsAreCutAtTheirDepth) {
    // Far deeper than a stack takes, were the page built, drawn or torn down by recursion.
    constexpr int links = 25000;
    std::string chain;
    for (int i = 0; i < links; ++i) {
        const std::string next = i + 1 < links ? Instance("in", fmt::format("c{}", i + 1)) : "";
        chain += fmt::format("<component name='c{}'>{}</component>", i, next);
    }
    Start(Instance("top", "c0"), chain);
    // c0 is the first level, so c31 is the thirty-second and the last to get a node.
    EXPECT_TRUE(ErrorLogged("nest more than 32 deep; the parts of c31 are left out"));
    int depth = 0;
    // The walk is a loop and counts "top" itself as one, which makes 32 for c0 to c31.
    for (const UIX_Instance* node = page->Child("top"); node != nullptr; node = node->Child("in")) ++depth;
    EXPECT_EQ(depth, UIX_Component::maxNesting);

    // The layout editor's preview stops at the same depth.
    BitmapData target(64, 64);
    page->Child("top")->RenderInRectangle(&target, target.Bounds());
    Run();
    page.reset();

    // Releasing the layout must cut the chain's links, or the last owner of its first component would free the whole
    // chain by a recursion as deep as it. Held here meanwhile, so that a release that fails shows as a count.
    const std::vector<std::shared_ptr<UIX_Component>> held(UIX::GetComponents().begin(), UIX::GetComponents().end());
    Load("<data/>");
    int linked = 0;
    for (const auto& component : held) {
        // Each link is cut as it is counted. If the release failed, the components held here can
        // thus still be freed one by one, without the deep recursion.
        for (const auto& part : component->instances) linked += std::exchange(part->component, nullptr) != nullptr;
    }
    EXPECT_EQ(linked, 0);
}

TEST_F(Pages, ComponentsThatEachHoldSeveralOfTheNextBringAtMostTheirLimitIntoAPage) {
    // Two to the thirtieth nodes in all.
    std::string components;
    // Thirty levels stay below the nesting limit of 32, so it is the limit on the number of nodes
    // that stops the growth. The last level names c30, which is not defined.
    for (int i = 0; i < 30; ++i) {
        const std::string next = fmt::format("c{}", i + 1);
        components +=
            fmt::format("<component name='c{}'>{}{}</component>", i, Instance("a", next), Instance("b", next));
    }
    {
        // Without the limit the page would take many gigabytes, and as many minutes.
        const MemoryBound bound(512 << 20);
        Start(Instance("top", "c0") + Instance("second", "c0"), components);
    }
    EXPECT_TRUE(ErrorLogged("bring more than 10000 nodes into a page"));
    int nodes = 0;
    ForEachDescendant(*page->pageInstance, [&nodes](const UIX_Instance&) { ++nodes; });
    // The two nodes that the page itself lists are not counted against the limit, so "top" cannot
    // crowd out "second".
    EXPECT_EQ(nodes, 2 + UIX_Component::mostParts);
    EXPECT_NE(page->Child("second"), nullptr);

    BitmapData target(64, 64);
    page->Child("top")->RenderInRectangle(&target, target.Bounds());
    Run();
}

TEST_F(Pages, ComponentsThatContainEachOtherAreFreedWithTheirList) {
    std::weak_ptr<UIX_Component> first;
    std::weak_ptr<UIX_Component> second;
    {
        UIX_ComponentList list;
        for (int i = 0; i < 2; ++i) list.push_back(std::make_shared<UIX_Component>());
        for (int i = 0; i < 2; ++i) {
            auto part = std::make_shared<UIX_Instance>();
            // 1 - i is the other of the two, so each component owns a part that owns the other.
            // Shared pointers alone would never free such a ring; the list has to break it when it
            // goes.
            part->component = list[1 - i];
            list[i]->instances.push_back(part);
        }
        first = list[0];
        second = list[1];
    }
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
}

TEST_F(Pages, HitShapesFollowTheNodesMatrix) {
    Start(Instance("box", "box", "100,100,0", "2,2") + Instance("disc", "disc", "50,50,0", "2,2") +
          Instance("mirrored", "box", "100,100,0", "-1,1") + Instance("plain", "field"));
    // The update works out the matrices that the hit tests use.
    Run();
    // The box at 100,100 is doubled, so its right edge lies at 100 + 2 * 30 = 160, which is
    // already outside. The disc's radius becomes 20: 19 from the centre hits and 20 misses. The
    // field has no shape and is hit at 15 but not at 16. The mirrored box is missed even at
    // 80,130, which is 20,30 in its own coordinates and inside the rectangle.
    const struct {
        const char* node;
        double x, y;
        bool hit;
    } cases[] = {{"box", 120, 140, true},  {"box", 159, 179, true},      {"box", 160, 150, false},
                 {"box", 130, 180, false}, {"disc", 69, 50, true},       {"disc", 70, 50, false},
                 {"plain", 15, 15, true},  {"mirrored", 80, 130, false}, {"plain", 16, 0, false}};
    for (const auto& [node, x, y, hit] : cases) {
        EXPECT_EQ(page->Child(node)->HitTestUsingMatrix(x, y), hit) << node << " at " << x << ", " << y;
    }
}

TEST_F(Pages, ChildrenInheritPlaceOpacityAndColour) {
    Start(Instance("front", "box", "0,0,-44") + Instance("parent", "group", "100,50,960", "2,2"),
          "<component name='group'>" + Instance("child", "box", "10,0,0") + "</component>");
    UIX_Instance& parent = *page->Child("parent");
    UIX_Instance& child = *page->Child("parent.child");
    // Nodes are sorted with the greatest z first, so the parent at 960 comes before the one at
    // -44, whatever their order in the layout.
    EXPECT_EQ(page->pageInstance->childInstances.front().get(), &parent);
    parent.alpha = child.alpha = 0.5;
    parent.SetColorMultiply(1, 0.5, 1);
    child.SetColorMultiply(0.5, 1, 1);
    Run();
    // The parent's 100 plus its scale 2 times the child's 10 gives 120. Opacities and colours
    // multiply likewise, 0.5 * 0.5 = 0.25, and the z of the parent does not enter the matrix.
    EXPECT_EQ(child.currentMatrix.Translation(), Vector3D(120, 50, 0));
    EXPECT_EQ(child.render_alpha, 0.25);
    EXPECT_EQ(child.render_colorMultiply, Vector3D(0.5, 0.5, 1));

    // Setting x alone moves nothing, because the matrix is cached. After ClearMatrixCache the
    // child lands at 0 + 2 * 10 = 20.
    parent.x = 0;
    Run();
    EXPECT_EQ(child.currentMatrix.Translation().x, 120);
    parent.ClearMatrixCache();
    Run();
    EXPECT_EQ(child.currentMatrix.Translation().x, 20);

    parent.SetText("live");
    // The text belongs to the running node; the page definition that it came from is unchanged.
    EXPECT_EQ(parent.pageDefInstance->GetText(), "");
}

TEST_F(Pages, ButtonShrinksAndActsOnTheEleventhUpdate) {
    Start(Instance("a", "disc", "50,50,0"));
    MakeButton("a");
    Run();
    Click(50, 50);
    Run(4);
    // The shrinking shows in the matrix only, and the node's own scale stays 1. After 4 + 6
    // updates the action is still pending, and the next one runs it, just once.
    EXPECT_DOUBLE_EQ(page->Child("a")->currentMatrix.m[0][0], 0.9);
    EXPECT_EQ(page->Child("a")->scaleX, 1);
    Run(6);
    EXPECT_EQ(clicked, "");
    Run();
    EXPECT_EQ(clicked, "a");
    Run(30);
    EXPECT_EQ(clicked, "a");
}

TEST_F(Pages, ReleaseGoesToTheFrontmostPressableNode) {
    // All five discs lie under the pointer. At equal z the later in the layout wins, so a at 9
    // comes before b, then c at 11 and e at 12. The child is compared by its own z and not by the
    // 10 of its parent, and it can be pressed although that parent is hidden.
    Start(Instance("d", "group", "50,50,10") + Instance("b", "disc", "50,50,9") + Instance("a", "disc", "50,50,9") +
              Instance("c", "disc", "50,50,11"),
          "<component name='group'>" + Instance("e", "disc", "0,0,12") + "</component>");
    page->Child("d")->visible = false;
    for (const char* name : {"a", "b", "c", "d.e"}) MakeButton(name);
    Run();
    for (const char* winner : {"a", "b", "c", "d.e", "d.e"}) {
        Click(50, 50);
        Run(11);
        // Taking each winner out of play lets the next click fall through to the node behind. The
        // fifth click finds none left, hence four letters.
        UIX::SetButtonCanPress(page->Child(winner), false);
    }
    EXPECT_EQ(clicked, "abce");
}

TEST_F(Pages, ButtonMayDropItsOwnPage) {
    // With the smaller z, b is sorted after a, so the page still has a node to come when the
    // action of a drops it.
    Start(Instance("a", "disc", "50,50,1") + Instance("b", "disc"));
    const std::weak_ptr<UIX_PageInstance> watched = page;
    UIX::AddAnimatedButton(page->Child("a"), [&](UIX_Instance*) {
        UIX::StopPage(nullptr, page);
        page.reset();
        // The test has just given up its own pointer, so something else must keep the page alive
        // until the action has returned. The check at the end makes sure that this hold is let go.
        EXPECT_FALSE(watched.expired());
    });
    Run();
    Click(50, 50);
    Run(12);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Pages, FadeTakesElevenUpdates) {
    Start(Instance("a", "box"));
    page->Child("a")->alpha = 0.5;
    page->StartTransitionIn();
    // The fade runs towards the node's own alpha of 0.5, not towards 1. With t rising by 0.1 an
    // update, the first half follows t * t, up to 0.25, and the second 0.5 - (1 - t) * (1 - t), so
    // 0.34 at 0.6. The eleventh update only ends the transition.
    for (const double alpha : {0.01, 0.04, 0.09, 0.16, 0.25, 0.34, 0.41, 0.46, 0.49, 0.5, 0.5}) {
        EXPECT_TRUE(page->transitionFlag);
        Run();
        EXPECT_NEAR(page->Child("a")->alpha, alpha, 1e-9);
    }
    EXPECT_FALSE(page->transitionFlag);
}

TEST_F(Pages, DragBoxFollowsThePointerAndFlingsOn) {
    Start(Instance("strip", "strip"));
    UIX_Instance& strip = *page->Child("strip");
    strip.dragBox_dragActive = true;
    strip.dragBox_maxX = 60;
    Run();
    Pointer(InputEvent::Type::MouseDown, 200, 50);
    // Four pixels are too few to count as a drag.
    Pointer(InputEvent::Type::MouseMove, 196, 50);
    EXPECT_EQ(strip.dragBox_x, 0);
    Pointer(InputEvent::Type::MouseMove, 176, 50);
    Pointer(InputEvent::Type::MouseUp, 176, 50);
    Run();
    // Pulling to the left raises dragBox_x. One update after the release it is at 40, already
    // beyond the 24 pixels that the pointer moved, and it runs on until dragBox_maxX stops it at
    // 60.
    EXPECT_EQ(strip.dragBox_x, 40);
    Run(20);
    EXPECT_EQ(strip.dragBox_x, 60);
}

TEST_F(Pages, LayoutStartsEntryAnimationsByName) {
    Start(Instance("pop", "box", "0,0,0", "1,1", R"(transonType="inplace")") +
          Instance("slide", "box", "100,0,0", "1,1", R"(transonType="left" transonFunc="InitAppearOld")") +
          Instance("typed", "field", "0,0,0", "1,1", R"(transonType="top" transonFunc="InitTeletype")"));
    // The text has to be set before InitTimelines starts the typing, which then begins from an
    // empty string.
    page->Child("typed")->SetText("Süß!");
    page->InitTimelines();
    Run();
    EXPECT_EQ(page->Child("pop")->alpha, 0);
    EXPECT_EQ(page->Child("pop")->scaleX, 0.1);
    // The slide begins 600 to the left of the node's place at 100 and ends there.
    EXPECT_EQ(page->Child("slide")->x, -500);
    // One more character appears every three updates. It is a character and not a byte, so that ü
    // and ß are never cut in half.
    for (const char* shown : {"", "S", "Sü", "Süß"}) {
        EXPECT_EQ(page->Child("typed")->GetText(), shown);
        Run(3);
    }
    // This makes 1 + 12 + 17 = 30 updates in all, and the entry in place ends with the
    // thirty-first.
    Run(17);
    EXPECT_LT(page->Child("pop")->alpha, 1);
    Run();
    EXPECT_EQ(page->Child("pop")->alpha, 1);
    EXPECT_DOUBLE_EQ(page->Child("pop")->scaleY, 1);
    EXPECT_EQ(page->Child("slide")->x, 100);
    EXPECT_EQ(page->Child("typed")->GetText(), "Süß!");
}

TEST_F(Pages, FinishedAnimatorsHideTheirNodeAndAreUsedAgain) {
    Start(Instance("count", "box") + Instance("bob", "box", "0,100,0"));
    UIX_GameObj& countdown = Animate("count");
    countdown.InitCountdown();
    Animate("bob").InitWobble();
    // canStart turns true at the ninetieth update, while the countdown is still on show.
    Run(89);
    EXPECT_FALSE(GameVars::canStart);
    Run();
    EXPECT_TRUE(GameVars::canStart);
    EXPECT_EQ(page->Child("count")->frame, 2);
    // The wobble advances by 0.1 an update, so 90 updates make the angle 9.0.
    EXPECT_DOUBLE_EQ(page->Child("bob")->y, 100 + 5 * std::cos(9.0));
    Run(121);
    EXPECT_FALSE(page->Child("count")->visible);
    // The same address shows that the animator of the finished countdown was taken again and no
    // new one made.
    EXPECT_EQ(&Animate("bob"), &countdown);

    Animate("missing").InitCountdown();
    EXPECT_TRUE(ErrorLogged("AddInstance inst==null"));
    // The missing node added no entry, so the list still holds the two animators made at the
    // start.
    EXPECT_EQ(page->gameObjects.goList.size(), 2u);
}

TEST_F(Pages, AnimationsPassThroughTheirPoses) {
    using Node = UIX_Instance;
    // Each row starts one animation on a node at 500,40, runs it for so many updates and compares
    // one field. The sums keep a waiting time apart from the movement that follows: the node that
    // comes on from the side is still at 1300 after 60 updates and back at 500 after 30 more. The
    // leaderboard item starts at -250 and has covered three quarters of its 750 after 9.
    const struct {
        std::function<void(UIX_GameObj&)> start;
        int updates;
        double Node::*field;
        double value;
    } cases[] = {
        {[](auto& a) { a.InitTextAppear(10, 1); }, 60 + 45, &Node::rot, 360},
        {[](auto& a) { a.InitComeOnFromSide(10); }, 60, &Node::x, 1300},
        {[](auto& a) { a.InitComeOnFromSide(10); }, 60 + 30, &Node::x, 500},
        {[](auto& a) { a.InitLeaderboardItem(10); }, 30 + 9, &Node::x, -250 + 750 * 0.75},
        {[](auto& a) { a.InitLevelCarousel(1, 3, 9); }, 120, &Node::x, 100},
        {[](auto& a) { a.InitLevelUnlocked(); }, 60 + 180 + 30, &Node::alpha, 0.25},
        {[](auto& a) { a.InitUpgradePopup(1); }, 60 + 15, &Node::scaleX, 1.75},
        {[](auto& a) { a.InitPlaceRequirement(); }, 30, &Node::scaleY, 1.1},
        {[](auto& a) { a.InitLevelInfoOut(); }, 12, &Node::scaleY, 0.1},
        {[](auto& a) { a.InitMissionObjective(1); }, 60 + 15, &Node::alpha, 0.75},
        {[](auto& a) { a.InitAchievementsPopup(1); }, 100, &Node::y, 40},
        {[](auto& a) { a.InitAchievementsPopup(2); }, 100, &Node::y, -160},
    };
    for (int row = 0; const auto& [start, updates, field, value] : cases) {
        Start(Instance("a", "box", "500,40,0"));
        start(Animate("a"));
        Run(updates);
        EXPECT_NEAR(page->Child("a")->*field, value, 1e-6) << "row " << row++;
    }
}

TEST_F(Pages, HoverShowsTheInformationAndBrightensOnlyTheDrawing) {
    Start(Instance("info", "info"), "<component name='info'>" + Instance("text1", "field") + "</component>");
    UIX_Instance& button = *page->Child("info");
    const UIX_Instance& text = *button.Child("text1");
    UIX::AddInfoButton(&button, "hello");
    button.MouseOver();
    // The brightening is put on the button and reaches the text through its inherited render
    // colour, which is why the text is what gets measured.
    Run(3);
    EXPECT_TRUE(text.visible && text.GetText() == "hello");
    EXPECT_NEAR(text.render_colorMultiply.r, 1.5, 0.2);
    button.MouseOut();
    Run();
    EXPECT_FALSE(text.visible);
    EXPECT_EQ(text.render_colorMultiply, Vector3D(1));
}

TEST_F(Pages, DpadLinksAreThePagesOwnCopy) {
    Start(R"(<dpad from="a" right="b"/><dpad from="b" left="a"/>)");
    page->SetDpadSelection("b");
    // The page counts a as the selection before b, though nothing here selected it.
    EXPECT_EQ(page->dpadPrevious, "a");
    // The names after the node are up, right, down and left. Only the link in the running page
    // changes, and the definition below still leads to b.
    page->SetDpadControls("a", "", "c", "", "");
    EXPECT_EQ(page->GetDPadControl("a")->GetByIndex(UIX_DpadControl::DIR_RIGHT), "c");
    EXPECT_EQ(UIX::pageDefs[0]->GetDpadControlByFromName("a")->right, "b");
}

TEST_F(Pages, TextEntryTypesErasesAndEnds) {
    Start(Instance("name", "field"));
    MakeButton("name");
    UIX_Instance& field = *page->Child("name");
    field.SetText("old");
    Run();
    Click(5, 5);
    // Keys of one update are taken in the order of their codes, not as listed: A comes before B.
    // In the next call Backspace comes before 7, so it erases the B and leaves "A7". The old text
    // went when the click began the entry.
    Press({'B', 'A'});
    Press({KeyReader::KEY_BACKSPACE, '7'});
    EXPECT_EQ(field.GetText(), "A7");
    // The entry stops at 16 characters, so only 14 of the 20 fit after "A7".
    for (int i = 0; i < 20; ++i) Press({'Z'});
    Press({KeyReader::KEY_ENTER});
    // Enter has ended the entry, so this must no longer erase anything.
    Press({KeyReader::KEY_BACKSPACE});
    EXPECT_EQ(field.GetText(), "A7" + std::string(14, 'Z'));

    Click(5, 5);
    Press({'A'});
    // Escape drops the A and ends the entry, yet the Q of the same update, having the higher code,
    // is still taken after it.
    Press({KeyReader::KEY_ESCAPE, 'Q'});
    EXPECT_EQ(field.GetText(), "Q");
    EXPECT_FALSE(page->isInputtingText);

    // The text being edited is now the root's, which stays empty.
    field.textparent = 1;
    Click(5, 5);
    // Each letter is added to that empty text and not to the one before, so just the C remains.
    // Backspace then finds nothing to erase.
    Press({'A', 'B', 'C'});
    Press({KeyReader::KEY_BACKSPACE});
    EXPECT_EQ(field.GetText(), "C");
}

// Each layout that once broke the reader is left loaded until the program ends, so that the leak check of the sanitizer
// build finds whatever it keeps alive, whichever file is read last.
class LayoutLeftLoaded : public testing::TestWithParam<std::string> {
protected:
    LayoutLeftLoaded() {
        Stage::Reset(800, 512);
        KeyReader::InitOnce(Stage::Get());
        UIX::InitParameters();
    }
};

// Called while the tests are being registered, before the first one runs. The path is relative to
// the working directory, and a missing folder makes the iterator throw.
std::vector<std::string> LayoutFindings() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("tests/fixtures/fuzz/layout")) {
        names.push_back(entry.path().filename().string());
    }
    // The order in which a directory is read is unspecified, and sorting keeps the order of the
    // tests the same everywhere.
    std::ranges::sort(names);
    return names;
}

TEST_P(LayoutLeftLoaded, IsFreedAtExit) {
    const auto text = ReadFile("tests/fixtures/fuzz/layout/" + GetParam(), 1 << 24);
    ASSERT_TRUE(text);
    UIX::LoadLayout(XmlDocument::TryParse(*text).Root());
    for (int i = 0; i < UIX::GetNumPageDefs(); ++i) {
        // Each page is built and dropped once, so that the leak check covers the nodes as well as
        // the layout.
        const auto page = UIX::StartPage(nullptr, UIX::GetPageDefByIndex(i)->name);
        UIX::StopPage(nullptr, page);
    }
    // An empty layout would leave nothing for the leak check to look at.
    EXPECT_GT(UIX::GetComponents().size(), 0u);
}

// Test names may hold only letters, digits and underscores, so a stem such as "a-1" becomes "a_1".
// Two files whose names differ only in the replaced characters or the extension would clash, as
// names must be unique.
INSTANTIATE_TEST_SUITE_P(Findings, LayoutLeftLoaded, testing::ValuesIn(LayoutFindings()), [](const auto& info) {
    std::string name = std::filesystem::path(info.param).stem().string();
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
}  // namespace quendral
