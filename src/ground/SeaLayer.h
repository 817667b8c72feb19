#pragma once
// Ships and bridge wrecks stand on the hull layer, which never meets the water: the sea's solid
// surface (the water layer, there for probes, splashes and impacts) holds nothing of theirs up,
// so they float by their own forces and sink through it.
namespace ail {

class GameObject;

// Puts every collider of `object`'s tree on the hull layer and lets that layer pass the sea.
void StandOnHullLayer(GameObject& object);

}  // namespace ail
