// The advert offers and the web links of the shipped menu scene, tapped as a player taps them: an
// offer opens a second after its button, pays only for a watched video (the simulated host
// watches every one; with no fill none is ever watched), and the rate and follow buttons hand only
// web addresses to the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HangarScene.h"
#include "platform/core/Log.h"

namespace ail::test {
namespace {

struct OfferCase {
  const char* name;
  const char* button;  // what the player taps first, below the canvas
  const char* panel;   // the offer it opens
  int64_t funds, diamonds;  // paid for the watched video
  int aircraftInDelivery;   // aircraft that set off for the hangar
};

class Offers : public HangarScene, public ::testing::WithParamInterface<OfferCase> {
 public:
  bool PanelShown(const char* panel) {
    Transform* t = session->engine().Find("Canvas")->transform().Find(panel);
    return t && t->gameObject().activeInHierarchy();
  }
  int InDelivery() {
    int n = 0;
    for (const PLANESAVE& p : save().planeSave) n += p.state == 2 ? 1 : 0;
    return n;
  }
  // Taps the offer's button, waits for the panel and taps its watch button.
  void TakeOffer(const OfferCase& c) {
    Start();
    Tap(c.button);  // the finger lifts in its second frame; one step follows
    Frames(28);
    EXPECT_FALSE(PanelShown(c.panel)) << "29 steps after the tap";
    Frames(1);
    EXPECT_TRUE(PanelShown(c.panel)) << "30 steps, a second, after the tap";
    Tap(std::string(c.panel) + "/Box/Watch");
    Frames(2);  // the host answers between frames
  }
};

TEST_P(Offers, OpenASecondLaterAndPayForTheWatchedVideo) {
  const OfferCase& c = GetParam();
  TakeOffer(c);
  EXPECT_EQ(save().funds, 20000 + c.funds);
  EXPECT_EQ(save().diamonds, 10 + c.diamonds);
  EXPECT_EQ(save().totalFundsEarned, c.funds);
  EXPECT_EQ(save().totalGoldEarned, c.diamonds);
  EXPECT_EQ(InDelivery(), c.aircraftInDelivery);
  EXPECT_FALSE(PanelShown(c.panel)) << "a taken offer closes";
}

class OffersWithoutAdverts : public Offers {
 public:
  OffersWithoutAdverts() { hostName = "sim-nofill"; }
};

TEST_P(OffersWithoutAdverts, PayNothingAndStayOpen) {
  const OfferCase& c = GetParam();
  TakeOffer(c);
  EXPECT_EQ(save().funds, 20000);
  EXPECT_EQ(save().diamonds, 10);
  EXPECT_EQ(InDelivery(), 0);
  EXPECT_TRUE(PanelShown(c.panel));
  Tap(std::string(c.panel) + "/Box/Close");
  EXPECT_FALSE(PanelShown(c.panel));
}

const OfferCase kOffers[] = {
    {"diamonds", "Top/Diamonds", "OfferDiamonds", 0, 20, 0},
    {"funds", "Top/Funds", "OfferFunds", 20000, 0, 0},
    {"aircraft", "Home/Row/Gift", "OfferAircraft", 0, 0, 1},
};
INSTANTIATE_TEST_SUITE_P(Menu, Offers, ::testing::ValuesIn(kOffers), [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Menu, OffersWithoutAdverts, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return info.param.name; });

using Refusal = HangarScene;

TEST_F(Refusal, ForWantOfFundsOffersFreeFunds) {
  Start([](GAMESAVE& s, SettingsStore&) {
    s.funds = 0;
    s.planeSave[0].state = 0;
  });
  menu().ButtonHanger();
  Frames(2);
  Tap("Hangar/Aircraft/Buy/Buy");  // the first aircraft of the hangar is not owned on a fresh save
  ASSERT_EQ(DialogSet(), menu_dialog::kFunds);
  Tap("Dialog/Box/DialFund/Free");
  Frames(30);
  Tap("OfferFunds/Box/Watch");
  Frames(2);
  EXPECT_EQ(save().funds, 20000);
  EXPECT_EQ(DialogSet(), 0) << "the refusal closes with the offer";
}

// The rate and follow buttons of the settings page, with the scene's addresses replaced.
class Links : public HangarScene {
 public:
  std::vector<std::string> Opened(const std::string& address, const char* button) {
    Start();
    menu().storeLink = menu().socialLink = address;
    Tap("Home/Row/Settings");
    LogCapture log;
    Tap(std::string("Settings/Panel/") + button);
    std::vector<std::string> opened;
    for (const auto& line : log.lines())
      if (line.find("openLink") != std::string::npos) opened.push_back(line);
    return opened;
  }
};

TEST_F(Links, OnlyWebAddressesReachTheHost) {
  struct Case {
    const char* address;
    bool opened;
  };
  for (const char* button : {"Rate", "Follow"})
    for (const Case c : {Case{"https://play.google.com/store/apps/details?id=com.aileron.flight", true},
                         Case{"http://example.org/aileron", true}, Case{"file:///etc/passwd", false},
                         Case{"javascript:alert(1)", false}, Case{"https://", false},
                         Case{"https://example.org/a b --new-window", false}, Case{"", false}}) {
      SCOPED_TRACE(testing::Message() << button << " " << c.address);
      EXPECT_EQ(Opened(c.address, button).size(), c.opened ? 1u : 0u);
    }
}

TEST_F(Links, TheShippedAddressesAreWebPages) {
  Start();
  for (const std::string* link : {&menu().storeLink, &menu().socialLink}) EXPECT_EQ(link->rfind("https://", 0), 0u) << *link;
}

}  // namespace
}  // namespace ail::test
