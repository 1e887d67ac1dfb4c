/*
 * Routes late sprite atlases to the cacher their name picks and keeps images and widget sprites
 * supplied from them. An atlas enters through HandOverAtlas, which updates the cacher and then
 * raises its event; every enabled DynamicAtlasSprite subscribed to that event looks its sprite up
 * again in the same cacher. Widget atlases take a separate path: their sprites are loaded from the
 * resources folder on first request and held in one static cache shared by all callers. Both paths
 * answer a missing sprite with none rather than an exception.
 */
#include "foundation/engine/resources_helper.hpp"

#include <array>
#include <utility>

#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {

SpriteAtlasCacher& ResourcesHelper::CacherOf(SpriteAtlasSource source) {
    switch (source) {
        case SpriteAtlasSource::UIAtlas:
            return UIAtlas;
        case SpriteAtlasSource::CityMapConfederateAtlas:
            return CityMapConfederateAtlas;
        case SpriteAtlasSource::CityMapUnionAtlas:
            return CityMapUnionAtlas;
        case SpriteAtlasSource::CityMapBuildings:
            return CityMapBuildings;
        case SpriteAtlasSource::CityMapBuildingAnimations:
            return CityMapBuildingAnimations;
        case SpriteAtlasSource::CityAnimations:
            return CityAnimations;
    }
    // Reached only by a value outside the enum, such as one cast from a stored number; it falls
    // back to the same atlas as index 0 in AtlasLoaded, so cacher and event still belong together.
    return UIAtlas;
}

Event<>& ResourcesHelper::AtlasLoaded(SpriteAtlasSource source) {
    const int index = static_cast<int>(source);
    // The enum values double as indexes into events_, so a new source needs a larger array and a
    // new bound here. A value of 7, for instance, gives the event at index 0, the UIAtlas one.
    return events_[index >= 0 && index < 6 ? index : 0];
}

bool ResourcesHelper::HandOverAtlas(const std::shared_ptr<SpriteAtlas>& atlas) {
    if (!atlas) return false;
    // The first text the name contains decides: the longer names come before the names inside them.
    static constexpr std::array<std::pair<std::string_view, SpriteAtlasSource>, 6> kByName = {{
        {"CityMap Building Animations", SpriteAtlasSource::CityMapBuildingAnimations},
        {"City Animations", SpriteAtlasSource::CityAnimations},
        {"CityMap Buildings", SpriteAtlasSource::CityMapBuildings},
        {"CityMap Union", SpriteAtlasSource::CityMapUnionAtlas},
        {"CityMap Confederate", SpriteAtlasSource::CityMapConfederateAtlas},
        {"Main UI", SpriteAtlasSource::UIAtlas},
    }};
    for (const auto& [text, source] : kByName) {
        // This is a substring search, so extra text around the name does not matter: "CityMap
        // Union 2" still picks CityMapUnionAtlas.
        if (atlas->Name().find(text) == std::string::npos) continue;
        // The cacher must hold the new atlas before the event is raised, because the subscribers
        // read their sprites from it during Invoke.
        CacherOf(source).UpdateAtlas(atlas);
        AtlasLoaded(source).Invoke();
        return true;
    }
    return false;
}

std::map<std::string, std::map<std::string, SpritePtr, std::less<>>, std::less<>>&
ResourcesHelper::CachedSprites() {
    // Built on first use and kept until the program ends. The outer key is the atlas name, not its
    // texture, so two atlases with the same name share the sprites loaded for the first; the inner
    // key is the sprite name.
    static std::map<std::string, std::map<std::string, SpritePtr, std::less<>>, std::less<>> cached;
    return cached;
}

void ResourcesHelper::ClearWidgetSprites() {
    CachedSprites().clear();
}

