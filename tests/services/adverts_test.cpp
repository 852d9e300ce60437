/*
 * Runs the advert list, the loading screen's advert, the in-game rotation, the device networks and
 * the other-games panel in a simulated app against a local peer. A typical test puts replies on
 * the peer, starts an edition, triggers a load, lets the requests finish and then reads static
 * state, opened addresses, recorded events and the peer's requests. Two clocks matter: Tick moves
 * the game's frames, while Http::timeLimit runs on real time, so a test of one keeps the other out
 * of the way. Replies and settings must be in place before the call that reads them.
 */
#include <set>
#include <thread>

#include "flow/game.h"
#include "frame/main.h"
#include "frame/sound/audio.h"
#include "frame/start/deployment.h"
#include "frame/start/preloader.h"
#include "platform/core/log.h"
#include "platform/display/text_field.h"
#include "platform/input/key_codes.h"
#include "platform/net/http.h"
#include "render/gpu/s3d.h"
#include "services/adverts/ad_holder.h"
#include "services/adverts/ad_mediator.h"
#include "services/adverts/lic_ads.h"
#include "services/adverts/other_games.h"
#include "services/deployed.h"
#include "services/mobile_specific.h"
#include "services/service_helpers.h"
#include "support/running_game.h"
#include "ui/core/ui.h"

namespace quendral {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Tests pass Count() as the completion callback, so completions tells apart a callback that never
// came, came once or came again.
class Adverts : public Deployed {
protected:
    // Callers write bare entries, in which {peer} stands for the server's address. The replies are
    // served before InitOnce sends its request. Any picture other than /a.png has to be served by
    // the caller beforehand, because the downloads are over when this returns.
    void LoadList(const std::string& entries) {
        peer.Serve("/Ads_Quendral.php", WithPeer("<ads>" + entries + "</ads>"));
        peer.Serve("/a.png", Png());
        AdHolder::InitOnce(Count());
        FinishRequests();
    }

    // The function captures this, so it must not be called after the fixture is gone.
    std::function<void()> Count() {
        return [this] { ++completions; };
    }

    // The doubled braces survive fmt::format as {peer}, which WithPeer fills in later: Entry("A",
    // "a.png") gives swfurl_mobile_google="{peer}/a.png". The plain swfurl and clickurl differ
    // from the mobile ones, so a test that sees the right picture and link also shows which
    // attributes were read.
    static std::string Entry(const std::string& id, const std::string& file,
                             const std::string& click = "https://a.invalid/") {
        return fmt::format(
            R"(<ad id="{0}" swfurl="{1}" swfurl_mobile_google="{{peer}}/{1}" clickurl="x" clickurl_mobile_google="{2}"/>)",
            id, file, click);
    }

    // Keeps the order of the rotation, which the tests compare as well as the content.
    static Calls Types() {
        Calls types;
        for (const auto& item : AdHolder::items) types.push_back(item->type);
        return types;
    }

    // Needs a loading screen: LicAds::intro is dereferenced unchecked, so a test that cannot be
    // sure of it asserts it first.
    static std::shared_ptr<Clip> OnScreen(std::string_view name) { return LicAds::intro->ChildClip(name); }

