/*
 * Draws a board of ranked scores that come from a leaderboard request. InitScreen hooks the text
 * drawing into the render function of the bg node, then asks for the scores. The reply handler
 * turns the JSON into the member lines, which RenderScores reads whenever the node is drawn. Both
 * callbacks hold a weak pointer, so neither keeps a closed screen alive.
 */
#include "ui/screens/extra/high_scores_screen.h"

#include <fmt/format.h>

#include "frame/defs.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "render/text/text_renderer.h"
#include "services/scores/leaderboards.h"
#include "ui/pages/uix_page_instance.h"

namespace quendral {
namespace {

// The middle of the first line, high enough for the twentieth to fit on the screen.
constexpr double firstLineY = 19;
constexpr double linePitch = 25;
constexpr double textScale = 0.45;

// The list has its full length from the start, so a missing score leaves a gap and the later ones
// keep their rows.
std::vector<std::string> RankedLines(const nlohmann::json& reply) {
    std::vector<std::string> lines(Leaderboards::listLength);
    for (int place = 0; place < Count(lines); ++place) {
        if (const auto score = Leaderboards::ScoreAt(reply, place)) {
            lines[place] = fmt::format("{}: {}", Utils::GetCardinalString(place), *score);
        }
    }
    return lines;
}

}  // namespace

void UI_HighScores::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_highscores");
    AddButtonToScreen("btn_back", "title");

    // shared_from_this needs a shared_ptr that already owns the screen, so this can't run from a
    // constructor.
    const std::weak_ptr<UI_HighScores> self = std::static_pointer_cast<UI_HighScores>(shared_from_this());
    if (UIX_Instance* board = Node("bg")) {
        board->renderFunction = [self](UIX_Instance* node, int, BitmapData* target, const Matrix3D& matrix,
                                       const ColorTransform& color) {
            // The picture goes first, so that the text lands on top of it.
            node->RenderGraphic(target, matrix, color);
            if (const auto screen = self.lock()) screen->RenderScores(target);
        };
    }
    Leaderboards::GetTopScores([self](const nlohmann::json& reply) {
        if (const auto screen = self.lock()) screen->lines = RankedLines(reply);
    });
}

void UI_HighScores::RenderScores(BitmapData* target) const {
    for (int place = 0; place < Count(lines); ++place) {
        // Place 0 is drawn at y 19 and place 19 at 19 + 25 * 19 = 494.
        TextRenderer::RenderAt(0, target, Defs::displayarea_w2, firstLineY + linePitch * place, lines[place], 0,
                               textScale, TextRenderer::JUSTIFY_CENTRE);
    }
}

}  // namespace quendral
