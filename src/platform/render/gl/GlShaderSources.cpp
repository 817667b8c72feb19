#include "platform/render/gl/GlShaderSources.h"

namespace ail::gl {

// The mesh program is built in variants: SHADER (0 lit, 1 unlit, 2 water, 3 particle), FOG_MODE
// (0 off, 1 linear, 2 exp, 3 exp2), FOG_MAP, CUBE_MAP and MAIN_TEX (0 or 1) are defined in front of
// both stages. A software rasteriser runs every side of a branch for every pixel, and the pixels
// are most of its work: light, fog and the sea's reflection are worked out at the vertices (the
// land and the sea are fine grids, the models flat-faced), so a pixel costs a texture fetch and a
// blend towards the haze; the sea's pixels add one ripple fetch and the sun's glint.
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
uniform vec4 u_color;
uniform vec4 u_tint;          // "_TintColor"
uniform sampler2D u_mainTex;
uniform vec4 u_mainST;        // scale xy, offset zw
uniform vec4 u_bumpST;        // "_BumpMap": scale xy, offset zw
uniform int u_twoSided;       // both faces drawn: either face takes the sun
uniform vec3 u_sunDirection;  // the way light travels
uniform vec3 u_sunColor;
uniform vec3 u_ambient;
uniform vec4 u_globalColor;   // "GlobalColor"
uniform vec3 u_fogParams;     // density (1/m), start (m), end (m)
uniform samplerCube u_fogMap; // "FogMap"
uniform samplerCube u_cubeMap;  // "CubeMap"
uniform vec3 u_skyZenith;
uniform vec3 u_skyHorizon;
uniform vec3 u_cameraPosition;
uniform vec3 u_cameraForward;
uniform float u_farPlane;     // m
out vec4 v_color;
out vec2 v_uv;
out float v_visibility;       // 1 clear, 0 all haze
#if FOG_MAP
out vec3 v_fog;
#endif
#if SHADER == 2
out vec2 v_ripple;
out vec4 v_sky;               // the sky in the calm surface, and how much of it shows
out float v_glint;            // the calm reflection's closeness to the sun
#endif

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
  return textureLod(u_cubeMap, dir, 0.0).rgb;
#else
  return mix(u_skyHorizon, u_skyZenith, sqrt(clamp(dir.y, 0.0, 1.0)));
#endif
}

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
#if SHADER == 3
  vec4 c = a_color * u_tint * 2.0;
#else
  vec4 c = a_color * u_color;
#if SHADER == 2 && MAIN_TEX
  // Water's main texture is laid over the world from above (the shallows' colours); its edge
  // texels reach on beyond it.
  c *= textureLod(u_mainTex, clamp(world.xz * u_mainST.xy + u_mainST.zw, 0.0, 1.0), 0.0);
#endif
#if SHADER != 1
  n = normalize(n);
  float facing = dot(n, -u_sunDirection);
  float diffuse = u_twoSided == 1 ? abs(facing) : max(facing, 0.0);
  c.rgb *= u_ambient + u_sunColor * diffuse;
#endif
  c *= u_globalColor;
#endif
  vec3 fromEye = world.xyz - u_cameraPosition;
#if SHADER == 2
  vec3 toEye = -normalize(fromEye);
  vec3 r = reflect(-toEye, n);
  r.y = abs(r.y);
  float fresnel = 0.04 + 0.96 * pow(1.0 - max(dot(toEye, n), 0.0), 5.0);
  v_sky = vec4(SkyColor(r) * u_globalColor.rgb, clamp(fresnel, 0.0, 1.0) * 0.85);
  v_glint = max(dot(r, -u_sunDirection), 0.0);
  // Ripples from the bump texture; its offset slides them.
  v_ripple = world.xz * 0.02 * u_bumpST.xy + u_bumpST.zw * 4.0;
#endif
  v_visibility = FogVisibility(length(fromEye)) * FarFade(dot(fromEye, u_cameraForward));
#if FOG_MAP
  v_fog = textureLod(u_fogMap, fromEye, 0.0).rgb;
#endif
  v_color = c;
  v_uv = a_uv * u_mainST.xy + u_mainST.zw;
  gl_Position = u_viewProjection * world;
}
)";

const char* const kMeshFragment = R"(
in vec4 v_color;
in vec2 v_uv;
in float v_visibility;
#if FOG_MAP
in vec3 v_fog;
#endif
#if SHADER == 2
in vec2 v_ripple;
in vec4 v_sky;
in float v_glint;
uniform sampler2D u_bumpMap;
uniform vec3 u_sunColor;
#endif
uniform sampler2D u_mainTex;
uniform vec3 u_fogColor;
uniform float u_fogAmount;    // 0 for additive things: they fade to nothing, not to the haze
out vec4 o_color;

