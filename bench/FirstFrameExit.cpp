// Preloaded into a desktop program (LD_PRELOAD), this ends the process right after its first frame is
// presented, so that a whole-process time is the time from start to the first frame on the screen.
#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void(SDL_Renderer*);
    auto* present = reinterpret_cast<Present*>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    _exit(0);
}
