#pragma once

namespace quendral {

class Clip;
class PhysObj;

// A veil with a "DEFAULTS" menu for one definition. Its "Edit Defaults" does nothing.
class Popup_PhysObj_Defaults {
public:
    static void StartPopup(const PhysObj& definition, Clip& parent);
};

}  // namespace quendral
