/*
 * Groups the city's tiles by area, picks the tile for the next building, and collects an atlas's
 * animation frames by name. Awake registers the component and fills both lists from the current
 * CityView; with no view at that moment they stay empty until the Set methods run again.
 * GetEmptyTile sorts those lists in place and reads each tile's occupancy at call time. The frame
 * lookups are static and share one memo, independent of any helper instance.
 */
#include "city/view/ui_city_view_helper.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "city/ports/city_quests_port.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {
namespace {

struct Memo {
    std::weak_ptr<SpriteAtlas> atlas;  // weak: a new atlas at a freed one's address is still new
    std::map<std::string, std::vector<SpritePtr>, std::less<>> frames;
};

// Keyed by the cacher's address without owning it; entries stay until ForgetSprites clears them.
std::map<const SpriteAtlasCacher*, Memo>& Memos() {
    static std::map<const SpriteAtlasCacher*, Memo> memos;
    return memos;
}

// Folds only ASCII A to Z, so the result does not depend on the locale; an empty part matches
// every text.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.empty()) return true;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [&](char a, char b) { return lower(a) == lower(b); });
    return found != text.end();
}

}  // namespace

void UICityViewHelper::Awake() {
    ServiceLocator::Register<UICityViewHelper>(this);
    SetUrbanCityTiles();
    SetRuralCityTiles();
}

void UICityViewHelper::OnDestroy() {
    // Another helper may have registered since, and its registration must survive this one's
    // destruction.
    if (ServiceLocator::Has<UICityViewHelper>() && ServiceLocator::Get<UICityViewHelper>() == this) {
        ServiceLocator::Unregister<UICityViewHelper>();
    }
}

void UICityViewHelper::SetUrbanCityTiles() {
    // Cleared before the view check, so a missing view leaves an empty list instead of old tile
    // pointers.
    _urbanCityTiles.clear();
    CityView* view = CityView::Current();
    if (view == nullptr) return;
    for (std::int32_t i = 0; i < CityView::TileCount; ++i) {
        UICityTileComponent* tile = view->GetCityTileScript(i);
        if (tile != nullptr && tile->IsUrbanTile()) _urbanCityTiles.push_back(tile);
    }
}

void UICityViewHelper::SetRuralCityTiles() {
    _ruralCityTiles.clear();
    CityView* view = CityView::Current();
    if (view == nullptr) return;
    for (std::int32_t i = 0; i < CityView::TileCount; ++i) {
        UICityTileComponent* tile = view->GetCityTileScript(i);
        if (tile != nullptr && tile->CityTileType() == UICityTileComponent::TileType::Rural)
            _ruralCityTiles.push_back(tile);
    }
}

std::int32_t UICityViewHelper::GetEmptyTile(const std::string& buildingArea) {
    // The comparison is exact: "urban" in lower case would select the rural list.
    auto& tiles = buildingArea == "Urban" ? _urbanCityTiles : _ruralCityTiles;
    // Stable, so that tiles of equal priority are offered in tile order.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const UICityTileComponent* a, const UICityTileComponent* b) {
                         return a->CityTilePriority() < b->CityTilePriority();
                     });
    for (UICityTileComponent* tile : tiles) {
        // Prebuilt is -1 and sorts ahead of the other priorities, so such tiles are skipped rather
        // than ending the search.
        if (!tile->TileIsEmpty ||
            tile->CityTilePriority() ==
                static_cast<std::int32_t>(UICityTileComponent::TilePriority::Prebuilt)) {
            continue;
        }
        CityQuestsPort& quests = Ports::Get<CityQuestsPort>();
        quests.SetEmptyTile(&tile->Object());
        quests.SetActiveTile(&tile->Object());
        // A tile's id starts at -1; its place among the city's tiles then serves instead.
        return tile->TileId() >= 0 ? tile->TileId() : tile->FindTileNumber();
    }
    return -1;
}

std::int32_t UICityViewHelper::GetSpriteIndex(std::string_view name) {
    std::size_t i = 0;
    while (i < name.size()) {
        if (name[i] < '0' || name[i] > '9') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
        std::int32_t value = 0;
        const auto [ptr, ec] = std::from_chars(name.data() + i, name.data() + end, value);
        // Only the first readable run counts: "tower12_03" gives 12, while "99999999999_7"
        // overflows on the first run and gives 7.
        if (ec == std::errc() && ptr == name.data() + end) return value;
        i = end;  // too long for 32 bits: the scan goes on after it
    }
    return 0;
}

std::vector<SpritePtr> UICityViewHelper::ScanSpritesByName(SpriteAtlasCacher& cacher,
                                                           std::string_view spriteName) {
    cacher.CacheAll();
    std::vector<SpritePtr> frames;
    for (const SpritePtr& sprite : cacher.CachedSprites()) {
        if (sprite && ContainsIgnoringCase(sprite->name, spriteName)) frames.push_back(sprite);
    }
    // Numeric order puts "run2" before "run10", which plain text order would reverse.
    std::stable_sort(frames.begin(), frames.end(), [](const SpritePtr& a, const SpritePtr& b) {
        return GetSpriteIndex(a->name) < GetSpriteIndex(b->name);
    });
    return frames;
}

std::vector<SpritePtr> UICityViewHelper::GetSpritesByName(SpriteAtlasCacher& cacher,
                                                          const std::string& spriteName) {
    Memo& memo = Memos()[&cacher];
    // Without an atlas both sides are null and compare equal, so the second test is what drops
    // answers gathered before one exists.
    if (memo.atlas.lock() != cacher.Atlas() || !cacher.Atlas()) {
        memo.atlas = cacher.Atlas();
        memo.frames.clear();
    }
    if (const auto found = memo.frames.find(spriteName); found != memo.frames.end()) return found->second;
    auto frames = ScanSpritesByName(cacher, spriteName);
    // An empty result is kept too, so a name without frames is not scanned again for the same
    // atlas.
    memo.frames.emplace(spriteName, frames);
    return frames;
}

void UICityViewHelper::ForgetSprites() {
    Memos().clear();
}

}  // namespace bluegray
