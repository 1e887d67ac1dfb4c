// The city view's two lookups: the free tile a new building of a type should go on (urban kinds on
// the urban and walls tiles, the others on the rural ones, by the tiles' priority), and the
// animation frames of an atlas that belong to an animation name.
//
// Points of attention:
// - A free tile of priority Prebuilt is never offered, and an urban request never falls back to a
//   rural tile (nor the reverse).
// - Frames are every sprite whose name holds the animation name (ordinal, case ignored), ordered by
//   the first number in the name (none: 0), equal numbers in the atlas's order. The answer of a
//   name is kept per atlas, so the tiles' refresh on every queue change does not scan the atlas
//   again; a new atlas in the cacher starts afresh.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/assets.hpp"
#include "platform/scene/component.hpp"

namespace bluegray {

class SpriteAtlasCacher;
class UICityTileComponent;

class UICityViewHelper final : public Component {
  public:
    // Fills the two lists from the city view's tiles.
    void SetUrbanCityTiles();
    void SetRuralCityTiles();
    // The first free tile of the area ("Urban", or any other text for the rural tiles) by
    // ascending priority, made the quest guide's empty and active tile; -1 when none is free.
    std::int32_t GetEmptyTile(const std::string& buildingArea);

    // The frames, looked up once per atlas and name.
    static std::vector<SpritePtr> GetSpritesByName(SpriteAtlasCacher& cacher, const std::string& spriteName);
    // The frames, scanned and sorted on every call.
    static std::vector<SpritePtr> ScanSpritesByName(SpriteAtlasCacher& cacher, std::string_view spriteName);
    // The first run of decimal digits of the name that reads as a 32-bit number; 0 with none.
    static std::int32_t GetSpriteIndex(std::string_view spriteName);
    static void ForgetSprites();

    std::vector<UICityTileComponent*> _urbanCityTiles;
    std::vector<UICityTileComponent*> _ruralCityTiles;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bluegray
