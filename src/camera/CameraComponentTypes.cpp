/*
 * Registers CameraControl, the component type that this function covers.
 */
#include "camera/CameraComponentTypes.h"

#include "camera/CameraControl.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterCameraComponents() { RegisterComponent<CameraControl>(); }

}  // namespace ail