    // Tests that go through several cases set this back to zero themselves.
    int completions = 0;
};

using LoadingScreen = Adverts;
using OtherGamesPanel = Deployed;

TEST_F(LoadingScreen, GoesOnByItselfInTheMobileEditionAndKeepsItsLinks) {
    StartEdition(LicDef::LICENSOR_MOBILE);
    // The screen is opened from the list's own callback. The next line already looks into
    // LicAds::intro with no tick or poll between, so in this edition InitOnce has to call back
    // before it returns.
    AdHolder::InitOnce([this] { LicAds::ShowAd(Count()); });
    EXPECT_FALSE(OnScreen("adBox")->visible);
    EXPECT_FALSE(OnScreen("mainLogo")->ChildClip("ribbelo")->visible);
    Tick();
    EXPECT_EQ(completions, 1);

    // Drops what start-up recorded, so that the comparison below sees the clicks alone.
    TakeEvents();
    // Three clicks give two links, and completions staying at 1 shows that none of them finishes
    // the screen a second time.
    for (const char* name : {"buttonSkipCorrantAd", "mainLogo", "halvornBtn"}) ClickOn(OnScreen(name));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(App::OpenedUrls(), Calls(2, "https://www.halvorn.invalid/?ref=quendral"));
    EXPECT_EQ(TakeEvents(), Calls(2, "link preloader mainlogo"));
    EXPECT_THAT(peer.Requests(), IsEmpty());

    LicAds::RemovePreloaderStuff();
    // The second call holds that removing a screen that is already gone does no harm.
    LicAds::RemovePreloaderStuff();
    EXPECT_EQ(Stage::Get().NumChildren(), 0);
}

TEST_F(LoadingScreen, HasNoLinksAsShipped) {
    // Takes away the Deployment.xml that the fixture's constructor put in place. It has to come
    // before StartEdition, so that the edition is set up without those settings.
    Package::Reset();
    StartEdition(LicDef::LICENSOR_MOBILE);
    LicAds::ShowAd(Count());
    ClickOn(OnScreen("mainLogo"));
    EXPECT_FALSE(OnScreen("halvornBtn")->visible);
    EXPECT_THAT(App::OpenedUrls(), IsEmpty());
}

TEST_F(LoadingScreen, OffersContinueAfterBothTheDownloadAndTheAdvert) {
    // Continue is due at the later of two ends. On the first address the advert lasts 360 ticks,
    // so a download of 120 ticks gives max(120, 360) = 360 and one of 540 gives 540. On the last
    // address the advert adds no wait and the button comes with the download, at 120.
    const struct {
        const char* address;
        int downloadTicks;
        int offeredAt;
    } cases[] = {
        {"http://a.invalid/", 120, 360}, {"http://a.invalid/", 540, 540}, {"http://kestrow.invalid/", 120, 120}};
    for (const auto& [address, downloadTicks, offeredAt] : cases) {
        StartEdition(LicDef::LICENSOR_MIRTHWELL, address);
        Device::Get().bytesTotal = downloadTicks;
        completions = 0;
        LicAds::ShowAd(Count());
        int ticks = 0;
        // The bound turns a button that never shows into a failed check instead of an endless
        // loop. It lies well above the longest expected wait of 540.
        while (!OnScreen("buttonSkipCorrantAd")->visible && ticks < 1000) {
            // One byte arrives per tick, so the download ends at tick downloadTicks. In the first
            // case the count runs on to about 360 of 120 bytes, and the bar must still stand on
            // its last frame.
            Device::Get().bytesLoaded = ++ticks;
            Tick();
        }
        EXPECT_NEAR(ticks, offeredAt, 1);
        EXPECT_EQ(OnScreen("loaderBar")->CurrentFrame(), OnScreen("loaderBar")->TotalFrames());
        EXPECT_EQ(completions, 0);
        ClickOn(OnScreen("buttonSkipCorrantAd"));
        EXPECT_EQ(completions, 1);
    }
}

// The advert list and the loading screen's advert are one wait, which starts with the screen's first frame.
TEST_F(LoadingScreen, ShowsAtOnceAndOffersContinueAtTheSameTimeWhateverTheListDoes) {
    // Far longer than the test runs, so a held request cannot end by its own time limit and the
    // frames alone decide when the button comes.
    Http::timeLimit = 10min;
    for (const auto delay : {0min, 10min}) {
        StartEdition(LicDef::LICENSOR_HALVORN);
        peer.Serve("/Ads_Quendral.php", WithPeer(R"(<ads><pread id="p" swfurl="{peer}/a.png"/></ads>)"), delay);
        peer.Serve("/a.png", Png());
        // Goes in through the Preloader instead of calling ShowAd, so that the order in which it
        // starts the list and the screen is tested too.
        const auto preloader = std::make_shared<Preloader>();
        Stage::Get().AddChild(preloader);
        preloader->Start();
        // Checked before any tick: the screen has to be there while the list is still on its way.
        // It is an assertion because OnScreen below dereferences the pointer.
        ASSERT_TRUE(LicAds::intro) << "held " << delay.count() << " min";
        EXPECT_TRUE(LicAds::intro->IsOnStage());
        int ticks = 0;
        while (!OnScreen("buttonSkipCorrantAd")->visible && ticks < 1000) {
            // In the held case the reply has to stay out while the frames run, so requests are
            // finished only when there is no delay.
            if (delay == 0min) FinishRequests();
            Tick();
            ++ticks;
        }
        EXPECT_NEAR(ticks, LicDef::CorrantFixedTime * App::FrameRate(), 1);
        EXPECT_EQ(AdHolder::IsLoadedPreAdAvailable(), delay == 0min);
        EXPECT_EQ(OnScreen("adBox")->Width() > 0, delay == 0min) << "the pre-ad, once it has come";
        // Lets the held reply go and drops the client's requests, so that nothing of this round
        // reaches the next.
        peer.ReleaseHeld();
        Http::CancelAll();
    }
}

TEST_F(LoadingScreen, SendsTheRemoteNetworkItsRecordAndShowsOnlyAPictureOfBoundedSize) {
    const std::string huge = ReadFile("tests/fixtures/deployed/huge.png").value();
    // A good picture, a text that is no picture, and a picture of 4096 x 4096 pixels. The last two
    // must leave the box empty.
    for (const std::string& reply : {Png(), "#!/bin/sh"s, huge}) {
        peer.Serve("/vantrel", reply);
        StartEdition(LicDef::LICENSOR_NOBRANDING);
        // Set after StartEdition, which sets up the current edition's record, and before ShowAd,
        // which acts on it.
        LicDef::GetCurrentSku()->adtype = LicDef::ADTYPE_VANTRELADS;
        LicAds::ShowAd(Count());
        FinishRequests();
        // The 30 pixel wide picture is enlarged to 300, and a refused one leaves a width of 0.
        EXPECT_EQ(OnScreen("adBox")->Width(), reply == Png() ? 300 : 0);
    }
    // The form is compared whole, so a field too many fails as well as a missing one. The refURL
    // is the default load address of StartEdition.
    EXPECT_EQ(peer.Requests().at(0).form, (Form{{"publisherCode", "publisher1"},
                                                {"gameId", "7"},
                                                {"refURL", "app:/quendral"},
                                                {"bgSolid", "0"},
                                                {"bgColor", "0"},
                                                {"fadeIN", "1"},
                                                {"fadeFrames", "24"}}));
}

TEST_F(LoadingScreen, GoesAwayWhenThePreGameNetworkFinishes) {
    StartEdition(LicDef::LICENSOR_NOBRANDING);
    LicDef::GetCurrentSku()->adtype = LicDef::ADTYPE_SABREL;
    LicAds::ShowAd(Count());
    // No tick lies between ShowAd and these checks, so the network's end is handled and the screen
    // taken down within the call.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Stage::Get().NumChildren(), 0);
}

TEST_F(LoadingScreen, ShowsAPreAdFromItsOwnAddressOverTheWholeScreen) {
    StartEdition(LicDef::LICENSOR_HALVORN);
    LoadList(R"(<pread id="p" swfurl="{peer}/a.png" clickurl="https://a.invalid/pre" fullscreen="true"/>)");
    LicAds::ShowAd(Count());
    ASSERT_TRUE(LicAds::ad);
    // The picture is centred from top to bottom on the 512 high stage: 45 + 422 + 45 = 512. The
    // click below goes to the middle of the stage, 400 by 256, and so lands on it.
    EXPECT_NEAR(LicAds::ad->LocalToGlobal({}).x, 146.8, 1e-6);
    EXPECT_NEAR(LicAds::ad->LocalToGlobal({}).y, 45, 1e-6);
    EXPECT_NEAR(LicAds::ad->Height(), 422, 1e-6);
    ClickAt({400, 256});
    EXPECT_EQ(LastOpened(), "https://a.invalid/pre");
}

TEST_F(Adverts, RotateInListOrderAndOpenOnlyWebAddresses) {
    StartEdition(LicDef::LICENSOR_NOBRANDING);
    // Four entries give three items, so one of the two without a picture takes no place in the
    // rotation. B has a good picture but an address that is not on the web.
    LoadList(R"(<ad id="Intersitial"/><ad id="pictureless"/>)" + Entry("A", "a.png") +
             Entry("B", "a.png", "file:///etc/passwd"));
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Types(), ElementsAre("othergames", "custom", "custom"));
    // A and B name the same picture, yet the peer sees two requests, the list and one picture: a
    // shared address is downloaded once.
    ASSERT_EQ(peer.Requests().size(), 2U);
    EXPECT_EQ(peer.Requests()[0].target, "/Ads_Quendral.php?mobile=1");

    // The showings go A, B, other games, A: the rotation begins with the second item and wraps
    // round. Each shown picture is 240 wide and the other-games item 0. Of the four clicks the two
    // on A open a page, while B's file address is refused.
    for (const double width : {240, 240, 0, 240}) {
        AdHolder::AddAd(Stage::Get());
        EXPECT_EQ(AdHolder::currentAd->Width(), width);
        ClickAt({10, 10});
        AdHolder::RemoveAd(Stage::Get());
    }
    EXPECT_EQ(App::OpenedUrls(), Calls(2, "https://a.invalid/"));

    AdHolder::AddAd(Stage::Get());
    // The reload happens under an advert that is still on the stage, and a click afterwards must
    // open nothing more.
    AdHolder::ReloadIngameAds();
    ClickAt({10, 10});
    EXPECT_EQ(App::OpenedUrls().size(), 2U);
}

TEST_F(Adverts, ADownloadThatIsNoPictureEndsTheChain) {
    StartEdition(LicDef::LICENSOR_NOBRANDING);
    // An octal escape takes at most three digits, so E stays a letter. A hexadecimal escape would
    // swallow it as a further digit.
    peer.Serve("/code.bin", "\177ELF");
    // Capturing has to start before the load, since the message is written during it. The text is
    // compared whole, so a second message or an address in it would fail.
    testing::internal::CaptureStderr();
    LoadList(Entry("A", "a.png") + Entry("B", "code.bin") + Entry("C", "c.png"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "A downloaded picture was refused: it is no PNG or JPEG file.\n") << "once, and with no address";
    EXPECT_EQ(completions, 1);
    // B's refusal ends the chain: B and C keep their places but fall back to other games.
    EXPECT_THAT(Types(), ElementsAre("custom", "othergames", "othergames"));
    // The list, a.png and code.bin. c.png is not asked for, because pictures are fetched one after
    // another and the chain stopped at B.
    EXPECT_EQ(peer.Requests().size(), 3U);
}

TEST_F(Adverts, ABadPeerLeavesTheBuiltInRotationAndStartUpGoesOn) {
    StartEdition(LicDef::LICENSOR_NOBRANDING);
    // No reply at all, broken XML, a reply that comes too late, a port where nothing should
    // listen, and an address that is not on the web. The faults add up, as none is undone: once
    // AD_URL has changed the peer is out of reach, so faults that use the peer must come before
    // those.
    const std::function<void()> faults[] = {
        [] {},
        [this] { peer.Serve("/Ads_Quendral.php", "<ads><ad"); },
        [this] {
            // The reply takes 400 ms against a limit of 50 ms, so the client gives up first.
            Http::timeLimit = 50ms;
            peer.Serve("/Ads_Quendral.php", "<ads/>", 400ms);
        },
        [] { LicDef::AD_URL = "http://127.0.0.1:1/"; },
        [] { LicDef::AD_URL = "file:///etc/passwd"; },
    };
    for (const auto& fault : faults) {
        fault();
        completions = 0;
        AdHolder::InitOnce(Count());
        FinishRequests();
        // Exactly one completion for each fault: a failed list must neither hold start-up back nor
        // finish it twice.
        EXPECT_EQ(completions, 1);
        EXPECT_THAT(Types(), ElementsAre("othergames"));
    }
}

TEST_F(Adverts, AReloadDropsTheAnswersToEarlierRequests) {
    StartEdition(LicDef::LICENSOR_NOBRANDING);
    LoadList(R"(<pread id="p" swfurl="{peer}/a.png"/>)");
    AdHolder::ReloadIngameAds();
    // The second reload comes while the first one's requests may still be out. If their answers
    // counted too, the pre-ad would be entered more than once.
    AdHolder::ReloadIngameAds();
    FinishRequests();
    EXPECT_EQ(AdHolder::pread_items.size(), 1U) << "only the first pre-ad is ever shown";
    // The reloads do not run the start-up callback again.
    EXPECT_EQ(completions, 1);
}

TEST_F(Adverts, StartUpWaitsForTheListAndItsPicturesAsLongAsTheLoadingScreensAdvertAndDropsLateAnswers) {
    // Keeps the held picture from running into its own time limit, so that the wait measured below
    // ends by the game's frames.
    Http::timeLimit = 10min;
    StartEdition(LicDef::LICENSOR_NOBRANDING);
    peer.Serve("/Ads_Quendral.php",
               WithPeer("<ads>" + Entry("A", "a.png") + Entry("B", "b.png") + Entry("C", "c.png") + "</ads>"));
    peer.Serve("/a.png", Png());
    peer.Serve("/b.png", Png(), 10min);
    peer.Serve("/c.png", Png());
    AdHolder::InitOnce(Count());
    // The game's clock stands still until the slow picture has been asked for: a bound only for a game that never asks.
    const auto givingUp = std::chrono::steady_clock::now() + 60s;
    // Polls without ticking until the list, a.png and b.png have been asked for. Only then do the
    // frames start to count, which makes the tick count independent of the speed of the network.
    while (peer.Requests().size() < 3 && std::chrono::steady_clock::now() < givingUp) {
        Http::Poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(peer.Requests().size(), 3U);

    int ticks = 0;
    while (completions == 0 && ticks < 1000) {
        Tick();
        ++ticks;
    }
    EXPECT_NEAR(ticks, LicDef::CorrantFixedTime * App::FrameRate(), 1);
    // A's picture came in time. B's is still held, and C's was not asked for because B comes
    // before it.
    EXPECT_THAT(Types(), ElementsAre("custom", "othergames", "othergames"));

    peer.ReleaseHeld();
    FinishRequests();
    // The late picture has been delivered, and the same wait passes once more. Neither may
    // complete start-up again, change the rotation or set off the request for c.png.
    Tick(LicDef::CorrantFixedTime * 60);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Types(), ElementsAre("custom", "othergames", "othergames"));
    EXPECT_EQ(peer.Requests().size(), 3U);
}

TEST_F(Adverts, PicturesAreBoundedInSizeInNumberAndInTheirMemoryTogether) {
    StartEdition(LicDef::LICENSOR_NOBRANDING);
    // Twelve entries, of which the rotation keeps ten. The huge picture is refused by its header, and the three large
    // ones that fit take up most of the memory that the adverts may have.
    std::string list = Entry("A", "a.png") + Entry("Huge", "huge.png");
    for (const char* name : {"L1", "L2", "L3", "L4", "L5"}) list += Entry(name, name + ".png"s);
    // The query makes five different addresses of one picture, so that these entries do not share
    // A's download.
    for (const char* name : {"C", "D", "E", "F", "G"}) list += Entry(name, "a.png"s + "?" + name);
    // This size is within the limit of 2048 x 2048, so only the common memory budget can refuse
    // it. Plain colour keeps the encoded file small.
    const std::string large = BitmapData(2048, 1024, false, 0x00ff00).EncodePng();
    for (const char* name : {"/L1.png", "/L2.png", "/L3.png", "/L4.png", "/L5.png"}) peer.Serve(name, large);
    peer.Serve("/huge.png", ReadFile("tests/fixtures/deployed/huge.png").value());
    testing::internal::CaptureStderr();
    LoadList(list + R"(<pread id="P" swfurl="{peer}/a.png"/><pread id="Q" swfurl="{peer}/a.png?q"/>)");
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(completions, 1);
    Calls kept;
    for (const auto& item : AdHolder::items) {
        EXPECT_EQ(item->type, "custom") << item->name;
        kept.push_back(item->name);
    }
    // Ten of the twelve entries are taken, which leaves out F and G. Huge falls to the size limit,
    // and L4 and L5 to the budget, so seven remain. C, D and E are small enough to fit after that,
    // and a picture that is too large, unlike a file that is no picture, does not end the chain.
    EXPECT_THAT(kept, ElementsAre("A", "L1", "L2", "L3", "C", "D", "E"));
    // Two pre-ads were listed and one is kept.
    ASSERT_EQ(AdHolder::pread_items.size(), 1U);
    EXPECT_TRUE(AdHolder::IsLoadedPreAdAvailable());
    EXPECT_THAT(log, testing::HasSubstr("its size of 4096 x 4096 pixels is above 2048 x 2048."));
    EXPECT_THAT(log, testing::HasSubstr("its 2048 x 1024 pixels are more than the "));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("size of 2048 x 1024"))) << "the budget, not the size, refused it";
    EXPECT_THAT(log, testing::HasSubstr("2 more were left out"));
}

