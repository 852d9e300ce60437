/*
 * Checks which numbers the editor's dialogs accept, by filling one field at a time and answering
 * through a script. Each dialog is described by the script that opens it and by expect lines that
 * hold as long as nothing in the level has changed. The refusal test joins these with a selection,
 * a typed value and the reason that the console must give. The second test takes values on the
 * limits themselves and sees them arrive on the objects.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "editor/widgets/ed_console.h"
#include "support/running_game.h"

namespace quendral {
namespace {

using testing::EndsWith;

// A dialog of the level's modes, opened on a selection, and what shows that nothing was changed.
struct NumberDialog {
    // Script lines that open the dialog from the menu, with any field filled that every case
    // needs.
    const char* opening;
    // Expect lines for the values in the fixture. They are played while the dialog is still open
    // and again after it is cancelled.
    const char* unchanged;
};

// Both selections end in a line break because the opening of the dialog is put straight behind
// them. The two clicks select the objects with the indexes 0 and 2.
constexpr const char* twoObjects = "editmode multi\npress q\nclick 200 200\nclick 400 300\n";
constexpr const char* grassLine = "editmode lines\neditview 0 0\nmove 150 420\npress l\n";

// Field 0 names the parameter, 1 is the first value and 2 the step from one object to the next.
const NumberDialog variableSequence{"menu TOOLS / Variable Sequence\nfill 0 editor_layer",
                                    "expect editor.object.0.param.editor_layer == 1\n"
                                    "expect editor.object.2.param.editor_layer == 1"};
const NumberDialog randomScale{"menu TOOLS / Random Scale",
                               "expect editor.object.0.scale == 1\nexpect editor.object.2.scale == 1"};
const NumberDialog randomRotation{"menu TOOLS / Random Rotation",
                                  "expect editor.object.0.rot == 0\nexpect editor.object.2.rot == 0"};
const NumberDialog genAlongLine{"menu TOOLS / Gen Along Line", "expect editor.lines == 2\nexpect editor.objects == 4"};

// Yes and Preview refuse what no field can mean, with the reason on the console, and the dialog stays open.
TEST(NumberDialogs, RefuseAnEmptyFieldAndWhatTheFieldsRangeRulesOut) {
    // Each case fills a single field and the others keep what the dialog suggests, which is where
    // the minimum of 0.7 or 0 in some reasons comes from. For the sequence, the suggested step of
    // 1 over two objects turns 8 into layers 8 to 9, one too many. A value such as 1e999 is too
    // large for a double and so counts as no number at all.
    const struct {
        const char* selection;
        const NumberDialog& dialog;
        int input;
        const char* typed;
        const char* reason;
    } cases[] = {
        {twoObjects, variableSequence, 1, "", "\"\" is no number"},
        {twoObjects, variableSequence, 2, "", "\"\" is no number"},
        {twoObjects, variableSequence, 1, "-5", "\"-5\" gives layers -5 to -4, and there are only layers 1 to 8"},
        {twoObjects, variableSequence, 1, "8", "\"8\" gives layers 8 to 9, and there are only layers 1 to 8"},
        {twoObjects, variableSequence, 0, "obj_scale", "\"obj_scale\" is a parameter of no selected item"},
        {twoObjects, variableSequence, 0, "index", "\"index\" is a parameter of no selected item"},
        {twoObjects, variableSequence, 1, "3e9", "\"3e9\" is no number from -2147483648 to 2147483647"},
        {twoObjects, variableSequence, 2, "-3e9", "\"-3e9\" is no number from -2147483648 to 2147483647"},
        {twoObjects, randomScale, 0, "", "\"\" is no number"},
        {twoObjects, randomScale, 1, "", "\"\" is no number"},
        {twoObjects, randomScale, 0, "-5", "\"-5\" is no scale above 0 and up to 100"},
        {twoObjects, randomScale, 1, "0", "\"0\" is no scale above 0 and up to 100"},
        {twoObjects, randomScale, 1, "1e20", "\"1e20\" is no scale above 0 and up to 100"},
        {twoObjects, randomScale, 0, "100.5", "\"100.5\" is no scale above 0 and up to 100"},
        {twoObjects, randomRotation, 0, "", "\"\" is no number"},
        {twoObjects, randomRotation, 1, "", "\"\" is no number"},
        {twoObjects, randomRotation, 0, "1e20", "\"1e20\" is no angle from -360 to 360 degrees"},
        {twoObjects, randomRotation, 1, "3e9", "\"3e9\" is no angle from -360 to 360 degrees"},
        {twoObjects, randomRotation, 1, "-360.5", "\"-360.5\" is no angle from -360 to 360 degrees"},
        {twoObjects, randomRotation, 0, "1e999", "\"1e999\" is no number"},
        {twoObjects, randomRotation, 1, "-10", "the minimum \"0\" is above the maximum \"-10\""},
        {twoObjects, randomScale, 1, "0.5", "the minimum \"0.7\" is above the maximum \"0.5\""},
        {grassLine, genAlongLine, 1, "", "\"\" is no number"},
        {grassLine, genAlongLine, 2, "", "\"\" is no number"},
        {grassLine, genAlongLine, 1, "0", "\"0\" is no spacing above 0"},
        {grassLine, genAlongLine, 1, "-20", "\"-20\" is no spacing above 0"},
        {grassLine, genAlongLine, 2, "1e20", "\"1e20\" is no angle from -360 to 360 degrees"},
    };
    // All cases share one game, so each has to leave the level and the dialogs as it found them.
    RunningGame game({"--developer", "--data", "tests/fixtures/editor_objects"});
    for (const auto& [selection, dialog, input, typed, reason] : cases) {
        // Preview changes the level just as Yes does, so it must pass the same checks.
        for (const char* answer : {"yes", "preview"}) {
            const std::string script = fmt::format("{}{}\nfill {} {}\ndialog {}\nexpect editor.dialog == true\n{}",
                                                   selection, dialog.opening, input, typed, answer, dialog.unchanged);
            ASSERT_TRUE(game.Play(script)) << script;
            // Without a line on the console, back() in the next check would have nothing to
            // return.
            ASSERT_FALSE(EdConsole::lineList.empty()) << script;
            // Only the end is compared, because the console puts its own text in front of the
            // message.
            EXPECT_THAT(EdConsole::lineList.back(), EndsWith(std::string(reason) + "; nothing was changed")) << script;
            // No closes the dialog for the next round, and must not change the level by taking
            // back a preview that never took place.
            EXPECT_TRUE(game.Play(fmt::format("dialog no\n{}", dialog.unchanged))) << script;
        }
    }
}

// A number that the range allows is taken, even a rotation below 0, a whole turn either way, a run of layers that ends
// on the last or the largest scale.
TEST(NumberDialogs, TakeWhatTheRangeAllows) {
    // Starting at 9 with a step of -1 would use layers 9 and 8, so it is refused and the dialog
    // stays open. Only field 1 is then filled again, and the step kept from before gives layers 8
    // and 7. In the random dialogs the minimum equals the maximum, which leaves one possible
    // result and makes it testable. It also shows that equal limits are allowed, and that -360,
    // 360 and 100 are still within the range.
    RunningGame game({"--developer", "--data", "tests/fixtures/editor_objects"});
    ASSERT_TRUE(game.Play(fmt::format(R"({}
        menu TOOLS / Variable Sequence
        fill 0 editor_layer
        fill 1 9
        fill 2 -1
        dialog yes
        expect editor.dialog == true
        fill 1 8
        dialog yes
        expect editor.object.0.param.editor_layer == 8
        expect editor.object.2.param.editor_layer == 7
        menu TOOLS / Random Rotation
        fill 0 -5
        fill 1 -5
        dialog yes
        expect editor.object.0.rot == -5
        menu TOOLS / Random Rotation
        fill 0 -360
        fill 1 -360
        dialog yes
        expect editor.object.2.rot == -360
        menu TOOLS / Random Rotation
        fill 0 360
        fill 1 360
        dialog yes
        expect editor.object.0.rot == 360
        menu TOOLS / Random Scale
        fill 0 0.01
        fill 1 0.01
        dialog yes
        expect editor.object.2.scale == 0.01
        menu TOOLS / Random Scale
        fill 0 100
        fill 1 100
        dialog yes
        expect editor.object.0.scale == 100)",
                                      twoObjects)));
}

}  // namespace
}  // namespace quendral
