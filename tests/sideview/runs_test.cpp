/*
 * Checks recorded runs from their bytes up to the racers that replay them. The first tests write
 * and read the full and the compact form directly, without a game. Racers builds opponents from
 * made-up runs, and RunServer adds a local peer that answers the run requests and keeps them for
 * inspection. Replies arrive asynchronously, so a test lets the requests finish before it looks at
 * the static state in PlayerRecordings.
 */
#include <fmt/format.h>

#include "flow/save/base64.h"
#include "platform/storage/package.h"
#include "sideview/flat_course.h"
#include "sideview/runs/player_recordings.h"
#include "sideview/runs/run_explorer_screen.h"
#include "support/loopback_peer.h"
#include "ui/core/ui.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

// Item i lies at x = 10 i.
PlayerRecording StraightRun(int items) {
    PlayerRecording run;
    run.levelID = "flat";
    for (int i = 0; i < items; ++i) run.NewItem() = {.x = 10.0 * i, .y = -30};
    return run;
}

// Each value takes four bytes, like the counts at the head of both run forms.
Bytes Ints(std::initializer_list<int> values) {
    ByteWriter bytes;
    for (const int value : values) bytes.WriteInt(value);
    return bytes.Data();
}

std::string AsText(const Bytes& bytes) {
    return Base64::encode(Compress(bytes, 1));
}

// Both forms start with the action count, five ints for each action and the item count. The full
// form gives an item ten words of four bytes. The compact one gives it eleven bytes: the low 16
// bits of x and y, then the wheels as one-byte offsets from them. So x 70000 (0x11170) becomes
// 1170, and a wheel at 69980 becomes -20, or EC. Fractions are cut toward zero, and an angle byte
// is a share of 255: -0.5 wraps to 5.783, which gives 234, or EA.
TEST(RunForms, HaveTheirExactBytes) {
    PlayerRecording run;
    run.NewItem() = {70000.9, -2.5, 3, -0.5, 69980.5, -37.5, pi, 70200.9, 0, twoPi};
    run.AddActionAndUseCurrentPosition(PlayerRecordAction::ACTION_HITCAR, 4, -5, 6);
    const std::string head =
        "00000001"
        "00000001"
        "00000003"
        "00000004"
        "FFFFFFFB"
        "00000006"
        "00000001";

    ByteWriter full;
    run.RunDataToByteArray(full);
    EXPECT_EQ(ToHex(full.Data()),
              head + "0000000000011170FFFFFFFE0001115CFFFFFFDB40490FDB000112380000000040C90FDB000000EA");

    ByteWriter compact;
    run.RunDataToByteArray_Compressed(compact);
    EXPECT_EQ(ToHex(compact.Data()), head + "1170FFFEECDD7FC802FFEA");
}

// Angle bytes are cut, not rounded, so a reader that lands a hair below a step would lose one on
// each rewrite; hence all 256 are tried. The full form holds wheel angles as floats, so there -2
// must come back without being wrapped.
TEST(RunForms, ARunReadAndWrittenAgainKeepsItsAngleBytes) {
    for (int step = 0; step < 256; ++step) {
        SCOPED_TRACE(step);
        ByteWriter full;
        for (const int value : {0, 1, 0, 10, -30, 3, 4}) full.WriteInt(value);
        full.WriteFloat(0.25);
        for (const int value : {5, 6}) full.WriteInt(value);
        full.WriteFloat(-2);
        full.WriteInt(step);
        const Bytes compact = *FromHex(fmt::format("00000000000000010010FFE20102{0:02X}0304{0:02X}{0:02X}", step));

        PlayerRecording run;
        ByteReader fullReader(full.Data());
        run.RunDataFromByteArray(fullReader);
        ByteWriter fullAgain;
        run.RunDataToByteArray(fullAgain);
        EXPECT_EQ(ToHex(fullAgain.Data()), ToHex(full.Data()));

        run = {};
        ByteReader compactReader(compact);
        run.RunDataFromByteArray_Compressed(compactReader);
        ByteWriter compactAgain;
        run.RunDataToByteArray_Compressed(compactAgain);
        EXPECT_EQ(ToHex(compactAgain.Data()), ToHex(compact));
    }
}

