// The one record for every kind of thing in a level. An init function, usually named by data, fills its slots.
//
// A behaviour family adds: a struct of its fields in its own header, inherited below; one labelled group of
// declarations; its own source file, which ends with the names that data may call; and a line in behaviour_table.cpp.
// Declare here only what goes into a slot or is called from another file.
#pragma once

#include "objects/common/overlays.h"
#include "objects/core/game_obj_base.h"
#include "objects/destruction/breakables.h"
#include "objects/destruction/explosions.h"
#include "objects/destruction/side_view_targets.h"
#include "objects/lines/line_objects.h"
#include "objects/switches/joints.h"
#include "objects/switches/switches.h"

// Top-down vehicles, hazards and actors.
#include "objects/actors/actor_fields.h"
#include "objects/hazards/hazard_fields.h"
#include "objects/vehicles/vehicle_fields.h"

// Movers, animators and pickups.
#include "objects/movers/mover_fields.h"

// Side view.
#include "objects/lines/surface_fields.h"
#include "objects/side_view/side_view_fields.h"

namespace quendral {

class Graphics;

class GameObj : public GameObj_Base,
                public SwitchFields,
                public JointFields,
                public OverlayFields,
                // Top-down vehicles, hazards and actors.
                public TeamCarFields,
                public PathFollowerFields,
                public HazardFields,
                public PropFields,
                public PassengerFields,
                public ZombieFields,
                public ExplosionFields,
                public SideHazardFields,
                public SideViewTargetFields,
                // Movers, animators and pickups.
                public BreakableFields,
                public PathMoverFields,
                public AnimatorFields,
                public SpawnerFields,
                // Side view.
                public BikeFields,
                public RacerFields,
                public SlamTargetFields,
                public SurfaceFields,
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

    // What the side view's hazards share (common/side_view_targets.cpp)
    static bool IsSideViewPlayer(const GameObj* object);  // the vehicle or one of its wheels
    static bool CollidesAsBall(const GameObj* object);
    bool PlayerIsWithin(double range) const;  // along x; also true once it has gone past
    void RemoveWhenLeftBehind();
    void PlayerHitByBullet();
    void PlayerHitByRock();
    void PlayerInWater();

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
    void RenderPlaybackMark();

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
    void InitBreakable_WoodenCrate();
    void InitBreakable_Sandcastle();
    void InitBreakable_WoodenPost();
    void InitBreakable_Block();
    void InitBreakable_Wood();
    void InitBreakable_SwitchCover();
    void InitBreakable_Piece(const BreakablePieceDef& piece, double angle);
    void UpdateBreakable_Piece();
    void PostInitBreakable_Piece(const BreakablePieceDef& piece, Point impulse);
    void InitBreakable_Piece_Physics();
    void UpdateBreakable_Piece_Physics();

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
    void MoveTo(Graphics& graphics, Point worldPoint, bool draw = false) const;

    // Grass (lines/grass.cpp)
    void InitGrass();
    void PreRenderPhysicsLineObject_Movable_GrassSurface();

    // ---- Top-down vehicles, hazards and actors

    // What they all share (vehicles/actor_basics.cpp)
    Point Position() const { return {xpos, ypos}; }
    void MoveTo(Point at) {
        xpos = at.x;
        ypos = at.y;
    }
    void GetInitParams() const;  // into the shared parameter table
    bool IsTeamCar() const;
    double DistanceTo(const GameObj* other) const;  // infinite for null
    double AngleTo(Point target) const;
    const EdObjMarker* GetMarker(int index) const;  // both give null for a marker that the definition lacks
    const EdObjMarker* GetMarkerByData(std::string_view data) const;
    Point GetMarkerPosInGpoint(const EdObjMarker& marker) const;
    void RenderAtMarker(const EdObjMarker* marker, double x, double y, DisplayObj* art, int artFrame,
                        double positionAngle, double drawAngle, double drawScale);  // draws nothing for null
    void RenderAtMarkerPair(int first, Point centre, DisplayObj* art, int artFrame, double drawAngle);
    void RenderCountdown();       // writes `timer` over the object
    void SlowBody(double share);  // keeps this share of the speed and the spin
    double BodySpeed() const;
    bool IsCrushedLongEnough();  // call once an update
    void SetFrameRange(int first, int last, double step);
    void CycleFrames(int first, int last, double step);
    void PlayOneOfSounds(std::string_view stem, int count, double volume);  // the stem followed by 1 to count
    void InitShadowObj();
    void InitVehicleWithShadow();  // takes `type` from the frame
    void ShowDamagedFrame();
    void RenderWithShadow();
    void AppendStaticWithShadow();

