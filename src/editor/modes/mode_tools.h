// Small things that several modes need.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/numbers.h"

namespace quendral {

class PhysObj;

// Stacks lines in the side panel and gives the y below them.
int AddHudLines(int x, int y, std::initializer_list<std::string_view> lines);

// Puts a world point in the middle of the view, at zoom 1.
void CentreViewOn(Point world);

// Draws a definition at a world point, with its collision outline. The rotation is in degrees.
void RenderDefinitionAt(const PhysObj& definition, Point world, double rotation, double scale, bool xflip = false);

// The view's scroll for the side panel, in whole units.
std::string ScrollPosText();

// The neighbour of an index in the direction's sign, wrapping at both ends. An empty list leaves it alone.
int StepIndex(int index, int direction, int count);

// Where the selected items stand in the list of all items that they come from, in the order of the selection. An undo
// puts copies in the items' place, and AtPlaces finds the same items again among them.
template <typename Item>
std::vector<int> PlacesIn(const std::vector<std::shared_ptr<Item>>& all,
                          const std::vector<std::shared_ptr<Item>>& selection) {
    std::unordered_map<const Item*, int> places;
    for (int i = 0; i < Count(all); ++i) places.emplace(all[i].get(), i);
    std::vector<int> found;
    for (const auto& item : selection) {
        if (const auto place = places.find(item.get()); place != places.end()) found.push_back(place->second);
    }
    return found;
}

template <typename Item>
std::vector<std::shared_ptr<Item>> AtPlaces(const std::vector<std::shared_ptr<Item>>& all,
                                            const std::vector<int>& places) {
    std::vector<std::shared_ptr<Item>> items;
    for (const int place : places) {
        if (place < Count(all)) items.push_back(all[place]);
    }
    return items;
}

// Makes one undo step of a change that goes on while keys are held, from the press to the release, rather than one a
// tick.
class HeldChange {
public:
    // Takes the snapshot when the change begins; call it every tick, before the change.
    void Update(bool changing);

private:
    bool active = false;
};

// A drag that has to be started by its own press, so that a modifier key which goes down later cannot make things jump.
class PointerDrag {
public:
    void Begin(Point at) { anchor = at; }
    void End() { anchor.reset(); }
    bool IsActive() const { return anchor.has_value(); }

    // How far the pointer is from the anchor. Step also moves the anchor there.
    Point Offset(Point to) const { return anchor ? to - *anchor : Point{}; }
    Point Step(Point to) {
        const Point offset = Offset(to);
        if (anchor) anchor = to;
        return offset;
    }

private:
    std::optional<Point> anchor;
};

// A box in the world, from the corner where it began to the one that moves.
struct DragBox {
    void BeginDragRectangle(int x, int y);
    Rect GetDragRectangle() const;

    int dragRectX0 = 0;
    int dragRectY0 = 0;
    int dragRectX1 = 0;
    int dragRectY1 = 0;
};

}  // namespace quendral
