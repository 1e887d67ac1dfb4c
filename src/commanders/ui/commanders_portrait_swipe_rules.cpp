/*
 * Chooses the scene layer behind a commander's portrait and turns a drag distance into a
 * cross-fade frame and a step. LayerFor and InvertsTheme share one green-eyes test, so layer and
 * text colour agree on that commander. For a drag, StartsEffect and FrameAt work on whole units
 * from Truncated, while StepOnRelease takes the float distance.
 */
#include "commanders/ui/commanders_portrait_swipe_rules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace bluegray::commanders_swipe {
namespace {

constexpr std::int32_t kSwipeRarityNone = 99;

bool IsGreenEyes(std::int32_t rarity, std::uint32_t commanderId, Product product) {
    return rarity == 3 && commanderId == kGreenEyesCommander && !product.isDsk;
}

}  // namespace

std::optional<SceneLayer> LayerForSceneKey(std::string_view key) {
    if (key == kCommonSceneKey) return SceneLayer::Common;
    if (key == kRareSceneKey) return SceneLayer::Rare;
    if (key == kEpicSceneKey) return SceneLayer::Epic;
    if (key == kLegendarySceneKey || key == kOwnLegendarySceneKey) return SceneLayer::Legendary;
    if (key == kGreenEyesSceneKey) return SceneLayer::GreenEyes;
    return std::nullopt;
}

std::optional<SceneLayer> LayerFor(std::int32_t rarity, std::uint32_t commanderId, Product product) {
    switch (rarity) {
        case 1:
            return SceneLayer::Common;
        case 2:
            return SceneLayer::Rare;
        case 3:
            // In the isDsk product this commander falls back to the Epic layer.
            return IsGreenEyes(rarity, commanderId, product) ? SceneLayer::GreenEyes : SceneLayer::Epic;
        case 4:
            return SceneLayer::Legendary;
        case kSwipeRarityNone:
            return std::nullopt;
        default:
            // An unknown rarity from the server shows the plainest scene rather than none.
            return SceneLayer::Common;
    }
}

bool InvertsTheme(std::int32_t rarity, std::uint32_t commanderId, Product product) {
    return IsGreenEyes(rarity, commanderId, product) || (rarity == 4 && product.isBrv);
}

bool ScenesDiffer(std::int32_t rarityA, std::uint32_t idA, std::int32_t rarityB, std::uint32_t idB,
                  Product product) {
    if (rarityA != rarityB) return true;
    return !product.isDsk && (idA == kGreenEyesCommander || idB == kGreenEyesCommander);
}

std::int32_t Truncated(float distance) {
    // Dropping the fraction means 49.9 becomes 49 and stays below the start distance, while -50.7
    // becomes -50 and reaches it.
    return static_cast<std::int32_t>(std::trunc(distance));
}

bool StartsEffect(std::int32_t d) {
    return static_cast<float>(std::abs(d)) >= kStartDistance;
}

DragFrame FrameAt(std::int32_t d) {
    if (d == 0) return {};
    // At d = -250 the direction is 1 and the alpha 250 / 1000 * 2 = 0.5; from 500 units on the
    // clamp holds it at 1.
    return {d < 0 ? 1 : -1, std::clamp(static_cast<float>(std::abs(d)) / 1000.0f * 2.0f, 0.0f, 1.0f)};
}

std::int32_t StepOnRelease(float d) {
    // Both comparisons are strict, so a release at exactly 150 or -150 snaps back.
    if (d < -kCommitDistance) return 1;
    if (d > kCommitDistance) return -1;
    return 0;
}

}  // namespace bluegray::commanders_swipe