TEST_F(Adverts, APictureStatesItsSizeInItsHeader) {
    // A frame header of 3000 x 2000 after the other segments that may come first, padding included.
    const std::string jpegStart = "\xff\xd8\xff\xe0\0\x10JFIF\0\1\1\0\0\1\0\1\0\0\xff\xc4\0\4\0\0"s;
    const std::string frame = "\xff\xff\xc2\0\x11\x08\x0b\xb8\x07\xd0\3\1\x22\0\2\x11\1\3\x11\1"s;
    const struct {
        std::string bytes;
        // Empty when no size can be read. Otherwise width times height: the 30 x 20 picture gives
        // 600.
        std::optional<uint64_t> pixels;
    } cases[] = {
        {Png(), 600},
        {ReadFile("tests/fixtures/deployed/huge.png").value(), 4096 * 4096},
        {jpegStart + frame, 3000 * 2000},
        {jpegStart + "\xff\xda\0\2"s + frame, std::nullopt},
        {jpegStart + frame.substr(0, 6) + "\0\0"s + frame.substr(8), std::nullopt},
        {jpegStart + frame.substr(0, 6), std::nullopt},
        {jpegStart.substr(0, 10), std::nullopt},
        {Png().substr(0, 20), std::nullopt},
        {"\177ELF", std::nullopt},
    };
    // The cut-off cases must be refused without reading past their end. A PNG file states its
    // width in bytes 16 to 19 and its height in bytes 20 to 23, so its first 20 bytes hold the
    // width alone.
    for (const auto& [bytes, pixels] : cases) {
        const auto size = PictureSizeOf(bytes);
        // PrintToString escapes the unprintable bytes in the failure message.
        EXPECT_EQ(size ? std::optional(size->Pixels()) : std::nullopt, pixels) << testing::PrintToString(bytes);
    }
}

