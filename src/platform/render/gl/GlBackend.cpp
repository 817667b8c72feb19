#include "platform/render/gl/GlBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/BuiltinImages.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/CubeMap.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SceneEnvironment.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaderSources.h"

namespace ail {

namespace {

// [SECTION] Resource caches ---------------------------------------------------------------------

constexpr uint64_t kEvictAfterFrames = 300;  // about 5 s at 60 frames per second

// Mesa's software rasteriser shades nothing until the commands are flushed, and at the swap this
// thread waits while it shades the whole frame. Flushed every few thousand triangles, its threads
// shade the first part while this one sends the rest. Each flush has its cost: every 1,200
// triangles was slower than no flushes at all, every 2,500 gained half what 6,000 does. (A GPU
// needs no such help, and a tiling one would be hurt by it.)
constexpr GLsizei kFlushTriangles = 6000;

bool IsSoftwareRasteriser(const char* renderer) {
  return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
}

// A vao of 0 means the GL objects do not exist yet. The version is that of the mesh at its last
// upload, and lastUsed is the frame counter that Evict compares.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  uint32_t version = 0;
  GLsizei indexCount = 0;
  uint64_t lastUsed = 0;
};

struct GpuTexture {
  GLuint id = 0;
  uint32_t version = 0;
  int width = 0, height = 0;
  bool mipmapped = false;
  uint64_t lastUsed = 0;
};

// One interleaved vertex of 12 floats, 48 bytes: position at byte 0, normal at 12, colour at 24
// and uv at 40. SetVertexLayout takes its offsets from here, so a new member needs an attribute
// there and a copy in Upload.
struct MeshVertex {
  float position[3];
  float normal[3];
  float color[4];
  float uv[2];
};

// Frees entries that have gone more than kEvictAfterFrames without use. EndFrame calls this at
// multiples of 60, so a mesh last drawn in frame 100 survives the check at 360 (260 frames) and
// goes at 420 (320 frames).
template <class Map, class Release>
void Evict(Map& map, uint64_t frame, Release release) {
  for (auto it = map.begin(); it != map.end();) {
    if (frame - it->second.lastUsed > kEvictAfterFrames) {
      // The GL names live in the entry, so they are released before it is erased.
      release(it->second);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

// New contents for a buffer that draws already queued this frame may read. Fresh storage first lets
// the driver keep the old one for them: overwriting storage in use makes a software rasteriser
// finish the whole frame so far before the write.
void StreamBuffer(GLenum target, size_t bytes, const void* data, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(bytes), nullptr, usage);
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Records the buffers and attributes in the vertex array, once per array. Both layouts use
// locations 0 position, 1 normal, 2 colour and 3 uv, so the same mesh program can read either. The
// vertex array must be bound first, because the index buffer binding is stored in it.
void SetVertexLayout(GLuint vao, GLuint vbo, GLuint ebo, bool withNormals) {
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
  if (withNormals) {
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  } else {
    const GLsizei stride = sizeof(DynamicVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
    // With the array off, the shader reads the constant value of attribute 1, which Create sets.
    glDisableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
  }
}

// [SECTION] State ----------------------------------------------------------------------------------

struct MeshUniforms {
  GLint model, normalMatrix, viewProjection, fogAmount, twoSided, wave, time, color, tint, mainST, bumpST, sunDirection,
      sunColor, ambient, globalColor, fogColor, fogParams, skyZenith, skyHorizon, cameraPosition, cameraForward, farPlane;
};

// What a mesh variant is built for: bits of the shader kind, the fog mode, a fog map, for water a
// sky cube map, and a main texture.
constexpr int kVariantCount = 128;
int VariantKey(ShaderKind shader, FogMode fog, bool fogMap, bool cubeMap, bool mainTex) {
  const bool water = shader == ShaderKind::Water;
  return static_cast<int>(shader) | static_cast<int>(fog) << 2 | int{fogMap} << 4 | int{water && cubeMap} << 5 |
         int{mainTex} << 6;
}

// One variant of the mesh program, compiled on first use. It keeps the uniforms of the camera it
// last drew for, so a camera's uniforms go to each variant once.
struct MeshVariant {
  gl::GlProgram program;
  MeshUniforms u{};
  // Starts at 0, while BeginCamera raises the backend's serial to at least 1, so a fresh variant
  // receives the camera's uniforms on its first selection.
  uint64_t cameraSerial = 0;
};

// The camera's uniforms, set by BeginCamera and handed to each variant the camera draws with.
struct CameraUniforms {
  glm::mat4 viewProjection{1.0f};
  glm::vec3 position{0.0f}, forward{0.0f, 0.0f, 1.0f};
  float farPlane = 1000.0f, time = 0.0f;
  glm::vec4 wave{0.0f}, globalColor{1.0f};
  glm::vec3 sunDirection{0.0f, -1.0f, 0.0f}, sunColor{1.0f}, ambient{0.0f}, fogColor{0.0f}, fogParams{0.0f},
      skyZenith{0.0f}, skyHorizon{0.0f};
  // These three select the variant through VariantKey and are not sent as uniforms.
  FogMode fogMode = FogMode::Off;
  bool fogMap = false, cubeMap = false;
};

}  // namespace

struct GlBackend::Impl {
  std::function<glm::ivec2()> drawableSize;
  uint64_t frame = 1;
  bool gles = false;
  bool softwareRaster = false;
  GLsizei sentSinceFlush = 0;  // triangles
  gl::GlProgram overlay;
  std::array<std::unique_ptr<MeshVariant>, kVariantCount> variants;
  std::array<bool, kVariantCount> broken{};  // variants that did not build: their draws are skipped
  MeshVariant* current = nullptr;            // the variant in use, null after another program
  CameraUniforms camera;
  uint64_t cameraSerial = 0;
  // The sky's program in four variants: a gradient or a cube map, with or without a fog map; the
  // sun's disc its own small program.
  struct SkyVariant {
    gl::GlProgram program;
    GLint viewProjection, zenith, horizon, ground, sunDirection, sunColor, globalColor, fogColor;
  };
  std::array<SkyVariant, 4> skies;
  SkyVariant sun;
  GLuint domeVao = 0, domeVbo = 0, domeEbo = 0;
  GLsizei domeIndexCount = 0;
  GLsizei domeHorizonIndex = 0;  // where the bands above the horizon begin
  GLint overlayScreen = -1, overlayTexture = -1;

  std::unordered_map<uint64_t, GpuMesh> meshes;
  std::unordered_map<uint64_t, GpuTexture> textures, cubes;
  GLuint white = 0, whiteCube = 0;
  std::shared_ptr<Image> ripples = BuiltinImages::Ripples();
  GLuint emptyVao = 0;
  GLuint dynamicVao = 0, dynamicVbo = 0, dynamicEbo = 0;
  GLuint overlayVao = 0, overlayVbo = 0, overlayEbo = 0;
  std::vector<MeshVertex> staging;  // reused for uploads
  const Material* lastMaterial = nullptr;
  int decalLayer = 0;  // the depth pull in force
  glm::ivec2 size{0, 0};

  void LookUpUniforms();
  void BuildDome();
  MeshVariant* Variant(int key, std::string& error);
  MeshVariant* Select(int key);
  GLuint Texture(const Image& image, bool repeat);
  GLuint Cube(const CubeMap& cube);
  GpuMesh& Upload(const Mesh& mesh);
  bool ApplyMaterial(const Material& material);
  void SetDecalLayer(int layer);
  void SetMirrored(bool mirrored);
  void Sent(GLsizei triangles);
  bool mirrored = false;  // the front face in force is clockwise
  void ReleaseAll();
};

MeshVariant* GlBackend::Impl::Variant(int key, std::string& error) {
  if (variants[static_cast<size_t>(key)]) return variants[static_cast<size_t>(key)].get();
  char defines[160];
  std::snprintf(defines, sizeof defines,
                "#define SHADER %d\n#define FOG_MODE %d\n#define FOG_MAP %d\n#define CUBE_MAP %d\n#define MAIN_TEX %d\n",
                key & 3, key >> 2 & 3, key >> 4 & 1, key >> 5 & 1, key >> 6 & 1);
  auto v = std::make_unique<MeshVariant>();
  if (!v->program.Build(gl::kMeshVertex, gl::kMeshFragment, gles, error, defines)) return nullptr;
  const auto& p = v->program;
  v->u = {p.Location("u_model"), p.Location("u_normalMatrix"), p.Location("u_viewProjection"),
          p.Location("u_fogAmount"), p.Location("u_twoSided"), p.Location("u_wave"), p.Location("u_time"), p.Location("u_color"),
          p.Location("u_tint"), p.Location("u_mainST"), p.Location("u_bumpST"), p.Location("u_sunDirection"),
          p.Location("u_sunColor"), p.Location("u_ambient"), p.Location("u_globalColor"), p.Location("u_fogColor"),
          p.Location("u_fogParams"), p.Location("u_skyZenith"), p.Location("u_skyHorizon"),
          p.Location("u_cameraPosition"), p.Location("u_cameraForward"), p.Location("u_farPlane")};
  p.Use();
  glUniform1i(p.Location("u_mainTex"), 0);
  glUniform1i(p.Location("u_bumpMap"), 1);
  glUniform1i(p.Location("u_cubeMap"), 2);
  glUniform1i(p.Location("u_fogMap"), 3);
  current = nullptr;
  variants[static_cast<size_t>(key)] = std::move(v);
  return variants[static_cast<size_t>(key)].get();
}

// Makes the variant for a key ready to draw: builds it if needed, puts its program in use and
// brings its camera uniforms up to date. Null means it cannot be built and the caller must skip
// the draw.
MeshVariant* GlBackend::Impl::Select(int key) {
  if (broken[static_cast<size_t>(key)]) return nullptr;
  std::string error;
  MeshVariant* v = Variant(key, error);
  if (!v) {
    // Remembered so that a failing variant is compiled and reported once, not at each draw.
    broken[static_cast<size_t>(key)] = true;
    LogWarning("render", "a mesh shader variant ({}) does not build; its meshes are not drawn: {}", key, error);
    return nullptr;
  }
  if (v != current) {
    v->program.Use();
    current = v;
    lastMaterial = nullptr;  // material uniforms belong to each program
  }
  // The serial changes with each BeginCamera, so ten materials sharing one variant under one
  // camera cost one upload of these uniforms. It must come after Use, since glUniform writes to
  // the program in use.
  if (v->cameraSerial != cameraSerial) {
    v->cameraSerial = cameraSerial;
    const MeshUniforms& u = v->u;
    const CameraUniforms& c = camera;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(c.viewProjection));
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(c.position));
    glUniform3fv(u.cameraForward, 1, glm::value_ptr(c.forward));
    glUniform1f(u.farPlane, c.farPlane);
    glUniform1f(u.time, c.time);
    glUniform4fv(u.wave, 1, glm::value_ptr(c.wave));
    glUniform3fv(u.sunDirection, 1, glm::value_ptr(c.sunDirection));
    glUniform3fv(u.sunColor, 1, glm::value_ptr(c.sunColor));
    glUniform3fv(u.ambient, 1, glm::value_ptr(c.ambient));
    glUniform4fv(u.globalColor, 1, glm::value_ptr(c.globalColor));
    glUniform3fv(u.fogColor, 1, glm::value_ptr(c.fogColor));
    glUniform3fv(u.fogParams, 1, glm::value_ptr(c.fogParams));
    glUniform3fv(u.skyZenith, 1, glm::value_ptr(c.skyZenith));
    glUniform3fv(u.skyHorizon, 1, glm::value_ptr(c.skyHorizon));
  }
  return v;
}

void GlBackend::Impl::LookUpUniforms() {
  for (SkyVariant* s : {&skies[0], &skies[1], &skies[2], &skies[3], &sun}) {
    SkyVariant& v = *s;
    const gl::GlProgram& p = v.program;
    v.viewProjection = p.Location("u_viewProjection");
    v.zenith = p.Location("u_zenith");
    v.horizon = p.Location("u_horizon");
    v.ground = p.Location("u_ground");
    v.sunDirection = p.Location("u_sunDirection");
    v.sunColor = p.Location("u_sunColor");
    v.globalColor = p.Location("u_globalColor");
    v.fogColor = p.Location("u_fogColor");
    p.Use();
    glUniform1i(p.Location("u_cubeMap"), 2);
    glUniform1i(p.Location("u_fogMap"), 3);
  }
  overlayScreen = overlay.Location("u_screen");
  overlayTexture = overlay.Location("u_texture");
  overlay.Use();
  glUniform1i(overlayTexture, 0);
}

// Rings of directions round the eye, close together either side of the horizon where the sky's
// colour and the haze change fastest, and 48 directions round each ring. The bands go from the
// nadir up, so those above the horizon are one range of the indices.
void GlBackend::Impl::BuildDome() {
  constexpr float kElevations[] = {-90, -30, -10, -4, -1.5f, 0, 0.8f, 1.8f, 3, 4.6f, 6.5f, 9,
                                   12,  16,  21,  27, 34,    42, 51,   61,   72, 83,   90};
  constexpr int kAround = 48;
  std::vector<glm::vec3> directions;
  std::vector<uint16_t> indices;
  for (float e : kElevations)
    for (int k = 0; k <= kAround; ++k) {
      const float up = glm::radians(e), round = glm::radians(360.0f * static_cast<float>(k) / kAround);
      directions.emplace_back(std::cos(up) * std::sin(round), std::sin(up), std::cos(up) * std::cos(round));
    }
  const auto rings = static_cast<uint16_t>(std::size(kElevations)), row = static_cast<uint16_t>(kAround + 1);
  for (uint16_t r = 0; r + 1 < rings; ++r) {
    if (kElevations[r] == 0) domeHorizonIndex = static_cast<GLsizei>(indices.size());
    for (uint16_t k = 0; k < kAround; ++k) {
      const auto a = static_cast<uint16_t>(r * row + k), b = static_cast<uint16_t>(a + 1),
                 c = static_cast<uint16_t>(a + row), d = static_cast<uint16_t>(c + 1);
      indices.insert(indices.end(), {a, b, c, b, d, c});
    }
  }
  glGenVertexArrays(1, &domeVao);
  glGenBuffers(1, &domeVbo);
  glGenBuffers(1, &domeEbo);
  glBindVertexArray(domeVao);
  glBindBuffer(GL_ARRAY_BUFFER, domeVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(directions.size() * sizeof(glm::vec3)), directions.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, domeEbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
  glBindVertexArray(0);
  domeIndexCount = static_cast<GLsizei>(indices.size());
}

GLuint GlBackend::Impl::Texture(const Image& image, bool repeat) {
  GpuTexture& t = textures[image.uid];
  t.lastUsed = frame;
  if (t.id && t.version == image.version) return t.id;
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
    return white;
  if (!t.id) glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool sameStorage = t.width == image.width && t.height == image.height && t.mipmapped == repeat;
  auto upload = [sameStorage](int level, const Image& pixels) {
    if (sameStorage)
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      pixels.rgba.data());
    else
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels.rgba.data());
  };
  upload(0, image);
  // The chain is built here, not by glGenerateMipmap: Mesa's software rasteriser draws that into the
  // texture, and the scene it drew with went on counting the texture as its render target, so every
  // later bind of the texture waited for the whole frame so far to be rasterised.
  if (repeat) {
    Image level = HalfSize(image);
    for (int i = 1;; ++i) {
      upload(i, level);
      if (level.width == 1 && level.height == 1) break;
      level = HalfSize(level);
    }
  }
  // Interface images are drawn near their own size: plain bilinear, which a software rasteriser
  // samples at half the cost of blending two mipmap levels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, repeat ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  t.version = image.version;
  t.width = image.width;
  t.height = image.height;
  t.mipmapped = repeat;
  return t.id;
}

// The cube map counterpart of Texture: a version check, then an upload of six faces. A face that
// is empty, not square or short of bytes makes the whole cube fall back to white.
GLuint GlBackend::Impl::Cube(const CubeMap& cube) {
  GpuTexture& t = cubes[cube.uid];
  t.lastUsed = frame;
  if (t.id && t.version == cube.version) return t.id;
  for (const Image& face : cube.faces)
    if (face.width <= 0 || face.width != face.height || face.rgba.size() < static_cast<size_t>(face.width) * face.height * 4)
      return whiteCube;
  if (!t.id) glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_CUBE_MAP, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The six face targets have consecutive values in the order +X, -X, +Y, -Y, +Z, -Z, so the faces
  // array must follow that order.
  for (int f = 0; f < 6; ++f) {
    const Image& face = cube.faces[static_cast<size_t>(f)];
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GL_RGBA8, face.width, face.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 face.rgba.data());
  }
  // Just level 0 is uploaded, and GL's default minifying filter expects mipmaps, without which the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  t.version = cube.version;
  return t.id;
}

