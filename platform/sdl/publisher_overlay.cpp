/*
 * Draws the publisher's panels with ImGui from the state the publisher holds at that moment,
 * keeping none between frames. A rewarded video or an info panel becomes a centred card over a
 * dimmed game, and its close button reports back to the publisher. The loading text is handled
 * apart from the cards and can show together with one. BeginCard and EndCard form a pair around
 * each card's content, and Draw returns whether a card is up.
 */
#include "platform/sdl/publisher_overlay.h"

#include <imgui.h>

#include <cmath>
#include <string>
#include <string_view>

#include "platform/publisher/local_publisher.h"
#include "platform/sdl/text_wrap.h"
#include "platform/publisher/publisher_texts.h"
#include "platform/sdl/ui_fonts.h"

namespace cb {
namespace {

// Over the game's interface (painted into the background list before this) and under the card:
// on the foreground list the shade would cover the card too and leave it see-through.
void Dim(float alpha) {
  ImGuiIO& io = ImGui::GetIO();
  ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), io.DisplaySize, IM_COL32(30, 20, 10, static_cast<int>(alpha * 255)));
}

// Body text wrapped to the card, Chinese punctuation kept at the end of its line.
void WrappedText(const std::string& text) {
  ImFont* font = ImGui::GetFont();
  // Character advances come at the font's own size, while GetFontSize includes the window's font
  // scale; without this ratio lines would be measured too wide in a card scaled to 0.62 and break
  // early.
  const float scale = ImGui::GetFontSize() / font->FontSize;
  for (std::string_view line : WrapText(text, ImGui::GetContentRegionAvail().x,
                                        [font, scale](char32_t c) { return font->GetCharAdvance(static_cast<ImWchar>(c)) * scale; }))
    ImGui::TextUnformatted(line.data(), line.data() + line.size());
}

// Pushes two style variables, five colours and a font that EndCard pops. ImGui wants End even when
// Begin returns false, so callers run EndCard outside their if.
bool BeginCard(const char* id, ImVec2 size, UiFonts& fonts) {
  ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(size, ImGuiCond_Always);
  ImGui::SetNextWindowFocus();
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 14.f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(22, 18));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.99f, 0.95f, 0.86f, 1.f));
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.3f, 0.2f, 0.12f, 1.f));
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.87f, 0.55f, 0.27f, 1.f));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.93f, 0.63f, 0.33f, 1.f));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0.75f, 0.45f, 0.2f, 1.f));
  ImGui::PushFont(fonts.interfaceFont());
  bool open = ImGui::Begin(id, nullptr,
                           ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ImGui::SetWindowFontScale(0.62f);
  return open;
}

void EndCard() {
  ImGui::End();
  ImGui::PopFont();
  ImGui::PopStyleColor(5);
  ImGui::PopStyleVar(2);
}

bool CloseButton(const std::string& label) {
  float w = ImGui::GetContentRegionAvail().x;
  // Centres the 160-wide button in the space left: a 420-wide card with 22 of padding on each side
  // leaves 376, so the button moves right by 108.
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (w - 160.f) * 0.5f);
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 10.f);
  bool pressed = ImGui::Button(label.c_str(), ImVec2(160.f, 40.f));
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  return pressed;
}

}  // namespace

bool PublisherOverlay::Draw() {
  // Both languages at once: a switch never meets an atlas without its glyphs.
  for (const std::string& text : AllPublisherTexts()) fonts_.Require(text);
  bool covering = false;
  if (publisher_.IsShowingRewardedVideo()) {
    covering = true;
    Dim(0.55f);
    if (BeginCard("##rewarded", ImVec2(420, 230), fonts_)) {
      ImGui::TextUnformatted(RewardedVideoTitle().Current().c_str());
      ImGui::Separator();
      // Rounded up, so 0.2 seconds left still reads 1 and 0 appears only once the time has run
      // out.
      int left = static_cast<int>(std::ceil(publisher_.RewardSecondsLeft()));
      ImGui::TextUnformatted(RewardCountdownText(left).c_str());
      ImGui::Spacing();
      if (CloseButton(CloseButtonText().Current())) publisher_.CancelRewardedVideo();
    }
    EndCard();
  } else if (const InfoPanelText* panel = FindInfoPanelText(publisher_.ActiveInfoPanel())) {
    // Reached only when no video is showing, so there is at most one card and one layer of shade.
    covering = true;
    Dim(0.4f);
    if (BeginCard("##info", ImVec2(520, 300), fonts_)) {
      ImGui::TextUnformatted(panel->title.Current().c_str());
      ImGui::Separator();
      WrappedText(panel->body.Current());
      // Pins the button to the bottom whatever the body's length: 40 for the button, 18 for the
      // padding and 4 to spare. In the 300-high card it starts at 238.
      ImGui::SetCursorPosY(ImGui::GetWindowHeight() - 62.f);
      if (CloseButton(CloseButtonText().Current())) publisher_.CloseInfoPanel();
    }
    EndCard();
  }
  // Does not set covering: the loading text alone leaves the pointer to the game.
  if (publisher_.IsLoadingPanelVisible()) {
    ImGuiIO& io = ImGui::GetIO();
    const std::string text = LoadingText().Current();
    ImFont* font = fonts_.interfaceFont();
    ImVec2 size = font->CalcTextSizeA(28.f, 1e9f, 0.f, text.c_str());
    // Bottom centre, between the side columns' buttons, with a shadow to read over the board.
    const ImVec2 at((io.DisplaySize.x - size.x) * 0.5f, io.DisplaySize.y - size.y - 20.f);
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    draw->AddText(font, 28.f, ImVec2(at.x + 2.f, at.y + 2.f), IM_COL32(40, 28, 16, 200), text.c_str());
    draw->AddText(font, 28.f, at, IM_COL32(255, 248, 230, 255), text.c_str());
  }
  return covering;
}

}  // namespace cb
