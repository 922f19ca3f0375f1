#include "platform/sdl/ui_fonts.h"

#include <epoxy/gl.h>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "platform/core/log.h"
#include "platform/sdl/font_finder.h"

namespace cb {
namespace {

// A sample of the interface's own words and signs, so the chosen font surely covers them.
const char* const kProbeText = "村民浆果木头石头房子金币任务蓝图设置暂停继续 Coins 0123456789:%/+-";

}  // namespace

void UiFonts::Build() {
  FontChoice choice = FindFontFor(DecodeUtf8(kProbeText));
  if (!choice.found() || !choice.missing.empty()) {
    Log::Warning("fonts: no font with Chinese characters found (install fonts-wqy-microhei); Chinese text shows as boxes");
  }
  if (choice.found()) {
    file_ = choice.file;
    faceIndex_ = choice.faceIndex;
    Log::Info("fonts: " + file_ + " face " + std::to_string(faceIndex_));
  }
  BuildAtlas();
}

void UiFonts::BuildAtlas() {
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
  // Full-width punctuation and the arrows and marks a label may use.
  static const ImWchar kExtraRanges[] = {0x2000, 0x206F, 0x2190, 0x21FF, 0x25A0, 0x25FF, 0x2600, 0x26FF,
                                         0x3000, 0x303F, 0xFF00, 0xFFEF, 0};
  builder.AddRanges(kExtraRanges);
  for (char32_t c : extra_)
    if (c <= 0xFFFF) builder.AddChar(static_cast<ImWchar>(c));
  ImVector<ImWchar> built;
  builder.BuildRanges(&built);
  ranges_.assign(built.begin(), built.end());

  interface_ = inspector_ = nullptr;
  if (!file_.empty()) {
    ImFontConfig config;
    config.FontNo = faceIndex_;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    interface_ = io.Fonts->AddFontFromFileTTF(file_.c_str(), interfaceSize_, &config, ranges_.data());
    inspector_ = io.Fonts->AddFontFromFileTTF(file_.c_str(), 16.f, &config, ranges_.data());
  }
  if (!interface_) {
    interface_ = inspector_ = io.Fonts->AddFontDefault();
  }
  io.FontDefault = inspector_;
  io.Fonts->Build();
  dirty_ = false;
}

void UiFonts::RebuildIfNeeded() {
  if (!dirty_) return;
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  BuildAtlas();
  ImGui_ImplOpenGL3_CreateFontsTexture();
  ++rebuilds_;
}

void UiFonts::Require(const std::string& text) {
  if (!interface_ || file_.empty()) return;
  for (char32_t c : DecodeUtf8(text)) {
    if (c < 0x20 || c > 0xFFFF || c == 0x3000) continue;
    if (interface_->FindGlyphNoFallback(static_cast<ImWchar>(c))) continue;
    if (extra_.insert(c).second) dirty_ = true;
  }
}

}  // namespace cb
