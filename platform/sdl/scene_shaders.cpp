/*
 * Holds the GLSL text for drawing the board, one string constant per shader stage, meant to be
 * joined in pairs of a vertex and a fragment shader. Stages meet by the names of their in and out
 * variables, so a rename has to be made on both sides. The strings carry no #version line, so that
 * line and the defines have to be put in front before compiling. Mesh and sprite instances share
 * attribute locations 4 to 8, while the vertex's own data sits at 0 and 1.
 */
#include "platform/sdl/scene_shaders.h"

namespace cb::shaders {

const char* const kMeshVertex = R"(
layout(location = 0) in vec4 aPosition;  // xyz, accent share
layout(location = 1) in vec4 aNormal;    // xyz, shade
layout(location = 4) in vec4 iRow0;      // the model matrix's rows (affine)
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iColor;     // rgb, the working chop's angle at the top
layout(location = 8) in vec4 iAccent;

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uBaseY;
uniform float uHeight;
uniform float uOutlineWidth;

out vec3 vNormal;
out vec3 vColor;
#ifndef NO_SHADOW_MAP
out vec4 vLightPosition;
#endif

void main() {
  vec3 p = aPosition.xyz;
  vec3 n = aNormal.xyz;
  // Working: a forward chop that pivots at the feet (the walk's hop and waddle come in the model
  // matrix). The angle stays under 0.35 rad, where two terms of each series are exact to 1e-4.
  float a = iColor.w * clamp((p.y - uBaseY) / max(uHeight, 0.01), 0.0, 1.0);
  float a2 = a * a;
  float ca = 1.0 - a2 * (0.5 - a2 / 24.0), sa = a * (1.0 - a2 / 6.0);
  vec2 zy = vec2(p.z, p.y - uBaseY);
  p.z = ca * zy.x + sa * zy.y;
  p.y = uBaseY - sa * zy.x + ca * zy.y;
  n.zy = vec2(ca * n.z + sa * n.y, -sa * n.z + ca * n.y);
  vec4 local = vec4(p, 1.0);
  vec4 world = vec4(dot(iRow0, local), dot(iRow1, local), dot(iRow2, local), 1.0);
  vec3 worldNormal = normalize(vec3(dot(iRow0.xyz, n), dot(iRow1.xyz, n), dot(iRow2.xyz, n)));
#ifdef OUTLINE_PASS
  world.xyz += worldNormal * uOutlineWidth;
#endif
  gl_Position = uViewProjection * world;
  vNormal = worldNormal;
#ifdef OUTLINE_PASS
  vColor = iColor.rgb;  // the outline colour
#else
  vColor = mix(iColor.rgb, iAccent.rgb, aPosition.w) * aNormal.w;
#endif
#ifndef NO_SHADOW_MAP
  vLightPosition = uLightViewProjection * world;
#endif
}
)";

// Only the sunlight is multiplied by Lit(), so shadowed spots keep their ambient light. Points
// outside the sun's map count as lit, and the 0.003 taken off the depth keeps a surface from
// shadowing itself. A wall with n.y 0 gets up 0.5, an even mix of sky and ground bounce.
// NO_SHADOW_MAP must be set alike for both stages, as it removes vLightPosition from each.
const char* const kLitFragment = R"(
in vec3 vNormal;
in vec3 vColor;
#ifndef NO_SHADOW_MAP
in vec4 vLightPosition;
#endif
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
#else
  if (uShadowsOn < 0.5) return 1.0;
  vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  // Linear filtering on a comparison sampler softens the edge with a single lookup.
  return texture(uShadowMap, vec3(p.xy, p.z - 0.003));
#endif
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

// The sprite atlas: a texel's base and accent shares times its shade (halved: shades reach past 1),
// and its normal's x and z (the camera never sees a piece from below, so y is the positive root).
const char* const kSpriteBakeFragment = R"(
in vec3 vNormal;
in vec3 vColor;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  fragColor = vec4(vColor.rg * 0.5, n.xz * 0.5 + 0.5);
}
)";

// A piece as a quad facing the camera, standing as near the viewer as the piece comes, with its
// picture from the atlas: the rows' translation is the origin, the up column's length the scale.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec4 aPosition;  // the quad's corner, 0..1 in x and y
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iAccent;

uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec4 uFrame;   // the picture's rectangle along right and up (min, max), at scale 1
uniform float uNearest;
uniform vec4 uCell;    // its texels in the atlas (min, max)

out vec2 vUv;
out vec3 vBase;
out vec3 vAccent;

void main() {
  vec3 origin = vec3(iRow0.w, iRow1.w, iRow2.w);
  float scale = length(vec3(iRow0.y, iRow1.y, iRow2.y));
  vec2 at = mix(uFrame.xy, uFrame.zw, aPosition.xy);
  vec3 world = origin + scale * (uRight * at.x + uUp * at.y + uForward * uNearest);
  gl_Position = uViewProjection * vec4(world, 1.0);
  vUv = mix(uCell.xy, uCell.zw, aPosition.xy);
  vBase = iColor.rgb;
  vAccent = iAccent.rgb;
}
)";

// Undoes the packing of kSpriteBakeFragment: a shade of 1.4 is stored as 0.7 and doubled back
// here. Blue and alpha of 0.5 give xz 0 and so a normal straight up; the max() keeps rounding from
// putting a negative under the root. Base and accent shares add up to the shade, so a texel with a
// shade below 0.16 is discarded like the background. The light sum matches kLitFragment without
// the shadow, and a change to one needs the same in the other.
const char* const kSpriteFragment = R"(
in vec2 vUv;
in vec3 vBase;
in vec3 vAccent;
out vec4 fragColor;

uniform sampler2D uAtlas;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uSkyColor;

void main() {
  vec4 t = texture(uAtlas, vUv);
  if (t.r + t.g < 0.08) discard;  // around the piece
  vec2 xz = t.ba * 2.0 - 1.0;
  vec3 n = vec3(xz.x, sqrt(max(1.0 - dot(xz, xz), 0.0)), xz.y);
  vec3 albedo = 2.0 * (t.r * vBase + t.g * vAccent);
  float sun = max(dot(n, -uSunDirection), 0.0);
  float up = n.y * 0.5 + 0.5;
  vec3 ambient = uAmbient * mix(vec3(0.78, 0.7, 0.6), uSkyColor, up);
  fragColor = vec4(albedo * (ambient + uSunColor * sun), 1.0);
}
)";

// The lit pass reads back depth alone, so the colour is a constant and none of kMeshVertex's
// outputs are used.
const char* const kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Unlit, so the outline has one colour all round. It relies on OUTLINE_PASS in kMeshVertex,
// without which vColor would carry the accent mix and shade.
const char* const kOutlineFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// The corner doubles as the disc's own coordinate: whatever the radius, length(vLocal) is 1 at the
// rim.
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

// Full strength up to 0.35 of the radius, half at 0.675 and nothing from the rim on, so the quad's
// corners at 1.41 vanish. The fade is in alpha and needs blending.
const char* const kBlobFragment = R"(
in vec2 vLocal;
out vec4 fragColor;
uniform float uStrength;
void main() {
  float a = uStrength * (1.0 - smoothstep(0.35, 1.0, length(vLocal)));
  fragColor = vec4(0.0, 0.0, 0.0, a);
}
)";

// Positions are already in world space, so no instance rows are read. Colour comes per vertex and
// blends along the line.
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

// Alpha is passed on as given and shows only with blending turned on.
const char* const kLineFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace cb::shaders
