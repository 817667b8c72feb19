// The picture behind the mission page of the shipped menu scene, stepped as the game runs it: the
// theatre of the chosen mission, cross-faded over ten steps each way, the locked picture at once.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HangarScene.h"
#include "platform/ui/Image.h"
#include "scenery/MissionPics.h"

namespace ail::test {
namespace {

class MissionPicture : public HangarScene {
 public:
  MissionPics& pics() {
    Transform* t = session->engine().Find("Canvas")->transform().Find("MissionPicture");
    EXPECT_NE(t, nullptr);
    return *t->gameObject().GetComponent<MissionPics>();
  }
  ui::Image& image() { return *pics().missionPic.get(); }
  // The picture's opacity in tenths after each of `n` steps.
  std::vector<int> Tenths(int n) {
    std::vector<int> out;
    for (int k = 0; k < n; ++k) {
      Frames(1);
      out.push_back(static_cast<int>(std::lround(image().color.a * 10)));
    }
    return out;
  }
  std::string Shown() { return session->engine().assets().NameOf(image().sprite.get()); }
  // Campaign 1 with missions 0 to 3 open and the rest locked, its page open at mission 0.
  void OpenCampaignOne() {
    Start([](GAMESAVE& s, SettingsStore& settings) {
      auto& states = s.campaignSave[1].missionState;
      for (size_t i = 0; i < states.size(); ++i) states[i] = i < 4 ? 0 : -1;
      settings.SetInt("MissionID1", 0);
    });
    menu().ButtonCampaigns();
    menu().ButtonCampaign(1);
    menu().missionID[1] = 0;
  }
};

std::vector<int> Ramp(int from, int to) {
  std::vector<int> out;
  for (int v = from; v != to; v += from < to ? 1 : -1) out.push_back(v + (from < to ? 1 : -1));
  return out;
}
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(MissionPicture, CrossFadesBetweenOpenMissionsInTenStepsEachWay) {
  OpenCampaignOne();
  Frames(12);  // the page opened: the first picture has faded in
  EXPECT_EQ(Tenths(1), std::vector<int>{10});
  menu().ButtonMissionR();
  // The change is seen in one step, then ten steps out and ten in.
  EXPECT_EQ(Tenths(21), Join(Join({10}, Ramp(10, 0)), Ramp(0, 10)));
  EXPECT_EQ(pics().lastMapID, 1);
  EXPECT_EQ(pics().dir, 0);
}

TEST_F(MissionPicture, TheLockedPictureComesAndGoesAtOnce) {
  OpenCampaignOne();
  menu().missionID[1] = 3;
  Frames(12);
  menu().ButtonMissionR();  // mission 4 is locked: fade out, then the locked picture at once
  EXPECT_EQ(Tenths(12), Join(Join({10}, Ramp(10, 0)), {10}));
  EXPECT_EQ(Shown(), "Menu/Theatres/LockedBackdrop");
  menu().ButtonMissionL();  // back to an open mission: gone at once, then a fade in
  EXPECT_EQ(Tenths(12), Join({10, 0}, Ramp(0, 10)));
  EXPECT_NE(Shown(), "Menu/Theatres/LockedBackdrop");
}

TEST_F(MissionPicture, EachCampaignShowsItsMissionsTheatresAndNothingOffThePage) {
  for (int campaign : {0, 1, 2}) {
    SCOPED_TRACE(campaign);
    Start([](GAMESAVE& s, SettingsStore&) {
      for (auto& c : s.campaignSave) std::fill(c.missionState.begin(), c.missionState.end(), 0);
    });
    menu().ButtonCampaigns();
    menu().ButtonCampaign(campaign);
    menu().missionID[static_cast<size_t>(campaign)] = 2;
    Frames(12);
    const std::vector<std::shared_ptr<ui::Sprite>>* lists[] = {&pics().picsTrain, &pics().picsCamp01, &pics().picsCamp02};
    const auto& list = *lists[campaign];
    ASSERT_EQ(list.size(), campaign == 0 ? 10u : 20u);
    EXPECT_EQ(image().sprite, list[2]);
    EXPECT_EQ(Shown().rfind("Menu/Theatres/", 0), 0u) << Shown();
    EXPECT_TRUE(image().enabled());
    menu().ButtonBack();
    Frames(1);
    EXPECT_EQ(image().color.a, 0.0f);
    EXPECT_FALSE(image().enabled());  // a picture that cannot be seen is not drawn
  }
}

}  // namespace
}  // namespace ail::test