// The whole start-up of an edition that waits for the advert list, while the peer is dead, slow or talks rubbish. The
// slow peer would hold it up for a minute. This measures the wall clock, on which a request's time limit runs out.
class StartUp : public Adverts, public testing::WithParamInterface<std::string> {};

TEST_P(StartUp, ReachesTheTitleWithinTheTimeLimitWhateverThePeerDoes) {
    Http::timeLimit = 300ms;
    const std::string& fault = GetParam();
    // The settings are replaced before the game is built, and both services then point to a port
    // where nothing should listen. The other faults keep the fixture's settings and spoil the
    // peer's replies.
    if (fault == "dead") {
        Package::Put("data/Deployment.xml", R"(<data><setting name="advert_list" value="http://127.0.0.1:1/ads"/>
            <setting name="leaderboard" value="http://127.0.0.1:1"/></data>)");
    }
    // The advert list and the best score are both asked for on the way to the title, so both get
    // the fault.
    for (const char* path : {"/Ads_Quendral.php", "/api/getBestScores"}) {
        if (fault == "slow") peer.Serve(path, "<ads/>", 1min);
        if (fault == "rubbish") peer.Serve(path, "\0\xff<ads><ad id=\"x\" swfurl=\"\0\""s);
        // One byte more than a reply may have.
        if (fault == "huge") peer.Serve(path, std::string(Http::maxReplyBytes + 1, '<'));
    }
    const auto started = std::chrono::steady_clock::now();
    RunningGame game({"--from-start", "--set", "edition=9"});
    // The loop's bound is twice the 15 seconds allowed below, so a late start fails on its time
    // and a hanging one still ends.
    while (UI::currentScreenName != "title" && std::chrono::steady_clock::now() - started < 30s) {
        game.Run(1);
        // Lets real time pass between frames, as the time limit needs it to run out.
        std::this_thread::sleep_for(1ms);
    }
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(UI::currentScreenName, "title");
    EXPECT_LT(took, 15s) << "the rest of the start-up takes a second or two";
    if (fault == "slow") {
        // Without this lower bound the test would also pass for a game that did not wait for the
        // list at all.
        EXPECT_GT(took, Http::timeLimit) << "it waits for the list until its time is up";
    }
    EXPECT_THAT(Log::RecentErrors(), IsEmpty());
    // Shows that the other three faults really reached the peer, and that the dead case did not
    // fall back to it.
    EXPECT_EQ(peer.Requests().empty(), fault == "dead");
}

