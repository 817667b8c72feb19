/*
 * Describes the save record as a table, so that one loop can read or write its fields without
 * naming them. Each entry pairs a name with either a pointer to a plain member or a tag for an
 * array member. The pointers belong to no particular record, so the same table serves any
 * GAMESAVE.
 */
#pragma once
// GAMESAVE's fields by name, in stream order, for code that walks the record generically (the
// stream and its JSON form).
#include <variant>

#include "data/GAMESAVE.h"

namespace ail {

// Marks the members that hold vectors; a single value type cannot describe them, so code walking
// the table must handle each tag itself.
enum class ArrayField { PlaneSave, CampaignSave, SceneUnlock };

using ScalarField = std::variant<int64_t GAMESAVE::*, int32_t GAMESAVE::*, bool GAMESAVE::*, double GAMESAVE::*,
                                 float GAMESAVE::*>;

// GAMESAVE's members in stream order.
struct GameSaveMember {
  const char* name;
  // The outer choice separates plain values from arrays; the inner one follows the member's
  // declared type, so fuel is visited as int32_t and funds as int64_t.
  std::variant<ScalarField, ArrayField> field;
};

// Entries must keep GAMESAVE's declaration order. A member added there without an entry here still
// compiles, but a walk over this table passes it by.
inline const GameSaveMember kGameSaveMembers[] = {
    {"funds", &GAMESAVE::funds},
    {"diamonds", &GAMESAVE::diamonds},
    {"fuel", &GAMESAVE::fuel},
    {"fuelTime", &GAMESAVE::fuelTime},
    {"planeSave", ArrayField::PlaneSave},
    {"campaignSave", ArrayField::CampaignSave},
    {"sceneUnlock", ArrayField::SceneUnlock},
    {"isAds", &GAMESAVE::isAds},
    {"planeKills", &GAMESAVE::planeKills},
    {"shipKills", &GAMESAVE::shipKills},
    {"carKills", &GAMESAVE::carKills},
    {"buildingKills", &GAMESAVE::buildingKills},
    {"totalDeath", &GAMESAVE::totalDeath},
    {"missionStarts", &GAMESAVE::missionStarts},
    {"missionCompletes", &GAMESAVE::missionCompletes},
    {"missionFails", &GAMESAVE::missionFails},
    {"maxSurvivalWaves", &GAMESAVE::maxSurvivalWaves},
    {"maxSurvivalKills", &GAMESAVE::maxSurvivalKills},
    {"totalSurvivalWaves", &GAMESAVE::totalSurvivalWaves},
    {"totalSurvivalKills", &GAMESAVE::totalSurvivalKills},
    {"totalPlayTime", &GAMESAVE::totalPlayTime},
    {"totalDistance", &GAMESAVE::totalDistance},
    {"totalFundsEarned", &GAMESAVE::totalFundsEarned},
    {"totalFundsBuy", &GAMESAVE::totalFundsBuy},
    {"totalFundsSpent", &GAMESAVE::totalFundsSpent},
    {"totalGoldEarned", &GAMESAVE::totalGoldEarned},
    {"totalGoldBuy", &GAMESAVE::totalGoldBuy},
    {"totalGoldSpent", &GAMESAVE::totalGoldSpent},
    {"totalPercent", &GAMESAVE::totalPercent},
};

}  // namespace ail
