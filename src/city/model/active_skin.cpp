/*
 * Keeps the record of the castle skin in use and its marker boost in step. Read builds a record
 * from the player data and leaves the boosts alone; ChangeSkin rewrites the game's record in place
 * and exchanges the marker.
 */
#include "city/model/active_skin.hpp"

#include <memory>
#include <utility>

#include "city/model/city_json.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/ports/boosters_port.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"

namespace bluegray::active_skin {

namespace {

constexpr const char* kMarkerBoost = "castleSkin";

// The marker boost of a skin in use: permanent, or lasting until the skin expires.
void AddMarker(Game& game, const ActiveSkin& skin) {
    Booster booster;
    booster.BoosterName = kMarkerBoost;
    booster.BonusValue = 0;
    if (skin.IsPermanent) {
        booster.IsPermanent = true;
        Ports::Get<BoostersPort>().AddActiveBoost(game, std::move(booster), std::nullopt);
        return;
    }
    booster.IsPermanent = false;
    booster.IsGlobalBuff = false;
    Ports::Get<BoostersPort>().AddActiveBoost(game, std::move(booster), Utils::GetTimeLeft(skin.ExpireDate));
}

}  // namespace

ActiveSkin Read(const JsonNode* node) {
    ActiveSkin skin;
    if (node == nullptr || !node->is_object()) return skin;
    skin.IsDefaultSkin = false;
    skin.SkinItemId = city_json::Text(city_json::Member(node, "itemId"));
    const JsonNode* expire = city_json::Member(node, "expire_at");
    if (expire == nullptr || expire->is_null()) {
        skin.IsPermanent = true;
        return skin;
    }
    skin.IsPermanent = false;
    // A date that cannot be read becomes the earliest one, so the skin counts as long expired
    // rather than permanent.
    skin.ExpireDate = Utils::GetDateValue(expire).value_or(kMinDateTime);
    return skin;
}

void ChangeSkin(Game& game, std::optional<std::string> skinItemId) {
    if (!game.ActiveSkin) game.ActiveSkin = std::make_shared<ActiveSkin>();
    ActiveSkin& skin = *game.ActiveSkin;
    // Must come before the flags change: the old IsDefaultSkin tells whether there is a marker to
    // remove.
    if (!skin.IsDefaultSkin) game.RemoveActiveBooster(kMarkerBoost);
    if (!skinItemId) {
        skin.IsDefaultSkin = true;
        skin.IsPermanent = true;
        return;
    }
    std::shared_ptr<ItemCastleSkin> item;
    for (const auto& owned : Ports::Get<ItemCataloguePort>().GetMyItems("castleSkin", true)) {
        if (owned && owned->Id() == *skinItemId) {
            item = std::dynamic_pointer_cast<ItemCastleSkin>(owned);
            if (item) break;
        }
    }
    if (!item) log::Warn("[city] the castle skin {} is not among the player's items", *skinItemId);
    skin.SkinItemId = *skinItemId;
    // An item that is not found counts as permanent, so the expiry date computed from 0 seconds
    // below is not used.
    skin.IsPermanent = item ? item->IsPermanent() : true;
    skin.IsDefaultSkin = false;
    // The quantity of a castle skin item is its duration in seconds: 3600 expires one hour from
    // now.
    skin.ExpireDate = Clock::ServerNow() + std::chrono::seconds(item ? item->Quantity() : 0);
    AddMarker(game, skin);
}

bool IsAsItem(const ActiveSkin& skin, const ItemCastleSkin& item) {
    // If either side is the default look, both must be; the ids are not compared then.
    if (skin.IsDefaultSkin || item.IsDefaultSkin()) return skin.IsDefaultSkin && item.IsDefaultSkin();
    return skin.SkinItemId == item.Id();
}

}  // namespace bluegray::active_skin
