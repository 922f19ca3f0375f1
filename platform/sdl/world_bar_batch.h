#pragma once
// The bars and plain panels over the board, drawn as one instanced quad each instead of ImGui's
// rounded-rectangle polygons: a village of thousands shows thousands of bars, and a software
// renderer sets up every triangle on the calling thread. Each quad is a filled rectangle with
// rounded corners cut out in the fragment shader, in ImGui's units and colours, blended as ImGui
// blends, so the picture is the one ImGui would draw.
//
// Rectangles queue up between two flushes; a flush puts one callback into the draw list, which
// draws that run of rectangles where they stand in the list's order (a label or an icon painted
// after them still lands on top).
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

struct ImDrawList;
struct ImDrawCmd;

namespace cb {

class GlProgram;

class WorldBarBatch {
 public:
  WorldBarBatch();
  ~WorldBarBatch();
  WorldBarBatch(const WorldBarBatch&) = delete;
  WorldBarBatch& operator=(const WorldBarBatch&) = delete;

  // Needs the GL context; false when the shaders do not build (the caller draws through ImGui).
  bool Build();
  bool ready() const { return program_ != nullptr; }

  // A new frame of the interface: forgets the last frame's rectangles.
  void Begin();
  // A filled rectangle from a to b (ImGui units) with ImGui's rounding rule, in an ImGui colour.
  void Add(float ax, float ay, float bx, float by, uint32_t color, float rounding);
  // Puts the rectangles added since the last flush into the draw list at this point.
  void Flush(ImDrawList& draw);
  int rectangles() const { return static_cast<int>(rects_.size()); }

 private:
  struct Rect {
    float x0, y0, x1, y1;
    float rounding;
    uint32_t color;
  };
  struct Run {
    WorldBarBatch* owner;
    int first, count;
  };
  static void DrawRun(const ImDrawList* list, const ImDrawCmd* command);
  void Draw(const Run& run);

  std::unique_ptr<GlProgram> program_;
  unsigned vao_ = 0, buffer_ = 0;
  std::vector<Rect> rects_;
  std::deque<Run> runs_;  // the callbacks point into it
  int flushed_ = 0;       // rectangles already in a run
  bool uploaded_ = false;
};

}  // namespace cb
