/*
 * Turns page definitions into layout XML and back. A page reads its nodes, timelines and d-pad
 * links as three separate lists and writes them in that order, leaving the text of each record to
 * the record's own ToXML. A timeline does the same for its steps. The d-pad links can also be
 * added, removed and looked up in memory, and the next ToXML includes those changes.
 */
#include "ui/pages/uix_page_def.h"

#include <fmt/format.h>

#include <algorithm>

#include "frame/xml_helper.h"
#include "ui/pages/layout_format.h"
#include "ui/pages/uix_instance.h"

namespace quendral {

void UIX_DpadControl::FromXML(const XmlNode& element) {
    from = XmlHelper::GetAttrString(element.Attribute("from"));
    up = XmlHelper::GetAttrString(element.Attribute("up"));
    right = XmlHelper::GetAttrString(element.Attribute("right"));
    down = XmlHelper::GetAttrString(element.Attribute("down"));
    left = XmlHelper::GetAttrString(element.Attribute("left"));
}

std::string UIX_DpadControl::ToXML() const {
    return fmt::format("<dpad {} {} {} {} {} />", LayoutText("from", from), LayoutText("up", up),
                       LayoutText("right", right), LayoutText("down", down), LayoutText("left", left));
}

// A direction other than right, down or left gives the link for up.
const std::string& UIX_DpadControl::GetByIndex(int direction) const {
    if (direction == DIR_RIGHT) return right;
    if (direction == DIR_DOWN) return down;
    if (direction == DIR_LEFT) return left;
    return up;
}

void UIX_TimeLinePos::FromXML(const XmlNode& element) {
    timeSeconds = ReadLayoutNumbers(element, "time")[0];
    functionName = XmlHelper::GetAttrString(element.Attribute("func"));
    functionData = XmlHelper::GetAttrString(element.Attribute("data"));
}

std::string UIX_TimeLinePos::ToXML() const {
    return fmt::format("<timepos {} {} {}/>", LayoutNumbers("time", {timeSeconds}), LayoutText("func", functionName),
                       LayoutText("data", functionData));
}

void UIX_TimeLine::FromXML(const XmlNode& element) {
    instanceName = XmlHelper::GetAttrString(element.Attribute("instance"));
    // Reading into a used timeline replaces its steps instead of adding to them.
    positions.clear();
    // Steps keep the order of the document; they are not sorted by time.
    for (const XmlNode& step : element.Children("timepos")) positions.emplace_back().FromXML(step);
}

std::string UIX_TimeLine::ToXML() const {
    std::string steps;
    for (const auto& position : positions) steps += position.ToXML() + " ";
    return fmt::format("<timeline {}> {}</timeline>", LayoutText("instance", instanceName), steps);
}

void UIX_PageDef::FromXML(const XmlNode& element) {
    name = XmlHelper::GetAttrString(element.Attribute("name"), "undefined_name");
    instances = ReadLayoutRecords<UIX_Instance>(element, "instance");
    timeLines = ReadLayoutRecords<UIX_TimeLine>(element, "timeline");
    dPadControls = ReadLayoutRecords<UIX_DpadControl>(element, "dpad");
}

std::string UIX_PageDef::ToXML() const {
    return fmt::format("<page {}>\n{}{}{}</page>", LayoutText("name", name), LayoutLines(instances),
                       LayoutLines(timeLines), LayoutLines(dPadControls));
}

// Appends without looking for a link with the same `from`. GetDpadControlByFromName returns the
// first match, so an older link has to be removed before a new one can take its place.
void UIX_PageDef::SetDpadControls(std::string_view from, std::string_view up, std::string_view right,
                                  std::string_view down, std::string_view left) {
    dPadControls.push_back(std::make_shared<UIX_DpadControl>(from, up, right, down, left));
}

void UIX_PageDef::RemoveDpadControl(const UIX_DpadControl* link) {
    // Compares addresses, not names, so another link with the same `from` stays. The list gives up
    // its share here, and `link` may be dangling afterwards.
    std::erase_if(dPadControls, [link](const auto& other) { return other.get() == link; });
}

UIX_DpadControl* UIX_PageDef::GetDpadControlByFromName(std::string_view from) const {
    // The match is exact, and the pointer returned is still owned by the list.
    const auto found = std::ranges::find(dPadControls, from, &UIX_DpadControl::from);
    return found == dPadControls.end() ? nullptr : found->get();
}

}  // namespace quendral
