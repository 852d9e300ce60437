/*
 * Lays a veil over the editor area with a centred menu on it, which closes by removing the veil.
 */
#include "editor/widgets/popup_phys_obj_defaults.h"

#include "editor/widgets/button_menu.h"
#include "editor/widgets/widget_art.h"
#include "frame/defs.h"
#include "platform/app/app.h"

namespace quendral {

void Popup_PhysObj_Defaults::StartPopup(const PhysObj& /*definition*/, Clip& parent) {
    const auto veil = MakeVeil({0, 0, Defs::editor_area_w, Defs::displayarea_h}, 0x000000);
    const auto menu = std::make_shared<ButtonMenu>("DEFAULTS");
    // A plain pointer, as a shared one would make the veil, through its menu, own itself.
    menu->AddButton("Exit", [popup = veil.get()] {
        // Must precede the removal, which can free the veil together with the menu whose handler
        // is running.
        App::KeepUntilTickEnds(popup->shared_from_this());
        popup->RemoveFromParent();
    });
    menu->AddButton("Edit Defaults", {});
    menu->mc->x = Defs::displayarea_w2 - menu->mc->Width() / 2;
    menu->mc->y = Defs::displayarea_h2 - menu->mc->Height() / 2;
    menu->Open();

    veil->userData = menu;  // the veil owns its menu
    veil->AddChild(menu->mc);
    parent.AddChild(veil);
}

}  // namespace quendral
