// The trail scene's holder of its sprite atlases and fonts, and the loader of its two late-bound
// atlases: the scene references "VT Main UI" (its interface pictures) and "Characters" (its
// figures), the engine asks for them when the scene loads, and this holder loads each from the
// built-in resources and hands it back. Trail components take their pictures by name from UIAtlas.
// The main game has its own holder (foundation/engine/resources_helper.hpp). Main thread only.
//
// Points of attention:
// - Requests are answered only while the holder is enabled; a tag other than the two is left to
//   other handlers (nothing is called).
// - A load that finds nothing (or an asset of another kind) calls the binder with none; an error
//   during the load is logged and ends it without calling the binder.
// - Until its atlas is bound, UIAtlas hands out no sprite: a picture taken from it stays empty.
#pragma once

#include <string>
#include <string_view>

#include "foundation/engine/singleton.hpp"
#include "platform/assets/sprite_atlas_manager.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray {
class Image;
class SceneObject;
}  // namespace bluegray

namespace bluegray::ZOLT::Veldtrek {

class ResourcesHelper final : public ZOLT::Singleton<ResourcesHelper> {
  public:
    // One per trail scene: it goes with the scene.
    ResourcesHelper() { dontDestroyOnLoad = false; }

    static constexpr std::string_view kUIAtlasTag = "VT Main UI";
    static constexpr std::string_view kCharactersTag = "Characters";
    static constexpr std::string_view kCharacterAnimationsName = "Character Animations";

    LateAtlasPtr UIAtlas, CharacterAtlas;
    // Built in, taken with the scene; nothing reads it by code.
    std::shared_ptr<SpriteAtlas> CharacterAnimationsAtlas;
    std::string Mono, Special, SpecialBold;  // font names

    void RequestLateBindingAtlas(const std::string& tag, const SpriteAtlasManager::Binder& callback);
    void AtlasRegistered(const std::shared_ptr<SpriteAtlas>&) {}
    void LoadAtlasAsync(std::string atlasName, SpriteAtlasManager::Binder callback);
    Routine LoadLocalAtlas(std::string atlasName, SpriteAtlasManager::Binder callback);

    // The picture of that name from the interface atlas, none while it is unbound or without it.
    static SpritePtr UISprite(std::string_view name);
    // Puts the interface atlas's picture of that name into the image: empty while there is none.
    static void SetUISprite(Image& image, std::string_view name);

    // The scene's holder, with its references to the late-bound atlases.
    static ResourcesHelper* Build();
    // The built-in resources' atlases: the two late-bound ones, with the pictures the trail's code
    // takes by name, and the figures' animations.
    static void RegisterAtlases();
    static void UnregisterAtlases();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription requests_, registered_;
};

}  // namespace bluegray::ZOLT::Veldtrek
