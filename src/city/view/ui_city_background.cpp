/*
 * Dresses the city's surroundings in one side's art and fills the small looping scenes. A chosen
 * side is turned into an atlas source; if that atlas is loaded the pictures are put at once,
 * otherwise a subscription and a load by name both wait for it, and either one ends in
 * SetBackgrounds. The side is kept in _playerSide because the flag and the load callback read it
 * again later. The environment scenes do not depend on the side: they take their frames from the
 * building-animation atlas whenever they are enabled.
 */
#include "city/view/ui_city_background.hpp"

#include <array>
#include <string>

#include "city/view/ui_city_view_helper.hpp"
#include "foundation/engine/local_atlases.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/assets/assets.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/widgets/ui_image_animator.hpp"

namespace bluegray {
namespace {

// Callers holding a PlayerSide pass side != South, which is how a side of None ends up with the
// north atlas.
SpriteAtlasSource SideAtlas(bool north) {
    return north ? SpriteAtlasSource::CityMapUnionAtlas : SpriteAtlasSource::CityMapConfederateAtlas;
}

// The picture from the atlas; a picture the atlas lacks is not drawn.
void PutPicture(const Weak<Image>& target, SpriteAtlasCacher& cacher, std::string_view name) {
    Image* image = target.Get();
    if (image == nullptr) return;
    const SpritePtr sprite = cacher.GetSprite(name);
    image->spriteName = sprite ? RemoveClone(sprite->name) : std::string();
    image->atlasName = sprite ? sprite->texture : std::string();
    // Written on every call, so a picture hidden because one atlas lacked it is drawn again once
    // another atlas has it.
    image->SetEnabled(sprite != nullptr);
}

// An animator with frames plays and is drawn; one without is not drawn.
void Play(UIImageAnimator& animator) {
    // The names are checked rather than the list's size: a flag whose 16 frames are all missing
    // still has 16 entries, each empty, and must count as having nothing to draw.
    bool any = false;
    for (const std::string& frame : animator.sprites) any = any || !frame.empty();
    if (Image* image = animator.image.Get()) image->SetEnabled(any);
    animator.CanPlay = true;
}

}  // namespace

void UICityBackgroundComponent::Set(PlayerSide side) {
    // Stored before the pictures are asked for, because SetFlags and the load callback read the
    // side from here and would otherwise use the previous one.
    _playerSide = side;
    if (side == PlayerSide::South) {
        SetSouth();
    } else {
        SetNorth();
    }
}

void UICityBackgroundComponent::SetNorth() {
    SetSide(true);
}

void UICityBackgroundComponent::SetSouth() {
    SetSide(false);
}

void UICityBackgroundComponent::SetSide(bool north) {
    // The wait for an earlier side ends first, so its late arrival cannot put the other side's
    // art. A load already under way is not stopped by this, which is why its callback compares the
    // sides itself.
    atlasArrival_.Dispose();
    ResourcesHelper* resources = ResourcesHelper::Instance();
    if (resources == nullptr) return;
    const SpriteAtlasSource source = SideAtlas(north);
    SpriteAtlasCacher& cacher = resources->CacherOf(source);
    if (cacher.HasAtlas()) {
        SetBackgrounds(&cacher);
        return;
    }
    // The side's atlas is not there yet: it is asked for by name, and the pictures follow when it
    // comes (the cacher keeps it for the next time), or when another loader hands it to the cacher.
    const Weak<UICityBackgroundComponent> self(this);
    // Both callbacks may run after the component or the helper is gone, so they hold weak
    // references and look them up again.
    const Weak<ResourcesHelper> helper(resources);
    // The component owns the subscription, so a later SetSide or its destruction ends the wait.
    atlasArrival_ = resources->AtlasLoaded(source).Subscribe([self, helper, source] {
        UICityBackgroundComponent* background = self.Get();
        ResourcesHelper* owner = helper.Get();
        if (background == nullptr || owner == nullptr) return;
        background->atlasArrival_.Dispose();
        background->SetBackgrounds(&owner->CacherOf(source));
    });
    local_atlases::LoadLocalAtlas(
        north ? "CityMap Union" : "CityMap Confederate",
        [self, helper, source](std::shared_ptr<SpriteAtlas> atlas) {
            // The helper alone decides whether the atlas is stored: the cacher is filled even when
            // this component is gone or has turned to the other side, and the next SetSide then
            // finds the atlas ready.
            ResourcesHelper* owner = helper.Get();
            if (owner == nullptr || !atlas) return;
            SpriteAtlasCacher& loaded = owner->CacherOf(source);
            loaded.UpdateAtlas(atlas);
            // Example: north is asked for, then Set(South) comes before the load ends. The source
            // here is the Union atlas while the stored side now gives the Confederate one, so no
            // pictures are put.
            UICityBackgroundComponent* background = self.Get();
            // The city is dressed for the side asked last.
            if (background != nullptr && SideAtlas(background->_playerSide != PlayerSide::South) == source)
                background->SetBackgrounds(&loaded);
        });
}

void UICityBackgroundComponent::SetBackgrounds(SpriteAtlasCacher* cacher) {
    if (cacher == nullptr) return;
    PutPicture(_cityBg, *cacher, "city_bg");
    PutPicture(_cityFgLeft, *cacher, "city_fg_left");
    PutPicture(_cityFgRight, *cacher, "city_fg_right");
    PutPicture(_cityMgLeft, *cacher, "city_mg_left");
    PutPicture(_cityMgRight, *cacher, "city_mg_right");
    // Under the other variants the flag's animator is left as it stands.
    if (ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv()) SetFlags();
}

void UICityBackgroundComponent::SetFlags() {
    UIImageAnimator* flag = _cityFgFlagImageAnimator.Get();
    ResourcesHelper* resources = ResourcesHelper::Instance();
    if (flag == nullptr || resources == nullptr) return;
    // The flag comes from the atlas the pictures came from: a side of None has the north art.
    SpriteAtlasCacher& cacher = resources->CacherOf(SideAtlas(_playerSide != PlayerSide::South));
    // The pictures may be put more than once, so the old frames go first; otherwise the list would
    // grow by 16 each time.
    flag->sprites.clear();
    for (int i = 0; i < FlagFrames; ++i) {
        const SpritePtr sprite =
            cacher.HasAtlas() ? cacher.GetSprite("fg_city_flag-animation-" + std::to_string(i)) : nullptr;
        // A missing frame keeps its place as an empty name, so frame i stays at index i: without
        // picture 3, entry 3 is empty and picture 4 is still entry 4.
        flag->sprites.push_back(sprite ? RemoveClone(sprite->name) : std::string());
    }
    Play(*flag);
}

std::string_view UICityViewEnvironmentAnimationComponent::Prefix(AnimationType type) {
    switch (type) {
        case AnimationType::SoldiersAnimation:
            return "soldiers-animation";
        case AnimationType::TrainSoldierAnimation:
            return "train-soldier-animation";
        case AnimationType::TrainConductorAnimation:
            return "train-conductor-animation";
        case AnimationType::BuildersAnimation:
            return "builders-animation";
        case AnimationType::FarmersAnimation:
            return "farmers-animation";
    }
    // Reached only for a value outside the enum; OnEnable takes the empty prefix as a sign to
    // leave the animator alone.
    return {};
}

// The frames are gathered anew at each enable. Nothing here waits for the atlas, unlike the tile's
// building animation.
void UICityViewEnvironmentAnimationComponent::OnEnable() {
    const std::string_view prefix = Prefix(_animationType);
    if (!prefix.empty()) SetSprite(prefix);
}

void UICityViewEnvironmentAnimationComponent::SetSprite(std::string_view namePrefix) {
    UIImageAnimator* animator = _imageAnimator.Get();
    ResourcesHelper* resources = ResourcesHelper::Instance();
    if (animator == nullptr) return;
    animator->sprites.clear();
    // Without the helper the list stays empty and Play then hides the image, so no frames of an
    // earlier scene remain.
    if (resources != nullptr) {
        for (const SpritePtr& sprite : UICityViewHelper::GetSpritesByName(
                 resources->CityMapBuildingAnimations, std::string(namePrefix))) {
            animator->sprites.push_back(RemoveClone(sprite->name));
        }
    }
    Play(*animator);
}

void UICityViewEnvironmentAnimationComponent::RefreshAnimations() {
    if (IsActiveAndEnabled()) StartRoutine(PlayNextFrame());
}

Routine UICityViewEnvironmentAnimationComponent::PlayNextFrame() {
    co_await NextFrame{};
    // The animator is looked up after the wait, since it may have gone during that frame.
    if (UIImageAnimator* animator = _imageAnimator.Get()) animator->CanPlay = true;
}

}  // namespace bluegray