GpuMesh& GlBackend::Impl::Upload(const Mesh& m) {
  GpuMesh& g = meshes[m.uid()];
  g.lastUsed = frame;
  if (g.vao && g.version == m.version()) return g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    SetVertexLayout(g.vao, g.vbo, g.ebo, true);
  }
  staging.resize(m.positions.size());
  for (size_t i = 0; i < m.positions.size(); ++i) {
    MeshVertex& v = staging[i];
    const glm::vec3 n = i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0);
    const glm::vec4 c = i < m.colors.size() ? m.colors[i] : glm::vec4(1.0f);
    const glm::vec2 uv = i < m.uvs.size() ? m.uvs[i] : glm::vec2(0.0f);
    std::memcpy(v.position, &m.positions[i], sizeof v.position);
    std::memcpy(v.normal, &n, sizeof v.normal);
    std::memcpy(v.color, &c, sizeof v.color);
    std::memcpy(v.uv, &uv, sizeof v.uv);
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  StreamBuffer(GL_ARRAY_BUFFER, staging.size() * sizeof(MeshVertex), staging.data(), GL_STATIC_DRAW);
  // Indices past the vertex array would read outside the buffer: such a mesh draws nothing.
  const uint32_t count = static_cast<uint32_t>(m.positions.size());
  const bool valid = std::all_of(m.indices.begin(), m.indices.end(), [count](uint32_t i) { return i < count; });
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  StreamBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices.size() * sizeof(uint32_t), m.indices.data(), GL_STATIC_DRAW);
  g.indexCount = valid ? static_cast<GLsizei>(m.indices.size() / 3 * 3) : 0;
  g.version = m.version();
  return g;
}

