#include "items/kinds/map_item_kinds.hpp"

#include <algorithm>
#include <chrono>

#include "items/model/item_json.hpp"
#include "model/state/game.hpp"

namespace bluegray {

using namespace item_json;

ItemTeleport::ItemTeleport(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemTeleport>()) {
    BaseItemTeleport& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Special;
    data.Quantity = 1;
    const std::string type = Text(itemObject, "type");
    if (type == "beginner") {
        data.TeleportType = Type::Beginner;
    } else if (type == "advanced") {
        data.TeleportType = Type::Advanced;
    } else if (type == "random") {
        data.TeleportType = Type::Random;
    } else if (type == "super") {
        data.TeleportType = Type::Super;
    }
    data.Available = UInt(itemObject, "available");
    data.Weight = Int(itemObject, "weight");
    // A beginner teleport expires only once the game sets a start time for beginner teleports.
    data.IsTemporary = data.TeleportType == Type::Beginner && Game::Instance().BeginnerTeleportStartTime != kMinDateTime;
}

ItemTeleport::Type ItemTeleport::TeleportType() const {
    const BaseItemTeleport* data = TypedData();
    return data == nullptr ? Type::None : data->TeleportType;
}

Clock::TimePoint ItemTeleport::ExpireAt() const {
    const Game& game = Game::Instance();
    const Clock::TimePoint created = game.m_User ? game.m_User->CreatedAt : kMinDateTime;
    const BaseItemTeleport* data = TypedData();
    return std::max(created, game.BeginnerTeleportStartTime) + std::chrono::seconds(data == nullptr ? 0 : data->Available);
}

bool ItemTeleport::IsAvailable() const {
    if (Game::Instance().BeginnerTeleportStartTime == kMinDateTime) return true;
    return ExpireAt() >= Clock::ServerNow();
}

ItemSummonMapFort::ItemSummonMapFort(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemSummonMapFort>()) {
    BaseItemSummonMapFort& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Special;
    data.Type = Int(itemObject, "type");
    data.Level = UInt(itemObject, "level");
}

ItemBookmark::ItemBookmark(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = UInt(itemObject, "amount");
    Weight() = Int(itemObject, "weight");
}

ItemArenaTicket::ItemArenaTicket(const JsonNode& /*itemObject*/) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = 1;
}

ItemStamina::ItemStamina(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = UInt(itemObject, "amount");
}

}  // namespace bluegray
