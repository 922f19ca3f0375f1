#pragma once
// A phone held upright shows the game turned a quarter: the page rotates the canvas and turns the
// touches and clicks into the canvas's frame before SDL sees them (loader.js); this keeps the canvas,
// and so the game's screen, at its sideways size meanwhile.
struct SDL_Window;

namespace cb::web {

// Call every frame: while the page is turned, the window is the upright screen's height wide and
// its width high (SDL would size it after the upright screen on every resize).
void FollowScreenTurn(SDL_Window* window);

}  // namespace cb::web
