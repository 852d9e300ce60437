#pragma once

namespace quendral {

class DisplayObject;

// Something that happened to a display object. Most kinds then bubble up through its parents.
struct DisplayEvent {
    enum class Type {
        MouseDown,
        MouseUp,
        MouseMove,
        Click,      // press and release on the same object
        MouseOver,  // these two also come when the pointer moves from one child to another
        MouseOut,
        KeyDown,  // these two go to the object that has the focus
        KeyUp,
        FocusIn,
        FocusOut,
        Change,  // the user has edited a text field

        // These do not bubble.
        RollOver,  // the pointer has entered the object, its children included
        RollOut,
        AddedToStage,
        RemovedFromStage,
    };

    // Keeps the event from the parents and from the stage's root listeners.
    void StopPropagation() { stopped = true; }
    // Keeps it from the current object's remaining listeners as well.
    void StopImmediatePropagation() { stopped = stoppedAtOnce = true; }

    Type type = Type::Click;
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;  // the object whose listener is running
    double stageX = 0;
    double stageY = 0;
    bool buttonDown = false;
    int keyCode = 0;
    bool shiftKey = false;
    bool ctrlKey = false;
    bool stopped = false;
    bool stoppedAtOnce = false;
};

using DisplayListener = void(DisplayEvent&);

}  // namespace quendral
