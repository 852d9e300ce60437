/*
 * Turns a recorded run into bytes or text and back, and blends neighbouring poses for replay.
 * Write and Read handle both byte layouts, guided by a ByteForm that names the item size, the
 * thinning and the item functions. Each item writer and its reader must keep the same order of
 * fields. The text form wraps the full layout in compression and a text encoding.
 */
#include "sideview/runs/player_recording.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/game_vars.h"
#include "flow/save/base64.h"
#include "frame/utils.h"
#include "sideview/runs/player_recordings.h"

namespace quendral {
namespace {

// A whole turn is 255 steps, not 256: stored runs rely on that.
constexpr double angleSteps = 255;
// An angle read from a step can come back a hair below that step, which the cut toward zero would then lose.
constexpr double stepTolerance = 1e-6;

int ToAngleByte(double angle) {
    // A quarter turn gives 63.75 and is cut to 63, which reads back as about 88.9 degrees. The
    // tolerance keeps that 63 from becoming 62 when the run is stored again.
    return ToInt(Utils::NormalizeRot(angle) / twoPi * angleSteps + stepTolerance);
}

double FromAngleByte(int value) {
    return value * twoPi / angleSteps;
}

// Takes the short way only across the seam between the last quarter of the turn and the first.
double BlendAngles(double from, double to, double t) {
    constexpr double lastQuarter = 3 * halfPi;
    if (from < 0) from += twoPi;
    if (to < 0) to += twoPi;
    // From 6.2 to 0.1, the target becomes about 6.38, so halfway is 6.29 and not 3.15 on the far
    // side of the turn. The result may therefore lie a little outside one turn.
    if (from > lastQuarter && to < halfPi) {
        to += twoPi;
    } else if (from < halfPi && to > lastQuarter) {
        to -= twoPi;
    }
    return Utils::ScaleBetween(from, to, Utils::LimitNumber(0, 1, t));
}

void WriteFullItem(ByteWriter& bytes, const PlayerRecordingItem& item) {
    bytes.WriteInt(item.action);
    // Coordinates lose their fraction here, while the wheels' angles stay floats. The body's angle
    // is stored as a step even in this form.
    for (const double coordinate : {item.x, item.y, item.wheel0_x, item.wheel0_y}) bytes.WriteInt(ToInt(coordinate));
    bytes.WriteFloat(item.wheel0_rot);
    for (const double coordinate : {item.wheel1_x, item.wheel1_y}) bytes.WriteInt(ToInt(coordinate));
    bytes.WriteFloat(item.wheel1_rot);
    bytes.WriteInt(ToAngleByte(item.rot));
}

void ReadFullItem(ByteReader& bytes, PlayerRecordingItem& item) {
    item.action = bytes.ReadInt();
    for (double* coordinate : {&item.x, &item.y, &item.wheel0_x, &item.wheel0_y}) *coordinate = bytes.ReadInt();
    item.wheel0_rot = bytes.ReadFloat();
    for (double* coordinate : {&item.wheel1_x, &item.wheel1_y}) *coordinate = bytes.ReadInt();
    item.wheel1_rot = bytes.ReadFloat();
    item.rot = FromAngleByte(bytes.ReadInt());
}

// Positions keep their low 16 bits, and the wheels' offsets their low 8.
void WriteCompactItem(ByteWriter& bytes, const PlayerRecordingItem& item) {
    const auto writeWheel = [&](double x, double y, double angle) {
        // The offset is taken from the uncut position, but the reader adds it to the cut one. A
        // body at 1000.6 with a wheel at 1040 stores 1000 and 39, which read back as 1039. Offsets
        // must fit in -128 to 127.
        bytes.WriteByte(ToInt(x - item.x));
        bytes.WriteByte(ToInt(y - item.y));
        bytes.WriteByte(ToAngleByte(angle));
    };
    // Positions outside -32768 to 32767 wrap round: 40000 reads back as -25536.
    bytes.WriteShort(ToInt(item.x));
    bytes.WriteShort(ToInt(item.y));
    writeWheel(item.wheel0_x, item.wheel0_y, item.wheel0_rot);
    writeWheel(item.wheel1_x, item.wheel1_y, item.wheel1_rot);
    bytes.WriteByte(ToAngleByte(item.rot));
}

void ReadCompactItem(ByteReader& bytes, PlayerRecordingItem& item) {
    const auto readWheel = [&](double& x, double& y, double& angle) {
        x = item.x + bytes.ReadByte();
        y = item.y + bytes.ReadByte();
        angle = FromAngleByte(bytes.ReadUnsignedByte());
    };
    // The body has to be read before the wheels, whose offsets are added to it. The item's action
    // is not in this form and keeps its default.
    item.x = bytes.ReadShort();
    item.y = bytes.ReadShort();
    readWheel(item.wheel0_x, item.wheel0_y, item.wheel0_rot);
    readWheel(item.wheel1_x, item.wheel1_y, item.wheel1_rot);
    item.rot = FromAngleByte(bytes.ReadUnsignedByte());
}

// itemBytes must equal what writeItem puts out, because Read uses it to judge whether a count can
// be true.
struct ByteForm {
    size_t itemBytes;
    int keepOneIn;
    void (*writeItem)(ByteWriter&, const PlayerRecordingItem&);
    void (*readItem)(ByteReader&, PlayerRecordingItem&);
};

// Five ints of 4 bytes. The done flag is not stored.
constexpr size_t actionBytes = 20;
// Ten values of 4 bytes make 40. The compact item has two shorts, three bytes for each wheel and
// one for the body's angle, which makes 11.
constexpr ByteForm fullForm{40, 1, WriteFullItem, ReadFullItem};
constexpr ByteForm compactForm{11, GameVars::rundata_skip, WriteCompactItem, ReadCompactItem};

void Write(const PlayerRecording& run, ByteWriter& bytes, const ByteForm& form) {
    bytes.WriteInt(Count(run.actions));
    for (const PlayerRecordAction& event : run.actions) {
        for (const int value : {event.pos, event.action, event.x, event.y, event.data}) bytes.WriteInt(value);
    }
    // Rounds up, to match the loop below: 17 items with one kept in 8 give 3, namely items 0, 8
    // and 16.
    bytes.WriteInt((Count(run.list) + form.keepOneIn - 1) / form.keepOneIn);
    for (int i = 0; i < Count(run.list); i += form.keepOneIn) form.writeItem(bytes, run.list[i]);
}

// A count that the remaining bytes cannot hold fails the reader, and reads as 0.
int ReadCount(ByteReader& bytes, size_t bytesEach) {
    const int count = bytes.ReadInt();
    // Dividing the remaining bytes, instead of multiplying the count, cannot overflow. It also
    // keeps a damaged count from starting a huge loop.
    if (count >= 0 && static_cast<size_t>(count) <= bytes.Remaining() / bytesEach) return count;
    bytes.Fail();
    return 0;
}

void Read(PlayerRecording& run, ByteReader& bytes, const ByteForm& form) {
    for (int left = ReadCount(bytes, actionBytes); left > 0; --left) {
        PlayerRecordAction& event = run.actions.emplace_back();
        for (int* value : {&event.pos, &event.action, &event.x, &event.y, &event.data}) *value = bytes.ReadInt();
    }
    for (int left = ReadCount(bytes, form.itemBytes); left > 0; --left) form.readItem(bytes, run.NewItem());
    // The failure is looked at once, after both loops. Clearing also removes what the run held
    // before the call.
    if (!bytes.Failed()) return;
    run.actions.clear();
    run.list.clear();
}

// No bytes for a text that does not decode.
Bytes Inflate(std::string_view text) {
    const Bytes packed = Base64::decode(text).value_or("");
    Bytes bytes = Uncompress(packed, PlayerRecording::maxInflatedBytes).value_or("");
    Utils::print(fmt::format("bytearray length {} / {}", bytes.size(), packed.size()));
    return bytes;
}

}  // namespace

void PlayerRecordingItem::SetInterpolatedItem(const PlayerRecordingItem& a, const PlayerRecordingItem& b, double t) {
    using Item = PlayerRecordingItem;
    for (const auto place : {&Item::x, &Item::y, &Item::wheel0_x, &Item::wheel0_y, &Item::wheel1_x, &Item::wheel1_y}) {
        this->*place = Utils::ScaleBetween(a.*place, b.*place, t);
    }
    for (const auto angle : {&Item::rot, &Item::wheel0_rot, &Item::wheel1_rot}) {
        this->*angle = BlendAngles(a.*angle, b.*angle, t);
    }
    // A frame number cannot be blended, so the earlier item's is used. The action is left alone.
    frame = a.frame;
}

void PlayerRecording::AddActionAndUseCurrentPosition(int action, int x, int y, int data) {
    // The size of the list is the index of the item recorded next.
    actions.push_back({Count(list), action, x, y, data});
}

PlayerRecording PlayerRecording::Clone() const {
    PlayerRecording copy = *this;
    for (PlayerRecordAction& event : copy.actions) event.done = false;
    return copy;
}

const PlayerRecordingItem* PlayerRecording::GetItem(double position) const {
    // The empty run is handled first, since it has no last index to limit to. A fraction is cut,
    // so 3.9 gives item 3.
    return list.empty() ? nullptr : &list[ToInt(Utils::LimitNumber(0, Count(list) - 1, position))];
}

void PlayerRecording::RunDataToByteArray(ByteWriter& bytes) const {
    Write(*this, bytes, fullForm);
}

void PlayerRecording::RunDataFromByteArray(ByteReader& bytes) {
    Read(*this, bytes, fullForm);
}

void PlayerRecording::RunDataToByteArray_Compressed(ByteWriter& bytes) const {
    Write(*this, bytes, compactForm);
}

void PlayerRecording::RunDataFromByteArray_Compressed(ByteReader& bytes) {
    Read(*this, bytes, compactForm);
}

std::string PlayerRecording::RunToString() const {
    ByteWriter bytes;
    RunDataToByteArray(bytes);
    const Bytes packed = Compress(bytes.Data());
    Utils::print(fmt::format("bytearray length {}", bytes.Data().size()));
    Utils::print(fmt::format("bytearray compressed length {}", packed.size()));
    return Base64::encode(packed);
}

void PlayerRecording::FromURLVariables(const Http::Form& variables) {
    player_name = FormValue(variables, "player_name");
    db_id = TextToInt(FormValue(variables, "id"));
    time = TextToInt(FormValue(variables, "time"));
    bike_id = TextToInt(FormValue(variables, "bike_id"));
    bell_id = TextToInt(FormValue(variables, "bell_id"));
    char_id = TextToInt(FormValue(variables, "char_id"));
    levelID = FormValue(variables, "level_id_str");

    const Bytes data = Inflate(FormValue(variables, "data"));
    ByteReader bytes(data);
    actions.clear();
    RunDataFromByteArray(bytes);
    // Read empties the list on damaged data, so this one test catches both a damaged and an empty
    // run.
    if (list.empty()) PlayerRecordings::RetrieveRecording_Error("length");
}

void PlayerRecording::StringToRun(std::string_view text) {
    player_name = levelID = "hello";
    db_id = bike_id = bell_id = char_id = 0;
    time = 1000;

    const Bytes data = Inflate(text);
    // 85 bytes hold two whole items. The mismatch is reported, the two items are still read, and
    // the last 5 bytes are ignored.
    const size_t wholeBytes = data.size() - data.size() % fullForm.itemBytes;
    if (wholeBytes != data.size()) {
        PlayerRecordings::RetrieveRecording_Error(fmt::format("length mismatch {} {}", wholeBytes, data.size()));
    }
    if (wholeBytes == 0) PlayerRecordings::RetrieveRecording_Error("length");
    for (ByteReader bytes(data); bytes.Remaining() >= fullForm.itemBytes;) ReadFullItem(bytes, NewItem());
}

std::string_view FormValue(const Http::Form& form, std::string_view name) {
    // Takes the first entry of that name. The view points into the form, so it must not outlive
    // it.
    const auto found = std::ranges::find(form, name, &Http::Form::value_type::first);
    return found == form.end() ? std::string_view() : found->second;
}

}  // namespace quendral
