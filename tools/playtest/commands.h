// The commands of the script language. Each file of commands ends with its table.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/runner.h"

namespace quendral {

// The words after a command's name. The readers throw ScriptError for a word of the wrong kind.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    int Size() const { return static_cast<int>(words.size()); }
    const std::string& Word(int index) const { return words.at(index); }
    double Number(int index) const;
    int Int(int index) const;
    Point Position(int index) const { return {Number(index), Number(index + 1)}; }
    int Key(int index) const;

    // Everything from that word on, with its blanks.
    std::string Rest(int index) const;

private:
    std::string text;
    std::vector<std::string> words;
    std::vector<size_t> starts;
};

struct Command {
    static constexpr int any = 1000;

    std::string_view name;
    int leastArguments;
    int mostArguments;
    void (*run)(Runner&, const Arguments&);
};

std::span<const Command> InputCommands();
std::span<const Command> GameCommands();
std::span<const Command> DriveCommands();
std::span<const Command> ExploreCommands();
std::span<const Command> GapCommands();
std::span<const Command> PropCommands();
std::span<const Command> SideViewCommands();
std::span<const Command> OverviewCommands();
std::span<const Command> EditorCommands();
std::span<const Command> StateCommands();

// These throw ScriptError when nothing is drawn, or the file cannot be written.
std::shared_ptr<BitmapData> TakeScreenshot();
void SavePicture(const BitmapData& picture, const std::string& file);

// The game's drawing of the screen's worth of the world whose top left corner is there, with the render grid made round
// it: the view of the player's cell, or round the view when no vehicle is driven. Throws ScriptError as TakeScreenshot.
std::shared_ptr<BitmapData> DrawView(Point corner);

// What the commands keep from one line of a script to a later one, forgotten as a runner starts, so that it begins with
// nothing of an earlier runner's script: needs not yet explored, fingers left down.
void ForgetNeeds();
void ForgetFingers();

// Does nothing for an empty line or a comment.
void ExecuteLine(Runner& runner, std::string_view line);

}  // namespace quendral
