// The least an SDL2 program does to show one 640 x 480 frame: a window, a renderer, a streaming texture
// filled once, one present. The baseline of the desktop face's start-up; it then waits for its window to
// be closed.
#include <SDL.h>

#include <cstdio>
#include <vector>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window =
        SDL_CreateWindow("Bare SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, 640, 480)
                 : nullptr;
    if (!texture) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        return 2;
    }
    const std::vector<unsigned char> grey(640 * 480 * 3, 192);
    SDL_UpdateTexture(texture, nullptr, grey.data(), 640 * 3);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
    SDL_Quit();
    return 0;
}