SpritePtr ResourcesHelper::CreateSpriteFromWidgetSpriteData(const WidgetAtlas& atlas,
                                                            std::string_view spriteName) {
    try {
        // Both names are checked before the cache is touched, so a refused name leaves no entry
        // behind.
        if (!IsSafeName(atlas.texture, "widget atlas") || !IsSafeName(spriteName, "widget atlas"))
            return nullptr;
        auto& cached = CachedSprites();
        auto it = cached.find(atlas.name);
        if (it == cached.end()) {
            // The entry is added before loading, so an atlas that yields no sprites is also
            // remembered and is not loaded again until ClearWidgetSprites.
            it = cached.emplace(atlas.name, std::map<std::string, SpritePtr, std::less<>>{}).first;
            const std::string path = WidgetAtlasPath(atlas);
            for (SpritePtr& sprite : Resources::Instance().LoadAllSprites(path)) {
                const std::string name = sprite->name;
                // When two sprites of an atlas have the same name, the later one replaces the
                // earlier.
                it->second[name] = std::move(sprite);
            }
        }
        if (auto found = it->second.find(spriteName); found != it->second.end()) return found->second;
        CrashReporter::Instance().Log("Could not find sprite " + std::string(spriteName) + " on " +
                                      atlas.name + " atlas");
        return nullptr;
    } catch (const std::exception& e) {
        CrashReporter::Instance().RecordException(std::string("CreateSpriteFromWidgetSpriteData: ") +
                                                  e.what());
        return nullptr;
    }
}

std::string ResourcesHelper::WidgetAtlasPath(const WidgetAtlas& atlas) {
    // The texture names both the folder and the file in it: texture "Items" gives
    // "WidgetAtlases/Items/Items".
    return std::string(LegacyAtlasFolder) + "/" + atlas.texture + "/" + atlas.texture;
}

std::vector<std::string> ResourcesHelper::WidgetAtlasSpriteNames(const WidgetAtlas& atlas) {
    std::vector<std::string> names;
    if (!IsSafeName(atlas.texture, "widget atlas")) return names;
    // Loads afresh on each call instead of reading the cache, whose map is sorted by name and
    // would lose the atlas's own order.
    for (const SpritePtr& sprite : Resources::Instance().LoadAllSprites(WidgetAtlasPath(atlas))) {
        if (sprite) names.push_back(sprite->name);
    }
    return names;
}

// ---------------------------------------------------------------- DynamicAtlasSprite

Image* DynamicAtlasSprite::FindImage() {
    // The search runs again whenever the weak reference reads as null, which covers both the first
    // call and an image destroyed since.
    if (_image.Get() == nullptr) _image = Weak<Image>(Object().GetComponent<Image>());
    return _image.Get();
}

void DynamicAtlasSprite::SetSprite(const SpritePtr& sprite) {
    if (!sprite) return;
    Image* image = FindImage();
    if (image == nullptr) return;
    // The name stored here is also the key RefreshSprite uses for its next lookup, so the image
    // itself remembers which sprite it wants.
    image->spriteName = sprite->name;
    image->atlasName = sprite->texture;
}

void DynamicAtlasSprite::RefreshSprite() {
    if (_isShuttingDown) return;
    try {
        Image* image = FindImage();
        if (image == nullptr || image->spriteName.empty()) return;
        ResourcesHelper* helper = ResourcesHelper::Instance();
        if (helper == nullptr) return;
        // If the cacher has no such sprite yet, SetSprite receives none and the image keeps its
        // names, ready for another try at the next event.
        SetSprite(helper->CacherOf(_atlas).GetSprite(image->spriteName));
    } catch (const std::exception& e) {
        log::Error("DynamicAtlasSprite on {}: {}", Object().Name(), e.what());
        CrashReporter::Instance().RecordException(std::string("DynamicAtlasSprite: ") + e.what());
    }
}

void DynamicAtlasSprite::OnEnable() {
    if (ResourcesHelper* helper = ResourcesHelper::Instance()) {
        // The callback holds a bare pointer to this component, so the subscription must not
        // outlive it; OnDisable ends it.
        subscription_ = helper->AtlasLoaded(_atlas).Subscribe([this] { RefreshSprite(); });
    }
}

void DynamicAtlasSprite::OnDisable() {
    if (_isShuttingDown) return;
    subscription_.Dispose();
}

}  // namespace bluegray
