#pragma once
// On the volcano: every sale sends a "+N 金币" up from the crater and rings the coin chime.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class AudioSource;
class GameObject;
struct AudioClip;
struct PieceSold;

class SalePopup : public Behaviour<SalePopup> {
 public:
  Ref<GameObject> popupTemplate;  // a world label that floats away by itself
  std::shared_ptr<AudioClip> saleSound;
  Ref<AudioSource> audioSource;
  float height = 1.6f;  // above the volcano's base

  SalePopup() = default;
  SalePopup(const SalePopup& other)
      : Behaviour(other), popupTemplate(other.popupTemplate), saleSound(other.saleSound),
        audioSource(other.audioSource), height(other.height) {}

  // "+3 金币" / "+3 coins".
  static std::string CoinsText(int coins);

  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override { OnDisable(); }

 private:
  void Show(const PieceSold& sale);
  int token_ = 0;
};

}  // namespace cb
