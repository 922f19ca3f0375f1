// The shipped menu scene and the game scene's pause part, wired as the player meets them.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "installed_game_fixture.h"
#include "game/presentation/language_setting.h"
#include "game/menus/pause_menu.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_system.h"
#include "platform/core/app.h"
#include "platform/core/language.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

// Clicks raise a button's event directly, so what the handler does itself can be checked at once,
// while a change of scene or a queued key needs Step before it shows.
class MenuScenesTest : public InstalledGameFixture {
 protected:
  // No pointer, hit test or frame is involved. The ASSERT leaves only this helper, so after a
  // missing button the test body goes on with the click not made.
  void Click(const std::string& name) {
    GameObject* object = app.Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<Button>()->onClick.Raise();
  }
  float MusicDb() {
    // A start value no check expects: if the mixer does not write dB, 123 comes back and the
    // comparison with -20 fails.
    float dB = 123.f;
    AudioSystem::Current()->mixer()->GetFloat("MusicVolume", dB);
    return dB;
  }

  // A missing button or text gives a marker such as "<no Language Button>", so a failed comparison
  // names what was absent instead of following a null pointer.
  std::string Caption(const std::string& button) {
    GameObject* object = app.Find(button);
    Text* text = object ? object->GetComponentInChildren<Text>() : nullptr;
    return text ? text->text() : "<no " + button + ">";
  }
  // Every text of the scene, hidden ones included, that breaks the language's script: Latin
  // letters in Chinese, CJK characters in English.
  std::vector<std::string> OutOfLanguage() {
    // An empty result means the whole scene is in the current language. Each entry is "object
    // name: text", so a failure tells which text to look at.
    std::vector<std::string> wrong;
    for (Text* text : app.FindObjectsOfType<Text>(true)) {
      if (text->gameObject()->IsRemoving()) continue;  // rows and cards made again, gone at the frame's end
      const std::string& s = text->text();
      bool latin = false, cjk = false;
      for (size_t i = 0; i < s.size(); ++i) {
        // isalpha needs a non-negative value, hence the unsigned char. Continuation bytes stay
        // within 0x80 to 0xBF, so they set neither flag.
        const auto c = static_cast<unsigned char>(s[i]);
        latin = latin || (c < 0x80 && std::isalpha(c));
        cjk = cjk || c >= 0xE3;  // three-byte UTF-8 from U+3000 on: CJK signs, ideographs, full-width forms
      }
      // Only the foreign script counts. In Chinese "第1天" passes, since a digit is no letter; in
      // English "Day 1" passes, since all its bytes are below 0x80.
      if (CurrentLanguage() == Language::Chinese ? latin : cjk) wrong.push_back(text->gameObject()->name + ": " + s);
    }
    return wrong;
  }
};

TEST_F(MenuScenesTest, TheMenuShowsItsButtonsAndAppliesTheStoredVolumesAtOnce) {
  // Stored before the scene loads, so the check on the mixer shows that the menu applies the value
  // without the settings ever being opened.
  PlayerPrefs::SetFloat("MusicVolume", 0.1f);
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Step();
  for (const char* name : {"New Game Button", "Settings Button", "Quit Button", "Store Page Button", "Privacy Button",
                           "Contact Button", "More Games Button"})
    EXPECT_NE(app.Find(name), nullptr) << name;
  EXPECT_EQ(app.Find("Load Game Button"), nullptr);  // no save yet
  EXPECT_EQ(app.Find("Settings Panel"), nullptr);
  // 0.1 taken as an amplitude is 20 * log10(0.1) = -20 dB.
  EXPECT_NEAR(MusicDb(), -20.f, 1e-4f);

  Click("Settings Button");
  Step();
  for (const char* name : {"Pan Direction Toggle", "Pan Speed Slider", "Zoom Speed Slider", "Music Volume Slider",
                           "SFX Volume Slider", "Close Settings Button"})
    EXPECT_NE(app.Find(name), nullptr) << name;
  // The volume slider's knob stands at the stored volume.
  GameObject* volume = app.Find("Music Volume Slider");
  ASSERT_NE(volume, nullptr);
  GameObject* area = volume->FindChild("Handle Slide Area");
  GameObject* knob = area ? area->FindChild("Handle") : nullptr;
  ASSERT_NE(knob, nullptr);
  // The slider's value and the knob's anchor are checked apart: the value could be right while the
  // knob still stood elsewhere.
  const float t = volume->GetComponent<Slider>()->normalizedValue();
  EXPECT_NEAR(t, 0.1f, 1e-4f);
  EXPECT_NEAR(knob->GetComponent<RectTransform>()->anchorMin.x, t, 1e-4f);
  Click("Close Settings Button");
  // No frame runs after the click, so the panel must already be out of Find's reach when the
  // handler returns.
  EXPECT_EQ(app.Find("Settings Panel"), nullptr);
}

