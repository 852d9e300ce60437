// Cuts an SVG file into frames, children and pieces, by the convention of docs/content.md.

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include <utility>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/display/detail/art_piece.h"
#include "platform/display/detail/svg_values.h"
#include "platform/display/detail/timeline.h"

namespace quendral {
namespace {

using Node = pugi::xml_node;

bool Is(Node node, std::string_view tag) {
    return node.name() == tag;
}

// Asks whether the attribute exists, not what it holds, so a flag such as data-stop counts even
// when its value is empty or "false".
bool Has(Node node, const char* attribute) {
    return !node.attribute(attribute).empty();
}

// The view points into the document and must not be used after the attribute is changed or
// removed. A missing attribute gives an empty text.
std::string_view Value(Node node, const char* attribute) {
    return node.attribute(attribute).value();
}

// Climbs to the nearest element that has the attribute, and gives an empty text when none does. It
// sees attributes only, so the styles of the ancestors must have gone through
// MoveStyleToAttributes before.
std::string_view Inherited(Node node, const char* attribute) {
    while (!node.empty() && !Has(node, attribute)) node = node.parent();
    return Value(node, attribute);
}

// Raw output adds no indentation or line breaks, which could show as spaces inside text.
std::string ToMarkup(Node node) {
    std::ostringstream markup;
    node.print(markup, "", pugi::format_raw);
    return std::move(markup).str();
}

// Editors write into `style` what a hand writes as attributes.
void MoveStyleToAttributes(Node node) {
    for (const std::string& declaration : Split(Value(node, "style"), ';')) {
        const std::vector<std::string> parts = Split(declaration, ':');
        const std::string name(Trim(parts.front()));
        // Passes over custom and vendor properties, and declarations whose value itself has a
        // colon, which split into more than two parts.
        if (parts.size() != 2 || name.empty() || name.starts_with('-')) continue;
        // A declaration in `style` outranks an attribute of the same name, as in CSS; removing the
        // old one first also avoids a duplicate.
        node.remove_attribute(name.c_str());
        node.append_attribute(name.c_str()) = std::string(Trim(parts.back())).c_str();
    }
}

// A text without data-name is not an object of its own but is drawn as part of the art around it.
bool IsChildObject(Node node) {
    if (Is(node, "text")) return Has(node, "data-name");
    return Is(node, "g") &&
           (Has(node, "data-name") || Has(node, "data-tween") || Has(node, "data-frames") || Has(node, "data-asset"));
}

// Searches the descendants but not the node itself, so ReadContent has to ask IsChildObject as
// well.
bool HoldsChildObjects(Node node) {
    return !node.find_node(IsChildObject).empty();
}

// Gives `copy` the attributes by which `original` styles its content.
void CopyStyle(Node original, Node copy, bool withEffects) {
    static constexpr std::string_view ownAttributes[] = {"id", "transform", "opacity", "display", "style"};
    static constexpr std::string_view effects[] = {"filter", "clip-path", "mask"};
    for (const pugi::xml_attribute attribute : original.attributes()) {
        const std::string_view name = attribute.name();
        // Transform, opacity and display are left out because they act through the placement;
        // copying them here would apply them twice.
        if (name.starts_with("xmlns") || std::ranges::count(ownAttributes, name) > 0) continue;
        if (withEffects || std::ranges::count(effects, name) == 0) copy.append_copy(attribute);
    }
}

// Rebuilds the ancestors as nested groups and returns the innermost. The recursion reaches the top
// before it appends, so the outermost comes first. Only `original` may keep its filter, clip path
// and mask; those of its ancestors are dropped.
Node CopyAncestry(Node original, Node into, bool withEffects) {
    if (original.type() != pugi::node_element) return into;
    const Node copy = CopyAncestry(original.parent(), into, false).append_child("g");
    CopyStyle(original, copy, withEffects);
    return copy;
}

// Any piece may refer to anything in the file, also to what another frame draws.
void CollectReferenced(Node parent, std::string_view source, std::string& definitions) {
    for (const Node node : parent.children()) {
        const std::string_view id = Value(node, "id");
        // This is a plain text search, so an id is also kept when a longer id or a colour in the
        // file begins with it, which only makes the definitions longer.
        if (Is(node, "style") || (!id.empty() && source.find("#" + std::string(id)) != std::string_view::npos)) {
            definitions += ToMarkup(node);
        } else {
            // Descends only into what was not kept: a kept element already brings its descendants,
            // and they would be defined twice.
            CollectReferenced(node, source, definitions);
        }
    }
}

std::shared_ptr<SvgPreamble> ReadPreamble(Node root, std::string_view source) {
    auto preamble = std::make_shared<SvgPreamble>();
    pugi::xml_document scratch;
    Node declarations = scratch.append_child("svg");
    declarations.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    for (const pugi::xml_attribute attribute : root.attributes()) {
        if (std::string_view(attribute.name()).starts_with("xmlns:")) declarations.append_copy(attribute);
    }
    const std::string element = ToMarkup(declarations);
    // Cuts the attributes out of the printed element, from the first space to the closing slash.
    // The search for the slash runs from the end because the namespace addresses contain slashes
    // too.
    preamble->namespaces = element.substr(element.find(' '), element.rfind('/') - element.find(' '));
    CollectReferenced(root, source, preamble->definitions);
    return preamble;
}

std::shared_ptr<TextDefinition> ReadText(Node node) {
    auto definition = std::make_shared<TextDefinition>();
    // With tspans present, only the first one supplies the text.
    const Node span = node.child("tspan");
    definition->text = Trim((span.empty() ? node : span).text().get());
    definition->box = ReadSvgRect(Value(node, "data-bounds")).value_or(Rect{0, 0, 100, 20});
    definition->editable = Has(node, "data-editable");
    definition->wordWrap = Has(node, "data-wrap");

    TextFormat& format = definition->format;
    format.size = ReadSvgNumber(Inherited(node, "font-size"), format.size);
    // No fill at all reads as black, which is also the default in SVG.
    format.color = ReadSvgColor(Inherited(node, "fill"));
    // Only the word itself counts; a numeric weight such as 700 stays normal.
    format.bold = Inherited(node, "font-weight") == "bold";
    const std::string_view anchor = Inherited(node, "text-anchor");
    if (anchor == "middle") format.align = TextAlign::Center;
    if (anchor == "end") format.align = TextAlign::Right;
    return definition;
}

class TimelineReader {
public:
    TimelineReader(std::shared_ptr<const SvgPreamble> preamble, AssetFinder findAsset)
        : preamble(std::move(preamble)), findAsset(std::move(findAsset)) {}

