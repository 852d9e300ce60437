// A floating message with its points. It is drawn from its source clip, and so only into a bitmap.
#include <fmt/format.h>

#include "flow/game.h"
#include "objects/core/camera.h"
#include "objects/core/game_obj.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "render/display_obj.h"

namespace quendral {
namespace {

// False means that the clip lacks the named line or its text field, and nothing was written.
bool SetLine(const Clip& clip, std::string_view lineName, const std::string& text) {
    const auto line = clip.ChildClip(lineName);
    const auto field = line ? line->ChildText("theText") : nullptr;
    if (field) field->SetText(text);
    return field != nullptr;
}

}  // namespace

void GameObj::InitScoreText(std::string_view message, int points) {
    textMessage = message;
    textMessage1 = fmt::format("{} PTS", points);
    SetGraphic("scoreText");
    updateFunction = &GameObj::UpdateScoreText;
    renderFunction = &GameObj::RenderScoreText;
}

void GameObj::UpdateScoreText() {
    // The message lives exactly as long as its animation and removes itself at the end.
    if (PlayAnimation()) RemoveObject();
}

void GameObj::RenderScoreText() {
    if (bd == nullptr || dobj == nullptr || !dobj->origMC) return;
    // The words go into the graphic's own source clip, so they are written just before each
    // drawing and can't be left over from another message. If either line is missing, nothing is
    // drawn.
    if (!SetLine(*dobj->origMC, "text1", textMessage) || !SetLine(*dobj->origMC, "text2", textMessage1)) return;
    // Position and camera are rounded separately, which keeps the text on whole pixels: 10.6 and
    // 3.4 give 11 - 3 = 8.
    dobj->RenderAtRotScaled_Vector(ToInt(frame), bd, Round(xpos) - Round(Game::camera.x),
                                   Round(ypos) - Round(Game::camera.y), 1, 0, nullptr, false, xflip);
}

}  // namespace quendral
