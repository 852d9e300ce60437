/*
 * Plays short scripts of clicks, keys and commands against a running editor and compares what its
 * panel, dialogs, menus, console and help then hold. The panel tests share one path: a script
 * edits an item, the panel calls back with the changed entry, the callback notes it as
 * "name=value" and opens the panel again, and ChangesBy hands back the notes of that script. Tests
 * of the other widgets read the editor's static state directly, such as the open dialog box or the
 * console lines. That state lives on between scripts of one test, so the order of the scripts
 * within a test matters.
 */
#include <fmt/format.h>

#include "editor/open_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/edit_params.h"
#include "editor/widgets/parameters/list_box.h"
#include "editor/widgets/popup_phys_obj_defaults.h"
#include "editor/widgets/typed_number.h"
#include "frame/defs.h"
#include "platform/app/app.h"
#include "platform/display/text_field.h"
#include "world/definitions/phys_obj.h"
#include "world/parameters/object_parameters.h"

namespace quendral {
namespace {

using Widgets = OpenEditor;

// The panel, open on one entry of each kind.
class Panel : public OpenEditor {
protected:
    void SetUp() override {
        OpenEditor::SetUp();
        ObjectParameters::AddParamNumber("count", 0, true, true, 0, 360, 10);
        ObjectParameters::AddParamAngle("turn", 0);
        ObjectParameters::AddParamString("words");
        ObjectParameters::AddParamBool("flag", false);
        ObjectParameters::AddParamColor("tint", "1.2.3");
        ObjectParameters::AddParam("group", "editorlayer", "1");
        // Commas part the entries and an equals sign parts name from value, so "path_line=" is an
        // entry with an empty value. The list must be filled before Open, which shows the panel
        // from it.
        list->CreateAllFromString(
            "count=5,turn=0,words=old,unregistered=1,flag=false,tint=1.2.3,group=1,game_layer=Centre,"
            "line_material=poly_grass,path_line=,switch_name=");
        Open();
    }

    // As the modes with several selected items do, it opens the panel again after every change.
    void Open() {
        // The callback itself calls Open, so the panel is replaced while it is still reporting a
        // change. The entry is therefore noted first. Its multipleValues mark is cleared before
        // the reopening, or the new panel would still treat the entry as one with differing
        // values.
        EditParams::AddParameterListBox(list, [this](ObjParameter& entry) {
            changes.push_back(entry.name + "=" + entry.Text());
            entry.multipleValues = false;
            Open();
        });
    }

    using Changes = std::vector<std::string>;

    // Clears the notes first, so the result holds the changes of this script alone. Comparing the
    // whole vector also catches an item that writes twice or an unexpected neighbour that writes
    // too.
    Changes ChangesBy(std::string_view script) {
        changes.clear();
        EXPECT_TRUE(game.Play(script));
        return changes;
    }

