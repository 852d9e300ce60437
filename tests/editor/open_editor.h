#pragma once

#include "editor/shell/phys_editor.h"
#include "support/running_game.h"

namespace quendral {

// Shows the level and counts what the shell hands it, so that the shell is tested apart from the real modes.
struct ProbeMode : EditMode_Base {
    static constexpr int number = 100;

    void OnMouseDown(const DisplayEvent&) override { ++presses; }
    void OnMouseUp(const DisplayEvent&) override { ++releases; }
    void OnRightMouseDown(const DisplayEvent&) override { ++rightPresses; }
    void OnMouseWheel(int delta) override { wheel += delta; }
    void AfterUndo() override { ++itemsReplaced; }
    void Render(BitmapData& view) override { PhysEditor::RenderScene(view); }

    int presses = 0;
    int releases = 0;
    int rightPresses = 0;
    int wheel = 0;
    int itemsReplaced = 0;
};

// The editor, open on the first of three small levels.
class OpenEditor : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Play("press space\nexpect editor.mode == ui"));
        auto mode = std::make_unique<ProbeMode>();
        probe = mode.get();
        PhysEditor::modeObjects.push_back({ProbeMode::number, std::move(mode)});
        PhysEditor::SetEditMode(ProbeMode::number);
    }

    static Level& TheLevel() { return *PhysEditor::GetCurrentLevel(); }

    RunningGame game{{"--developer", "--data", "tests/fixtures/editor_shell"}};
    ProbeMode* probe = nullptr;
};

}  // namespace quendral
