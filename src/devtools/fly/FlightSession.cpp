/*
 * Builds a playable flight without the normal mission start and feeds it controls. RegisterField
 * makes the scene known to the engine, and Start loads it, lays the ground, wires controller,
 * camera and aircraft together and places the aircraft; ParkOnDeck may then move it to the ship.
 * After that each Step writes one ControlFrame into the stick, slider and button flags and
 * advances the engine once. The aircraft, controller, stick and slider found in Start are kept as
 * Refs, and Apply does nothing once the aircraft is gone.
 */
#include "devtools/fly/FlightSession.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "aircraft/Airplane.h"
#include "content/ContentLoader.h"
#include "data/GameData.h"
#include "data/PhysicsLayers.h"
#include "mission/GameControl.h"
#include "mission/MissionCamera.h"
#include "mission/GameState.h"
#include "mission/TouchStick.h"
#include "platform/core/Engine.h"
#include "platform/math/Rotation.h"
#include "platform/physics/HeightField.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/ui/Slider.h"

namespace ail {

namespace {
constexpr int kPlaneCount = 14;
constexpr float kFieldSize = 24000;  // m on a side, centred on the runway
constexpr int kFieldSamples = 481;   // per side: 50 m cells

// The flat ground of the field as one terrain: ray casts (the wheels) stay exact over the whole
// field, which they do not against a box this large. Cells of 100 m keep the hull's contacts
// exact too: against two triangles 24 km across a belly or a wreck sank through the ground.
void AddGround(Engine& engine) {
  auto field = std::make_shared<HeightField>();
  field->columns = field->rows = kFieldSamples;
  field->size = {kFieldSize, kFieldSize};
  // Heights are relative to the ground object, which stands at kFieldTop, so 0 is the field's
  // surface.
  field->heights.assign(static_cast<size_t>(kFieldSamples) * kFieldSamples, 0.0f);
  const float cell = kFieldSize / (kFieldSamples - 1);
  for (int row = 0; row < kFieldSamples; ++row)
    for (int column = 0; column < kFieldSamples; ++column) {
      const float x = -kFieldSize / 2 + column * cell, z = -kFieldSize / 2 + row * cell;
      const bool sea = x > FlightSession::kCoastX;
      // Lowers the two rows nearest kChannelZ: z = 2050 and 2100 lie 25 m from 2075, inside the 50
      // m cell, while 2000 and 2150 lie 75 m away. The banks slope from 10 m down to -10 m over
      // one cell and cross sea level at 2025 and 2125, which gives the 100 m width. The channel
      // includes x = kCoastX, where the sea test is still false, so the two join without a ridge.
      const bool channel = x >= FlightSession::kChannelEndX && x <= FlightSession::kCoastX &&
                           std::abs(z - FlightSession::kChannelZ) < cell;
      if (sea || channel) field->heights[static_cast<size_t>(row * kFieldSamples + column)] =
                              FlightSession::kSeaBed - FlightSession::kFieldTop;
    }
  GameObject* ground = engine.CreateObject("Ground");
  ground->SetLayer(layer::kGround);
  // The samples run from the object's corner towards +x and +z, so it is moved back by half the
  // size to centre the field on the origin.
  ground->transform().SetPosition({-kFieldSize / 2, FlightSession::kFieldTop, -kFieldSize / 2});
  auto* collider = ground->AddComponent<TerrainCollider>();
  collider->terrainData = field;
  collider->SetFriction(0.8f);
  collider->RefreshShape();
}
}  // namespace

int FlightSession::FindPlane(Engine& engine, const std::string& text) {
  auto lower = [](std::string s) {
    // tolower is undefined for negative values, hence the cast for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // Numbers are compared as text, so "7" matches and "07" does not. Templates are fetched one by
  // one until a root name fits, and one that cannot be had is passed over.
  for (int k = 0; k < kPlaneCount; ++k) {
    if (text == std::to_string(k)) return k;
    auto tree = engine.assets().Get<ObjectTemplate>("Planes/Plane" + std::to_string(k));
    if (tree && !tree->nodes.empty() && lower(tree->nodes.front().name) == lower(text)) return k;
  }
  return -1;
}

bool FlightSession::RegisterField(Engine& engine, const std::filesystem::path& assetsRoot, std::string& error) {
  // A scene that is already listed is left alone and the file is not read, so repeated calls do no
  // harm.
  if (engine.SceneIndex(kScene) >= 0) return true;
  auto tree = content::LoadTemplateFile(assetsRoot / "scenes" / (std::string(kScene) + ".json"), kScene,
                                        engine.assets(), error);
  if (!tree) return false;
  // The scene's builder shares ownership of the tree, which must outlive this call because the
  // scene is instantiated later, when it is loaded.
  auto shared = std::make_shared<const ObjectTemplate>(std::move(*tree));
  engine.AddScene({kScene, [shared](Engine& e) { e.Instantiate(*shared); }});
  return true;
}

bool FlightSession::Start(int planeNumber, bool inAir, std::string& error) {
  if (planeNumber < 0 || planeNumber >= kPlaneCount) {
    error = "no aircraft " + std::to_string(planeNumber) + " (there are " + std::to_string(kPlaneCount) + ", 0 to 13)";
    return false;
  }
  PhysicsWorld* world = engine_.system<PhysicsWorld>();
  if (!world) world = engine_.AddSystem(std::make_unique<PhysicsWorld>());
  // Objects on the kWheelsUp layer must touch nothing, so its collisions are switched off against
  // each layer, its own included.
  for (int layer = 0; layer < GameObject::kLayerCount; ++layer) world->IgnoreLayerCollision(layer::kWheelsUp, layer);
  if (!engine_.LoadScene(kScene)) {
    error = std::string("no scene \"") + kScene + "\"";
    return false;
  }
  AddGround(engine_);
  GameControl* gc = engine_.FindObjectOfType<GameControl>();
  if (!gc) {
    error = std::string("scene \"") + kScene + "\" has no GameControl";
    return false;
  }
  control_ = gc;
  // The scene may come without on-screen controls. Missing ones are created here, because Apply
  // steers through these objects and not through the aircraft directly.
  if (!gc->ui_touchStick) gc->ui_touchStick = engine_.CreateObject("TouchStick")->AddComponent<TouchStick>();
  if (!gc->ui_throttle) gc->ui_throttle = engine_.CreateObject("Throttle")->AddComponent<ui::Slider>();
  stick_ = gc->ui_touchStick;
  throttle_ = gc->ui_throttle;
  gc->controlMode = 1;
  gc->gameState = game_state::kPlaying;

  const std::string name = "Planes/Plane" + std::to_string(planeNumber);
  auto tree = engine_.assets().Get<ObjectTemplate>(name);
  if (!tree) {
    error = engine_.assets().lastError();
    return false;
  }
  // Created at the origin for now: the final pose needs GroundOffset, which is read from the
  // aircraft itself.
  GameObject* object = engine_.Instantiate(*tree, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr, &error);
  Airplane* plane = object ? object->GetComponent<Airplane>() : nullptr;
  if (!plane) {
    // A reason already given by Instantiate is kept; the general message is only for a template
    // that lacks the component.
    if (error.empty()) error = name + " has no Airplane";
    return false;
  }
  plane_ = plane;
  plane->isAI = false;
  plane->type = -1;
  plane->GCtrl = gc;
  plane->isArcade = gc->isArcade;
  plane->calibrate = gc->calibrate;
  gc->player = plane;
  // The mission camera in the chase view, as a mission starts it.
  if (MissionCamera* cam = gc->camera()) {
    cam->target = object;
    cam->ThirdCam = plane->ThirdCam;
    cam->FPCam = plane->FPCam;
    cam->UICamMode = 0;
  }
  // The field's controller has built the catalogue and loaded the player's save (the start rule).
  if (static_cast<size_t>(planeNumber) >= GameData::planeData.size()) {
    error = "the aircraft catalogue has not been built";
    return false;
  }
  const std::vector<float>& spec = GameData::planeData[static_cast<size_t>(planeNumber)].spec;
  plane->InitSpec(spec[0], spec[1], spec[2], spec[3]);

  if (inAir) {
    // No rotation leaves the nose along +z, the direction of the velocity set below. The height is
    // 10 + 500 = 510 m.
    object->transform().SetPositionAndRotation({0, kFieldTop + kAirAltitude, kRunwayStartZ}, glm::quat(1, 0, 0, 0));
    plane->SetGearUp();
    if (Rigidbody* body = plane->body()) body->SetVelocity({0, 0, kAirSpeed});
    // Holds only until the first Apply, which overwrites the slider with the frame's throttle.
    if (auto* s = throttle_.get()) s->SetValue(0.6f);
  } else {
    // GroundOffset holds the parked pose: y is the height of the origin above the ground, x the
    // pitch in degrees.
    const glm::vec3& g = plane->GroundOffset;
    object->transform().SetPositionAndRotation({0, kFieldTop + g.y, kRunwayStartZ}, Euler({g.x, 0, 0}));
    plane->SetGearDown();
  }
  return true;
}

bool FlightSession::ParkOnDeck(std::string& error) {
  Airplane* plane = plane_.get();
  GameObject* ship = engine_.Find(kCarrier);
  Rigidbody* shipBody = ship ? ship->GetComponent<Rigidbody>() : nullptr;
  const PhysicsWorld* world = engine_.system<PhysicsWorld>();
  if (!plane || !shipBody || !world) {
    error = std::string("the test field has no \"") + kCarrier + "\" to park on";
    return false;
  }
  engine_.Step();  // the ship's scene start: under way, its deck on the hull layer
  // Read after the step above, so the spot belongs to the ship's present place.
  const Transform& t = ship->transform();
  const glm::vec3 spot = t.position() - kDeckSpot * t.forward();
  constexpr float kLookDown = 100;  // m above the spot the deck is looked for from
  RaycastHit deck;
  // The ray starts 100 m above the ship's origin and reaches 100 m below it, so the deck's height
  // need not be known. Only the hull layer counts, so nothing on another layer can be taken for
  // the deck.
  if (!world->Raycast(spot + glm::vec3(0, kLookDown, 0), {0, -1, 0}, 2 * kLookDown, deck, layer::Bit(layer::kHull))) {
    error = std::string("no deck under \"") + kCarrier + "\"'s parking spot";
    return false;
  }
  const glm::vec3& g = plane->GroundOffset;
  // The ship's rotation comes first in the product, so the parked pitch is applied in the ship's
  // own frame and the nose follows its heading.
  plane->transform().SetPositionAndRotation({spot.x, deck.point.y + g.y, spot.z}, t.rotation() * Euler({g.x, 0, 0}));
  plane->SetGearDown();
  // The velocity is taken at the spot and not at the ship's centre, so it includes the ship's
  // turning. An aircraft left at rest would have the deck slide away beneath it.
  if (Rigidbody* body = plane->body()) body->SetVelocity(shipBody->GetPointVelocity(spot));
  return true;
}

Airplane* FlightSession::plane() const { return plane_.get(); }
GameControl* FlightSession::control() const { return control_.get(); }

void FlightSession::Apply(const ControlFrame& frame) {
  Airplane* plane = plane_.get();
  if (!plane) return;
  // The frame's stick runs -1..1, while the joystick works in units up to kLimit.
  if (TouchStick* stick = stick_.get())
    stick->joystick = glm::vec2(frame.stickX, frame.stickY) * TouchStick::kLimit;
  if (ui::Slider* slider = throttle_.get()) slider->SetValue(frame.throttle);
  plane->gunOnTouch = frame.fire;
  // Presses are only raised here; a frame without one leaves an earlier press standing. Fire is
  // held, so it is written both ways.
  if (frame.gear) plane->gearMove = true;
  if (frame.bomb) plane->bombdrop = true;
}

// The controls go in first so that this very step flies with them.
void FlightSession::Step(const ControlFrame& frame) {
  Apply(frame);
  engine_.Step();
}

}  // namespace ail
