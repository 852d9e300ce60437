// The runner's clock waits for the replies of a real server, so a slow reply or a loaded machine changes nothing that
// a script can see.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/net/http.h"
#include "services/deployed.h"
#include "services/edition/lic_def.h"
#include "support/game_state.h"
#include "support/running_game.h"

namespace quendral {
namespace {

using namespace std::chrono_literals;

class LateReplies : public Deployed {
protected:
    // A start-up in the maker's edition that fetches the advert list, a picture for each advert and the best score.
    void ServeEverything(std::chrono::milliseconds delay) {
        const std::string list = WithPeer(
            R"(<ads><ad id="A" swfurl="a.png" swfurl_mobile_google="{peer}/a.png" clickurl_mobile_google="https://a.invalid/"/>
               <ad id="B" swfurl="b.png" swfurl_mobile_google="{peer}/b.png"/>
               <pread id="P" swfurl="{peer}/p.png"/></ads>)");
        peer.Serve("/Ads_Quendral.php", list, delay);
        for (const char* picture : {"/a.png", "/b.png", "/p.png"}) peer.Serve(picture, Png(), delay);
        peer.Serve("/api/getBestScores", R"([{"Score":{"score":4321}}])", delay);
    }

    // The runner's state at the first menu and a second later, from a start as a new process makes it. Each start
    // runs in this process, one after the other: a child forked beside the peer's threads could deadlock.
    std::string StartUp() {
        const auto timeLimit = Http::timeLimit;
        ResetGameState();
        Http::timeLimit = timeLimit;
        Deploy();
        bool started = false;
        testing::internal::CaptureStdout();
        try {
            RunningGame game({"--set", fmt::format("edition={}", LicDef::LICENSOR_HALVORN)});
            started = game.Play("state\nrun 60\nstate");
        } catch (const std::exception& error) {
            std::printf("%s\n", error.what());
        }
        const std::string states = testing::internal::GetCapturedStdout();
        return started ? states : "failed: " + states;
    }

    // Of the first state, or -1.
    static int TitleFrame(const std::string& states) {
        const auto first = nlohmann::json::parse(states.substr(0, states.find('\n')), nullptr, false);
        return first.is_object() && first.value("screen", "") == "title" ? first.value("frame", -1) : -1;
    }
};

TEST_F(LateReplies, ChangeNeitherTheFrameOfTheTitleNorTheState) {
    ServeEverything(0ms);
    const std::string prompt = StartUp();
    ASSERT_THAT(prompt, testing::HasSubstr(R"("screen":"title")"));
    for (const auto delay : {30ms, 250ms}) {
        ServeEverything(delay);
        EXPECT_EQ(StartUp(), prompt) << "replies " << delay.count() << " ms late";
    }
    EXPECT_EQ(peer.Requests().size(), 3 * 5U) << "every start fetched the list, three pictures and the score";
}

// A request that never answers fails once its time limit has passed on the game's clock, as it would in real time.
TEST_F(LateReplies, ThatNeverComeFailAtTheTimeLimitOfTheGamesClock) {
    Http::timeLimit = 300ms;
    peer.Serve("/silent", "late", 1min);
    double now = 0;
    std::optional<double> failedAt;
    ASSERT_TRUE(Http::Get(peer.Address() + "/silent", [&](const std::optional<std::string>& body) {
        EXPECT_FALSE(body);
        failedAt = now;
    }));
    for (; !failedAt && now < 2000; now += 1000.0 / 60) {
        Http::Settle(now);
        Http::Poll();
    }
    EXPECT_NEAR(failedAt.value_or(-1), 300, 1000.0 / 60);
}

// The list and its pictures wait only as long as the loading screen's advert, which starts with them, so a server that
// never answers brings the title no later than one that answers at once.
TEST_F(LateReplies, ThatNeverComeHoldTheStartUpNoLongerThanAnAnswerAtOnce) {
    ServeEverything(0ms);
    const int title = TitleFrame(StartUp());
    ASSERT_GT(title, 0);
    for (const auto limit : {500ms, 1000ms}) {
        Http::timeLimit = limit;
        ServeEverything(1min);
        EXPECT_EQ(TitleFrame(StartUp()), title) << "time limit " << limit.count() << " ms";
    }
    EXPECT_EQ(peer.Requests().size(), 5U + 2 * 2U) << "a list that does not come fetches no pictures";
}

}  // namespace
}  // namespace quendral
