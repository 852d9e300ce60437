// The whole program started as the game starts it, up to its first menu.
#include <gtest/gtest.h>

#include "flow/game.h"
#include "frame/external_data.h"
#include "frame/main.h"
#include "support/running_game.h"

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

}  // namespace
}  // namespace quendral
