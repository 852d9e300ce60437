// The memory that any SDL program with a GL window takes: the floor that the game's peak is measured from.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

// Opens an empty GLES 3.0 window, clears and presents it for 120 frames, then prints the process's
// peak resident and current anonymous memory as the kernel words them. An SDL call that fails
// before the frames ends the run through Fail, whose 1 becomes the exit code.
int Fail() {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
}

int main() {
    // As the game opens its window.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1200, 768,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window == nullptr) return Fail();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) return Fail();
    for (int frame = 0; frame < 120; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    // Read while the window and its context still exist: RssAnon is a current figure and would
    // miss what the teardown gives back, whereas VmHWM is a peak.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:") || line.starts_with("RssAnon:")) std::printf("%s\n", line.c_str());
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
