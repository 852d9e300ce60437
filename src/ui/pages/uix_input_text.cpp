#include "ui/pages/uix_input_text.h"

#include <algorithm>

#include "frame/input/key_reader.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "ui/pages/uix_page_instance.h"

namespace quendral {
namespace {

// Each is its own key code. Keys pressed in one update go in in this order.
constexpr std::string_view allowedKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 ";

}  // namespace

UIX_InputText::UIX_InputText(UIX_PageInstance* page, UIX_Instance* node)
    : parentPageInstance(page), inst(node), originalText(node->GetButtonText()) {}

void UIX_InputText::Update() {
    if (KeyReader::Pressed(KeyReader::KEY_BACKSPACE)) Erase();
    if (KeyReader::Pressed(KeyReader::KEY_ENTER)) parentPageInstance->StopInput();
    if (KeyReader::Pressed(KeyReader::KEY_ESCAPE)) {
        inst->SetText(originalText);
        parentPageInstance->StopInput();
    }
    for (const char key : allowedKeys) {
        if (KeyReader::Pressed(key)) Insert(static_cast<char32_t>(key));
    }
}

// The text comes from the text parent, so it can be shorter than what has been typed.
std::u32string UIX_InputText::TextBeingEdited() {
    std::u32string text = DecodeUtf8(inst->GetButtonText());
    cursorPos = std::min(cursorPos, Count(text));
    return text;
}

void UIX_InputText::Erase() {
    std::u32string text = TextBeingEdited();
    if (cursorPos > 0) inst->SetText(EncodeUtf8(text.erase(--cursorPos, 1)));
}

void UIX_InputText::Insert(char32_t character) {
    std::u32string text = TextBeingEdited();
    if (cursorPos < maxChars) inst->SetText(EncodeUtf8(text.insert(cursorPos++, 1, character)));
}

}  // namespace quendral
