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

// A server that never answers holds the start-up up for the time limit of its request, on the game's clock.
TEST_F(LateReplies, ThatNeverComeFailAtTheTimeLimitOfTheGamesClock) {
    Http::timeLimit = 500ms;
    ServeEverything(10s);
    const std::string late = StartUp();
    ServeEverything(1min);
    EXPECT_EQ(StartUp(), late);
    Http::timeLimit = 1000ms;
    EXPECT_NEAR(TitleFrame(StartUp()) - TitleFrame(late), 30, 1) << "half a second more, at 60 frames a second";
    EXPECT_EQ(peer.Requests().size(), 3 * 2U) << "a list that does not come fetches no pictures";
}

}  // namespace
}  // namespace quendral
