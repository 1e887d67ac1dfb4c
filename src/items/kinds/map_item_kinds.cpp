/*
 * Turns catalogue entries into the item kinds that touch the kingdom map, and carries out the
 * client's part once such an item has been used. Constructors copy the JSON values into the item's
 * definition, and the display methods later derive term keys and sprite names from it. The
 * follow-up steps work on shared state: the Game singleton, the map port and the open windows. A
 * summoned fort's place passes through the global grid first, because the reply names a real
 * kingdom while the map wants the displayed one.
 */
#include "items/kinds/map_item_kinds.hpp"
#include "foundation/text/string_helpers.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>

#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "model/items/item_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {

using namespace item_json;

namespace {

// A kingdom spans 512 by 1024 grid units; 32 kingdoms make a row.
constexpr std::int64_t kKingdomWidth = 512;
constexpr std::int64_t kKingdomHeight = 1024;
constexpr std::int64_t kKingdomsPerRow = 32;

std::string GroupedDigits(std::uint32_t value) {
    return Utils::FormatNumber(static_cast<std::int64_t>(value));
}

struct DisplayPosition {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int32_t kingdom = 0;
};

// The in-kingdom position (x, y) of real kingdom k, through the global grid, as the map shows it:
// the position inside its kingdom and the kingdom's displayed number. A negative k is the grid's
// origin.
DisplayPosition DisplayOfRealKingdomPosition(std::int64_t x, std::int64_t y, std::int64_t k) {
    std::int64_t gridX = 0;
    std::int64_t gridY = 0;
    // With a negative k the grid position stays (0, 0), so the given x and y are dropped as well.
    if (k >= 0) {
        gridX = x + kKingdomWidth * (k % kKingdomsPerRow);
        gridY = y + kKingdomHeight * (k / kKingdomsPerRow);
    }
    // C++ division rounds toward zero, which would put grid -1 in column 0. Subtracting one when
    // there is a remainder and the signs differ gives column -1, and the position inside it
    // becomes -1 + 512 = 511. This keeps shown.x within 0 to 511 and shown.y within 0 to 1023.
    const auto floorDiv = [](std::int64_t a, std::int64_t b) {
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
    };
    const std::int64_t column = floorDiv(gridX, kKingdomWidth);
    const std::int64_t row = floorDiv(gridY, kKingdomHeight);
    const std::int64_t realKingdom = column + kKingdomsPerRow * row;
    DisplayPosition shown;
    shown.x = gridX - column * kKingdomWidth;
    shown.y = gridY - row * kKingdomHeight;
    const auto& kingdoms = Game::Instance().m_Kingdoms;
    using Limits = std::numeric_limits<std::int32_t>;
    // Clamped before the cast, because a kingdom number beyond 32 bits would otherwise turn into
    // an unrelated one.
    const auto real =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(realKingdom, Limits::min(), Limits::max()));
    // Until the kingdom list exists, the real number is shown in place of the displayed one.
    shown.kingdom = kingdoms ? kingdoms->GetDisplayKingdomId(real) : real;
    return shown;
}

}  // namespace

// Type names are matched exactly, including case; an unknown one leaves the definition's initial
// TeleportType in place. IsTemporary is worked out once, here, so the start time for beginner
// teleports has to be in Game before the item is built. IsAvailable, in contrast, reads that time
// on each call.
ItemTeleport::ItemTeleport(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemTeleport>()) {
    BaseItemTeleport& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Special;
    data.Quantity = 1;
    const std::string type = item_json::String(itemObject, "type");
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
    data.IsTemporary =
        data.TeleportType == Type::Beginner && Game::Instance().BeginnerTeleportStartTime != kMinDateTime;
}

ItemTeleport::Type ItemTeleport::TeleportType() const {
    const BaseItemTeleport* data = TypedData();
    return data == nullptr ? Type::None : data->TeleportType;
}

