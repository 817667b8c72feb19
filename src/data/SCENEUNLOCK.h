#pragma once
// A theatre unlock rule: rule k opens theatre k when mission `missionID` of campaign `gameMode`
// is completed.
#include <cstdint>

namespace ail {

struct SCENEUNLOCK {
  int32_t gameMode = 0;
  int32_t missionID = 0;  // -1 never matches
};

}  // namespace ail
