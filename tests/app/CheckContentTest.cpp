// The content checker against a small assets folder that breaks each authoring rule once: every
// fault is reported once, naming the file, the object and the field.
#include "app/CheckContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace ail::app {
namespace {

// Each fault is planted in the folder's data files, so a fault added there needs its own entry in
// expected.
TEST(CheckContent, ABrokenFolderIsRefusedWithOneMessagePerFault) {
  const std::filesystem::path root = std::filesystem::path(AILERON_SOURCE_DIR) / "tests/app/data/broken-content";
  const std::vector<std::string> problems = CheckContent(root);
  // The prefix shared by messages about the Broken mission: its file, then the object. A child
  // object follows after a slash, as in Broken/Raider.
  const std::string mission = (root / "templates/Missions/Broken.json").string() + ": Broken";
  // Entries are beginnings of messages, not whole ones: the last stops right after the field,
  // leaving the reason's wording open.
  const std::vector<std::string> expected = {
      mission + ": Mission.objectives[0].type: a cinematic (3) cannot come first",
      mission + ": Mission.objectives[1].enemy[0]: empty entry",
      (root / "text/Missions/Broken_zh.txt").string() + ": 3 lines: the objectives of Missions/Broken take 4",
      mission + ": Mission.waveRepeat: 3, must be 1 to the table's length 1",
      mission + ": Mission.survivalWaves[0].planeID[0]: 0, there are 0 aircraft templates",
      mission + ": Mission.survivalWaves[0].transID[0]: 5, there are 1 spawn markers",
      mission + "/Raider: Airplane.waypoint[0]: the route ends with a target",
      (root / "scenes/Mission.json").string() + ": GameControl: GameControl.mapStrings[0].names[1]: ",
  };
  // rfind with position 0 matches only at the start of p, so a message missing or given twice
  // fails.
  for (const std::string& e : expected)
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(), [&](const std::string& p) { return p.rfind(e, 0) == 0; }), 1)
        << "expected once: " << e;
  // The loop above cannot notice a message that matches no entry; the differing count reveals it.
  if (problems.size() != expected.size())
    for (const std::string& p : problems) ADD_FAILURE() << "reported: " << p;
}

}  // namespace
}  // namespace ail::app
