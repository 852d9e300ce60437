/*
 * Holds a text with an anchor and a caret, edits it from key and text input, and paints it through
 * a TextLayout, which also does the measuring. Edits by the user go through ReplaceSelection,
 * which sets the text, places the caret and then sends Change. Painting and PlaceCaret share
 * TextOrigin, so a press finds the character where it is drawn. What changes the picture has to
 * enter the fingerprint as well, since the stage redraws on that alone.
 */
#include "platform/display/text_field.h"

#include "platform/app/app.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/display/detail/canvas.h"
#include "platform/display/detail/fingerprint.h"
#include "platform/display/detail/text_layout.h"
#include "platform/display/stage.h"
#include "platform/input/key_codes.h"

namespace quendral {
namespace {

constexpr uint32_t selectionColor = 0x3d8fe0;
constexpr double selectionAlpha = 0.5;

// The share of the spare width that goes to the left.
double LeftShare(bool centred, bool right) {
    return centred ? 0.5 : right ? 1 : 0;
}

}  // namespace

void TextField::SetText(std::string_view newText) {
    // Pango takes only well-formed UTF-8.
    text = EncodeUtf8(DecodeUtf8(newText));
    // The ranges count characters of the former text, so they go with it. The selection is kept
    // but clamped: a caret at 10 moves to 4 when the new text has 4 characters.
    colorRanges.clear();
    SetSelection(anchor, caret);
}

int TextField::Length() const {
    // Characters, not bytes: an accented letter may take two bytes but counts as one.
    return static_cast<int>(g_utf8_strlen(text.c_str(), -1));
}

void TextField::SetSelection(int begin, int end) {
    // Clamping here lets callers pass a step beyond either end, such as caret - 1 at the start.
    // The anchor may lie after the caret, so users of the pair take the smaller as the beginning.
    anchor = std::clamp(begin, 0, Length());
    caret = std::clamp(end, 0, Length());
}

void TextField::SelectAll() {
    SetSelection(0, Length());
}

std::string TextField::SelectedText() const {
    // Decoded, the text has one element to a character, so positions can index it directly.
    return EncodeUtf8(DecodeUtf8(text).substr(std::min(anchor, caret), std::abs(anchor - caret)));
}

const TextLayout& TextField::Layout() const {
    return TextLayout::Of(*this);
}

double TextField::TextWidth() const {
    return Layout().Size().x;
}

int TextField::NumLines() const {
    return Layout().NumLines();
}

double TextField::TextHeight() const {
    return Layout().Size().y;
}

bool TextField::HasFocus() const {
    return editable && IsOnStage() && Stage::Get().Focus() == this;
}

Rect TextField::Bounds() const {
    if (autoSize == AutoSize::None) return {0, 0, boxWidth, boxHeight};
    const Point size = Layout().Size();
    const double width = wordWrap ? boxWidth : size.x + 2 * gutter;
    // With a box 100 wide and a text 56 wide, the width is 60 and the left edge 0, 20 or 40 for
    // Left, Center or Right. A text wider than the box makes the spare width negative, and Center
    // then grows to both sides.
    const double left = (boxWidth - width) * LeftShare(autoSize == AutoSize::Center, autoSize == AutoSize::Right);
    return {left, 0, width, size.y + 2 * gutter};
}

Point TextField::TextOrigin() const {
    const Rect inner = Bounds().Inflated(-gutter, -gutter);
    const double spare = inner.width - TextWidth();
    if (spare >= 0) {
        return {inner.x + spare * LeftShare(format.align == TextAlign::Center, format.align == TextAlign::Right),
                inner.y};
    }
    // A text too long for its box slides under the caret.
    const double hidden = HasFocus() ? std::max(0.0, Layout().CaretAt(caret).x - inner.width) : 0;
    return {inner.x - hidden, inner.y};
}

void TextField::Paint(Canvas& canvas) const {
    const Canvas::Saved saved(canvas);
    const Rect box = Bounds();
    canvas.ClipTo(box);
    if (background) {
        canvas.SetColor(backgroundColor);
        canvas.FillRect(box);
    }
    const Point origin = TextOrigin();
    if (!canvas.Concat(Matrix().Translate(origin.x, origin.y))) return;
    // Painted before the text, so that the letters lie over the mark.
    if (HasFocus()) PaintSelection(canvas);
    canvas.SetColor(format.color);
    Layout().Paint(canvas);
}

void TextField::PaintSelection(Canvas& canvas) const {
    const Rect mark = Layout().CaretAt(caret);
    canvas.SetColor(selectionColor, selectionAlpha);
    // Runs from the caret to the anchor at the height of the caret's line, which suits the single
    // line of an editable field. With nothing selected it has no width and just the caret below
    // shows.
    canvas.FillRect({mark.x, mark.y, Layout().CaretAt(anchor).x - mark.x, mark.height});
    canvas.SetColor(format.color);
    canvas.FillRect({Round(mark.x), mark.y, 1, mark.height});
}

void TextField::AddLayoutTo(Fingerprint& fingerprint) const {
    fingerprint.Add(text, format.font, format.size, format.bold, static_cast<int>(format.align),
                    wordWrap ? boxWidth : 0);
    for (const auto& range : colorRanges) fingerprint.Add(range.begin, range.end, range.color);
}

void TextField::AddContentTo(Fingerprint& fingerprint) const {
    // Caret and selection show only with the focus. They are added before the test for an empty
    // text, so an empty focused field still gets its caret drawn.
    if (HasFocus()) fingerprint.Add(anchor, caret);
    if (text.empty() && !background) return;
    AddLayoutTo(fingerprint);
    fingerprint.Add(format.color, boxWidth, boxHeight, static_cast<int>(autoSize), background, backgroundColor);
}

void TextField::PlaceCaret(Point point, bool extendSelection) {
    const Point origin = TextOrigin();
    // The height is dropped, as an editable field has one line: a drag above or below it still
    // follows the pointer sideways.
    MoveCaret(Layout().PositionAt({point.x - origin.x, 0}), extendSelection);
}

void TextField::MoveCaret(int position, bool extendSelection) {
    SetSelection(extendSelection ? anchor : position, position);
}

void TextField::Edit(const InputEvent& event) {
    if (!editable) return;
    if (event.type == InputEvent::Type::Text) return ReplaceSelection(event.text);
    // The stage passes key releases here as well; they edit nothing.
    if (event.type != InputEvent::Type::KeyDown) return;
    if (event.ctrlKey) return PressShortcut(event.keyCode);
    PressKey(event);
}

void TextField::PressKey(const InputEvent& event) {
    // With anchor 2 and caret 5, Left goes to 2 and Right to 5, the edges of the selection; with
    // nothing selected at 5 they go to 4 and 6.
    const bool collapse = anchor != caret && !event.shiftKey;
    switch (event.keyCode) {
        case KeyCodes::KEY_LEFT:
            return MoveCaret(collapse ? std::min(anchor, caret) : caret - 1, event.shiftKey);
        case KeyCodes::KEY_RIGHT:
            return MoveCaret(collapse ? std::max(anchor, caret) : caret + 1, event.shiftKey);
        case KeyCodes::KEY_HOME:
            return MoveCaret(0, event.shiftKey);
        case KeyCodes::KEY_END:
            return MoveCaret(Length(), event.shiftKey);
        case KeyCodes::KEY_BACKSPACE:
        case KeyCodes::KEY_DELETE:
            // With nothing selected, the neighbouring character is selected first and then
            // removed. At the end of the text in that direction the clamped caret stays on the
            // anchor, so ReplaceSelection returns without a Change.
            if (anchor == caret) MoveCaret(event.keyCode == KeyCodes::KEY_DELETE ? caret + 1 : caret - 1, true);
            return ReplaceSelection("");
        default:
            return;
    }
}

void TextField::PressShortcut(int keyCode) {
    if (keyCode == KeyCodes::KEY_A) SelectAll();
    if (keyCode == KeyCodes::KEY_V) ReplaceSelection(App::Clipboard());
    // With nothing selected the clipboard keeps what it has.
    if ((keyCode == KeyCodes::KEY_C || keyCode == KeyCodes::KEY_X) && anchor != caret)
        App::SetClipboard(SelectedText());
    if (keyCode == KeyCodes::KEY_X) ReplaceSelection("");
}

void TextField::ReplaceSelection(std::string_view replacement) {
    std::u32string typed = DecodeUtf8(replacement);
    // Drops line breaks and tabs along with other control characters, which keeps pasted text on
    // one line.
    std::erase_if(typed, [](char32_t character) { return character < U' '; });
    if (typed.empty() && anchor == caret) return;

    const int begin = std::min(anchor, caret);
    // In "hello" with anchor 4 and caret 1, typing "a" replaces three characters from 1, which
    // gives "hao" with the caret at 2.
    SetText(EncodeUtf8(DecodeUtf8(text).replace(begin, std::abs(anchor - caret), typed)));
    MoveCaret(begin + Count(typed), false);
    // Sent last, so listeners find the new text and caret in place. A direct SetText sends no
    // Change.
    DisplayEvent event{DisplayEvent::Type::Change};
    Dispatch(event);
}

}  // namespace quendral
