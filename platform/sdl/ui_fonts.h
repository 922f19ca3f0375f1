#pragma once
// The ImGui fonts: one large face for the game's interface and a small one for the inspector, both
// from the CJK font fontconfig finds. The glyphs are the common simplified Chinese set plus every
// character a drawn text needed that the atlas lacked: such a text asks for a rebuild, which
// happens before the next frame, so no text stays without its glyphs.
#include <set>
#include <string>
#include <vector>

struct ImFont;

namespace cb {

class UiFonts {
 public:
  // Needs a current ImGui context. Falls back to ImGui's own font (Latin only) with a warning.
  void Build();
  // Call before ImGui::NewFrame (the backend's font texture is remade).
  void RebuildIfNeeded();

  ImFont* interfaceFont() const { return interface_; }
  ImFont* inspectorFont() const { return inspector_; }
  float interfaceSize() const { return interfaceSize_; }

  // Notes the characters of `text` the atlas lacks.
  void Require(const std::string& text);
  bool HasCJK() const { return !file_.empty(); }
  int rebuildCount() const { return rebuilds_; }

 private:
  void BuildAtlas();

  std::string file_;
  int faceIndex_ = 0;
  std::set<char32_t> extra_;
  bool dirty_ = false;
  int rebuilds_ = 0;
  std::vector<unsigned short> ranges_;
  ImFont* interface_ = nullptr;
  ImFont* inspector_ = nullptr;
  float interfaceSize_ = 34.f;
};

}  // namespace cb
