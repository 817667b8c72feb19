#pragma once
// Sprites drawn in code, so menus and the HUD need no binary files: white shapes with soft edges,
// tinted by the widget colour. Shapes point up (+y on screen) where they have a direction.
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace ail {
class AssetLibrary;
}

namespace ail::ui {

std::shared_ptr<Sprite> MakeRoundedRect(int width, int height, int radius);  // nine-slice borders = radius
std::shared_ptr<Sprite> MakeCircle(int diameter);
std::shared_ptr<Sprite> MakeRing(int diameter, int thickness);
std::shared_ptr<Sprite> MakeArrow(int size);          // a triangle pointing up
std::shared_ptr<Sprite> MakeDiamond(int size);        // a square turned 45 degrees
std::shared_ptr<Sprite> MakeAircraftBlip(int size);   // a small swept-wing silhouette, nose up
std::shared_ptr<Sprite> MakeShipBlip(int size);       // a hull outline, bow up
std::shared_ptr<Sprite> MakeCrosshair(int size);      // the gunsight: a ring with four ticks

// Adds the shapes above under "UI/..." names ("UI/white", "UI/roundedRect", "UI/circle", "UI/ring",
// "UI/arrow", "UI/diamond", "UI/blipAircraft", "UI/blipShip", "UI/blipDot", "UI/crosshair") so that
// content files can name them.
void AddGeneratedSprites(AssetLibrary& assets);

}  // namespace ail::ui
