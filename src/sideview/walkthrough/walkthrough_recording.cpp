/*
 * Holds the pointer recordings of the levels, turns them into XML and back, and steps through one
 * during playback. LoadXML cuts the flat `poss` attribute into groups of x, y and button, and
 * ToXML writes them in that order, so the two have to change together. Playback is a cursor that
 * StartPlayback rewinds, GetNextPoint moves and HasFinished compares with the end.
 */
#include "sideview/walkthrough/walkthrough_recording.h"

#include <fmt/format.h>

#include <algorithm>

#include "frame/external_data.h"
#include "frame/utils.h"
#include "frame/xml_helper.h"
#include "platform/core/text.h"

namespace quendral {
namespace {

constexpr int fieldsPerSample = 3;

void Export(std::string_view text) {
    Utils::print(text);
    ExternalData::OutputString(text);
}

auto FindByLevelName(std::string_view name) {
    return std::ranges::find(WalkthroughRecordings::list, name, &WalkthroughRecording::levelName);
}

}  // namespace

void WalkthroughRecording::Add(int x, int y, bool button) {
    // The count is taken before the sample is stored, so the first gets time 0.
    list.push_back({x, y, button, Count(list)});
}

WalkthroughRecordingPoint WalkthroughRecording::GetNextPoint() {
    if (list.empty()) return {};
    // Just the index is clamped, while playbackPos goes on growing. With three samples, positions
    // 0, 1 and 2 give them in turn, and 3 gives the third again.
    return list[std::clamp(playbackPos++, 0, Count(list) - 1)];
}

bool WalkthroughRecording::HasFinished() const {
    // With three samples this turns true after two calls of GetNextPoint. With one or none it is
    // true from the start.
    return playbackPos >= Count(list) - 1;
}

std::string WalkthroughRecording::ToXML() const {
    std::string samples;
    for (const WalkthroughRecordingPoint& point : list) {
        samples += fmt::format("{}{},{},{:d}", samples.empty() ? "" : ",", point.x, point.y, point.mouseButton);
    }
    return fmt::format("<recording level=\"{}\" poss=\"{}\" />\n", EscapeXml(levelName), samples);
}

void WalkthroughRecording::ExportXML() const {
    Export(ToXML());
}

void WalkthroughRecordings::InitOnce() {
    list.clear();
    LoadXML(ExternalData::levelsXml.Root());
}

void WalkthroughRecordings::LoadXML(const XmlNode& root) {
    for (const XmlNode& element : root.Children("recording")) {
        auto recording = std::make_shared<WalkthroughRecording>(XmlHelper::GetAttrString(element.Attribute("level")));
        const std::vector<std::string> fields = Split(element.Attribute("poss").value_or(""), ',');
        // An incomplete group at the end is dropped: seven fields give samples from 0 and 3, and
        // the seventh is ignored.
        for (int first = 0; first + fieldsPerSample <= Count(fields); first += fieldsPerSample) {
            recording->Add(TextToInt(fields[first]), TextToInt(fields[first + 1]), TextToInt(fields[first + 2]) == 1);
        }
        list.push_back(std::move(recording));
    }
}

std::shared_ptr<WalkthroughRecording> WalkthroughRecordings::GetByLevelName(std::string_view name) {
    const auto found = FindByLevelName(name);
    return found == list.end() ? nullptr : *found;
}

void WalkthroughRecordings::AddRecording(const std::shared_ptr<WalkthroughRecording>& recording) {
    if (!recording) return;
    recording->ExportXML();
    if (const auto found = FindByLevelName(recording->levelName); found != list.end()) {
        *found = recording;
    } else {
        list.push_back(recording);
    }
}

void WalkthroughRecordings::ExportXML() {
    std::string text;
    for (const auto& recording : list) text += recording->ToXML();
    Export(text);
}

}  // namespace quendral
