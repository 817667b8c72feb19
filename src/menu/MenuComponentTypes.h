#pragma once
namespace ail {
// Registers the menu scene's component types and the sprites its scene names (MenuSprites.h).
void RegisterMenuComponents();
}  // namespace ail