    // Team cars (vehicles/team_car.cpp)
    void InitBaseCar();
    void InitCarMarker();
    void InitCar();
    void CarGetPassengerMarkers();
    void RenderCar();
    void CarInitAttachment(int kindIndex);
    void CarAddAttachment(int kindIndex);

    // The arrow to the next target (vehicles/car_pointer.cpp)
    void InitCarInFrontRenderer(GameObj* car);
    void UpdateCarInFrontRenderer();
    void RenderCarInFrontRenderer();

    // Driving (vehicles/car_drive.cpp)
    void UpdateCar();
    void CarGetSurface();
    void SetAngularVel(double target);
    void UpdateExhaustSmoke();

    // Penalties and the radar (vehicles/car_damage.cpp)
    void CarHitSomethingWhichCausesDamage(GameObj* hitter);
    void CarLoseSeconds(int seconds);
    void UpdateCarInWater();
    void UpdateRadar();

    // Flags and drop-off points (vehicles/flags.cpp)
    void InitFlagPickup();
    bool FlagSuitsCar(const GameObj& car) const;
    void OnHitFlagPickup(GameObj* other);
    bool CarCanAddFlag() const;
    // What the car's arrow leads to: the nearest drop-off point while it carries a flag, else the nearest flag it may
    // take.
    GameObj* CarFlagArrowTarget() const;
    void CarAddFlag(const GameObj* flag);
    void CarUpdateFlagZone();
    void CarDropOffFlag();
    void InitFlagDropoffPoint();
    void FlagDropOffZone_FlagDroppedOff(int flagType);
    void UpdateFlagDropoffPoint();
    void RenderFlagDropoffPoint();

    // Traffic and pedestrians (vehicles/path_followers.cpp)
    static const EdLine* GetPathByID(std::string_view lineId);
    static const EdLine* GetPathByID_Inner(const Level* level, std::string_view lineId);
    void JoinPath();  // reads the path parameters and faces the next point
    int GetNearestLineInPath() const;
    bool TestCrossedLine() const;
    void SetBodyXForm_Car(int index, double x, double y, double angle, bool force);
    void InitCarPathFollower();
    void UpdateCarPathFollower();
    void RenderCarPathFollower();
    void HitPlayerCarPathFollower(GameObj* car);
    void OnHitCarPathFollower(GameObj* other);
    void InitCarPathFollower_Taxi();
    void UpdateCarPathFollower_Taxi();
    void OnHitCarPathFollower_Taxi(GameObj* other);
    void RenderCarPathFollower_Taxi();
    void InitPedestrian();
    void UpdatePedestrian();

    // Mines (hazards/mines.cpp)
    void InitMine();
    void UpdateMine();
    void OnHitMine(GameObj* other);
    void InitInvisibleMine();
    void OnHitInvisibleMine(GameObj* other);
    void UpdateInvisibleMine();

    // Flames (hazards/flame.cpp)
    void InitFlame();
    void UpdateFlame();
    void OnHitFlame(GameObj* other);

    // Bombs and rock piles (hazards/bombs.cpp)
    void InitBombPushable();
    void OnHitBombPushable(GameObj* other);
    void UpdateBombPushable();
    void RenderBombPushable();
    void InitBombReceiver();
    void OnHitExplosionBombReceiver(GameObj* bomb);

    // Guns, bullets and the tank (hazards/gun_emplacement.cpp)
    void InitGunEmplacement();
    void GunEmplacement_GetNextTimer();
    void UpdateGunEmplacement();
    void RenderGunEmplacement();
    void InitEnemyBullet();
    void EnemyBulletSetType(const Vec& direction, int size);
    void UpdateEnemyBullet();
    void OnHitEnemyBullet(GameObj* other);
    void InitCarPathFollower_Tank();
    void UpdateCarPathFollower_Tank();
    void RenderCarPathFollower_Tank();

    // Barriers and pads (hazards/barriers.cpp)
    void InitOpenableBarrier();
    void SwitchedOpenableBarrier();
    void RenderOpenableBarrier();
    void InitArmySwitch_Once();
    void ArmySwitchOnceHit(GameObj* other);
    void UpdateArmySwitchOnce();
    void InitArmySwitch_Weight();
    void SwitchArmyWeightHit(GameObj* other);
    void SwitchArmyWeightHitPersist(GameObj* other);
    void UpdateArmySwitchWeight();

