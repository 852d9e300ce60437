#include "platform/display/display_object.h"

#include "platform/core/numbers.h"
#include "platform/display/detail/canvas.h"
#include "platform/display/stage.h"

namespace quendral {
namespace {

constexpr double radiansPerDegree = pi / 180;

bool Bubbles(DisplayEvent::Type type) {
    return type < DisplayEvent::Type::RollOver;
}

using Route = std::vector<std::shared_ptr<DisplayObject>>;

// Lists that earlier dispatches have finished with, kept with their room so that the next needs no allocation. They
// are never freed, as objects may still dispatch while the program ends.
std::vector<Route>& SpareRoutes() {
    static auto& spares = *new std::vector<Route>;
    return spares;
}

Route TakeSpareRoute() {
    auto& spares = SpareRoutes();
    if (spares.empty()) return {};
    Route route = std::move(spares.back());
    spares.pop_back();
    return route;
}

}  // namespace

DisplayObject::~DisplayObject() {
    if (const auto all = frameListeners.lock()) {
        for (const auto& key : frameListenerKeys) all->Remove(&key);
    }
}

bool DisplayObject::IsOnStage() const {
    return parent != nullptr ? parent->IsOnStage() : dynamic_cast<const Stage*>(this) != nullptr;
}

void DisplayObject::RemoveFromParent() {
    if (parent != nullptr) parent->RemoveChild(this);
}

Matrix DisplayObject::Transform() const {
    Matrix matrix;
    matrix.Scale(scaleX, scaleY);
    if (rotation != 0 && std::isfinite(rotation)) matrix.Rotate(rotation * radiansPerDegree);
    return matrix.Translate(x, y);
}

void DisplayObject::SetTransform(const Matrix& matrix) {
    x = matrix.tx;
    y = matrix.ty;
    rotation = std::atan2(matrix.b, matrix.a) / radiansPerDegree;
    scaleX = std::hypot(matrix.a, matrix.b);
    scaleY = scaleX > 0 ? (matrix.a * matrix.d - matrix.b * matrix.c) / scaleX : std::hypot(matrix.c, matrix.d);
}

Matrix DisplayObject::StageTransform() const {
    return parent != nullptr ? Transform().Concat(parent->StageTransform()) : Transform();
}

Rect DisplayObject::BoundsInParent() const {
    return TransformRect(Transform(), Bounds());
}

void DisplayObject::AddListener(DisplayEvent::Type type, const void* key, std::function<DisplayListener> listener) {
    listeners[type].Add(key, [listener = std::move(listener)](DisplayEvent& event) {
        if (!event.stoppedAtOnce) listener(event);
    });
}

void DisplayObject::AddListener(DisplayEvent::Type type, DisplayListener* listener) {
    AddListener(type, reinterpret_cast<const void*>(listener), listener);
}

void DisplayObject::RemoveListener(DisplayEvent::Type type, const void* key) {
    if (const auto found = listeners.find(type); found != listeners.end()) found->second.Remove(key);
}

void DisplayObject::RemoveListener(DisplayEvent::Type type, DisplayListener* listener) {
    RemoveListener(type, reinterpret_cast<const void*>(listener));
}

void DisplayObject::Dispatch(DisplayEvent& event) {
    // The route is fixed, and held, before any listener can take the tree apart. Its list is taken from the spares
    // for the length of the dispatch, as a listener may dispatch again, and given back empty.
    Route route = TakeSpareRoute();
    route.push_back(shared_from_this());
    if (Bubbles(event.type)) {
        for (Clip* above = parent; above != nullptr; above = above->parent) route.push_back(above->shared_from_this());
    }
    event.target = this;
    for (const auto& object : route) {
        object->Notify(event);
        if (event.stopped) break;
    }
    route.clear();
    SpareRoutes().push_back(std::move(route));
}

void DisplayObject::Notify(DisplayEvent& event) {
    event.currentTarget = this;
    if (const auto found = listeners.find(event.type); found != listeners.end()) found->second.Dispatch(event);
}

void DisplayObject::AddFrameListener(const void* key, std::function<void()> listener) {
    if (HasFrameListener(key)) return;
    const auto& all = Stage::Get().allFrameListeners;
    if (frameListeners.lock() != all) frameListenerKeys.clear();
    frameListeners = all;
    all->Add(&frameListenerKeys.emplace_back(key), [this, listener = std::move(listener)] {
        const auto keepAlive = weak_from_this().lock();
        listener();
    });
}

void DisplayObject::RemoveFrameListener(const void* key) {
    const auto found = std::ranges::find(frameListenerKeys, key);
    if (found == frameListenerKeys.end()) return;
    // The listener may hold the last reference to this object, so nothing of the object is touched after it goes.
    std::list<const void*> removed;
    removed.splice(removed.end(), frameListenerKeys, found);
    if (const auto all = frameListeners.lock()) all->Remove(&removed.front());
}

bool DisplayObject::HasFrameListener(const void* key) const {
    return !frameListeners.expired() && std::ranges::find(frameListenerKeys, key) != frameListenerKeys.end();
}

}  // namespace quendral
