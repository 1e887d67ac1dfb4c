// Textures as the headless engine knows them: a name and a size in pixels, and the resources
// folder that textures are loaded from by path. Tests and the app register what the folder holds.
// Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bluegray {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    friend bool operator==(const Texture&, const Texture&) = default;
};

class TextureResources {
  public:
    static void Register(std::string path, Texture texture) {
        Entries()[std::move(path)] = std::move(texture);
    }
    static void Clear() { Entries().clear(); }
    // The texture at `path` ("Textures/HD/spinner"), or none when the folder holds nothing there.
    static std::optional<Texture> Load(std::string_view path) {
        const auto found = Entries().find(path);
        if (found == Entries().end()) return std::nullopt;
        return found->second;
    }

  private:
    static std::map<std::string, Texture, std::less<>>& Entries() {
        static std::map<std::string, Texture, std::less<>> entries;
        return entries;
    }
};

}  // namespace bluegray