bool GlBackend::Impl::ApplyMaterial(const Material& m) {
  const TextureSlot* bump = m.GetTexture("_BumpMap");
  const bool hasBump = bump && bump->image;
  MeshVariant* v =
      Select(VariantKey(m.shader, camera.fogMode, camera.fogMap, camera.cubeMap, m.mainTexture.image != nullptr));
  if (!v) return false;
  if (lastMaterial == &m) return true;
  lastMaterial = &m;
  const MeshUniforms& mu = v->u;
  const bool opaque = m.blend == BlendMode::Opaque;
  if (opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    if (m.blend == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glDepthMask(opaque ? GL_TRUE : GL_FALSE);
  if (m.doubleSided || m.shader == ShaderKind::Particle) glDisable(GL_CULL_FACE);
  else glEnable(GL_CULL_FACE);
  glUniform1f(mu.fogAmount, m.blend == BlendMode::Additive ? 0.0f : 1.0f);
  glUniform1i(mu.twoSided, m.doubleSided ? 1 : 0);
  glUniform4fv(mu.color, 1, glm::value_ptr(m.color));
  glUniform4fv(mu.tint, 1, glm::value_ptr(m.GetColor("_TintColor")));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m.mainTexture.image ? Texture(*m.mainTexture.image, true) : white);
  glUniform4f(mu.mainST, m.mainTexture.scale.x, m.mainTexture.scale.y, m.mainTexture.offset.x, m.mainTexture.offset.y);
  glActiveTexture(GL_TEXTURE1);
  if (m.shader == ShaderKind::Water) glBindTexture(GL_TEXTURE_2D, Texture(hasBump ? *bump->image : *ripples, true));
  const glm::vec2 bs = bump ? bump->scale : glm::vec2(1.0f), bo = bump ? bump->offset : glm::vec2(0.0f);
  glUniform4f(mu.bumpST, bs.x, bs.y, bo.x, bo.y);
  glActiveTexture(GL_TEXTURE0);
  return true;
}

// Pulls coplanar decals towards the camera in depth. Layer 2 gives factor -2 and units -4, and
// layer 0 or below turns the offset off. The early return relies on decalLayer matching the GL
// state, which is why BeginCamera sets it to -1 before its first call.
void GlBackend::Impl::SetDecalLayer(int layer) {
  if (layer == decalLayer) return;
  decalLayer = layer;
  if (layer <= 0) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    return;
  }
  // The slope term keeps a decal ahead where the surface is seen edge-on (short final); the
  // constant term where it is seen face-on. Each layer is one step nearer than the one below.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f * static_cast<float>(layer), -2.0f * static_cast<float>(layer));
}

