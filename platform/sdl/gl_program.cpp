/*
 * Compiles a vertex and a fragment shader, links them into one program and sets its uniforms by
 * name. Build must succeed first, and Use must come before Set, because glUniform calls write to
 * the program currently in use.
 */
#include "platform/sdl/gl_program.h"

#include "platform/sdl/gl_api.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/log.h"

namespace cb {
namespace {

GLuint Compile(GLenum type, const std::string& source) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error(std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log);
    glDeleteShader(shader);
    // Zero is never a valid shader name, so Build can treat it as failure.
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const std::string& vertex, const std::string& fragment, const std::string& defines) {
  // GLSL wants the version line ahead of everything else, so the defines follow it.
  const std::string head = std::string(gl::kShaderVersion) + "\n" + defines;
  GLuint vs = Compile(GL_VERTEX_SHADER, head + vertex);
  // OpenGL ES gives fragment shaders no default float precision, so one is declared here.
  GLuint fs = Compile(GL_FRAGMENT_SHADER, head + "precision highp float;\n" + fragment);
  // Checked after both compiles, so errors in either shader reach the log in one run.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion and go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    Log::Error(std::string("shader link: ") + log);
    glDeleteProgram(id_);
    // Keeps the destructor from deleting the program again.
    id_ = 0;
    return false;
  }
  return true;
}

void GlProgram::Use() const { glUseProgram(id_); }
// An unknown or optimised-out name gives -1, which glUniform calls silently ignore.
int GlProgram::Location(const char* name) const { return glGetUniformLocation(id_, name); }
void GlProgram::Set(const char* name, const glm::mat4& m) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(const char* name, glm::vec3 v) const { glUniform3f(Location(name), v.x, v.y, v.z); }
void GlProgram::Set(const char* name, glm::vec4 v) const { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
void GlProgram::Set(const char* name, float v) const { glUniform1f(Location(name), v); }
void GlProgram::Set(const char* name, int v) const { glUniform1i(Location(name), v); }

}  // namespace cb
