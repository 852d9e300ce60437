// The whole program started as the game starts it, up to its first menu.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "flow/game.h"
#include "frame/external_data.h"
#include "frame/main.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "support/fixtures.h"
#include "support/running_game.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

const XmlDocument* const releasedHolders[] = {
    &ExternalData::xml,          &ExternalData::PolyMaterialsXML,  &ExternalData::GameLayersXML,
    &ExternalData::MaterialsXML, &ExternalData::ObjectParamsXML,   &ExternalData::LayoutTemplatesXML,
    &ExternalData::VehiclesXML,  &ExternalData::TopDownCarDataXML,
};

TEST(StartUp, KeepsOnlyTheLevelsParsedAndMeasuresTheFrameRate) {
    RunningGame game;
    EXPECT_TRUE(ExternalData::levelsXml);
    for (size_t i = 0; i < std::size(releasedHolders); ++i) EXPECT_FALSE(*releasedHolders[i]) << i;

    game.Run(130);
    EXPECT_NEAR(Game::main->fps, 60, 0.01);

    bool completed = false;
    ExternalData::Load([&completed] { completed = true; });
    EXPECT_TRUE(completed);
    for (const XmlDocument* holder : releasedHolders) EXPECT_TRUE(*holder);
}

// A levels file too large for its records to be held is refused before it is read, and left as it is.
TEST(StartUp, RefusesALevelsFileTooLargeToHold) {
    const TempDir data;
    for (const char* name : {"Levels.xml", "Levels_Data.xml", "Templates_Data.xml"}) {
        const auto file = data.Path() / name;
        ASSERT_FALSE(WriteFile(file, R"(<data><level id="k" name="kept" /></data>)"));
        // The rest of the file is a hole, which takes no room on the disk.
        std::filesystem::resize_file(file, Levels::largestFile + 1);
        EXPECT_THAT(
            [&data] {
                RunningGame game({"--data", data.Path().string()});
            },
            testing::ThrowsMessage<FatalError>(testing::StrEq(
                fmt::format("{}: it holds 129 MB, more than the 128 MB that a file of levels or templates may hold",
                            file.string()))))
            << name;
        EXPECT_EQ(std::filesystem::file_size(file), Levels::largestFile + 1);
        std::filesystem::remove(file);
    }
}

// So is one of more elements or values than their records could be held for, however small each is. Every element
// counts, nested or not, and no closing tag does; every attribute counts, and every parameter within one.
TEST(StartUp, RefusesALevelsFileOfMoreRecordsThanCouldBeHeld) {
    const auto repeated = [](std::string_view head, std::string_view row, size_t rows, std::string_view tail) {
        std::string text(head);
        text.reserve(head.size() + row.size() * rows + tail.size());
        for (size_t i = 0; i < rows; ++i) text += row;
        return text + std::string(tail);
    };
    const auto objects = [&](size_t rows) {
        return repeated(R"(<data><level id="k" name="kept">)", "<obj/>", rows, "</level></data>");
    };
    const auto parameters = [&](size_t count) {
        return repeated(R"(<data><level id="k" name="kept" displayname="k"><obj type="t" x="0" y="0" params=")", "p=,",
                        count, R"("/></level></data>)");
    };
    const struct {
        std::string atTheBound, overIt;
        const char* refusal;
    } cases[] = {
        {objects(Levels::mostElements - 2), objects(Levels::mostElements - 1),
         "it holds 2,000,001 elements, more than the 2,000,000 that a file of levels or templates may hold"},
        {parameters(Levels::mostValues - 7), parameters(Levels::mostValues - 6),
         "it holds 10,000,001 values, more than the 10,000,000 that a file of levels or templates may hold"},
    };
    for (const auto& [atTheBound, overIt, refusal] : cases) {
        EXPECT_EQ(Levels::UnreadableText(atTheBound), "") << refusal;
        const TempDir data;
        const auto path = data.Path() / "Levels.xml";
        ASSERT_FALSE(WriteFile(path, overIt));
        EXPECT_THAT(
            [&data] {
                RunningGame game({"--data", data.Path().string()});
            },
            testing::ThrowsMessage<FatalError>(testing::StrEq(fmt::format("{}: {}", path.string(), refusal))));
    }
}

// What is counted: every element that opens a record, known or not, and a declaration or comment; every value of one,
// quoted parameters included, and those that the editor writes of the record when the element leaves them out (here
// a level's id, name and display name, and an ungrouped object's type and place). The editor's groups, rows and
// headers count for nothing, and neither do as many of their values as the editor writes in them; a '<' or '>' within
// quotes opens and closes nothing.
TEST(StartUp, CountsTheRecordsThatALevelsFileIsReadInto) {
    const struct {
        const char* text;
        size_t elements, values, layout;
    } cases[] = {
        {R"(<?xml version="1.0"?><data><level id="1"><obj type="a" params="p=1,q=2"/></level></data>)", 4, 10, 0},
        {R"(<data><level><objgroup name="c"><obj/></objgroup><joints></joints></level></data>)", 3, 3, 2},
        {R"(<data><level><line><points a="0,0"/><points a="1,1"/></line></level></data>)", 3, 3, 2},
        {R"(<data><level><map minx="1" maxx="2" miny="3" maxy="4" cellw="5" cellh="6"><mapdata a="1"/></map>)"
         R"(<backgroundlevel id="x"/><marrowby gold="1" fail="2"/></level></data>)",
         2, 3, 4},
        {R"(<data><objgroup name="c" extra="1"/><points a="1" b="2" c="3"/></data>)", 1, 3, 2},
        {R"(<data><obj params="<map a=1,b=2>" /><obj name='<joints x="1">'/><objgroup/></data>)", 3, 11, 1},
        {R"(<data><obj/><unknown_wrapper_of_a_long_name a="1"/><!-- <obj a="1"> --></data>)", 4, 5, 0},
    };
    for (const auto& [text, elements, values, layout] : cases) {
        const auto counted = Levels::CountRecords(text);
        EXPECT_EQ(std::tuple(counted.elements, counted.values, counted.layout), std::tuple(elements, values, layout))
            << text;
    }
    // Groups and rows alone are bounded too, so that a file of nothing else is refused before it is parsed.
    EXPECT_EQ(Levels::TooManyRecords({0, 0, Levels::mostLayout}), "");
    EXPECT_NE(Levels::TooManyRecords({0, 0, Levels::mostLayout + 1}), "");
}

}  // namespace
}  // namespace quendral
