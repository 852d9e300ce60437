// The score services of the Pelmora and Tarnwick portals, and the high-score button.

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/start/deployment.h"
#include "frame/utils.h"
#include "services/edition/lic.h"
#include "services/scores/leaderboards.h"
#include "services/service_helpers.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

// A random query keeps caches from answering in the portal's place.
constexpr int maxCacheBreaker = 99999;

std::string PelmoraCall(std::string_view path) {
    return AddressUnder(Deployment::Get("pelmora_api"), path);
}

}  // namespace

// The flag is cleared before connecting, so stats are held back until the portal has answered
// again.
void Lic::InitHighscores() {
    kelvo_isLoaded = false;
    if (LicDef::IsAtPelmora()) InitHighScores_Pelmora();
}

void Lic::InitHighScores_Pelmora() {
    // Any reply counts as connected; its content is not read.
    Http::PostForm(PelmoraCall("/services/connect"), {}, [](const auto& reply) { kelvo_isLoaded = reply.has_value(); });
}

void Lic::Pelmora_SubmitStat(int value, std::string_view statName) {
    // Stats that arrive before the connect reply are dropped, not queued.
    if (!LicDef::IsAtPelmora() || !kelvo_isLoaded) return;
    Http::PostForm(PelmoraCall("/stats/submit"), {{"name", std::string(statName)}, {"value", std::to_string(value)}},
                   {});
}

void Lic::UIX_SubmitScoreButton(UIX_Instance* node) {
    if (node == nullptr) return;
    // A weak reference, so that a later press can tell whether the panel still exists.
    highScore_inst = node->weak_from_this();
    node->visible = GetLicensor() == LicDef::LICENSOR_TARNWICK;
    if (!node->visible) return;

    UIX::AddAnimatedButton(node->Child("buttonSubmit"), UIX_buttonSubmitPressed_Tarnwick);
    if (UIX_Instance* input = node->Child("inputtext")) {
        input->SetText(GameVars::playerName);
        input->mouseEnabled = input->button_canPress = true;
    }
}

void Lic::UIX_buttonSubmitPressed_Tarnwick(UIX_Instance*) {
    const auto panel = highScore_inst.lock();
    if (!panel) return;
    // The panel is hidden before the request goes out, whatever its outcome.
    panel->visible = false;
    if (const UIX_Instance* input = panel->Child("inputtext")) GameVars::playerName = input->GetText();
    // Has to run before the next line, which sends whatever currentScore holds by then.
    Game::CalculateScore();
    SubmitScore_Tarnwick(GameVars::currentScore, GameVars::playerName);
}

void Lic::SubmitScore_Tarnwick(int score, std::string_view name, Completion onDone) {
    Http::PostForm(fmt::format("{}?{}", LicDef::tarnwick_hiscore_url, Utils::RandBetweenInt(0, maxCacheBreaker)),
                   {{"score", std::to_string(score)}, {"username", std::string(name)}},
                   [onDone = std::move(onDone)](const auto& reply) {
                       // The completion may be empty, and a failed request ends without a word to
                       // the caller.
                       if (reply && onDone) onDone();
                   });
}

void Lic::UIX_HighscoreButton(UIX_Instance* node) {
    if (node == nullptr) return;
    highscoreButtonInst = node->weak_from_this();
    // Hidden until a score arrives. If the request fails or no leaderboard is configured, the
    // callback does not run and the button stays hidden.
    node->visible = false;
    node->SetText("");

    Leaderboards::GetTopScore([](const nlohmann::json& reply) {
        // The node is looked up again instead of captured, since its page may be gone by now. If
        // another button was set up in the meantime, that one gets the score.
        const auto button = highscoreButtonInst.lock();
        if (!button) return;
        // Entry 0 is the best score because the request asks for descending order. An empty list
        // gives nothing, which keeps the button hidden.
        const std::optional<int> best = Leaderboards::ScoreAt(reply, 0);
        button->visible = best.has_value();
        if (!best) return;
        SetNodeText(button->Child("textScore"), std::to_string(*best));
        // The click is attached only once there is a score to show.
        UIX::AddAnimatedButton(button.get(), [](UIX_Instance*) { UI::StartTransition("highscores"); });
    });
}

}  // namespace quendral
