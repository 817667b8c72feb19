/*
 * Registers the eight ground component types, base class Vehicle included. A new type needs its
 * header and its own line here before content files can find it by name.
 */
#include "ground/GroundComponentTypes.h"

#include "ground/AntiAir.h"
#include "ground/AntiAirFlak.h"
#include "ground/Bridge.h"
#include "ground/Car.h"
#include "ground/TargetShip.h"
#include "ground/Train.h"
#include "ground/TurretTest.h"
#include "ground/Vehicle.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterGroundComponents() {
  RegisterComponent<Vehicle>();
  RegisterComponent<Car>();
  RegisterComponent<Train>();
  RegisterComponent<TargetShip>();
  RegisterComponent<Bridge>();
  RegisterComponent<AntiAir>();
  RegisterComponent<AntiAirFlak>();
  RegisterComponent<TurretTest>();
}

}  // namespace ail