// The compact form keeps one item in eight, rounded up, so 17 items leave (17 + 7) / 8 = 3 of
// eleven bytes each, after eight bytes of counts. Byte 6 of an item is the first wheel's angle,
// which must be 0 when the angle is not finite.
TEST(RunForms, AnAngleOfAnySizeCanBeWritten) {
    for (const double angle : {infinity, -infinity, notANumber, 1e30}) {
        PlayerRecording run = StraightRun(17);
        run.list[0].wheel0_rot = angle;
        ByteWriter bytes;
        run.RunDataToByteArray_Compressed(bytes);
        ASSERT_EQ(bytes.Data().size(), 8u + 3 * 11);
        EXPECT_TRUE(std::isfinite(angle) || bytes.Data()[8 + 6] == 0);
    }
}

// Whatever goes wrong in the data, the header fields are still read, a time that is no number
// becomes 0, and nothing half-read stays behind. The rows with a broken item count do hold one
// complete action, and that has to go too.
TEST(RunForms, HostileDataLeavesOnlyTheHeader) {
    ByteWriter whole;
    StraightRun(3).RunDataToByteArray(whole);
    // The numeric rows follow the full form: a lone action count, or one action of five ints and
    // then the item count. The last row starts with a valid run, so only its inflated size, pushed
    // over the limit by the padding, can get it refused.
    const std::string texts[] = {
        "",
        "XY" + AsText(whole.Data()),
        AsText(whole.Data()).substr(0, 20),
        AsText(whole.Data().substr(0, whole.Data().size() - 1)),
        AsText(Ints({-1, 0})),
        AsText(Ints({0x7fffffff, 0})),
        AsText(Ints({1, 0, 0, 0, 0, 0, -1})),
        AsText(Ints({1, 0, 0, 0, 0, 0, 0x7fffffff})),
        AsText(whole.Data() + Bytes(PlayerRecording::maxInflatedBytes, 0)),
    };
    for (const std::string& text : texts) {
        PlayerRecording run;
        run.FromURLVariables({{"id", "7"}, {"time", "soon"}, {"data", text}});
        EXPECT_EQ(run.db_id, 7);
        EXPECT_EQ(run.time, 0);
        EXPECT_TRUE(run.list.empty() && run.actions.empty()) << text.substr(0, 60);
    }
}

// Cutting off the eight bytes of counts leaves bare items of 40 bytes. Two of them and five bytes
// of a third are passed, and the fragment is dropped. GetItem clamps its index, so 99 gives the
// last item and -3 the first.
TEST(RunForms, TheItemOnlyTextGivesItsWholeItems) {
    ByteWriter bytes;
    StraightRun(3).RunDataToByteArray(bytes);
    PlayerRecording run;
    run.StringToRun(AsText(bytes.Data().substr(8, 2 * 40 + 5)));
    ASSERT_EQ(run.list.size(), 2u);
    EXPECT_EQ(run.GetItem(99)->x, 10);
    EXPECT_EQ(run.GetItem(-3)->x, 0);
}

// From 6.2 to 0.1 the target is taken as 0.1 + 6.2832 = 6.3832, so the middle is 6.2916 and is not
// wrapped back below a full turn. The last row pins the plain middle, (3.5 + 0.1) / 2 = 1.8, for a
// gap of 3.4.
TEST(RunItems, AnglesBlendTheShortWayAcrossTheSeam) {
    const struct {
        double from, to, halfWay;
    } cases[] = {{6.2, 0.1, 6.2916}, {0.1, 6.2, 0.0084}, {-0.1, 0.1, twoPi}, {3.5, 0.1, 1.8}};
    for (const auto& [from, to, halfWay] : cases) {
        PlayerRecordingItem blend;
        blend.SetInterpolatedItem({.rot = from}, {.rot = to}, 0.5);
        EXPECT_NEAR(blend.rot, halfWay, 1e-4);
    }
}

