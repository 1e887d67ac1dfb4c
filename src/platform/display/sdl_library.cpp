#include "platform/display/sdl_library.hpp"

#include <dlfcn.h>

#include <string>

namespace bluegray::display {
namespace {

// The libraries by their run-time names (the ones their packages install for programs, not the
// development links), so that a machine with only the run-time packages loads them.
constexpr const char* kSdlFile = "libSDL2-2.0.so.0";
constexpr const char* kTtfFile = "libSDL2_ttf-2.0.so.0";

struct Loaded {
    SdlLibrary table;
    bool ok = false;
    std::string error;
};

// Opens `file`, or gives null with the reason. The handles stay open for the rest of the process:
// the library's state (its windows, its fonts) lives as long as the process.
void* Open(const char* file, std::string& error) {
    void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        error = std::string("cannot load ") + file + ": " + (reason ? reason : "unknown reason");
    }
    return handle;
}

Loaded Load() {
    Loaded loaded;
    void* sdl = Open(kSdlFile, loaded.error);
    if (!sdl) return loaded;
    void* ttf = Open(kTtfFile, loaded.error);
    if (!ttf) return loaded;
    const auto find = [&loaded](void* handle, const char* file, const char* name) -> void* {
        void* symbol = ::dlsym(handle, name);
        if (!symbol && loaded.error.empty()) loaded.error = std::string(file) + " has no " + name;
        return symbol;
    };
#define BLUEGRAY_SDL_FIND(name) \
    loaded.table.name = reinterpret_cast<decltype(loaded.table.name)>(find(sdl, kSdlFile, #name));
#define BLUEGRAY_TTF_FIND(name) \
    loaded.table.name = reinterpret_cast<decltype(loaded.table.name)>(find(ttf, kTtfFile, #name));
    BLUEGRAY_SDL_FUNCTIONS(BLUEGRAY_SDL_FIND)
    BLUEGRAY_TTF_FUNCTIONS(BLUEGRAY_TTF_FIND)
#undef BLUEGRAY_SDL_FIND
#undef BLUEGRAY_TTF_FIND
    loaded.ok = loaded.error.empty();
    return loaded;
}

}  // namespace

const SdlLibrary* LoadSdl(std::string& error) {
    static const Loaded loaded = Load();
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.table;
}

}  // namespace bluegray::display
