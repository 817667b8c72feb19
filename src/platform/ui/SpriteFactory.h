#pragma once
// Sprites drawn in code, so menus and the HUD need no binary files: white shapes with soft edges,
// tinted by the widget colour. Shapes point up (+y on screen) where they have a direction.
//
// Button faces ("badges") are the exception: a dark translucent disc with a light rim under a white
// icon, so a button reads over bright sky and dark ground alike while its icon is swapped by code.
#include <functional>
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
std::shared_ptr<Sprite> MakeSoftDisc(int diameter);   // opaque centre fading to nothing at the rim
std::shared_ptr<Sprite> MakeArrow(int size);          // a triangle pointing up
std::shared_ptr<Sprite> MakeChevron(int size);        // an open "^", the off-screen target arrow
std::shared_ptr<Sprite> MakeDiamond(int size);        // a square turned 45 degrees
std::shared_ptr<Sprite> MakeAircraftBlip(int size);   // a small swept-wing silhouette, nose up
std::shared_ptr<Sprite> MakeShipBlip(int size);       // a hull outline, bow up
std::shared_ptr<Sprite> MakeWaypointBlip(int size);   // a ring round a dot
std::shared_ptr<Sprite> MakeRunwayBlip(int size);     // a strip with a centre gap, along y
std::shared_ptr<Sprite> MakeCrosshair(int size);      // the gunsight: a ring with four ticks
std::shared_ptr<Sprite> MakeStickBase(int size);      // rim, inner guide ring and four direction marks
std::shared_ptr<Sprite> MakeStickNub(int size);       // a knob: solid rim, lighter face, grip ring
std::shared_ptr<Sprite> MakeThrottleHandle(int width, int height);  // a rounded grip with three grooves
std::shared_ptr<Sprite> MakeThrottleScale(int width, int height);   // 11 ticks up the right edge, long at 0/50/100 %
std::shared_ptr<Sprite> MakeMarkerBox(int size);      // four corner brackets, the near target marker
std::shared_ptr<Sprite> MakeMarkerSquare(int size);   // a square outline (drawn turned 45°: the far marker)
std::shared_ptr<Sprite> MakeMarkerWaypoint(int size); // the square outline with a centre dot
std::shared_ptr<Sprite> MakeLeadMarker(int size);     // a small ring with a centre dot
std::shared_ptr<Sprite> MakeRadarGrid(int size);      // two range rings and a cross; partly transparent
std::shared_ptr<Sprite> MakeWarning(int size);        // a triangle outline with "!"
std::shared_ptr<Sprite> MakeBulletHole(int size, unsigned seed);  // cracked glass round a hole

// Icons, each on a badge of `size` pixels.
enum class Icon { Gun, Rockets, Torpedo, Bomb, None, GearUp, GearDown, Camera, Pause, Coin, Fuel, Play, Menu };
std::shared_ptr<Sprite> MakeBadge(Icon icon, int size);

// Installs the asset loader that makes the shapes above on first use under "UI/..." names, so content
// files can name them: "UI/white", "UI/roundedRect", "UI/pill" (radius 32 of 64), "UI/circle",
// "UI/ring", "UI/softDisc", "UI/arrow", "UI/chevron", "UI/diamond", "UI/blipAircraft", "UI/blipShip",
// "UI/blipDot", "UI/blipWaypoint", "UI/blipLand", "UI/crosshair", "UI/stickBase", "UI/stickNub",
// "UI/throttleHandle", "UI/throttleScale", "UI/markerBox", "UI/markerFar", "UI/markerWaypoint",
// "UI/leadMarker", "UI/radarGrid", "UI/warning", "UI/bulletHole0".."UI/bulletHole5", and the badges
// "UI/buttonGun", "UI/buttonRockets", "UI/buttonTorpedo", "UI/buttonBomb", "UI/buttonNone",
// "UI/buttonGearUp", "UI/buttonGearDown", "UI/buttonCamera", "UI/buttonPause". Other names are
// refused with the list's first entries named, unless `otherwise` is given: it is asked for the
// names no maker knows (the content loader reads those from PNG files). The pixels are made once
// per process and shared.
void InstallGeneratedSprites(AssetLibrary& assets,
                             std::function<std::shared_ptr<Sprite>(const std::string&, std::string&)> otherwise = {});
// Adds a sprite the loader above makes on first use under `name`, for the game's own artwork drawn
// in code (the menu's icons). Call before any engine asks for the name; a name already known keeps
// its maker.
void AddGeneratedSprite(std::string name, std::function<std::shared_ptr<Sprite>()> maker);

}  // namespace ail::ui