class Racers : public FlatCourse {
protected:
    static GameObj& Start(const PlayerRecording& run, double seconds) {
        GameObj& racer = *GameObjects::AddObj(0, 0, 0);
        racer.InitAIPlayer(run, seconds);
        return racer;
    }
};

// aiPositionVel is in items per update, so the length of the run divided by it and by 60 updates a
// second gives the racer's time. A run of 2520 items in 35 seconds needs 1.2 items an update. The
// run from another level gets no racer, which leaves three.
TEST_F(Racers, ShareOutTheLevelsTimes) {
    Game::useLocalRuns = true;
    PlayerRecordings::loadedRuns.assign(4, StraightRun(2520));
    PlayerRecordings::loadedRuns[1].levelID = "another";
    Game::AddCars();
    std::vector<double> seconds;
    for (const GameObj* racer : GameObjects::GetGameObjListByName("airacer")) {
        seconds.push_back(Round(2520 / racer->aiPositionVel / 60));
    }
    EXPECT_THAT(seconds, ElementsAre(35, 40, 45));
}

// The base pace is 1200 items / (20 * 60) = 1 per update; the other two terms come from the
// starting boost and from catching up with the vehicle ahead. With both switched off, 60 updates
// give 50 slowed ones at 0.4 and 10 at full pace, or 30 items.
TEST_F(Racers, PaceComesFromTheTimeTheBoostTheGapAndASlam) {
    GameObj& racer = Start(StraightRun(1200), 20);
    Vehicle().xpos = 2000;
    racer.Update();
    EXPECT_NEAR(racer.aiPosition, 1 + 0.015 + 0.05 * 599 / 600, 1e-9);

    GameVars::useAICatchup = false;
    racer.aiInitialBoostVel = 0;
    racer.aiPosition = 0;
    racer.hitByPlayerTimer = 50;
    for (int i = 0; i < 60; ++i) racer.Update();
    EXPECT_NEAR(racer.aiPosition, 50 * 0.4 + 10, 1e-9);
}

// A run of one item holds the racer where the vehicle stands. The first press only jumps and must
// not count as a hit; 32 updates later a second press is late enough to slam.
TEST_F(Racers, ASlamFromAboveSlowsOne) {
    const GameObj& racer = Start(StraightRun(1), 20);
    ASSERT_TRUE(game.Play("run 5\npress x\nrun 32"));
    EXPECT_EQ(racer.hitByPlayerTimer, 0);
    ASSERT_TRUE(game.Play("press x\nrun 15"));
    EXPECT_GT(racer.hitByPlayerTimer, 30);
}

// A time of 0 falls back to one item per update instead of dividing by it. The hasty racer moves
// 300 / (0.02 * 60) = 250 items an update and must stop on its last item, number 299, at x = 2990.
// An empty run leaves its racer at the origin.
TEST_F(Racers, OddRunsAreHarmless) {
    EXPECT_EQ(Start(StraightRun(5), 0).aiPositionVel, 1);
    const GameObj& empty = Start(StraightRun(0), 20);
    const GameObj& hasty = Start(StraightRun(300), 0.02);
    Game::objectDefs.FindByName("aicarattachment1")->name = "gone";
    Start(StraightRun(5), 20);

    PlayerRecording unknownBike = StraightRun(5);
    unknownBike.bike_id = 16;
    EXPECT_FALSE(Start(unknownBike, 20).active);

    game.Run(20);
    EXPECT_EQ(empty.Position(), Point{});
    EXPECT_EQ(hasty.xpos, 2990);
    EXPECT_EQ(GameVars::playerList.size(), 5u);
}