    // With hasFrames, the groups directly inside the owner become keyframes. Otherwise, or when no
    // group yields one, the owner's whole content becomes a single keyframe, so a timeline has at
    // least one. ReadChild calls back here for nested objects, each of which gets its own
    // timeline.
    std::shared_ptr<Timeline> Read(Node owner, bool hasFrames) const {
        auto timeline = std::make_shared<Timeline>();
        timeline->plays = Has(owner, "data-play");
        timeline->isButton = Has(owner, "data-button");
        timeline->crops = Has(owner, "data-crop");
        if (hasFrames) ReadFrames(owner, *timeline);
        if (timeline->keyframes.empty()) {
            Keyframe& only = timeline->keyframes.emplace_back(DescribeFrame(owner, owner));
            only.placements = ReadContent(owner, only.bounds);
        }
        return timeline;
    }

private:
    static Keyframe DescribeFrame(Node frame, Node owner) {
        Keyframe keyframe;
        // At least 1, also for a value that is not a number, so that each keyframe advances the
        // frame count.
        keyframe.duration = std::max(1, frame.attribute("data-duration").as_int(1));
        keyframe.label = Value(frame, "data-label");
        keyframe.stops = Has(frame, "data-stop");
        // A frame without bounds of its own takes the owner's; if neither has them, the keyframe
        // has none.
        keyframe.bounds = ReadSvgRect(Value(Has(frame, "data-bounds") ? frame : owner, "data-bounds"));
        return keyframe;
    }

    // Keyframes are numbered from 1 by their durations: with 5 and then 3, they start at frames 1
    // and 6. A group marked data-every-frame takes no number but joins all the others, at the
    // depth where it stands in the file. For the groups A, E, B with E so marked, the first
    // keyframe holds A below E and the second E below B.
    void ReadFrames(Node owner, Timeline& timeline) const {
        std::vector<Placement> underLaterFrames;
        int nextFrame = 1;
        for (Node group : owner.children("g")) {
            Keyframe keyframe = DescribeFrame(group, owner);
            const std::vector<Placement> content = ReadFrameContent(group, keyframe.bounds);
            const auto appendTo = [&content](std::vector<Placement>& list) {
                list.insert(list.end(), content.begin(), content.end());
            };
            if (Has(group, "data-every-frame")) {
                appendTo(underLaterFrames);
                for (Keyframe& earlier : timeline.keyframes) appendTo(earlier.placements);
                continue;
            }
            keyframe.firstFrame = nextFrame;
            nextFrame += keyframe.duration;
            keyframe.placements = underLaterFrames;
            appendTo(keyframe.placements);
            timeline.keyframes.push_back(std::move(keyframe));
        }
    }

