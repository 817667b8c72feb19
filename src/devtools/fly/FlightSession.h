#pragma once
// A flight on the test field: loads the "TestField" scene, lays the flat ground (24 km square,
// top at y = kFieldTop, layer 9, cut by the sea east of the coast and by a channel) under it,
// places one player aircraft at the start of the runway with its gear down (or in the air, gear up, at cruise speed) and drives the
// touch controls from ControlFrames, one per physics step. The field's GameControl follows the
// start rule, so a flight plays on the player's stored save like any mission. The app's --fly
// command and the aircraft tests fly through it.
#include <filesystem>
#include <string>

#include "devtools/fly/ControlScript.h"
#include "platform/core/Ref.h"

namespace ail {

class Airplane;
class Engine;
class GameControl;
class TouchStick;
namespace ui {
class Slider;
}

class FlightSession {
 public:
  static constexpr const char* kScene = "TestField";
  static constexpr float kFieldTop = 10;         // m above the sea; the scene's models stand on it
  static constexpr float kRunwayStartZ = -1700;  // m along the runway
  static constexpr float kAirAltitude = 500;     // m above the field, for a start in the air
  static constexpr float kAirSpeed = 80;         // m/s
  // The sea beside the field (its floor kSeaBed): everything east of the coast, and a channel
  // 100 m wide at the surface from the coast west to kChannelEndX along z = kChannelZ, which the
  // road and the railway cross on bridges (the field's ground forces, Ground/TestFieldForces).
  static constexpr float kCoastX = 3000;
  static constexpr float kChannelEndX = 1000;
  static constexpr float kChannelZ = 2075;
  static constexpr float kSeaBed = -10;
  // The field's carrier under way, and where ParkOnDeck leaves the aircraft: metres aft of its middle.
  static constexpr const char* kCarrier = "Carrier";
  static constexpr float kDeckSpot = 30;

  explicit FlightSession(Engine& engine) : engine_(engine) {}

  // The aircraft number named by `text`: "0".."13" or a template's root name ("Sparrow", any
  // case); -1 when none matches.
  static int FindPlane(Engine& engine, const std::string& text);

  // Registers the test field from `assetsRoot`/scenes when the engine does not list it yet.
  static bool RegisterField(Engine& engine, const std::filesystem::path& assetsRoot, std::string& error);

  // The engine must list the field scene (RegisterField). Adds a physics world when it has none, loads the
  // field and places aircraft `planeNumber` (catalogue number 0..13). False with `error` set.
  bool Start(int planeNumber, bool inAir, std::string& error);

  // After Start: steps once (the ship gets under way), then moves the aircraft onto the carrier's
  // deck, gear down, facing the bow and moving with the ship. False with `error` set when the
  // field has no carrier.
  bool ParkOnDeck(std::string& error);

  // The touch controls for the coming step: stick, throttle slider and the buttons.
  void Apply(const ControlFrame& frame);
  void Step(const ControlFrame& frame);

  Airplane* plane() const;
  GameControl* control() const;

 private:
  Engine& engine_;
  Ref<Airplane> plane_;
  Ref<GameControl> control_;
  Ref<TouchStick> stick_;
  Ref<ui::Slider> throttle_;
};

}  // namespace ail
