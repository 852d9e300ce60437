#pragma once

#include <functional>
#include <memory>

#include "world/parameters/obj_parameters.h"

namespace quendral {

class EditParam_ListBox;

// The parameter panel at the foot of the side area. It edits the given list in place.
class EditParams {
public:
    // Gets each entry after its change. It may open the panel again, or close it.
    using ChangeCallback = std::function<void(ObjParameter&)>;

    // Replaces any open panel.
    static void AddParameterListBox(std::shared_ptr<ObjParameters> list, ChangeCallback onChange = {});
    static void AddParameterListBoxOrClear(std::shared_ptr<ObjParameters> list);
    static void ClearParameterListBox();
    static void DoChangedCallback(ObjParameter& entry);

    // A list of values is open over the view; the editor takes no keys meanwhile.
    static bool IsChoosing();
    static void StopChoosing();

    static inline std::shared_ptr<ObjParameters> objParameters;
    static inline ChangeCallback parameterChangedCallback;
    static inline std::shared_ptr<EditParam_ListBox> listBoxContainer;  // null while closed
};

}  // namespace quendral
