/*
 * Draws a debugging window with ImGui: two scenes as object trees, the picked object's state,
 * captured log lines and frame timings. RecordFrame feeds three bounded queues of milliseconds,
 * which DrawTimings plots. Draw lays out the tabs and hands their contents to the helpers; a click
 * in DrawTree sets selected_, which DrawSelected reads later in the same frame.
 */
#include "platform/sdl/inspector.h"

#include <cxxabi.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace cb {
namespace {

// At 60 frames a second this is four seconds of history.
constexpr size_t kTimingFrames = 240;
constexpr size_t kLogLines = 400;

std::string TypeName(const Component& c) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : typeid(c).name();
  // The demangler allocates its result with malloc, so it is freed here, after out has copied it;
  // freeing null does nothing.
  std::free(name);
  // Searching backwards from position 0 matches only at the very start: "cb::Foo" becomes "Foo",
  // while a "cb::" further in stays.
  if (out.rfind("cb::", 0) == 0) out.erase(0, 4);
  return out;
}

void Push(std::deque<float>& q, float v) {
  q.push_back(v);
  while (q.size() > kTimingFrames) q.pop_front();
}

}  // namespace

Inspector::Inspector() : capture_(std::make_unique<LogCapture>()) {}

void Inspector::RecordFrame(float frameSeconds, float gameSeconds, float renderSeconds) {
  Push(frameMs_, frameSeconds * 1000.f);
  Push(gameMs_, gameSeconds * 1000.f);
  Push(renderMs_, renderSeconds * 1000.f);
}

void Inspector::DrawTree(GameObject& object) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (object.Children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected_.Get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
  if (!object.ActiveInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.55f, 1.f));
  // The object's address is the ImGui ID, so siblings with equal names open and close separately.
  bool open = ImGui::TreeNodeEx(static_cast<void*>(&object), flags, "%s", object.name.c_str());
  if (!object.ActiveInHierarchy()) ImGui::PopStyleColor();
  // This asks about the last item drawn, so it must come before the children. A click that only
  // toggles the arrow leaves the selection alone.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = &object;
  if (open) {
    for (GameObject* child : object.Children()) DrawTree(*child);
    ImGui::TreePop();
  }
}

void Inspector::DrawSelected() {
  GameObject* o = selected_.Get();
  if (!o) {
    ImGui::TextDisabled("Select an object in the tree.");
    return;
  }
  ImGui::Text("%s", o->name.c_str());
  ImGui::Text("tag %s  layer %d  %s%s", o->tag.c_str(), o->layer, o->activeSelf() ? "active" : "inactive",
              o->IsRemoving() ? "  (removing)" : "");
  glm::vec3 p = o->transform().Position(), s = o->transform().LocalScale();
  glm::vec3 f = o->transform().Forward();
  ImGui::Text("position %.2f %.2f %.2f", p.x, p.y, p.z);
  ImGui::Text("forward  %.2f %.2f %.2f", f.x, f.y, f.z);
  ImGui::Text("scale    %.2f %.2f %.2f", s.x, s.y, s.z);
  ImGui::Separator();
  for (const auto& c : o->Components()) {
    ImGui::BulletText("%s%s", TypeName(*c).c_str(), c->enabled() ? "" : " (disabled)");
  }
}

void Inspector::DrawLog() {
  const auto& lines = capture_->Lines();
  if (ImGui::SmallButton("Clear")) capture_->Clear();
  ImGui::BeginChild("log", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
  // With 1000 lines held, drawing starts at index 600.
  size_t first = lines.size() > kLogLines ? lines.size() - kLogLines : 0;
  for (size_t i = first; i < lines.size(); ++i) {
    const LogLine& line = lines[i];
    ImVec4 color = line.level == LogLevel::Error     ? ImVec4(1.f, 0.45f, 0.4f, 1.f)
                   : line.level == LogLevel::Warning ? ImVec4(1.f, 0.8f, 0.35f, 1.f)
                                                     : ImVec4(0.85f, 0.85f, 0.85f, 1.f);
    ImGui::TextColored(color, "%s", line.text.c_str());
  }
  // Follows new lines only if the view is already at the bottom, so scrolling up to read older
  // ones holds its place.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.f);
  ImGui::EndChild();
}

void Inspector::DrawTimings() {
  auto plot = [](const char* label, const std::deque<float>& q) {
    if (q.empty()) return;
    // PlotLines needs contiguous floats, which a deque does not promise.
    std::vector<float> v(q.begin(), q.end());
    float avg = std::accumulate(v.begin(), v.end(), 0.f) / static_cast<float>(v.size());
    float worst = *std::max_element(v.begin(), v.end());
    char overlay[64];
    std::snprintf(overlay, sizeof overlay, "avg %.2f ms  max %.2f ms", avg, worst);
    // The scale reaches at least 20 ms, so small jitter on fast frames stays small; a 35 ms spike
    // stretches it to 35.
    ImGui::PlotLines(label, v.data(), static_cast<int>(v.size()), 0, overlay, 0.f, std::max(worst, 20.f),
                     ImVec2(0, 60));
  };
  float avg = 0.f;
  if (!frameMs_.empty()) avg = std::accumulate(frameMs_.begin(), frameMs_.end(), 0.f) / static_cast<float>(frameMs_.size());
  // The rate comes from the mean frame time, not from averaged rates: frames of 10 and 30 ms
  // average 20 ms and show 50 fps. With no frames recorded it shows 0.
  ImGui::Text("%.1f fps  frame %llu  time scale %.2f", avg > 0.f ? 1000.f / avg : 0.f,
              static_cast<unsigned long long>(Time::frameCount), Time::timeScale);
  plot("frame", frameMs_);
  plot("game", gameMs_);
  plot("draw", renderMs_);
}

void Inspector::Draw(App& app) {
  if (!visible_) return;
  ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(430, 560), ImGuiCond_FirstUseEver);
  // Begin returns false when the window is collapsed, yet End must still be called. Passing
  // visible_ adds a close button that clears it.
  if (!ImGui::Begin("Inspector (F1)", &visible_)) {
    ImGui::End();
    return;
  }
  if (ImGui::BeginTabBar("tabs")) {
    if (ImGui::BeginTabItem("Scene")) {
      for (Scene* scene : {&app.ActiveScene(), &app.KeptScene()}) {
        ImGui::SetNextItemOpen(true, ImGuiCond_FirstUseEver);
        std::string name = scene->name().empty() ? std::string("(no scene loaded)") : scene->name();
        // ImGui takes the ID from "###" onwards, so the header keeps its open state when the scene
        // name before it changes.
        std::string label = (scene == &app.KeptScene() ? std::string("Kept across scenes") : name) + "###" +
                            (scene == &app.KeptScene() ? "kept" : "loaded");
        if (ImGui::CollapsingHeader(label.c_str()))
          for (GameObject* root : scene->Roots()) DrawTree(*root);
      }
      ImGui::Separator();
      DrawSelected();
      ImGui::EndTabItem();
    }
    if (ImGui::BeginTabItem("Log")) {
      DrawLog();
      ImGui::EndTabItem();
    }
    if (ImGui::BeginTabItem("Timings")) {
      DrawTimings();
      ImGui::EndTabItem();
    }
    // Unlike End, this may be called only when BeginTabBar returned true; the same holds for
    // EndTabItem.
    ImGui::EndTabBar();
  }
  ImGui::End();
}

}  // namespace cb
