#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace quendral {

// Reads the best scores from the online leaderboard. Nothing is ever submitted to it.
class Leaderboards {
public:
    // Gets any well-formed JSON that the service sends, and is not called after a failure.
    using Callback = std::function<void(const nlohmann::json& reply)>;

    // Every reply goes to the callback that its kind of request was given last.
    static void GetTopScores(Callback callback);
    static void GetTopScore(Callback callback);

    // Nothing unless the reply is a list whose entry at this index has a numeric score.
    static std::optional<int> ScoreAt(const nlohmann::json& reply, int index);

    static constexpr int listLength = 20;

private:
    static void RequestBestScores(int limit, const Callback& pending);

    static inline Callback GetTopScores_CB;
    static inline Callback GetTopScore_CB;
};

}  // namespace quendral
