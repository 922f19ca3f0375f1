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
layout(location = 11) in vec4 iAnimation;  // cos and sin of the waddle, hop, chop angle

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uBaseY;
uniform float uHeight;
uniform float uOutlineWidth;

out vec3 vNormal;
out vec3 vColor;
out vec4 vLightPosition;
out vec4 vOutline;

// The instance's angles come worked out per object (no sine per vertex: software renderers shade
// vertices on one core); a still object has cos 1, sin 0, no hop and no chop.
vec3 Animate(vec3 p, inout vec3 n) {
  float rise = p.y - uBaseY;
  // Walking: a hop and a side-to-side waddle.
  float c = iAnimation.x, s = iAnimation.y;
  vec2 xy = vec2(c * p.x - s * rise, s * p.x + c * rise);
  n.xy = vec2(c * n.x - s * n.y, s * n.x + c * n.y);
  p.x = xy.x;
  p.y = uBaseY + xy.y + iAnimation.z * max(uHeight, 0.5);
  // Working: a forward chop that pivots at the feet; the angle stays under 0.35 rad, where two
  // terms of each series are exact to 1e-4.
  float a = iAnimation.w * clamp(rise / max(uHeight, 0.01), 0.0, 1.0);
  float a2 = a * a;
  float ca = 1.0 - a2 * (0.5 - a2 / 24.0), sa = a * (1.0 - a2 / 6.0);
  vec2 zy = vec2(p.z, p.y - uBaseY);
  p.z = ca * zy.x + sa * zy.y;
  p.y = uBaseY - sa * zy.x + ca * zy.y;
  n.zy = vec2(ca * n.z + sa * n.y, -sa * n.z + ca * n.y);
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
#ifdef NO_SHADOW_MAP
  vLightPosition = vec4(0.0);
#else
  vLightPosition = uLightViewProjection * world;
#endif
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
#ifdef NO_SHADOW_MAP
  return 1.0;
#endif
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

const char* const kBlobVertex = R"(
layout(location = 0) in vec2 aCorner;  // -1..1 on the ground plane
layout(location = 4) in vec4 iBlob;    // centre x, ground y, centre z, radius
uniform mat4 uViewProjection;
out vec2 vLocal;
void main() {
  vLocal = aCorner;
  gl_Position = uViewProjection * vec4(iBlob.x + aCorner.x * iBlob.w, iBlob.y, iBlob.z + aCorner.y * iBlob.w, 1.0);
}
)";

const char* const kBlobFragment = R"(
in vec2 vLocal;
out vec4 fragColor;
uniform float uStrength;
void main() {
  float a = uStrength * (1.0 - smoothstep(0.35, 1.0, length(vLocal)));
  fragColor = vec4(0.0, 0.0, 0.0, a);
}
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