    std::shared_ptr<ObjParameters> list = std::make_shared<ObjParameters>();
    Changes changes;
};

// The cases run in order on one list and build on each other. "param count 400" is held to the
// maximum of 360, the minus button then steps by 10 to 350, and a typed 0 joins that text to give
// 3500, which shows that the field does not hold typed text to the range. Likewise a 5 typed after
// the 2 of "1.2.3" gives 25 as the middle part of the tint.
TEST_F(Panel, EachKindOfItemWritesOnce) {
    const struct {
        const char* script;
        const char* change;
    } cases[] = {
        {"param count 400", "count=360"},
        {"widget count buttonMinus", "count=350"},
        {"widget count inputText\ntype 0\nclick 600 400", "count=3500"},
        {"widget turn buttonPlus", "turn=1"},
        {"param words a b", "words=a b"},
        {"param flag true", "flag=true"},
        {"widget tint inputTextG\ntype 5\npress enter", "tint=1.25.3"},
        {"param group 7", "group=7"},
        {"param game_layer FloorPoly_layer3", "game_layer=FloorPoly_layer3"},
        {"param line_material poly_mud", "line_material=poly_mud"},
        {"param path_line road", "path_line=road"},
    };
    for (const auto& [script, change] : cases) EXPECT_EQ(ChangesBy(script), Changes{change}) << script;
    // One script above clicks outside the panel, at 600 400, and that is the single press counted:
    // clicks on the items themselves do not reach the mode behind them.
    EXPECT_EQ(probe->presses, 1);
    EXPECT_FALSE(PhysEditor::isEntering);

    // Looked up only now, because the changes above have opened the panel again. A click ten units
    // along the pointer's own x axis must read as 90, not as 0.
    const auto dial = EditParams::listBoxContainer->ChildClip("turn")->GetChildByName("anglePointer");
    const Point right = dial->LocalToGlobal({10, 0});
    EXPECT_EQ(ChangesBy("click " + NumberToText(right.x) + " " + NumberToText(right.y)), Changes{"turn=90"});
}

TEST_F(Panel, ANumberItemTakesHexadecimalAndKeepsItsValueForWhatIsNoNumber) {
    // Ctrl and A select the old text, the bare "hold" lets ctrl go again, and delete empties the
    // field. Without this, "0x20" would join the 5 already there and become "50x20".
    constexpr std::string_view retypeCount = "widget count inputText\nhold ctrl\npress a\nhold\npress delete\n";
    // Hexadecimal is written back as decimal, so 0x20 becomes 32, while "12.50" stays as typed,
    // with its last zero. An empty list means that nothing is written: 1e999 is beyond the range
    // of a double, so it is refused as Infinity is.
    const struct {
        std::string script;
        Changes changes;
    } cases[] = {
        {"param count 0x10", {"count=16"}},
        {"param turn -0X1f", {"turn=-31"}},
        {std::string(retypeCount) + "type 0x20\nclick 600 400", {"count=32"}},
        {std::string(retypeCount) + "type 12.50\nclick 600 400", {"count=12.50"}},
        {"param count abc", {}},
        {"param count Infinity", {}},
        {"param turn 1e999", {}},
        {std::string(retypeCount) + "type 3 apples\nclick 600 400", {}},
        // The click takes the focus first, which drops the text, and then steps from the value kept.
        {std::string(retypeCount) + "type NaN\nwidget count buttonPlus", {"count=15"}},
    };
    for (const auto& [script, expected] : cases) {
        // Each case starts from 5 and 0 again, whatever the one before wrote, and Open brings the
        // fields in line with the list.
        list->SetParam("count", "5");
        list->SetParam("turn", "0");
        Open();
        EXPECT_EQ(ChangesBy(script), expected) << script;
        for (const char* name : {"count", "turn"}) {
            // The field must agree with the list after a refusal too, so that no rejected text
            // stays on show.
            EXPECT_EQ(EditParams::listBoxContainer->ChildClip(name)->ChildText("inputText")->Text(),
                      list->GetParam(name))
                << script;
        }
    }
}

// Text that is no number gives NaN, which is tested with isnan because NaN compares unequal even
// to itself. A sign may stand directly before the prefix, as in "-0xff" for -255, but "- 0x1" with
// a space is refused, and so is a hexadecimal fraction. TypedNumber does accept "-Infinity", so a
// caller that needs a finite value has to check for that itself.
TEST(TypedNumbers, TakeHexadecimalWhereTheDataFilesDoNot) {
    const struct {
        std::string_view text;
        double number;
    } cases[] = {
        {"0x10", 16}, {" 0X1f ", 31}, {"-0xff", -255}, {"+0x0", 0}, {"12.5", 12.5}, {"-Infinity", -infinity},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(TypedNumber(text), number) << text;
    for (const std::string_view text : {"", "  ", "0x", "0xg", "0x1.8", "x10", "- 0x1", "0x10 apples", "abc"})
        EXPECT_TRUE(std::isnan(TypedNumber(text))) << text;
    EXPECT_TRUE(std::isnan(TextToNumber("0x10")));
    EXPECT_TRUE(IsHexadecimalOnly("0x10"));
    EXPECT_FALSE(IsHexadecimalOnly("16"));
}

TEST_F(Panel, AGreyedItemWritesOnlyWhatIsTyped) {
    for (const char* name : {"count", "words", "tint"}) {
        list->SetParam(name, "----");
        list->GetParamInstance(name)->multipleValues = true;
    }
    Open();
    // Moving the focus through the greyed fields and pressing enter must not write their "----"
    // back, and the plus button has no number to step from. Either would put one value over the
    // differing ones.
    EXPECT_EQ(ChangesBy("widget words inputText\nwidget tint inputTextR\nwidget count inputText\npress enter\n"
                        "widget count buttonPlus"),
              Changes{});
    EXPECT_EQ(ChangesBy("param count 3"), Changes{"count=3"});
}

// A value with a comma or an equals sign would be read back from the "name=value,name=value" text
// as further entries. Each of the two refusals adds one console line, and the field returns to
// "old".
TEST_F(Panel, RefusesWhatWouldBreakTheSavedList) {
    EXPECT_EQ(ChangesBy("param words a,b\nparam words a=b"), Changes{});
    EXPECT_EQ(EdConsole::lineList.size(), 2u);
    EXPECT_EQ(EditParams::listBoxContainer->ChildClip("words")->ChildText("inputText")->Text(), "old");

    // The same text is accepted once the entry is temporary, and the mark takes effect without
    // opening the panel again.
    list->GetParamInstance("words")->temporary = true;
    EXPECT_EQ(ChangesBy("param words a,b"), Changes{"words=a,b"});
}

TEST_F(Panel, TypedKeysAreNoCommandsAndEscapeDropsTheText) {
    // Gives the undo command something to take back. Had the "u" typed into the field counted as a
    // command, the count would already be 0 at the first check; the later "press u", with the
    // panel closed, does bring it from 1 to 0.
    PhysEditor::UndoTakeSnapshot();
    EXPECT_EQ(ChangesBy("widget words inputText\ntype u 1\npress escape\nclick 600 400"), Changes{});
    ASSERT_TRUE(game.Play("expect editor.panel == false\nexpect editor.undo == 1\npress u\nexpect editor.undo == 0"));
}

TEST_F(Panel, TheHoverLineShowsOnlyARealLink) {
    // Counts the children that hovering adds. The panel is opened afresh, so a line from an
    // earlier call is not in the starting count, and the pointer first moves away so that it
    // enters the item anew.
    const auto linesShown = [this] {
        Open();
        const int items = EditParams::listBoxContainer->NumChildren();
        EXPECT_TRUE(game.Play("move 10 400\nwidget switch_name inputText"));
        return EditParams::listBoxContainer->NumChildren() - items;
    };
    EXPECT_EQ(linesShown(), 0);
    list->SetParam("switch_name", "over");
    EXPECT_EQ(linesShown(), 1);
}

TEST_F(Panel, APickWritesAnIdAndReturnsToTheFirstMode) {
    // The second pick begins while the first still waits. Only path_line is written, and the mode
    // afterwards is the one from before both picks, not the unfinished first pick.
    const Changes picked = ChangesBy("widget switch_name buttonElipsis\nwidget path_line buttonElipsis\nclick 600 200");
    EXPECT_TRUE(TheLevel().lines[0]->id.starts_with("uid_"));
    // The expected text is built after the pick, so it holds whatever id the line has by then.
    EXPECT_EQ(picked, Changes{"path_line=" + TheLevel().lines[0]->id});
    EXPECT_EQ(PhysEditor::editMode, ProbeMode::number);
    EXPECT_EQ(ChangesBy("widget switch_name buttonElipsis\nclick 205 194"), Changes{"switch_name=over"});
    // A click that hits nothing to link to still ends the pick and writes an empty value, which
    // takes the link away.
    EXPECT_EQ(ChangesBy("widget switch_name buttonElipsis\nclick 50 480"), Changes{"switch_name="});

    // The panel closes during the pick.
    EXPECT_EQ(ChangesBy("widget switch_name buttonElipsis\nwidget words inputText\npress escape\nclick 205 194"),
              Changes{});
    EXPECT_EQ(PhysEditor::editMode, ProbeMode::number);
}

TEST_F(Widgets, AMenuEntryRunsOnlyWhileNormalAndMayRemoveItsMenu) {
    MenuBar& bar = *PhysEditor::menuBar;
    bool usable = false;
    bar.StartAdd();
    ButtonMenu& menu = bar.AddMenu("MINE");
    menu.AddSpacer();
    // Both functions capture by reference: the state is asked for again at a later click, so
    // setting usable is enough to enable the entry. The action removes the very menu whose button
    // is running it.
    menu.AddButton(
        "Go", [&] { bar.RemoveAdded(); }, [&] { return ButtonMenuButtonState::NormalIf(usable); });

    ASSERT_TRUE(game.Play("click 50 20\nclick 200 20\nclick 200 50"));
    EXPECT_TRUE(menu.isOpen && !bar.menus[0]->isOpen);
    usable = true;
    ASSERT_TRUE(game.Play("click 200 50"));
    // From here on only the bar is read, since menu refers to what the action has removed. The
    // next menu starts at 160, so no gap is left for the removed one.
    EXPECT_EQ(bar.menus.size(), 1u);
    EXPECT_EQ(bar.AddMenu("NEXT").mc->x, 160);
}

TEST_F(Widgets, TheAdjusterPreviewsAndReadsNumbers) {
    std::vector<EdModalDialogResult> answers;
    EdModalDialog::StartAdjuster("Title", "a", "1", "b", "abc", "c", "", "d", "0x1A", [&](const auto& answer) {
        answers.push_back(answer);
        PhysEditor::ClearEditorMode();
    });
    // The preview answers but leaves the dialog open, even though the callback clears the editor
    // mode, and the space key gives no answer of its own. That makes two answers in all: preview,
    // then no.
    ASSERT_TRUE(game.Play("type -3.9\ndialog preview\npress space\nexpect editor.dialog == true\ndialog no"));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].preview && !answers[1].preview && !answers[1].yes);
    // The whole number drops the fraction towards zero, so -3.9 gives -3 and not -4. Text that is
    // no number gives 0 here but NaN as a double, which lets a caller tell it from a typed 0.
    EXPECT_EQ(std::tuple(answers[0].resultInt, answers[0].resultNumber, answers[0].resultInt1, answers[0].resultInt2),
              std::tuple(-3, -3.9, 0, 0));
    EXPECT_TRUE(std::isnan(answers[0].resultNumber1) && std::isnan(answers[0].resultNumber2));
    EXPECT_EQ(std::pair(answers[0].resultInt3, answers[0].resultNumber3), std::pair(26, 26.0));
}

// A question has no input: the buttons follow its last line, however many it takes, and the box ends below them, in the
// middle of the view, so that no band stands empty where the input was and no line is cut off.
TEST_F(Widgets, TheQuestionBoxFitsItsQuestion) {
    for (const int sentences : {1, 5, 12}) {
        std::string question;
        for (int i = 0; i < sentences; ++i) question += "Is this what the question box asks? ";
        bool answered = false;
        EdModalDialog::Ask(question, [&](const auto& answer) { answered = answer.yes; });
        const Clip& box = *EdModalDialog::box;
        const TextField& title = *box.ChildText("titleText");
        // The text starts one gutter below the top of its field, so its foot is measured from
        // there and not from the foot of the field's box.
        const double textFoot = title.y + TextField::gutter + title.TextHeight();
        const Rect yes = box.ChildClip("buttonYes")->BoundsInParent();
        const Rect background = box.ChildClip("background")->BoundsInParent();
        EXPECT_LE(title.TextHeight(), title.boxHeight - 2 * TextField::gutter) << sentences;
        EXPECT_GT(yes.y, textFoot) << sentences;
        EXPECT_LT(yes.y - textFoot, 24) << sentences;
        EXPECT_GT(background.Bottom(), yes.Bottom()) << sentences;
        EXPECT_LT(background.Bottom() - yes.Bottom(), 24) << sentences;
        EXPECT_NEAR(box.y + background.Centre().y, Defs::displayarea_h2, 1) << sentences;
        // The answer is played before the round ends, because the callback writes to this round's
        // answered.
        ASSERT_TRUE(game.Play("dialog yes"));
        EXPECT_TRUE(answered) << sentences;
    }
}

// An adjuster closes up where the inputs that it does not need would be, and its buttons still answer.
TEST_F(Widgets, AnAdjusterClosesUpWhereItsInputsAreLeftOut) {
    for (const int needed : {1, 2, 4}) {
        // An empty label leaves its input out. The first input is named "inputText" and the
        // following ones count from 1, so with four needed the last is "inputText3".
        const std::string_view label[] = {"a", needed > 1 ? "b" : "", needed > 2 ? "c" : "", needed > 3 ? "d" : ""};
        bool previewed = false;
        // Once set, previewed stays set; otherwise the "no" that closes the box would overwrite it
        // with false.
        EdModalDialog::StartAdjuster("Title", label[0], "1", label[1], "", label[2], "", label[3], "",
                                     [&](const auto& answer) { previewed = previewed || answer.preview; });
        const Clip& box = *EdModalDialog::box;
        const TextField& last = *box.ChildText(needed == 1 ? "inputText" : "inputText" + std::to_string(needed - 1));
        const Rect preview = box.ChildClip("buttonPreview")->BoundsInParent();
        const Rect background = box.ChildClip("background")->BoundsInParent();
        EXPECT_GT(preview.y, last.y + last.boxHeight) << needed;
        EXPECT_LT(preview.y - (last.y + last.boxHeight), 30) << needed;
        EXPECT_LT(background.Bottom() - preview.Bottom(), 24) << needed;
        EXPECT_NEAR(box.y + background.Centre().y, Defs::displayarea_h2, 1) << needed;
        ASSERT_TRUE(game.Play("dialog preview\ndialog no"));
        EXPECT_TRUE(previewed) << needed;
    }
}

// The parameter panel stands over the foot of the side area, where a long help goes on: no line shows there in part.
TEST(EditorHud, ShowsNoLineThatTheParameterPanelCoversEvenInPart) {
    RunningGame game({"--developer"});
    // Counts the help lines that are shown and hidden, skipping empty fields. While the panel is
    // open, it also checks each shown line by the height of its text, so that an empty rest of a
    // field reaching under the panel does not count.
    const auto lines = [] {
        std::pair<int, int> shownAndHidden;
        for (const auto& child : PhysEditor::infoMC->Children()) {
            const auto* field = dynamic_cast<const TextField*>(child.get());
            if (field == nullptr || field->Text().empty()) continue;
            (child->visible ? shownAndHidden.first : shownAndHidden.second)++;
            const Rect text{field->x, field->y + TextField::gutter, field->boxWidth, field->TextHeight()};
            if (child->visible && EditParams::listBoxContainer) {
                EXPECT_FALSE(text.Intersects(EditParams::listBoxContainer->BoundsInParent())) << field->Text();
            }
        }
        return shownAndHidden;
    };
    ASSERT_TRUE(game.Play("editmode multi\npress a\nrun 2\nexpect editor.panel == true"));
    const auto [shown, hidden] = lines();
    // Without a hidden line the test would prove nothing, as the help would be short enough to
    // miss the panel anyway.
    EXPECT_GT(hidden, 0) << "the help reaches under the panel";
    ASSERT_TRUE(game.Play("press q\nrun 2\nexpect editor.panel == false"));
    // With the panel closed the total is the same and none is hidden, so lines are hidden for a
    // time and not dropped.
    EXPECT_EQ(lines(), std::pair(shown + hidden, 0));
}

// A new level's id is its name, which the footer then gives once.
TEST_F(Widgets, ANewLevelIsNamedOnce) {
    ASSERT_TRUE(game.Play("menu GLOBAL / New Level\nfill 0 pondfield\ndialog yes\nrun 1"));
    EXPECT_EQ(PhysEditor::infoMC->ChildText("level")->Text(), "Level: 3   [ pondfield ]");
}

// A level's view is backdrop wherever the level has nothing, at the origin too, where the page layout blackens its
// screen.
TEST_F(Widgets, AnEmptyLevelIsBackdropAllOverTheView) {
    ASSERT_TRUE(game.Play("menu GLOBAL / New Level\ndialog yes"));
    for (const char* view : {"editview 0 0 1", "editview -300 -200 0.25", "editview -3000 -2000 0.1"}) {
        ASSERT_TRUE(game.Play(fmt::format("{}\nrun 1", view)));
        for (const Point world : {Point{40, 40}, Point{700, 500}}) {
            // Converted only after the view is set, since the same world point falls on another
            // pixel at each offset and zoom.
            const Point at = PhysEditor::GetMapPos(world);
            EXPECT_EQ(PhysEditor::screenBD->GetPixel32(ToInt(at.x), ToInt(at.y)), PhysEditor::backdropColour)
                << view << " at " << world.x << " " << world.y;
        }
    }
}

TEST_F(Widgets, TheConsoleNumbersScrollsAndCopies) {
    EdConsole::AddText("one");
    EdConsole::AddWarning("two");
    ASSERT_TRUE(game.Play("widget console buttonCopyToClipboard"));
    EXPECT_EQ(App::Clipboard(), "1: one\n[WARNING] 2: two\n");

    for (int i = 0; i < 40; ++i) EdConsole::AddText("more");
    const TextField& shown = *EdConsole::mc->ChildText("displayText");
    // Two lines and forty more would end at 42. Copying, the only step played in between, accounts
    // for number 3, and that line came too late to be in the copied text.
    EXPECT_TRUE(shown.Text().ends_with("43: more") && shown.TextHeight() <= shown.boxHeight);
    const int foldedLines = shown.NumLines();
    ASSERT_TRUE(game.Play("widget console buttonPlus\nwidget console buttonScrollUp"));
    // Looked up again after the console has been unfolded, and the earlier line count was kept as
    // a number for the comparison. One step up moves the last line shown from 43 to 42.
    const TextField& opened = *EdConsole::mc->ChildText("displayText");
    EXPECT_TRUE(opened.Text().ends_with("42: more") && opened.NumLines() > foldedLines);
}

TEST_F(Widgets, TheDefaultsPopupVeilsTheEditorUntilExit) {
    Popup_PhysObj_Defaults::StartPopup(PhysObj(), *PhysEditor::editorMC);
    // The same spot is clicked before and after the click at 400 256 that leaves the popup. Only
    // the second may reach the editor, hence one press.
    ASSERT_TRUE(game.Play("click 100 400\nclick 400 256\nclick 100 400"));
    EXPECT_EQ(probe->presses, 1);
}

}  // namespace
}  // namespace quendral
