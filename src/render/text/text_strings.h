#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class Clip;
class TextField;
class UIX_Instance;
class XmlNode;

// One row of the strings file.
struct TextString {
    void FromXML(const XmlNode& element);

    // Without a column for the current language, the English text or else the name. An empty translation stays empty.
    std::string_view GetLocalisedText() const;

    std::string name;
    std::map<std::string_view, std::string> dictionary;  // by language label
};

// The table of localised texts. Where a key may be left out, it is the text now shown, in lower case.
class TextStrings {
public:
    static constexpr int LANGUAGE_EN = 0;
    static constexpr int LANGUAGE_FR = 1;
    static constexpr int LANGUAGE_DE = 2;
    static constexpr int LANGUAGE_PT = 3;
    static constexpr int LANGUAGE_ES = 4;
    static constexpr int LANGUAGE_NL = 5;
    static constexpr int LANGUAGE_TR = 6;
    static constexpr int LANGUAGE_SE = 7;
    static constexpr int LANGUAGE_IT = 8;

    static constexpr std::array<std::string_view, 9> languageLabels{"en", "fr", "de", "pt", "es",
                                                                    "nl", "tr", "se", "it"};
    static constexpr std::array supportedLanguages{LANGUAGE_EN, LANGUAGE_FR, LANGUAGE_DE, LANGUAGE_PT,
                                                   LANGUAGE_ES, LANGUAGE_NL, LANGUAGE_TR, LANGUAGE_SE};

    static void InitOnce();
    static void Load(const XmlNode& root);

    // Ignores case. Without such a row the result is `key` itself, and lives no longer.
    static std::string_view GetLocalisedText(std::string_view key);
    // Rows are filed in lower case, and this key is taken as it is.
    static const TextString* GetTextString(std::string_view key);
    static std::string_view GetLabelFromIndex(int index);

    static void ReplaceInstText(UIX_Instance* node, std::optional<std::string_view> key = {});
    // Also shrinks the text until it takes one line.
    static void ReplaceTextFieldText(TextField* field, std::optional<std::string_view> key = {});
    // Localises the button's text field `buttonName`.
    static void SetAnimatedButtonText(Clip* button, std::optional<std::string_view> key = {});

    static inline int currentLanguage = LANGUAGE_EN;
    static inline bool initialised = false;
    static inline std::vector<TextString> list;
};

}  // namespace quendral