// The names have to match the comparisons in the test. An unknown one would set no fault.
INSTANTIATE_TEST_SUITE_P(Faults, StartUp, testing::Values("dead", "slow", "rubbish", "huge"));

TEST_F(OtherGamesPanel, ShowsFourSelectableGamesThatOpenTheirPages) {
    StartEdition(LicDef::LICENSOR_MOBILE);
    EXPECT_EQ(OtherGames::GetOtherGamesMC(), nullptr);
    const auto games = OtherGamesData::GetGamesList();
    EXPECT_EQ(games.size(), 44U);
    EXPECT_EQ(std::ranges::count(games, true, &OtherGamesData::Row::select), 32);

    using enum OtherGames::Kind;
    for (const auto kind : {Icons, TitleScreenIcons, PauseScreenIcons, Text}) {
        // The text panel is built with 8 and the icon panels with 4, yet each must end with four
        // visible buttons.
        const auto panel = OtherGames::BuildPanel(kind == Text ? 8 : 4, kind);
        Stage::Get().AddChild(panel);
        TakeEvents();
        std::set<std::string> expected;
        for (const auto& game : games) {
            const auto button = panel->ChildClip(game.button);
            // The panel is searched for each of the 44 games, and those it does not show are
            // passed over.
            if (!button || !button->visible) continue;
            // Games not marked as selectable may appear in the text panel, but not among the
            // icons.
            EXPECT_TRUE(kind == Text || game.select);
            EXPECT_TRUE(panel->Bounds().Contains(button->x, button->y));
            // Two spaces, because the recorder writes category, action and label in turn and the
            // action is empty here.
            expected.insert("link  " +
                            (kind == Text ? button->ChildText("nameText")->Text() : std::string(game.display)));
            ClickOn(button);
        }
        EXPECT_EQ(expected.size(), 4U);
        // The set holds each title once while the events keep repeats, so two buttons for one game
        // would fail here.
        EXPECT_THAT(TakeEvents(), testing::UnorderedElementsAreArray(expected));
        panel->RemoveFromParent();
    }
    OtherGamesData::DoLinkFromName("BrindleRally");
    EXPECT_EQ(LastOpened(), "https://www.halvorn.invalid/games.php?game=brindlerally");
}