    std::vector<Placement> ReadFrameContent(Node frame, const std::optional<Rect>& bounds) const {
        // Frames are layers in an editor, where all but one are hidden.
        MoveStyleToAttributes(frame);
        // Must follow the move above, which rescues settings such as opacity from `style` and may
        // itself bring in a `display` that has to go.
        frame.remove_attribute("style");
        frame.remove_attribute("display");
        // Without objects inside, the frame becomes one piece, and its copied element carries its
        // own transform, opacity and effects.
        if (!HoldsChildObjects(frame)) return {MakePiece({frame}, bounds, false)};

        // The pieces of a transformed frame are drawn before its transform is applied, so bounds
        // given outside it would not fit them.
        std::vector<Placement> placements = ReadContent(frame, Has(frame, "transform") ? std::nullopt : bounds);
        for (Placement& placement : placements) {
            // The placement's own matrix acts first, then the frame's. The opacities multiply: 0.5
            // inside a frame of 0.8 gives 0.4.
            placement.matrix.Concat(ReadSvgTransform(Value(frame, "transform")));
            placement.alpha *= ReadSvgNumber(Value(frame, "opacity"), 1);
        }
        return placements;
    }

    // Joins neighbouring plain elements into one piece and ends the piece wherever an object comes
    // between them. Path, path, object, path gives a piece, the object and a second piece, so the
    // stacking order of the file survives.
    std::vector<Placement> ReadContent(Node parent, const std::optional<Rect>& bounds) const {
        std::vector<Placement> placements;
        std::vector<Node> run;
        const auto endRun = [&] {
            // The exchange leaves `run` empty for the next piece.
            if (!run.empty()) placements.push_back(MakePiece(std::exchange(run, {}), bounds, true));
        };
        for (const Node node : parent.children()) {
            // Definitions are not drawn in place; what is referred to reaches the pieces through
            // the preamble.
            if (node.type() != pugi::node_element || Is(node, "defs")) continue;
            // A plain group around an object becomes an object too, without a name, since it
            // cannot be flattened into a piece.
            if (IsChildObject(node) || HoldsChildObjects(node)) {
                endRun();
                placements.push_back(ReadChild(node));
            } else {
                run.push_back(node);
            }
        }
        endRun();
        return placements;
    }

    Placement ReadChild(Node node) const {
        // Comes first because transform, opacity and display are read as attributes below.
        MoveStyleToAttributes(node);
        Placement placement{.name = std::string(Value(node, "data-name")),
                            .matrix = ReadSvgTransform(Value(node, "transform")),
                            .alpha = ReadSvgNumber(Value(node, "opacity"), 1),
                            .visible = Value(node, "display") != "none",
                            .startFrame = node.attribute("data-frame").as_int(1),
                            .tween = ReadTween(Value(node, "data-tween"))};
        if (Is(node, "text")) {
            const auto text = ReadText(node);
            // The corner of the box moves into the matrix, ahead of the element's own transform,
            // so the field's content starts at its own origin.
            placement.matrix = Matrix().Translate(text->box.x, text->box.y).Concat(placement.matrix);
            placement.content = text;
        } else if (Has(node, "data-asset")) {
            const auto asset = findAsset(Value(node, "data-asset"));
            // One missing asset ends the reading of the whole file.
            if (!asset) throw std::runtime_error("cannot place the asset " + std::string(Value(node, "data-asset")));
            placement.content = asset;
        } else {
            placement.content = Read(node, Has(node, "data-frames"));
        }
        return placement;
    }

    // The run must not be empty and its nodes must be siblings, since the first one's parent
    // stands for all. Parent effects are wanted when the parent itself is not copied: its
    // placement has no room for a filter or mask, so each of its pieces carries them.
    Placement MakePiece(const std::vector<Node>& run, const std::optional<Rect>& bounds, bool withParentEffects) const {
        pugi::xml_document scratch;
        Node parent = CopyAncestry(run.front().parent(), scratch, withParentEffects);
        for (const Node node : run) parent.append_copy(node);
        return {std::make_shared<const ArtPiece>(preamble, ToMarkup(scratch), bounds)};
    }

    std::shared_ptr<const SvgPreamble> preamble;
    AssetFinder findAsset;
};

}  // namespace

std::shared_ptr<const Timeline> ReadSvgTimeline(std::string_view svg, const AssetFinder& findAsset) {
    pugi::xml_document document;
    // White space between elements is kept, as it may separate words in a text; ReadContent skips
    // it elsewhere.
    const auto result = document.load_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw std::runtime_error(result.description());
    const Node root = document.document_element();
    if (!Is(root, "svg")) throw std::runtime_error("the root element is not <svg>");
    MoveStyleToAttributes(root);
    // The preamble is gathered before Read, which changes the attributes of frames and objects in
    // place.
    return TimelineReader(ReadPreamble(root, svg), findAsset).Read(root, true);
}

}  // namespace quendral