// With creation at second 1000, a start at second 5000 and Available 600, the result is second
// 5600. Without a loaded user, kMinDateTime takes the place of the creation time, and a null
// definition adds no seconds.
Clock::TimePoint ItemTeleport::ExpireAt() const {
    const Game& game = Game::Instance();
    const Clock::TimePoint created = game.m_User ? game.m_User->CreatedAt : kMinDateTime;
    const BaseItemTeleport* data = TypedData();
    return std::max(created, game.BeginnerTeleportStartTime) +
           std::chrono::seconds(data == nullptr ? 0 : data->Available);
}

bool ItemTeleport::IsAvailable() const {
    // Tested first because without a configured start the sum in ExpireAt would count from the
    // account's creation alone.
    if (Game::Instance().BeginnerTeleportStartTime == kMinDateTime) return true;
    return ExpireAt() >= Clock::ServerNow();
}

std::string ItemTeleport::GetIconSpriteName() const {
    switch (TeleportType()) {
        case Type::Beginner:
            return "teleport_beginner";
        case Type::Advanced:
            return "teleport_advanced";
        case Type::Random:
            return "teleport_random";
        case Type::Super:
            return "teleport_super";
        default:
            return {};
    }
}

std::string ItemTeleport::GetTitle() const {
    switch (TeleportType()) {
        case Type::Beginner:
            return texts::Term("BeginnerTeleport");
        case Type::Advanced:
            return texts::Term("AdvancedTeleport");
        case Type::Random:
            return texts::Term("RandomTeleportTitle");
        case Type::Super:
            return texts::Term("SuperWonderTeleport");
        default:
            return {};
    }
}

std::string ItemTeleport::GetDescription() const {
    switch (TeleportType()) {
        case Type::Beginner:
            return texts::Term("BeginnerTeleportDescription");
        case Type::Advanced:
            return texts::Term("AdvancedTeleportDescription");
        case Type::Random:
            return texts::Term("RandomTeleportDescription");
        case Type::Super:
            return texts::Term("SuperWonderTeleportDescription");
        default:
            return {};
    }
}

void ItemTeleport::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                                const Response& /*response*/) {
    // The other teleport types need no follow-up here; only the random one changes the view.
    if (TeleportType() != Type::Random) return;
    UIWindow::CloseAll();
    // Set before the kingdom view opens, since the flag is to be acted on when the map is next
    // enabled. It stays set even if there is no GameManager to open the view now.
    Ports::Get<MapPort>().SetKingdomGridRefreshOnEnable(true);
    if (GameManager* controller = Singleton<GameManager>::Instance()) controller->OpenKingdomView();
}

ItemSummonMapFort::ItemSummonMapFort(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemSummonMapFort>()) {
    BaseItemSummonMapFort& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Special;
    data.Type = Int(itemObject, "type");
    data.Level = UInt(itemObject, "level");
}

std::int32_t ItemSummonMapFort::FortType() const {
    const BaseItemSummonMapFort* data = TypedData();
    return data == nullptr ? 0 : data->Type;
}

std::uint32_t ItemSummonMapFort::FortLevel() const {
    const BaseItemSummonMapFort* data = TypedData();
    return data == nullptr ? 0 : data->Level;
}

// Stem of the term keys: the title and description append the level and a suffix, so type 3 at
// level 2 looks up "FortMapHalloween2Title".
std::string ItemSummonMapFort::GetLocalizationKeyBaseName() const {
    switch (FortType()) {
        case 3:
            return "FortMapHalloween";  // FortsAssaultHalloween
        case 20:
            return "FortMapGeneric";  // FortsAssaultGeneric
        default:
            return {};
    }
}

std::string ItemSummonMapFort::GetIconSpriteName() const {
    // Type 3 has its own sprite family and every other type takes the generic one; type 20 at
    // level 4 gives "fortsAssaultGeneric4Item".
    return (FortType() == 3 ? "fortsAssaultHalloween" : "fortsAssaultGeneric") + std::to_string(FortLevel()) +
           "Item";
}

