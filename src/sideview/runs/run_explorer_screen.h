#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/core/ui_screen_instance.h"

namespace quendral {

class PlayerRecording;

// A developer's view of the runs on the run server: it lists, deletes and downloads them.
class UI_RunExplorer : public UIPageScreen {
public:
    void InitScreen() override;

    // One line for each run shown, and then their average. None when no run is shown.
    std::vector<std::string> ListLines() const;

private:
    enum class Mode { allRuns, oneLevel };

    std::vector<const PlayerRecording*> ShownRuns() const;
    std::function<void()> Unblock();
    void Refresh();
    void DownloadAll() const;
    void MarkNext();
    void DeleteMarked();
    void ShowAll();
    void ShowNextLevel();
    void RenderList(BitmapData* target) const;

    bool canPress = true;  // false while a refresh or a delete waits for the server
    int currentIndex = 0;
    Mode mode = Mode::allRuns;
    int levelIndex = 0;
};

}  // namespace quendral
