// The player's progress on the levels, and its section of the save record. Records are matched by id, so levels can be
// added and removed without breaking a stored game.
#include "flow/game.h"
#include "frame/utils.h"
#include "platform/storage/byte_buffer.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// One nine more than a new record's best time. Stored games hold it.
constexpr int clearedBest = 999999999;

// The stored order. The section has no version, so it must never change.
template <typename Visitor>
void VisitStoredFields(LevelProgress& progress, Visitor visit) {
    visit(progress.bestScore);
    visit(progress.available);
    visit(progress.complete);
    visit(progress.locked);
    visit(progress.bestPlace);
    visit(progress.bestTime);
    visit(progress.newlyAvailable);
    visit(progress.beenPlayed);
    visit(progress.rating);
    visit(progress.bestShots);
    visit(progress.completionLevel);
    visit(progress.gotBonus);
}

struct FieldWriter {
    void operator()(int value) const { writer.WriteInt(value); }
    void operator()(bool value) const { writer.WriteBoolean(value); }

    ByteWriter& writer;
};

struct FieldReader {
    void operator()(int& value) const { value = reader.ReadInt(); }
    void operator()(bool& value) const { value = reader.ReadBoolean(); }

    ByteReader& reader;
};

}  // namespace

void Levels::ClearAll() {
    for (const auto& level : list) {
        static_cast<LevelProgress&>(*level) = {.locked = !Game::unlockEverything,
                                               .available = Game::unlockEverything,
                                               .beenPlayed = level->beenPlayed,
                                               .bestTime = clearedBest,
                                               .bestPlace = clearedBest};
    }
}

void Levels::ToByteArray(ByteWriter& writer) {
    writer.WriteInt(Count(list));
    for (const auto& level : list) {
        writer.WriteUTF(level->id);
        VisitStoredFields(*level, FieldWriter{writer});
    }
}

bool Levels::FromByteArray(ByteReader& reader) {
    const int count = reader.ReadInt();
    if (count < 0) reader.Fail();
    std::vector<std::pair<std::string, LevelProgress>> records;
    while (Count(records) < count && !reader.Failed()) {
        VisitStoredFields(records.emplace_back(reader.ReadUTF(), LevelProgress()).second, FieldReader{reader});
    }
    if (reader.Failed()) return false;

    for (const auto& [id, progress] : records) {
        if (LevelProgress* level = GetLevelById(id)) {
            *level = progress;
        } else {
            Utils::traceerror("ERROR! Level loaded ID can't be found " + id);
        }
    }
    return true;
}

}  // namespace quendral