    // Bridges (hazards/bridge.cpp)
    void InitBreakableBridge();
    void OnHitBreakableBridge(GameObj* other);
    void UpdateBreakableBridge();
    void RenderBreakableBridge();

    // Parked cars (hazards/parked_cars.cpp)
    void InitParkedCar();
    void HitPlayerParkedCar(GameObj* car);
    void InitArmyParkedCar();
    void OnHitArmy_ParkedCar(GameObj* other);
    void UpdateArmyParkedCar();
    void RenderArmyParkedCar();
    void InitDestructionSmokeSingle();

    // Scenery, help signs and the tint (actors/level_scenery.cpp)
    void InitLevelSceneryObject();
    bool ClipFunction_StaticScenery();
    void GridOnExitPhysicsObject();
    void InitLevelSceneryObject_Light();
    void RenderLevelSceneryObject_Light();
    void InitLevelSceneryObject_Tree();
    void RenderLevelSceneryObject_Tree();
    void InitLevelSceneryObject_Bush();
    void RenderLevelSceneryObject_Bush();
    void InitLevelSceneryObject_Surface();
    void InitMissionHelpObject();
    void UpdateMissionHelpObject();
    void InitTintOverlay();
    void RenderTintOverlay();

    // Popups and the burst (actors/popups.cpp)
    void InitTimeLossPopup(int seconds);
    void InitScorePopup(int points);
    void InitCashPopup(int amount);
    void UpdateCashPopup();
    void UpdateScorePopup();
    void UpdateTimeLossPopup();
    void RenderCashPopup();
    void RenderTimeLossPopup();
    void AddCash(int amount);
    void AddPoints(int points);  // to the score, with a popup
    void AddParkedBurst();
    void InitParkedPopup();
    void InitParkedPopupParticle(double angle);
    void UpdateParkedPopupParticle();
    void FadeAway(double step);  // removes the object at 0

    // Small pickups (actors/small_pickups.cpp)
    void InitAddonPickup();
    void OnHitAddonPickup(GameObj* other);
    void InitHealthPickup();
    void OnHitHealthPickup(GameObj* other);
    void InitPickup();
    void OnHitPickup(GameObj* other);
    void UpdatePickup();
    void InitOilSlick();

    // Parking bays (actors/parking_bay.cpp)
    void InitParkingBay();
    void UpdateParkingBay();
    void RenderParkingBay();

    // Cones, balls, goals and holes (actors/balls.cpp)
    void InitCone();
    void OnHitCone(GameObj* other);
    void UpdateCone();
    void InitBeachBall();
    void OnHitBeachBall(GameObj* other);
    void UpdateBeachBall();
    void RenderBeachBall();
    void InitBeachBallPop();
    void UpdateBeachBallPop();
    void InitMelon();
    void UpdateMelon();
    void InitFootBall();
    void OnHitFootBall(GameObj* other);
    void UpdateFootBall();
    void FootBallHitGoal();
    void InitGoal();
    void InitGoalInner();
    void OnHitGoalInner(GameObj* other);
    void InitGolfBall();
    void OnHitGolfBall(GameObj* other);
    void UpdateGolfBall();
    void RenderGolfBall();
    void GolfBallHitGoal(double x, double y);
    void InitGolfBallHole();
    void OnHitGolfBallHole(GameObj* other);

    // Crates and moles (actors/crates_and_moles.cpp)
    void GenericMissionOrderCB(bool appear);
    void InitWoodenCrate();
    void OnHitWoodenCrate(GameObj* other);
    void UpdateWoodenCrate();
    void InitMetalCrate();
    void InitMetalCrateSpiky();
    void UpdateMetalCrate();
    void InitMole();
    void MoleMissionOrderCB(bool appear);
    void UpdateMole();
    void OnHitMole(GameObj* other);

    // The bomb trailer (actors/bomb_trailer.cpp)
    void InitBombTrailer();
    void UpdateBombTrailer();
    void OnHitBombTrailer(GameObj* other);
    void RenderBombTrailer();
    void InitTrailerEndZone();

    // Car reversers (actors/car_reverser.cpp)
    void InitCarReverser();
    void UpdateCarReverser();
    void RenderCarReverser();
    void HitPlayerCarReverser(GameObj* car);

    // Passengers of both kinds (actors/passengers.cpp)
    void SetUpPassenger(int number, std::string_view markerArt);
    bool PassengerIsWaiting() const;
    bool CarIsStopped() const;
    void PassengerAwaitTurn();
    void PassengerStride(double direction);
    double PassengerWalkTo(Point target, double speed);  // one step; gives the distance left
    void PassengerWave(const GameObj& car);
    void PassengerArrive();
    void PassengerCheer(const GameObj& car);

