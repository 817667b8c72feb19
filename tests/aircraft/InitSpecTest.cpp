/*
 * Checks how InitSpec turns four ratings into flight coefficients and the integer blood and
 * bStrength values, and how its form without arguments links an AI aircraft to the mission. Each
 * test builds its own engine and calls InitSpec directly, without running a step. Fields such as
 * isAI, agilAdjust and waypoint are therefore set before the call that reads them.
 */
#include <gtest/gtest.h>

#include "aircraft/Airplane.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"

namespace ail {
namespace {

TEST(InitSpecTest, UnitSpecificationGivesTheReferenceCoefficients) {
  Engine engine;
  auto* player = engine.CreateObject("player")->AddComponent<Airplane>();
  auto* ai = engine.CreateObject("ai")->AddComponent<Airplane>();
  ai->isAI = true;
  player->aeroF_1 = ai->aeroF_1 = 0.02f;  // template values the specification leaves alone
  player->InitSpec(1, 1, 1, 1);
  ai->InitSpec(1, 1, 1, 1);
  for (Airplane* p : {player, ai}) {
    EXPECT_FLOAT_EQ(p->aeroPower, 1.4f);
    EXPECT_FLOAT_EQ(p->aeroRow, 14.4f);
    EXPECT_FLOAT_EQ(p->aeroYaw, 3.6f);
    EXPECT_FLOAT_EQ(p->aeroPitch, 7.2f);
    EXPECT_FLOAT_EQ(p->aeroDrag, 3);
    EXPECT_FLOAT_EQ(p->aeroLevelP, 0.36f);
    EXPECT_EQ(p->fullblood, 1200);
    EXPECT_EQ(p->blood, 1200);
    EXPECT_EQ(p->bStrength, 40);
    EXPECT_FLOAT_EQ(p->aeroF_1, 0.02f);
    EXPECT_FLOAT_EQ(p->aeroFlap, 0.4f);
  }
  // Of the values checked here, aeroLevelR alone depends on isAI: 3.6 for the player, 1.2 × 3.6 =
  // 4.32 for the AI.
  EXPECT_FLOAT_EQ(player->aeroLevelR, 3.6f);
  EXPECT_FLOAT_EQ(ai->aeroLevelR, 4.32f);
  EXPECT_FLOAT_EQ(ai->aeroLevelR, 1.2f * player->aeroLevelR);
}

TEST(InitSpecTest, AgilityAdjustAndZeroValues) {
  Engine engine;
  auto* p = engine.CreateObject("p")->AddComponent<Airplane>();
  p->agilAdjust = 0.5f;
  p->InitSpec(0.05f, 0.05f, 0, 0);
  EXPECT_FLOAT_EQ(p->aeroPower, 0.45f);
  // This works out as 8 × 0.14 = 1.12. With 1 in place of the 0.5 and a rating of 1, the same
  // formula gives the 14.4 of the test above.
  EXPECT_FLOAT_EQ(p->aeroRow, 8 * 2 * 0.5f * (0.8f * 0.05f + 0.1f));
  EXPECT_EQ(p->blood, 0);
  EXPECT_EQ(p->bStrength, 0);
  p->InitSpec(0.16f, 0.18f, 0.16f, 0.14f);  // catalogue aircraft 0
  // The fraction is cut off, not rounded.
  EXPECT_EQ(p->blood, 76);                  // 1200 × 0.16^1.5 = 76.8
  EXPECT_EQ(p->bStrength, 3);               // 40 × 0.14^1.2 = 3.9
}

TEST(InitSpecTest, AnEmptyLastWaypointOfAnAiAircraftBecomesThePlayer) {
  Engine engine;
  auto* gc = engine.CreateObject("GameControl")->AddComponent<GameControl>();
  auto* player = engine.CreateObject("player")->AddComponent<Airplane>();
  gc->player = player;
  auto* ai = engine.CreateObject("ai")->AddComponent<Airplane>();
  ai->isAI = true;
  GameObject* point = engine.CreateObject("wp");
  ai->waypoint = {point, nullptr};
  // GCtrl was not assigned, so this call has to find the GameControl itself before it can reach
  // the player.
  ai->InitSpec();
  EXPECT_EQ(ai->GCtrl.get(), gc);
  EXPECT_EQ(ai->waypoint[0].get(), point);
  EXPECT_EQ(ai->waypoint[1].get(), &player->gameObject());
}

}  // namespace
}  // namespace ail
