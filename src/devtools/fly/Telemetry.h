#pragma once
// One CSV line per physics step of a flown aircraft, for tests and for tuning: where it is, how
// it moves and what its read-outs say.
#include <cstdint>
#include <string>

namespace ail {

class Airplane;

struct Telemetry {
  static const char* Header();  // the column names, without a line break
  // The line for `plane` after step `step`, without a line break.
  static std::string Line(int64_t step, const Airplane& plane);
};

}  // namespace ail
