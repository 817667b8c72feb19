#pragma once
// Catalogue entry of one campaign: its missions in play order.
#include <vector>

#include "data/MISSIONDATA.h"

namespace ail {

struct CAMPAIGNDATA {
  std::vector<MISSIONDATA> missionData;
};

}  // namespace ail
