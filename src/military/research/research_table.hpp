// The research level table in use: built from the configuration's "researches" when a document
// arrives and replaced whole by the next one (a document without it keeps the table), and what the
// player's current levels unlock (vault capacity, march slots, equipment slot, presets).
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "military/research/research_requirements_data.hpp"
#include "model/config/config_document.hpp"
#include "model/state/game.hpp"
#include "platform/json/json.hpp"

namespace bluegray::military {

class ResearchTable {
  public:
    // The table in use; an empty one before the first configuration.
    static const ResearchRequirementsData& Current();
    static void Publish(std::shared_ptr<const ResearchRequirementsData> table);
    // The configuration document's "researches", when present.
    static void LoadDataFromConfig(const ConfigDocument& config);

    // GetTotalBenefits at the player's current level of the unlocking research (0 before it starts).
    static std::int32_t GetExtraVaultCapacity(const Game& game);
    static std::int32_t GetExtraMarchSlot(const Game& game);
    static bool ExtraEquipmentSlotUnlocked(const Game& game);
    static std::int32_t GetUnlockedHeroPresets(const Game& game);
    static std::int32_t GetUnlockedMarchPresets(const Game& game);
    // The sum of the march slots of every VIP level at or below `vipLevel` (whether VIP is active is
    // the caller's question).
    static std::int32_t GetVipLevelExtraMarchSlots(
        std::uint32_t vipLevel, const std::map<std::uint32_t, std::int32_t>& marchSlotsByVipLevel);

    // The player's current level of a research type (0 for a type without a record).
    static std::int32_t CurrentLevel(const Game& game, std::int32_t researchType);
};

}  // namespace bluegray::military
