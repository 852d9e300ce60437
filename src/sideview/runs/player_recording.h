// A recorded run of the side-view vehicle, and the forms in which it is stored and sent. See docs/side-view.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http.h"

namespace quendral {

class ByteReader;
class ByteWriter;

// The pose of one update, in the world. Angles are radians.
struct PlayerRecordingItem {
    // Becomes the blend of a (at 0) and b (at 1).
    void SetInterpolatedItem(const PlayerRecordingItem& a, const PlayerRecordingItem& b, double t);

    double x = 0;  // of the body's reference point
    double y = 0;
    int frame = 0;  // is in no stored form
    double rot = 0;
    double wheel0_x = 0;
    double wheel0_y = 0;
    double wheel0_rot = 0;
    double wheel1_x = 0;
    double wheel1_y = 0;
    double wheel1_rot = 0;
    int action = 0;
};

struct PlayerRecordAction {
    static constexpr int ACTION_JUMP = 0;
    static constexpr int ACTION_STUNT = 1;
    static constexpr int ACTION_CROSSEDLINE = 2;
    static constexpr int ACTION_HITCAR = 3;
    static constexpr int ACTION_PHYSOFFSET = 4;
    static constexpr int ACTION_HITNITRO = 5;

    int pos = 0;  // an index among the items as they were recorded, also in a run that was thinned out
    int action = 0;
    int x = 0;
    int y = 0;
    int data = 0;
    bool done = false;  // the racer has passed it
};

class PlayerRecording {
public:
    // Compressed data that would grow beyond this is refused.
    static constexpr size_t maxInflatedBytes = 64 << 20;

    PlayerRecordingItem& NewItem() { return list.emplace_back(); }
    void AddActionAndUseCurrentPosition(int action, int x, int y, int data);
    // A copy in which no action is done.
    PlayerRecording Clone() const;
    // The first or last item for a position beyond the ends, and null for a run without items.
    const PlayerRecordingItem* GetItem(double position) const;

    // The full form, and the compact one, which keeps every eighth item. The readers append. Damaged data leaves the
    // reader failed, and the run without actions and items.
    void RunDataToByteArray(ByteWriter& bytes) const;
    void RunDataFromByteArray(ByteReader& bytes);
    void RunDataToByteArray_Compressed(ByteWriter& bytes) const;
    void RunDataFromByteArray_Compressed(ByteReader& bytes);

    // The text form: the full form, compressed and in hexadecimal.
    std::string RunToString() const;
    // From a reply of the run server, whose "data" is the text form.
    void FromURLVariables(const Http::Form& variables);
    // Reads a text of bare items, without counts or actions.
    void StringToRun(std::string_view text);

    int db_id = 0;  // on the run server
    std::string player_name = "Recruit";
    std::string levelID = "1_1";
    int time = 0;  // updates
    int bike_id = 0;
    int bell_id = 0;
    int char_id = 0;
    int version = 1;
    std::vector<PlayerRecordingItem> list;
    std::vector<PlayerRecordAction> actions;
};

// The empty text for a variable that the form lacks.
std::string_view FormValue(const Http::Form& form, std::string_view name);

}  // namespace quendral
