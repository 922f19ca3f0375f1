#pragma once
// Gives the board renderer the catalogue's colours, for meshes whose materials do not say. The
// desktop window and the browser page both draw with them.
namespace cb {

class SceneRenderer;

void InstallElementLooks(SceneRenderer& renderer);

}  // namespace cb
