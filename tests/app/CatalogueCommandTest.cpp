// `aileron catalogue`: the printed JSON is the catalogue the game plays with.
#include "app/CatalogueCommand.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace ail {
namespace {

// Runs the command with no words and parses what it wrote to standard output. Text that is not
// valid JSON makes parse throw, which fails the calling test. The status uses EXPECT because the
// ASSERT macros need a function returning void.
nlohmann::json PrintedCatalogue() {
  testing::internal::CaptureStdout();
  const int status = app::RunCatalogueCommand({});
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  return nlohmann::json::parse(out);
}

TEST(CatalogueCommand, PrintsTheEconomyAndProgressionTables) {
  const nlohmann::json c = PrintedCatalogue();
  EXPECT_EQ(c["maxFuel"], 20);
  // Above the 32-bit signed limit of 2,147,483,647, so the value must survive printing as a 64-bit
  // integer.
  EXPECT_EQ(c["fuelTicks"], 3'000'000'000LL);
  // The size checks stop the test before an index could run past the end of a const array.
  ASSERT_EQ(c["planeData"].size(), 14u);
  const nlohmann::json& plane8 = c["planeData"][8];
  EXPECT_EQ(plane8["priceFund"], 800'000);
  EXPECT_EQ(plane8["time"], 3LL * 480 * 600'000'000);
  EXPECT_FLOAT_EQ(plane8["basePower"].get<float>(), 48.0f);
  EXPECT_EQ(plane8["upgradeData"][2]["priceFund"], 240'000);
  EXPECT_EQ(plane8["upgradeData"][4]["priceDiamond"], 400);
  EXPECT_EQ(c["planeData"][13]["upgradeData"][3]["priceDiamond"], 120);
  EXPECT_FLOAT_EQ(c["planeData"][12]["basePower"].get<float>(), 20.0f);

  ASSERT_EQ(c["campaignData"].size(), 3u);
  EXPECT_EQ(c["campaignData"][0]["missionData"].size(), 10u);
  const nlohmann::json& mission15 = c["campaignData"][1]["missionData"][15];
  EXPECT_EQ(mission15["hangerPlanes"], nlohmann::json({4, 13, 6, 8}));
  EXPECT_EQ(mission15["unlockGold"], 30);
  EXPECT_FLOAT_EQ(mission15["PV"].get<float>(), 46.0f);

  ASSERT_EQ(c["sceneUnlock"].size(), 5u);
  // Compares the whole object, so an extra or missing key fails as well.
  EXPECT_EQ(c["sceneUnlock"][3], nlohmann::json({{"theatre", 3}, {"gameMode", 1}, {"missionID", 13}}));
  ASSERT_EQ(c["goldReward"].size(), 15u);
  EXPECT_EQ(c["goldReward"][4]["gold"], 10);
  EXPECT_EQ(c["goldReward"][9], nlohmann::json({{"gameMode", 1}, {"missionID", 19}, {"percent", 100}, {"gold", 50}}));
}

TEST(CatalogueCommand, RefusesExtraWords) {
  // Must exist before the command runs in order to catch its message.
  LogCapture log;
  EXPECT_EQ(app::RunCatalogueCommand({"planes"}), 2);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().back().find("takes no words"), std::string::npos);
}

}  // namespace
}  // namespace ail
