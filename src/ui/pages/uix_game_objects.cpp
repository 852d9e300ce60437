/*
 * Keeps a page's animators in a pool and reuses the idle ones. AddInstance binds a node to a free
 * animator, Update then advances and writes back the active ones, and AnyMoving reads the state
 * they leave. Start destroys the whole pool, so pointers handed out before it must not be used
 * again.
 */
#include "ui/pages/uix_game_objects.h"

#include <algorithm>

#include "frame/utils.h"
#include "platform/core/numbers.h"
#include "ui/pages/uix_game_obj.h"
#include "ui/pages/uix_instance.h"

namespace quendral {

UIX_GameObjects::UIX_GameObjects() = default;
UIX_GameObjects::~UIX_GameObjects() = default;

void UIX_GameObjects::Start() {
    goList.clear();
}

UIX_GameObj* UIX_GameObjects::AddInstance(UIX_Instance* node) {
    if (node == nullptr) {
        Utils::traceerror("ERROR - UIX_GameObjects. AddInstance inst==null. Returning dummy GameObject");
        if (!detached) detached = std::make_unique<UIX_GameObj>();
        return detached.get();
    }
    UIX_GameObj& animator = FreeAnimator();
    animator.Bind(node);
    return &animator;
}

UIX_GameObj& UIX_GameObjects::FreeAnimator() {
    for (const auto& animator : goList) {
        if (!animator->active) return *animator;
    }
    // Held by unique_ptr, so pointers already handed out stay good when the vector grows.
    UIX_GameObj& added = *goList.emplace_back(std::make_unique<UIX_GameObj>());
    added.listIndex = Count(goList) - 1;
    return added;
}

void UIX_GameObjects::Update() {
    for (const auto& animator : goList) {
        if (animator->active) animator->Update();
    }
    // `active` is tested again because an update can change it.
    for (const auto& animator : goList) {
        if (animator->active) animator->WriteBack();
    }
}

bool UIX_GameObjects::AnyMoving() const {
    return std::ranges::any_of(goList, [](const auto& animator) { return animator->active && !animator->settled; });
}

}  // namespace quendral
