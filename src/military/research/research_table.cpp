/*
 * Keeps the requirements table in use and joins it with the player's research levels.
 * LoadDataFromConfig builds a new table and Publish swaps it in; the getters read the player's
 * level from the game model, then look up that level's total benefits in the current table.
 */
#include "military/research/research_table.hpp"

#include <string_view>

#include "military/military_json.hpp"
#include "military/research/research_types.hpp"
#include "platform/log/log.hpp"

namespace bluegray::military {
namespace {

// Created empty on first use, so the pointer is never null. Publish keeps to that, and Current
// dereferences without a check.
std::shared_ptr<const ResearchRequirementsData>& Held() {
    static std::shared_ptr<const ResearchRequirementsData> table =
        std::make_shared<ResearchRequirementsData>();
    return table;
}

// A research not yet begun has level 0, which has no record, so the benefit is 0.
std::int32_t TotalBenefitsAtCurrentLevel(const Game& game, ResearchTypes::Type type) {
    const auto value = static_cast<std::int32_t>(type);
    return ResearchTable::Current().GetTotalBenefits(value, ResearchTable::CurrentLevel(game, value));
}

}  // namespace

// Do not keep the reference across a Publish: the old table goes when its last owner lets go.
const ResearchRequirementsData& ResearchTable::Current() {
    return *Held();
}

void ResearchTable::Publish(std::shared_ptr<const ResearchRequirementsData> table) {
    Held() = table ? std::move(table) : std::make_shared<ResearchRequirementsData>();
}

void ResearchTable::LoadDataFromConfig(const ConfigDocument& config) {
    // A configuration without the table leaves the one in use untouched.
    if (!config.Has("researches")) return;
    // A type at a time: the table is never decoded whole. One that is not an object gives an empty
    // table, as it always has.
    ResearchRequirementsData::Builder builder;
    if (!config.ForEachMember("researches", [&builder](std::string_view key, const JsonNode& levels) {
            builder.AddType(key, levels);
        }))
        log::Warn("[research] \"researches\" is not an object; skipped");
    // Swapped in only when complete, so Current does not expose a half-read table.
    Publish(std::make_shared<const ResearchRequirementsData>(builder.Finish()));
}

// The research type is the position in m_Researches; a type outside it or an empty entry counts as
// level 0.
std::int32_t ResearchTable::CurrentLevel(const Game& game, std::int32_t researchType) {
    if (researchType < 0 || static_cast<std::size_t>(researchType) >= game.m_Researches.size()) return 0;
    const auto& research = game.m_Researches[static_cast<std::size_t>(researchType)];
    return research ? research->level : 0;
}

std::int32_t ResearchTable::GetExtraVaultCapacity(const Game& game) {
    return TotalBenefitsAtCurrentLevel(game, ResearchTypes::Type::Combat_AdvancedVault);
}
std::int32_t ResearchTable::GetExtraMarchSlot(const Game& game) {
    return TotalBenefitsAtCurrentLevel(game, ResearchTypes::Type::Combat_MarchSlot);
}
bool ResearchTable::ExtraEquipmentSlotUnlocked(const Game& game) {
    return TotalBenefitsAtCurrentLevel(game, ResearchTypes::Type::Combat_EquipmentSlot) > 0;
}
std::int32_t ResearchTable::GetUnlockedHeroPresets(const Game& game) {
    return TotalBenefitsAtCurrentLevel(game, ResearchTypes::Type::Combat_EquipmentSkillPreset);
}
std::int32_t ResearchTable::GetUnlockedMarchPresets(const Game& game) {
    return TotalBenefitsAtCurrentLevel(game, ResearchTypes::Type::Combat_MarchPreset);
}

// Slots add up over the levels reached. With 1 to 1, 5 to 1 and 9 to 2, VIP level 5 gives 2 and
// level 9 gives 4.
std::int32_t ResearchTable::GetVipLevelExtraMarchSlots(
    std::uint32_t vipLevel, const std::map<std::uint32_t, std::int32_t>& marchSlotsByVipLevel) {
    std::int32_t total = 0;
    for (const auto& [level, slots] : marchSlotsByVipLevel) {
        if (level <= vipLevel) total += slots;
    }
    return total;
}

}  // namespace bluegray::military
