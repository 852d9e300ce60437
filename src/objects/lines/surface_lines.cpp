// The two kinds of side-view ground: an open line from left to right, and a closed polygon.

#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/lines/game_obj_poly_renderer.h"
#include "render/graphic_objects.h"
#include "world/definitions/poly_materials.h"

namespace quendral {
namespace {

// The line's polyMaterial must be set before this runs, as it is read without a check. The two
// kinds of ground differ here only in the render function passed in.
void InitSurface(GameObj& line, Slot<void()> render) {
    line.name = "surface";
    line.frame = line.polyMaterial->fillFrame;
    line.frame1 = line.polyMaterial->fillFrame1;
    line.dobj3 = GraphicObjects::GetDisplayObjByName("SurfaceTextures");
    line.frame3 = 0;
    line.clipFunction = &GameObj::ClipFunction_NoClip;
    line.renderFunction = render;
}

}  // namespace

void GameObj::InitGameObjLine_Surface() {
    InitSurface(*this, &GameObj::RenderGameObjLine_Surface);
    // The prebuilding comes after InitSurface, so it receives a line whose frames and graphic are
    // already filled in. It must also match the render function chosen above: open line with open
    // line, polygon with polygon.
    GameObjPolyRenderer::PreRenderPhysicsLineObject_Surface_Gpu(*this);
}

void GameObj::InitGameObjLine_SurfacePoly() {
    InitSurface(*this, &GameObj::RenderGameObjLine_SurfacePoly);
    GameObjPolyRenderer::PreRenderPhysicsLineObject_SurfacePoly_Gpu(*this);
}

void GameObj::RenderGameObjLine_Surface() {
    GameObjPolyRenderer::RenderPhysicsLineObject_Surface_Gpu(*this);
}

void GameObj::RenderGameObjLine_SurfacePoly() {
    GameObjPolyRenderer::RenderPhysicsLineObject_SurfacePoly_Gpu(*this);
}

void AddSurfaceBehaviours(BehaviourTable& table) {
    // The kinds are registered by text, so renaming a method leaves its key as it was.
    table.AddLineKind("InitGameObjLine_Surface", &GameObj::InitGameObjLine_Surface);
    table.AddLineKind("InitGameObjLine_SurfacePoly", &GameObj::InitGameObjLine_SurfacePoly);
}

}  // namespace quendral
