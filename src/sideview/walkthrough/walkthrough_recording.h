// The pointer's path through a level, one sample an update.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class XmlNode;

struct WalkthroughRecordingPoint {
    int x = 0;  // stage pixels
    int y = 0;
    bool mouseButton = false;
    int time = 0;  // its number in the recording

    friend bool operator==(const WalkthroughRecordingPoint&, const WalkthroughRecordingPoint&) = default;
};

class WalkthroughRecording {
public:
    explicit WalkthroughRecording(std::string levelName) : levelName(std::move(levelName)) {}

    void Add(int x, int y, bool button);

    void StartPlayback() { playbackPos = 0; }
    // After the end, the last sample again. An empty recording gives a sample at the origin.
    WalkthroughRecordingPoint GetNextPoint();
    // True before the last sample, which so is never played.
    bool HasFinished() const;

    // The `recording` element for the levels file.
    std::string ToXML() const;
    void ExportXML() const;

    std::string levelName;
    std::vector<WalkthroughRecordingPoint> list;
    int playbackPos = 0;
};

// Those of the levels file, and those made since the start.
class WalkthroughRecordings {
public:
    static void InitOnce();
    static void LoadXML(const XmlNode& root);
    // The first of that name, or null.
    static std::shared_ptr<WalkthroughRecording> GetByLevelName(std::string_view name);
    // Exports it, and stores it in place of the first of its name. Null is ignored.
    static void AddRecording(const std::shared_ptr<WalkthroughRecording>& recording);
    static void ExportXML();

    static inline std::vector<std::shared_ptr<WalkthroughRecording>> list;
};

}  // namespace quendral
