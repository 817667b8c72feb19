#pragma once
// The viewer's models, built from primitive shapes: aircraft nose along +z, metres.
#include "platform/render/Mesh.h"

namespace ail::app {

Mesh BuildFighterMesh();  // single-engine fighter, about 9 m long, 11 m span
Mesh BuildBomberMesh();   // twin-engine bomber, about 16 m long, 22 m span
Mesh BuildBoatMesh();     // patrol boat, about 24 m long

}  // namespace ail::app