// The base classes have built the game before this constructor puts the peer's address into the
// package, and SetUp plays the level after that.
class RunServer : public Racers {
protected:
    static constexpr const char* getScript = "/Generic_Runs_Admin/GenericRuns_GetRun.php";
    static constexpr const char* addScript = "/Generic_Runs_Admin/GenericRuns_AddRun.php";

    RunServer() {
        Package::Put(
            "data/Deployment.xml",
            fmt::format(
                R"(<data><setting name="run_server" value="{}"/><setting name="run_server_key" value="secret"/></data>)",
                peer.Address("/Generic_Runs_Admin/")));
    }

    // One reply serves both for the index and for every run.
    void Serve(std::string_view index, Http::Form run = {}) {
        run.emplace_back("levels", index);
        peer.Serve(getScript, Http::EncodeForm(run));
    }

    std::vector<std::string> Queries() const {
        std::vector<std::string> queries;
        for (const auto& request : peer.Requests())
            queries.push_back(request.target.substr(request.target.find('?') + 1));
        return queries;
    }

    // The order matters: GetRunsFromBinary reads the file from the package, so it has to be put
    // there first.
    void LoadRunsFile(const Bytes& file) {
        Package::Put(std::string(PlayerRecordings::packedRunsFile), file);
        Game::useLocalRuns = true;
        PlayerRecordings::GetRunsFromBinary();
    }

    Bytes SavedRunsFile() const { return ReadFile(exports.Path() / "runs.bin").value_or(""); }

    // The cast to a reference throws if another screen is showing, which fails the test.
    static std::vector<std::string> ExplorerLines() {
        return dynamic_cast<UI_RunExplorer&>(*UI::currentScreen).ListLines();
    }

    // Replays the only racer from end to end.
    void ExpectRacerAlong(const PlayerRecording& ridden, double tolerance) {
        ASSERT_EQ(GameObjects::CountByName("airacer"), 1);
        const GameObj& racer = *GameObjects::GetGameObjByName("airacer");
        GameVars::useAICatchup = false;  // it would wait for the vehicle at the start
        double worst = 0;
        // The racer moves between recorded items, so each position is held against the nearest one
        // and the worst miss counts. A racer that stood still would miss by little, hence the
        // separate check that it finished; the limit on updates ends the loop if it does not.
        for (int updates = 0; !racer.aiFinishedRace && updates < 3000; ++updates) {
            game.Run(1);
            double nearest = infinity;
            for (const auto& item : ridden.list)
                nearest = std::min(nearest, (Point{item.x, item.y} - racer.Position()).Length());
            worst = std::max(worst, nearest);
        }
        EXPECT_TRUE(racer.aiFinishedRace);
        EXPECT_LT(worst, tolerance);
    }

    LoopbackPeer peer;
    int calls = 0;
    const PlayerRecordings::Callback count = [this] { ++calls; };
};

// The server carries the full form and the file the compact one. That is why the run keeps all its
// items the first time and one in eight the second, and why the racer may then stray 25 instead of
// 8.
TEST_F(RunServer, ARunComesBackThroughTheServerAndTheFileAsARacerOnTheSameLine) {
    ASSERT_TRUE(game.Play("ride 500\npress x\nride 1500 -20\npress x\nride 3100 0\nrun 20\nruns submit"));
    // Copied, because the levels played below start recordings of their own.
    const PlayerRecording ridden = *Vehicle().playerRecording;
    // Makes sure that a jump was recorded; y falls with height, and a flat line would prove
    // little.
    ASSERT_LT(std::ranges::min(ridden.list, {}, &PlayerRecordingItem::y).y, -100);

    const auto submitted = peer.Requests().at(0).form;
    // An index entry has seven fields, with the id first, the time third and the level last. Only
    // run 41 belongs to this level, so it alone is fetched.
    Serve("41,0,1,0,0,0,flat,42,0,1,0,0,0,another", {submitted.begin(), submitted.end()});
    ASSERT_TRUE(game.Play("level 1\nracers server"));
    EXPECT_EQ(Queries().back(), "func=GetRunByID&runid=41");
    EXPECT_EQ(PlayerRecordings::loadedRuns.at(0).list.size(), ridden.list.size());
    ExpectRacerAlong(ridden, 8);
    EXPECT_TRUE(GameObjects::GetGameObjByName("airacer")->playerRecording->actions.front().done);

    PlayerRecordings::SaveRunsToBinary();
    LoadRunsFile(SavedRunsFile());
    EXPECT_EQ(PlayerRecordings::loadedRuns.at(0).list.size(), (ridden.list.size() + 7) / 8);
    EXPECT_EQ(PlayerRecordings::loadedRuns.at(0).time, ridden.time);
    ASSERT_TRUE(game.Play("level 1\nracers"));
    ExpectRacerAlong(ridden, 25);
}

