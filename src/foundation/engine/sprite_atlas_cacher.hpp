// Sprites by name from one sprite atlas, each name resolved once: an atlas hands out a new sprite
// object on every request, so the cacher keeps the first one it got per name. Main thread only.
//
// Points of attention:
// - Names are cached without "(Clone)"; a name asked with "(Clone)" misses the table, is cleaned,
//   asked of the atlas again and replaces the cached entry.
// - UpdateAtlas swaps the atlas under the cached names: each name the new atlas has gets its new
//   sprite, names it lacks keep the old one. CacheAll fills the table once per cacher (its flag is
//   never reset, also not by UpdateAtlas or Dispose).
// - Names come from server strings: a name with "/", "\" or ".." is refused and logged.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/assets.hpp"

namespace bluegray {

class SpriteAtlasCacher {
  public:
    SpriteAtlasCacher() = default;
    explicit SpriteAtlasCacher(std::shared_ptr<bluegray::SpriteAtlas> atlas)
        : _spriteAtlas(std::move(atlas)) {}
    virtual ~SpriteAtlasCacher() = default;

    SpritePtr GetSprite(std::string_view name);
    void UpdateAtlas(std::shared_ptr<bluegray::SpriteAtlas> atlas);
    void CacheAll();
    virtual void Dispose();

    bool HasAtlas() const { return _spriteAtlas != nullptr; }
    // The atlas (the SpriteAtlas property).
    const std::shared_ptr<bluegray::SpriteAtlas>& Atlas() const { return _spriteAtlas; }
    int SpriteCount() const { return _spriteAtlas ? _spriteAtlas->SpriteCount() : 0; }
    std::vector<SpritePtr> CachedSprites() const;
    bool IsCached() const { return _isCached; }

    // In debug builds mirrors the table into the two arrays below; otherwise does nothing.
    void UpdateCachedSpritesDisplay();
    std::vector<std::string> _cachedSpriteNames;
    std::vector<SpritePtr> _cachedSprites;

  private:
    std::shared_ptr<bluegray::SpriteAtlas> _spriteAtlas;
    std::unique_ptr<std::map<std::string, SpritePtr, std::less<>>> _table;
    bool _isCached = false;
};

// Every "(Clone)" taken out of the name.
std::string RemoveClone(std::string_view name);

namespace SpriteAtlasExtensions {
// The atlas's sprite of that name, or `defaultSprite` when there is none (or no atlas).
SpritePtr GetSprite(const std::shared_ptr<SpriteAtlas>& atlas, std::string_view name,
                    SpritePtr defaultSprite);
}  // namespace SpriteAtlasExtensions

}  // namespace bluegray
