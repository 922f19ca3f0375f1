#include "platform/sdl/publisher_overlay.h"

#include <imgui.h>

#include <cmath>
#include <string>
#include <string_view>

#include "platform/publisher/local_publisher.h"
#include "platform/sdl/text_wrap.h"
#include "platform/sdl/ui_fonts.h"

namespace cb {
namespace {

struct PanelText {
  const char* id;
  const char* title;
  const char* body;
};

const PanelText kPanels[] = {
    {"privacy", "隐私政策 Privacy policy",
     "本游戏只在本机保存你的进度和设置，不收集任何个人信息。\nThis game keeps your progress and settings on this "
     "computer only and collects no personal data."},
    {"service", "客服 Customer service",
     "遇到问题？请写信告诉我们你的游戏版本和发生了什么。\nHaving trouble? Write to us with your game version and what "
     "happened."},
    {"moreGames", "更多游戏 More games", "更多游戏即将推出，敬请期待！\nMore games are on the way. Stay tuned!"},
};

// Over the game's interface (which is painted into the background list before this) and under the
// card: a dim on the foreground list would lie over the card too and make it look see-through.
void Dim(float alpha) {
  ImGuiIO& io = ImGui::GetIO();
  ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), io.DisplaySize, IM_COL32(30, 20, 10, static_cast<int>(alpha * 255)));
}

// Body text wrapped to the card, Chinese punctuation kept at the end of its line.
void WrappedText(const char* text) {
  ImFont* font = ImGui::GetFont();
  const float scale = ImGui::GetFontSize() / font->FontSize;
  for (std::string_view line : WrapText(text, ImGui::GetContentRegionAvail().x,
                                        [font, scale](char32_t c) { return font->GetCharAdvance(static_cast<ImWchar>(c)) * scale; }))
    ImGui::TextUnformatted(line.data(), line.data() + line.size());
}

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

bool CloseButton(const char* label) {
  float w = ImGui::GetContentRegionAvail().x;
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (w - 160.f) * 0.5f);
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 10.f);
  bool pressed = ImGui::Button(label, ImVec2(160.f, 40.f));
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  return pressed;
}

}  // namespace

bool PublisherOverlay::Draw() {
  for (const PanelText& panel : kPanels) {
    fonts_.Require(panel.title);
    fonts_.Require(panel.body);
  }
  fonts_.Require("广告视频奖励将在秒后发放关闭加载中…");
  bool covering = false;
  if (publisher_.IsShowingRewardedVideo()) {
    covering = true;
    Dim(0.55f);
    if (BeginCard("##rewarded", ImVec2(420, 230), fonts_)) {
      ImGui::Text("广告视频 Rewarded video");
      ImGui::Separator();
      int left = static_cast<int>(std::ceil(publisher_.RewardSecondsLeft()));
      std::string line = "奖励将在 " + std::to_string(left) + " 秒后发放";
      ImGui::Text("%s", line.c_str());
      ImGui::TextDisabled("Your reward arrives in %d s", left);
      ImGui::Spacing();
      if (CloseButton("关闭 Close")) publisher_.CancelRewardedVideo();
    }
    EndCard();
  } else {
    const std::string& active = publisher_.ActiveInfoPanel();
    for (const PanelText& panel : kPanels) {
      if (active != panel.id) continue;
      covering = true;
      Dim(0.4f);
      if (BeginCard("##info", ImVec2(520, 300), fonts_)) {
        ImGui::Text("%s", panel.title);
        ImGui::Separator();
        WrappedText(panel.body);
        ImGui::SetCursorPosY(ImGui::GetWindowHeight() - 62.f);
        if (CloseButton("关闭 Close")) publisher_.CloseInfoPanel();
      }
      EndCard();
    }
  }
  if (publisher_.IsLoadingPanelVisible()) {
    ImGuiIO& io = ImGui::GetIO();
    const char* text = "加载中… Loading";
    ImFont* font = fonts_.interfaceFont();
    ImVec2 size = font->CalcTextSizeA(28.f, 1e9f, 0.f, text);
    ImGui::GetForegroundDrawList()->AddText(font, 28.f, ImVec2(io.DisplaySize.x - size.x - 24.f, io.DisplaySize.y - size.y - 20.f),
                                            IM_COL32(255, 248, 230, 255), text);
  }
  return covering;
}

}  // namespace cb
