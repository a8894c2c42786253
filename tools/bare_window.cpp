// The floor of the game's start-up: SDL's window with the renderer the game would choose, one cleared
// frame presented, then out. The benchmark times the game's start against this program's.
#include "platform/sdl/RendererChoice.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sizzlemoor_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    // The game's window: same size and flags.
    SDL_Window* window = SDL_CreateWindow("Sizzlemoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                          720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? engine::openChosenRenderer(window) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "sizzlemoor_bare_window: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // As the game does: the benchmark's pipe hears of the first frame.
    if (const char* fd = SDL_getenv("SIZZLEMOOR_FIRST_FRAME_FD"); fd && *fd) {
        const char shown = 1;
        if (write(std::atoi(fd), &shown, 1) != 1)
            std::fprintf(stderr, "sizzlemoor_bare_window: no pipe %s\n", fd);
        close(std::atoi(fd));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
