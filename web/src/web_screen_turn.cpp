/*
 * Reads the page's turn flag and viewport afresh on each call, keeping no state between frames.
 */
#include "web/src/web_screen_turn.h"

#include <SDL.h>
#include <emscripten.h>

namespace cb::web {

void FollowScreenTurn(SDL_Window* window) {
  if (EM_ASM_INT({ return Module.screenTurned ? 1 : 0; }) == 0) return;
  // Sides swap here: a 400 by 800 viewport gives an 800 by 400 window.
  const int width = EM_ASM_INT({ return window.innerHeight; });
  const int height = EM_ASM_INT({ return window.innerWidth; });
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w != width || h != height) SDL_SetWindowSize(window, width, height);
}

}  // namespace cb::web
