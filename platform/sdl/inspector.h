#pragma once
// The F1 inspector: the loaded and kept scenes as a tree, the selected object's components, the
// log and the frame timings. An ImGui window over the game; developer help, not game interface.
#include <deque>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/ref.h"

namespace cb {

class App;
class GameObject;

class Inspector {
 public:
  Inspector();
  void Toggle() { visible_ = !visible_; }
  bool visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  // Once per frame, visible or not, so the timings cover the frames before it opened.
  void RecordFrame(float frameSeconds, float gameSeconds, float renderSeconds);
  // Inside an ImGui frame.
  void Draw(App& app);

 private:
  void DrawTree(GameObject& object);
  void DrawSelected();
  void DrawLog();
  void DrawTimings();

  bool visible_ = false;
  std::unique_ptr<LogCapture> capture_;
  Ref<GameObject> selected_;
  std::deque<float> frameMs_, gameMs_, renderMs_;
};

}  // namespace cb
