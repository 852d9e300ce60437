#include <gmock/gmock.h>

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

}  // namespace
}  // namespace quendral
