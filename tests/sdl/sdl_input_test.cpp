/*
 * Feeds hand-made SDL events to an SdlInputTranslator and checks what the game then reads from the
 * InputSystem it was built on. Each test passes events to Handle, whose result tells whether the
 * event was taken, then calls Step to turn what has gathered into one frame's state. Both objects
 * are fresh for each test, but events and held buttons carry over between the steps inside one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/sdl/sdl_input.h"

namespace cb {
namespace {

class SdlInputTest : public ::testing::Test {
 protected:
  // Mouse positions are checked against the pixel scale and touches against the drawable size, so
  // both are set before any event.
  SdlInputTest() : translator(input) {
    translator.SetPixelScale({2.f, 2.f});  // a high-DPI window: 2 pixels per window unit
    translator.SetDrawableSize({2560.f, 1440.f});
  }
  // Plays one game frame. It returns a reference, not a copy, so check one result before taking
  // the next step.
  const InputSystem::State& Step() {
    input.ReadInput();
    return input.state();
  }
  static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  // Declared before the translator because members are built in this order and the translator's
  // constructor takes it.
  InputSystem input;
  SdlInputTranslator translator;
};

TEST_F(SdlInputTest, MouseButtonsLandInDrawablePixels) {
  struct Case {
    // SDL numbers the middle button 2 and the right one 3, while the game has right as 1 and
    // middle as 2, so the number can't just be shifted.
    Uint8 sdlButton;
    int gameButton;
  } cases[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameButton);
    EXPECT_TRUE(translator.Handle(Button(SDL_MOUSEBUTTONDOWN, c.sdlButton, 100, 50)));
    const auto& down = Step();
    EXPECT_EQ(down.pointer, glm::vec2(200.f, 100.f));
    EXPECT_TRUE(down.down[c.gameButton]);
    EXPECT_TRUE(down.held[c.gameButton]);
    EXPECT_TRUE(translator.Handle(Button(SDL_MOUSEBUTTONUP, c.sdlButton, 110, 60)));
    const auto& up = Step();
    EXPECT_TRUE(up.up[c.gameButton]);
    EXPECT_FALSE(up.held[c.gameButton]);
  }
}

TEST_F(SdlInputTest, MotionAndWheelNotches) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 320;
  move.motion.y = 180;
  translator.Handle(move);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  translator.Handle(wheel);
  const auto& s = Step();
  EXPECT_EQ(s.pointer, glm::vec2(640.f, 360.f));
  EXPECT_FLOAT_EQ(s.wheel, 2.f);

  // "Natural" scrolling reports flipped notches; the game still sees away-from-user as positive.
  wheel.wheel.y = 1;
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  translator.Handle(wheel);
  // One flipped notch gives -1, not 1, which also shows that the two notches read by the earlier
  // step are gone.
  EXPECT_FLOAT_EQ(Step().wheel, -1.f);
}

TEST_F(SdlInputTest, GameKeysBothControlsAndNoRepeats) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  } cases[] = {{SDLK_SPACE, Key::Space},       {SDLK_TAB, Key::Tab},   {SDLK_ESCAPE, Key::Escape},
               {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl}, {SDLK_F1, Key::F1},
               {SDLK_F11, Key::F11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    int k = static_cast<int>(c.key);
    EXPECT_TRUE(translator.Handle(KeyEvent(SDL_KEYDOWN, c.sdl)));
    EXPECT_TRUE(Step().keyDown[k]);
    EXPECT_FALSE(translator.Handle(KeyEvent(SDL_KEYDOWN, c.sdl, true)));  // held: no second press
    // This step has no new press, so the key stays held while its one-frame down flag drops.
    const auto& held = Step();
    EXPECT_TRUE(held.keyHeld[k]);
    EXPECT_FALSE(held.keyDown[k]);
    translator.Handle(KeyEvent(SDL_KEYUP, c.sdl));
    EXPECT_TRUE(Step().keyUp[k]);
  }
  EXPECT_FALSE(translator.Handle(KeyEvent(SDL_KEYDOWN, SDLK_a)));
}

TEST_F(SdlInputTest, TouchesInPixelsAndTheirMouseCopiesIgnored) {
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  // SDL gives finger positions as fractions of the window: 0.25 of 2560 is 640 and 0.5 of 1440 is
  // 720.
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.5f;
  EXPECT_TRUE(translator.Handle(finger));
  // SDL can send a mouse event for a touch too, marked by this id; taking both would count one tap
  // twice.
  SDL_Event copy = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
  copy.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(translator.Handle(copy));
  const auto& s = Step();
  ASSERT_EQ(s.touches.size(), 1u);
  EXPECT_EQ(s.touches[0].fingerId, 7);
  EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(s.touches[0].position, glm::vec2(640.f, 720.f));
}

TEST_F(SdlInputTest, InspectorKeepsItsPressesButReleasesAlwaysPass) {
  translator.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5));
  Step();
  translator.SetMouseCaptured(true);
  EXPECT_FALSE(translator.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5)));
  // The press began on the board: its release must reach the game or the button sticks.
  EXPECT_TRUE(translator.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5)));
  const auto& s = Step();
  EXPECT_FALSE(s.held[0]);
  EXPECT_FALSE(s.down[1]);
}

}  // namespace
}  // namespace cb
