#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/clip.h"

namespace quendral {

// The editor's texts: the side panel's lines, the label at the pointer and the one-line text entry.
class EditorHud {
public:
    // Adds a line for this frame and gives the step to the next. A "right" text ends 100 pixels right of x.
    static int AddInfoText(std::string_view name, int x, int y, std::string_view text,
                           std::string_view justification = "left");
    static void ClearInfoMC();
    static void RenderPanel_Editor();
    // As the side panel names it.
    static std::string_view CurrentModeName();
    // Whether the mode shows the level, and the notices over the view's foot with it.
    static bool ShowsTheLevel(int mode);

    static void CursorText_Init();
    static void CursorText_Set(std::string_view text);
    static void CursorText_Show();
    static void CursorText_Hide();
    static void CursorText_SetPos(int x, int y);

    // Veils the view and holds the tick until Enter, which passes on the text, or Escape. The title is not shown.
    static void AddTextEntry(int x, int y, std::string_view title, std::string_view text,
                             std::function<void(const std::string&)> onEnter);
    static void RemoveTextEntry();

    // What the notice and the console say to do when the levels are past what the game reads back.
    static constexpr std::string_view unreadableAdvice =
        "F8 would save a file that the game refuses, and edits kept as the game ends could not be taken back: U "
        "takes back the last edit since the editor opened; delete items until the notice goes";
    // And of the templates, which F8 saves in the library while it shows them.
    static constexpr std::string_view unreadableTemplatesAdvice =
        "F8 of the templates (F2, T) would save a file that the game refuses, and edits kept as the game ends could "
        "not "
        "be taken back: U takes back the last template made since the editor opened";

    static inline std::shared_ptr<Clip> infoMC;
    static inline std::shared_ptr<TextField> cursorTF;
    static inline std::shared_ptr<Clip> entryMC;
};

}  // namespace quendral
