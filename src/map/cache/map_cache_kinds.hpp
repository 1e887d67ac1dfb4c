// The kinds of map record, each built from the JSON object of its push key: "castle", "wonder",
// "resource", "gathering", "monster", "fort", "resourceCenter", "wagon".
//
// Points of attention:
// - Build through MapCacheResource::Create<Kind>(json); an update re-runs the kind's
//   ConstructResource on the same record, so absent keys keep their fields except where a kind
//   resets one (a gathering's ruins owner and start time, a castle's titles, a wonder's end date).
// - A castle "id" that is not a whole unsigned number is logged and skipped; any other value of the
//   wrong form throws the model's conversion error out of ConstructResource.
// - Names and sprite names read the current event theme of the main-scene controller (Generic
//   without one) and the localised terms.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/player_side.hpp"
#include "model/state/map_cache_resource.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// The event theme of the running game: the controller's, Generic without one.
EventTheme CurrentMapEventTheme();

class BuildingCacheResource : public MapCacheResource {
  public:
    void ConstructResource(const JsonNode& json) override;

    std::int32_t AllianceID = 0;
    std::string AllianceAcronym;  // "<ACR>"
    std::string AllianceStatus;   // never filled from the map JSON
    std::string AllianceName;
    std::int32_t WatchtowerLevel = 0;
    std::string CountryCode = "XX";
    std::string AllianceCountryCode = "XX";
};

class CastleCacheResource : public BuildingCacheResource {
  public:
    void ConstructResource(const JsonNode& json) override;

    std::int32_t FromKingdomId = 0;
    std::uint64_t Power = 0;
    bluegray::PlayerSide PlayerSide = bluegray::PlayerSide::None;
    User::AvatarType Avatar = User::AvatarType::None;
    User::FrameType Frame = User::FrameType::None;
    std::optional<std::string> SkinId;
    bool HasShield = false;
    bool HasFire = false;
    bool HasSmoke = false;
    std::uint64_t Kills = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> TitleIds;
};

class WonderCacheResource : public BuildingCacheResource {
  public:
    enum class WonderStatus : std::int32_t {
        Protected = 0,
        Contested = 1,
        FirstOccupying = 2,
        Occupying = 3
    };

    void ConstructResource(const JsonNode& json) override;
    void UpdateCacheResource(const JsonNode& json) override { ConstructResource(json); }
    // The map sprite by type id; empty for an id without a row (2 to 9, above 33).
    std::string GetSpriteName() const override;

    std::string GetName() const;
    std::string GetMapName() const;
    bool IsWonder() const { return TypeId == 1; }
    bool IsSuperWonder() const { return TypeId == 10; }
    bool IsMainWonder() const { return TypeId == 1 || TypeId == 10; }
    bool IsNormalMiniWonder() const { return TypeId >= 19 && TypeId <= 26; }
    bool IsAvABuilding() const { return TypeId >= 27 && TypeId <= 34; }
    bool IsAvAResource() const { return TypeId == 34; }
    float GetTileSize() const { return IsMainWonder() ? 3.3f : 3.0f; }

    // The player's zone in the running alliance-versus-alliance event (1 or 2); 0 until the event
    // subsystem provides it.
    static inline std::function<std::int32_t()> ZonePosition;

    WonderStatus Status = WonderStatus::Protected;
    Clock::TimePoint ExpireAt = kMinDateTime;
    std::uint64_t KingId = 0;
    std::string KingName;
    std::int32_t AvatarId = 0;
    std::int32_t FrameId = 0;
    std::int32_t KingX = 0;
    std::int32_t KingY = 0;
    std::int32_t KingK = 0;
    std::int32_t TypeId = 0;
};

class GatherPointCacheResource : public MapCacheResource {
  public:
    void ConstructResource(const JsonNode& json) override;
    void UpdateCacheResource(const JsonNode& json) override { ConstructResource(json); }

    std::int32_t ResourceQuantity = -1;
    std::optional<JsonNode> Items;
    std::int32_t ExpireAt = 0;
    std::uint64_t MonumentId = 0;
};

