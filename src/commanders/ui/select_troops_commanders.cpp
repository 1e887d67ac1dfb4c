#include "commanders/ui/select_troops_commanders.hpp"

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/model/hero_skill_types.hpp"

namespace bluegray {
namespace {

// The bonus types the window's choice adds up.
constexpr std::int32_t kSelectTroopsTroopLoad = 8;
constexpr std::int32_t kSelectTroopsMarchSpeed = 9;
constexpr std::int32_t kSelectTroopsGathering = 10;
constexpr std::int32_t kSelectTroopsGatheringMarchSpeed = 30;
constexpr std::int32_t kSelectTroopsFasterRallyPreparation = 60;

float SelectTroopsSkillBonus(const Commander& commander, std::int32_t type) {
    if (type < 0 || type > 255) return 0;
    return HeroSkillTypes::GetBonusEquivalentValue(commander, static_cast<std::uint8_t>(type));
}

}  // namespace

std::vector<SelectTroopsCommandersPort::CommanderCard> SelectTroopsCommanders::Commanders(
    std::int32_t resourceBonusType) const {
    std::vector<CommanderCard> cards;
    for (const auto& commander : CommandersHandler::Instance().commanders) {
        if (!commander) continue;
        CommanderCard card;
        card.id = commander->CommanderID;
        card.level = commander->playerData.Level;
        card.rarity = static_cast<std::int32_t>(commander->staticData.CommanderRarity);
        card.resting =
            commander->IsUnlocked() && commander->playerData.CommanderStatus == Commander::Status::Resting;
        card.name = commander->Name();
        card.power = commander->GetCommanderPower();
        card.gathering = commander->GetBonusValue(kSelectTroopsGathering) +
                         commander->GetBonusValue(resourceBonusType) +
                         SelectTroopsSkillBonus(*commander, kSelectTroopsGathering);
        card.marchSpeed = commander->GetBonusValue(kSelectTroopsGatheringMarchSpeed) +
                          commander->GetBonusValue(kSelectTroopsMarchSpeed) +
                          SelectTroopsSkillBonus(*commander, kSelectTroopsMarchSpeed);
        card.load = commander->GetBonusValue(kSelectTroopsTroopLoad) +
                    SelectTroopsSkillBonus(*commander, kSelectTroopsTroopLoad);
        card.fasterRallyPreparation = commander->GetBonusValue(kSelectTroopsFasterRallyPreparation);
        cards.push_back(std::move(card));
    }
    return cards;
}

SceneObject* SelectTroopsCommanders::BuildCommanderButton(SceneObject&, std::uint32_t,
                                                          std::function<void()>) {
    return nullptr;
}

bool SelectTroopsCommanders::ShowCommanderPicker(SceneObject&, std::uint32_t,
                                                 std::function<void(std::uint32_t)>) {
    return false;
}

void SelectTroopsCommanders::HideCommanderPicker(SceneObject&) {}

}  // namespace bluegray
