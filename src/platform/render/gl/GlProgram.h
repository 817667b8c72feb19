#pragma once
// A linked GLSL program. Internal to the GL back end, which looks its uniform locations up once
// after building.
#include <epoxy/gl.h>
#include <string>

namespace ail::gl {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles both stages with the version header for desktop GL or GL ES, then `defines` (lines
  // of `#define`), then the body; false with `error` set.
  bool Build(const char* vertexBody, const char* fragmentBody, bool gles, std::string& error, const char* defines = "");
  void Use() const { glUseProgram(id_); }
  // -1 for names the compiler removed; GL ignores uploads to -1.
  GLint Location(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace ail::gl
