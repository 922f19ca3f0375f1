#pragma once
// The board's shaders. One vertex shader serves the lit, shadow and outline passes (chosen by a
// define); it applies the walk bob and the working swing from the instance's animation values.
namespace cb::shaders {

extern const char* const kMeshVertex;
extern const char* const kLitFragment;
extern const char* const kShadowFragment;
extern const char* const kOutlineFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;

}  // namespace cb::shaders
