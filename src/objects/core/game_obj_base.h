// What every live thing has: a place, a picture, bodies, counters and the slots that hold its behaviour.
// Angles are radians, lengths design units, times updates.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/maths/vec.h"
#include "frame/tweener.h"
#include "objects/core/slot.h"
#include "platform/core/geometry.h"
#include "platform/core/numbers.h"
#include "platform/physics/body.h"
#include "platform/physics/constraint.h"
#include "platform/physics/contact.h"

namespace quendral {

class BitmapData;
class DisplayObj;
class DisplayObjFrame;
class EdLine;
class GameObj;
class PhysObj;
struct PhysObj_BodyUserData;
struct PolyMaterial;

using BodyList = std::vector<Body>;
using ConstraintList = std::vector<Constraint>;

struct BehaviourSlots {
    Slot<void()> updateFunction;
    Slot<void()> updateFunction1;    // the update that a wrapping update runs
    Slot<void()> keepAwakeFunction;  // runs before the update
    Slot<void()> removeFunction;     // runs in the sweep, once the object is inactive

    Slot<void()> renderFunction;  // empty: the default draw
    Slot<bool()> clipFunction;    // true keeps the object out of this frame; empty: the default view test
    Slot<void()> preRenderFunction;
    Slot<void()> preRenderFunction1;
    Slot<void()> renderShadowFunction;
    Slot<void()> appendStaticFunction;

    Slot<void(const Body&)> updateFromPhysicsFunction;  // runs in place of copying the pose of the only body
    Slot<void(GameObj*)> onHitFunction;                 // once for each pair of shapes that begin to touch
    Slot<void(GameObj*)> onHitPersistFunction;          // at every later step of the contact
    Slot<void(GameObj*)> onHitExplosionFunction;
    Slot<void(GameObj*)> hitPlayerFunction;

    Slot<void()> switchFunction;    // how a target reacts to its switch
    Slot<bool()> doSwitchFunction;  // asks a switch to change; on true the asker broadcasts it
    Slot<void(bool)> missionOrderAppearFunction;
    Slot<void()> gridOnExitFunction;
    Slot<void()> onClickedFunction;
    Slot<bool()> canClickFunction;
};

// The fields that start afresh for each occupant of a pool record.
struct OccupantFields {
    bool killed = false;  // marked for the sweep
    bool isStaticObject = false;
    bool isIndependant = false;  // made outside both pools
    bool updateInWalkthrough = false;

    std::string id;    // of the level item; empty for objects made by code
    std::string name;  // the tag by which other behaviours recognise this one
    int type = 0;
    std::string collisionType;
    std::string collisionExtra;
    std::string initParams;
    PhysObj* physobj = nullptr;
    EdLine* linkedPhysLine = nullptr;
    PolyMaterial* polyMaterial = nullptr;
    bool isPolyObject = false;
    bool isPhysObj = false;

    double xpos1 = 0;
    double ypos1 = 0;
    double camZ = 0;  // perspective depth: 0 is the ground, negative is nearer the eye
    double dir = 0;
    double xvel = 0;
    double yvel = 0;
    double zvel = 0;
    double scale = 1;
    double alpha = 1;
    bool xflip = false;

    int state = 0;
    double timer = 0;
    double health = 1;
    int healthBarTimer = 0;
    int missionOrderIndex = 0;

    bool visible = true;
    DisplayObj* dobj = nullptr;
    DisplayObj* dobj1 = nullptr;
    DisplayObj* dobj2 = nullptr;
    double frame = 0;
    double frameVel = 1;
    bool animBouncing = false;
    ColorTransform ct;
    bool renderSmooth = true;
    bool renderShadowFlag = false;
    int s3dTriListIndex = -1;
    bool showArrow = false;
    bool sortByY = false;
    int clickTestType = 0;  // 1 keeps the object out of the pointer's hit test

    bool isAwake = true;  // false while SleepPhysics keeps body 0 out of the space
    bool useMultiplePhysicsUpdates = false;
    bool isJointObj = false;  // told whenever a constraint leaves the space
    bool colFlag_isSwitch = false;
    bool colFlag_isPhysObj = false;
    bool colFlag_isEnemy = false;
    bool colFlag_canBePickedUp = false;
    bool colFlag_isBall = false;
    bool colFlag_isGoPhysObj = false;