// Puts recording fakes in the place of the device's networks and prompt. All write to one list, so
// a test can compare the order of calls across them.
class DeviceServices : public Deployed {
protected:
    // Serves each network interface in turn and adds just the recording, so the fakes below
    // override only what their own interface has on top.
    template <typename Network>
    struct Recording : Network {
        explicit Recording(std::string name) : name(std::move(name)) {}
        void Listen(AdvertEvent event, std::function<void(AdvertEvent)> listener) override {
            // Keeps one listener per event, and a later one replaces an earlier one.
            listeners[event] = listener;
        }
        void Fetch() override { calls.push_back(name + " fetch"); }
        bool IsReady() override { return advertsReady; }
        void Show() override { calls.push_back(name + " show"); }

        std::string name;
        std::map<AdvertEvent, std::function<void(AdvertEvent)>> listeners;
    };
    struct Pomrell : Recording<PomrellNetwork> {
        using Recording::Recording;
        void Start(std::string_view id, bool automatic) override {
            // The precision cuts the id to its first four characters, which is enough to tell
            // which setting was used.
            calls.push_back(fmt::format("pomrell {:.4} {}", id, automatic));
        }
    };
    struct Trellow : Recording<TrellowNetwork> {
        using Recording::Recording;
        void SetAndroidPublisherKey(std::string_view key) override {
            calls.push_back(fmt::format("trellow {:.4}", key));
        }
    };
    struct Verrick : VerrickNetwork {
        std::unique_ptr<AdvertSource> CreateAdvert(std::string_view zone, std::optional<std::string_view>) override {
            return std::make_unique<Recording<AdvertSource>>(fmt::format("verrick {:.4}", zone));
        }
    };
    struct Prompt : RatePrompt {
        bool IsSupported() override { return true; }
        void Create(const Setup& setup) override { calls.push_back(setup.title); }
    };

