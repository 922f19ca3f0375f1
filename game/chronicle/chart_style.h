#pragma once
// The colours and scales the chronicle's charts share, so the meal screen and the chronicle panel
// read the same way.
#include <glm/glm.hpp>

namespace cb::chart {

inline constexpr glm::vec4 FoodMade{0.42f, 0.78f, 0.33f, 1.f};
inline constexpr glm::vec4 FoodEaten{0.93f, 0.6f, 0.22f, 1.f};
inline constexpr glm::vec4 FoodNeeded{0.96f, 0.32f, 0.26f, 1.f};
inline constexpr glm::vec4 Villagers{0.42f, 0.64f, 0.98f, 1.f};
inline constexpr glm::vec4 CoinsEarned{0.98f, 0.8f, 0.26f, 1.f};
inline constexpr glm::vec4 CoinsSpent{0.86f, 0.33f, 0.36f, 1.f};
inline constexpr glm::vec4 FirstHouse{0.86f, 0.56f, 0.3f, 1.f};
inline constexpr glm::vec4 HungerDeath{0.95f, 0.25f, 0.22f, 1.f};
inline constexpr glm::vec4 BattleDeath{0.74f, 0.45f, 0.9f, 1.f};
inline constexpr glm::vec4 Blueprint{0.3f, 0.82f, 0.88f, 1.f};
inline constexpr glm::vec4 Grid{1.f, 1.f, 1.f, 0.14f};
inline constexpr glm::vec4 Ink{1.f, 0.97f, 0.9f, 1.f};
inline constexpr glm::vec4 FaintInk{1.f, 0.97f, 0.9f, 0.7f};
inline constexpr float kInProgressAlpha = 0.45f;  // the day still going

inline glm::vec4 Faded(glm::vec4 c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The smallest of 1, 2, 5 times a power of ten that is at least `value` (and at least `floor`):
// a scale whose top reads as a round number.
int NiceCeiling(int value, int floor = 1);

}  // namespace cb::chart
