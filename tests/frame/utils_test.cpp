/*
 * Pins down the small helpers that the rest of the program leans on: number mapping, angles, text
 * parsing, attributes, tuning variables, debug timers and screen scaling. The tests mostly give
 * odd input, such as empty, missing, reversed or huge values, and compare the result with an exact
 * one. Several helpers keep their result in static state, as the parameter list, the variables,
 * the log's error count, the timers and the screen measures do. Such a test therefore fills or
 * resets that state first and reads it afterwards, and the order of its lines matters.
 */
#include "frame/utils.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "flow/game.h"
#include "frame/engine_debug.h"
#include "frame/maths/seeded_random.h"
#include "frame/maths/vec.h"
#include "frame/start/screen_size.h"
#include "frame/vars.h"
#include "frame/xml_helper.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/storage/xml.h"
#include "support/fixtures.h"

namespace quendral {
namespace {

using testing::ElementsAre;

// The limits are the point of these cases. ScaleTo goes on past its range, so 10 on a scale of 0
// to 5 gives 2, while ScaleToPreLimit clamps the input first and stays at 10 or 50. With the
// bounds reversed, LimitNumber gives the upper argument, 3. DP2 rounds up to the next hundredth:
// 0.07 times 100 is just above 7 as a double, so it becomes 0.08, and -1.005 rises to -1.
// NearestSuperiorPow2 stops at 8192, so its result can be smaller than its input.
TEST(Utils, MapsClampsAndRounds) {
    const struct {
        const char* what;
        // Integer results are multiplied by 1.0 in the table because a braced initializer refuses
        // to narrow an int variable or return value to double.
        double result, expected;
    } cases[] = {
        {"ScaleTo inside", Utils::ScaleTo(0, 1, 0, 5, 2.5), 0.5},
        {"ScaleTo beyond", Utils::ScaleTo(0, 1, 0, 5, 10), 2},
        {"ScaleToPreLimit above", Utils::ScaleToPreLimit(50, 10, 0, 100, 150), 10},
        {"ScaleToPreLimit below", Utils::ScaleToPreLimit(50, 10, 0, 100, -5), 50},
        {"LimitNumber", Utils::LimitNumber(3, 10, 12), 10},
        {"LimitNumber, min above max", Utils::LimitNumber(10, 3, 5), 3},
        {"AddIntAndLoop over the top", 1.0 * Utils::AddIntAndLoop(0, 4, 4, 1), 0},
        {"AddIntAndLoop under the bottom", 1.0 * Utils::AddIntAndLoop(0, 4, 0, -1), 4},
        {"AddIntAndLoop by two", 1.0 * Utils::AddIntAndLoop(0, 4, 3, 2), 0},
        {"MoveNumberAtoB", Utils::MoveNumberAtoB(0, 10, 3), 3},
        {"MoveNumberAtoB arrives", Utils::MoveNumberAtoB(9, 10, 3), 10},
        {"MoveNumberAtoB there", Utils::MoveNumberAtoB(5, 5, 1), 5},
        {"DP2 rounds up", Utils::DP2(1.001), 1.01},
        {"DP2 toward zero", Utils::DP2(-1.005), -1},
        {"DP2 of a double above 7", Utils::DP2(0.07), 0.08},
        {"NearestSuperiorPow2 of 0", 1.0 * Utils::NearestSuperiorPow2(0), 2},
        {"NearestSuperiorPow2 of 1", 1.0 * Utils::NearestSuperiorPow2(1), 2},
        {"NearestSuperiorPow2 of 3", 1.0 * Utils::NearestSuperiorPow2(3), 4},
        {"NearestSuperiorPow2 of a power", 1.0 * Utils::NearestSuperiorPow2(4096), 4096},
        {"NearestSuperiorPow2 above a power", 1.0 * Utils::NearestSuperiorPow2(4097), 8192},
        {"NearestSuperiorPow2 is capped", 1.0 * Utils::NearestSuperiorPow2(20000), 8192},
        {"RandBetweenInt of one value", 1.0 * Utils::RandBetweenInt(3, 3), 3},
    };
    for (const auto& test : cases) EXPECT_EQ(test.result, test.expected) << test.what;

    // Lists of no element and of one have a single possible order, so a shuffle of them can be
    // compared exactly.
    std::vector<int> none;
    std::vector<int> one{4};
    EXPECT_TRUE(Utils::RandomiseArray(none).empty());
    EXPECT_THAT(Utils::RandomiseArray(one), ElementsAre(4));
}

// Both bounds of qsort are indices and inclusive: 1 to 3 sorts the 3, 2, 1 in the middle, and the
// 9 and 0 around them must stay where they are. The third argument of bsearch changes the answer
// for the same list and value, from 1 to 4.
TEST(Utils, SortsShortRangesToo) {
    std::vector<double> list{9, 3, 2, 1, 0};
    Utils::qsort(list, 1, 3);
    EXPECT_THAT(list, ElementsAre(9, 1, 2, 3, 0));
    EXPECT_EQ(Utils::bsearch(list, 9), 1);
    EXPECT_EQ(Utils::bsearch(list, 9, 0), 4);
}

TEST(Utils, ChanceCoversItsRangeAndTheSeededKindRepeats) {
    // The set drops repeats and iterates in ascending order, so it can be compared with the whole
    // range. Both ends belong to it; with even chances, a thousand draws miss one of four values
    // with a probability far too small to matter.
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Utils::RandBetweenInt(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    // A range whose end lies below its start gives the start.
    EXPECT_EQ(Utils::RandBetweenInt(0, -1), 0);
    // Each value is the one before times 16807, modulo 2^31 - 1: from seed 1 come 16807, then
    // 16807 squared, and so on. Every draw moves the shared state on, so the three must be taken
    // in this order right after seeding.
    SeededRandom::SetSeed(1);
    for (const std::uint32_t expected : {16807, 282475249, 1622650073}) EXPECT_EQ(SeededRandom::GetInt(), expected);
}

TEST(Utils, WrapsAnyAngle) {
    EXPECT_EQ(Utils::NormalizeRot(-0.5), twoPi - 0.5);
    EXPECT_EQ(Utils::NormalizeRot(7), 7 - twoPi);
    // A full turn is left as it is and not folded to 0, so the range includes both ends.
    EXPECT_EQ(Utils::NormalizeRot(twoPi), twoPi);
    // Infinity less a turn is still infinity, so no amount of subtracting would bring it into
    // range; it is handed back unchanged.
    EXPECT_EQ(Utils::NormalizeRot(infinity), infinity);
    // Neighbouring doubles near 1e300 lie far more than a turn apart, so taking off one turn at a
    // time would change nothing and never end. Only the range is checked here, and likewise for
    // the Vec below.
    EXPECT_LE(std::abs(Utils::NormalizeRot180(-1e300)), pi);
    EXPECT_EQ(Utils::DegToRad(180), pi);
    EXPECT_EQ(Utils::RadToDeg(pi), 180);
    Vec huge{1e300, 1};
    huge.NormalizeRot();
    EXPECT_TRUE(huge.rot >= 0 && huge.rot <= twoPi);
}

TEST(Utils, MeasuresSidesLengthsAndCorners) {
    // All the points lie on y = 0, which pins the borderline case: a point on the line itself
    // counts as true.
    EXPECT_TRUE(Utils::SideOfLine(0, 0, 10, 0, 5, 0));
    // The length is left squared, 9 + 16 = 25, so it may only be compared with other squared
    // lengths.
    EXPECT_EQ(Utils::GetLength(3, 4), 25);
    // The corners may come in either order, and both belong to the rectangle: the width is 10 - 5
    // + 1 = 6 and the height 20 - 8 + 1 = 13.
    EXPECT_EQ(Utils::RectangleFromCoords(10, 20, 5, 8), (Rect{5, 8, 6, 13}));
    EXPECT_TRUE(Utils::PointArrayFromString("").empty());
    const std::vector<Point> odd = Utils::PointArrayFromString("1,x");
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].x, 1);
    EXPECT_TRUE(std::isnan(odd[0].y));
}

// A bare name is a flag: true as a boolean, NaN as a number, with no value. An empty value is
// present, so c gives 0 and not the default 7. A value ends at a second '=', the later of two
// equal names wins the lookup though both stay listed, and only lower-case "true" is true here,
// unlike in XmlHelper. The trailing comma makes the empty name exist without listing it.
TEST(Params, TellFlagsEmptyValuesAndMissingKeysApart) {
    Utils::GetParams("a=1,b,c=,k=x=y,a=2,t=True,");
    EXPECT_EQ(Utils::GetParamNumber("a"), 2);
    EXPECT_TRUE(Utils::GetParamBool("b"));
    EXPECT_TRUE(std::isnan(Utils::GetParamNumber("b")));
    EXPECT_EQ(Utils::GetParamInt("c", 7), 0);
    EXPECT_EQ(Utils::GetParam("k"), "x");
    EXPECT_FALSE(Utils::GetParamBool("t", true));
    EXPECT_EQ(Utils::GetParam("d", "x"), "x");
    EXPECT_TRUE(Utils::GetParamExists(""));
    EXPECT_THAT(Utils::ParamNames(), ElementsAre("a", "b", "c", "k", "a", "t"));
    EXPECT_THAT(Utils::ParamValues(), ElementsAre("1", std::nullopt, "", "x", "2", "True"));

    // The next GetParams replaces the current list, so a caller that still needs the old one has
    // to keep its dictionary and read it through the Dict form.
    const ParamDictionary kept = Utils::paramDictionary;
    Utils::GetParams("");
    EXPECT_FALSE(Utils::GetParamExists("a"));
    EXPECT_EQ(Utils::GetParamIntDict(kept, "a"), 2);

    // Parsing alone leaves the current list untouched; the result takes effect only with
    // UseParams.
    const ParsedParamList parsed = Utils::ParseParams("a=5,b,");
    EXPECT_FALSE(Utils::GetParamExists("a"));
    Utils::UseParams(parsed);
    EXPECT_EQ(Utils::GetParamNumber("a"), 5);
    EXPECT_THAT(Utils::ParamNames(), ElementsAre("a", "b"));

    // Spaces stay part of the name, so the key is "a " and a lookup of "a" falls back to the
    // default, while the number is read past its leading space.
    Utils::GetParams("a = 1");
    EXPECT_EQ(Utils::GetParamNumber("a "), 1);
    EXPECT_EQ(Utils::GetParam("a", "none"), "none");
}

// Counts are in ticks of a sixtieth of a second, and the last two digits are hundredths: 3723 is
// 62 seconds and 3 ticks, so 1 minute, 2 seconds and 3 / 60 = 05 hundredths.
TEST(Utils, WritesTimesPlacesAndDecimals) {
    const std::pair<int, const char*> times[] = {
        {0, "0.00:00"}, {59, "0.00:98"}, {60, "0.01:00"}, {3723, "1.02:05"}, {36000, "10.00:00"}};
    for (const auto& [count, text] : times) EXPECT_EQ(Utils::CounterToMinutesSecondsMilisecondsString(count), text);
    // With false the joined text is not rebuilt: the answer is still that of 36000, the last entry
    // of the loop above, while secondsString already holds the second of this 60. Reordering the
    // table would break this line.
    EXPECT_EQ(Utils::CounterToMinutesSecondsMilisecondsString(60, false), "10.00:00");
    EXPECT_EQ(Utils::secondsString, "01");
    EXPECT_EQ(Utils::CounterToMinutesSecondsString(3900), "1:5");
    // Places count from 0, and 11th must escape the rule that gives 1st.
    const std::pair<int, const char*> places[] = {{0, "1st"}, {2, "3rd"}, {10, "11th"}, {19, "20th"}};
    for (const auto& [place, text] : places) EXPECT_EQ(Utils::GetCardinalString(place), text);
    const std::pair<double, const char*> decimals[] = {{1.5, "1.50"}, {2, "2.00"}, {1.001, "1.01"}};
    for (const auto& [value, text] : decimals) EXPECT_EQ(Utils::NumberToString2DP(value), text);
    // Only the first space goes.
    EXPECT_EQ(Utils::RemoveWhiteSpace("a b c"), "ab c");
}

TEST(Utils, ReadsColoursCellsAndPointLists) {
    // Each offset is the colour's part less 255: 80 in hexadecimal is 128, giving -127, and the
    // full red keeps its default of 0. In the short "f" below, the missing blue part counts as 0;
    // read as one whole number it would give 15 - 255 = -240.
    EXPECT_EQ(Utils::HexStringToColorTransform("FF8000"), (ColorTransform{.greenOffset = -127, .blueOffset = -255}));
    EXPECT_EQ(Utils::HexStringToColorTransform("f")->blueOffset, -255);
    EXPECT_EQ(Utils::HexStringToInt("1z"), 15);
    EXPECT_THAT(Utils::HexArrayFromString("a19"), ElementsAre(0, 1, 9));
    EXPECT_THAT(Utils::HexArrayFromString("0190"), ElementsAre(0, 1, 9, 0));
    EXPECT_THAT(Utils::PointArrayFromString("1,2, 3,4"), ElementsAre(Point{1, 2}, Point{3, 4}));
    // A list with a number left over gives no points at all, whereas GetAttrPoint takes the first
    // two of three.
    EXPECT_TRUE(Utils::PointArrayFromString("1,2,3").empty());
}

TEST(Utils, TurnsAndMovesLikeTheMatrixItReads) {
    const double angle = 0.5;
    // AppendRotation takes degrees, hence the conversion; the detour through degrees costs a
    // little precision, so the entries are compared with a tolerance.
    const Matrix flat = Utils::Matrix3dToMatrix(Matrix3D().AppendRotation(Utils::RadToDeg(angle)));
    const double expected[] = {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
    const double got[] = {flat.a, flat.b, flat.c, flat.d};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], expected[i], 1e-12) << i;

