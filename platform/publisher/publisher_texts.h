#pragma once
// What the local publisher's screens say, in both languages: the information panels, the rewarded
// video's countdown, the close button and the loading mark. The desktop draws them; the automation
// driver reports them; the font check reads them.
#include <string>
#include <vector>

#include "platform/core/language.h"

namespace cb {

struct InfoPanelText {
  std::string id;  // "privacy", "service", "moreGames"
  ShownText title;
  ShownText body;
};

const std::vector<InfoPanelText>& InfoPanelTexts();
// The panel with that id, or nullptr.
const InfoPanelText* FindInfoPanelText(const std::string& id);

ShownText RewardedVideoTitle();
// "奖励将在 3 秒后发放" / "Your reward arrives in 3 s".
std::string RewardCountdownText(int secondsLeft);
ShownText CloseButtonText();
ShownText LoadingText();

// Every text above, both languages, with the countdown's digits: what the font must hold.
std::vector<std::string> AllPublisherTexts();

}  // namespace cb
