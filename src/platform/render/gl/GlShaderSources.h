#pragma once
// GLSL bodies of the renderer's programs, written in the subset shared by GLSL 3.30 and
// GLSL ES 3.00; GlProgram puts the version header in front.
namespace ail::gl {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSunVertex;
extern const char* const kSunFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace ail::gl
