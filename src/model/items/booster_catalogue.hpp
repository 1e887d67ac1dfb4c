// The booster catalogue: the boosts the client knows, each with the key under which the server
// reports it running and the tab of the boosters window it belongs to, and the smaller static
// tables beside it (expertise boosts, monument boosts by bonus type, the boosts sold in the VIP
// shop or only for a time, the daily tasks' icons, the boosts in the store packs on offer).
//
// Points of attention:
// - A boost is named everywhere by its booster name (Name); the server's boost lists use Kind.
// - BoosterItemsData's order is meaningful: an entry's index orders the boost items.
// - The event-wide buffs append entries of type GlobalBuffs at run time (and remove them again);
//   the store replaces the two pack maps whenever it reads its packs.
// - Sprite names in AvailableDailyTasks are data; nothing turns them into paths.
// Main thread only; the tables are built on first use and live for the process.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bluegray {

struct BoosterItemData {
    enum class BoosterType : std::int32_t { Town = 0, Troops = 1, GlobalBuffs = 2, Expertise = 3 };

    BoosterItemData(std::string kind, std::string name, BoosterType type)
        : Kind(std::move(kind)), Name(std::move(name)), Type(type) {}
    virtual ~BoosterItemData() = default;

    std::string Kind;
    std::string Name;
    BoosterType Type;
};

struct ExpertiseBoosterItemData : BoosterItemData {
    ExpertiseBoosterItemData(std::string kind, std::string name, BoosterType type, std::int32_t expertiseId)
        : BoosterItemData(std::move(kind), std::move(name), type), ExpertiseId(expertiseId) {}
    std::int32_t ExpertiseId;
};

// The static tables (ItemsHandler's), in declaration order.
struct BoosterCatalogue {
    using Entries = std::vector<std::shared_ptr<BoosterItemData>>;

    static Entries& BoosterItemsData();
    static const std::vector<std::shared_ptr<ExpertiseBoosterItemData>>& AllianceExpertiseBoosterItemsData();
    // Monument booster name to bonus type value, in insertion order.
    static const std::vector<std::pair<std::string, std::int32_t>>& MonumentBoosters();
    static const std::vector<std::string>& BoostsInVipShop();
    // A daily task's subject to the sprite name of its icon.
    static const std::unordered_map<std::string, std::string>& AvailableDailyTasks();
    static const std::vector<std::string>& TemporaryBoosts();
    // Item id (decimal text) to booster name; item id to the store product id of its pack.
    static std::unordered_map<std::string, std::string>& BoostsInActiveStorePacks();
    static std::unordered_map<std::string, std::string>& PromoPacksWithTempBoosts();

    // The index of the first entry named `name`, -1 when none.
    static std::int32_t IndexOfName(std::string_view name);
    // The first entry reported by the server under `kind`, or none.
    static const BoosterItemData* FindByKind(std::string_view kind);
    // The first monument booster of a bonus type, or none.
    static std::optional<std::string> MonumentBoosterOf(std::int32_t bonusType);
    // The icon of a daily task's subject; the empty name for a subject without one.
    static std::string DailyTaskSprite(std::string_view subject);
};

}  // namespace bluegray
