#include "ui/screens/title_screen.h"

#include "flow/game_vars.h"
#include "flow/save/save_data.h"
#include "frame/sound/audio.h"
#include "platform/app/app.h"
#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "render/gpu/s3d.h"
#include "render/graphic_objects.h"
#include "services/edition/lic_def.h"
#include "services/edition/lic_drubbin.h"
#include "services/edition/treska_stuff.h"
#include "services/service_helpers.h"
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

constexpr double noticeWidth = 610;  // design pixels, short of the score in the top right corner

// Across the top of the menu, left of the score, where the log is not seen, for as long as the menu shows. The menu's
// own picture is the GPU's, so the notice goes on the stage, which is drawn over it.
void AddStorageNotice(const std::shared_ptr<Clip>& screen) {
    if (!SaveData::IsStorageHeldElsewhere()) return;
    auto notice = std::make_shared<TextField>();
    notice->name = "storageNotice";
    notice->format = {.size = 13, .color = 0xffffff, .bold = true, .align = TextAlign::Center};
    notice->boxWidth = noticeWidth;
    notice->boxHeight = 24;
    notice->background = true;
    notice->backgroundColor = 0x8a1c14;
    notice->mouseEnabled = false;
    notice->SetText("Another game is running on this save folder, so this game's progress won't be kept.");
    PlaceInDesignArea(*notice, 0, 0);
    Stage::Get().AddChild(notice);
    notice->AddFrameListener(notice.get(), [owner = std::weak_ptr(screen), self = std::weak_ptr(notice)] {
        const auto menu = owner.lock();
        const auto field = self.lock();
        if ((menu && menu->IsOnStage()) || !field) return;
        App::KeepUntilTickEnds(field);
        field->RemoveFrameListener(field.get());
        field->RemoveFromParent();
    });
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
    AddStorageNotice(titleMC);
}

}  // namespace quendral
