// Reading XML, and the one escaping rule of the hand-written writers.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// An attribute that is present but empty is not absent.
using XmlAttribute = std::optional<std::string_view>;

// An element, valid while its document lives. A missing element has no name, attributes, text or children.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return element != nullptr; }
    std::string_view Name() const;
    XmlAttribute Attribute(const char* name) const;
    std::string_view Text() const;
    XmlNode Child(const char* name) const;

    // The direct children in file order: those of one name, or all of them.
    std::vector<XmlNode> Children(const char* name = nullptr) const;

private:
    friend class XmlDocument;
    explicit XmlNode(void* element) : element(element) {}

    void* element = nullptr;
};

// Copies share one parsed tree. Text that is only white space is dropped, and attributes need no blank between them.
class XmlDocument {
public:
    // An empty holder.
    XmlDocument() = default;

    // For text from outside: an empty document when it does not parse.
    static XmlDocument TryParse(std::string_view text);

    // These two throw FatalError, naming the source and the line.
    static XmlDocument Parse(std::string_view text, std::string_view source = "text");
    static XmlDocument FromPackage(std::string_view name);

    explicit operator bool() const { return tree != nullptr; }
    XmlNode Root() const;

private:
    struct Tree;
    std::shared_ptr<Tree> tree;
};

// Escapes ampersand, less-than, greater-than and double quote.
std::string EscapeXml(std::string_view text);

}  // namespace quendral
