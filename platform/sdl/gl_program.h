#pragma once
// A linked GLSL program. The sources are written for "#version 330 core" using only what OpenGL
// ES 3.0 also has, so the browser build can swap the version line.
#include <string>

#include <glm/glm.hpp>

namespace cb {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // `defines` lines go right after the version line. False (and the compiler's log) on failure.
  bool Build(const std::string& vertex, const std::string& fragment, const std::string& defines = "");
  void Use() const;
  unsigned id() const { return id_; }

  void Set(const char* name, const glm::mat4& m) const;
  void Set(const char* name, glm::vec3 v) const;
  void Set(const char* name, glm::vec4 v) const;
  void Set(const char* name, float v) const;
  void Set(const char* name, int v) const;

 private:
  int Location(const char* name) const;
  unsigned id_ = 0;
};

}  // namespace cb
