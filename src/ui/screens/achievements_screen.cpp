/*
 * Shows achievements in one fixed set of rows that is refilled for each page, and draws the
 * statistics as plain text. InitScreen starts the page first, because the buttons and rows live in
 * its node tree, then adds the rows once and keeps pointers to them. The buttons change only
 * showsStats and currentPage. The background's render function picks up that state whenever it is
 * drawn, through RefreshRows and RenderStats.
 */
#include "ui/screens/achievements_screen.h"

#include <fmt/format.h>

#include "flow/achievements/achievements.h"
#include "flow/stats.h"
#include "frame/sound/audio.h"
#include "platform/storage/xml.h"
#include "render/text/text_renderer.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

constexpr int numPerPage = 10;
// Three pages of ten reach the indices 0 to 29, so more achievements need a higher count here.
constexpr int numPages = 3;
constexpr double firstRowY = 100;
constexpr double rowHeight = 40;
constexpr double statRowHeight = 30;
constexpr double statTextScale = 0.45;  // at full size the lines would run into each other

UIX_Instance* AddNode(UIX_PageInstance& page, const std::string& name, std::string_view component,
                      const Vector3D& position, std::string_view alignment = "centre") {
    const std::string element =
        fmt::format(R"(<instance component="{}" params="uix_textalign={}" pos="{},{},{}" scale="1,1" alpha="1"/>)",
                    component, alignment, position.x, position.y, position.z);
    // The call returns the definition, so the live node, whose text and visibility count on
    // screen, is fetched by name. A dot in the name would make Child look one level deeper.
    page.AddDynamicInstanceFromXML(XmlDocument::Parse(element, name).Root(), name);
    return page.Child(name);
}

// Names end at x 380 and values begin at 420, which keeps a gap of 40 however long they are.
void RenderStats(BitmapData* target, const ColorTransform& color) {
    for (int i = 0; i < Stats::GetCount(); ++i) {
        const double y = firstRowY + statRowHeight * i;
        TextRenderer::RenderAt(0, target, 380, y, Stats::GetNameString(i), 0, statTextScale,
                               TextRenderer::JUSTIFY_RIGHT, &color);
        TextRenderer::RenderAt(0, target, 420, y, Stats::GetValueString(i), 0, statTextScale,
                               TextRenderer::JUSTIFY_LEFT, &color);
    }
}

}  // namespace

void UI_Achievements::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_achievements");
    AddButtonToScreen("btn_back", "levelcomplete");
    AddButton("buttonAwards", [this] { showsStats = false; });
    AddButton("buttonStats", [this] { showsStats = true; });
    // Adding numPages keeps the left side from going negative: page 0 gives (0 + 3 - 1) % 3 = 2,
    // whereas -1 % 3 is -1 in C++.
    AddButton("prev", [this] { currentPage = (currentPage + numPages - 1) % numPages; });
    AddButton("next", [this] { currentPage = (currentPage + 1) % numPages; });
    for (int i = 0; i < numPerPage; ++i) AddRow(i);
    RefreshRows();

    // The background is drawn before the rows, so they show any change in the same frame.
    if (UIX_Instance* background = Node("bg")) {
        background->renderFunction = [this](UIX_Instance* node, int, BitmapData* target, const Matrix3D& matrix,
                                            const ColorTransform& color) {
            node->RenderGraphic(target, matrix, color);
            RefreshRows();
            if (showsStats) RenderStats(target, color);
        };
    }
}

void UI_Achievements::AddRow(int index) {
    const std::string number = std::to_string(index);
    const double y = firstRowY + rowHeight * index;
    // Braces evaluate from left to right, and added nodes are drawn in the order of adding, so the
    // box lies at the back and the tick in front. The z values fall in the same order.
    rows.push_back({
        AddNode(*pageInst, "ach" + number, "Component_UI_Award_Box", {50, y, 0}),
        AddNode(*pageInst, "achtext" + number, "Component_Text", {260, y, -10}, "right"),
        AddNode(*pageInst, "achdesc" + number, "Component_Text", {300, y, -10}, "left"),
        AddNode(*pageInst, "achtick" + number, "Component_ButtonInner_TickCross", {66, y + 20, -20}),
    });
}

void UI_Achievements::RefreshRows() {
    for (UIX_Instance* arrow : {Node("prev"), Node("next")}) {
        if (arrow == nullptr) continue;
        // The arrow's picture is made of child nodes, which do not inherit the disabled look.
        arrow->blackout = showsStats;
        ForEachDescendant(*arrow, [this](UIX_Instance& part) { part.blackout = showsStats; });
        // FindButtonUnderPointer passes over such a button, so the page can't change while the
        // statistics show.
        arrow->button_canPress = !showsStats;
    }
    // Page 2 starts at index 20.
    int index = numPerPage * currentPage;
    for (const Row& row : rows) {
        // On the statistics tab every row gets null and is hidden, just like the rows past the
        // last achievement.
        const Achievement* achievement = showsStats ? nullptr : Achievements::GetAchievementByIndex(index++);
        for (UIX_Instance* node : {row.box, row.name, row.description, row.tick}) {
            node->visible = achievement != nullptr;
        }
        if (achievement == nullptr) continue;
        row.name->SetText(achievement->name + " :");
        row.description->SetText(achievement->toUnlockText);
        row.tick->frame = achievement->complete ? 0 : 1;
    }
}

}  // namespace quendral