// The name holds characters that form encoding changes. The hash is taken over the raw text, so
// the peer must be able to rebuild it from the decoded fields.
TEST_F(RunServer, ASubmissionIsSignedBeforeItIsEncoded) {
    PlayerRecording run = StraightRun(2);
    run.player_name = "A&B=C +é";
    run.time = 1234;
    PlayerRecordings::SubmitRecording(run);
    FinishRequests();

    auto [method, target, form] = peer.Requests().at(0);
    EXPECT_EQ(target, std::string(addScript) + "?");
    EXPECT_EQ(form.size(), 11u);
    EXPECT_EQ(form["player_name"], run.player_name);
    EXPECT_EQ(form["hash"],
              Md5Hex("A&B=C +éHollowmere1234000flat" + run.RunToString() + "1" + form["timeStamp"] + "secret"));
}

// Fifteen fields make two entries of seven, and the stray 9 is dropped. The second reply has no
// index: it must neither call back nor replace the list that came before.
TEST_F(RunServer, TheIndexTakesWholeEntriesAndOutlastsABadReply) {
    Serve("1,x,60,2,3,4,a b,5,x,120,0,0,0,c,9");
    PlayerRecordings::GetAllRaceData(count);
    FinishRequests();
    EXPECT_EQ(peer.Requests().at(0).form.at("game_name"), "Hollowmere");

    peer.Serve(getScript, "<html>Oops</html>");
    PlayerRecordings::GetAllRaceData(count);
    FinishRequests();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(*PlayerRecordings::serverTrackRaceDataList,
                ElementsAre(Field(&PlayerRecording::levelID, "a b"), Field(&PlayerRecording::time, 120)));
}

// Runs are requested in the order of the list, and the callback comes once, after the last. The
// three requests that follow are made without waiting, and none of them adds a call.
TEST_F(RunServer, RunsComeInOrderAndANewRequestCancelsTheOld) {
    Serve("1,0,0,0,0,0,a");
    PlayerRecordings::LoadRaceDataFromServer_IDList("3,1,2", count);
    FinishRequests();
    EXPECT_THAT(Queries(),
                ElementsAre("func=GetRunByID&runid=3", "func=GetRunByID&runid=1", "func=GetRunByID&runid=2"));
    EXPECT_EQ(calls, 1);

    PlayerRecordings::LoadRaceDataFromServer_IDList("7,8", count);
    PlayerRecordings::GetAllRaceData(count);
    PlayerRecordings::LoadRaceDataFromServer_IDList("", count);
    FinishRequests();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(PlayerRecordings::loadedRuns, IsEmpty());
    EXPECT_FALSE(PlayerRecordings::serverTrackRaceDataList);
}

// The level restarts while the run is still on its way. The reply is stored, but the racer it was
// meant for must not appear in the new level.
TEST_F(RunServer, LateRunsDoNotJoinTheNextLevel) {
    Serve("1,0,0,0,0,0,flat", {{"data", StraightRun(9).RunToString()}});
    PlayerRecordings::serverTrackRaceDataList = {StraightRun(0)};
    Game::GetAllRaceDataCB();
    ASSERT_TRUE(game.Play("level 1\nreplies"));
    EXPECT_EQ(PlayerRecordings::loadedRuns.size(), 1u);
    EXPECT_EQ(GameObjects::CountByName("airacer"), 0);
}

