/*
 * Edits the selected bike and rider in place, through HUD buttons and through keys. Open builds
 * the HUD and binds the buttons, Update reads the keys, and both routes write straight into the
 * records that BikeDefs holds. SetPlayerBike then rewrites the HUD's texts from those records, so
 * an edit has to come before the refresh. wheelIndex and currentStat choose what the edits act on.
 * Stop passes the bike to the vehicle, exports the tables and lets go of the HUD.
 */
#include "sideview/bike_editor.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/input/key_reader.h"
#include "frame/main.h"
#include "frame/start/screen_size.h"
#include "frame/utils.h"
#include "objects/core/game_obj.h"
#include "platform/app/app.h"
#include "platform/app/file_dialog.h"
#include "platform/display/art.h"
#include "sideview/bike_defs.h"
#include "ui/clip_kit/clip_kit.h"

namespace quendral {
namespace {

constexpr int skillStep = 5;
// With Shift, one press may take up to four steps of 5, so a rating of 50 can go to 70.
constexpr int skillStepsWithShift = 4;
// Update holds both suspension frequencies within these limits, so a frequency lowered to 0
// becomes 0.1.
constexpr double minSpringHertz = 0.1;
constexpr double maxSpringHertz = 1000;

// Two keys that lower and raise one value.
struct KeyPair {
    int lower;
    int raise;
    double step;
    // The key query is part of the pair, so one pair can act while its key is down and another
    // once per press.
    bool (*acts)(int key);
};

// AdjustHandling and ShowBike both walk this table. A row's position also picks its HUD text, so
// row 2 shows in rotText2 and a new row needs a matching child.
constexpr struct {
    KeyPair keys;
    // A member pointer, so that the same row serves whichever bike is selected.
    double BikeDef::*value;
    const char* caption;
} handlingKeys[] = {
    {{KeyReader::KEY_1, KeyReader::KEY_2, 5, KeyReader::Down}, &BikeDef::inputTorqueAccel, "[1,2] tq acc: "},
    {{KeyReader::KEY_3, KeyReader::KEY_4, 5, KeyReader::Down}, &BikeDef::maxInputTorqueVel, "[3,4] tq max: "},
    {{KeyReader::KEY_5, KeyReader::KEY_6, 0.01, KeyReader::Down}, &BikeDef::maxRotVel, "[5,6] rot max: "},
    {{KeyReader::KEY_7, KeyReader::KEY_8, 0.01, KeyReader::Down}, &BikeDef::accel, "[7,8] accel: "},
    {{KeyReader::KEY_9, KeyReader::KEY_0, 1, KeyReader::Down}, &BikeDef::maxVel, "[9,0] maxvel: "},
};

// Pairs a child of the HUD with its handler. The stat buttons are not here, because their handler
// needs an index; Open binds them in a loop of its own.
constexpr std::pair<std::string_view, void (*)()> buttons[] = {
    {"statDown", BikeEditor::StatDownClicked},
    {"statUp", BikeEditor::StatUpClicked},
    {"wheel1", BikeEditor::Wheel1Clicked},
    {"wheel2", BikeEditor::Wheel2Clicked},
    {"prevBike", BikeEditor::PrevBikeClicked},
    {"nextBike", BikeEditor::NextBikeClicked},
    {"prevFrame", BikeEditor::PrevFrameClicked},
    {"nextFrame", BikeEditor::NextFrameClicked},
    {"prevChar", BikeEditor::PrevCharClicked},
    {"nextChar", BikeEditor::NextCharClicked},
    {"prevWheel", BikeEditor::PrevWheelClicked},
    {"nextWheel", BikeEditor::NextWheelClicked},
    {"frameDepth", BikeEditor::FrameDepthClicked},
    {"wheelDepth", BikeEditor::WheelDepthClicked},
    {"back", BikeEditor::BackClicked},
};

// These three say whether a key acted. Here the raising key wins over the lowering one.
bool Adjust(double& value, const KeyPair& keys) {
    const int direction = keys.acts(keys.raise) ? 1 : keys.acts(keys.lower) ? -1 : 0;
    value += direction * keys.step;
    return direction != 0;
}

// The wheel can be const and still be edited, because its members are references into the bike.
// The results are joined with |= rather than ||, so every pair is read and several keys can act in
// the same update. Up lowers y and Down raises it.
bool AdjustWheel(const BikeDef::Wheel& wheel) {
    bool acted = Adjust(wheel.x, {KeyReader::KEY_LEFT, KeyReader::KEY_RIGHT, 1, KeyReader::Pressed});
    acted |= Adjust(wheel.y, {KeyReader::KEY_UP, KeyReader::KEY_DOWN, 1, KeyReader::Pressed});
    acted |= Adjust(wheel.len, {KeyReader::KEY_NUM_7, KeyReader::KEY_NUM_8, 0.25, KeyReader::Down});
    acted |= Adjust(wheel.ang, {KeyReader::KEY_NUM_4, KeyReader::KEY_NUM_5, 1, KeyReader::Down});
    acted |= Adjust(wheel.freq, {KeyReader::KEY_NUM_1, KeyReader::KEY_NUM_2, 0.25, KeyReader::Down});
    acted |= Adjust(wheel.scale, {KeyReader::KEY_NUM_6, KeyReader::KEY_NUM_9, 0.05, KeyReader::Pressed});
    return acted;
}

// Here the two keys of a pair cancel out.
bool AdjustHandling(BikeDef& bike) {
    bool acted = false;
    for (const auto& [keys, value, caption] : handlingKeys) {
        const bool lower = keys.acts(keys.lower);
        const bool raise = keys.acts(keys.raise);
        // The two bools count as 0 or 1. Key 8 alone adds 0.01 to accel; 7 and 8 together add 0,
        // but still report that a key acted.
        bike.*value += (raise - lower) * keys.step;
        acted |= lower || raise;
    }
    return acted;
}

void ReadSkillKeys() {
    const int steps = KeyReader::Down(KeyReader::KEY_SHIFT) ? skillStepsWithShift : 1;
    // Each pass goes through ChangeSkill, which limits the rating every time: four steps up from
    // 90 give 95, 100, 100 and 100.
    for (int i = 0; i < steps && KeyReader::Pressed(KeyReader::KEY_LEFTSQUAREBRACKET); ++i) {
        BikeEditor::StatDownClicked();
    }
    for (int i = 0; i < steps && KeyReader::Pressed(KeyReader::KEY_RIGHTSQUAREBRACKET); ++i) {
        BikeEditor::StatUpClicked();
    }
}

// Wraps to the other end instead of carrying the excess over. With a total of 9, 8 + 1 gives 0 and
// 0 - 1 gives 8, which suits steps of one.
void Cycle(int& number, int step, int total) {
    number += step;
    if (number < 0) number = total - 1;
    if (number >= total) number = 0;
}

void SetAndRefresh(int& field, int value) {
    field = value;
    BikeEditor::SetPlayerBike();
}

// Does nothing without a rider, or when currentStat is no index of the ratings. StatClicked stores
// its index unchecked, so this is where it gets tested. The limit also means that steps do not
// always undo each other: 98 goes up to 100, then down to 95.
void ChangeSkill(int change) {
    CharDef* rider = BikeDefs::SelectedChar();
    if (rider == nullptr || !HasIndex(rider->skills, BikeEditor::currentStat)) return;
    int& rating = rider->skills[BikeEditor::currentStat];
    SetAndRefresh(rating, std::clamp(rating + change, 0, CharDef::maxRating));
}

template <typename Edit>
void EditBike(Edit edit) {
    // Without a selected bike the edit is skipped, but the HUD is still refreshed.
    if (BikeDef* bike = BikeDefs::SelectedBike()) edit(*bike);
    BikeEditor::SetPlayerBike();
}

void StepBike(int step) {
    BikeDefs::StepSelectedBike(step);
    BikeEditor::SetPlayerBike();
}

void StepBody(int step) {
    EditBike([step](BikeDef& bike) { Cycle(bike.frameIndex, step, BikeEditor::totalFrames); });
}

void StepWheel(int step) {
    // Cycles the art index of the wheel under edit, and leaves the other wheel as it is.
    EditBike(
        [step](BikeDef& bike) { Cycle(bike.GetWheel(BikeEditor::wheelIndex).index, step, BikeEditor::totalWheels); });
}

void StepRider(int step) {
    // The range comes from totalChars and not from the size of charList. With a total of 1, both
    // directions end at 0.
    Cycle(GameVars::playerCharIndex, step, BikeEditor::totalChars);
    BikeEditor::SetPlayerBike();
}

void ShowRider(const Clip& hud, const CharDef& rider) {
    SetChildText(hud, "charName", rider.name);
    for (int i = 0; i < Count(rider.skills); ++i) {
        // The arrow marks the skill that the stat buttons and bracket keys change.
        const char* mark = i == BikeEditor::currentStat ? "-->" : "";
        SetChildText(hud, fmt::format("txt_stat{}", i), fmt::format("{}{}", mark, rider.skills[i]));
    }
}

void ShowBike(const Clip& hud, BikeDef& bike) {
    const BikeDef::Wheel wheel = bike.GetWheel(BikeEditor::wheelIndex);
    SetChildText(hud, "bikeName", bike.name);
    SetChildText(hud, "suspensionHeightText", "[7,8] LENGTH: " + NumberToText(wheel.len));
    SetChildText(hud, "suspensionAngleText", "[4,5] ANGLE: " + NumberToText(wheel.ang));
    SetChildText(hud, "suspensionFrequencyText", "[1,2] FREQ: " + NumberToText(wheel.freq));
    SetChildText(hud, "scaleText", "[6,9] SCALE: " + NumberToText(wheel.scale));
    for (int i = 0; i < Count(handlingKeys); ++i) {
        const auto& row = handlingKeys[i];
        SetChildText(hud, fmt::format("rotText{}", i), row.caption + NumberToText(bike.*row.value));
    }
}

// Renumbers the records as it goes.
template <typename Record>
std::string WriteAll(std::vector<Record>& table, std::string (Record::*write)() const, std::string_view ending) {
    std::string text;
    for (int i = 0; i < Count(table); ++i) {
        // The index is set before the record is written, because the exported text contains it.
        // The numbers in the export therefore follow the order of the table.
        table[i].index = i;
        text.append((table[i].*write)()).append(ending);
    }
    return text;
}

}  // namespace

void BikeEditor::Open() {
    if (active) return;
    hudMC = Art::Create("bike_editor_hud");
    // active is still false here, so a later call tries again.
    if (!hudMC) return Utils::traceerror("ERROR: the bike tuning overlay has no art");

    for (const auto& [name, handler] : buttons) {
        ClipKit::AddButton(hudMC->GetChildByName(name), [handler = handler](DisplayEvent&) { handler(); });
    }
    // The children are named stat0 to stat5, one for each rating, and i is the index that ends up
    // in currentStat.
    for (int i = 0; i < Count(CharDef::Ratings()); ++i) {
        ClipKit::AddButton(hudMC->GetChildByName(fmt::format("stat{}", i)), [i](DisplayEvent&) { StatClicked(i); });
    }
    ScreenSize::ScaleClip(*hudMC);
    Game::main->AddChild(hudMC);
    active = true;
    // Needs hudMC, and fills in the texts before the first key or click.
    SetPlayerBike();
}

void BikeEditor::Update() {
    if (KeyReader::Pressed(KeyReader::KEY_F8)) SaveBikeDataXML();
    bool acted = KeyReader::Pressed(KeyReader::KEY_W);
    // Flips between 0 and 1. It comes before the wheel keys are read, so a key pressed in the same
    // update already moves the newly chosen wheel.
    if (acted) wheelIndex = 1 - wheelIndex;
    // Its result is not added to acted, since every change of a skill refreshes the HUD by itself.
    ReadSkillKeys();

    if (BikeDef* bike = BikeDefs::SelectedBike()) {
        acted |= AdjustWheel(bike->GetWheel(wheelIndex));
        // Comes after the wheel keys and before the refresh, so the HUD shows the limited values.
        for (double* hertz : {&bike->susp0_freq, &bike->susp1_freq}) {
            *hertz = Utils::LimitNumber(minSpringHertz, maxSpringHertz, *hertz);
        }
        acted |= AdjustHandling(*bike);
    }
    // One refresh covers all the wheel and handling keys of this update.
    if (acted) SetPlayerBike();
}

void BikeEditor::Stop() {
    if (GameObj* vehicle = GameObj::SideViewVehicle()) {
        // The rig is built level, as the preview showed it.
        vehicle->SetBodyXForm_Immediate(0, vehicle->xpos, vehicle->ypos, 0);
        vehicle->InitPlayerBikeDef(true);
    }
    ExportBikeData();
    // Emptying hudMC first makes a second Stop skip this block, and turns later refreshes into
    // no-ops.
    if (const auto hud = std::exchange(hudMC, nullptr)) {
        // Stop can run inside the Back button's handler, and that button belongs to the HUD.
        // Holding the clip until the tick ends keeps it from being destroyed under its own
        // handler.
        App::KeepUntilTickEnds(hud);
        hud->RemoveFromParent();
    }
    active = false;
    KeyReader::InitOnce();
}

void BikeEditor::SetPlayerBike() {
    // Handlers may call this when no HUD is up, as BackClicked does after Stop.
    if (!hudMC) return;
    SetChildText(*hudMC, "wheelName", wheelIndex == 0 ? "LEFT" : "RIGHT");
    if (const CharDef* rider = BikeDefs::SelectedChar()) ShowRider(*hudMC, *rider);
    if (BikeDef* bike = BikeDefs::SelectedBike()) ShowBike(*hudMC, *bike);
}

void BikeEditor::StatClicked(int statIndex) {
    SetAndRefresh(currentStat, statIndex);
}

void BikeEditor::StatDownClicked() {
    ChangeSkill(-skillStep);
}

void BikeEditor::StatUpClicked() {
    ChangeSkill(skillStep);
}

void BikeEditor::BackClicked() {
    Stop();
    SetPlayerBike();
}

void BikeEditor::Wheel1Clicked() {
    SetAndRefresh(wheelIndex, 0);
}

void BikeEditor::Wheel2Clicked() {
    SetAndRefresh(wheelIndex, 1);
}

void BikeEditor::PrevBikeClicked() {
    StepBike(-1);
}

void BikeEditor::NextBikeClicked() {
    StepBike(1);
}

void BikeEditor::PrevFrameClicked() {
    StepBody(-1);
}

void BikeEditor::NextFrameClicked() {
    StepBody(1);
}

void BikeEditor::PrevCharClicked() {
    StepRider(-1);
}

void BikeEditor::NextCharClicked() {
    StepRider(1);
}

void BikeEditor::FrameDepthClicked() {
    // Swaps 0 and 1, and relies on the depth being one of them: 3 would become -2.
    EditBike([](BikeDef& bike) { bike.frame_depth = 1 - bike.frame_depth; });
}

void BikeEditor::WheelDepthClicked() {
    EditBike([](BikeDef& bike) {
        int& depth = bike.GetWheel(wheelIndex).depth;
        depth = 1 - depth;
    });
}

void BikeEditor::PrevWheelClicked() {
    StepWheel(-1);
}

void BikeEditor::NextWheelClicked() {
    StepWheel(1);
}

void BikeEditor::ExportBikeData() {
    // Riders come first, then bikes, in one text, because the clipboard is set once for both.
    App::SetClipboard(WriteAll(BikeDefs::charList, &CharDef::Export, "\n") +
                      WriteAll(BikeDefs::list, &BikeDef::Export, "\n"));
}

std::string BikeEditor::ExportBikeDataXML() {
    // Holds the bikes alone; the riders are exported through the clipboard text.
    return "<data>\n" + WriteAll(BikeDefs::list, &BikeDef::ExportXML, "") + "</data>\n";
}

void BikeEditor::SaveBikeDataXML() {
    FileDialog::Save("Vehicle_Data.xml", ExportBikeDataXML());
}

}  // namespace quendral