TEST_F(MenuScenesTest, NewGameReachesTheGameSceneWithTheMusicPlayingOnAndThePauseMenuWorks) {
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Step();
  Click("New Game Button");
  Step(2);
  ASSERT_EQ(app.ActiveScene().name(), "CityBuilder");
  // Checked again after the way back to the menu. A count still at 1 there means neither change of
  // scene started the track anew.
  EXPECT_EQ(audio->CountPlayed("music"), 1);

  for (const char* name : {"Pause Menu Button", "Pause Button"}) EXPECT_NE(app.Find(name), nullptr) << name;
  EXPECT_EQ(app.Find("Pause Menu"), nullptr);
  EXPECT_EQ(app.Find("Pause Panel"), nullptr);
  // Press and release are queued before the same frame, so a tap shorter than a frame must still
  // open the pause menu.
  app.Service<InputSystem>()->QueueKey(Key::Escape, true);
  app.Service<InputSystem>()->QueueKey(Key::Escape, false);
  Step();
  EXPECT_EQ(Time::timeScale, 0.f);
  for (const char* name : {"Resume Game Button", "Pause Settings Button", "Main Menu Button", "Pause Store Page Button"})
    EXPECT_NE(app.Find(name), nullptr) << name;
  Click("Main Menu Button");
  Step(2);
  EXPECT_EQ(app.ActiveScene().name(), "Menu");
  // timeScale is static and outlives the scene, so leaving a paused game has to set it back to 1
  // or the menu would start with time stopped.
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_EQ(audio->CountPlayed("music"), 1);

  // The first game left a save: the menu asks before replacing it.
  Click("New Game Button");
  // With a save present the first click only brings up the question; the scene changes after the
  // confirming click.
  Step();
  EXPECT_EQ(app.ActiveScene().name(), "Menu");
  Click("Confirm New Game Button");
  Step(2);
  ASSERT_EQ(app.ActiveScene().name(), "CityBuilder");
  Click("Pause Button");
  EXPECT_EQ(Time::timeScale, 0.f);
  Click("Resume Pause Button");
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_EQ(app.Find("Pause Panel"), nullptr);
}

TEST_F(MenuScenesTest, BothSettingsPanelsSwitchTheLanguageOfEveryTextAtOnceAndStoreIt) {
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Step();
  // No language has been chosen yet, and the menu comes up in Chinese.
  EXPECT_EQ(OutOfLanguage(), std::vector<std::string>{});
  Click("Settings Button");
  Step();
  EXPECT_EQ(Caption("Language Button"), "中文");
  Click("Language Button");
  // No Step follows the click: the setting, the stored key and the captions must all have changed
  // by the time the handler returns.
  EXPECT_EQ(CurrentLanguage(), Language::English);
  EXPECT_EQ(PlayerPrefs::GetString(kLanguageKey), "en");
  EXPECT_EQ(Caption("Language Button"), "English");
  EXPECT_EQ(Caption("New Game Button"), "New Game");
  EXPECT_EQ(OutOfLanguage(), std::vector<std::string>{});

  Click("Close Settings Button");
  Click("New Game Button");
  Step(2);
  ASSERT_EQ(app.ActiveScene().name(), "CityBuilder");
  EXPECT_EQ(app.Find("Day Text")->GetComponent<Text>()->text(), "Day 1");
  EXPECT_EQ(OutOfLanguage(), std::vector<std::string>{}) << "the game scene is built in the chosen language";
  Click("Pause Menu Button");
  Click("Pause Settings Button");
  Step();
  Click("Language Button");
  EXPECT_EQ(CurrentLanguage(), Language::Chinese);
  EXPECT_EQ(PlayerPrefs::GetString(kLanguageKey), "zh");
  // The day text belongs to the game behind the panel, so the switch has to reach texts outside
  // the settings too.
  EXPECT_EQ(app.Find("Day Text")->GetComponent<Text>()->text(), "第1天");
  Click("Close Pause Settings Button");  // the pause menu's card is away while the settings are open
  EXPECT_EQ(Caption("Resume Game Button"), "继续游戏");
  EXPECT_EQ(OutOfLanguage(), std::vector<std::string>{});
}

// The pause panel's reload leaves time stopped; the reloaded game must not stand still.
TEST_F(MenuScenesTest, ThePausePanelsReloadStartsTheGameSceneRunning) {
  ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
  Step();
  Click("Pause Button");
  Click("Reload Pause Button");
  Step(2);
  EXPECT_EQ(app.ActiveScene().name(), "CityBuilder");
  EXPECT_EQ(Time::timeScale, 1.f);
}

}  // namespace
}  // namespace cb
