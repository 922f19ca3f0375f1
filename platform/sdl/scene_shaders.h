#pragma once
// The board's shaders. One vertex shader serves the lit, shadow and outline passes (chosen by a
// define; NO_SHADOW_MAP for a lit pass without the sun's map); it applies the walk bob and the
// working swing from the instance's animation values. Blobs are the soft dark discs under
// elements that stand in for the shadow map on crowded boards.
namespace cb::shaders {

extern const char* const kMeshVertex;
extern const char* const kLitFragment;
extern const char* const kShadowFragment;
extern const char* const kOutlineFragment;
// Whole pieces as pictures (platform/sdl/sprite_atlas.h): drawing into the atlas, and drawing from it.
extern const char* const kSpriteBakeFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kBlobVertex;
extern const char* const kBlobFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;

}  // namespace cb::shaders
