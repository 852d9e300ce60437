#pragma once

#include <string>

namespace quendral {

class UIX_Instance;
class UIX_PageInstance;

// Types capital letters, digits and blanks into one node of a running page, until Enter or Escape.
class UIX_InputText {
public:
    static constexpr int maxChars = 16;

    UIX_InputText(UIX_PageInstance* page, UIX_Instance* node);

    // May end the entry, so the caller holds a reference of its own.
    void Update();

private:
    std::u32string TextBeingEdited();
    void Erase();
    void Insert(char32_t character);

    UIX_PageInstance* parentPageInstance;
    UIX_Instance* inst;
    int cursorPos = 0;
    std::string originalText;
};

}  // namespace quendral
