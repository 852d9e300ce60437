// How each type of team car handles, read from TopDownCarData_Data.xml.
#pragma once

#include <string>
#include <vector>

namespace quendral {

class XmlNode;

// Speeds are in units per second; gains and losses are per update.
struct TopDownCarDef {
    // An absent number reads as 0.
    void InitFromXML(const XmlNode& element);
    std::string ExportXML() const;

    // False when its figures would put a number that is not finite into the physics.
    bool IsDrivable() const;

    int index = 0;  // the position in the file, which is the car type
    std::string name;
    double keyboard_steeringwheel_vel = 0.3;  // the wheel runs from -1 to 1
    double keyboard_steeringwheel_return_vel = 0.3;
    double accel1 = 40;     // at a standstill
    double accel2 = 20;     // at top speed
    double friction = 0.9;  // under throttle a car loses ten times this
    double maxvel = 300;
    double steerimpulse = 1000;  // angular impulse for each unit of mass, at full lock
    double steerFriction = 0.7;  // the share of its spin that a car keeps

    // Part of the file, but without effect on driving.
    double decel = 2;
    double steermaxvel = 2;
    double noinput_damping = 0.9;
    double noinput_angular_damping = 0.8;
};

class TopDownCarDefs {
public:
    static void InitOnce();
    static void InitFromXML(const XmlNode& root);

    // Null outside the list.
    static const TopDownCarDef* GetDef(int index);

    static std::string ExportXML();
    static void SaveXML();

    static inline std::vector<TopDownCarDef> list;
};

}  // namespace quendral