    const Matrix3D moved = Matrix3D().AppendTranslation(10, 20);
    EXPECT_EQ(Utils::Matrix3dTransformPoint(moved, {1, 2}), (Point{11, 22}));
    EXPECT_EQ(Utils::Matrix3dTransformRectangle(moved, {1, 2, 3, 4}), (Rect{11, 22, 3, 4}));
    // The corners are turned and not put in order again: (1, 2) and (4, 6) land near (-1, -2) and
    // (-4, -6), so the width is about -3 and the height -4. Code that takes such a rectangle must
    // cope with negative sizes.
    const Rect turned = Utils::Matrix3dTransformRectangle(Matrix3D().AppendRotation(180), {1, 2, 3, 4});
    EXPECT_LT(turned.width, 0);
    EXPECT_LT(turned.height, 0);
}

// The default stands in only for an absent attribute. An empty one is read as a value: 0, false,
// or a point whose y is NaN. Text that is present but not a form of "true" is false even when the
// default is true.
TEST(XmlHelper, AnEmptyAttributeIsNotAbsent) {
    EXPECT_EQ(XmlHelper::GetAttrNumber("", 5), 0);
    EXPECT_EQ(XmlHelper::GetAttrNumber(std::nullopt, 5), 5);
    EXPECT_FALSE(XmlHelper::GetAttrBoolean("", true));
    EXPECT_TRUE(XmlHelper::GetAttrBoolean("TRUE"));
    EXPECT_TRUE(std::isnan(XmlHelper::GetAttrPoint("3").y));
    EXPECT_TRUE(std::isnan(XmlHelper::GetAttrPoint("").y));
    EXPECT_EQ(XmlHelper::GetAttrPoint(std::nullopt), Point());
    EXPECT_EQ(XmlHelper::GetAttrPoint("1, 2"), (Point{1, 2}));
    EXPECT_EQ(XmlHelper::GetAttrPoint("1,2,3"), (Point{1, 2}));
    for (const char* text : {"true", "True"}) EXPECT_TRUE(XmlHelper::GetAttrBoolean(text)) << text;
    for (const char* text : {"1", "yes", "false"}) EXPECT_FALSE(XmlHelper::GetAttrBoolean(text, true)) << text;
    // Whole numbers are cut toward zero, and the text is read as a full number first, so "1e3" is
    // 1000 and not 1.
    const std::pair<const char*, int> whole[] = {{"3.9", 3}, {"-3.9", -3}, {"1e3", 1000}, {"", 0}};
    for (const auto& [text, value] : whole) EXPECT_EQ(XmlHelper::GetAttrInt(text, 5), value) << text;
    EXPECT_EQ(XmlHelper::GetAttrInt(7.8), 7);
    EXPECT_EQ(XmlHelper::GetAttrString("", "x"), "");
}

