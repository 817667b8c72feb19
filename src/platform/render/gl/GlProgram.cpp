/*
 * Builds a GLSL program from two shader bodies and owns its GL name until destruction. Build
 * compiles the vertex stage, then the fragment stage, and links only when both succeed. The first
 * failure ends the build and leaves its log in the caller's error string.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

namespace ail::gl {

namespace {
const char* Header(bool gles) {
  // GLSL ES gives fragment floats no default precision, and a uniform declared in both stages,
  // such as u_time, must have the same precision in each.
  return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

GLuint Compile(GLenum stage, const char* body, bool gles, const char* defines, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[3] = {Header(gles), defines, body};
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* vertexBody, const char* fragmentBody, bool gles, std::string& error,
                      const char* defines) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, gles, defines, error);
  if (!vs) return false;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, gles, defines, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Both shaders are still attached, so this only marks them; GL frees them along with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    return false;
  }
  return true;
}

}  // namespace ail::gl
