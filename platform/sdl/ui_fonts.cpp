/*
 * Picks one font file for the interface and keeps an ImGui atlas of its faces at several sizes,
 * adding characters as texts ask for them. FaceFor hands out a face at once and records missing
 * characters in wanted_, setting dirty_; RebuildIfNeeded later builds the atlas again with them.
 * Until then a text gets a smaller face that holds its characters, or the base face. A rebuild
 * replaces the ImFont objects, so a pointer from FaceFor must not be kept across one.
 */
#include "platform/sdl/ui_fonts.h"

#include "platform/sdl/gl_api.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include <fstream>
#include <iterator>

#include "platform/core/log.h"
#include "platform/sdl/font_finder.h"

namespace cb {
namespace {

// A sample of the interface's own words and signs, so the chosen font surely covers them.
const char* const kProbeText = "村民浆果木头石头房子金币任务蓝图设置暂停继续 Coins 0123456789:%/+-";

// Control characters and the ideographic space need no glyph. The upper limit lets each accepted
// character fit ImWchar even when that is 16 bits.
bool Drawable(char32_t c) { return c >= 0x20 && c <= 0xFFFF && c != 0x3000; }

std::vector<char> ReadFile(const std::string& path) {
  // A file that cannot be opened yields an empty vector, which the callers treat as having no
  // font.
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<char32_t> Distinct(const std::string& text) {
  std::set<char32_t> seen;
  std::vector<char32_t> out;
  for (char32_t c : DecodeUtf8(text))
    if (Drawable(c) && seen.insert(c).second) out.push_back(c);
  return out;
}

}  // namespace

FontChoice ChooseInterfaceFont(const std::string& gameText) {
  // The probe words are always included, so even an empty game text leads to a font suited to the
  // interface.
  return FindFontFor(Distinct(std::string(kProbeText) + gameText));
}

void UiFonts::Build(const std::string& gameText) {
  FontChoice choice = ChooseInterfaceFont(gameText);
  if (!choice.found() || !choice.missing.empty()) {
    Log::Warning("fonts: no font with Chinese characters found (install fonts-wqy-microhei); Chinese text shows as boxes");
  }
  for (char32_t c : Distinct(gameText)) wanted_[0].insert(c);
  if (choice.found()) {
    fontData_ = ReadFile(choice.file);
    faceIndex_ = choice.faceIndex;
    if (fontData_.empty()) Log::Warning("fonts: cannot read " + choice.file);
    else Log::Info("fonts: " + choice.file + " face " + std::to_string(faceIndex_));
  }
  BuildAtlas();
}

void UiFonts::BuildAtlas() {
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  faces_.fill(nullptr);
  inspector_ = nullptr;
  tiny_ = nullptr;
  for (size_t i = 0; i < kSizes.size() && !fontData_.empty(); ++i) {
    ImFontGlyphRangesBuilder builder;
    if (i == 0) {
      builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
      // Full-width punctuation and the arrows and marks a label may use.
      static const ImWchar kExtraRanges[] = {0x2000, 0x206F, 0x2190, 0x21FF, 0x25A0, 0x25FF, 0x2600, 0x26FF,
                                             0x3000, 0x303F, 0xFF00, 0xFFEF, 0};
      builder.AddRanges(kExtraRanges);
    } else if (wanted_[i].empty()) {
      // A larger size nobody has asked for yet gets no face; its entry stays null and Holds
      // reports false for it.
      continue;
    }
    for (char32_t c : wanted_[i]) builder.AddChar(static_cast<ImWchar>(c));
    ImVector<ImWchar> built;
    builder.BuildRanges(&built);
    // ImGui keeps the pointer to the ranges until the atlas is built, so they live in a member and
    // not in the local vector.
    ranges_[i].assign(built.begin(), built.end());

    ImFontConfig config;
    config.FontNo = faceIndex_;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    // The faces share fontData_, so the atlas must not free it, and the buffer has to stay
    // unchanged while the atlas uses it.
    config.FontDataOwnedByAtlas = false;
    faces_[i] = io.Fonts->AddFontFromMemoryTTF(fontData_.data(), static_cast<int>(fontData_.size()), kSizes[i],
                                               &config, ranges_[i].data());
    if (i == 0 && faces_[0]) {
      // Also the small text's face: unsnapped advances, so a caption scaled from it lines up as it
      // would from the interface face and wraps at the same place.
      ImFontConfig small = config;
      small.PixelSnapH = false;
      inspector_ = io.Fonts->AddFontFromMemoryTTF(fontData_.data(), static_cast<int>(fontData_.size()), 16.f,
                                                  &small, ranges_[0].data());
      tiny_ = io.Fonts->AddFontFromMemoryTTF(fontData_.data(), static_cast<int>(fontData_.size()), kTinyFacePixels,
                                             &small, ranges_[0].data());
    }
  }
  if (!faces_[0]) {
    // Without the base face no other size may be used, so everything falls back to ImGui's
    // built-in font.
    faces_.fill(nullptr);
    faces_[0] = inspector_ = io.Fonts->AddFontDefault();
    tiny_ = nullptr;
  }
  io.FontDefault = inspector_;
  io.Fonts->Build();
  dirty_ = false;
}

// Call it outside an ImGui frame, since the atlas is locked during one. The old texture goes first
// and the new one is uploaded after the build.
void UiFonts::RebuildIfNeeded() {
  if (!dirty_) return;
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  BuildAtlas();
  ImGui_ImplOpenGL3_CreateFontsTexture();
  ++rebuilds_;
}

size_t UiFonts::SizeIndexFor(float pixelSize) {
  // Takes the first size that is large enough, so text is scaled down rather than up; beyond the
  // last size it has to be enlarged. This needs kSizes in ascending order.
  for (size_t i = 0; i < kSizes.size(); ++i)
    if (kSizes[i] >= pixelSize) return i;
  return kSizes.size() - 1;
}

bool UiFonts::Holds(size_t face, const std::vector<char32_t>& chars) const {
  if (!faces_[face]) return false;
  for (char32_t c : chars) {
    if (!Drawable(c)) continue;
    // A character the font file itself lacks is missing everywhere; it does not rule a face out.
    if (!faces_[face]->FindGlyphNoFallback(static_cast<ImWchar>(c)) &&
        (face == 0 || faces_[0]->FindGlyphNoFallback(static_cast<ImWchar>(c))))
      return false;
  }
  return true;
}

ImFont* UiFonts::FaceFor(const std::string& text, float pixelSize) {
  if (fontData_.empty() || !faces_[0]) return faces_[0];
  std::vector<char32_t> chars = DecodeUtf8(text);
  for (char32_t c : chars) {
    if (!Drawable(c) || faces_[0]->FindGlyphNoFallback(static_cast<ImWchar>(c))) continue;
    // Only a character's first request marks the atlas dirty. One that the font lacks would
    // otherwise cause a rebuild each time its text is drawn.
    if (wanted_[0].insert(c).second) dirty_ = true;
  }
  size_t want = SizeIndexFor(pixelSize);
  if (want == 0) {
    if (pixelSize > 0.f && pixelSize <= kTinyTextPixels && tiny_) return tiny_;
    return pixelSize > 0.f && pixelSize <= kSmallTextPixels && inspector_ ? inspector_ : faces_[0];
  }
  if (!Holds(want, chars)) {
    for (char32_t c : chars) {
      if (!Drawable(c) || wanted_[want].count(c)) continue;
      // Each large glyph is charged its full square, so a 40 pixel face would cost 1600 a
      // character. Once the budget is reached, the remaining characters are not requested at this
      // size.
      float area = kSizes[want] * kSizes[want];
      if (largeGlyphArea_ + area > kLargeGlyphBudget) break;
      wanted_[want].insert(c);
      largeGlyphArea_ += area;
      dirty_ = true;
    }
    // Steps down to the largest face that already holds the whole text, so one label does not mix
    // sizes.
    for (size_t i = want; i > 0; --i)
      if (Holds(i, chars)) return faces_[i];
    return faces_[0];
  }
  return faces_[want];
}

}  // namespace cb
