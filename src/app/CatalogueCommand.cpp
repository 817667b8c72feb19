/*
 * Turns the static tables of GameData into one JSON object on standard output. RunCatalogueCommand
 * fills the tables with GameData::Init, then CatalogueJson walks them and has AircraftJson and
 * MissionJson build the rows. Positions in the tables become the numbers and indices in the
 * output, so reordering a table changes what a reader sees. The ordered JSON type keeps keys in
 * the order they are written here.
 */
#include "app/CatalogueCommand.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "platform/core/Log.h"

namespace ail::app {
namespace {

using Json = nlohmann::ordered_json;

// A single-precision value as the shortest decimal that reads back as it (0.16, not
// 0.1599999964237213), since JSON numbers are read as doubles.
double Single(float value) {
  char text[32];
  // to_chars writes no terminator, so one byte of the buffer is held back for the '\0' that strtod
  // needs.
  const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

Json Singles(const std::vector<float>& values) {
  Json list = Json::array();
  for (float value : values) list.push_back(Single(value));
  return list;
}

Json AircraftJson(size_t number, const PLANEDATA& plane) {
  Json stages = Json::array();
  for (const UPGRADEDATA& stage : plane.upgradeData)
    stages.push_back({{"priceFund", stage.priceFund}, {"priceDiamond", stage.priceDiamond}, {"time", stage.time}});
  // The sum is taken in single precision and scaled before Single shortens it: spec values 0.5,
  // 0.75 and 1 add up to 2.25 and give a basePower of 56.25.
  float specSum = 0;
  for (float value : plane.spec) specSum += value;
  return {{"number", number},
          {"priceFund", plane.priceFund},
          {"priceDiamond", plane.priceDiamond},
          {"time", plane.time},
          {"spec", Singles(plane.spec)},
          {"plus", Singles(plane.plus)},
          // What the hangar shows for the aircraft with no stage completed.
          {"basePower", Single(25 * specSum)},
          {"upgradeData", stages}};
}

Json MissionJson(size_t index, const MISSIONDATA& mission) {
  return {{"index", index},
          {"hangerPlanes", mission.hangerPlanes},
          {"rewardFund", mission.rewardFund},
          {"bonusMul", Single(mission.bonusMul)},
          {"fuel", mission.fuel},
          {"unlockGold", mission.unlockGold},
          {"sec_weapon", mission.sec_weapon},
          {"PV", Single(mission.PV)}};
}

Json CatalogueJson() {
  Json planes = Json::array();
  for (size_t i = 0; i < GameData::planeData.size(); ++i) planes.push_back(AircraftJson(i, GameData::planeData[i]));
  Json campaigns = Json::array();
  for (size_t c = 0; c < GameData::campaignData.size(); ++c) {
    Json missions = Json::array();
    const auto& rows = GameData::campaignData[c].missionData;
    for (size_t m = 0; m < rows.size(); ++m) missions.push_back(MissionJson(m, rows[m]));
    campaigns.push_back({{"gameMode", c}, {"missionData", missions}});
  }
  Json unlocks = Json::array();
  for (size_t k = 0; k < GameData::sceneUnlock.size(); ++k)
    unlocks.push_back({{"theatre", k}, {"gameMode", GameData::sceneUnlock[k].gameMode},
                       {"missionID", GameData::sceneUnlock[k].missionID}});
  Json rewards = Json::array();
  for (const GOLDREWARD& r : GameData::goldReward)
    rewards.push_back({{"gameMode", r.gameMode}, {"missionID", r.missionID}, {"percent", r.percent}, {"gold", r.gold}});
  return {{"maxFuel", GameData::maxFuel},      {"fuelTicks", GameData::fuelTicks},
          {"planeData", planes},               {"campaignData", campaigns},
          {"sceneUnlock", unlocks},            {"goldReward", rewards}};
}

}  // namespace

int RunCatalogueCommand(const std::vector<std::string>& args) {
  // Checked before Init, so a mistaken command line returns 2 with no catalogue built and no JSON
  // written.
  if (!args.empty()) {
    LogError("aileron catalogue", "takes no words (usage: aileron catalogue)");
    return 2;
  }
  // The catalogue is built in code; the save that Init also builds is not shown.
  GameData::Init();
  const std::string text = CatalogueJson().dump(2) + "\n";
  // Written by length in one piece, then flushed so that the text has left the buffer before the
  // status is returned.
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace ail::app