void GlBackend::Impl::SetMirrored(bool m) {
  if (m == mirrored) return;
  mirrored = m;
  glFrontFace(m ? GL_CW : GL_CCW);
}

void GlBackend::Impl::Sent(GLsizei triangles) {
  if (!softwareRaster || (sentSinceFlush += triangles) < kFlushTriangles) return;
  glFlush();
  sentSinceFlush = 0;
}

// Deletes the cached GL objects and empties the maps; the GL context must be current. Entries that
// never got a texture hold id 0, which GL ignores.
void GlBackend::Impl::ReleaseAll() {
  for (auto& [uid, g] : meshes) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
  }
  for (auto& [uid, t] : textures) glDeleteTextures(1, &t.id);
  for (auto& [uid, t] : cubes) glDeleteTextures(1, &t.id);
  meshes.clear();
  textures.clear();
  cubes.clear();
}

// [SECTION] Set-up -------------------------------------------------------------------------------

GlBackend::GlBackend() : impl_(std::make_unique<Impl>()) {}

GlBackend::~GlBackend() {
  Impl& s = *impl_;
  s.ReleaseAll();
  const GLuint vaos[] = {s.emptyVao, s.dynamicVao, s.overlayVao, s.domeVao};
  const GLuint buffers[] = {s.dynamicVbo, s.dynamicEbo, s.overlayVbo, s.overlayEbo, s.domeVbo, s.domeEbo};
  const GLuint textures[] = {s.white, s.whiteCube};
  glDeleteVertexArrays(4, vaos);
  glDeleteBuffers(6, buffers);
  glDeleteTextures(2, textures);
}

