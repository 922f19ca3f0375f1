#include "platform/sdl/scene_shaders.h"

namespace cb::shaders {

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aStyle;  // accent share, shade
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iAccent;
layout(location = 10) in vec4 iOutline;
layout(location = 11) in vec4 iAnimation;  // walk, working, time, phase

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uBaseY;
uniform float uHeight;
uniform float uOutlineWidth;

out vec3 vNormal;
out vec3 vColor;
out vec4 vLightPosition;
out vec4 vOutline;

vec3 Animate(vec3 p, inout vec3 n) {
  float t = iAnimation.z + iAnimation.w;
  float rise = p.y - uBaseY;
  if (iAnimation.x > 0.5) {
    // Walking: a hop and a side-to-side waddle.
    float sway = sin(t * 9.0) * 0.09;
    float c = cos(sway), s = sin(sway);
    vec2 xy = vec2(p.x, rise);
    xy = vec2(c * xy.x - s * xy.y, s * xy.x + c * xy.y);
    n.xy = vec2(c * n.x - s * n.y, s * n.x + c * n.y);
    p.x = xy.x;
    p.y = uBaseY + xy.y + abs(sin(t * 9.0)) * 0.08 * max(uHeight, 0.5);
  }
  if (iAnimation.y > 0.5) {
    // Working: a forward chop that pivots at the feet.
    float a = (0.5 + 0.5 * sin(t * 7.0)) * 0.35 * clamp(rise / max(uHeight, 0.01), 0.0, 1.0);
    float c = cos(a), s = sin(a);
    vec2 zy = vec2(p.z, p.y - uBaseY);
    p.z = c * zy.x + s * zy.y;
    p.y = uBaseY - s * zy.x + c * zy.y;
    n.zy = vec2(c * n.z + s * n.y, -s * n.z + c * n.y);
  }
  return p;
}

void main() {
  vec3 n = aNormal;
  vec3 p = Animate(aPosition, n);
  vec4 world = iModel * vec4(p, 1.0);
  vec3 worldNormal = normalize(mat3(iModel) * n);
#ifdef OUTLINE_PASS
  world.xyz += worldNormal * uOutlineWidth;
#endif
  gl_Position = uViewProjection * world;
  vNormal = worldNormal;
  vColor = mix(iColor.rgb, iAccent.rgb, aStyle.x) * aStyle.y;
  vLightPosition = uLightViewProjection * world;
  vOutline = iOutline;
}
)";

const char* const kLitFragment = R"(
in vec3 vNormal;
in vec3 vColor;
in vec4 vLightPosition;
in vec4 vOutline;
out vec4 fragColor;

uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;      // colour times intensity
uniform vec3 uAmbient;
uniform vec3 uSkyColor;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowsOn;

float Lit() {
  if (uShadowsOn < 0.5) return 1.0;
  vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  // Linear filtering on a comparison sampler softens the edge with a single lookup.
  return texture(uShadowMap, vec3(p.xy, p.z - 0.003));
}

void main() {
  vec3 n = normalize(vNormal);
  float sun = max(dot(n, -uSunDirection), 0.0);
  // Sky from above, warm bounce from the ground below.
  float up = n.y * 0.5 + 0.5;
  vec3 ambient = uAmbient * mix(vec3(0.78, 0.7, 0.6), uSkyColor, up);
  vec3 color = vColor * (ambient + uSunColor * sun * Lit());
  fragColor = vec4(color, 1.0);
}
)";

const char* const kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

const char* const kOutlineFragment = R"(
in vec4 vOutline;
out vec4 fragColor;
void main() { fragColor = vec4(vOutline.rgb, 1.0); }
)";

const char* const kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vColor = aColor;
}
)";

const char* const kLineFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace cb::shaders
