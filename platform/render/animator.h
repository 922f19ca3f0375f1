#pragma once
// Animation state the renderer reads: boolean parameters by name and a clock it advances. A
// controller, when given, lists the parameters its animations understand; setting any other name is
// allowed and simply has no visible effect.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"

namespace cb {

struct RuntimeAnimatorController {
  std::string name;
  std::vector<std::string> parameters;
};

class Animator : public Behaviour<Animator> {
 public:
  static constexpr const char* kWalk = "Walk";
  static constexpr const char* kIsWorking = "isWorking";

  std::shared_ptr<const RuntimeAnimatorController> runtimeAnimatorController;
  float animationTime = 0.f;  // seconds; the renderer advances it
  float speed = 1.f;

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;  // false for a name never set
  bool HasParameter(const std::string& name) const;

  void Advance(float seconds) { animationTime += seconds * speed; }

 private:
  std::vector<std::pair<std::string, bool>> bools_;
};

}  // namespace cb
