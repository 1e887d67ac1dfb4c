// Scene, colour and interface helpers of `Utils`, `Extensions` and `StringExtensions`, and the
// colour parser of `zolt::StringExtensions`: walking and clearing the scene tree, colour texts,
// project colours, avatar and level-badge sprite names, the rewards toast and the tap feedback.
// Main thread only. What they need of the layers above comes through InterfaceContext.
//
// Points of attention:
// - Colour texts are read tolerantly: a missing or non-hexadecimal digit reads as 0, so a damaged
//   text gives a dark colour, never an error.
// - SortById reads object names as whole numbers and throws std::invalid_argument for a name that is
//   not one (a list sorted by id must hold only numbered rows).
// - ClearChildren does nothing while the main-scene controller is shutting down: the engine is
//   destroying the tree itself then.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/assets/assets.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;
class SpriteAtlasCacher;
class Widget;

namespace Utils {

// ---- rewards and windows ----
// One toast that lists the rewards of `items` ([{"id": .., "amount": ..}, ..]) under the localised
// "Rewards". An entry whose item is unknown or whose amount is not a number ends the operation
// before the toast (logged); false then, or when no toast is installed.
bool ShowRewardsInNotification(const JsonArray& items);
// Closes every window, screen and modal and opens the inventory on its gold-shop tab.
void OpenItemsStoreExternal();
// Tap feedback: the scale goes to (0.95, 1, 1) in 0.1 s and then back to one in 0.1 s.
void ScaleTarget(SceneObject& transformTarget);
// Ties the widget's left and right edges to `parentTransform`'s widget, `leftAbsolute` pixels in
// from its left edge and `rightAbsolute` from its right one (negative: inwards), and applies the
// anchors again at once.
void StretchWidget(Widget& item, SceneObject& parentTransform, int leftAbsolute, int rightAbsolute);

// ---- scene tree ----
void ClearChildren(SceneObject& parentTransform);
int CountActiveChild(const SceneObject& t);
// `_parent` or its first descendant (inactive ones included, depth first) named exactly `tfName`.
SceneObject* GetTransform(std::string_view tfName, SceneObject& _parent);
int SortById(const SceneObject& a, const SceneObject& b);
int SortByIdReversed(const SceneObject& a, const SceneObject& b);
// The names in the current culture's text order.
int SortByName(const SceneObject& o1, const SceneObject& o2);

// ---- colours and sprite names ----
// "RRGGBB", upper case; alpha is ignored.
std::string ColorToHex(Color32 color);
// The opaque colour of the first six hexadecimal digits.
Color HexToColor(std::string_view hex);
// The palette colour of `colorKey` for the active product; opaque white, with the console error
// Color key "<key>" not found, when the palette lacks it.
Color GetProjectColorByKey(std::string_view colorKey);
std::string GetAvatarIconName(int playerSide, int avatarId);
int GetBuildingLevelIcon(int realLevel, int type);
// The sprite names of an atlas that contain `name`, in the atlas's order.
std::vector<std::string> GetIconsContainingName(const std::vector<std::string>& atlasSprites,
                                                std::string_view name);
// The same through an atlas cache: every sprite of its atlas is cached first, then those whose names
// contain `name` are given, in the atlas's order (none without an atlas).
std::vector<SpritePtr> GetIconsContainingName(SpriteAtlasCacher& spriteAtlasCacher, std::string_view name);

// Collects the caller's name for a call-stack print and writes nothing.
void PrintCallStack(std::string_view caller);

}  // namespace Utils

namespace Extensions {

// Sets the layer of the object and every descendant, inactive ones included; none is ignored.
void SetLayerToHierarchy(SceneObject* _obj, int _layer);
// The names from the root down, joined by "/"; empty for none.
std::string GetFullPath(const SceneObject* _obj);
// `root` and every descendant, inactive ones included, parents before children.
void ExecuteForAllChildren(SceneObject& root, const std::function<void(SceneObject&)>& func);
// The reference is set but the object behind it was destroyed. A destroyed object's memory lasts
// until the end of its frame; references kept longer are Weak<T>, which read as none by then.
inline bool IsDestroyed(const EngineObject* sceneObject) {
    return sceneObject != nullptr && sceneObject->IsDestroyed();
}
// South stays South; every other side is North.
template <typename Side>
Side WithFallback(Side side) {
    return side == Side::South ? Side::South : Side::North;
}

}  // namespace Extensions

namespace StringExtensions {

// The graphic with its opacity replaced, red, green and blue kept; an image without a sprite (no
// main texture) is returned unchanged.
template <typename T>
T& SetAlpha(T& g, float newAlpha) {
    if constexpr (std::is_base_of_v<Image, T>) {
        if (g.spriteName.empty()) return g;
    }
    g.color.a = newAlpha;
    return g;
}

}  // namespace StringExtensions

namespace zolt::StringExtensions {

// "#"? RRGGBB[AA]: a leading "#" is dropped, six digits get "FF" appended, then read as RRGGBBAA.
Color ToColor(std::string_view color);

}  // namespace zolt::StringExtensions

}  // namespace bluegray
