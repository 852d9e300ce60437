/*
 * Parses text with pugixml and hands out its elements as small wrappers around the library's own
 * pointers. Parse tries the text as it stands and repairs it only after an attribute error. Nodes
 * and the views they return point into the parsed tree, so a document must be kept while they are
 * in use. Failures are thrown as FatalError, which TryParse turns into an empty document.
 */
#include "platform/storage/xml.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/core/log.h"
#include "platform/storage/package.h"

namespace quendral {

struct XmlDocument::Tree {
    pugi::xml_document document;
};

namespace {

// Line breaks inside attribute values are kept.
constexpr unsigned parseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol;

// A null pointer becomes pugixml's null node, which answers every query with nothing, so the
// XmlNode methods need no check of their own.
pugi::xml_node Wrap(void* element) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element));
}

// The layout editor writes `params="..."pos="..."`, which a strict reader refuses.
std::string SeparateAttributes(std::string_view text) {
    // Copies the text and adds a blank after a closing quote that a name follows: `<a b="1"c="2">`
    // becomes `<a b="1" c="2">`.
    std::string result;
    bool inTag = false;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The cast is needed because isalpha is undefined for negative values, which bytes above
        // 127 may have as plain char.
        const auto next = static_cast<unsigned char>(i + 1 < text.size() ? text[i + 1] : ' ');
        result += c;
        if (quote != 0) {
            // Inside a value only the same quote counts, so a `>` or the other kind of quote there
            // changes nothing.
            if (c != quote) continue;
            quote = 0;
            if (std::isalpha(next) || next == '_') result += ' ';
        } else if (c == '<') {
            // Only a start tag counts. After `<!--`, `<?` or `</` this is false, so the apostrophe
            // in `<!-- don't -->` opens no value.
            inTag = std::isalpha(next) || next == '_';
        } else if (c == '>') {
            inTag = false;
        } else if (inTag && (c == '"' || c == '\'')) {
            quote = c;
        }
    }
    return result;
}

}  // namespace

std::string_view XmlNode::Name() const {
    return Wrap(element).name();
}

XmlAttribute XmlNode::Attribute(const char* name) const {
    const pugi::xml_attribute attribute = Wrap(element).attribute(name);
    return attribute ? XmlAttribute(attribute.value()) : std::nullopt;
}

std::string_view XmlNode::Text() const {
    // This is the first piece of text directly inside the element: `<a>x<b/>y</a>` gives "x".
    return Wrap(element).child_value();
}

XmlNode XmlNode::Child(const char* name) const {
    return XmlNode(Wrap(element).child(name).internal_object());
}

std::vector<XmlNode> XmlNode::Children(const char* name) const {
    std::vector<XmlNode> children;
    for (const pugi::xml_node child : Wrap(element).children()) {
        // Text and CDATA are child nodes too, and are passed over even when no name is given.
        if (child.type() != pugi::node_element) continue;
        if (name == nullptr || std::string_view(name) == child.name()) {
            children.push_back(XmlNode(child.internal_object()));
        }
    }
    return children;
}

XmlDocument XmlDocument::Parse(std::string_view text, std::string_view source) {
    XmlDocument parsed;
    parsed.tree = std::make_shared<Tree>();
    // The lambda reads text by reference, so its second call sees the repaired copy. load_buffer
    // copies what it parses, so neither buffer has to outlive this function.
    const auto load = [&] {
        return parsed.tree->document.load_buffer(text.data(), text.size(), parseOptions, pugi::encoding_utf8);
    };
    pugi::xml_parse_result result = load();
    std::string separated;
    if (result.status == pugi::status_bad_attribute) {
        text = separated = SeparateAttributes(text);
        result = load();
    }
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw FatalError(fmt::format("{}:{}: {}", source, line, result.description()));
    }
    return parsed;
}

XmlDocument XmlDocument::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FatalError&) {
        return {};
    }
}

XmlDocument XmlDocument::FromPackage(std::string_view name) {
    const auto text = Package::Find(name);
    if (!text) throw FatalError(fmt::format("{}: missing from the program", name));
    return Parse(*text, Package::Origin(name));
}

XmlNode XmlDocument::Root() const {
    return XmlNode(tree ? tree->document.document_element().internal_object() : nullptr);
}

// Turns `a<"b"` into `a&lt;&quot;b&quot;`. An apostrophe passes unchanged, so attribute values
// must be written in double quotes. Escaping twice changes the text, as the ampersands of the
// first pass are escaped again.
std::string EscapeXml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace quendral
