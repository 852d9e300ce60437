#pragma once

#include <string>

namespace quendral {

class XmlNode;
struct InventoryItem;

// One side-view vehicle. Wheel 0 is the rear one. Positions are relative to the vehicle's reference point, angles are
// degrees and frequencies hertz.
class BikeDef {
public:
    // The values of one wheel and its suspension.
    struct Wheel {
        double& x;
        double& y;
        int& index;  // names the wheel's definition and its art
        int& depth;  // 0 behind the body, 1 in front of it
        double& scale;
        double& len;  // only the tuning preview shows it
        double& ang;  // a positive angle leans toward the middle
        double& freq;
    };

    Wheel GetWheel(int wheelIndex);
    std::string BodyArtName() const;
    static std::string WheelArtName(int wheelNumber);

    // An absent attribute reads as 0, not as the initial value.
    void InitFromXML(const XmlNode& element);
    std::string ExportXML() const;

    // Export writes the record as a call of Setup.
    void Setup(std::string name, std::string displayName, int frameIndex, int specialStunt, double inputTorqueAccel,
               double maxInputTorqueVel, double accel, double maxVel, double maxRotVel, double wheel0_x,
               double wheel0_y, int wheel0_index, int wheel0_depth, double wheel0_scale, double wheel1_x,
               double wheel1_y, int wheel1_index, int wheel1_depth, double wheel1_scale, int frame_depth,
               double susp0_len, double susp0_ang, double susp0_freq, double susp1_len, double susp1_ang,
               double susp1_freq);
    std::string Export() const;

    int index = 0;
    std::string name;
    std::string displayName;
    int frameIndex = 0;    // names the body's definition and its art
    int specialStunt = 0;  // the stunt that earns extra; also the frame of the body that a racer shows
    int frame_depth = 0;

    double inputTorqueAccel = 100;  // per update
    double maxInputTorqueVel = 1000;
    double accel = 30;  // these two are only kept and written out
    double maxVel = 700;
    double maxRotVel = 4;  // radians per second

    double wheel0_x = -24;
    double wheel0_y = 6;
    int wheel0_index = 0;
    int wheel0_depth = 0;
    double wheel0_scale = 1;
    double wheel1_x = 27;
    double wheel1_y = 3;
    int wheel1_index = 0;
    int wheel1_depth = 0;
    double wheel1_scale = 1;

    double susp0_len = 10;
    double susp0_ang = 30;
    double susp0_freq = 10;
    double susp1_len = 10;
    double susp1_ang = -20;
    double susp1_freq = 10;

    InventoryItem* inv = nullptr;
};

}  // namespace quendral
