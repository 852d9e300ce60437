#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/space.h"

namespace quendral {

class EdJoint;
class EdLine;
class GameObj;
struct Level;
struct ParsedParams;

// One logic link of the running level, kept by id for the objects that are made after the joints.
struct LogicLinkDef {
    std::string id0;  // the switch
    std::string id1;  // what it switches
};

// Owns the level's physics space, and turns lines, definitions and joints into its bodies and constraints.
class PhysicsBase {
public:
    static constexpr double phys_oneOverTimeStep = 60;
    static constexpr bool useBullet = false;
    static constexpr FluidProperties fluidProperties{10, 30};

    // Replaces the space. Every handle into the old one becomes inert.
    static void Init();
    static void InitObjectParameters();

    // The game is seen from above: whatever is passed, gravity becomes 0.
    static void SetGravity(double gravity);

    // 0 selects the level's space and 1 none.
    static void SetCurrentSpace(int index);
    static const Space& GetPhysSpace() { return current_space; }

    // One step of 1/60 s, then the hit functions of everything that touched.
    static void TimeStep();

    // Makes room for the physics records of the level's objects and lines, so that bringing them into play, and most of
    // what play spawns, takes nothing from the heap.
    static void ReserveRecordsFor(const Level& level);

    // Level lines. InitLine gives nullptr when it makes no game object.
    static GameObj* InitLine(EdLine& line, bool makeObject = true);
    static void InitNonStaticLines(Level* level, bool makeObject = true);
    static void InitLines(Level* level, bool makeObject = true);

    // Definitions. Both log a name that the library lacks, and make nothing.
    static GameObj* AddPhysObjAt(std::string_view definitionName, double x, double y, double rotDegrees, double scale,
                                 std::string_view instanceName = "", std::string_view params = "",
                                 std::string_view id = "", bool independent = false, bool xflip = false,
                                 const std::shared_ptr<const ParsedParams>& parsed = nullptr);

    // Adds the definition's polygons to body 0. The offset is scaled with them, and the rotation is not applied.
    static std::vector<PhysShape> AddPhysobjShapeToGameObj(GameObj* object, std::string_view definitionName,
                                                           double xoff, double yoff, double rotDegrees, double scale);

    // Joints. The objects that they name must exist by then.
    static void InitJoints();
    static void InitLevelJoints(Level* level);
    static std::vector<Constraint> AddJoint_Phys(EdJoint& joint);
    static void AddConstraintsToGameObj(GameObj* object, std::span<const Constraint> constraints);

    static inline Space phys_space0;
    static inline Space current_space;
    static inline std::vector<LogicLinkDef> logicLinkList;
    static inline double phys_Gravity = 300;

private:
    // The objects made outside the pools. They last as long as the space that holds their bodies.
    static inline std::vector<std::shared_ptr<GameObj>> independentObjects;
};

}  // namespace quendral
