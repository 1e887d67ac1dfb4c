/*
 * Serves sprites from an atlas through a table keyed by cleaned name. GetSprite fills the table
 * one name at a time and CacheAll in one go; UpdateAtlas refreshes the entries from a new atlas,
 * and Dispose marks the sprites destroyed and empties the table. The table is created on first
 * need, so the methods treat a null table as an empty one.
 */
#include "foundation/engine/sprite_atlas_cacher.hpp"

#include "platform/log/log.hpp"
#include "platform/standins/device_info.hpp"

namespace bluegray {

std::string RemoveClone(std::string_view name) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string cleaned(name);
    // The search resumes where the cut was made, so "Tree(Clone)(Clone)" loses both marks and
    // gives "Tree".
    for (std::size_t at = cleaned.find(kClone); at != std::string::npos; at = cleaned.find(kClone, at)) {
        cleaned.erase(at, kClone.size());
    }
    return cleaned;
}

SpritePtr SpriteAtlasCacher::GetSprite(std::string_view name) {
    if (!_spriteAtlas) {
        log::Error("Atlas is null for sprite: {}.", name);
        return nullptr;
    }
    if (!IsSafeName(name, "sprite atlas")) return nullptr;
    if (!_table) _table = std::make_unique<std::map<std::string, SpritePtr, std::less<>>>();
    if (auto it = _table->find(name); it != _table->end()) return it->second;
    const std::string cleaned = RemoveClone(name);
    SpritePtr sprite = _spriteAtlas->GetSprite(cleaned);
    // A miss is not stored, so the same name is asked of the atlas again next time.
    if (!sprite) return nullptr;
    (*_table)[cleaned] = sprite;
    UpdateCachedSpritesDisplay();
    return sprite;
}

void SpriteAtlasCacher::UpdateAtlas(std::shared_ptr<bluegray::SpriteAtlas> atlas) {
    std::shared_ptr<bluegray::SpriteAtlas> previous = _spriteAtlas;
    _spriteAtlas = atlas;
    // With no atlas the table is kept as it is; a later atlas then refreshes it, as it differs
    // from the null one before.
    if (!atlas || atlas == previous) return;
    if (!_table || _table->empty()) return;
    std::vector<std::string> names;
    for (const auto& [name, sprite] : *_table) names.push_back(name);
    for (const std::string& name : names) {
        if (SpritePtr replacement = atlas->GetSprite(name)) (*_table)[name] = std::move(replacement);
    }
}

void SpriteAtlasCacher::CacheAll() {
    if (!_spriteAtlas || _isCached) return;
    std::vector<SpritePtr> sprites = _spriteAtlas->GetSprites();
    if (!_table) _table = std::make_unique<std::map<std::string, SpritePtr, std::less<>>>();
    _table->clear();
    for (SpritePtr& sprite : sprites) {
        // Two sprites with the same cleaned name share one entry, and the later one wins. The name
        // is read before the move, which happens in the assignment.
        if (sprite) (*_table)[RemoveClone(sprite->name)] = std::move(sprite);
    }
    _isCached = true;
    UpdateCachedSpritesDisplay();
}

void SpriteAtlasCacher::Dispose() {
    if (!_spriteAtlas || !_table || _table->empty()) return;
    for (auto& [name, sprite] : *_table) {
        // Marks the shared sprite object, so holders of a pointer handed out earlier can see it is
        // gone.
        if (sprite) sprite->destroyed = true;
    }
    _table->clear();
    UpdateCachedSpritesDisplay();
}

std::vector<SpritePtr> SpriteAtlasCacher::CachedSprites() const {
    std::vector<SpritePtr> sprites;
    if (!_table) return sprites;
    for (const auto& [name, sprite] : *_table) sprites.push_back(sprite);
    return sprites;
}

void SpriteAtlasCacher::UpdateCachedSpritesDisplay() {
    if (!DeviceInfo::Instance().IsDebugBuild()) return;
    _cachedSpriteNames.clear();
    _cachedSprites.clear();
    if (!_table) return;
    for (const auto& [name, sprite] : *_table) {
        _cachedSpriteNames.push_back(name);
        _cachedSprites.push_back(sprite);
    }
}

namespace SpriteAtlasExtensions {

SpritePtr GetSprite(const std::shared_ptr<SpriteAtlas>& atlas, std::string_view name,
                    SpritePtr defaultSprite) {
    if (!atlas) return defaultSprite;
    SpritePtr sprite = atlas->GetSprite(name);
    return sprite ? sprite : std::move(defaultSprite);
}

}  // namespace SpriteAtlasExtensions

}  // namespace bluegray