void main() {
#if MAIN_TEX && SHADER != 2
  vec4 c = v_color * texture(u_mainTex, v_uv);
#else
  vec4 c = v_color;
#endif
#if SHADER == 2
  // The ripple's slope tilts the surface a little towards or away from the sky and the sun.
  vec2 slope = texture(u_bumpMap, v_ripple).xy * 2.0 - 1.0;
  float tilt = slope.x + slope.y;
  c.rgb = mix(c.rgb, v_sky.rgb, clamp(v_sky.a * (1.0 + 0.7 * tilt), 0.0, 1.0));
  float glint = clamp(v_glint + 0.012 * tilt, 0.0, 1.0);
  glint *= glint; glint *= glint; glint *= glint; glint *= glint;
  glint *= glint; glint *= glint; glint *= glint;  // the 128th power: a tight highlight
  c.rgb += u_sunColor * glint;
#endif
#if FOG_MAP
  vec3 fog = v_fog;
#else
  vec3 fog = u_fogColor;
#endif
  c.rgb = mix(fog * u_fogAmount, c.rgb, v_visibility);
  o_color = c;
}
)";

// The sky: a dome of directions round the eye, drawn at the far plane after the opaque meshes so
// only the open sky is shaded. Its gradient, haze and the sun's halo are worked out at the dome's
// vertices (rings close together at the horizon, where the colour changes fastest); only the cube
// map is looked up per pixel. Variants: SKY_CUBE (the cube map, else the gradient) and FOG_MAP.
const char* const kSkyVertex = R"(
layout(location = 0) in vec3 a_position;  // a direction from the eye
uniform mat4 u_viewProjection;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec4 u_globalColor;
uniform vec3 u_fogColor;
uniform samplerCube u_fogMap;
out vec3 v_dir;
out vec4 v_color;  // rgb the sky (or, with the cube map, what is added to it), a the haze's share
void main() {
  vec3 dir = normalize(a_position);
#if SKY_CUBE
  vec3 c = vec3(0.0);
#else
  vec3 c = dir.y >= 0.0 ? mix(u_horizon, u_zenith, pow(dir.y, 0.55)) : mix(u_horizon, u_ground, pow(-dir.y, 0.35));
  c += u_sunColor * pow(max(dot(dir, -u_sunDirection), 0.0), 12.0) * 0.12;
#endif
  // Below and just above the horizon the sky is the haze that the far ground fades into, so the
  // ground's end (or the far plane's cut through it) meets the sky without a band.
#if FOG_MAP
  vec3 haze = textureLod(u_fogMap, dir, 0.0).rgb;
#else
  vec3 haze = u_fogColor;
#endif
  float clear = smoothstep(0.0, 0.08, dir.y);
  v_color = vec4((c * clear + haze * (1.0 - clear)) * u_globalColor.rgb, clear);
  v_dir = dir;
  gl_Position = (u_viewProjection * vec4(dir, 0.0)).xyww;
}
)";

const char* const kSkyFragment = R"(
in vec3 v_dir;
in vec4 v_color;
uniform samplerCube u_cubeMap;
uniform vec4 u_globalColor;
out vec4 o_color;
void main() {
#if SKY_CUBE
  o_color = vec4(v_color.rgb + texture(u_cubeMap, v_dir).rgb * v_color.a * u_globalColor.rgb, 1.0);
#else
  o_color = vec4(v_color.rgb, 1.0);
#endif
}
)";

// The sun's disc: a small square round the sun's direction, added to the sky where the sky is open.
const char* const kSunVertex = R"(
uniform mat4 u_viewProjection;
uniform vec3 u_sunDirection;
out vec3 v_dir;
void main() {
  vec3 toSun = -u_sunDirection;
  vec3 side = normalize(cross(abs(toSun.y) > 0.99 ? vec3(1.0, 0.0, 0.0) : vec3(0.0, 1.0, 0.0), toSun));
  vec3 up = cross(toSun, side);
  int k = gl_VertexID;
  vec2 corner = vec2(k == 1 || k == 2 || k == 4 ? 1.0 : -1.0, k >= 2 && k <= 4 ? 1.0 : -1.0);
  // The disc's light falls below a hundredth of its peak about 6 degrees out.
  v_dir = toSun + 0.11 * (corner.x * side + corner.y * up);
  gl_Position = (u_viewProjection * vec4(v_dir, 0.0)).xyww;
}
)";

const char* const kSunFragment = R"(
in vec3 v_dir;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec4 u_globalColor;
out vec4 o_color;
void main() {
  vec3 dir = normalize(v_dir);
  float sun = max(dot(dir, -u_sunDirection), 0.0);
  o_color = vec4(u_sunColor * u_globalColor.rgb * (pow(sun, 900.0) * 1.5 * smoothstep(0.0, 0.08, dir.y)), 1.0);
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
