/*
 * Holds the GLSL for three vertex and fragment pairs: meshes, sky and 2D overlay. The mesh vertex
 * stage hands world position, normal, colour and uv to the fragment stage, which colours, lights
 * and fogs them according to the variant's defines. For water it raises world.y by two sines and
 * takes the normal from their slopes: the x derivative of u_wave.z * sin(a) is u_wave.x * u_wave.z
 * * cos(a), negated for the normal, so a change to one formula needs the same change in the other.
 * Outputs and inputs of a pair must match in name and type or the link fails.
 */
#include "platform/render/gl/GlShaderSources.h"

namespace ail::gl {

// The mesh program is built in variants: SHADER (0 lit, 1 unlit, 2 water, 3 particle), FOG_MODE
// (0 off, 1 linear, 2 exp, 3 exp2), FOG_MAP, CUBE_MAP, BUMP and MAIN_TEX (0 or 1) are defined in
// front of both stages. A software rasteriser runs every side of a branch for every pixel, so
// each variant carries only the work its materials need.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform vec4 u_wave;    // the global "_wave": x, z wave numbers (1/m), two heights (m)
uniform float u_time;   // s
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  vec3 n = u_normalMatrix * a_normal;
#if SHADER == 2
  // Two travelling sines, the same surface the boats float on.
  float a = u_wave.x * world.x + 0.57 * u_time;
  float b = u_wave.y * world.z + 0.81 * u_time;
  world.y += u_wave.z * sin(a) + u_wave.w * sin(b);
  n = vec3(-u_wave.x * u_wave.z * cos(a), 1.0, -u_wave.y * u_wave.w * cos(b));
#endif
  v_world = world.xyz;
  v_normal = n;
  v_color = a_color;
  v_uv = a_uv;
  gl_Position = u_viewProjection * world;
}
)";

// Particles double their product, so a u_tint of 0.5 leaves the colour unchanged; they skip
// lighting and u_globalColor. Water mixes in 3.4% sky seen head-on and 85% at grazing angles, and
// abs(r.y) keeps its reflections above the horizon. Linear fog from 100 m to 300 m gives
// visibility 0.75 at 150 m, and the 1e-4 floor avoids dividing by zero when start equals end.
// FarFade takes depth along the camera's forward axis, as the far plane does: with u_farPlane at
// 1000 it is 1 up to 600, 0.5 at 800 and 0 at 1000. Fog leaves alpha alone.
const char* const kMeshFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
uniform int u_additive;
uniform vec4 u_color;
uniform vec4 u_tint;          // "_TintColor"
uniform sampler2D u_mainTex;
uniform vec4 u_mainST;        // scale xy, offset zw
uniform sampler2D u_bumpMap;  // "_BumpMap"
uniform vec4 u_bumpST;
uniform vec3 u_sunDirection;  // the way light travels
uniform vec3 u_sunColor;
uniform vec3 u_ambient;
uniform vec4 u_globalColor;   // "GlobalColor"
uniform vec3 u_fogColor;
uniform vec3 u_fogParams;     // density (1/m), start (m), end (m)
uniform samplerCube u_fogMap; // "FogMap"
uniform samplerCube u_cubeMap;  // "CubeMap"
uniform vec3 u_skyZenith;
uniform vec3 u_skyHorizon;
uniform vec3 u_cameraPosition;
uniform vec3 u_cameraForward;
uniform float u_farPlane;     // m
uniform float u_time;
out vec4 o_color;

float FogVisibility(float d) {
#if FOG_MODE == 1
  return clamp((u_fogParams.z - d) / max(u_fogParams.z - u_fogParams.y, 1e-4), 0.0, 1.0);
#elif FOG_MODE == 2
  return exp(-u_fogParams.x * d);
#elif FOG_MODE == 3
  float k = u_fogParams.x * d;
  return exp(-k * k);
#else
  return 1.0;
#endif
}

// Everything has gone into the haze by the far plane, so the place where it cuts never shows.
float FarFade(float viewDepth) {
  float t = clamp((viewDepth - 0.6 * u_farPlane) / (0.4 * u_farPlane), 0.0, 1.0);
  return 1.0 - t * t * (3.0 - 2.0 * t);
}

vec3 SkyColor(vec3 dir) {
#if CUBE_MAP
  return texture(u_cubeMap, dir).rgb;
#else
  return mix(u_skyHorizon, u_skyZenith, sqrt(clamp(dir.y, 0.0, 1.0)));
#endif
}

