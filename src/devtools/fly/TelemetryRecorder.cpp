/*
 * Writes numbered lines while aircraft and stream are set, counting only lines written.
 */
#include "devtools/fly/TelemetryRecorder.h"

#include "aircraft/Airplane.h"
#include "devtools/fly/Telemetry.h"

namespace ail {

void TelemetryRecorder::OnStep() {
  Airplane* p = plane.get();
  if (!p || !out) return;
  *out << Telemetry::Line(step_++, *p) << '\n';
}

}  // namespace ail
