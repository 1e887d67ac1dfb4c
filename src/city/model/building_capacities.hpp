// The capacities the server computes from the player's buildings, as the push
// "onRefreshBuildingsCapacities" last sent them: {"1": hospital beds, "2": barracks slots,
// "3": prison capacity}, any key possibly missing. The object is kept whole; each push replaces it
// (a key missing from the new push is missing, not kept). The hospital's beds carry the player's
// hospital capacity bonus. Main thread only.
#pragma once

#include <cstdint>

#include "platform/json/json.hpp"

namespace bluegray {

class BuildingCapacities {
  public:
    enum class Id : std::int32_t { HOSPITAL_BEDS = 1, BARACKS_SLOTS = 2, PRISON_CAPACITY = 3 };

    explicit BuildingCapacities(JsonNode buildingCapacities)
        : m_BuildingCapacitiesJson(std::move(buildingCapacities)) {}

    const JsonNode& BuildingCapacitiesJson() const { return m_BuildingCapacitiesJson; }

    // Beds x (1 + bonus / 100) in double precision, truncated (0 without "1"; at most the 32-bit range).
    std::uint32_t GetHospitalBeds() const;
    // The value of "3", 0 when missing.
    std::uint32_t GetPrisonCapacity() const;
    // The value of "2", 0 when missing.
    std::int32_t GetBaracksSlots() const;

  private:
    JsonNode m_BuildingCapacitiesJson;
};

}  // namespace bluegray
