#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/net/http.h"
#include "support/loopback_peer.h"

namespace quendral {
namespace {

TEST(Redirects, StayOnTheSchemeHostAndPortOfTheAddress) {
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {"https://ads.invalid/list", "https://ads.invalid/pictures/a.png?x=1", true},
        {"http://Ads.Invalid/list", "http://ads.invalid:80/other", true},
        {"https://ads.invalid/list", "https://ads.invalid:443/other", true},
        {"https://ads.invalid/list", "http://ads.invalid/list", false},
        {"http://ads.invalid/list", "https://ads.invalid/list", false},
        {"https://ads.invalid/list", "https://elsewhere.invalid/list", false},
        {"https://ads.invalid/list", "https://ads.invalid.elsewhere.invalid/list", false},
        {"https://ads.invalid/list", "https://ads.invalid:8443/list", false},
        {"https://ads.invalid/list", "ftp://ads.invalid/list", false},
        {"https://ads.invalid/list", "not an address", false},
    };
    for (const auto& [from, to, allowed] : cases) EXPECT_EQ(Http::MayRedirect(from, to), allowed) << from << " " << to;
}

// What a request to /moved gives, and how many requests the peers heard.
class FollowedRedirects : public testing::Test {
protected:
    FollowedRedirects() { peer.Serve("/here", "the body"); }

    std::optional<std::string> Get(const std::string& location, bool post = false) {
        peer.Redirect("/moved", location);
        std::optional<std::string> reply = "no reply";
        const auto done = [&reply](const std::optional<std::string>& body) { reply = body; };
        EXPECT_TRUE(post ? Http::PostForm(peer.Address("/moved"), {{"k", "v"}}, done)
                         : Http::Get(peer.Address("/moved"), done));
        FinishRequests();
        return reply;
    }

    static std::string Port(const LoopbackPeer& server) {
        const std::string address = server.Address();
        return address.substr(address.rfind(':'));
    }

    LoopbackPeer peer;
    LoopbackPeer other;
};

TEST_F(FollowedRedirects, AGetFollowsOnlyToItsOwnHost) {
    other.Serve("/here", "the other body");
    EXPECT_EQ(Get("/here"), "the body");
    EXPECT_EQ(Get(peer.Address("/here")), "the body");
    EXPECT_EQ(peer.Requests().size(), 4U);

    // The same server under another name, and another server on the same machine.
    EXPECT_EQ(Get("http://localhost" + Port(peer) + "/here"), std::nullopt);
    EXPECT_EQ(Get(other.Address("/here")), std::nullopt);
    EXPECT_EQ(peer.Requests().size(), 6U);
    EXPECT_THAT(other.Requests(), testing::IsEmpty());
}

TEST_F(FollowedRedirects, AreFewAndNeverTakeAForm) {
    peer.Redirect("/one", "/two");
    peer.Redirect("/two", "/three");
    peer.Redirect("/three", "/here");
    EXPECT_EQ(Get("/one"), "the body") << "four redirects are followed";

    testing::internal::CaptureStderr();
    EXPECT_EQ(Get("/moved"), std::nullopt) << "a loop ends";
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(peer.Requests().size(), 10U);
    EXPECT_THAT(log, testing::HasSubstr("redirected more than 4 times"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("moved"))) << "the log names no address";

    EXPECT_EQ(Get("/here", true), std::nullopt);
    EXPECT_EQ(peer.Requests().size(), 11U);
    EXPECT_EQ(peer.Requests().back().method, "POST");
}

// The work on a body, such as a picture's decode, runs on a thread of its own while the game goes on polling: the
// request is still under way after polls that came while its work was held, and ends once the work is let go.
TEST(RequestWork, RunsBesideTheThreadThatPolls) {
    LoopbackPeer peer;
    peer.Serve("/body", "the body");
    const std::thread::id polling = std::this_thread::get_id();
    std::promise<void> letGo;
    const std::shared_future<void> goes = letGo.get_future().share();
    std::atomic<bool> started = false;
    std::thread::id worker;
    std::optional<std::string> reply;
    ASSERT_TRUE(Http::Get(
        peer.Address("/body"), [&reply](const std::optional<std::string>& body) { reply = body; },
        [&](const std::string&) {
            worker = std::this_thread::get_id();
            started = true;
            // On the polling thread nothing could let it go.
            if (worker != polling) goes.wait();
        }));
    // The clock only bounds the wait for the peer's reply.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!started && std::chrono::steady_clock::now() < giveUp) {
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(started);
    for (int poll = 0; poll < 3; ++poll) Http::Poll();
    EXPECT_EQ(reply, std::nullopt) << "the request ended before its work";
    EXPECT_TRUE(Http::IsBusy());
    letGo.set_value();
    FinishRequests();
    EXPECT_EQ(reply, "the body");
    EXPECT_NE(worker, polling);
}

}  // namespace
}  // namespace quendral
