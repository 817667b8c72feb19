// CopyPlane keeps replacements in step with their sources and points the mission at them.
#include <gtest/gtest.h>

#include "forces/CopyPlane.h"
#include "ground/GroundScene.h"
#include "ground/TargetShip.h"
#include "mission/Mission.h"
#include "platform/math/Rotation.h"

namespace ail::test {
namespace {

// Builds source objects and blank replacements by hand, pairs them in a CopyPlane and runs single
// frames to see what has carried over. The first frame checks the copied state and the references,
// both those between the objects and those in the mission's objectives. The second follows edits
// made to the sources after that. Everything has to be wired up before the first Frame(), since
// the copying happens there.
class Replacements : public ::testing::Test, public GroundScene {
 protected:
  template <class T>
  T* Make(const std::string& name, glm::vec3 at) {
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition(at);
    return o->AddComponent<T>();
  }
  void Frame() { engine.RunFrame(Time::kStep); }
};

TEST_F(Replacements, ReplacementsCopyTheirSourcesAndTakeOverEveryReference) {
  Mission* mission = Make<Mission>("Mission", {});
  Airplane* fighter = Make<Airplane>("Fighter", {100, 1000, 0});
  Airplane* bomber = Make<Airplane>("Bomber", {200, 1200, 0});
  TargetShip* ship = Make<TargetShip>("Ship", {0, 0, 500});
  Target* depot = Make<Target>("Depot", {50, 20, 50});
  Target* spare = Make<Target>("Spare", {60, 20, 60});  // a source without a replacement
  // The replacements start away from their sources, so matching positions later can only come from
  // the copy.
  Airplane* fighterB = Make<Airplane>("FighterB", {0, 1000, 0});
  Airplane* bomberB = Make<Airplane>("BomberB", {0, 1000, 0});
  TargetShip* shipB = Make<TargetShip>("ShipB", {0, 0, 0});
  Target* depotB = Make<Target>("DepotB", {0, 20, 0});
  GameObject* waypoint = engine.CreateObject("WP");

  fighter->gameObject().tag = "AirR";
  fighter->transform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
  fighter->type = 0;
  fighter->fullblood = 300;
  // Differs from fullblood, as ai_state does from next_state and the four spec values from one
  // another, so a copy that mixed up two fields would show.
  fighter->blood = 120;
  fighter->isInvincible = true;
  fighter->isTurret = true;
  fighter->spec = {0.1f, 0.2f, 0.3f, 0.4f};
  fighter->ai_state = 3;
  fighter->next_state = 2;
  fighter->ai_strenthR = 0.6f;
  fighter->ai_initSpeed = 70;
  fighter->kamikaze = true;
  fighter->takeoffDelay = 45;
  fighter->sec_weapon = 2;
  fighter->chaseDistance = 250;
  // The bomber is itself a source, so the replacement's enemy must become bomberB and not stay the
  // bomber.
  fighter->enemy = &bomber->gameObject();
  // Mixes a plain object that has no replacement with two sources of different types; only the
  // last two entries may change in the copy, and their order must hold.
  fighter->waypoint = {waypoint, &bomber->gameObject(), &ship->gameObject()};
  ship->isKinematic = true;
  ship->addForce = {0, 0, 0.4f};
  ship->deadTorq = {-5, 0, 1};
  // An inactive, dead source checks that its replacement is switched off too, and the second frame
  // that it comes back on.
  depot->gameObject().SetActive(false);
  depot->isDead = true;

  Objective attack, escort;
  attack.enemy = {&fighter->gameObject(), waypoint};
  attack.targets = {&ship->gameObject(), &depot->gameObject()};
  escort.friendly = {&bomber->gameObject()};
  // The objectives are copied into the mission here, so the checks below read the mission's list;
  // the local attack and escort keep the old references.
  mission->objectives = {attack, escort};

  CopyPlane* copy = Make<CopyPlane>("Copy", {});
  copy->mission = mission;
  // Sources and replacements pair up by index: fighter with fighterB, down to depot with depotB.
  // The fifth source, spare, has no partner because targetsB is one shorter, and it must be passed
  // over without reading beyond the end.
  copy->targetsA = {fighter, bomber, ship, depot, spare};
  copy->targetsB = {fighterB, bomberB, shipB, depotB};
  Frame();

  const Transform& b = fighterB->transform();
  EXPECT_EQ(b.position(), fighter->transform().position());
  // Compared as an angle with a small tolerance rather than component by component.
  EXPECT_LT(Angle(b.rotation(), fighter->transform().rotation()), 0.01f);
  EXPECT_EQ(fighterB->gameObject().tag, "AirR");
  EXPECT_EQ(fighterB->fullblood, 300);
  EXPECT_EQ(fighterB->blood, 120);
  EXPECT_TRUE(fighterB->isInvincible && fighterB->isTurret);
  EXPECT_EQ(fighterB->spec, fighter->spec);
  EXPECT_EQ(fighterB->ai_state, 3);
  EXPECT_EQ(fighterB->next_state, 2);
  EXPECT_FLOAT_EQ(fighterB->ai_strenthR, 0.6f);
  EXPECT_FLOAT_EQ(fighterB->ai_initSpeed, 70);
  EXPECT_TRUE(fighterB->kamikaze);
  EXPECT_EQ(fighterB->takeoffDelay, 45);
  EXPECT_EQ(fighterB->sec_weapon, 2);
  EXPECT_FLOAT_EQ(fighterB->chaseDistance, 250);
  EXPECT_EQ(fighterB->enemy.get(), &bomberB->gameObject()) << "its enemy was a source too";
  ASSERT_EQ(fighterB->waypoint.size(), 3u);
  EXPECT_EQ(fighterB->waypoint[0].get(), waypoint);
  EXPECT_EQ(fighterB->waypoint[1].get(), &bomberB->gameObject());
  EXPECT_EQ(fighterB->waypoint[2].get(), &shipB->gameObject());
  // Redirecting applies to the replacement's list only; the source's waypoints still name the
  // bomber.
  EXPECT_EQ(fighter->waypoint[1].get(), &bomber->gameObject()) << "the source keeps its own";

  EXPECT_TRUE(shipB->isKinematic);
  EXPECT_EQ(shipB->addForce, ship->addForce);
  EXPECT_EQ(shipB->deadTorq, ship->deadTorq);
  EXPECT_FALSE(depotB->gameObject().activeSelf()) << "active exactly when the source is";
  EXPECT_TRUE(depotB->isDead);

  const auto& o = mission->objectives;
  EXPECT_EQ(o[0].enemy[0].get(), &fighterB->gameObject());
  // The waypoint is no source, so it keeps its place in the enemy list beside the redirected
  // fighter.
  EXPECT_EQ(o[0].enemy[1].get(), waypoint);
  EXPECT_EQ(o[0].targets[0].get(), &shipB->gameObject());
  EXPECT_EQ(o[0].targets[1].get(), &depotB->gameObject());
  EXPECT_EQ(o[1].friendly[0].get(), &bomberB->gameObject());

  // Every frame: the replacement follows its source as the scene is edited.
  fighter->transform().SetPosition({-400, 900, 10});
  depot->gameObject().SetActive(true);
  // A second frame with new values tells a copy repeated each frame from one made only at the
  // start.
  Frame();
  EXPECT_EQ(fighterB->transform().position(), glm::vec3(-400, 900, 10));
  EXPECT_TRUE(depotB->gameObject().activeSelf());
  EXPECT_EQ(spare->transform().position(), glm::vec3(60, 20, 60)) << "no replacement, left alone";
}

}  // namespace
}  // namespace ail::test
