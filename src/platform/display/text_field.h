#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"

namespace quendral {

struct InputEvent;
class TextLayout;

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::string font = "Play";
    double size = 12;
    uint32_t color = 0;
    bool bold = false;
    TextAlign align = TextAlign::Left;
};

// Text in a box whose corner is the origin, with a gutter all round. Positions in the text count characters.
class TextField : public DisplayObject {
public:
    // Other than None: the box fits the text, and keeps this side of the box given below.
    enum class AutoSize { None, Left, Center, Right };

    static constexpr double gutter = 2;

    TextFormat format;
    double boxWidth = 100;
    double boxHeight = 100;
    AutoSize autoSize = AutoSize::None;
    bool wordWrap = false;
    bool editable = false;  // one line; a press gives it the focus
    bool background = false;
    uint32_t backgroundColor = 0xffffff;

    const std::string& Text() const { return text; }
    // Drops the coloured ranges.
    void SetText(std::string_view newText);

    struct ColorRange {
        int begin;
        int end;
        uint32_t color;
    };
    void SetTextColor(uint32_t color, int begin, int end) { colorRanges.push_back({begin, end, color}); }
    const std::vector<ColorRange>& ColorRanges() const { return colorRanges; }

    // The caret is at `end`.
    void SetSelection(int begin, int end);
    void SelectAll();
    std::string SelectedText() const;

    double TextWidth() const;
    double TextHeight() const;
    int NumLines() const;

    // The stage hands these to the field that has the focus.
    void Edit(const InputEvent& event);
    void PlaceCaret(Point point, bool extendSelection);

    Rect Bounds() const override;
    void Paint(Canvas& canvas) const override;
    void AddContentTo(Fingerprint& fingerprint) const override;
    bool IsInteractive() const override { return true; }
    void AddLayoutTo(Fingerprint& fingerprint) const;

private:
    const TextLayout& Layout() const;
    Point TextOrigin() const;
    bool HasFocus() const;
    int Length() const;
    void PaintSelection(Canvas& canvas) const;
    void PressKey(const InputEvent& event);
    void PressShortcut(int keyCode);
    void MoveCaret(int position, bool extendSelection);
    void ReplaceSelection(std::string_view replacement);

    std::string text;
    std::vector<ColorRange> colorRanges;
    int anchor = 0;
    int caret = 0;
};

}  // namespace quendral