std::unique_ptr<GlBackend> GlBackend::Create(std::function<glm::ivec2()> drawableSize, bool gles, std::string& error) {
  std::unique_ptr<GlBackend> backend(new GlBackend());
  Impl& s = *backend->impl_;
  s.drawableSize = std::move(drawableSize);
  s.gles = gles;
  s.softwareRaster = IsSoftwareRasteriser(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  // The plainest and the richest mesh variants are built now, so faulty sources show at start.
  const int richest = VariantKey(ShaderKind::Water, FogMode::ExponentialSquared, true, true, true);
  bool built = s.Variant(0, error) && s.Variant(richest, error) &&
               s.overlay.Build(gl::kOverlayVertex, gl::kOverlayFragment, gles, error);
  for (int k = 0; built && k < 4; ++k) {
    const char* defines[] = {"#define SKY_CUBE 0\n#define FOG_MAP 0\n", "#define SKY_CUBE 1\n#define FOG_MAP 0\n",
                             "#define SKY_CUBE 0\n#define FOG_MAP 1\n", "#define SKY_CUBE 1\n#define FOG_MAP 1\n"};
    built = s.skies[static_cast<size_t>(k)].program.Build(gl::kSkyVertex, gl::kSkyFragment, gles, error, defines[k]);
  }
  built = built && s.sun.program.Build(gl::kSunVertex, gl::kSunFragment, gles, error);
  if (!built) {
    error = "shaders do not build: " + error;
    return nullptr;
  }
  s.LookUpUniforms();
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &s.white);
  glBindTexture(GL_TEXTURE_2D, s.white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenTextures(1, &s.whiteCube);
  glBindTexture(GL_TEXTURE_CUBE_MAP, s.whiteCube);
  for (int f = 0; f < 6; ++f)
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenVertexArrays(1, &s.emptyVao);
  s.BuildDome();
  glGenVertexArrays(1, &s.dynamicVao);
  glGenBuffers(1, &s.dynamicVbo);
  glGenBuffers(1, &s.dynamicEbo);
  SetVertexLayout(s.dynamicVao, s.dynamicVbo, s.dynamicEbo, false);
  glVertexAttrib3f(1, 0.0f, 1.0f, 0.0f);  // particles have no normals: straight up
  glGenVertexArrays(1, &s.overlayVao);
  glGenBuffers(1, &s.overlayVbo);
  glGenBuffers(1, &s.overlayEbo);
  glBindVertexArray(s.overlayVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.overlayVbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.overlayEbo);
  const GLsizei stride = sizeof(Vertex2D);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  glBindVertexArray(0);
  if (glGetError() != GL_NO_ERROR) {
    error = "the GL context refused the renderer's set-up";
    return nullptr;
  }
  return backend;
}

// [SECTION] Frame --------------------------------------------------------------------------------

glm::ivec2 GlBackend::targetSize() const {
  const glm::ivec2 s = impl_->drawableSize ? impl_->drawableSize() : glm::ivec2(0);
  // At least 1 × 1, so a missing size function or a window with no area still gives a usable
  // viewport.
  return glm::max(s, glm::ivec2(1));
}

void GlBackend::BeginFrame() {
  Impl& s = *impl_;
  ++s.frame;
  s.sentSinceFlush = 0;
  s.size = targetSize();
  glViewport(0, 0, s.size.x, s.size.y);
  glFrontFace(GL_CCW);
  s.mirrored = false;
  glCullFace(GL_BACK);
}

void GlBackend::BeginCamera(const CameraView& view, const FrameInputs& frame) {
  Impl& s = *impl_;
  const Camera& camera = *view.camera;
  const SceneEnvironment& env = *frame.environment;
  const CubeMap* cube = env.GetGlobalCubeMap("CubeMap");
  const CubeMap* fogMap = env.GetGlobalCubeMap("FogMap");
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  GLbitfield clear = GL_DEPTH_BUFFER_BIT;
  if (camera.clearFlags == CameraClear::SolidColor ||
      (camera.clearFlags == CameraClear::Sky && env.sky.mode == SkyMode::Color)) {
    const glm::vec4& c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, 1.0f);
    clear |= GL_COLOR_BUFFER_BIT;
  } else if (camera.clearFlags == CameraClear::Sky && !fogMap) {
    // The sky's dome below the horizon is the haze the far ground fades into (see kSkyVertex), one
    // colour unless a fog map varies it: the clear paints it, and DrawSky leaves those bands out.
    const glm::vec3 c = glm::vec3(env.fog.color) * glm::vec3(env.GetGlobalColor("GlobalColor"));
    glClearColor(c.r, c.g, c.b, 1.0f);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  glClear(clear);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  s.decalLayer = -1;  // unknown: the next draw sets it
  s.SetDecalLayer(0);

  s.current = nullptr;
  s.lastMaterial = nullptr;
  ++s.cameraSerial;
  CameraUniforms& c = s.camera;
  c.viewProjection = view.viewProjection;
  c.position = view.position;
  c.forward = view.forward;
  c.farPlane = camera.farClipPlane;
  c.time = frame.time;
  c.wave = env.GetGlobalVector("_wave");
  c.sunDirection = glm::normalize(frame.sun.direction);
  c.sunColor = glm::vec3(frame.sun.color);
  c.ambient = glm::vec3(env.ambientLight);
  c.globalColor = env.GetGlobalColor("GlobalColor");
  c.fogMode = env.fog.mode;
  c.fogColor = glm::vec3(env.fog.color);
  c.fogParams = glm::vec3(env.fog.density, env.fog.start, env.fog.end);
  c.skyZenith = glm::vec3(env.sky.zenith);
  c.skyHorizon = glm::vec3(env.sky.horizon);
  c.cubeMap = cube != nullptr;
  c.fogMap = fogMap != nullptr;
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube ? s.Cube(*cube) : s.whiteCube);
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_CUBE_MAP, fogMap ? s.Cube(*fogMap) : s.whiteCube);
  glActiveTexture(GL_TEXTURE0);
}