    // The base class has deployed the settings by now, and the pomrell member exists before this
    // body runs. The static members outlive a test, so they are set back here.
    DeviceServices() {
        calls.clear();
        advertsReady = true;
        Device::Get().pomrell = pomrell;
        Device::Get().trellow = std::make_shared<Trellow>("trellow");
        Device::Get().verrick = std::make_shared<Verrick>();
        Device::Get().ratePrompt = std::make_shared<Prompt>();
    }

    // Static, because the nested fakes have no pointer to the fixture.
    static inline Calls calls;
    static inline bool advertsReady = true;
    // Kept by the fixture as well, so that a test can fire the listeners that the game registered.
    std::shared_ptr<Pomrell> pomrell = std::make_shared<Pomrell>("pomrell");
};

TEST_F(DeviceServices, StartInOrderAndPomrellRefetchesOnlyAfterAShowing) {
    MobileSpecific::Init();
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("Please Rate Quendral", "verrick AAAA fetch", "pomrell cdcd false", "pomrell fetch",
                            "trellow 0000", "trellow fetch"));
    ASSERT_EQ(pomrell->listeners.size(), 8U);
    for (const auto& [event, listener] : pomrell->listeners) {
        // Fires each event and takes the calls it caused. Six of the eight start a new fetch.
        // Available and FetchFailed do not, so a failed fetch does not set off another.
        listener(event);
        EXPECT_EQ(std::exchange(calls, {}).empty(),
                  event == AdvertEvent::Available || event == AdvertEvent::FetchFailed);
    }
}

