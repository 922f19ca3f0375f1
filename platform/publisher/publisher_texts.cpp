/*
 * Holds the wording of the publisher's screens as Chinese and English pairs. The information
 * panels sit in one constant table that both the lookup by id and the full list read, so a new
 * panel reaches the list by itself. The title, button, loading and countdown texts are added to
 * that list by hand.
 */
#include "platform/publisher/publisher_texts.h"

namespace cb {

// The Chinese bodies break their lines by hand at a comma: the card's wrapping knows no rule that
// keeps a closing "。" off the start of a line.
const std::vector<InfoPanelText>& InfoPanelTexts() {
  // Built on the first call and never changed, so pointers into it stay valid until the program
  // ends.
  static const std::vector<InfoPanelText> panels = {
      {"privacy",
       {"隐私政策", "Privacy Policy"},
       {"本游戏只在本机保存你的进度和设置，\n不收集任何个人信息。",
        "This game keeps your progress and settings on this computer only and collects no personal data."}},
      {"service",
       {"客服", "Customer Service"},
       {"遇到问题？请写信告诉我们\n你的游戏版本和发生了什么。",
        "Having trouble? Write to us with your game version and what happened."}},
      {"moreGames", {"更多游戏", "More Games"}, {"更多游戏即将推出，敬请期待！", "More games are on the way. Stay tuned!"}},
  };
  return panels;
}

// The match is exact and case-sensitive. The result points into the static table, so the caller
// must not delete it.
const InfoPanelText* FindInfoPanelText(const std::string& id) {
  for (const InfoPanelText& panel : InfoPanelTexts())
    if (panel.id == id) return &panel;
  return nullptr;
}

ShownText RewardedVideoTitle() { return {"广告视频", "Rewarded Video"}; }

std::string RewardCountdownText(int secondsLeft) {
  const std::string n = std::to_string(secondsLeft);
  return Shown("奖励将在 " + n + " 秒后发放", "Your reward arrives in " + n + " s");
}

ShownText CloseButtonText() { return {"关闭", "Close"}; }
ShownText LoadingText() { return {"加载中…", "Loading…"}; }

std::vector<std::string> AllPublisherTexts() {
  std::vector<std::string> texts;
  auto add = [&texts](const ShownText& shown) {
    texts.push_back(shown.zh);
    texts.push_back(shown.en);
  };
  // Three panels give 12 strings (title and body, two languages each); the four calls after the
  // loop bring the list to 20.
  for (const InfoPanelText& panel : InfoPanelTexts()) {
    add(panel.title);
    add(panel.body);
  }
  add(RewardedVideoTitle());
  add(CloseButtonText());
  add(LoadingText());
  // All ten digits stand in for whatever number is shown, so 3 and 12 are both covered. Keep the
  // wording equal to RewardCountdownText, or characters used only there go missing from the list.
  add({"奖励将在 0123456789 秒后发放", "Your reward arrives in 0123456789 s"});
  return texts;
}

}  // namespace cb
