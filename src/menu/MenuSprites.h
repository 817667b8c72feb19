#pragma once
// The menu's artwork, drawn in code and made on first use under "Menu/..." names: the icons of the
// pages and counters, the panel, button and card faces (white, tinted by the widget colour, with a
// lighter rim and a soft top light), and the splash and loading pictures.
//
//   icons (white unless noted): Menu/coin (gold), Menu/gem (blue), Menu/fuel (red), Menu/back,
//   Menu/close, Menu/gear, Menu/campaign, Menu/survival, Menu/freeflight, Menu/hangar, Menu/stats,
//   Menu/lock, Menu/check, Menu/cloud, Menu/music, Menu/speaker, Menu/globe, Menu/tilt, Menu/stick, Menu/plus,
//   Menu/play, Menu/star, Menu/left, Menu/right, Menu/quit, Menu/plane
//   faces: Menu/panel, Menu/button, Menu/card, Menu/tab, Menu/knob, Menu/glow, Menu/switchOff,
//   Menu/switchOn (192 x 88, knob included)
//   pictures: Menu/splash0 .. Menu/splash2 (dawn, noon, dusk), 640 x 360
#include <memory>
#include <string_view>

#include "platform/ui/Sprite.h"

namespace ail {

// Adds every menu sprite to the generated sprites (ui/SpriteFactory.h).
void RegisterMenuSprites();
// The sprite `name` as RegisterMenuSprites makes it, or null for an unknown name.
std::shared_ptr<ui::Sprite> MakeMenuSprite(std::string_view name);

}  // namespace ail
