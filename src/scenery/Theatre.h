#pragma once
// The root of a theatre template ("Theatres/<Name>"): what every theatre has besides its land.
// When created it lays the sea (a water surface at y = 0 on the water layer, tagged "water",
// reaching past the horizon), the play area's "Bound" trigger volume, and a ring of distant
// hills on the far-scenery layer; at scene start it colours the shallows by the land's depth under
// them and sets the camera's cull distances of the far and near scenery layers.
// Its `skies` are the theatre's sky variants, chosen by sky id at the mission's start.
//
// A mission template names its theatre with a child {"name": "Theatre", "template": "Theatres/..."},
// so its objectives can refer to the theatre's markers ("<Mission>/Theatre/RunwayStart").
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "scenery/SeaCover.h"

namespace ail {

class Material;
class Mesh;
struct ObjectTemplate;

class Theatre : public Behaviour {
  AIL_COMPONENT(Theatre)

 public:
  static constexpr float kFarSceneryCull = 8000;   // m
  static constexpr float kNearSceneryCull = 4000;  // m: trees, houses and rocks

  std::vector<std::shared_ptr<ObjectTemplate>> skies;  // by sky id
  float playArea = 9000;   // m, side of the square "Bound" volume
  float ceiling = 4000;    // m, its top
  glm::vec4 seaColor{0.06f, 0.24f, 0.32f, 1.0f};       // deep water
  glm::vec4 shallowColor{0.16f, 0.50f, 0.52f, 1.0f};   // over a floor near the surface
  float seaSize = 60000;   // m, side of the sea surface
  int farHills = 14;       // distant hills round the play area
  glm::vec4 farColor{0.30f, 0.36f, 0.34f, 1.0f};
  float farHeight = 500;   // m, the tallest
  float farRadius = 8500;  // m from the centre to the ring
  uint32_t seed = 1;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnFrame() override;

 private:
  void MakeSea();
  void MakeBound();
  void MakeFarHills();
  void ColourShallows();
  // The surface's cells round `seaOrigin_`, less those the land covers.
  void ChooseSeaCells();

  Ref<GameObject> seaSurface_;           // moves with the camera; its quarters are children
  std::shared_ptr<Material> seaMaterial_;  // the quarters' one material
  std::vector<float> seaLines_;            // m from the surface's centre to its grid lines
  std::array<std::shared_ptr<Mesh>, 4> seaQuarters_;  // -x-z, +x-z, -x+z, +x+z
  SeaCover seaCover_;                      // where the land hides the sea
  glm::vec2 seaOrigin_{0.0f};              // the surface's x, z when its cells were last chosen
  Ref<GameObject> camera_;
};

}  // namespace ail