    GameObj* logicLink0 = nullptr;  // the switch that drives this object
    GameObj* logicLink1 = nullptr;  // the object that this one drives
};

// Init resets the slots, the occupant's fields and the references into the physics space. Every other field, here
// and in the families, keeps what the record's last occupant left, so a behaviour sets each one that it reads.
class GameObj_Base : public BehaviourSlots, public OccupantFields {
public:
    // Nearer depths wrap round to the very back.
    static constexpr double frontmostDepth = -10000;

    GameObj_Base() = default;
    GameObj_Base(const GameObj_Base&) = delete;
    GameObj_Base& operator=(const GameObj_Base&) = delete;

    void Init(int newType);
    void ClearColFlags();
    // Lets go of bodies and constraints without taking them out of their space.
    void ForgetPhysics();
    void Update();
    // Only marks the object. The sweep after the update pass frees it and then runs `onRemoved`, which usually is
    // `&GameObj::RemovePhysObj`.
    void RemoveObject(Slot<void()> onRemoved = nullptr);
    // For an init that finds its object unwanted.
    void FreeAtOnce();

    // Sounds, panned by the object's place in the view.
    void SFX_OneShot(std::string_view sound, bool positional = true, double volume = 1);
    void SFX_OneShot_DistanceToPlayer(std::string_view sound, double volume, double range);

    static double GetDirBetween(double x0, double y0, double x1, double y1);
    void GetVelFromDir(double speed);
    void GetUniqueId();

    // Drawing (drawing.cpp). A missing graphic or frame draws nothing.
    void Render(BitmapData* target);
    void RenderShadow(BitmapData* target);
    void RenderDispObjNormally(bool useScroll = true, std::optional<Point> offset = {});
    // An opacity other than 1 is written into `ct`, which is then used in place of `tint`.
    void RenderDispObjAt(double x, double y, DisplayObj* graphic, double frameNumber,
                         const ColorTransform* tint = nullptr, double angle = 0, double drawScale = 1,
                         bool useScroll = true, std::optional<Point> offset = {}, double opacity = 1);
    void RenderDispObjNormally_VertexBuffer(bool useScroll = true, std::optional<Point> offset = {});
    void RenderDispObjAt_VertexBuffer(double x, double y, DisplayObj* graphic, double frameNumber,
                                      const ColorTransform* tint = nullptr, double angle = 0, double drawScale = 1,
                                      bool useScroll = true, std::optional<Point> offset = {}, double opacity = 1);
    void RenderDispObjFrameAt(double x, double y, DisplayObjFrame* displayFrame, const ColorTransform* tint = nullptr,
                              double angle = 0, double drawScale = 1, bool useScroll = true,
                              std::optional<Point> offset = {}, double opacity = 1);
    void RenderCollision();
    // TestClip and the clip functions answer true for "do not draw"; ClipTest answers true for "in view".
    bool TestClip();
    bool ClipFunction_NoClip();
    bool ClipFunction_Big();
    bool ClipFunction_Player();
    bool ClipTest(double margin = 40) const;
    bool IsInWorld(double margin) const;

    // Animation (animation.cpp). The answers say whether an end was reached. A missing graphic has one frame.
    static int FrameCount(const DisplayObj* graphic);
    static int RandomFrame(const DisplayObj* graphic);
    void SetGraphic(std::string_view graphicName, double firstFrame = 0);
    void CycleAnimation();
    void CycleAnimation1();
    bool PlayAnimation();
    bool PlayAnimation1();
    bool PlayAnimation2();
    bool CycleAnimationEx();
    bool PlayAnimationEx();
    void SetAnimRange(std::string_view startLabel, std::string_view endLabel, bool reset = true, bool bounce = false);
    void SetAnimRangeSingle(std::string_view label, bool reset = true, bool bounce = false);
    void SetAnim(std::string_view graphicName, bool reset = true);
    void GameObj_InitCycleAnim();
    void GameObj_UpdateCycleAnim();
    void GameObj_UpdateCycleAnimEx();
    void GameObj_UpdatePlayAnimEx();
    void GameObj_InitInvisible();
    void InitSortByY();

