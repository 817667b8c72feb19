#pragma once
// Authoring tool: exports a mission's texts for translators, or reads a translation back. For each
// objective in order, its headline `texts` then one line per `msgs` entry (the failure text is
// not part of it). Runs when its scene starts, on the scene's Mission unless `mission` names one.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Mission;

class MissionToText : public Behaviour {
  AIL_COMPONENT(MissionToText)

 public:
  Ref<Mission> mission;
  bool writeText = true;                 // false: read the file back into the objectives
  std::string fileName = "D:/test.txt";  // its file name, under texttools/ in the data directory
  int i = 0, j = 0;                      // objective and message being copied

  void OnSceneStart() override;
};

}  // namespace ail
