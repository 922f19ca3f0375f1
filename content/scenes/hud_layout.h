#pragma once
// Where the game screen's interface goes, in canvas units (1920x1080 reference, scaled to the
// window by the canvas): a top strip for the counters and the tutorial slot, and a narrow column on
// each side. At the default camera the board's starting pieces, the square where rewards land and
// the band where purchases land all lie between them, on a 16:9 window and on a phone held
// sideways (about 2.2:1), so nothing the player needs to see or pick up is ever under a button.
// The screenshot test checks this on both.
#include "content/scenes/ui_kit.h"
#include "game/board/ground_rect.h"

namespace cb::hud {

// Where rewards and purchases may land: the part of the board the default camera shows between
// the interface's columns and below its top strip, with room above the far edge for the tallest
// piece the shop sells (a tree) and its name label, beside the side edges for the widest one's
// footprint, and inside the near edge for the deepest one's. The screenshot test checks the
// pieces' drawn boxes there on both window shapes.
inline constexpr GroundRect kNewPiecesArea{-11.5f, 11.5f, -12.f, 7.f};

inline constexpr float kEdge = 8.f;             // from the window's edges
inline constexpr float kColumnGapInStrip = 8.f;
inline constexpr float kTopGap = 4.f;
inline constexpr float kTopBarHeight = 80.f;    // the phone's top margin is about 88 units
inline constexpr float kTopBarWidth = 1196.f;
// The tutorial slot takes the rest of the top strip: about 700 units at 16:9, 600 at 16:10, 900 on
// a phone.
inline constexpr float kTutorialSlotLeft = kEdge + kTopBarWidth + kColumnGapInStrip;
inline constexpr float kTutorialButtonWidth = 110.f;

inline constexpr float kColumnWidth = 140.f;  // the desktop's side margin is about 166 units
inline constexpr float kColumnGap = 8.f;
inline constexpr float kColumnTop = kTopGap + kTopBarHeight + kColumnGap;
inline constexpr float kColumnButtonHeight = 96.f;
inline constexpr float kSpeedButtonHeight = 118.f;

inline constexpr float kRewardCaptionHeight = 34.f;
inline constexpr float kRewardButtonHeight = 96.f;
inline constexpr float kRewardGap = 6.f;
inline constexpr float kRewardBarHeight = kRewardCaptionHeight + 3 * kRewardButtonHeight + 3 * kRewardGap;

inline constexpr float kShopButtonHeight = 200.f;
inline constexpr float kZoomSliderHeight = 220.f;

// Distance from the top of the window to a column's n-th slot: the right column starts with the
// taller speed button, the left one with the task and blueprint buttons and the reward group.
inline constexpr float RightColumnY(int slot) {
  return slot == 0 ? kColumnTop
                   : kColumnTop + kSpeedButtonHeight + kColumnGap + (slot - 1) * (kColumnButtonHeight + kColumnGap);
}
inline constexpr float LeftColumnY(int slot) { return kColumnTop + slot * (kColumnButtonHeight + kColumnGap); }
inline constexpr float RewardButtonY(int slot) { return kRewardCaptionHeight + slot * (kRewardButtonHeight + kRewardGap); }

// A column button at the top left or top right.
inline Placement LeftColumn(int slot, float height = kColumnButtonHeight) {
  return {anchor::TopLeft, {kEdge, -LeftColumnY(slot)}, {kColumnWidth, height}};
}
inline Placement RightColumn(int slot, float height = kColumnButtonHeight) {
  return {anchor::TopRight, {-kEdge, -RightColumnY(slot)}, {kColumnWidth, height}};
}


// The shop at the bottom of the right column; its notices open to its left, over the board, only
// for a moment.
inline Placement ShopButtonPlacement() { return {anchor::BottomRight, {-kEdge, kEdge}, {kColumnWidth, kShopButtonHeight}}; }
inline Placement ShopNoticePlacement(float up, glm::vec2 size) {
  return {anchor::BottomRight, {-2 * kEdge - kColumnWidth, kEdge + up}, size};
}

// The zoom at the bottom of the left column.
inline Placement ZoomSliderPlacement() {
  return {anchor::BottomLeft, {kEdge + (kColumnWidth - 44.f) / 2, 56.f}, {44.f, kZoomSliderHeight}};
}
inline Placement ZoomCaptionPlacement() { return {anchor::BottomLeft, {kEdge, 12.f}, {kColumnWidth, 40.f}}; }

// Open panels sit below the top strip: they never cover the counters.
inline Placement TaskPanelPlacement(float height) {
  return {anchor::TopLeft, {2 * kEdge + kColumnWidth, -kColumnTop}, {760.f, height}};
}
inline constexpr float kBlueprintPanelWidth = 1600.f;
inline constexpr float kBlueprintPanelHeight = 720.f;
inline constexpr int kBlueprintCardColumns = 3;
inline Placement BlueprintPanelPlacement() {
  return {anchor::Top, {0.f, -kColumnTop}, {kBlueprintPanelWidth, kBlueprintPanelHeight}};
}

// Modal cards (the meal screen, game over, the pause menus, the settings) are centred in the part of
// the window below the top strip, whose dimmed counters stay readable above them. A phone held
// sideways is about 980 units tall, so a card of at most kModalCardMaxHeight keeps a margin of about
// 17 units above and below; the screenshot test checks every modal card on both window shapes.
inline constexpr float kTopStripHeight = kTopGap + kTopBarHeight;
inline constexpr float kModalCardMaxHeight = 860.f;
inline Placement ModalCardPlacement(glm::vec2 size) { return {anchor::Center, {0.f, -kTopStripHeight / 2}, size}; }

}  // namespace cb::hud
