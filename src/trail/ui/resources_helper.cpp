/*
 * Registers the trail's atlases as built-in resources, binds the two late ones when the engine
 * asks for them and looks up interface pictures by name. RegisterAtlases has to run before Build,
 * which loads the animations atlas directly and takes mere references to the other two. Those are
 * filled later: a request event starts a routine on this holder, which loads the atlas a frame
 * later and passes it to the binder that came with the request.
 */
#include "trail/ui/resources_helper.hpp"

#include <exception>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "platform/assets/assets.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// The character ids the atlases carry pictures for.
constexpr int kCharacterPictures = 12;

// Names 31 pictures: 7 fixed ones and an avatar and a portrait for each of the 12 characters.
// UISprite finds pictures by these names, so a new interface picture has to be listed here.
std::vector<std::string> InterfacePictures() {
    std::vector<std::string> names{"icon_food", "icon_water", "icon_currency", "veld_reward_chest",
                                   "path_8h",   "path_12h",   "path_16h"};
    for (int id = 1; id <= kCharacterPictures; ++id) {
        names.push_back(fmt::format("character_{}_avatar", id));
        names.push_back(fmt::format("character_{}_portrait", id));
    }
    return names;
}

std::vector<std::string> CharacterFigures() {
    std::vector<std::string> names;
    // Ids start at 1, and the three poses of one character stand together: character_1_idle,
    // character_1_walk, character_1_action, then character_2_idle, 36 names in all.
    for (int id = 1; id <= kCharacterPictures; ++id)
        for (const char* pose : {"idle", "walk", "action"})
            names.push_back(fmt::format("character_{}_{}", id, pose));
    return names;
}

}  // namespace

void ResourcesHelper::OnEnable() {
    SpriteAtlasManager& atlases = SpriteAtlasManager::Instance();
    // Both handlers capture this holder, so their subscriptions are kept as members and dropped in
    // OnDisable; otherwise they could be called on a holder that is gone.
    requests_ = atlases.atlasRequested.Subscribe(
        [this](const std::string& tag, const SpriteAtlasManager::Binder& callback) {
            RequestLateBindingAtlas(tag, callback);
        });
    registered_ = atlases.atlasRegistered.Subscribe(
        [this](const std::shared_ptr<SpriteAtlas>& atlas) { AtlasRegistered(atlas); });
}

void ResourcesHelper::OnDisable() {
    requests_.Dispose();
    registered_.Dispose();
}

void ResourcesHelper::RequestLateBindingAtlas(const std::string& tag,
                                              const SpriteAtlasManager::Binder& callback) {
    // The two tags share one path because each is also the name its atlas is registered under.
    if (tag == kUIAtlasTag || tag == kCharactersTag) LoadAtlasAsync(tag, callback);
}

void ResourcesHelper::LoadAtlasAsync(std::string atlasName, SpriteAtlasManager::Binder callback) {
    // The routine gets its own name and binder, since the references the event passed in need not
    // last until the next frame.
    StartRoutine(LoadLocalAtlas(std::move(atlasName), std::move(callback)));
}

Routine ResourcesHelper::LoadLocalAtlas(std::string atlasName, SpriteAtlasManager::Binder callback) {
    // The built-in resources hand their asset over on the next frame, as an asynchronous load does.
    co_await NextFrame{};
    std::shared_ptr<SpriteAtlas> atlas;
    try {
        // Only the load is inside the try block: an exception from the binder below is not
        // reported as a failed load.
        atlas = Resources::Instance().Load<SpriteAtlas>(atlasName);
    } catch (const std::exception& error) {
        log::Error("[trail] loading the atlas '{}' failed: {}", atlasName, error.what());
        co_return;
    }
    if (callback) callback(std::move(atlas));
}

SpritePtr ResourcesHelper::UISprite(std::string_view name) {
    // Looked for, not asked of Instance: outside the trail scene there is none, and that is no error.
    const ResourcesHelper* helper = FindObjectOfType<ResourcesHelper>();
    // No holder, no atlas reference and no such picture all end in null, so callers have a single
    // case to check.
    return helper != nullptr && helper->UIAtlas != nullptr ? helper->UIAtlas->GetSprite(name) : nullptr;
}

void ResourcesHelper::SetUISprite(Image& image, std::string_view name) {
    const SpritePtr sprite = UISprite(name);
    // The image is given names, not the sprite itself; the lookup shows whether the picture
    // exists. A missing one clears the name, so the image does not go on showing its previous
    // picture.
    image.spriteName = sprite != nullptr ? RemoveClone(sprite->name) : std::string();
    image.atlasName = std::string(kUIAtlasTag);
}

ResourcesHelper* ResourcesHelper::Build() {
    SceneObject* holder = SceneObject::Create("ResourcesHelper");
    auto* helper = holder->AddComponent<ResourcesHelper>();
    SpriteAtlasManager& atlases = SpriteAtlasManager::Instance();
    // These two are handles that may still be unbound when Build returns, whereas the animations
    // atlas below is loaded on the spot.
    helper->UIAtlas = atlases.Reference(kUIAtlasTag);
    helper->CharacterAtlas = atlases.Reference(kCharactersTag);
    helper->CharacterAnimationsAtlas = Resources::Instance().Load<SpriteAtlas>(kCharacterAnimationsName);
    helper->Mono = "VT Mono";
    helper->Special = "VT Special";
    helper->SpecialBold = "VT Special Bold";
    return helper;
}

void ResourcesHelper::UnregisterAtlases() {
    Resources& resources = Resources::Instance();
    // The same three names as in RegisterAtlases; an atlas added there must be added here too, or
    // it stays registered after the module has gone.
    for (std::string_view name : {kUIAtlasTag, kCharactersTag, kCharacterAnimationsName})
        resources.Unregister(name);
}

void ResourcesHelper::RegisterAtlases() {
    Resources& resources = Resources::Instance();
    // What is registered is a function that makes the atlas, so the list of names is put together
    // when that function runs, not here.
    resources.Register<SpriteAtlas>(std::string(kUIAtlasTag), [] {
        return std::make_shared<SpriteAtlas>(std::string(kUIAtlasTag), InterfacePictures());
    });
    resources.Register<SpriteAtlas>(std::string(kCharactersTag), [] {
        return std::make_shared<SpriteAtlas>(std::string(kCharactersTag), CharacterFigures());
    });
    resources.Register<SpriteAtlas>(std::string(kCharacterAnimationsName), [] {
        return std::make_shared<SpriteAtlas>(std::string(kCharacterAnimationsName),
                                             std::vector<std::string>{"march", "idle", "walk"});
    });
}

}  // namespace bluegray::ZOLT::Veldtrek
