#pragma once
// The chronicle panel, opened from the pause menu: the run's charts, its seed and its summary. It
// draws when it opens and closes by itself when the pause menu it was opened from goes away.
#include <memory>

#include "game/chronicle/run_charts.h"
#include "platform/core/component.h"
#include "platform/core/language.h"
#include "platform/core/ref.h"

namespace cb {

class AudioSource;
class GameObject;
class Text;
struct AudioClip;

class ChronicleView : public Behaviour<ChronicleView> {
 public:
  RunChartAreas areas;
  Ref<Text> headerText;
  Ref<GameObject> pauseMenuUI;
  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> clickSound;

  void Open();
  void Close();

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void PlayClick();
  LanguageSubscription languageSubscription_;
};

}  // namespace cb
