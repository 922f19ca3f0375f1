#pragma once
// What the local publisher layer shows on the desktop: a rewarded-video placeholder with its
// countdown, the privacy-policy, customer-service and more-games panels (each with a close
// button) and the loading panel. Drawn over the game with ImGui.
namespace cb {

class LocalPublisher;
class UiFonts;

class PublisherOverlay {
 public:
  PublisherOverlay(LocalPublisher& publisher, UiFonts& fonts) : publisher_(publisher), fonts_(fonts) {}
  // Inside an ImGui frame. True while something covers the game (the pointer belongs to it).
  bool Draw();

 private:
  LocalPublisher& publisher_;
  UiFonts& fonts_;
};

}  // namespace cb
