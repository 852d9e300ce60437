/*
 * Asks the configured leaderboard service for its highest scores and hands the parsed JSON to a
 * stored callback. Both public requests fill a static slot first, then share one form post that
 * differs only in its limit. The slot is read when the reply arrives, so a newer request of the
 * same kind also takes over replies still on the way.
 */
#include "services/scores/leaderboards.h"

#include <nlohmann/json.hpp>

#include "frame/start/deployment.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "services/service_helpers.h"

namespace quendral {
namespace {

// Accepts null so that lookups chain: a missing outer member makes the inner lookup null too. For
// a value that is no object, contains is false and at is not reached.
const nlohmann::json* Member(const nlohmann::json* object, const char* name) {
    return object != nullptr && object->contains(name) ? &object->at(name) : nullptr;
}

}  // namespace

void Leaderboards::GetTopScores(Callback callback) {
    GetTopScores_CB = std::move(callback);
    RequestBestScores(listLength, GetTopScores_CB);
}

void Leaderboards::GetTopScore(Callback callback) {
    GetTopScore_CB = std::move(callback);
    RequestBestScores(1, GetTopScore_CB);
}

std::optional<int> Leaderboards::ScoreAt(const nlohmann::json& reply, int index) {
    if (!reply.is_array() || !HasIndex(reply, index)) return std::nullopt;
    const nlohmann::json* score = Member(Member(&reply[index], "Score"), "score");
    if (score == nullptr || !score->is_number()) return std::nullopt;
    return ToInt(score->get<double>());
}

void Leaderboards::RequestBestScores(int limit, const Callback& pending) {
    const std::string address = AddressUnder(Deployment::Get("leaderboard"), "/api/getBestScores");
    if (address.empty()) return;
    if (!Http::IsPrivateChannel(address)) return Log::ErrorOnce("The leaderboard's address must be an https address");

    const Http::Form form{{"api_key", Deployment::Get("leaderboard_api_key")},
                          {"game_id", Deployment::Get("leaderboard_game_id")},
                          {"response", "JSON"},
                          {"order_by", "score"},
                          {"order", "desc"},
                          {"limit", std::to_string(limit)}};
    // The captured reference outlives this call only because both callers pass a static member; a
    // local Callback would dangle once the reply comes later.
    Http::PostForm(address, form, [&pending](const auto& body) {
        if (!body) return;
        // With exceptions turned off, malformed text gives a discarded value, which the next line
        // filters out.
        const auto reply = nlohmann::json::parse(*body, nullptr, false);
        // The copy keeps the function alive while it runs, even if it starts a new request that
        // replaces the slot.
        if (const Callback callback = pending; callback && !reply.is_discarded()) callback(reply);
    });
}

}  // namespace quendral
