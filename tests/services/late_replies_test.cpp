// The runner's clock waits for the replies of a real server, so a slow reply or a loaded machine changes nothing that
// a script can see.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/net/http.h"
#include "services/deployed.h"
#include "services/edition/lic_def.h"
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

    // The runner's state at the first menu and a second later. A game starts once in a process, so each start is
    // made in a child, which the peer of this process answers.
    static std::string StartUp() {
        int output[2];
        if (pipe(output) != 0) return "no pipe";
        const pid_t child = fork();
        if (child == 0) {
            close(output[0]);
            dup2(output[1], STDOUT_FILENO);
            int status = 0;
            try {
                RunningGame game({"--set", fmt::format("edition={}", LicDef::LICENSOR_HALVORN)});
                status = game.Play("state\nrun 60\nstate") ? 0 : 1;
            } catch (const std::exception& error) {
                std::printf("%s\n", error.what());
                status = 1;
            }
            std::fflush(stdout);
            _exit(status);
        }
        close(output[1]);
        std::string states;
        char buffer[4096];
        for (ssize_t size; (size = read(output[0], buffer, sizeof buffer)) > 0;) states.append(buffer, size);
        close(output[0]);
        int status = -1;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? states : "failed: " + states;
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
