/*
 * Loads a commander's portrait by address and puts its sprite on an image that stays at zero alpha
 * meanwhile. Each set-up raises a generation counter, the routine carries the number it started
 * with, and after its wait it goes on only while that number is still current. The image's own
 * colour is kept once, before the first fade, and restored when the sprite is in. The first helper
 * then sets the rarity glows; the second can put its load off until it is enabled.
 */
#include "commanders/ui/commander_image_helper.hpp"

#include <string>
#include <utility>

#include "commanders/model/commander.hpp"
#include "platform/assets/assets.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/widgets/picture_loads.hpp"

namespace bluegray {
namespace {

// The items' rarities as the commanders carry them: Common 1, Rare 2, Epic 3, Legendary 4.
constexpr std::int32_t kImageCommon = 1, kImageRare = 2, kImageEpic = 3, kImageLegendary = 4;

}  // namespace

void CommanderImageHelper::Setup(std::shared_ptr<Commander> cmd) {
    if (!cmd) return;
    StartRoutine(SetupAsync(std::move(cmd), ++generation_));
}

Routine CommanderImageHelper::SetupAsync(std::shared_ptr<Commander> cmd, unsigned generation) {
    Image* image = commanderFullmage.Get();
    if (image == nullptr) co_return;
    // The circle turns over the transparent picture until the portrait is in.
    if (SceneObject* circle = loadingCircle.Get()) circle->SetActive(true);
    // Read only before the first fade: a second set-up during a load would otherwise keep the
    // transparent colour and restore the portrait to alpha 0.
    if (!colorKept_) {
        restColor_ = image->color;
        colorKept_ = true;
    }
    image->color = Color{restColor_.r, restColor_.g, restColor_.b, 0};
    loading_ = true;
    const std::string address = cmd->LargeImagePath();
    const SpritePtr sprite = co_await LoadSprite(address);
    // A later setup has taken the picture over.
    if (generation != generation_) co_return;
    loading_ = false;
    // Looked up again after the wait, since the image may have been destroyed while the sprite was
    // loading.
    image = commanderFullmage.Get();
    if (image == nullptr) co_return;
    if (sprite) {
        if (SceneObject* circle = loadingCircle.Get()) circle->SetActive(false);
        image->spriteName = sprite->name;
        image->atlasName = sprite->texture;
        image->color = restColor_;
    } else {
        log::Error("[commanders] Failed to load image {}", address);
    }
    // Reached after a failed load too, so the glow and `commander` follow the last set-up that ran
    // to its end, not one still loading.
    TurnGlowOnOff(cmd.get(), true);
    commander = std::move(cmd);
}

void CommanderImageHelper::TurnGlowOnOff(const Commander* cmd, bool turnOn) {
    // Rarity 0 matches none of the four glows, so a null `cmd` turns them all off even with
    // `turnOn` set.
    const std::int32_t rarity =
        cmd != nullptr ? static_cast<std::int32_t>(cmd->staticData.CommanderRarity) : 0;
    const std::pair<Weak<SceneObject>*, std::int32_t> glows[] = {
        {&commanderRarityGlowCommon, kImageCommon},
        {&commanderRarityGlowRare, kImageRare},
        {&commanderRarityGlowEpic, kImageEpic},
        {&commanderRarityGlowLegendary, kImageLegendary}};
    for (const auto& [glow, of] : glows) {
        if (SceneObject* object = glow->Get()) object->SetActive(turnOn && rarity == of);
    }
}

void CommanderImageHelper::OnDestroy() {
    commander.reset();
}

// ---- CommanderImageHelperLight

void CommanderImageHelperLight::Setup(std::shared_ptr<Commander> cmd, PlayerSide side) {
    if (!cmd) return;
    address_ = side != PlayerSide::None ? cmd->LargeImagePathWithSide(side) : cmd->LargeImagePath();
    loaded_ = false;
    // Raised even while inactive, so that a load still waiting for the earlier address is dropped
    // when it ends.
    ++generation_;
    if (IsActiveAndEnabled()) StartRoutine(SetupAsync(address_, generation_));
}

// A load asked for while hidden, or cut short by a hiding, runs once the picture shows.
void CommanderImageHelperLight::OnEnable() {
    if (!address_.empty() && !loaded_) StartRoutine(SetupAsync(address_, ++generation_));
}

Routine CommanderImageHelperLight::SetupAsync(std::string address, unsigned generation) {
    Image* image = _commanderImage.Get();
    if (image == nullptr) co_return;
    if (!colorKept_) {
        restColor_ = image->color;
        colorKept_ = true;
    }
    // A copy of the interface's loading circle turns over the transparent picture.
    if (!spinner_.Get()) {
        if (UIManager* ui = UIManager::Instance(); ui && ui->LoadingCircle)
            spinner_ = Weak<SceneObject>(Instantiate(*ui->LoadingCircle.Get(), &image->Object()));
    }
    image->color = Color{restColor_.r, restColor_.g, restColor_.b, 0};
    loading_ = true;
    const SpritePtr sprite = co_await LoadSprite(address);
    // A later setup has taken the picture over.
    if (generation != generation_) co_return;
    loading_ = false;
    // An outdated load returns before this and leaves the circle to the newer one, which reuses
    // it; clearing the handle lets the next load make its own copy.
    if (SceneObject* spinner = spinner_.Get()) Destroy(spinner);
    spinner_ = {};
    // Set before the sprite is checked, so enabling the picture again does not retry a failed
    // load; only a new Setup does.
    loaded_ = true;
    image = _commanderImage.Get();
    if (image == nullptr) co_return;
    if (!sprite) {
        log::Error("[commanders] Failed to load image {}", address);
        co_return;
    }
    image->spriteName = sprite->name;
    image->atlasName = sprite->texture;
    image->color = restColor_;
}

}  // namespace bluegray
