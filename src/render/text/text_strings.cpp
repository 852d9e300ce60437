/*
 * Loads the table of texts from XML and swaps the text shown in fields, buttons and UI instances
 * for its translation. Rows live in `list`, and `dict` finds them by lower-case name, so the two
 * are always cleared and filled together in Load. Lookups give pointers and views into the rows,
 * which last only until the next Load.
 */
#include "render/text/text_strings.h"

#include "frame/xml_helper.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "ui/pages/uix_instance.h"

namespace quendral {
namespace {

constexpr double smallestSizeToShrink = 8;

// Indices into the list, by the rows' names in lower case.
std::map<std::string, int, std::less<>> dict;

std::string WithoutFirstLineBreak(std::string_view text) {
    return ReplaceFirst(ReplaceFirst(text, "\r", ""), "\n", "");
}

// A given key is used as it is, so it must already be in lower case. The shown text is lowered and
// loses its first line break before it serves as a key.
const TextString* FindRow(std::string_view shown, std::optional<std::string_view> key) {
    return TextStrings::GetTextString(key ? std::string(*key) : WithoutFirstLineBreak(ToLower(shown)));
}

// Without a row, a given key becomes the text itself; otherwise the shown text stays.
std::string Replacement(std::string_view shown, std::optional<std::string_view> key) {
    const TextString* row = FindRow(shown, key);
    return std::string(row != nullptr ? row->GetLocalisedText() : key.value_or(shown));
}

}  // namespace

void TextString::FromXML(const XmlNode& element) {
    name = XmlHelper::GetAttrString(element.Attribute("name"));
    for (const std::string_view label : TextStrings::languageLabels) {
        const XmlAttribute text = element.Attribute(std::string(label).c_str());
        // An absent column gets no entry, which is what lets GetLocalisedText fall back to
        // English. An empty one is kept as empty, except that English takes the name, which
        // therefore has to be read first.
        if (text) dictionary[label] = label == "en" && text->empty() ? name : ReplaceFirst(*text, "ß", "ss");
    }
}

std::string_view TextString::GetLocalisedText() const {
    auto found = dictionary.find(TextStrings::GetLabelFromIndex(TextStrings::currentLanguage));
    if (found == dictionary.end()) found = dictionary.find("en");
    return found != dictionary.end() ? found->second : name;
}

void TextStrings::InitOnce() {
    Load(XmlDocument::FromPackage("data/TextStrings.xml").Root());
}

void TextStrings::Load(const XmlNode& root) {
    list.clear();
    dict.clear();
    for (const XmlNode& element : root.Children("textstring")) {
        list.emplace_back().FromXML(element);
        // An index stays right when the list reallocates, where a pointer would not. If two names
        // differ only in case, the later row takes the key.
        dict[ToLower(list.back().name)] = Count(list) - 1;
    }
    // Each load goes back to English, so a language has to be chosen after it.
    currentLanguage = LANGUAGE_EN;
    initialised = true;
}

std::string_view TextStrings::GetLocalisedText(std::string_view key) {
    const TextString* row = GetTextString(ToLower(key));
    return row != nullptr ? row->GetLocalisedText() : key;
}

const TextString* TextStrings::GetTextString(std::string_view key) {
    const auto found = dict.find(key);
    return found != dict.end() ? &list[found->second] : nullptr;
}

std::string_view TextStrings::GetLabelFromIndex(int index) {
    return HasIndex(languageLabels, index) ? languageLabels[index] : "";
}

void TextStrings::ReplaceInstText(UIX_Instance* node, std::optional<std::string_view> key) {
    if (node != nullptr) node->SetText(Replacement(node->GetText(), key));
}

void TextStrings::ReplaceTextFieldText(TextField* field, std::optional<std::string_view> key) {
    if (field == nullptr) return;
    const std::string text = Replacement(field->Text(), key);
    // A lone line break is kept, as the step below would strip it to nothing.
    if (text.empty() || text == "\n" || text == "\r") return field->SetText(text);
    field->SetText(WithoutFirstLineBreak(text));
    while (field->NumLines() > 1) {
        // The size drops before the test, so a text of size 9 that never fits goes to 8, then to
        // 7, and stops there.
        if (--field->format.size < smallestSizeToShrink) break;
    }
}

void TextStrings::SetAnimatedButtonText(Clip* button, std::optional<std::string_view> key) {
    const auto caption = button != nullptr ? button->ChildText("buttonName") : nullptr;
    if (!caption) return;
    // Unlike the two functions above, this leaves the caption alone when there is no row, even if
    // a key was given.
    if (const TextString* row = FindRow(caption->Text(), key)) caption->SetText(row->GetLocalisedText());
}

}  // namespace quendral
