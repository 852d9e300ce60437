// Draws the vehicle with its wheels, or its flat preview while the tuning overlay is open.

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/utils.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/clip.h"
#include "render/gpu/s3d.h"
#include "render/graphic_objects.h"
#include "sideview/bike_defs.h"
#include "sideview/bike_editor.h"

namespace quendral {
namespace {

// These are compared with a wheel's depth; a wheel with another value is drawn in neither pass.
constexpr int behindBody = 0;
constexpr int beforeBody = 1;
constexpr int bothWheels[] = {GameObj::rearWheel, GameObj::frontWheel};

constexpr double strutWidth = 3;
// The same red in two forms, here for the canvas and below as a tint for the GPU.
constexpr uint32_t strutColour = 0xff0000;
constexpr ColorTransform strutTint{1, 0, 0, 1};

// The bike index is halved as an integer, so bikes 4 and 5 both use position 2.
void DrawAccessory(GameObj& vehicle) {
    // Bikes come in pairs that share a body.
    const Point at =
        vehicle.Position() + Rotated(GameVars::GetHaddockPos(GameVars::playerBikeDefIndex / 2), vehicle.dir);
    vehicle.RenderDispObjAt(at.x, at.y, GraphicObjects::GetDisplayObjByName("haddock"), 0, nullptr, vehicle.dir);
}

void DrawWheels(GameObj& vehicle, int depth) {
    // Both wheels must exist, since the loop indexes bikeWheels by rearWheel and frontWheel.
    if (vehicle.bikeDef == nullptr || Count(vehicle.bikeWheels) != Count(bothWheels)) return;
    for (const int index : bothWheels) {
        if (vehicle.bikeDef->GetWheel(index).depth != depth) continue;
        // The wheel draws to its own bd, so it is first given the vehicle's current target.
        vehicle.bikeWheels[index]->bd = vehicle.bd;
        vehicle.bikeWheels[index]->RenderPlayerWheel();
    }
}

// Both wheels use the art of wheel0_index, and their offsets are not rotated because the preview
// stands upright.
void PreviewWheels(GameObj& vehicle, Point centre, int depth) {
    DisplayObj* art = GraphicObjects::GetDisplayObjByName(BikeDef::WheelArtName(vehicle.bikeDef->wheel0_index));
    for (const int index : bothWheels) {
        const BikeDef::Wheel wheel = vehicle.bikeDef->GetWheel(index);
        if (wheel.depth != depth) continue;
        vehicle.RenderDispObjAt(centre.x + wheel.x, centre.y + wheel.y, art, 0, nullptr, 0, wheel.scale, false);
    }
}

// The GPU has no vector canvas, so there a line is a tinted piece of the white graphic.
void DrawStrut(BitmapData* target, Point foot, Point head) {
    if (target != nullptr) {
        Graphics& canvas = Game::fillScreenMC->graphics;
        // Without this, lines drawn earlier on the shared canvas would appear again.
        canvas.Clear();
        canvas.LineStyle(strutWidth, strutColour);
        canvas.MoveTo(foot.x, foot.y);
        canvas.LineTo(head.x, head.y);
        return target->Draw(*Game::fillScreenMC);
    }
    const DisplayObj* art = GraphicObjects::GetDisplayObjByName("whiteRect");
    const DisplayObjFrame* white = art != nullptr ? art->GetFrame(0) : nullptr;
    if (white == nullptr) return;
    // Half the width goes to each side: for a strut straight up the side is (1.5, 0), which makes
    // the quad 3 wide.
    const Point side = Polar(std::atan2(head.y - foot.y, head.x - foot.x) + halfPi, strutWidth / 2);
    // All four corners take the same point in the middle, so no neighbouring art bleeds in at the
    // edges.
    const Point middle{(white->u0 + white->u1) / 2, (white->v0 + white->v1) / 2};
    s3d::SetCurrentShader("colormul");
    s3d::RenderQuad_Color({}, art->GetTexture(0), foot.x - side.x, foot.y - side.y, foot.x + side.x, foot.y + side.y,
                          head.x - side.x, head.y - side.y, head.x + side.x, head.y + side.y, middle.x, middle.y,
                          middle.x, middle.y, &strutTint);
    // Set back so that the draws that follow do not go through the tinting shader.
    s3d::SetCurrentShader("normal");
}

void DrawPreview(GameObj& vehicle) {
    vehicle.dobj = GraphicObjects::GetDisplayObjByName(vehicle.bikeDef->BodyArtName());
    vehicle.dir = 0;
    const Point centre = Point{Round(vehicle.xpos), Round(vehicle.ypos)} - Game::camera.RoundedPosition();

    PreviewWheels(vehicle, centre, behindBody);
    vehicle.RenderDispObjAt(centre.x, centre.y, vehicle.dobj, 0, nullptr, 0, vehicle.scale, false);
    PreviewWheels(vehicle, centre, beforeBody);

    for (const int index : bothWheels) {
        const BikeDef::Wheel wheel = vehicle.bikeDef->GetWheel(index);
        // The front angle is mirrored: 20 on both wheels leans the struts by 20 and -20 degrees.
        const double lean = Utils::DegToRad(index == GameObj::rearWheel ? wheel.ang : -wheel.ang);
        const Point hub = centre + Point{wheel.x, wheel.y};
        DrawStrut(vehicle.bd, hub, hub + Rotated({0, -wheel.len}, lean));
    }
}

}  // namespace

// Outside the overlay the order of the calls gives the layers: the accessory at the back, the
// wheels behind the body, the body, then the wheels before it.
void GameObj::RenderPlayer() {
    // Read anew, so that a change in the overlay shows at once.
    bikeDef = BikeDefs::SelectedBike();
    if (BikeEditor::active) {
        if (bikeDef != nullptr) DrawPreview(*this);
        return;
    }
    if (GameVars::useFeature1) DrawAccessory(*this);
    DrawWheels(*this, behindBody);
    RenderDispObjNormally(true, phys_bodyOffset);
    DrawWheels(*this, beforeBody);
}

void GameObj::RenderPlayerWheel() {
    // The preview draws its own wheels, so the real ones stay hidden while the overlay is open.
    if (!BikeEditor::active) RenderDispObjNormally();
}

}  // namespace quendral