    // Bodies (bodies.cpp). For a body that the object does not have these do nothing, or answer 0 or an empty handle.
    const Body& GetBody(int index = 0) const;
    double GetBodyMass(int index) const;
    Point GetBodyLinearVelocity(int index) const;
    double GetBodyAngle(int index) const;
    void SetBodyAngle(int index, double angle);
    void SetBodyLinearVelocity(int index, double x, double y);
    void SetBodyAngularVelocity(int index, double radiansPerSecond);
    void ApplyImpulse(double x, double y);
    void ApplyForce(double x, double y);  // adds to the velocity, whatever the mass
    void SetBodyShapeRadius(int index, int shape, double newRadius);
    void SetBodyShapeMaterial(int index, int shape, std::string_view materialName);
    void SetBodyXForm_Immediate(int index, double x, double y, double angle);
    void SetBodyXForm_Immediate_Dynamic(int index, double x, double y, double angle);
    // These three set the velocities with which the next step carries the body to the pose.
    void SetBodyXForm(int index, double x, double y, double angle);
    void SetBodyXForm_Dynamic(int index, double x, double y, double angle);
    static void SteerBodyTo(const Body& body, Point position, double angle);
    void SetBodyCollisionMask(int index = -1, int mask = 0);  // -1: every body
    void SetBodySensorMask(int index = -1, int mask = 0);
    void SetBodyShapeCollisionMask(int index = 0, int shape = 0, int mask = 0);
    int GetBodyCollisionMask() const;
    int GetBodySensorMask() const;
    void LimitVelocity_Phys(double limit);
    void LimitXVelocity_Phys(double limit);
    void LimitYVelocity_Phys(double limit);
    void InitKeepAwakeFunction();
    void KeepAwake_Constant();
    void WakeUpPhysics();
    void SleepPhysics();
    void RemovePhysObj();
    void RemovePhysObjJoints();

    int listIndex = 0;
    bool active = false;
    int zposInt = 0;        // this frame's sort key
    unsigned drawList = 0;  // the number of the last draw list that took it in (GameObjects::drawListNumber)
    std::string initFunctionVarString;

    double xpos = 0;
    double ypos = 0;
    double zpos = 0;  // draw depth: larger is farther
    double startx = 0;
    double starty = 0;
    double startz = notANumber;
    double oldxpos = notANumber;
    double oldypos = notANumber;
    double oldDir = notANumber;
    double oldrot = notANumber;
    double xpos2 = notANumber;
    double ypos2 = notANumber;
    double dir1 = notANumber;
    double xacc = notANumber;
    double yacc = notANumber;
    double toPosX = notANumber;
    double toPosY = notANumber;
    double rotVel = notANumber;
    double scaleX = notANumber;
    double scaleY = notANumber;
    double scale1 = notANumber;
    Vec movementVec;
    Vec movementVec1;

    int state1 = 0;
    bool switchFlag = false;
    double timer1 = 0;
    double timer2 = notANumber;
    double timer3 = notANumber;
    double timerMax = notANumber;
    double timer1Max = notANumber;
    double timer3Max = notANumber;
    double maxHealth = notANumber;
    int soundTimer = 0;
    int count = 0;
    Tweener tweener;
    GameObj* parentObj = nullptr;

    BitmapData* bd = nullptr;      // the target of the last Render; null on the GPU
    Slot<void()> renderFunction1;  // the render that a wrapping render runs
    DisplayObj* dobj3 = nullptr;
    double frame1 = notANumber;
    double frame2 = notANumber;
    double frame3 = notANumber;
    double frameVel1 = 1;
    double frameVel2 = 1;
    int minFrame = 0;
    int maxFrame = 0;

    BodyList phys_bodies;  // body 0 is the one that is synced, moved and put to sleep
    ConstraintList phys_joints;
    Point phys_bodyOffset;  // body 0's local centre of mass when it was built
    double physObjOffsetX = 0;
    double physObjOffsetY = 0;
    double radius = 14;  // of the circle of the distance-based collision tests
    double colOffsetX = notANumber;
    double colOffsetY = notANumber;

    // The contact that is being reported to a hit slot.
    std::string hitShapeName;                   // this object's own shape; empty for a sensor overlap
    std::optional<Point> hitContactPoint_Phys;  // none for a sensor overlap
    Contact hitInteractionCallback_Phys;
    const PhysObj_BodyUserData* hitUserData_Phys = nullptr;  // the other body's; only BeginCollideA sets it
    bool hitIsSensor = false;
    bool hitIsOngoing_Phys = false;
};

}  // namespace quendral