    // Taxi passengers (actors/taxi_passenger.cpp)
    void InitTaxiPassenger();
    void UpdateTaxiPassenger();
    void RenderTaxiPassenger();
    void InitTaxiDropoffPoint();
    void UpdateTaxiDropoffPoint();

    // Rescue passengers (actors/rescue_passenger.cpp)
    void InitRescuePassenger();
    void UpdateRescuePassenger();
    void RenderRescuePassenger();
    void RescuePassengerSetGetOutOfVehicle(int order, double x, double y);
    void RescuePassengerSetKilledByZombie();
    void RescuePassengerTestZombieCollision();
    void InitRescueDropoffPoint();
    void UpdateRescueDropoffPoint();

    // Zombies (actors/zombie.cpp)
    void InitZombie();
    static bool IsLivingZombie(const GameObj* entry);
    void UpdateZombie();
    void RenderZombie();
    void OnHitZombie(GameObj* other);
    void Zombie_Hit(double damage = 1, GameObj* hitter = nullptr, int points = 0);
    void Zombie_SetDead(int points);
    void UpdateZombieRoamFromCar();
    void InitZombiePathMarker();
    void UpdateZombiePathMarker();
    void AddZombieBloodSplats();
    void InitZombieBloodSplat(GameObj* zombie);
    void InitZombieBloodSplatCentre(GameObj* zombie);
    void UpdateZombieBloodSplat();

    // Zombie spawners (actors/zombie_spawner.cpp)
    void InitZombieSpawner();
    void UpdateZombieSpawner();
    void SwitchedZombieSpawner();
    void ZombieSpawnerGenerateZombie(int slot);
    void ZombieSpawner_ZombieKilled(const GameObj* zombie);

    // ---- Movers, animators and pickups

    // Path movers (movers/path_mover.cpp)
    Point UpdateLine(double delta);  // moves along the line, and gives the point reached
    double GetLineAngle() const;
    void InitPhysObj_Path();
    void InitPhysObj_Path_Virtual();
    void InitPhysObj_Path_Deadly();
    void UpdatePhysObj_Path_New();
    void SwitchFunction_PhysObj_Path_New();
    void RenderPathObjWithShadow();
    void RenderPathDebug();

    // One-way, looping and two-way movers (movers/simple_path_movers.cpp)
    void InitPhysObj_Path_Old();
    void UpdatePhysObj_Path();
    void UpdatePhysObj_Path_2way();
    void UpdatePhysObj_Path_2way_switched();
    void SwitchFunction_PhysObj_Path();
    void SwitchFunction_PhysObj_Path_2way();
    void InitGameObj_Path();
    void UpdateObj_Path();
    void UpdateObj_Path_2way();
    void UpdateObj_Path_2way_switched();
    void SwitchFunction_Path();
    void SwitchFunction_Path_2way();

    // Animated scenery and placeholders (movers/animators.cpp)
    void Init_SimpleRotator();
    void Update_SimpleRotator();
    void Init_PlayAnimList();
    void Update_PlayAnimList();
    void Init_SwitchedAnim();
    void Set_SwitchedAnim(int phase);
    void Update_SwitchedAnim();
    void SwitchFunction_SwitchedAnim();
    void InitCycleAnimation();
    void InitBackground();
    void UpdateBackground();
    void InitTraceBackground();
    void InitPolyLayer();
    void RenderPhysObj_Generic();

    // The spawner (movers/spawner.cpp)
    void InitSpawner();
    void UpdateSpawner();
    void RenderSpawner();

    // Floating points (movers/score_text.cpp)
    void InitScoreText(std::string_view message, int points);
    void UpdateScoreText();
    void RenderScoreText();

    // The start, the finish and what lies between (actors/course_pickups.cpp)
    void InitStartFlag();
    void InitEndFlag();
    void InitPickup_Time();
    void OnHitPickup_Time(GameObj* other);
    void InitPickup_Cash();
    void OnHitPickup_Cash(GameObj* other);
    void InitPickup_SpeedBoost();
    void InitPickupChest();
    void OnHitPickupChest(GameObj* other);

    // ---- Side view

    // Ground drawn as a strip and a fill (lines/surface_lines.cpp)
    void InitGameObjLine_Surface();
    void InitGameObjLine_SurfacePoly();
    void RenderGameObjLine_Surface();
    void RenderGameObjLine_SurfacePoly();