TEST(XmlHelper, WritesWhatReadsBack) {
    const std::string value = "<\"R&D\">";
    EXPECT_EQ(XmlDocument::Parse("<a" + XmlHelper::Attr("v", value) + "/>").Root().Attribute("v"), value);
    // An attribute starts with a space unless the third argument is false, so that it can follow a
    // tag's name directly. An absent value is written as the word null and would read back as that
    // text.
    EXPECT_EQ(XmlHelper::Attr("v", std::nullopt, false) + XmlHelper::Attr("w", 2.0), "v=\"null\" w=\"2\"");
    EXPECT_EQ(XmlHelper::Attr("a", "x&y") + XmlHelper::Attr("b", 3) + XmlHelper::Attr("c", true),
              " a=\"x&amp;y\" b=\"3\" c=\"true\"");
}

TEST(Vars, TheLastOfANameWinsAndAMissingNameIsLoggedOnce) {
    Log::Reset();
    Vars::InitFromXml(XmlDocument::Parse(R"(<data><variable name="a" value="1"/><variable name="a" value="-3.9"/>
                                            <variable name="list" value="1, 2"/></data>)")
                          .Root());
    EXPECT_EQ(Vars::GetVarAsInt("a"), -3);
    EXPECT_THAT(Vars::GetVarAsArray("list"), ElementsAre("1", " 2"));
    // The variable exists, so its unreadable text gives NaN and not the default. Names are
    // case-sensitive, which makes "A" below a missing one.
    EXPECT_TRUE(std::isnan(Vars::GetVarAsNumberWithDefault("list", 4)));
    EXPECT_EQ(Vars::GetVarAsNumberWithDefault("A", 4), 4);
    EXPECT_EQ(Vars::GetVarAsNumber("A"), 0);
    EXPECT_THAT(Vars::GetVarAsArray("A"), ElementsAre(""));
    // Several lookups of "A" came before this, and together they log one error.
    EXPECT_EQ(Log::ErrorCount(), 1);
}