TEST_F(Racers, WithoutAnAddressNothingIsSent) {
    PlayerRecordings::SubmitRecording(StraightRun(2));
    PlayerRecordings::GetAllRaceData({});
    EXPECT_FALSE(Http::IsBusy());
}

// A missing file and a damaged one are logged differently, and a damaged one also clears the runs
// loaded before it.
TEST_F(RunServer, ADamagedRunsFileGivesNoRuns) {
    Game::useLocalRuns = true;
    PlayerRecordings::GetRunsFromBinary();
    EXPECT_TRUE(ErrorLogged("runs.bin is missing"));

    PlayerRecordings::loadedRuns.assign(3, StraightRun(20));
    // One character more than an unsigned 16-bit length can count, so this run is left out and the
    // other two are saved.
    PlayerRecordings::loadedRuns[1].levelID.assign(65536, 'x');
    PlayerRecordings::SaveRunsToBinary();
    const Bytes file = SavedRunsFile();
    LoadRunsFile(file);
    EXPECT_EQ(PlayerRecordings::loadedRuns.size(), 2u);

    const Bytes inflated = Uncompress(file, 1 << 20).value();
    for (const Bytes& damaged :
         {Bytes("runs"), file.substr(0, file.size() - 9), Compress(inflated.substr(0, inflated.size() - 1)),
          Compress(Ints({-1})), Compress(Ints({0x7fffffff}))}) {
        // Without this, the error of an earlier round would satisfy the check below.
        Log::Reset();
        LoadRunsFile(damaged);
        EXPECT_THAT(PlayerRecordings::loadedRuns, IsEmpty());
        EXPECT_TRUE(ErrorLogged("runs.bin is damaged"));
    }
}

// Times count 60 to the second: 3600 is one minute, and the average of 3600 and 60 is 1830, or
// 30.5 seconds. The peer goes on serving both entries after the deletion, so the single line left
// shows that the filter outlasts the reload.
TEST_F(RunServer, TheExplorerListsFiltersAndDeletes) {
    Serve("11,0,3600,2,0,0,flat,12,0,60,3,0,0,empty");
    ASSERT_TRUE(game.Play("screen runexplorer\nrun 30\ntap test1\nreplies\ntap test3"));
    EXPECT_THAT(ExplorerLines(),
                ElementsAre("dbid:11  levelid:flat  carID:2  time= 1.00:00",
                            "---->dbid:12  levelid:empty  carID:3  time= 0.01:00", "average time= 0.30:50"));

    ASSERT_TRUE(game.Play("tap test6\nexpect node.text1.text == Only Showing Level ID:empty\ntap test4\nreplies"));
    EXPECT_THAT(ExplorerLines(), ElementsAre(StartsWith("---->dbid:12"), StartsWith("average")));
    EXPECT_THAT(Queries(),
                ElementsAre(StartsWith("func=GetAll"), "func=DeleteByID&raceid=12", StartsWith("func=GetAll")));
}

// The delay keeps the reply back until the title screen has replaced the explorer. The second
// button's download must still end in a file that holds both runs.
TEST_F(RunServer, RequestsOfTheExplorerFinishAfterItHasGone) {
    peer.Serve(getScript, "levels=11,0,0,0,0,0,flat,12,0,0,0,0,0,flat", std::chrono::milliseconds(100));
    for (const std::string button : {"test1", "test2"}) {
        ASSERT_TRUE(game.Play("screen runexplorer\nrun 30\ntap " + button + "\nscreen title\nrun 1\nreplies"));
    }
    LoadRunsFile(SavedRunsFile());
    EXPECT_EQ(PlayerRecordings::loadedRuns.size(), 2u);
}

}  // namespace
}  // namespace quendral