class GatheringCacheResource : public MapCacheResource {
  public:
    void ConstructResource(const JsonNode& json) override;
    void UpdateCacheResource(const JsonNode& json) override { ConstructResource(json); }

    float Speed = 0;
    std::int32_t AmountLeft = 0;
    std::int32_t TotalAmount = 0;
    std::int32_t UserAllianceId = 0;
    std::string UserAllianceAcronym;
    std::optional<JsonNode> Troops;
    std::optional<JsonNode> Items;
    std::int32_t WatchtowerLevel = 0;
    Clock::TimePoint StartTime = kMinDateTime;
    std::int32_t ExpireAt = 0;
    std::uint64_t MonumentId = 0;
};

// The kinds of monster on the map.
class MonsterCacheResource : public MapCacheResource {
  public:
    enum class MonsterType : std::int32_t { None = 0, Wraith = 1, Ogre = 2, Dragon = 3 };
    // "Wraith", "Ogre", "Dragon"; "None" for None and any other value.
    static std::string MonsterTypeName(MonsterType type);

    void ConstructResource(const JsonNode& json) override;
    void UpdateCacheResource(const JsonNode& json) override { ConstructResource(json); }

    // A KingdomsHandler::MonsterKingdomType value: 2 Super, anything else Normal.
    std::int32_t MonsterKingdomType = 1;
    MonsterType Type = MonsterType::None;
    std::string Name;
};

class MonsterFortCacheResource : public MapCacheResource {
  public:
    // FortDetails::Type values: Normal 1, SuperWonder 2, FortsAssaultHalloween 3, Guardian 4,
    // FortsAssaultGeneric 20; other ids are kept as sent.
    void ConstructResource(const JsonNode& json) override;
    void UpdateCacheResource(const JsonNode& json) override { ConstructResource(json); }
    std::string GetSpriteName() const override;
    std::string GetSpecificThemeSpriteName(EventTheme theme) const override;

    static bool IsGuardian(std::int32_t typeId) { return typeId >= 4 && typeId <= 19; }
    static std::int32_t GetFortType(std::int32_t typeId);
    static bool HasEventTheme(EventTheme theme);
    bool HasExpireTimer() const { return Type == 3 || Type == 20; }
    // Whole seconds until ExpireAt by the server-corrected clock, 0 once passed or without a timer.
    std::int64_t GetRemainingTime() const;
    // The localised fort name; empty for a type without a name term.
    static std::string GetFortName(std::int32_t type, std::int32_t level, EventTheme theme,
                                   std::int32_t typeId);
    // The term key behind GetFortName; empty for a type without one.
    static std::string GetFortNameTerm(std::int32_t type, std::int32_t level, EventTheme theme,
                                       std::int32_t typeId);
    static std::string GetFortMapSpriteName(std::int32_t type, std::int32_t level, EventTheme theme,
                                            std::int32_t typeId);
    static std::string GetFortUISpriteName(std::int32_t type, std::int32_t level, EventTheme theme);

    std::int32_t TypeId = 0;
    std::int32_t Type = 0;
    Clock::TimePoint ExpireAt = kMinDateTime;
    std::string Name;
};

class ResourceCenterCacheResource : public MapCacheResource {
  public:
    void ConstructResource(const JsonNode& json) override;

    std::string GetMapSpriteName() const;
    // AmountLeft less what was gathered since UpdatedAt (device UTC clock), not below 0.
    std::uint32_t GetQuantity() const;

    std::uint32_t AllianceID = 0;
    std::uint32_t FinishAt = 0;
    std::uint32_t Speed = 0;
    std::uint32_t AmountLeft = 0;
    std::uint32_t ResourceId = 0;
    std::uint32_t ExpireAt = 0;
    std::uint32_t Gatherers = 0;
    Clock::TimePoint UpdatedAt = kMinDateTime;
};

class WagonCacheResource : public MapCacheResource {
  public:
    void ConstructResource(const JsonNode& json) override;

    std::uint32_t OwnerID = 0;  // the wagon's own, besides the base's
    std::uint32_t Points = 0;
    std::uint32_t OwnerAllianceID = 0;
};

}  // namespace bluegray
