#pragma once
// The ImGui fonts: one face for the game's interface and a small one for the inspector, both from
// the CJK font fontconfig finds for the game's own texts. The interface face holds the common
// simplified Chinese set, every character of the game's texts it is given (both languages), and
// every character a drawn text needed that the atlas lacked: such a text asks for a rebuild, which
// happens before the next frame, so no text stays without its glyphs.
//
// Text larger than the interface face would be a blurry blow-up of it, so the same font is also
// baked at a few larger sizes, each holding only the characters drawn at that size (a title, a big
// number). A text draws with the smallest baked size not below its own, scaled down.
#include <array>
#include <set>
#include <string>
#include <vector>

struct ImFont;

namespace cb {

// The font file the interface uses for these texts: one that covers the interface's own sample and
// every character of `gameText`, as far as any installed font does.
struct FontChoice;
FontChoice ChooseInterfaceFont(const std::string& gameText);

class UiFonts {
 public:
  // The baked sizes in drawable pixels; the first is the interface face with the full set.
  static constexpr std::array<float, 6> kSizes = {34.f, 52.f, 80.f, 120.f, 180.f, 270.f};
  // Bounds the larger faces' glyphs (square pixels, all sizes together): past it a character is
  // not added at a larger size and its text falls back to a smaller face.
  static constexpr float kLargeGlyphBudget = 6.f * 1024.f * 1024.f;
  // Text of at most this many drawable pixels draws from the 16 px face (the inspector's, baked
  // with the interface face's characters): shrunk to a third from 34 px, as the captions of a
  // phone-sized window are, thin strokes such as the one of 一 fade out of the picture.
  static constexpr float kSmallTextPixels = 17.f;
  // And text of at most this many draws from a face baked at 12 px: the smallest text, drawn at
  // about 11 (no text is drawn below that), reads crisp only from a face near its own size; a
  // 16 px face shrunk that far blurs "Z" into "7".
  static constexpr float kTinyTextPixels = 12.5f;
  static constexpr float kTinyFacePixels = 12.f;

  // Needs a current ImGui context. `gameText` holds the characters the game will show (any order,
  // repeats allowed); the font is chosen to cover them and they are baked from the start. Falls back
  // to ImGui's own font (Latin only) with a warning.
  void Build(const std::string& gameText = "");
  // Call before ImGui::NewFrame (the backend's font texture is remade).
  void RebuildIfNeeded();

  ImFont* interfaceFont() const { return faces_[0]; }
  ImFont* inspectorFont() const { return inspector_; }
  float interfaceSize() const { return kSizes[0]; }

  // Notes the characters of `text` the atlas lacks at `pixelSize` (drawable pixels) and returns
  // the face to draw it with now: the small face for small text, else the smallest baked size not
  // below `pixelSize` holding all of its glyphs, else the largest smaller one that does, else the
  // interface face.
  ImFont* FaceFor(const std::string& text, float pixelSize);
  // Notes the characters of `text` the interface face lacks.
  void Require(const std::string& text) { FaceFor(text, 0.f); }
  bool HasCJK() const { return !fontData_.empty(); }
  int rebuildCount() const { return rebuilds_; }

 private:
  static size_t SizeIndexFor(float pixelSize);
  void BuildAtlas();
  bool Holds(size_t face, const std::vector<char32_t>& chars) const;

  std::vector<char> fontData_;  // the font file, read once and shared by every face
  int faceIndex_ = 0;
  // Characters noted per baked size; the interface face's beyond its common set.
  std::array<std::set<char32_t>, kSizes.size()> wanted_;
  float largeGlyphArea_ = 0.f;
  bool dirty_ = false;
  int rebuilds_ = 0;
  std::array<std::vector<unsigned short>, kSizes.size()> ranges_;
  std::array<ImFont*, kSizes.size()> faces_{};
  ImFont* inspector_ = nullptr;
  ImFont* tiny_ = nullptr;
};

}  // namespace cb
