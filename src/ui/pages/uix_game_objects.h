#pragma once

#include <memory>
#include <vector>

namespace quendral {

class UIX_GameObj;
class UIX_Instance;

// A page's pool of animators. An active animator owns its node's position, scale, rotation, opacity and frame.
class UIX_GameObjects {
public:
    UIX_GameObjects();
    ~UIX_GameObjects();

    void Start();

    // Never none: for a missing node the result is an animator that nothing updates.
    UIX_GameObj* AddInstance(UIX_Instance* node);

    void Update();
    // Whether an animator's tween that comes to an end is still on its way.
    bool AnyMoving() const;

    std::vector<std::unique_ptr<UIX_GameObj>> goList;

private:
    UIX_GameObj& FreeAnimator();

    std::unique_ptr<UIX_GameObj> detached;
};

}  // namespace quendral
