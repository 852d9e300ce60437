/*
 * Collects numbered messages and shows as many of their rows as the panel has room for. Each
 * message is kept whole for the list and the clipboard, and split into rows for scrolling. Adding,
 * scrolling and folding all end in ScrollTo, which fills the text field again. InitOnce has to run
 * before SetPosition, and it discards messages added earlier.
 */
#include "editor/widgets/ed_console.h"

#include <fmt/format.h>

#include "editor/widgets/widget_art.h"
#include "frame/defs.h"
#include "platform/app/app.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/display/text_field.h"
#include "ui/clip_kit/clip_kit.h"

namespace quendral {
namespace {

// Folded, the panel is moved up by this much, so that its upper part lies above the view's top.
constexpr double foldedY = -170;

// The art has a frame for each state, with children of its own.
constexpr int foldedFrame = 1;
constexpr int openFrame = 2;

void OnClick(std::string_view button, void (*action)()) {
    ClipKit::AddButton(EdConsole::mc->GetChildByName(button), [action](DisplayEvent&) { action(); });
}

}  // namespace

void EdConsole::InitOnce() {
    lineList.clear();
    rows.clear();
    fullText.clear();
    lastRowShown = 0;
    showAll = false;
    mc = MakeWidget("Editor_Edititem_Console");
    OnClick("buttonPlus", [] {
        showAll = !showAll;
        SetPosition();
    });
    OnClick("buttonScrollUp", [] { ScrollTo(lastRowShown - 1); });
    OnClick("buttonScrollDown", [] { ScrollTo(lastRowShown + 1); });
    OnClick("buttonCopyToClipboard", [] {
        // Copied before the confirmation is added, so the clipboard doesn't include that line.
        App::SetClipboard(fullText);
        AddText("Text copied to clipboard");
    });
    SetPosition();
}

void EdConsole::SetPosition() {
    mc->x = Defs::editor_x;
    mc->y = showAll ? 0 : foldedY;
    // The frame has to change before ScrollTo, which looks up the text field and area among the
    // current frame's children.
    mc->GotoAndStop(showAll ? openFrame : foldedFrame);
    ScrollTo(lastRowShown);
}

void EdConsole::Add(std::string_view prefix, std::string_view text) {
    // The size is read before the line is added, so numbers start at 1: a third message that is an
    // error begins "[ERROR] 3: ".
    const std::string& line = lineList.emplace_back(fmt::format("{}{}: {}", prefix, lineList.size() + 1, text));
    fullText += line + "\n";
    for (std::string& row : Split(line, '\n')) rows.push_back(std::move(row));
    ScrollTo(Count(rows) - 1);
}

// Shows as many rows as fit, ending with this one. Where they leave room, later rows follow.
void EdConsole::ScrollTo(int row) {
    if (!mc || rows.empty()) return;
    TextField& field = *mc->ChildText("displayText");
    const Rect area = mc->GetChildByName(showAll ? "openArea" : "foldedArea")->BoundsInParent();
    field.x = area.x;
    field.y = area.y;
    field.boxWidth = area.width;
    field.boxHeight = area.height;
    field.wordWrap = true;

    lastRowShown = std::clamp(row, 0, Count(rows) - 1);
    std::string shown = rows[lastRowShown];
    const auto tryToShow = [&](std::string text) {
        // Measuring needs the text in the field, so a refused try stays there until the last
        // SetText puts back what fitted.
        field.SetText(text);
        const bool fits = field.TextHeight() <= area.height - TextField::gutter;
        if (fits) shown = std::move(text);
        return fits;
    };
    int first = lastRowShown;
    while (first > 0 && tryToShow(rows[first - 1] + "\n" + shown)) --first;
    // Runs only once row 0 is shown. If three rows fit, asking for row 0 shows rows 0 to 2 and
    // leaves lastRowShown at 2, so the next scroll down moves the text at once.
    while (first == 0 && lastRowShown + 1 < Count(rows) && tryToShow(shown + "\n" + rows[lastRowShown + 1]))
        ++lastRowShown;
    field.SetText(shown);
}

}  // namespace quendral
