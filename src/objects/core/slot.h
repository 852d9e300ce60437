// A behaviour slot: one member function of the object that holds it, or nothing.
#pragma once

#include <cstddef>

namespace quendral {

class GameObj_Base;

template <typename Signature>
class Slot;

// Fill it with `slot = &GameObj::UpdateMine`, empty it with `slot = nullptr`, run it with `slot(object, arguments)`.
// The function's class must be the class of the object that it is run on, or one of its bases.
template <typename Result, typename... Args>
class Slot<Result(Args...)> {
public:
    Slot() = default;
    Slot(std::nullptr_t) {}

    template <typename Object>
    Slot(Result (Object::*member)(Args...)) : function(static_cast<Function>(member)) {}

    explicit operator bool() const { return function != nullptr; }

    // An empty slot does nothing and answers false. The function may replace the slot while it runs.
    Result operator()(GameObj_Base& object, Args... args) const {
        if (function == nullptr) return Result();
        return (object.*function)(args...);
    }

    friend bool operator==(const Slot&, const Slot&) = default;

private:
    using Function = Result (GameObj_Base::*)(Args...);

    Function function = nullptr;
};

}  // namespace quendral
