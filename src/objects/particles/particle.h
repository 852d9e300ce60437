// One short-lived effect: no body, no contacts, drawn over all objects. Velocities are design units per update.
#pragma once

#include <string_view>

namespace quendral {

class DisplayObj;
struct BreakablePieceDef;

class Particle {
public:
    // The kinds. Call one of them on the record that Particles::Add gives. A kind that needs the frames of a missing
    // graphic ends at once.
    void InitExhaustSmoke();
    void InitCarBreakSmoke();
    void InitSmoke(std::string_view clipName);
    void InitDivot();
    void InitSandShower();
    void InitCloudShower();
    void InitStarShower();
    void InitFeather(std::string_view clipName, int frameNumber);
    void InitSparkle(std::string_view clipName, int frameNumber);
    void InitExplosion_Small();
    void InitExplosion_Large();
    void InitExplosion_Mushroom();
    void InitExplosion_Shockwave();
    void InitExplosion_BloodPuff();
    void InitWaterSplash();
    void InitShard(int gemType);
    // A spray's amount, normally 0 to 1, sets its speed.
    void InitMudSplash(double amount);
    void InitSandSplash(double amount);
    void InitSurfaceFX(double amount, std::string_view clipName);
    void InitCarDebris(double amount, std::string_view clipName, int baseFrame);
    void InitRockDebris(bool large = false);
    void InitStalagtiteDebris();
    void InitTurboFlame();
    void InitInfoPopup(std::string_view clipName, int frameNumber);
    void InitBreakablePiece(const BreakablePieceDef& piece, double rotation);
    void InitCollision(double amount, std::string_view clipName);

    // Both answer true on reaching `maxframe`.
    bool PlayAnimation();
    bool CycleAnimation();
    void UpdateVelsTimer();
    void UpdateAnimAndStop();

    bool active = false;
    bool visible = true;
    double xpos = 0;
    double ypos = 0;
    double xvel = 0;
    double yvel = 0;
    double camZ = 0;  // negative is nearer the eye
    double zvel = 0;
    double zacc = 0;
    double timer = 0;  // updates left
    double timerMax = 0;
    double frame = 0;
    double frameVel = 0;
    int maxframe = 0;
    double dir = 0;
    double rotVel = 0;
    double scale = 1;
    double scaleAdd = 0;
    double alpha = 1;
    double alphaAdd = 0;
    DisplayObj* dobj = nullptr;
    void (Particle::*updateFunction)() = nullptr;

private:
    bool UseGraphic(std::string_view clipName);
    void UseRandomFrameOf(std::string_view clipName);
    void Launch(double angle, double speed);
    void Move();
    void InitShower(std::string_view clipName);
    void InitUpwardShower(std::string_view clipName);
    void InitOneShotAnimation(std::string_view clipName);
    void InitSpray(double speed);
    void InitStoneDebris(std::string_view clipName, double maxScale, double scatter);

    void UpdateExhaustSmoke();
    void UpdateFeather();
    void UpdateDivot();
    void UpdateSandSplash();
    void UpdateShard();
    void UpdateTurboFlame();
    void UpdateInfoPopup();
    void UpdateBreakable_Piece();
    void UpdateCollision();
};

}  // namespace quendral
