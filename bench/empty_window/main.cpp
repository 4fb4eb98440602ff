// The yardstick of the start-up benchmark: a window of the game's size that shows nothing until it is told to quit.
#include <cstdio>

#include <SDL.h>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 540, 960, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    for (int frame = 0; SDL_QuitRequested() == SDL_FALSE; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) std::fputs("The first frame is on screen\n", stderr);
        SDL_Delay(16);
    }
    SDL_Quit();
    return 0;
}
