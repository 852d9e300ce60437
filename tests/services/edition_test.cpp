/*
 * Checks what changes with the edition: links and referrals, intros, branded buttons, page calls
 * and score services. Cases are mostly tables, each row of which starts an edition afresh, acts
 * and compares the address opened, the events recorded or the form that the peer received. Some
 * tests bind a single node or call a service directly, and others run the whole game up to its
 * title.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/start/screen_size.h"
#include "platform/core/log.h"
#include "platform/net/http.h"
#include "services/deployed.h"
#include "services/edition/lic.h"
#include "services/edition/treska_stuff.h"
#include "services/scores/leaderboards.h"
#include "support/fixtures.h"
#include "support/running_game.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Editions = Deployed;
using Intros = Deployed;
using BrandedButtons = Deployed;
using Scores = Deployed;

const std::string makerSite = "https://www.halvorn.invalid/";

// Looks in the page now on screen, so a running game has to have reached one.
UIX_Instance* Node(std::string_view name) {
    return UI::currentScreen->pageInst->Child(name);
}

// Whether the node shows and takes presses.
bool Press(UIX_Instance* node) {
    // A hidden node counts as one that cannot be pressed, even if it has a callback, so nothing is
    // opened for it.
    if (!node->visible || !node->button_user_clickCallback) return false;
    UIX_Callback(node->button_user_clickCallback)(node);
    return true;
}

std::vector<std::string> EditionOption(int id) {
    return {"--set", fmt::format("edition={}", id)};
}

class EveryEdition : public testing::TestWithParam<int> {};

// This fixture does not derive from Deployed, so no test settings are put in place and the game
// runs with the shipped ones.
TEST_P(EveryEdition, ReachesItsTitleAsShippedAndSendsNothing) {
    const RunningGame game(EditionOption(GetParam()));
    EXPECT_EQ(UI::currentScreenName, "title");
    EXPECT_THAT(Log::RecentErrors(), IsEmpty());
    EXPECT_FALSE(Http::IsBusy());
    EXPECT_EQ(App::FrameRate(), 60);
}

// These are 21 ids, with 3 and 10 left out, as many as LicDef::skus is expected to hold below. An
// edition added there has to be added here by hand.
INSTANTIATE_TEST_SUITE_P(Ids, EveryEdition,
                         testing::Values(0, 1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22));

TEST_F(Editions, TheDomainIsTheLastTwoLabelsAndOnlyCorvessaChangesTheEdition) {
    // Dots in the path do not count, as the localhost row shows. A port stays part of the domain,
    // so corvessa.invalid:8080 is not the name that switches the edition, while
    // cdn.corvessa.invalid shortens to it.
    const struct {
        const char* address;
        const char* domain;
        int edition;
    } cases[] = {
        {"app:/quendral", "", LicDef::LICENSOR_MOBILE},
        {"http://localhost/a.b.c", "localhost", LicDef::LICENSOR_MOBILE},
        {"https://a.b.pelmora.invalid", "pelmora.invalid", LicDef::LICENSOR_MOBILE},
        {"https://corvessa.invalid:8080/", "corvessa.invalid:8080", LicDef::LICENSOR_MOBILE},
        {"https://cdn.corvessa.invalid/game", "corvessa.invalid", LicDef::LICENSOR_CORVESSA_HALVORN},
    };
    for (const auto& [address, domain, edition] : cases) {
        StartEdition(LicDef::LICENSOR_MOBILE, address);
        EXPECT_EQ(LicDef::GetDomain(), domain);
        EXPECT_EQ(LicDef::GetLicensor(), edition) << address;
    }
    EXPECT_EQ(LicDef::skus.size(), 21U);
    EXPECT_EQ(LicDef::GetSku(LicDef::LICENSOR_DUNSTAVEL_VIRAL), nullptr);

    // Has to be set before StartEdition, which decides the edition. The same host then leaves it
    // as it was.
    LicDef::localTest = true;
    StartEdition(LicDef::LICENSOR_MOBILE, "https://corvessa.invalid/");
    EXPECT_EQ(LicDef::GetLicensor(), LicDef::LICENSOR_MOBILE);
}

TEST_F(Editions, DecideTheReferralAndWhetherLinksAreLogged) {
    // The first event comes from StartEdition, the second from the link itself.
    const Calls logged{"seed halvorn -", "link page extra"};
    // A referral is joined with & as soon as the address holds a question mark, even one behind
    // the #. An empty address opens and logs nothing. A relative one is resolved against the
    // folder of the load address: /games/quendral gives /games/walkthrough.html. The ribbelo
    // edition records no events, not even the first.
    const struct {
        int edition;
        const char* address;
        const char* opened;
        Calls events;
    } cases[] = {
        {LicDef::LICENSOR_MOBILE, "https://a.invalid/", "https://a.invalid/", logged},
        {LicDef::LICENSOR_HALVORN, "https://a.invalid/", "https://a.invalid/?ref=quendral", logged},
        {LicDef::LICENSOR_PELMORA, "https://a.invalid/#x?y", "https://a.invalid/#x?y&ref=quendral", logged},
        {LicDef::LICENSOR_HALVORN, "", "", {"seed halvorn -"}},
        {LicDef::LICENSOR_RIBBELO, "walkthrough.html", "https://host.invalid/games/walkthrough.html", {}},
    };
    for (const auto& [edition, address, opened, events] : cases) {
        StartEdition(edition, "https://host.invalid/games/quendral");
        Lic::DoLink(address, "page", "extra");
        // An empty string means that nothing was opened. It relies on StartEdition starting the
        // list of opened addresses anew for each row.
        EXPECT_EQ(LastOpened(), opened);
        EXPECT_EQ(TakeEvents(), events);
    }
}

TEST_F(Intros, PlayInTurnAtTheirOwnRatesInTheMiddleOfTheScreen) {
    StartEdition(LicDef::LICENSOR_CORVESSA_HALVORN);
    ScreenSize::Calculate(1920, 1080);
    int done = 0;
    Lic::ShowIntro([&] { ++done; });
    EXPECT_EQ(App::FrameRate(), 24);
    // The middle of the 1920 wide screen.
    EXPECT_NEAR(Lic::intro->x, 960, 1);
    ClickOn(Lic::intro);

    // The length of the first intro is read before the ticks, which replace Lic::intro by the
    // second one.
    Tick(Lic::intro->TotalFrames());
    EXPECT_EQ(App::FrameRate(), 60);
    // Stops here if the second intro has ended already, since the click below needs it on the
    // stage.
    ASSERT_EQ(done, 0);
    ClickOn(Lic::intro);
    EXPECT_THAT(App::OpenedUrls(), ElementsAre(makerSite, "https://www.corvessa.invalid/"));

    // Twice its length is more than enough, and done must still be 1 after the surplus frames.
    Tick(2 * Lic::intro->TotalFrames());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Stage::Get().NumChildren(), 0);
}

TEST_F(Intros, OneWithoutArtIsLoggedAndSkipped) {
    StartEdition(LicDef::LICENSOR_TARNWICK);
    // Changes the record that StartEdition has just set up. The callback must then come within
    // ShowIntro, as no tick follows.
    LicDef::GetCurrentSku()->introName = "Intro_Nobody";
    bool done = false;
    Lic::ShowIntro([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(ErrorLogged("Intro_Nobody"));
    EXPECT_EQ(App::FrameRate(), 60);
}

TEST_F(BrandedButtons, OpenTheirAddressesInTheMakersEdition) {
    const RunningGame game(EditionOption(LicDef::LICENSOR_HALVORN));
    // Drops the events of start-up, so that each press below is compared with its own event alone.
    TakeEvents();
    UIX_Instance* moreGames = Node("moregames");
    EXPECT_EQ(moreGames->GetText(), Lic::moreGamesText.at(moreGames->frame));
    // Node, the part of the address after makerSite, and the event. The logo and the more-games
    // button carry the referral, while the social and store links go out without one.
    const std::string cases[][3] = {
        {"sponsorlogo.halvorn", "?ref=quendral", "link title mainlogo"},
        {"facebook", "facebook", "link page_title facebook"},
        {"twitter", "twitter", "link page_title twitter"},
        {"store1", "store_ios", "link page_title mobilegames"},
        {"store2", "store_android", "link page_title mobilegames"},
        {"store3", "store_amazon", "link page_title mobilegames"},
        {"moregames", "?ref=quendral", "link page_title " + moreGames->GetText()},
    };
    for (const auto& [name, path, event] : cases) {
        ASSERT_TRUE(Press(Node(name))) << name;
        EXPECT_EQ(LastOpened(), makerSite + path);
        EXPECT_THAT(TakeEvents(), ElementsAre(event));
    }
    for (const char* name : {"sponsorlogo.ribbelo", "walkthrough", "qv7"}) EXPECT_FALSE(Node(name)->visible) << name;

    // With an override the press is logged under another name and without the button's text.
    moreGames->userData.moreGamesOverrideIndex = 12;
    Press(moreGames);
    EXPECT_THAT(TakeEvents(), ElementsAre("link more_games_simple DoLink_Extra_Undefined"));
}

TEST_F(BrandedButtons, FollowTheEditionAndThePortal) {
    // The source is the game's own address, escaped as the script function escape does it: a
    // character below 256 becomes two hexadecimal digits, as é gives %E9, and a higher one %u and
    // four, as € gives %u20AC. The slash stays.
    const char* drubbinLink =
        "https://www.drubbin.invalid/branding/link.php?utm_campaign=branding&utm_medium=web"
        "&utm_source=http%3A//a.invalid/%E9%u20AC&utm_content=more_button";
    // Fits a binder with one parameter to the table's function pointer type. It captures nothing,
    // which is what allows the conversion.
    const auto qv7 = [](UIX_Instance* node, std::string_view) { Lic::UIX_Qv7Logo(node); };
    // The same button can depend on the edition and on the host. The download button is hidden on
    // norrel.invalid, while the more-games button of the hessary edition stays there, and the one
    // of the drubbin edition is hidden on that portal's own site.
    const struct {
        int edition;
        const char* host;
        void (*bind)(UIX_Instance*, std::string_view);
        std::string opened;  // empty for a hidden button
    } cases[] = {
        {LicDef::LICENSOR_MOBILE, "a.invalid", Lic::UIX_DownloadForYourSiteButton, makerSite + "download"},
        {LicDef::LICENSOR_MOBILE, "norrel.invalid", Lic::UIX_DownloadForYourSiteButton, ""},
        {LicDef::LICENSOR_MOBILE, "a.invalid", Lic::UIX_SponsorLogoHalvorn, ""},
        {LicDef::LICENSOR_MOBILE, "qv7.invalid", qv7, "https://www.qv7.invalid/"},
        {LicDef::LICENSOR_PELMORA, "a.invalid", Lic::UIX_Walkthrough, makerSite + "walkthrough"},
        {LicDef::LICENSOR_PELMORA, "a.invalid", Lic::UIX_TwitterButton, ""},
        {LicDef::LICENSOR_PELMORA_ONSITE, "a.invalid", Lic::UIX_MoreGamesButton, ""},
        {LicDef::LICENSOR_HESSARY, "norrel.invalid", Lic::UIX_MoreGamesButton, "https://www.hessary.invalid/"},
        {LicDef::LICENSOR_DRUBBIN, "www.drubbin.invalid", Lic::UIX_MoreGamesButton, ""},
        {LicDef::LICENSOR_DRUBBIN, "a.invalid/é€", Lic::UIX_MoreGamesButton, drubbinLink},
    };
    for (const auto& [edition, host, bind, opened] : cases) {
        StartEdition(edition, std::string("http://") + host);
        // A bare node that belongs to no page is enough, since the binders set its visibility and
        // callback directly.
        const auto node = std::make_shared<UIX_Instance>();
        bind(node.get(), "page");
        Press(node.get());
        EXPECT_EQ(node->visible, !opened.empty()) << edition << host;
        EXPECT_EQ(LastOpened(), opened);
    }
}

TEST_F(Editions, TreskaTalksToItsPageAndDropsALogoWhoseClipIsGone) {
    struct Page : HostingPage {
        bool IsAvailable() override { return true; }
        void Call(std::string_view name, std::optional<int>) override { calls.emplace_back(name); }
        Calls calls;
    };
    const auto page = std::make_shared<Page>();
    Device::Get().hostingPage = page;
    // Both editions ask for the mid-roll, and the single recorded call shows that just one of them
    // passes it on.
    for (const int edition : {LicDef::LICENSOR_MOBILE, LicDef::LICENSOR_TRESKA}) {
        StartEdition(edition);
        TreskaStuff::ShowMidRoll();
    }
    EXPECT_THAT(page->calls, ElementsAre("showMidRoll"));

    peer.Serve("/logo.png", Png());
    const auto title = std::make_shared<Clip>();
    // This clip is destroyed at the end of the statement, before the picture has come, so the logo
    // for it has to be dropped.
    TreskaStuff::AddLogoAt(std::make_shared<Clip>(), 0, 0, 1);
    TreskaStuff::AddLogoAt(title, 576, 365, 0.5);
    FinishRequests();
    // The 30 x 20 picture at half size is 15 x 10.
    EXPECT_EQ(title->Bounds(), (Rect{576, 365, 15, 10}));
}

TEST_F(Scores, TheLeaderboardGetsTheStatedFormAndAnswersTheLatestCallback) {
    peer.Serve("/api/getBestScores", R"([{"Score":{"score":900}}, {"Score":{"score":"x"}}, 7])");
    std::vector<std::optional<int>> scores;
    // Replaced by the next call before any reply is handled, so it must not run at all.
    Leaderboards::GetTopScores([](const auto&) { FAIL(); });
    Leaderboards::GetTopScores([&](const nlohmann::json& reply) {
        // The second entry's score is no number, the third entry is no object, and index 3 lies
        // past the end. All three must come back empty instead of throwing.
        for (int i = 0; i < 4; ++i) scores.push_back(Leaderboards::ScoreAt(reply, i));
    });
    FinishRequests();
    // Two requests went out and both replies reach the second callback: 2 x 4 = 8.
    ASSERT_EQ(scores.size(), 8U);
    EXPECT_THAT(std::span(scores).first(4), ElementsAre(900, std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(peer.Requests().at(0).form, (Form{{"api_key", "abababababababababababababababababababab"},
                                                {"game_id", "0123456789"},
                                                {"response", "JSON"},
                                                {"order_by", "score"},
                                                {"order", "desc"},
                                                {"limit", "20"}}));
}

TEST_F(Scores, TheKeyIsNeverSentInTheClear) {
    Package::Put("data/Deployment.xml", R"(<data><setting name="leaderboard" value="http://scores.invalid"/></data>)");
    Leaderboards::GetTopScore({});
    // Refused before anything is sent, so no request is pending. The plain address used here is
    // not on the local machine, unlike the peer's.
    EXPECT_FALSE(Http::IsBusy());
    EXPECT_TRUE(ErrorLogged("https"));
}

TEST_F(Scores, AServerWithAnUntrustedCertificateHearsNothing) {
    LoopbackPeer secure(true);
    secure.Serve("/api/getBestScores", R"([{"Score":{"score":1}}])");
    // A control request: it shows that the server answers when the certificate is not checked, so
    // the silence below comes from the check and not from a dead server.
    httplib::Client careless(secure.Address());
    careless.enable_server_certificate_verification(false);
    const auto answer = careless.Post("/api/getBestScores");
    ASSERT_TRUE(answer && answer->status == 200) << "the server works";

    Package::Put("data/Deployment.xml",
                 fmt::format(R"(<data><setting name="leaderboard" value="{}"/></data>)", secure.Address()));
    bool answered = false;
    Leaderboards::GetTopScore([&](const auto&) { answered = true; });
    FinishRequests();
    EXPECT_FALSE(answered);
    // The one request is the control request above. The game's own ended before its form was sent.
    EXPECT_EQ(secure.Requests().size(), 1U);
}

TEST_F(Scores, TheButtonShowsOnlyForASoundAndTimelyReply) {
    const std::string good = R"([{"Score":{"score":1234}}])";
    peer.Serve("/api/getBestScores", good);
    RunningGame game;
    FinishRequests();
    EXPECT_TRUE(Node("highscore")->visible);
    EXPECT_EQ(Node("highscore.textScore")->GetText(), "1234");
    // The button needs the top score alone, where the full list asks for 20.
    EXPECT_EQ(peer.Requests().at(0).form.at("limit"), "1");

    // Two rows test limits: 50,000 open brackets would exhaust the stack of a parser that
    // recurses, and the last is valid JSON that the added spaces push over the size limit.
    for (const std::string& bad : Calls{"", "[]", "{}", "[null]", R"([{"Score":5}])", "<html>",
                                        std::string(50'000, '['), good + std::string(Http::maxReplyBytes, ' ')}) {
        peer.Serve("/api/getBestScores", bad);
        Lic::UIX_HighscoreButton(Node("highscore"));
        FinishRequests();
        EXPECT_FALSE(Node("highscore")->visible) << bad.substr(0, 20);
    }

    peer.Serve("/api/getBestScores", good);
    Lic::UIX_HighscoreButton(Node("highscore"));
    // The second node is destroyed at the end of this statement, and its reply must not touch it.
    // The first node is no longer the one bound, so its reply is ignored as well.
    Lic::UIX_HighscoreButton(std::make_shared<UIX_Instance>().get());
    FinishRequests();
    EXPECT_FALSE(Node("highscore")->visible) << "replies are for the node bound last, which is gone";

    // A good reply that comes too late, and a server that is not there.
    Http::timeLimit = 100ms;
    // The reply takes 400 ms against a limit of 100 ms.
    peer.Serve("/api/getBestScores", good, 400ms);
    Lic::UIX_HighscoreButton(Node("highscore"));
    FinishRequests();
    EXPECT_FALSE(Node("highscore")->visible) << "late";
    std::string settings = ReadFile("tests/fixtures/deployed/Deployment.xml").value();
    // Matches the file as stored, before WithPeer has filled in the address. If the text were not
    // found, replace would throw instead of leaving the setting unchanged.
    constexpr std::string_view leaderboard = R"(name="leaderboard" value="{peer}")";
    settings.replace(settings.find(leaderboard), leaderboard.size(),
                     R"(name="leaderboard" value="http://127.0.0.1:1")");
    Package::Put("data/Deployment.xml", settings);
    Lic::UIX_HighscoreButton(Node("highscore"));
    FinishRequests();
    EXPECT_FALSE(Node("highscore")->visible) << "missing";
}

TEST_F(Scores, PelmoraGetsStatisticsOnlyOnceConnected) {
    peer.Serve("/pelmora/services/connect", "");
    StartEdition(LicDef::LICENSOR_PELMORA, "https://www.pelmora.invalid/");
    Lic::InitFromMain();
    // The first score is handed over while the connection is still being made and is dropped, not
    // queued. FinishRequests then completes the connection, and the second score goes out.
    for (const int score : {1, 1234}) {
        Lic::Pelmora_SubmitStat(score, "highscore");
        FinishRequests();
    }
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].target, "/pelmora/services/connect");
    EXPECT_THAT(requests[0].form, IsEmpty());
    EXPECT_EQ(requests[1].target, "/pelmora/stats/submit");
    EXPECT_EQ(requests[1].form, (Form{{"name", "highscore"}, {"value", "1234"}}));
}

TEST_F(Scores, TarnwickGetsTheTypedName) {
    const RunningGame game(EditionOption(LicDef::LICENSOR_TARNWICK));
    FinishRequests();
    const auto page = UIX::StartPage_Overlay("page_levelcomplete");
    EXPECT_EQ(page->Child("submitscore.inputtext")->GetText(), "yourname");
    // Contains characters that have a meaning in a form and one outside ASCII, so the name arrives
    // whole only if it is encoded properly.
    page->Child("submitscore.inputtext")->SetText("A&B = é");
    ASSERT_TRUE(Press(page->Child("submitscore.buttonSubmit")));
    FinishRequests();

    EXPECT_FALSE(page->Child("submitscore")->visible);
    EXPECT_EQ(GameVars::playerName, "A&B = é");
    // The last request is taken, as others may have gone out during start-up. A number of up to
    // five digits follows the path.
    EXPECT_THAT(peer.Requests().back().target, testing::MatchesRegex("/tarnwick\\?[0-9]{1,5}"));
    EXPECT_EQ(peer.Requests().back().form, (Form{{"score", "0"}, {"username", "A&B = é"}}));
}

}  // namespace
}  // namespace quendral
