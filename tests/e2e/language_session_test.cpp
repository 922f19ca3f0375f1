// The real program read through the automation driver in each language: every interface text,
// every shown element and task name, the blueprint labels and the publisher's screens use the
// language's own script, a press on the settings' Language Button switches them in the same frame,
// and the choice comes back after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/automation_session.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

// Decodes UTF-8 by hand, taking each sequence's length from its lead byte. "中" is E4 B8 AD: E4 is
// below F0, so three bytes; E4 & (0x7F >> 3) leaves 4, and folding in six bits from each of the
// other two gives 0x138, then 0x4E2D.
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? c : c & (0x7F >> length);
    // The bound on i + k keeps a sequence cut off at the end of the text from reading past it; the
    // later step by length then simply ends the outer loop.
    for (int k = 1; k < length && i + k < text.size(); ++k) point = (point << 6) | (text[i + k] & 0x3F);
    out.push_back(point);
    i += length;
  }
  return out;
}

bool IsLatinLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Ideographs, CJK signs and punctuation, full-width forms.
bool IsCjk(char32_t c) {
  // Dashes and curly quotes around U+2014 to U+201D lie below the first range, so they pass in
  // either language.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

// Everything the player can read in a state, each with where it was found.
std::vector<std::pair<std::string, std::string>> Readings(const json& state) {
  std::vector<std::pair<std::string, std::string>> texts;
  // Hidden objects are read too, so a panel that is closed at the moment still has to be in the
  // right language.
  for (const json& o : state["interface"])
    if (o.contains("text")) texts.emplace_back("interface " + o["path"].get<std::string>(), o["text"]);
  for (const json& e : state["elements"]) texts.emplace_back("element " + e["name"].get<std::string>(), e["shownName"]);
  for (const json& t : state["tasks"]) {
    texts.emplace_back("task " + t["name"].get<std::string>(), t["shownName"]);
    texts.emplace_back("task description " + t["name"].get<std::string>(), t["shownDescription"]);
  }
  for (const json& b : state["blueprints"]["onBoard"]) texts.emplace_back("blueprint label", b["label"]);
  for (const json& t : state["publisher"]["texts"]) texts.emplace_back("publisher " + state["publisher"]["screen"].get<std::string>(), t);
  return texts;
}

// The texts of a state that break the language's script: a Latin letter in Chinese, a CJK
// character in English.
std::vector<std::string> OutOfLanguage(const std::vector<std::pair<std::string, std::string>>& texts,
                                       const std::string& language) {
  std::vector<std::string> wrong;
  for (const auto& [where, text] : texts)
    for (char32_t c : CodePoints(text))
      if (language == "zh" ? IsLatinLetter(c) : IsCjk(c)) {
        wrong.push_back(where + ": " + text);
        // One bad character is enough; stopping here lists each text once.
        break;
      }
  return wrong;
}

// Wraps the automation session so that each command is also a check: a refused one is reported
// with its reply, but the test goes on, since the expectation is not fatal.
class LanguageSession {
 public:
  LanguageSession(const std::string& prefs, const std::string& scene) : session_(prefs, scene) {
    Send({{"cmd", "frames"}, {"count", 2}});
  }
  json Send(const json& command) {
    json reply = session_.Send(command);
    EXPECT_TRUE(reply["ok"]) << command << " -> " << reply;
    return reply;
  }
  json Click(const std::string& name) { return Send({{"cmd", "click"}, {"name", name}}); }
  json State() { return Send({{"cmd", "state"}})["state"]; }

  // Reads everything and checks its script; returns the state read.
  json Expect(const std::string& language, const std::string& moment) {
    // No frames are requested before this read, so an Expect straight after a Click sees the texts
    // as the press left them.
    json state = State();
    EXPECT_EQ(state["language"], language) << moment;
    std::vector<std::pair<std::string, std::string>> texts = Readings(state);
    // Empty and missing texts break no script rule, so the check below could pass on a blank
    // screen. At least four visible, non-empty texts are required to rule that out.
    int visible = 0;
    for (const json& o : state["interface"])
      if (o.contains("text") && o["visible"].get<bool>() && !o["text"].get<std::string>().empty()) ++visible;
    EXPECT_GT(visible, 3) << moment << ": hardly anything to read";
    // The catalogue adds the names of kinds that have no piece on the board.
    json catalogue = Send({{"cmd", "catalogue"}})["catalogue"];
    for (const json& e : catalogue["elements"]) texts.emplace_back("catalogue " + e["name"].get<std::string>(), e["shownName"]);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // offending texts and where they were found.
    EXPECT_EQ(OutOfLanguage(texts, language), std::vector<std::string>{}) << moment;
    return state;
  }

 private:
  AutomationSession session_;
};

std::string InterfaceText(const json& state, const std::string& name) {
  for (const json& o : state["interface"])
    if (o["name"] == name && o.contains("text")) return o["text"];
  // A marker instead of an empty string, so a failed comparison names the object that was not
  // found.
  return "<no " + name + ">";
}

// Finds a caption by the end of its path, button + "/Text", where 5 is the length of "/Text". For
// "Language Button" the last 20 characters are compared. The size test comes first because the
// unsigned subtraction would wrap on a shorter path.
std::string ButtonCaption(const json& state, const std::string& button) {
  for (const json& o : state["interface"]) {
    const std::string path = o["path"];
    if (o.contains("text") && path.size() > button.size() + 5 &&
        path.compare(path.size() - button.size() - 5, std::string::npos, button + "/Text") == 0)
      return o["text"];
  }
  return "<no caption of " + button + ">";
}

TEST(LanguageSession, EveryTextFollowsTheSettingsAtOnceAndTheChoiceSurvivesARestart) {
  // Both sessions must open this same path; a second TempDir() call could not be relied on to give
  // it.
  const std::string prefs = TempDir() + "/prefs.sqlite3";
  {
    // The inner scope destroys the first session before the second one opens the store.
    LanguageSession player(prefs, "Menu");
    player.Expect("zh", "menu, first run");
    player.Click("Privacy Button");
    EXPECT_EQ(player.Expect("zh", "privacy panel")["publisher"]["screen"], "privacy");
    player.Click("Settings Button");
    json state = player.Expect("zh", "menu settings");
    EXPECT_EQ(ButtonCaption(state, "Language Button"), "中文");

    player.Click("Language Button");
    state = player.Expect("en", "menu settings, right after the press");
    EXPECT_EQ(ButtonCaption(state, "Language Button"), "English");
    EXPECT_EQ(ButtonCaption(state, "New Game Button"), "New Game");
    player.Click("Close Settings Button");

    player.Click("New Game Button");
    // The scene is asserted only after these frames have run, and the commands that follow need
    // the game scene.
    player.Send({{"cmd", "frames"}, {"count", 2}});
    state = player.State();
    ASSERT_EQ(state["scene"], "CityBuilder");
    // A blueprint for the first recipe (wood or a sapling) and both goal panels open.
    player.Send({{"cmd", "spawn"}, {"element", 24}, {"x", 4.0}, {"z", -4.0}});
    player.Send({{"cmd", "frames"}, {"count", 2}});
    player.Click("Tasks Button");
    player.Click("Blueprints Button");
    state = player.Expect("en", "game scene with both panels open");
    ASSERT_EQ(state["blueprints"]["onBoard"].size(), 1u);
    EXPECT_EQ(state["blueprints"]["onBoard"][0]["label"], "Wood or Sapling Blueprint");
    EXPECT_EQ(InterfaceText(state, "Day Text"), "Day 1");
    player.Click("Close Blueprint Panel Button");
    player.Click("Close Task Panel Button");

    player.Click("AddCoinsBtn");
    EXPECT_EQ(player.Expect("en", "rewarded video")["publisher"]["screen"], "rewardedVideo");
    // The board holds the first meal for its three villagers; a fourth goes hungry.
    player.Send({{"cmd", "spawn"}, {"element", 0}, {"x", -6.0}, {"z", -6.0}});
    player.Send({{"cmd", "advance"}, {"seconds", 121}});
    state = player.Expect("en", "meal screen");
    // Only part of the sentence is matched, so the rest of the wording may change.
    EXPECT_NE(InterfaceText(state, "Outcome Text").find("went hungry"), std::string::npos)
        << InterfaceText(state, "Outcome Text");
    player.Click("Resume Button");

    player.Click("Pause Menu Button");
    player.Click("Pause Settings Button");
    player.Click("Language Button");
    state = player.Expect("zh", "pause settings, right after the press");
    // This blueprint was spawned while the game was in English, so its label has to be rebuilt on
    // a switch, not just set at spawn.
    EXPECT_EQ(state["blueprints"]["onBoard"][0]["label"], "木头或树苗蓝图");
    EXPECT_EQ(InterfaceText(state, "Day Text"), "第2天");
    // Leaves English as the last choice. A fresh store starts in Chinese, so English after the
    // restart can only come from the saved preference.
    player.Click("Language Button");
    player.Expect("en", "pause settings, switched back");
    player.Send({{"cmd", "quit"}});
  }
  LanguageSession again(prefs, "Menu");
  json state = again.Expect("en", "menu after a restart");
  const json prefsReply = again.Send({{"cmd", "prefs"}});
  bool stored = false;
  // Key, type and value must all match in a single row; |= keeps a match found earlier when later
  // rows differ.
  for (const json& p : prefsReply["prefs"])
    stored |= p["key"] == "Language" && p["type"] == "text" && p["value"] == "en";
  EXPECT_TRUE(stored) << prefsReply;
}

}  // namespace
}  // namespace cb::test
