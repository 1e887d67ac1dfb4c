// Records of the game's other subsystems (city, troops, items, map, marches, commanders, alliance,
// events, quests, mail, store, profile) that the game model and the queue timers hold or read.
// Each is the smallest form the model needs: the fields and operations the model, the player
// record and the timers use, and nothing else. Their subsystems extend them. The records that the
// game configuration fills are in model/config/config_tables.hpp.
// Main thread only, like the model that holds them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/config/config_tables.hpp"
#include "model/state/alliance_research_records.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/booster.hpp"
#include "model/state/building.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game_event.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/landmark.hpp"
#include "model/state/map_tools_records.hpp"
#include "model/state/perks.hpp"
#include "model/state/rally.hpp"
#include "model/state/reinforcement_records.hpp"
#include "model/state/shop_event.hpp"
#include "model/state/store_records.hpp"
#include "model/state/vip_state.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/json/json_ref.hpp"
#include "platform/reactive/event.hpp"

namespace bluegray {

// ---- City and buildings (the city subsystem's own records: city/model/)
class BuildingCapacities;
// The castle skin in use; the city's castle skins fill it (city/model/active_skin.hpp).
struct ActiveSkin {
    std::string SkinItemId;                      // the string id of the castle-skin item in use
    Clock::TimePoint ExpireDate = kMinDateTime;  // server clock; not consulted for a permanent skin
    bool IsDefaultSkin = true;
    bool IsPermanent = true;
    // The holiday skins, which the building pictures and the city tile treat apart.
    bool IsFourthOfJuly() const {
        return SkinItemId == "701" || SkinItemId == "2060" || SkinItemId == "2061";
    }
};
// The embassy details: model/state/reinforcement_records.hpp.

// ---- Research and troops
struct Research {
    Research() = default;
    Research(std::uint8_t level, std::int32_t maxLevel) : level(level), maxLevel(maxLevel) {}
    std::uint8_t level = 0;
    // The configuration's whole number (a byte would turn 256 into 0).
    std::int32_t maxLevel = 0;
};
struct TroopTypes {
    static constexpr std::int32_t INFANTRY = 1;
    static constexpr std::int32_t RANGED = 2;
    static constexpr std::int32_t CAVALRY = 3;
    static constexpr std::int32_t SIEGE = 4;
    // The localised name of a troop type (1 to 4); empty for other types.
    static std::string Name(std::int32_t type);
};
struct TroopComparisonData {
    TroopComparisonData(std::int32_t id, std::vector<std::int32_t> ids)
        : TroopType(id), AgainstIds(std::move(ids)) {}
    std::int32_t TroopType = 0;
    std::vector<std::int32_t> AgainstIds;
};
// ---- Items, inventory and bonuses
// The item of the items subsystem (items/model/item.hpp); the model only holds lists of them.
class Item;
// The running boost (Booster) is model/state/booster.hpp.

// ---- Kingdom map
struct LandmarkBonus {
    std::uint32_t BonusID = 0;
    std::uint32_t BonusValue = 0;
};
// Bookmark, MiniMapWonder and MiniMapBuilding: model/state/map_tools_records.hpp.
class WorldTile;  // the kingdom view's tile (map/view)
struct WarZoneArea {};

// ---- Marches, rallies and reinforcements
struct March {
    enum class Type : std::int32_t {
        RallyFortStart = -2,
        RallyStart = -1,
        None = 0,
        Attack = 1,
        Return = 2,
        Gather = 3,
        Scout = 4,
        ScoutReturn = 5,
        ReturningAttack = 6,
        Trade = 7,
        ReturningTrade = 8,
        AttackMonster = 9,
        ReturningAttackMonster = 10,
        Reinforce = 11,
        ReturningReinforce = 12,
        RallyJoin = 13,
        Rally = 14,
    };
    std::int32_t TimeLeft = 0;
};
// Rally, RallyMember and their parts: model/state/rally.hpp.
// The reinforcement records and their manager: model/state/reinforcement_records.hpp.
struct MarchPreset;  // model/state/march_preset.hpp

// ---- Commanders
// A commander and the collection of every commander of the configuration, the commanders
// subsystem's own classes (commanders/model/); the model only holds the collection.
class Commander;
class CommandersHandler;
// The commander stamina and the hero's unspent skill points, as the HUD reads them.
struct HeroStamina {
    std::uint32_t StoredAmount = 0;  // as the record last arrived
    std::uint32_t Capacity = 0;
    std::uint32_t Production = 0;  // points an hour
    Clock::TimePoint UpdatedAt = kMinDateTime;
    // The stored amount when at or above the capacity; otherwise extrapolated on the server-corrected
    // clock in whole points a second (Production / 3600), capped at the capacity.
    std::uint32_t Amount() const {
        // A record whose update time did not parse has no time to extrapolate from.
        if (StoredAmount >= Capacity || UpdatedAt == kMinDateTime) return StoredAmount;
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::seconds>(Clock::ServerNow() - UpdatedAt).count();
        const std::uint64_t gained =
            elapsed > 0 ? static_cast<std::uint64_t>(elapsed) * (Production / 3600u) : 0u;
        const std::uint64_t amount = StoredAmount + gained;
        return amount < Capacity ? static_cast<std::uint32_t>(amount) : Capacity;
    }
};
// The player's single hero (the lord) as the server last sent it, with the client's working skill
// levels while points are assigned ahead of the server. The commanders read and push it.
struct Hero {
    enum class HeroStatus : std::int32_t { Resting = 0, InMarch = 1, Captured = 2 };
    std::int32_t Level = 0;
    std::uint64_t CurrentLevelXP = 0;
    std::int32_t AvailableSkillPoints = 0;        // as the client counts them
    std::int32_t AvailableServerSkillPoints = 0;  // as last received
    std::map<std::int32_t, std::int32_t> SkillsCurrentLevel;
    std::map<std::int32_t, std::int32_t> SkillsServerLevel;
    HeroStatus Status = HeroStatus::Resting;
};
struct HeroHandler {
    // The hero was replaced (a level up).
    static inline Event<> heroUpdate;
    std::shared_ptr<HeroStamina> Stamina;
    std::shared_ptr<bluegray::Hero> Hero;
};
// ---- Alliances
// An alliance, a ranked person and an invitation or application (model/state/alliance_records.hpp).
struct Alliance;
struct AllianceMember;
class AllianceRecruitmentUser;
// One alliance gift of the player, as the alliance reads it from a gift record (the bottom menu
// counts the available ones).
struct AllianceGift {
    std::uint32_t ID = 0;
    std::int32_t Type = 0;
    Clock::TimePoint ExpireDate = kMinDateTime;
    bool IsExpired = false;
    bool IsCollected = false;
    bool IsAvailable = false;
    std::string Reward;
    std::shared_ptr<Item> RewardItem;
    // The "reward" object the text was read from, kept so that the text can be written again once
    // the terms arrive or change (null when the gift shows no reward).
    JsonNode RewardRecord;
    std::string PlayerName;
    std::int32_t PackId = -1;
    void UpdatePackIdAndPlayerName(const AllianceGift& other) {
        PackId = other.PackId;
        PlayerName = other.PlayerName;
    }
};
// The alliance research records: model/state/alliance_research_records.hpp.

// ---- Events (the event data is model/state/game_event.hpp)
// A kingdom-versus-kingdom event as the map, the HUD and the teleport checks read it: all of its
// kingdoms (real ids, in the entry's order) and whether more than two take part. The player's own
// kingdom among them and the others are worked out on every read from the player's current (or,
// with a kingdom pass, original) displayed kingdom, so they follow the player after a move. The
// participation parts are the events domain's kind (events/variants/kvk/).
struct KvKGameEvent : GameEvent {
    bool IsMultiKvkEvent = false;
    std::vector<std::int32_t> AllKingdoms;
    // The first kingdom whose displayed number is the player's; 0 when none is.
    std::int32_t MyKingdom() const;
    // The kingdoms whose displayed number is not the player's, in list order.
    std::vector<std::int32_t> OtherKingdoms() const;
};
// The token shop's event: model/state/shop_event.hpp.
struct SuperWonderGameEvent : GameEvent {};
class GameEventGlobalBuff;  // events/model/game_event_global_buff.hpp
// The alliance-versus-alliance event: model/state/ava_event.hpp.
// A row of an event's kingdom ranking (events/model/).
class KingdomDataModel;

// ---- Quests, missions and achievements
class AchievementsData;  // model/state/achievement_records.hpp
// The quest records are model/state/quest_records.hpp.
class CityQuest;

// ---- Mail and chat: the threads and system messages are the mail domain's (mail/model/).
class MailThread;
class MailThreadSystemMessage;

// ---- Store, VIP and tavern
// The VIP state: model/state/vip_state.hpp.
// The store's packs and the platform catalogue's products: model/state/store_records.hpp.
// The tavern's chests: model/state/tavern_state.hpp.
// The subscription perks: model/state/perks.hpp.
// The conversion path's current step: model/state/conversion_path_step.hpp.
struct CurrentConversionPathStep;

// The player's subscription packs: model/state/subscription_record.hpp.

// ---- Player profile and settings
// One kind of push notification as the player chose it: 0 off, 1 text only, 2 text and sound.
struct PushSettingsItem {
    std::uint32_t CategoryId = 0;
    std::uint32_t ItemId = 0;
    std::int32_t Value = 0;
    // Set once the player changed the value; kept until the next login replaces the settings.
    bool Modified = false;

    PushSettingsItem() = default;
    // "on" reads as 2, "off" as 0, any other text (also "textOnly") as 1.
    PushSettingsItem(std::uint32_t categoryId, std::string_view value, std::uint32_t itemId)
        : CategoryId(categoryId),
          ItemId(itemId),
          Value(value == "on"    ? 2
                : value == "off" ? 0
                                 : 1) {}

    void UpdateValue(std::int32_t value) {
        Value = value;
        Modified = true;
    }
    // "off", "textOnly" or "on"; a value out of range (taken as unsigned) reads as "on".
    std::string GetStringValue() const {
        switch (static_cast<std::uint32_t>(Value)) {
            case 0:
                return "off";
            case 1:
                return "textOnly";
            default:
                return "on";
        }
    }
};

}  // namespace bluegray
