#pragma once
namespace ail {
// Registers the menu scene's component types.
void RegisterMenuComponents();
}  // namespace ail
