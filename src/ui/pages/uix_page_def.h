// A page as the UI layout defines it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/pages/uix_component.h"

namespace quendral {

// Names the neighbours that the d-pad focus moves to from the node `from`.
class UIX_DpadControl {
public:
    static constexpr int DIR_UP = 0;
    static constexpr int DIR_RIGHT = 1;
    static constexpr int DIR_DOWN = 2;
    static constexpr int DIR_LEFT = 3;

    UIX_DpadControl() = default;
    UIX_DpadControl(std::string_view from, std::string_view up, std::string_view right, std::string_view down,
                    std::string_view left)
        : from(from), up(up), right(right), down(down), left(left) {}

    void FromXML(const XmlNode& element);
    std::string ToXML() const;
    const std::string& GetByIndex(int direction) const;
    std::shared_ptr<UIX_DpadControl> Clone() const { return std::make_shared<UIX_DpadControl>(*this); }

    std::string from;
    std::string up;
    std::string right;
    std::string down;
    std::string left;
    std::function<void(UIX_Instance*)> hoverCallback;
};

class UIX_TimeLinePos {
public:
    void FromXML(const XmlNode& element);
    std::string ToXML() const;

    double timeSeconds = 0;
    std::string functionName;
    std::string functionData;
};

// Kept and written back with the layout. Running pages animate from their nodes' transon fields instead.
class UIX_TimeLine {
public:
    void FromXML(const XmlNode& element);
    std::string ToXML() const;

    std::string instanceName;
    std::vector<UIX_TimeLinePos> positions;
};

class UIX_PageDef {
public:
    void FromXML(const XmlNode& element);
    std::string ToXML() const;

    UIX_InstanceList& GetInstances() { return instances; }
    void SetInstances(UIX_InstanceList list) { instances = std::move(list); }

    void SetDpadControls(std::string_view from, std::string_view up, std::string_view right, std::string_view down,
                         std::string_view left);
    void RemoveDpadControl(const UIX_DpadControl* link);
    UIX_DpadControl* GetDpadControlByFromName(std::string_view from) const;

    std::string name;
    UIX_InstanceList instances;  // building the page sorts them by descending z
    std::vector<std::shared_ptr<UIX_TimeLine>> timeLines;
    std::vector<std::shared_ptr<UIX_DpadControl>> dPadControls;
};

}  // namespace quendral
