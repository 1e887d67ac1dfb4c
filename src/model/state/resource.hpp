// Resource snapshots and the resource type tables.
//
// A `Resource` is one server snapshot of a resource (amount, hourly production, capacity and, for
// food, the troops' upkeep). Its `Amount` is extrapolated on each read from the device's UTC clock
// time since the snapshot arrived: up to the capacity while production exceeds upkeep (an amount
// already above capacity stays as it is), down to 0 while upkeep exceeds production.
// Built where the data is parsed; read on the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/state/map_cache_resource.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class Resource {
  public:
    // A snapshot of nothing: type 0, every amount 0, received at the zero date-time.
    Resource() = default;
    // The snapshot in a resource object of the server. Throws (FormatError, std::overflow_error) when
    // "amount" is not a number or is negative: no snapshot is made.
    explicit Resource(const JsonNode& json);

    const std::optional<std::string>& Name() const { return m_Name; }
    // The amount now, extrapolated from the moment of receipt.
    std::uint64_t Amount() const;
    std::uint64_t Capacity() const { return m_Capacity; }
    void Capacity(std::uint64_t value) { m_Capacity = value; }
    std::uint32_t OverallHourlyIncome() const { return m_Production; }
    void OverallHourlyIncome(std::uint32_t value) { m_Production = value; }
    std::int32_t Type() const { return m_Type; }
    std::uint32_t Upkeep() const { return m_Upkeep; }
    Clock::TimePoint UpdatedAt() const { return m_UpdatedAt; }
    // The extrapolated amount in the short amount format.
    std::string LabelText() const;

  private:
    std::optional<std::string> m_Name;
    std::uint64_t m_Amount = 0;
    Clock::TimePoint m_UpdatedAt = kMinDateTime;
    std::uint64_t m_Capacity = 0;
    std::uint32_t m_Production = 0;
    std::int32_t m_Type = 0;
    std::uint32_t m_Upkeep = 0;
};

class ResourcesTypes {
  public:
    static constexpr std::int32_t STONE = 1;
    static constexpr std::int32_t WOOD = 2;
    static constexpr std::int32_t IRON = 3;
    static constexpr std::int32_t FOOD = 4;
    static constexpr std::int32_t SILVER = 5;
    static constexpr std::int32_t GOLDKVK = 6;
    static constexpr std::int32_t ARENA = 7;
    static constexpr std::int32_t WAGON = 27;

    // The display order: food, wood, stone, iron, silver.
    static constexpr std::array<std::int32_t, 5> OrderedResources = {FOOD, WOOD, STONE, IRON, SILVER};
    static constexpr std::array<std::string_view, 8> stringId = {"",     "stone",  "wood", "iron",
                                                                 "food", "silver", "gold", "items"};
    // Index 0 the empty text, 1 to 7 the localised names; filled by RefreshNames.
    static const std::array<std::string, 8>& names();
    // Re-reads the localised names (after the game language changes).
    static void RefreshNames();

    static MapCacheResource::ResourceType GetMapGatherResourceType(std::int32_t type);
    static bool IsMonument(std::int32_t type);
    static std::string GetLocalizedResourceName(std::string_view id);
    static std::string GetLocalizedResourceName(std::int32_t type);
    static std::string GetLocalizedTileName(std::int32_t type);
    static std::string GetMonumentName(std::int32_t monumentId);
    static std::string GetLocalizedResourceCapacity(std::int32_t type);
};

}  // namespace bluegray
