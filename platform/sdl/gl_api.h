#pragma once
// The OpenGL entry points: desktop OpenGL 3.3 core through epoxy, or OpenGL ES 3.0 (WebGL2) in the
// browser. The game's GL calls and shaders stay within what both offer, so one source serves both;
// shaders start with kShaderVersion.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace cb::gl {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderVersion = "#version 300 es";
// ES names the double-precision clear after its float argument.
inline void ClearDepth(double depth) { glClearDepthf(static_cast<float>(depth)); }
#else
inline constexpr const char* kShaderVersion = "#version 330 core";
inline void ClearDepth(double depth) { glClearDepth(depth); }
#endif

}  // namespace cb::gl
