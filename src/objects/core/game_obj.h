// The one record for every kind of thing in a level. An init function, usually named by data, fills its slots.
//
// A behaviour family adds: a struct of its fields in its own header, inherited below; one labelled group of
// declarations; its own source file, which ends with the names that data may call; and a line in behaviour_table.cpp.
// Declare here only what goes into a slot or is called from another file.
#pragma once

#include "objects/common/breakables.h"
#include "objects/common/explosions.h"
#include "objects/common/joints.h"
#include "objects/common/overlays.h"
#include "objects/common/switches.h"
#include "objects/core/game_obj_base.h"
#include "objects/lines/line_objects.h"

// Top-down vehicles, hazards and actors.

// Movers, animators and pickups.

// Side view.

namespace quendral {

class GameObj : public GameObj_Base,
                public SwitchFields,
                public JointFields,
                public OverlayFields,
                // Top-down vehicles, hazards and actors.
                public ExplosionFields,
                public SideHazardFields,
                // Movers, animators and pickups.
                public BreakableFields,
                // Side view.
                public LineFields {
public:
    void Init(int newType);
    void ForgetPhysics();

    // Run the behaviour that data names. The empty name does nothing; an unknown one is logged and answers false.
    bool CallInitFunction(std::string_view functionName);
    bool CallJointController(std::string_view controllerName, const ConstraintList& constraints);

    // ---- Common behaviours

    // Holding and moving bodies, and finding the ground (common/body_functions.cpp)
    void PhysicsSetStationary();
    void PhysicsSetMovable();
    void PhysicsSetInactive();
    void PhysicsSetActive();
    void PhysicsUpdateNull(const Body& body);  // holds the body at the object's position
    void UpdatePhysicsNull(const Body& body);  // moves neither
    bool RaycastBelow(bool snap);
    double RaycastGetPosBelow() const;  // NaN when there is no ground
    void RenderPhysObj();

    // Level info (common/level_info.cpp)
    void InitLevelInfo();
    void UpdateLevelInfo();

    // Switches (common/switches.cpp)
    void InitGameObj_Switch();
    bool SwitchedGameObj_Once();
    bool SwitchedGameObj_TwoWay();
    bool Switched_Timed();
    void UpdateGameObj_TimedSwitch();
    bool Switch_IsInContactList(const GameObj* other) const;
    void Switch_AddToContactList(GameObj* other);
    void Switch_RemoveFromContactList(const GameObj* other);
    bool Switch_IsDown() const;
    void InitPhysObj_Switch();
    bool SwitchedPhysObj_Once();
    bool SwitchedPhysObj_TwoWay();
    bool SwitchedPhysObj_TwoWaySwitch_Anim();
    void UpdatePhysObj_OnceSwitch();
    void UpdatePhysObj_TimedSwitch();
    void UpdatePhysObj_TwoWaySwitch();
    void InitPhysObj_HitSwitch();
    void HitPhysObj_HitSwitch(GameObj* other);
    void InitPhysObj_PathSwitch();
    bool SwitchedPhysObj_PathSwitch_Once();
    bool SwitchedPhysObj_PathSwitch_TwoWay();
    void UpdatePhysObj_PathSwitch_Once();
    void UpdatePhysObj_PathSwitch_TwoWay();

    // Switches pressed by contact, and the block that they open (common/contact_switches.cpp)
    void InitSwitch_Once();
    void SwitchOnceHit(GameObj* other);
    void UpdateSwitchOnce();
    void InitSwitch_2Way();
    void Switch2WayHit(GameObj* other);
    void UpdateSwitch2Way();
    void InitSwitch_Weight();
    void SwitchWeightHit(GameObj* other);
    void SwitchWeightHitPersist(GameObj* other);
    void UpdateSwitchWeight();
    void InitSwitch_Timer();
    void SwitchTimerHit(GameObj* other);
    void UpdateSwitchTimer();
    void InitSwitchable_Disappear();
    void Switchable_Disappear_Switched();
    void UpdateSwitchable_Disappear();

    // Joint objects (common/joints.cpp)
    void CopyJointDataToGO(const ConstraintList& constraints);
    void JointObject_JointRemoved(const Constraint& constraint);
    void InitJointRenderer();
    void RenderJointRenderer();
    void InitGameObjJoint_Null(const ConstraintList& constraints);
    void InitJoint_Render(const ConstraintList& constraints);
    void InitGameObjJoint_SwitchedDistance(const ConstraintList& constraints);
    void InitGameObjJoint_SwitchedDistance1(const ConstraintList& constraints);
    void SwitchGameObjJoint_SwitchedDistance();
    void UpdateGameObjJoint_SwitchedDistance();
    void InitJoint_RotateSwitch(const ConstraintList& constraints);
    void SwitchJoint_RotateSwitch();
    void UpdateJoint_RotateSwitch();
    void InitJoint_RotateSwitch_StopGo(const ConstraintList& constraints);
    void SwitchJoint_RotateSwitch_StopGo();
    void UpdateJoint_RotateSwitch_StopGo();

    // Help texts and help objects (common/help.cpp)
    void GameObj_InitHelpText();
    void GameObj_InitHelpTextW();
    void GameObj_InitHelpTextW_WithMarker();
    void GameObj_UpdateHelpText();
    void GameObj_UpdateHelpText_SpringIn();
    void GameObj_RenderHelpText();
    void GameObj_RenderHelpText_WithMarker();
    void GameObj_RenderHelpText_Walkthrough();
    void OnSwitch_HelpText();
    void GameObj_InitHelpObject();
    void GameObj_UpdateHelpObject();
    void GameObj_InitHelpObjectAppear();
    void GameObj_UpdateHelpObjectAppear();
    void InitWalkthroughObject();
    void UpdateWalkthroughObject();
    void InitIngameHelp();
    void UpdateIngameHelp();

    // Notices on the screen (common/notices.cpp)
    void InitOutOfTime();
    void UpdateOutOfTime();
    void RenderOutOfTime();
    void InitPlusSeconds(int seconds);
    void UpdatePlusSeconds();
    void RenderPlusSeconds();
    void InitPosMarker();
    void UpdatePosMarker();
    void RenderPosMarker();
    void InitWidescreen();
    void UpdateWidescreen();
    void InitPlaybackCursor();
    void InitPlaybackClick();
    void UpdatePlaybackClick();

    // Bars and popups over the world (common/overlays.cpp)
    void ShowHealthBar();
    void RenderHealthBar(int dx, int dy);
    void InitInvisibleTimer();
    void SetInvisibleTimer(int updates);
    bool UpdateInvisibleTimer();  // true when the invisibility has just ended
    void RenderInvisibleBar(double dx, double dy);
    void InitTextMessage(std::string_view text, double x, double y);
    void UpdateTextMessage();
    void InitScoreOverlay(int scoreFrame);
    void UpdateScoreOverlay();
    void InitMessage(int messageFrame);
    void UpdateMessage();

    // Explosions (common/explosions.cpp)
    GameObj* AddMineExplosion(double depthOffset = -1) const;  // a new object at this one's position
    void InitMineExplosion();
    void UpdateMineExplosion();
    void RenderMineExplosion();
    void InitExplosion();
    void UpdateExplosion();
    void RenderExplosion();
    void InitExplosionFlameParticle();
    void UpdateExplosionFlameParticle();
    void InitExplosionDebris(bool smoking);
    void UpdateExplosionDebris();
    void InitBulletHitExplosion();
    void UpdateBulletHitExplosion();
    void RenderBulletHitExplosion();
    void InitSmokeParticle();
    void UpdateSmokeParticle();

    // Flame thrower, electric fence and broken hydrant (common/fire_and_water.cpp)
    void InitFlameThrower();
    void UpdateFlameThrower();
    void InitElectricFence();
    void UpdateElectricFence();
    void OnHitElectricFence(GameObj* other);
    void InitBrokenHydrant();
    void UpdateBrokenHydrant();
    void RenderBrokenHydrant();
    void InitBrokenHydrantPhysicsWater();
    void StartBrokenHydrantPhysicsWater(double impulseX, double impulseY);
    void UpdateBrokenHydrantPhysicsWater();

    // The gunman and his bullets (common/gunman.cpp)
    void InitBaddieWithGun();
    void InitBaddieWithGun_Running();
    void UpdateBaddieWithGun();
    void OnHitBaddie(GameObj* other);
    void InitBullet();
    void UpdateBullet();
    void OnHitBullet(GameObj* other);

    // The helicopter and its bombs (common/helicopter.cpp)
    void InitHelicopter();
    void UpdateHelicopter();
    void RenderHelicopter();
    void InitHelicopterEnd();
    void InitMineBomb();
    void UpdateMineBomb();
    void OnHitMineBomb(GameObj* other);
    void InitMineBombExplode();
    void UpdateMineBombExplode();

    // Things in the side-view vehicle's way (common/obstacles.cpp)
    void InitCollidable_RemoveAfterHit();
    void InitCollidable_RemoveAfterHit_Phonebooth();
    void InitCollidable_RemoveAfterHit_Barrier();
    void InitCollidable_RemoveAfterHit_Cone();
    void InitCollidable_RemoveAfterHit_Postbox();
    void InitCollidable_RemoveAfterHit_Hydrant();
    void UpdateCollidable_RemoveAfterHit();
    void OnHitCollidable_RemoveAfterHit(GameObj* other);
    void InitSnowball();
    void UpdateSnowball();
    void InitRollingRock();
    void UpdateRollingRock();
    void OnHitRollingRock(GameObj* other);

    // Breakables (common/breakables.cpp)
    void Init_Breakable_Pieces(std::vector<BreakablePieceDef> pieces);
    void Update_Breakable_Pieces();
    void OnHit_Breakable_Pieces(GameObj* other);
    void GenerateBreakableBits();

    // Birds (common/birds.cpp)
    void InitFlyingBird();
    void UpdateFlyingBird();
    void OnHitFlyingBird(GameObj* other);
    void InitBird();
    void UpdateBird();
    void OnHitBird(GameObj* other);
    void BirdGenerateFeathers();
    void FootballGenerateSparkle();

    // Small scenery (common/scenery.cpp)
    void InitCog();
    void UpdateCog();
    void SwitchedCog();
    void InitSmokePuff();
    void UpdateSmokePuff();
    void InitAnimatedWhenMoving();
    void UpdateAnimatedWhenMoving();
    void InitLargeItemClip();
    void AddCombinedStaticObj();
    void RenderCombinedStaticObj();
    void DoNoRender();

    // ---- Line objects

    // The kinds of line (lines/line_objects.cpp)
    void InitPhysicsLineObject(EdLine& line);
    void InitPhysicsLineObject_Phys(EdLine& line, const Body& body);
    void SetPolysMaterial_Phys(std::string_view materialName);
    void SetMarkerPos(double x, double y);
    void InitGameObjLine_Standard();
    void InitGameObjLine_Standard_SurfaceParam();
    void InitGameObjLine_Standard_Mud();
    void InitGameObjLine_Standard_Water();
    void OnHitWater(GameObj* other);
    void InitGameObjLine_Standard_KeepActive();
    void InitGameObjLine_FillWithSolidEdge();
    void InitGameObjLine_FillWithSolidEdge_SurfaceParam();
    void InitGameObjLine_Invisible();
    void InitGameObjLine_Death();
    void InitGameObjLine_Movable();
    void InitGameObjLine_Path();
    void InitGameObjLine_Null();
    void InitGameObjLine_Sticky();
    void InitGameObjLine_Wood();
    void InitGameObjLine_Smooth();
    void InitGameObjLine_Bouncy();
    void InitGameObjLine_Icy();
    void InitGameObjLine_NonCollision();
    void InitGameObjLine_ScrollArea();
    void InitGameObjLine_Switch();
    void InitGameObjLine_Switch_Hit(GameObj* other);
    void InitPhysObj_Death();
    void InitGameObjLine_UpperSurface();
    void InitGameObjLine_Standard_Old();
    void InitGameObjLine_Mud();
    void InitGameObjLine_Decor();
    void InitGameObjLine_Background();

    // Fills and edge strips on the GPU (lines/line_drawing.cpp)
    void PreRenderPhysicsLineObject_Movable_Gpu_OwnBuffer();
    void RenderPhysicsLineObject_Movable_Gpu_OwnBuffer_Alpha();
    void RenderPhysicsLineObject_Movable_Gpu_OwnBuffer();
    void PreRenderPhysicsLineObject_Movable_Gpu();
    void RenderPhysicsLineObject_Movable_Gpu();

    // Fills drawn into a bitmap target; on the GPU they draw nothing (lines/line_software_drawing.cpp)
    void RenderPhysicsLineObject();
    void RenderPhysicsLineObjectInner();
    void RenderPhysicsLineObjectShadow();
    void UpdateGameObjLine_Wind();
    void RenderPhysicsLineObject_Wind();

    // Grass (lines/grass.cpp)
    void InitGrass();
    void PreRenderPhysicsLineObject_Movable_GrassSurface();

    // ---- Top-down vehicles, hazards and actors

    // ---- Movers, animators and pickups

    // ---- Side view
};

}  // namespace quendral
