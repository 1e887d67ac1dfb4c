/*
 * Tracks which late atlases are in use and has them bound on request. Reference hands out one
 * shared object per tag, RequestLateAtlases raises an event for the tags still unbound, and the
 * binder passed along leads back to Bind, which fills the shared object so that all its holders
 * see the atlas.
 */
#include "platform/assets/sprite_atlas_manager.hpp"

#include <vector>

#include "platform/log/log.hpp"

namespace bluegray {

SpriteAtlasManager& SpriteAtlasManager::Instance() {
    static SpriteAtlasManager instance;
    return instance;
}

LateAtlasPtr SpriteAtlasManager::Reference(std::string_view tag) {
    auto found = references_.find(tag);
    if (found != references_.end())
        if (LateAtlasPtr live = found->second.lock()) return live;
    auto reference = std::make_shared<LateAtlas>(std::string(tag));
    // The map keeps a weak pointer, so the caller must hold the returned one: once dropped, the
    // entry is dead and the next call makes a new, unbound reference.
    references_.insert_or_assign(std::string(tag), reference);
    return reference;
}

void SpriteAtlasManager::RequestLateAtlases() {
    // The tags first: a handler may bind at once, or take new references, while they are asked for.
    std::vector<std::string> unbound;
    for (auto it = references_.begin(); it != references_.end();) {
        const LateAtlasPtr live = it->second.lock();
        if (live == nullptr) {
            it = references_.erase(it);
            continue;
        }
        if (!live->IsBound()) unbound.push_back(it->first);
        ++it;
    }
    for (const std::string& tag : unbound) {
        if (!atlasRequested.HasSubscribers()) {
            log::Warn("late atlas '{}' requested with no handler: it stays unbound", tag);
            continue;
        }
        // The tag is captured by copy, so a handler may keep the binder and call it after this
        // loop has ended.
        const Binder bind = [this, tag](std::shared_ptr<SpriteAtlas> atlas) { Bind(tag, atlas); };
        atlasRequested.Invoke(tag, bind);
    }
}

void SpriteAtlasManager::Bind(const std::string& tag, const std::shared_ptr<SpriteAtlas>& atlas) {
    if (atlas == nullptr) {
        log::Warn("late atlas '{}' was answered with none: it stays unbound", tag);
        return;
    }
    auto found = references_.find(tag);
    const LateAtlasPtr live = found != references_.end() ? found->second.lock() : nullptr;
    if (live == nullptr) return;  // its scene has gone meanwhile
    // Set before the announcement, so that subscribers already find the reference bound.
    live->atlas_ = atlas;
    atlasRegistered.Invoke(atlas);
}

}  // namespace bluegray
