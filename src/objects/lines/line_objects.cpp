// The kinds of line. A line's material names one of them as its init function.

#include "objects/lines/line_objects.h"

#include <algorithm>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "render/graphic_objects.h"
#include "world/definitions/game_layers.h"
#include "world/definitions/poly_materials.h"
#include "world/level/ed_line.h"

namespace quendral {
namespace {

// Starts the search for the smallest y. A line without points keeps this value.
constexpr double noWaterTop = 9999999;
constexpr double backgroundDepth = 1000;

constexpr int switchArmed = 0;
constexpr int switchTouched = 1;

void MarkAsSurface(GameObj& line) {
    line.collisionType = "surface";
    line.collisionExtra = "1";
}

// The kinds that only a bitmap target can show.
void InitSoftwareKind(GameObj& line, std::string_view kind, int fillFrame, std::string_view physMaterial) {
    Utils::print(kind);
    line.state = 0;
    line.frame = fillFrame;
    // With an empty name the material lookup is skipped.
    if (!physMaterial.empty()) line.SetPolysMaterial_Phys(physMaterial);
}

// The kinds that are not shown at all.
void InitUndrawnGround(GameObj& line, int fillFrame, DisplayObj* edgeGraphic) {
    line.collisionType = "normal";
    // This clears only the first pre-render step. A kind that wants the second one, as the old
    // standard line does for its grass, sets it after this call.
    line.preRenderFunction = nullptr;
    line.renderFunction = &GameObj::DoNoRender;
    line.linkedPhysLine->DoTriangulation();
    line.frame = fillFrame;
    line.dobj2 = edgeGraphic;
    line.state = 0;
}

}  // namespace

void GameObj::InitPhysicsLineObject_Phys(EdLine& line, const Body& body) {
    // The body list is settled before the general setup, because that ends by running the
    // material's init function, which should find the new body and none from earlier use. An empty
    // body leaves the list empty.
    phys_bodies.clear();
    if (body) phys_bodies.push_back(body);
    InitPhysicsLineObject(line);
}

// Sets what all lines share, then lets the material's init function replace parts of it. That
// order matters: the invisible kinds, for example, turn off the visibility that is turned on here.
void GameObj::InitPhysicsLineObject(EdLine& line) {
    isPolyObject = true;
    linkedPhysLine = &line;
    id = line.id;
    zpos = GameLayers::GetZPosByName(line.objParameters->GetValueString("game_layer"));
    visible = true;
    renderFunction = &GameObj::RenderPhysicsLineObject;
    renderShadowFunction = &GameObj::RenderPhysicsLineObjectShadow;
    renderShadowFlag = true;
    // Resets only the LineFields part of the object, so nothing of an earlier line carries over.
    // It must stay ahead of the init function, whose settings it would otherwise wipe out.
    static_cast<LineFields&>(*this) = {};
    InitInvisibleTimer();

    polyMaterial = line.GetCurrentPolyMaterial();
    // A line without a material keeps the general setup and the default renderer.
    if (polyMaterial == nullptr) return;
    // The graphic is set first because init functions may read it: the wood kind limits its frame
    // by the graphic's frame count.
    SetGraphic(polyMaterial->graphicName, polyMaterial->fillFrame);
    CallInitFunction(polyMaterial->initFunctionName);
}

// Only reports an unknown name: the shapes keep the physics material that the line material gave them.
void GameObj::SetPolysMaterial_Phys(std::string_view materialName) {
    Game::GetPhysMaterialByName(materialName);
}

void GameObj::SetMarkerPos(double x, double y) {
    // A hidden marker jumps to the position, while a visible one only gets a new target. After
    // calls with (50, 20) and (80, 20) on a hidden marker, it stands at 50 with 80 as its target.
    if (!visible) {
        xpos = x;
        ypos = y;
    }
    toPosX = x;
    toPosY = y;
    visible = true;
}

// The base of most drawn kinds, which call it first and then change what differs. It reads the
// material and the line without a check, so it relies on InitPhysicsLineObject having set both.
void GameObj::InitGameObjLine_Standard() {
    name = "poly";
    collisionType = "normal";
    state = 0;
    camZ = polyMaterial->defaultZpos;
    frame = polyMaterial->fillFrame;
    frame1 = polyMaterial->fillFrame1;
    xpos1 = ypos1 = 0;
    clipFunction = &GameObj::ClipFunction_NoClip;  // the renderer culls by the line's bounds
    renderFunction = &GameObj::RenderPhysicsLineObject_Movable_Gpu_OwnBuffer_Alpha;
    // The first pre-render step stays empty because the upload happens at the end of this
    // function. The second plants the grass.
    preRenderFunction = nullptr;
    preRenderFunction1 = &GameObj::PreRenderPhysicsLineObject_Movable_GrassSurface;
    PreRenderPhysicsLineObject_Movable_Gpu_OwnBuffer();
}

void GameObj::InitGameObjLine_Standard_SurfaceParam() {
    InitGameObjLine_Standard();
    MarkAsSurface(*this);
}

// Differs from the standard kind only in growing no grass. The step has to be cleared after the
// standard setup, which would set it again.
void GameObj::InitGameObjLine_Standard_Mud() {
    InitGameObjLine_Standard();
    preRenderFunction1 = nullptr;
}

void GameObj::InitGameObjLine_Standard_Water() {
    InitGameObjLine_Standard();
    preRenderFunction1 = nullptr;
    collisionType = "water";
    // One handler serves both the first contact and a lasting one, so it can run repeatedly for
    // the same object.
    onHitFunction = onHitPersistFunction = &GameObj::OnHitWater;
    waterHighestPoint = noWaterTop;
    // Heights grow downwards, so the highest point has the smallest y: points at 300, 280 and 310
    // give 280.
    for (const Point point : linkedPhysLine->points) waterHighestPoint = std::min(waterHighestPoint, point.y);
}

void GameObj::OnHitWater(GameObj* other) {
    if (other != nullptr && other->name == "player") other->PlayerInWater();
}

void GameObj::InitGameObjLine_Standard_KeepActive() {
    InitGameObjLine_Standard();
    keepAwakeFunction = &GameObj::KeepAwake_Constant;
}

void GameObj::InitGameObjLine_FillWithSolidEdge() {
    // The width must be known before the standard setup, which builds or takes over the edge
    // strip. It is read from the same text as in LineDrawing::Prepare, so a strip prepared for
    // this material has the matching width.
    solidEdgeWidth = TextToInt(polyMaterial->initFunctionParameters);
    InitGameObjLine_Standard();
}

void GameObj::InitGameObjLine_FillWithSolidEdge_SurfaceParam() {
    // The surface marking comes last because the standard setup inside this call sets the
    // collision type to normal.
    InitGameObjLine_FillWithSolidEdge();
    MarkAsSurface(*this);
}

void GameObj::InitGameObjLine_Invisible() {
    // The line still goes through the full standard setup, including its GPU lists and its grass
    // step. Only afterwards is it hidden.
    InitGameObjLine_Standard();
    visible = false;
}

void GameObj::InitGameObjLine_Death() {
    // Adds a collision type to the invisible kind. It must follow that setup, which leaves the
    // type at normal.
    InitGameObjLine_Invisible();
    collisionType = "death";
}

void GameObj::InitGameObjLine_Movable() {
    InitGameObjLine_Standard();
    name = "movable";
    // The standard setup has already uploaded the fill, so this normally adds just the pivot. The
    // renderer set next draws the fill alone, turned by the object's angle, and no edge strip.
    PreRenderPhysicsLineObject_Movable_Gpu();
    renderFunction = &GameObj::RenderPhysicsLineObject_Movable_Gpu;
}

void GameObj::InitGameObjLine_Path() {
    RemoveObject(&GameObj::RemovePhysObj);
}

void GameObj::InitGameObjLine_Null() {
    // Changes nothing but the frame, so the renderer and the visibility stay as they were set
    // before.
    frame = 0;
}

void GameObj::InitGameObjLine_Sticky() {
    name = "sticky";
    InitSoftwareKind(*this, "InitGameObjLine_Sticky", 3, "");
}

void GameObj::InitGameObjLine_Wood() {
    name = "grass";
    const ObjParameters& parameters = *linkedPhysLine->objParameters;
    // The parameter counts frames from 1 and the graphic from 0. A value of 3 selects frame 2, a
    // missing one selects frame 0, and with five frames a value of 99 is held at 4.
    const double chosen =
        parameters.Exists("line_background_frame") ? parameters.GetValueInt("line_background_frame") : 1;
    const int fillFrame = ToInt(Utils::LimitNumber(0, FrameCount(dobj) - 1, chosen - 1));
    InitSoftwareKind(*this, "InitGameObjLine_Wood", fillFrame, "average");
}

void GameObj::InitGameObjLine_Smooth() {
    InitSoftwareKind(*this, "InitGameObjLine_Smooth", 2, "smooth");
}

void GameObj::InitGameObjLine_Bouncy() {
    InitSoftwareKind(*this, "InitGameObjLine_Bouncy", 2, "bouncy");
}

void GameObj::InitGameObjLine_Icy() {
    InitSoftwareKind(*this, "InitGameObjLine_Icy", 3, "smooth");
}

void GameObj::InitGameObjLine_NonCollision() {
    SetBodyCollisionMask(0, 0);
}

void GameObj::InitGameObjLine_ScrollArea() {
    visible = false;
    // Nothing is triangulated or uploaded for this kind, so the rectangle has to be requested
    // here.
    linkedPhysLine->CalcBoundingRectangle();
}

void GameObj::InitGameObjLine_Switch() {
    name = "invisible_switch";
    visible = false;
    // The switch goes from armed to touched and nothing here arms it again. The hit handler
    // records the touch in the state, and the update function runs separately from it.
    state = switchArmed;
    onHitFunction = &GameObj::InitGameObjLine_Switch_Hit;
    updateFunction = &GameObj::UpdateSwitchOnce;
}

void GameObj::InitGameObjLine_Switch_Hit(GameObj* other) {
    // Hits by anything but the car leave the switch armed, with its handler in place.
    if (other == nullptr || state != switchArmed || other->name != "car") return;
    state = switchTouched;
    // The handler removes itself, so later contacts no longer reach it.
    onHitFunction = nullptr;
}

void GameObj::InitPhysObj_Death() {
    name = "death";
    collisionType = "killzombie_all";
    health = maxHealth = 100;
}

void GameObj::InitGameObjLine_UpperSurface() {
    name = "grass";
    state = 0;
    // Replaces the renderer chosen by the general setup, so the line exists without being shown.
    renderFunction = &GameObj::DoNoRender;
}

void GameObj::InitGameObjLine_Standard_Old() {
    // The shared setup comes first, since it clears the first pre-render step and sets the
    // collision type. The line itself is not drawn but still plants tufts: the second step passes
    // grassName to Grass::AddLine for each edge.
    InitUndrawnGround(*this, GameVars::grassFrame, GraphicObjects::GetDisplayObjByName("FillEdge"));
    name = "border";
    grassName = "grass_rough";
    dobj1 = GraphicObjects::GetDisplayObjByName(grassName);
    preRenderFunction1 = &GameObj::PreRenderPhysicsLineObject_Movable_GrassSurface;
}

void GameObj::InitGameObjLine_Mud() {
    InitUndrawnGround(*this, GameVars::dirtFrame, GraphicObjects::GetDisplayObjByName("FillSoilEdge"));
}

void GameObj::InitGameObjLine_Decor() {
    InitUndrawnGround(*this, GameVars::dirtFrame, nullptr);
}

void GameObj::InitGameObjLine_Background() {
    name = "background";
    state = 0;
    dobj1 = GraphicObjects::GetDisplayObjByName("SurfaceFills");
    // Overrides the depth that the line's game layer gave it.
    zpos = backgroundDepth;
    // The shape is built at once and kept, so the renderer set next only has to place it. The fill
    // uses the material's graphic and frame, which InitPhysicsLineObject set before this kind was
    // called.
    PreRenderPhysicsLineObject_Background();
    renderFunction = &GameObj::RenderPhysicsLineObject_Surface;
}

// Ties the names that materials use to the functions above. Several names can share one function:
// the grass name gets the standard kind, and ice gets the mud kind, which is the standard one
// without tufts. The kinds added with AddLineKind work on the linked line or its material, so they
// need an object that InitPhysicsLineObject has set up.
void AddLineBehaviours(BehaviourTable& table) {
    table.AddLineKind("InitGameObjLine_Standard", &GameObj::InitGameObjLine_Standard);
    table.AddLineKind("InitGameObjLine_Standard_Grass", &GameObj::InitGameObjLine_Standard);
    table.AddLineKind("InitGameObjLine_Standard_SurfaceParam", &GameObj::InitGameObjLine_Standard_SurfaceParam);
    table.AddLineKind("InitGameObjLine_Standard_Mud", &GameObj::InitGameObjLine_Standard_Mud);
    table.AddLineKind("InitGameObjLine_Standard_Ice", &GameObj::InitGameObjLine_Standard_Mud);
    table.AddLineKind("InitGameObjLine_Standard_Water", &GameObj::InitGameObjLine_Standard_Water);
    table.AddLineKind("InitGameObjLine_Standard_KeepActive", &GameObj::InitGameObjLine_Standard_KeepActive);
    table.AddLineKind("InitGameObjLine_FillWithSolidEdge", &GameObj::InitGameObjLine_FillWithSolidEdge);
    table.AddLineKind("InitGameObjLine_FillWithSolidEdge_WithHeight", &GameObj::InitGameObjLine_FillWithSolidEdge);
    table.AddLineKind("InitGameObjLine_FillWithSolidEdge_SurfaceParam",
                      &GameObj::InitGameObjLine_FillWithSolidEdge_SurfaceParam);
    table.AddLineKind("InitGameObjLine_Invisible", &GameObj::InitGameObjLine_Invisible);
    table.AddLineKind("InitGameObjLine_Death", &GameObj::InitGameObjLine_Death);
    table.AddLineKind("InitGameObjLine_Movable", &GameObj::InitGameObjLine_Movable);
    table.AddLineKind("InitGameObjLine_Wood", &GameObj::InitGameObjLine_Wood);
    table.AddLineKind("InitGameObjLine_Grassy", &GameObj::InitGameObjLine_Wood);
    table.AddLineKind("InitGameObjLine_ScrollArea", &GameObj::InitGameObjLine_ScrollArea);
    table.AddLineKind("InitGameObjLine_Standard_Old", &GameObj::InitGameObjLine_Standard_Old);
    table.AddLineKind("InitGameObjLine_Mud", &GameObj::InitGameObjLine_Mud);
    table.AddLineKind("InitGameObjLine_Decor", &GameObj::InitGameObjLine_Decor);

    // These read nothing of the line, so a definition may name them too.
    table.Add("InitGameObjLine_Path", &GameObj::InitGameObjLine_Path);
    table.Add("InitGameObjLine_Null", &GameObj::InitGameObjLine_Null);
    table.Add("InitGameObjLine_Sticky", &GameObj::InitGameObjLine_Sticky);
    table.Add("InitGameObjLine_Smooth", &GameObj::InitGameObjLine_Smooth);
    table.Add("InitGameObjLine_Bouncy", &GameObj::InitGameObjLine_Bouncy);
    table.Add("InitGameObjLine_Icy", &GameObj::InitGameObjLine_Icy);
    table.Add("InitGameObjLine_NonCollision", &GameObj::InitGameObjLine_NonCollision);
    table.Add("InitGameObjLine_Switch", &GameObj::InitGameObjLine_Switch);
    table.Add("InitGameObjLine_UpperSurface", &GameObj::InitGameObjLine_UpperSurface);
    table.Add("InitGameObjLine_Background", &GameObj::InitGameObjLine_Background);
    table.Add("InitPhysObj_Death", &GameObj::InitPhysObj_Death);
}

}  // namespace quendral
