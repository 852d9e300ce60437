#pragma once

#include <vector>

#include "ui/core/ui_screen_instance.h"

namespace quendral {

// The achievements, ten to a page, and on a second tab the lifetime statistics.
class UI_Achievements : public UIPageScreen {
public:
    void InitScreen() override;

private:
    struct Row {
        UIX_Instance* box;
        UIX_Instance* name;
        UIX_Instance* description;
        UIX_Instance* tick;
    };

    void AddRow(int index);
    void RefreshRows();

    std::vector<Row> rows;
    bool showsStats = false;
    int currentPage = 0;
};

}  // namespace quendral
