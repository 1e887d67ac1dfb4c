// The drawing library and its font companion, loaded when the display first needs them (a window
// opens, a text is measured or drawn) rather than when the program starts: together with the
// libraries they pull in (the desktop's window systems, sound, font shaping: some sixty) they would
// otherwise be mapped, relocated and started in every run, the headless one included, which never
// draws. Only the display's sources call the library, through this table. Any thread; the first
// call loads, later ones return the same table.
//
// Points of attention:
// - A library that cannot be loaded (not installed, a missing function) gives no table and the
//   reason, once; the window then does not open and texts are left out, as without a font.
// - A process that links the library itself (the tests that send the window events) shares the
//   loaded copy: loading by name finds the one already mapped.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace bluegray::display {

// Every function the display calls, by its own name (the font library's errors are the drawing
// library's: SDL_GetError).
// clang-format off
#define BLUEGRAY_SDL_FUNCTIONS(X) \
    X(SDL_ConvertSurfaceFormat)   \
    X(SDL_CreateRenderer)         \
    X(SDL_CreateTexture)          \
    X(SDL_CreateWindow)           \
    X(SDL_DestroyRenderer)        \
    X(SDL_DestroyTexture)         \
    X(SDL_DestroyWindow)          \
    X(SDL_FreeSurface)            \
    X(SDL_GetCurrentVideoDriver)  \
    X(SDL_GetDisplayUsableBounds) \
    X(SDL_DisableScreenSaver)     \
    X(SDL_EnableScreenSaver)      \
    X(SDL_GetError)               \
    X(SDL_GetRendererInfo)        \
    X(SDL_GetWindowID)            \
    X(SDL_GetWindowSize)          \
    X(SDL_InitSubSystem)          \
    X(SDL_LockSurface)            \
    X(SDL_PollEvent)              \
    X(SDL_QuitSubSystem)          \
    X(SDL_RenderClear)            \
    X(SDL_RenderCopy)             \
    X(SDL_RenderPresent)          \
    X(SDL_RenderSetLogicalSize)   \
    X(SDL_SetHint)                \
    X(SDL_SetRenderDrawColor)     \
    X(SDL_StartTextInput)         \
    X(SDL_StopTextInput)          \
    X(SDL_UnlockSurface)          \
    X(SDL_UpdateTexture)
#define BLUEGRAY_TTF_FUNCTIONS(X) \
    X(TTF_CloseFont)              \
    X(TTF_FontAscent)             \
    X(TTF_FontHeight)             \
    X(TTF_FontLineSkip)           \
    X(TTF_Init)                   \
    X(TTF_OpenFont)               \
    X(TTF_Quit)                   \
    X(TTF_RenderUTF8_Blended)     \
    X(TTF_SetFontStyle)           \
    X(TTF_SizeUTF8)
// clang-format on

struct SdlLibrary {
#define BLUEGRAY_SDL_POINTER(name) decltype(&::name) name = nullptr;
    BLUEGRAY_SDL_FUNCTIONS(BLUEGRAY_SDL_POINTER)
    BLUEGRAY_TTF_FUNCTIONS(BLUEGRAY_SDL_POINTER)
#undef BLUEGRAY_SDL_POINTER
};

// The loaded library, or null with the reason in `error` (the same reason on every call).
const SdlLibrary* LoadSdl(std::string& error);

}  // namespace bluegray::display