void main() {
#if MAIN_TEX
  vec4 tex = texture(u_mainTex, v_uv * u_mainST.xy + u_mainST.zw);
#else
  vec4 tex = vec4(1.0);
#endif
  vec4 c;
#if SHADER == 3
  c = v_color * tex * u_tint * 2.0;
#else
  c = v_color * u_color * tex;
#if SHADER != 1
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
#endif
#if SHADER == 2
  vec3 toEye = normalize(u_cameraPosition - v_world);
  // Ripples: the bump texture when there is one, otherwise crossing sine ripples; the
  // "_BumpMap" offset slides them.
  vec2 p = v_world.xz * 0.02 * u_bumpST.xy + u_bumpST.zw * 4.0;
#if BUMP
  vec2 slope = (texture(u_bumpMap, p).xy + texture(u_bumpMap, p * 2.3 + 0.37).xy) - 1.0;
#else
  vec2 slope = vec2(sin(p.x * 19.0 + u_time * 1.1) + 0.6 * sin((p.x + p.y) * 31.0 - u_time * 1.7),
                    cos(p.y * 23.0 + u_time * 0.9) + 0.6 * sin((p.x - p.y) * 27.0 + u_time * 1.3));
#endif
  n = normalize(n + vec3(slope.x, 0.0, slope.y) * 0.08);
#endif
#if SHADER != 1
  float diffuse = max(dot(n, -u_sunDirection), 0.0);
  c.rgb *= u_ambient + u_sunColor * diffuse;
#endif
#if SHADER == 2
  vec3 r = reflect(-toEye, n);
  r.y = abs(r.y);
  float fresnel = 0.04 + 0.96 * pow(1.0 - max(dot(toEye, n), 0.0), 5.0);
  c.rgb = mix(c.rgb, SkyColor(r), clamp(fresnel, 0.0, 1.0) * 0.85);
  c.rgb += u_sunColor * pow(max(dot(r, -u_sunDirection), 0.0), 180.0);
#endif
  c *= u_globalColor;
#endif
  vec3 fromEye = v_world - u_cameraPosition;
  float visibility = FogVisibility(length(fromEye)) * FarFade(dot(fromEye, u_cameraForward));
#if FOG_MAP
  vec3 fog = texture(u_fogMap, normalize(fromEye)).rgb;
#else
  vec3 fog = u_fogColor;
#endif
  // Additive things fade to nothing in fog rather than to the fog colour.
  c.rgb = u_additive == 1 ? c.rgb * visibility : mix(fog, c.rgb, visibility);
  o_color = c;
}
)";

// Needs no vertex attributes, just three vertices numbered from 0: they land at (-1,-1), (3,-1)
// and (-1,3), whose triangle contains the whole clip square. Dividing by far.w yields world
// positions on the far plane, which interpolate linearly because gl_Position.w is 1. Depth comes
// out at the far limit, so a strict less-than test against a buffer cleared to 1.0 would reject
// the sky.
const char* const kSkyVertex = R"(
uniform mat4 u_inverseViewProjection;
out vec3 v_far;
void main() {
  // One triangle covering the screen, at the far plane.
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 far = u_inverseViewProjection * vec4(p, 1.0, 1.0);
  v_far = far.xyz / far.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel's direction runs from the camera to the interpolated far-plane point. The gradient
// picks its side by the sign of dir.y because pow is undefined for a negative base. The sun is a
// tight disc (power 900) over a wide glow (power 12). Haze covers everything at or below dir.y 0,
// is half mixed at 0.04 and gone from 0.08, about 4.6 degrees up.
const char* const kSkyFragment = R"(
in vec3 v_far;
uniform vec3 u_cameraPosition;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform samplerCube u_cubeMap;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec4 u_globalColor;
uniform vec3 u_fogColor;
uniform samplerCube u_fogMap;
out vec4 o_color;
// Variants: SKY_CUBE (the cube map, else the gradient with the sun) and FOG_MAP.
void main() {
  vec3 dir = normalize(v_far - u_cameraPosition);
#if SKY_CUBE
  vec3 c = texture(u_cubeMap, dir).rgb;
#else
  vec3 c = dir.y >= 0.0 ? mix(u_horizon, u_zenith, pow(dir.y, 0.55)) : mix(u_horizon, u_ground, pow(-dir.y, 0.35));
  float sun = max(dot(dir, -u_sunDirection), 0.0);
  c += u_sunColor * (pow(sun, 900.0) * 1.5 + pow(sun, 12.0) * 0.12);
#endif
  // Below and just above the horizon the sky is the haze that the far ground fades into, so the
  // ground's end (or the far plane's cut through it) meets the sky without a band.
#if FOG_MAP
  vec3 haze = texture(u_fogMap, dir).rgb;
#else
  vec3 haze = u_fogColor;
#endif
  c = mix(haze, c, smoothstep(0.0, 0.08, dir.y));
  o_color = vec4(c * u_globalColor.rgb, 1.0);
}
)";

// Maps pixels with the origin at the top left and y pointing down to clip space, where y points
// up. On a 1280 x 720 screen (0,0) becomes (-1,1), (640,180) becomes (0,0.5) and (1280,720)
// becomes (1,-1). Both parts of u_screen must be non-zero.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;  // pixels
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
}
)";

// Vertex colour multiplies the texel, alpha included, so a plain coloured shape needs a white
// texel to sample.
const char* const kOverlayFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = v_color * texture(u_texture, v_uv); }
)";

}  // namespace ail::gl
