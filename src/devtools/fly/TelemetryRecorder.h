#pragma once
// Writes the Telemetry line of one aircraft every physics step to a stream. Created after the
// aircraft, so each line holds the state the step started from and the read-outs the aircraft
// derived from it.
#include <ostream>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ail {

class Airplane;

class TelemetryRecorder : public Behaviour {
 public:
  Ref<Airplane> plane;
  std::ostream* out = nullptr;

  void OnStep() override;

 private:
  int64_t step_ = 0;
};

}  // namespace ail