TEST_F(DeviceServices, EveryThirdTurnGoesToTheNextNetworkReadyOrNot) {
    MobileSpecific::Init();
    AdMediator::InitOnce();
    for (const bool ready : {true, false}) {
        advertsReady = ready;
        calls.clear();
        // Turns 3, 6 and 9 report a showing and the others do not, whether or not a network is
        // ready.
        for (int opening = 1; opening <= 9; ++opening) EXPECT_EQ(AdMediator::Update(), opening % 3 == 0);
        // Nine turns make three showings, one per network, so the second round starts at pomrell
        // again. When nothing is ready, pomrell and verrick let their turns pass, while trellow is
        // shown without regard to IsReady.
        EXPECT_EQ(calls, (ready ? Calls{"pomrell show", "trellow show", "verrick AAAA show"} : Calls{"trellow show"}));
    }
}

TEST_F(DeviceServices, TheGamePausesInTheBackgroundAndItsMusicComesBack) {
    RunningGame game;
    // Without music at the start, its return at the end would prove nothing.
    ASSERT_NE(Audio::GetActiveMusic(), nullptr);
    calls.clear();
    App::deactivated.Dispatch();
    // A second deactivation must not lose the music that the first one put aside.
    App::deactivated.Dispatch();
    const double passes = Game::main->mainCounter;
    game.Run(3);
    EXPECT_EQ(Game::main->mainCounter, passes);
    EXPECT_TRUE(s3d::pauseRender);
    EXPECT_EQ(Audio::GetActiveMusic(), nullptr);

    App::activated.Dispatch();
    game.Run(3);
    // Exactly the three frames run since the return: those spent in the background are not made
    // up.
    EXPECT_EQ(Game::main->mainCounter, passes + 3);
    EXPECT_FALSE(s3d::pauseRender);
    EXPECT_NE(Audio::GetActiveMusic(), nullptr);
    EXPECT_THAT(calls, ElementsAre("verrick AAAA fetch"));
}

TEST_F(DeviceServices, KeysFromTheSettingsNeverReachTheLog) {
    testing::internal::CaptureStderr();
    {
        RunningGame game({"--set", "edition=5"});
        // The networks take only every third turn, and the check for a showing below needs one, so
        // the level-complete screen is opened three times.
        ASSERT_TRUE(
            game.Play("level 1\nrun 60\nscreen levelcomplete\nscreen levelcomplete\nscreen levelcomplete"
                      "\nscreen highscores\nminimise\nrestore\nrun 30"));
        FinishRequests();
        game.Run(1);
        // An end mark. An empty or cut-off capture would otherwise pass the search for keys.
        Log::Info("end of the run");
    }
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_THAT(log, testing::HasSubstr("end of the run"));
    EXPECT_THAT(calls, testing::Contains("pomrell show")) << "the networks were used";
    for (const char* name :
         {"leaderboard_api_key", "leaderboard_game_id", "analytics_property_id", "pomrell_publisher_id",
          "trellow_publisher_key", "verrick_zone_id", "verrick_reward_zone_id", "sabrel_game_id", "corrant_spot_ids",
          "vantrel_publisher_code"}) {
        const std::string value = Deployment::Get(name);
        // A very short value could turn up in the log by chance, and a missing setting would leave
        // nothing to look for.
        ASSERT_GE(value.size(), 7U) << name;
        EXPECT_EQ(log.find(value), std::string::npos) << name;
    }
}

TEST_F(DeviceServices, PassOnTheBackKeyAndTheTilt) {
    struct Tilted : Accelerometer {
        bool IsMuted() override { return false; }
        // Reports at once from within Start, so accelX is set when Init returns and no tick is
        // needed.
        void Start(int, std::function<void(double, double, double)> report) override { report(0.5, 0, 1); }
    };
    Device::Get().accelerometer = std::make_shared<Tilted>();
    // The case without the sensor comes first, while accelX still has its starting value of 0.
    for (const bool use : {false, true}) {
        MobileSpecificData::useAccelerometer = use;
        MobileSpecific::Init();
        EXPECT_EQ(MobileSpecific::accelX, use ? 0.5 : 0);
    }

    int backPresses = 0;
    MobileSpecific::SetBackCB([&] { ++backPresses; });
    for (const int key : {KeyCodes::KEY_ESCAPE, KeyCodes::KEY_DEVICE_BACK}) {
        Stage::Get().HandleInput({.type = InputEvent::Type::KeyDown, .keyCode = key});
    }
    // Two keys were sent and one of them counts as the back key.
    EXPECT_EQ(backPresses, 1);
}

}  // namespace
}  // namespace quendral