// The declared type decides what is checked: text passes as it is, a number is checked whole, and
// an array element by element, so "1,x,1e10" logs two errors. Hexadecimal and trailing letters
// count as no number, though other readers may accept a part of them.
TEST(Vars, ANumberThatIsNoneOrOutOfRangeIsLoggedAndStillTaken) {
    const struct {
        const char* type;
        const char* value;
        int errors;
    } cases[] = {
        {"number", "-72.5", 0}, {"number", "1e9", 0},      {"array", "340, 280,220", 0}, {"text", "12abc", 0},
        {"number", "nan", 1},   {"number", "Infinity", 1}, {"number", "1e308", 1},       {"number", "0x10", 1},
        {"number", "12abc", 1}, {"array", "1,x,1e10", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The error count is shared and adds up, so each case has to start from zero.
        Log::Reset();
        Vars::InitFromXml(XmlDocument::Parse(
                              fmt::format(R"(<data><variable name="v" type="{}" value="{}"/></data>)", c.type, c.value))
                              .Root());
        EXPECT_EQ(Log::ErrorCount(), c.errors);
        EXPECT_EQ(ErrorLogged("The tuning variable v has"), c.errors > 0);
        EXPECT_EQ(Vars::GetVarAsString("v"), c.value);
    }
}

TEST(Vars, TheShippedFileDefinesEveryTuningKeyAndEveryPointHasTwoNumbers) {
    // Every key of the tuning table, whether the game, its tools or a consistency check reads it.
    const std::string table =
        "gravity camera_intro_time camera_pos_damping camera_zoom_carvel_max camera_zoom_carvel_min "
        "camera_zoom_damping camera_zoom_max camera_zoom_min bullet_resistance hydrant_delay hydrant_force "
        "hydrant_time ai_intital_boost_max ai_intital_boost_time ostrevane_nitrotime_a ostrevane_nitrotime_acc "
        "ostrevane_nitrotime_vel parking_carMaxHealth boostbomb_x0 boostbomb_x1 boostbomb_y0 boostbomb_y1 "
        "beachball_framemultiplier beachball_slowdown football_framemultiplier football_slowdown "
        "golfball_framemultiplier golfball_slowdown melon_framemultiplier melon_slowdown metalcrate_slowdown "
        "trailer_friction rescuepassenger_accel rescuepassenger_maxspeed zombie_accel zombie_maxspeed "
        "zombie_turnspeed bridge_health_0 bridge_health_1 bridge_health_decline_car_0 bridge_health_decline_car_1 "
        "bridge_health_decline_car_2 invisible_mine_detection_distance flame_off_time screentint_mult_alpha "
        "screentint_mult_0 screentint_mult_1 screentint_mult_2 enemy_bullet_speeds enemy_bullet_timers "
        "rock_resistance water_resistance mineforce mineangforce angvel_slowdown linear_damping "
        "boostMaxMultiplier boostMaxAccAdd boostMaxVelAdd boostMinAccAdd boostMinVelAdd boost_stat_multiplier_a "
        "boost_stat_multiplier_b extraaccel_tovel extratopspeed_tovel player_pedal_acc player_pedal_decel_acc "
        "player_pedal_maxvel tavrinTest_brake_a tavrinTest_brake_b tavrinTest_jump_angle tavrinTest_maxyvel "
        "tavrinTest_torque_a tavrinTest_torque_b tavrinTest_torque_air_a tavrinTest_torque_air_b "
        "ostrevane_accel_a ostrevane_accel_b ostrevane_jumpvel_a ostrevane_jumpvel_b ostrevane_maxvel_a "
        "ostrevane_maxvel_b ostrevane_nitroaccel_a ostrevane_nitrospeed_a ostrevane_nitrospeed_b "
        "ostrevane_slammaxvel ostrevane_slamxacc ostrevane_slamyacc ostrevane_slam_maxheight "
        "ostrevane_slam_minheight uiCatchup_DistOffset uiCatchup_MaxD uiCatchup_MaxS uiCatchup_MinusMaxD "
        "uiCatchup_MinusMaxS stats_character_percent stats_upgrade_percent stunt_mintime_airtime "
        "stunt_mintime_upsidedown stunt_mintime_wheelie stuntvalue_airtime stuntvalue_backloop "
        "stuntvalue_frontloop stuntvalue_frontwheelie stuntvalue_rearwheelie stuntvalue_perfectlanding "
        "stuntvalue_upsidedown drubbin_title_x drubbin_title_y drubbin_title_scale";
    // The literals above join into one string, so each but the last needs its closing space;
    // without it two keys would merge into one that no file defines.
    std::vector<std::string> keys;
    std::istringstream words(table);
    for (std::string key; words >> key;) keys.push_back(key);
    for (int level = 1; level <= 24; ++level) keys.push_back(fmt::format("level{}", level));
    std::vector<std::string> points;
    for (const char* family : {"aerialpos", "nitropos", "haddockpos"}) {
        for (int bike = 0; bike < 16; ++bike) points.push_back(fmt::format("{}{}", family, bike));
    }

    // The reset comes before the load, so that the zero expected at the end covers the loading as
    // well as the lookups.
    Log::Reset();
    Vars::InitOnce();
    for (const std::string& key : keys) {
        const Var* var = Vars::GetVar(key);
        EXPECT_TRUE(var != nullptr && !var->valueString.empty()) << key;
    }
    for (const std::string& key : points) {
        const Var* var = Vars::GetVar(key);
        // These are assertions that stop the test, because the next lines use the pointer and the
        // two elements.
        ASSERT_NE(var, nullptr) << key;
        ASSERT_EQ(var->valueArray.size(), 2U) << key;
        for (const std::string& number : var->valueArray) EXPECT_FALSE(std::isnan(TextToNumber(number))) << key;
    }
    // The levels' play order names each of the 24 once.
    std::vector<int> order;
    for (int level = 1; level <= 24; ++level) order.push_back(Vars::GetVarAsInt(fmt::format("level{}", level)));
    // Once sorted, 24 values equal 1 to 24 only if none repeats: with two 3s and no 4, the fourth
    // place would hold 3.
    std::ranges::sort(order);
    for (int place = 0; place < 24; ++place) EXPECT_EQ(order[place], place + 1);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(EngineDebug, TimesOnlyWithBothSwitchesAndEndsEveryTimerOfAName) {
    EngineDebug::debugMode = 4;
    EXPECT_TRUE(EngineDebug::IsSet(5));
    EXPECT_FALSE(EngineDebug::IsSet(3));
    EngineDebug::debugMode = 0;

    EngineDebug::InitOnce();
    EngineDebug::useTimers = true;
    for (const bool developer : {false, true}) {
        Game::usedebug = developer;
        EngineDebug::StartTimers();
        // The same name is timed twice, and each start keeps an entry of its own, so both the
        // first and the second string are filled.
        for (int pair = 0; pair < 2; ++pair) {
            EngineDebug::StartTimer("renderui");
            EngineDebug::EndTimer("renderui");
        }
        // The strings are built from the finished timers, so they are read only after the timers
        // stop and CreateGetTimerStrings has run.
        EngineDebug::StopTimers();
        EngineDebug::CreateGetTimerStrings();
        EXPECT_EQ(EngineDebug::GetTimerString(1), developer ? "renderui : 0" : "");
        EXPECT_EQ(EngineDebug::GetTimerString(2), developer ? "renderui : 0" : "");
        EXPECT_EQ(EngineDebug::timerStrings.size(), developer ? 10u : 0u);
    }
    // Ten strings have indices 0 to 9, so 10 is just past the end and gives an empty text.
    EXPECT_EQ(EngineDebug::GetTimerString(10), "");
    // Both switches are static and would stay on for later tests.
    Game::usedebug = false;
    EngineDebug::useTimers = false;
}

// The scale is the smaller of width / 800 and height / 512, with the longer side taken as the
// width, so a portrait screen measures like a landscape one. For 1920 by 1080 that is 1080 / 512 =
// 2.109375; the picture is 800 times that, 1687.5 wide, and half of the remaining 232.5 is the
// offset, 116.25.
TEST(ScreenSize, CentresTheDesignAreaAndClampsThePointer) {
    const struct {
        int width, height;
        double scale, visibleW, visibleH, xOffset, yOffset;
    } screens[] = {
        {1920, 1080, 2.109375, 1687.5, 1080, 116.25, 0},
        {1080, 1920, 2.109375, 1687.5, 1080, 116.25, 0},
        {1024, 768, 1.28, 1024, 655.36, 0, 56.32},
        {800, 512, 1, 800, 512, 0, 0},
    };
    for (const auto& screen : screens) {
        ScreenSize::Calculate(screen.width, screen.height);
        const double got[] = {ScreenSize::fullScreenScale, ScreenSize::visibleW, ScreenSize::visibleH,
                              ScreenSize::fullScreenScaleXOffset, ScreenSize::fullScreenScaleYOffset};
        const double expected[] = {screen.scale, screen.visibleW, screen.visibleH, screen.xOffset, screen.yOffset};
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << screen.width << " " << i;
    }

    // The loop left the measures of its last screen behind, so they are set again. The picture now
    // spans 116.25 to 1803.75: 50 and 1900 fall in the side bars and clamp to 0 and 800, and 960
    // gives (960 - 116.25) / 2.109375 = 400.
    ScreenSize::Calculate(1080, 1920);
    EXPECT_EQ(ScreenSize::GetScaledMousePosX(50), 0);
    EXPECT_DOUBLE_EQ(ScreenSize::GetScaledMousePosX(960), 400);
    EXPECT_EQ(ScreenSize::GetScaledMousePosX(1900), 800);
    // Unlike the pointer's position, this conversion is not clamped and passes 1 beyond the edge.
    EXPECT_GT(ScreenSize::XtoUnit(2000), 1);
}

}  // namespace
}  // namespace quendral
