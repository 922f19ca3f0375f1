#pragma once
// The board's meshes, made in code from a mesh key ("villager", "tree", ...). Element meshes are
// centred on their object's origin and sized like the element's collider, so a resting element
// touches the ground; "floor" (a unit board, top face at y=0), "volcano" and "pen" (the animal
// farm's fenced yard, 3x3 units; both with their base at y=0) are scenery; "puff" (a unit cloud
// centred on its origin, up along +z) and "sparkle" (a unit flourish on y=0) are short effects. An
// unknown key gets a unit box.
#include <string>
#include <vector>

#include "platform/sdl/mesh_data.h"

namespace cb {

MeshData BuildMesh(const std::string& key, MeshDetail detail = MeshDetail::Full);
bool IsKnownMeshKey(const std::string& key);
// How far below its origin an element's mesh reaches: half its collider's height (0 for scenery
// and effects).
float MeshRestDepth(const std::string& key);
// Every key BuildMesh knows, scenery included.
const std::vector<std::string>& KnownMeshKeys();

}  // namespace cb
