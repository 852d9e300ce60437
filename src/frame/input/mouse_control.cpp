/*
 * Turns the stage's mouse events into static fields for polling, and passes wheel steps on to one
 * replaceable function. Movement and wheel are followed even while active is off.
 */
#include "frame/input/mouse_control.h"

#include "platform/display/stage.h"

namespace quendral {

void MouseControl::InitOnce(Stage& stage) {
    stage.mouseMove.Add(MouseHandler);
    stage.mouseDown.Add(MouseClickHandler);
    stage.mouseUp.Add(MouseUpHandler);
    stage.mouseWheel.Add(MouseWheelHandler);
    wheelFunction = nullptr;
    active = false;
}

void MouseControl::SetWheelHandler(std::function<void(int)> handler) {
    wheelFunction = std::move(handler);
}

void MouseControl::Reset() {
    buttonPressed = buttonReleased = false;
}

void MouseControl::ResetDxDy() {
    dx = dy = 0;
}

void MouseControl::MouseHandler(const InputEvent& event) {
    // The difference must be taken before ox is overwritten: a move from 100 to 130 gives 30.
    mouseVelX = dx = event.x - ox;
    mouseVelY = dy = event.y - oy;
    ox = x = event.x;
    oy = y = event.y;
}

void MouseControl::MouseClickHandler(const InputEvent&) {
    if (!active) return;
    buttonPressed = true;
    buttonReleased = false;
}

void MouseControl::MouseUpHandler(const InputEvent&) {
    if (!active) return;
    buttonPressed = false;
    buttonReleased = true;
}

void MouseControl::MouseWheelHandler(const InputEvent& event) {
    delta = event.wheelDelta;
    // Calls a copy, so a handler may replace wheelFunction while it runs without destroying
    // itself.
    if (const auto handler = wheelFunction) handler(delta);
}

}  // namespace quendral
