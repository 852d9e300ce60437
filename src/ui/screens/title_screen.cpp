#include "ui/screens/title_screen.h"

#include "flow/game_vars.h"
#include "frame/sound/audio.h"
#include "render/gpu/s3d.h"
#include "render/graphic_objects.h"
#include "services/edition/lic_def.h"
#include "services/edition/lic_drubbin.h"
#include "services/edition/treska_stuff.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

// Gets the textures that the next screens need first onto the GPU while the player reads the menu.
void StartTextureUploads() {
    if (const DisplayObj* background = GraphicObjects::GetDisplayObjByName("Component_MenuBackground")) {
        s3d::StartAsyncTextureUpload(background->GetTexture(0));
    }
    s3d::StartAsyncTextureUploadByPageIndex(0);
    if (const DisplayObj* tiles = GraphicObjects::GetDisplayObjByName("Lanterby_Textures")) {
        for (int i = 0; i < tiles->GetNumFrames(); ++i) s3d::StartAsyncTextureUpload(tiles->GetTexture(i));
    }
}

}  // namespace

void UI_TitleScreen::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_title");
    AddButton("buttonPlay", [] {
        GameVars::gameMode.clear();
        UI::StartTransition("levelselect");
    });
    AddButtonToScreen("buttonCredits", "credits");
    AddButtonToScreen("buttonControls", "controls");
    AddButtonToScreen("buttonClearSave", "areyousure_cleardata");
    SetNodeVisible(Node("buttonDownload"), false);
    UIX::AddGeneric(Node("generic"), true);

    if (LicDef::GetLicensor() == LicDef::LICENSOR_TRESKA) {
        SetNodeVisible(Node("sponsorlogo"), false);
        TreskaStuff::AddLogoAt(titleMC, 576, 365, 0.5);
    }
    StartEntryAnimations();
    LicDrubbin::AddTitleLogo(titleMC);
    StartTextureUploads();
}

}  // namespace quendral
