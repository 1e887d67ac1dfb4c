// The shared sprite atlases and fonts of the interface (ResourcesHelper), the component that
// re-resolves its picture when a late atlas arrives (DynamicAtlasSprite), and the sprites of the
// older widget kit's atlases, loaded from the resources folder by texture. Main thread only.
//
// Points of attention:
// - Late atlases arrive through HandOverAtlas (the device-quality manager's loads): the atlas goes
//   to the cacher its name picks and that cacher's atlas-loaded event is raised; a name that picks
//   none is ignored.
// - A widget atlas's sprites are loaded once per atlas name, from
//   LegacyAtlasFolder/<texture>/<texture>; a texture or sprite name with "/", "\" or ".." is refused.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/engine/singleton.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;

// An atlas of the older widget kit: its name and the texture its sprites are cut from.
struct WidgetAtlas {
    std::string name;
    std::string texture;
};

// The cachers whose atlases load late, with the event raised after each arrives.
enum class SpriteAtlasSource : int {
    UIAtlas = 0,
    CityMapConfederateAtlas = 1,
    CityMapUnionAtlas = 2,
    CityMapBuildings = 3,
    CityMapBuildingAnimations = 4,
    CityAnimations = 5,
};

class ResourcesHelper : public ZOLT::Singleton<ResourcesHelper> {
  public:
    static constexpr std::string_view LegacyAtlasFolder = "WidgetAtlases";

    SpriteAtlasCacher UIAtlas, FlagsAtlas, CityMapConfederateAtlas, CityMapUnionAtlas, CityMapBuildings,
        CityMapBuildingAnimations, CityAnimations;
    WidgetAtlas WidgetUIAtlas, GameItems, GameAtlas, ResearchAtlas, HeroEquipmentAtlas, CastleAtlas,
        KingdomMapAtlas, KingdomMapAtlas2, KingdomArenaMapAtlas, BannersAtlas, PromoPackAtlas, StorePacks;
    std::string Special, SpecialBold;  // font names

    SpriteAtlasCacher& CacherOf(SpriteAtlasSource source);
    Event<>& AtlasLoaded(SpriteAtlasSource source);

    // A loaded late atlas: to the cacher its name picks (first match of "CityMap Building
    // Animations", "City Animations", "CityMap Buildings", "CityMap Union", "CityMap Confederate",
    // "Main UI"), then that cacher's event. False for a name that picks none.
    bool HandOverAtlas(const std::shared_ptr<SpriteAtlas>& atlas);

    // The sprite of that name from a widget atlas's texture, or none.
    static SpritePtr CreateSpriteFromWidgetSpriteData(const WidgetAtlas& atlas, std::string_view spriteName);
    // The names of a widget atlas's sprites in the atlas's order; none for an atlas not delivered.
    static std::vector<std::string> WidgetAtlasSpriteNames(const WidgetAtlas& atlas);
    // Where a widget atlas's sprites are looked for.
    static std::string WidgetAtlasPath(const WidgetAtlas& atlas);
    // Forgets the loaded widget-atlas sprites (tests).
    static void ClearWidgetSprites();

  private:
    Event<> events_[6];
    static std::map<std::string, std::map<std::string, SpritePtr, std::less<>>, std::less<>>& CachedSprites();
};

class DynamicAtlasSprite : public Component {
  public:
    Weak<Image> _image;
    SpriteAtlasSource _atlas = SpriteAtlasSource::UIAtlas;

    // Puts a sprite into the image (none changes nothing).
    void SetSprite(const SpritePtr& sprite);
    void RefreshSprite();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { _isShuttingDown = true; }

  private:
    Image* FindImage();
    bool _isShuttingDown = false;
    Subscription subscription_;
};

}  // namespace bluegray