void GlBackend::DrawSky(const CameraView& view, const FrameInputs& frame) {
  Impl& s = *impl_;
  const SceneEnvironment& env = *frame.environment;
  const CubeMap* cube = env.GetGlobalCubeMap("CubeMap");
  const bool fogMap = env.GetGlobalCubeMap("FogMap") != nullptr;
  const bool cubeSky = env.sky.mode == SkyMode::CubeMap && cube;
  const glm::vec3 sunDirection = glm::normalize(frame.sun.direction), sunColor(frame.sun.color);
  const glm::vec4 globalColor = env.GetGlobalColor("GlobalColor");
  const auto& su = s.skies[(cubeSky ? 1u : 0u) | (fogMap ? 2u : 0u)];
  su.program.Use();
  glUniformMatrix4fv(su.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(su.zenith, 1, glm::value_ptr(glm::vec3(env.sky.zenith)));
  glUniform3fv(su.horizon, 1, glm::value_ptr(glm::vec3(env.sky.horizon)));
  glUniform3fv(su.ground, 1, glm::value_ptr(glm::vec3(env.sky.ground)));
  glUniform3fv(su.sunDirection, 1, glm::value_ptr(sunDirection));
  glUniform3fv(su.sunColor, 1, glm::value_ptr(sunColor));
  glUniform4fv(su.globalColor, 1, glm::value_ptr(globalColor));
  glUniform3fv(su.fogColor, 1, glm::value_ptr(glm::vec3(env.fog.color)));
  // At the far plane: drawn last, the depth test leaves only the open sky; drawn first, it writes
  // no depth, and everything else covers it.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  s.SetDecalLayer(0);
  glBindVertexArray(s.domeVao);
  // Below the horizon the dome is all haze: unless a fog map varies it, the clear has painted it.
  const GLsizei first = fogMap ? 0 : s.domeHorizonIndex;
  glDrawElements(GL_TRIANGLES, s.domeIndexCount - first, GL_UNSIGNED_SHORT,
                 reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(uint16_t)));
  if (!cubeSky) {
    s.sun.program.Use();
    glUniformMatrix4fv(s.sun.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(s.sun.sunDirection, 1, glm::value_ptr(sunDirection));
    glUniform3fv(s.sun.sunColor, 1, glm::value_ptr(sunColor));
    glUniform4fv(s.sun.globalColor, 1, glm::value_ptr(globalColor));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDisable(GL_BLEND);
  }
  glDepthMask(GL_TRUE);
  s.current = nullptr;
  s.lastMaterial = nullptr;
  s.Sent(kFlushTriangles);  // a screenful to shade
}

bool GlBackend::shadesWhileSending() const { return impl_->softwareRaster; }

void GlBackend::DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, int decalLayer) {
  Impl& s = *impl_;
  GpuMesh& g = s.Upload(mesh);
  if (g.indexCount == 0 || !s.ApplyMaterial(material)) return;
  s.SetDecalLayer(decalLayer);
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(s.current->u.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(s.current->u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  // A mirrored model turns its triangles round on screen. A software rasteriser rebuilds its
  // set-up for every change of this state, so it changes only when a mirrored model comes.
  s.SetMirrored(glm::determinant(glm::mat3(model)) < 0);
  glBindVertexArray(g.vao);
  glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
  s.Sent(g.indexCount / 3);
}

void GlBackend::DrawDynamic(std::span<const DynamicVertex> vertices, std::span<const uint32_t> indices,
                            const Material& material) {
  Impl& s = *impl_;
  if (indices.empty() || !s.ApplyMaterial(material)) return;
  s.SetDecalLayer(0);
  const glm::mat4 identity(1.0f);
  const glm::mat3 identity3(1.0f);
  glUniformMatrix4fv(s.current->u.model, 1, GL_FALSE, glm::value_ptr(identity));
  glUniformMatrix3fv(s.current->u.normalMatrix, 1, GL_FALSE, glm::value_ptr(identity3));
  glDisable(GL_CULL_FACE);
  glBindVertexArray(s.dynamicVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.dynamicVbo);
  StreamBuffer(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.dynamicEbo);
  StreamBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  s.Sent(static_cast<GLsizei>(indices.size() / 3));
  s.lastMaterial = nullptr;  // culling was changed behind the material's back
}

void GlBackend::Draw2D(const DrawList2D& list) {
  Impl& s = *impl_;
  if (list.batches.empty() || list.vertices.empty()) return;
  s.overlay.Use();
  s.SetDecalLayer(0);
  glUniform2f(s.overlayScreen, static_cast<float>(s.size.x), static_cast<float>(s.size.y));
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBindVertexArray(s.overlayVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.overlayVbo);
  StreamBuffer(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(Vertex2D), list.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.overlayEbo);
  StreamBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices.size() * sizeof(uint32_t), list.indices.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const DrawBatch2D& b : list.batches) {
    if (b.indexCount == 0 || b.firstIndex + b.indexCount > list.indices.size()) continue;
    if (b.additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (b.clip.z > 0.0f) {
      // Clip rectangles are y-down window pixels; GL's scissor counts from the bottom.
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(s.size.y - b.clip.y - b.clip.w),
                static_cast<GLsizei>(b.clip.z), static_cast<GLsizei>(b.clip.w));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, b.image ? s.Texture(*b.image, false) : s.white);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  s.current = nullptr;
  s.lastMaterial = nullptr;
}

// Copies the surface into `out` at the size set by BeginFrame. On a GL error it returns false
// after `out` has been replaced, so the caller's former image is gone either way.
bool GlBackend::ReadPixels(Image& out) {
  const glm::ivec2 size = impl_->size;
  out = Image(size.x, size.y);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> rows(out.rgba.size());
  // A multisampled surface is resolved first: read as it is, it may give one sample per pixel.
  GLint sampleBuffers = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
  GLuint resolved = 0, colour = 0;
  if (sampleBuffers > 0) {
    glGenFramebuffers(1, &resolved);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    // Just the draw binding moves, so the blit still reads from the surface that was bound for
    // reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
  }
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  if (resolved) {
    // Puts the default framebuffer back for both reading and drawing before the temporary one is
    // deleted.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &resolved);
    glDeleteRenderbuffers(1, &colour);
  }
  if (glGetError() != GL_NO_ERROR) return false;
  // GL reads bottom row first; images are top row first. The surface's alpha is not the picture's.
  const size_t stride = static_cast<size_t>(size.x) * 4;
  // With a height of 3, output row 0 comes from GL row 2 and output row 2 from GL row 0.
  for (int y = 0; y < size.y; ++y)
    std::memcpy(&out.rgba[static_cast<size_t>(y) * stride], &rows[static_cast<size_t>(size.y - 1 - y) * stride], stride);
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return true;
}

void GlBackend::EndFrame() {
  Impl& s = *impl_;
  if (s.frame % 60 == 0) {
    Evict(s.meshes, s.frame, [](GpuMesh& g) {
      glDeleteVertexArrays(1, &g.vao);
      glDeleteBuffers(1, &g.vbo);
      glDeleteBuffers(1, &g.ebo);
    });
    Evict(s.textures, s.frame, [](GpuTexture& t) { glDeleteTextures(1, &t.id); });
    Evict(s.cubes, s.frame, [](GpuTexture& t) { glDeleteTextures(1, &t.id); });
  }
  glBindVertexArray(0);
  // A software rasteriser starts on the frame's last part now, while the game updates the next
  // frame, instead of when the swap sends it.
  s.Sent(kFlushTriangles);
}

}  // namespace ail
