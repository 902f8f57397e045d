// Preloaded into a desktop program (LD_PRELOAD), this ends the process right after its first frame is
// presented, so that a whole-process time is the time from start to the first frame on the screen.
#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void(SDL_Renderer*);
    // A program that loads SDL2 itself finds it next; one whose module loaded it privately does not, and
    // the library, loaded already, is asked by name.
    void* present = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (!present)
        if (void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD))
            present = dlsym(sdl, "SDL_RenderPresent");
    if (present)
        reinterpret_cast<Present*>(present)(renderer);
    _exit(present ? 0 : 3);
}
