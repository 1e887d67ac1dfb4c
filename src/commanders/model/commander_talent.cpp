#include "commanders/model/commander_talent.hpp"

#include "commanders/model/definition_json.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

using tolerant_json::Int;
using tolerant_json::KeyInt;
using tolerant_json::Member;

CommanderTalent::CommanderTalent(const JsonNode& json) {
    TalentPartGameItemID = tolerant_json::UInt(Member(json, "item"), "talent item");
    const std::int32_t maxLevel = definition_json::Count(Member(json, "maxLevel"), "talent maxLevel");
    Levels.assign(static_cast<std::size_t>(maxLevel), Level{});
    const JsonNode* levels = Member(json, "levels");
    if (levels == nullptr || !levels->is_object()) return;
    for (const auto& [key, value] : levels->as_object()) {
        const std::int32_t k = KeyInt(key);
        if (k < 1 || k > maxLevel) continue;
        Level level;
        level.PartsRequired = Int(Member(value, "requirements"), "talent requirements");
        if (const JsonNode* bonuses = Member(value, "bonuses"); bonuses != nullptr && bonuses->is_object()) {
            for (const auto& [type, bonus] : bonuses->as_object())
                level.ReceivedBonuses[KeyInt(type)] = Int(&bonus, "talent bonus");
        }
        if (const JsonNode* benefits = Member(value, "benefits");
            benefits != nullptr && benefits->is_object()) {
            for (const auto& [name, benefit] : benefits->as_object())
                level.ReceivedBenefits[std::string(name)] = Int(&benefit, "talent benefit");
        }
        Levels[static_cast<std::size_t>(k - 1)] = std::move(level);
    }
}

const CommanderTalent::Level* CommanderTalent::GetLevelData(std::int32_t level) const {
    if (level < 1 || static_cast<std::size_t>(level) > Levels.size()) return nullptr;
    return &Levels[static_cast<std::size_t>(level - 1)];
}

const CommanderTalent::Level* CommanderTalent::PreviousLevelData() const {
    return GetLevelData(CurrentLevel <= 2 ? 1 : CurrentLevel - 1);
}

const CommanderTalent::Level* CommanderTalent::CurrentLevelData() const {
    return GetLevelData(CurrentLevel <= 1 ? 1 : CurrentLevel);
}

const CommanderTalent::Level* CommanderTalent::NextLevelData() const {
    return CurrentLevel < 0 ? GetLevelData(1) : GetLevelData(CurrentLevel + 1);
}

std::optional<ItemsPort::CatalogueEntry> CommanderTalent::PartItem() const {
    auto item = Ports::Get<ItemsPort>().DescribeItem(static_cast<std::int32_t>(TalentPartGameItemID));
    if (!item || !item->TalentIconID) return std::nullopt;
    return item;
}

std::string CommanderTalent::Name() const {
    const auto item = PartItem();
    return item ? item->Title : std::string();
}

std::string CommanderTalent::Description() const {
    const auto item = PartItem();
    if (!item) return {};
    return texts::Term("CommanderTalent" + std::to_string(*item->TalentIconID) + "_Description");
}

bool CommanderTalent::CanUpgrade() const {
    if (!IsUnlocked() || static_cast<std::size_t>(CurrentLevel) >= Levels.size()) return false;
    const Level* next = NextLevelData();
    const auto item = Ports::Get<ItemsPort>().DescribeItem(static_cast<std::int32_t>(TalentPartGameItemID));
    return next != nullptr && item && item->Owned >= next->PartsRequired;
}

float CommanderTalent::GetBonusValue(std::int32_t type) const {
    if (!IsUnlocked()) return 0;
    const Level* level = CurrentLevelData();
    if (level == nullptr) return 0;
    const auto bonus = level->ReceivedBonuses.find(type);
    return bonus == level->ReceivedBonuses.end() ? 0.0f : static_cast<float>(bonus->second);
}

CommanderRank::CommanderRank(const JsonNode& json)
    : LevelRequired(tolerant_json::UInt(Member(json, "level"), "rank level")),
      PointItemsRequiredForUpgrade(
          tolerant_json::UInt(Member(json, "pointsRequired"), "rank pointsRequired")) {}

}  // namespace bluegray