std::string ItemSummonMapFort::GetTitle() const {
    return texts::Term(GetLocalizationKeyBaseName() + std::to_string(FortLevel()) + "Title");
}

std::string ItemSummonMapFort::GetDescription() const {
    return texts::Term(GetLocalizationKeyBaseName() + std::to_string(FortLevel()) + "Description");
}

void ItemSummonMapFort::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                                     const Response& response) {
    // These zeros also serve a reply without a usable "fortLocation": the map then goes to
    // position (0, 0) of real kingdom 0.
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t k = 0;
    const JsonNode* location =
        response.Message().is_object() ? Field(response.Message(), "fortLocation") : nullptr;
    if (location != nullptr && location->is_object()) {
        // Reading a value can throw. All three are read before the map moves, so a failure at y or
        // k cannot send the player to a half-read place.
        try {
            x = Int(*location, "x");
            y = Int(*location, "y");
            k = Int(*location, "k");
        } catch (const std::exception& error) {
            // A place that cannot be read is no place to go to: the fort stands, the map stays.
            log::Warn("[items] the summoned fort's place was not readable: {}", error.what());
            return;
        }
    }
    const DisplayPosition shown = DisplayOfRealKingdomPosition(x, y, k);
    // The narrowing to int loses nothing, as both coordinates have been reduced to their place
    // inside one kingdom.
    Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(shown.x), static_cast<int>(shown.y),
                                             shown.kingdom);
}

ItemBookmark::ItemBookmark(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = UInt(itemObject, "amount");
    Weight() = Int(itemObject, "weight");
}

std::string ItemBookmark::GetTitle() const {
    return texts::Term("BookmarkSlotsItemTitle");
}
std::string ItemBookmark::GetDescription() const {
    return texts::Term("BookmarkSlotsItemDescription");
}

void ItemBookmark::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                                const Response& /*response*/) {
    // Adds this item's Quantity once per call and ignores the amount argument, which fits a kind
    // that cannot be used in multiples. The capacity is raised before the event fires so that
    // subscribers read the new value.
    Game::Instance().m_BookmarksCapacity += Quantity();
    if (GameManager::OnUpdateSavedBookmarks.HasSubscribers()) GameManager::OnUpdateSavedBookmarks.Invoke();
    // The toast is optional: with no notification widget the slots still count.
    if (UINotification* toasts = UINotification::Instance()) {
        toasts->Show(texts::Term("ConfirmationGetItemTitle"), texts::Term("BookmarkSlotsAddedNotification"),
                     "bookmarkItem");
    }
}

// Nothing is read from the catalogue entry; each ticket stands for exactly one.
ItemArenaTicket::ItemArenaTicket(const JsonNode& /*itemObject*/) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = 1;
}

std::string ItemArenaTicket::GetTitle() const {
    return texts::Term("ArenaTicketItemTitle");
}

std::string ItemArenaTicket::GetDescription() const {
    return texts::Term("ArenaTicketItemDescription");
}

ItemStamina::ItemStamina(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = UInt(itemObject, "amount");
}

std::string ItemStamina::GetTitle() const {
    // The term key starts with the server category, so "heroStamina" looks up
    // "heroStaminaItemTitle". Renaming the category therefore also changes which texts are found.
    return Utils::ReplaceAll(texts::Term(ServerCategory() + "ItemTitle"), "{POINTS}",
                             GroupedDigits(Quantity()));
}

std::string ItemStamina::GetDescription() const {
    return Utils::ReplaceAll(texts::Term(ServerCategory() + "ItemDescription"), "{POINTS}",
                             GroupedDigits(Quantity()));
}

std::string ItemStamina::GetStoreTypeDisplay() const {
    return Utils::FormatNumberKilo(static_cast<std::int64_t>(Quantity()));
}

}  // namespace bluegray