    // Ground and ceilings as vector shapes, which only a bitmap target can show (lines/ground_shapes.cpp)
    void PreRenderPhysicsLineObject_Ceiling_PointsList();
    void RenderPhysicsLineObject_Ceiling_PointsList();
    void RenderPhysicsLineObject_Ceiling_PointsList_Inner(double offsetX, double offsetY);
    void RenderPhysicsLineObject_Surface_PointsList();
    void RenderPhysicsLineObject_Surface_PointsList_Inner(double offsetX, double offsetY);
    void RenderPhysicsLineObject_Surface_PointsList_Minimap();
    void PreRenderPhysicsLineObject_Surface_MultiPartAAAAA();
    void RenderPhysicsLineObject_Surface_MultiPart();
    void PreRenderPhysicsLineObject_Surface();
    void PreRenderPhysicsLineObject_Background();
    void RenderPhysicsLineObject_Surface();

    // The player's marker, and what stands along the way (side_view/roadside.cpp)
    static GameObj* SideViewVehicle();  // null unless the driven object is one
    void InitPlayerMarker();
    void InitCloud();
    void InitBlocker();
    void InitBackdrop();
    void RenderBackdrop();
    void KeepAwake_Pickup();
    void UpdateSlamTarget();
    void RenderSlamTarget();

    // Pickups and the boost bomb (side_view/race_pickups.cpp)
    void InitBoostPickup();
    void OnHitBoostPickup(GameObj* other);
    void UpdateBoostPickup();
    void InitCashPickup();
    void OnHitCashPickup(GameObj* other);
    void UpdateCashPickup();
    void InitTutorialPickup();
    void OnHitTutorialPickup(GameObj* other);
    void InitBoostBomb();
    void OnHitBoostBomb(GameObj* other);

    // Cars to slam onto (side_view/scenery_car.cpp)
    void InitSceneryCar();
    void OnHitSceneryCar(GameObj* other);
    void UpdateSceneryCar();
    void RenderSceneryCar();
    void SceneryCarHitByAI();
    void SceneryCarGenParticles();
    void ThrowCarDebris(int carType) const;

    // The vehicle's start, end and recording (sideview/vehicle/player.cpp)
    void InitPlayer();
    void OnHitPlayer(GameObj* other);
    void PlayerExplode();
    void PlayerCrossedLine();
    void PlayerHitMine();
    void PlayerDoSpeedBoost(int boosts);
    void AddToBoost(double /*amount*/) {}  // stunts report their worth here; it fills no tank
    void AddRecordAction(int action, int x, int y, int data);
    void AddPlayerRecord();
    void GenerateSmokeParticle() const;
    void UpdatePlayerFromPhysics_Editor(const Body& /*body*/) {}

    // Wheels, springs and the aerial (sideview/vehicle/rig.cpp)
    void InitPlayerBikeDef(bool noWheelCollision = false);  // the flag changes nothing
    void ExitPlayerBikeDef();
    void InitAIBikeDef(int bikeID);
    void InitPlayerWheel();
    void InitAIPlayerWheel(GameObj* parent);
    void Wheel_SeparateFromBike();
    void UpdatePlayerWheel();

    // Riding (sideview/vehicle/control.cpp)
    void UpdatePlayer();
    void UpdatePlayerInWater();
    void GenerateTurboParticles();
    void InitTestPlayerUpsideDown();
    void TestPlayerUpsideDown();

    // What the wheels touch (sideview/vehicle/wheel_contacts.cpp). An amount runs from 0 to 1.
    void OnHitPlayerWheel(GameObj* other);
    void OnHitPlayerWheelPersist(GameObj* other);
    static void WheelOnSurface_DoDriveParticle(const GameObj* other, double x, double y, double amount);
    static void WheelOnSurface_DoSkidParticle(const GameObj* other, double x, double y, double amount);
    static void WheelOnSurface_DoLandParticle(const GameObj* other, double x, double y, double amount);
    void WheelInWater(const GameObj* other) const;
    static void WheelInSand(double x, double y, double amount);
    static void WheelInMud(double x, double y, double amount);

    // Drawing the vehicle (sideview/vehicle/drawing.cpp)
    void RenderPlayer();
    void RenderPlayerWheel();

    // Rivals that replay a run (sideview/runs/ai_racer.cpp)
    void InitAIPlayer(const PlayerRecording& recording, double seconds);  // frees the object if its bike is unknown
    void UpdateAIPlayer();
    void RenderAIPlayer();
    void TestAIAction(int position);
    void AICarGenParticles() const;
    void InitAIAttachment();
    void UpdateAIAttachment();
    void OnHitAIAttachment(GameObj* other);
};

}  // namespace quendral
