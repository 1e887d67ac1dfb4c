// What the commanders screen's portrait area works out before it moves anything: the scene layer
// behind a commander, whether the texts over it turn white, and the swipe as a function of the
// pointer's distance from the press (where the effect starts, how the two portraits cross-fade,
// which way a released drag steps). Pure; any thread.
//
// Points of attention:
// - A rarity outside the four (and not None) shows the common scene rather than failing.
// - Rarity None changes no scene at all.
// - One epic commander (id 10) has a scene of its own, except in the product that has none for it.
// - One legendary commander's own scene is laid under the legendary layer with the legendary scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bluegray::commanders_swipe {

enum class SceneLayer : std::int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3, GreenEyes = 4 };
inline constexpr std::size_t kSceneLayers = 5;
inline constexpr std::uint32_t kGreenEyesCommander = 10;
inline constexpr float kStartDistance = 50;    // minDragDistanceToStartEffect
inline constexpr float kCommitDistance = 150;  // minDragDistance

// The product switches the scenes depend on.
struct Product {
    bool isDsk = false;
    bool isBrv = false;
};

// The keys of the scene templates, each laid under its layer in the order given; other keys are
// skipped.
inline constexpr std::string_view kCommonSceneKey = "common";
inline constexpr std::string_view kRareSceneKey = "rare";
inline constexpr std::string_view kEpicSceneKey = "epic";
inline constexpr std::string_view kLegendarySceneKey = "legendary";
inline constexpr std::string_view kGreenEyesSceneKey = "green-eyes";
inline constexpr std::string_view kOwnLegendarySceneKey = "legendary-commander";
std::optional<SceneLayer> LayerForSceneKey(std::string_view key);

// GetEnvironmentRectTransform: the layer of the commander's rarity (1 to 4); none for None (99).
std::optional<SceneLayer> LayerFor(std::int32_t rarity, std::uint32_t commanderId, Product product);
// The texts turn white over the green-eyes scene, and over a legendary one in one product.
bool InvertsTheme(std::int32_t rarity, std::uint32_t commanderId, Product product);
// Two commanders cross-fade their scenes unless they share one.
bool ScenesDiffer(std::int32_t rarityA, std::uint32_t idA, std::int32_t rarityB, std::uint32_t idB,
                  Product product);

// The drag's frame at the distance `d` (pointer x minus press x, truncated towards zero).
struct DragFrame {
    std::int32_t direction = 0;  // the slot the next commander comes from: -sign(d)
    float hiddenAlpha = 0;       // the incoming portrait; the visible one gets 1 - this
};
std::int32_t Truncated(float distance);
bool StartsEffect(std::int32_t d);
DragFrame FrameAt(std::int32_t d);
// The step a released drag makes: +1 past -150 (the next commander), -1 past 150, 0 snaps back.
std::int32_t StepOnRelease(float d);

}  // namespace bluegray::commanders_swipe
