#include "model/state/game_data_readers.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

std::string_view GameDataPartName(GameDataPart part) {
    switch (part) {
        case GameDataPart::SetUpgradeTimer:
            return "GameManager.SetUpgradeTimer";
        case GameDataPart::UpdateUserHelp:
            return "GameManager.UpdateUserHelp";
        case GameDataPart::ActiveSkin:
            return "ActiveSkin";
        case GameDataPart::UpdateChapterBookTasks:
            return "Game.UpdateChapterBookTasks";
        case GameDataPart::UpdateChapters:
            return "Game.UpdateChapters";
        case GameDataPart::UpdateCurrentChapterAllTasksCounters:
            return "Game.UpdateCurrentChapterAllTasksCounters";
        case GameDataPart::ProfileTroopsKilled:
            return "PlayerProfile.SetTroopsKilled";
        case GameDataPart::AllianceGift:
            return "AllianceGift";
        case GameDataPart::SetAllianceResearchData:
            return "Game.SetAllianceResearchData";
        case GameDataPart::SetAllianceExpertiseInfo:
            return "Game.SetAllianceExpertiseInfo";
        case GameDataPart::LastKilledMonsterLevel:
            return "Monsters.DefaultMonsters.LastKilledMonsterLevel";
        case GameDataPart::LastKilledSuperWonderMonsterLevel:
            return "Monsters.SuperWonderMonsters.LastKilledMonsterLevel";
        case GameDataPart::EmbassyBuildingDetails:
            return "EmbassyBuildingDetails";
        case GameDataPart::Booster:
            return "Booster";
        case GameDataPart::VipState:
            return "VIPState";
        case GameDataPart::UpdateVipInterface:
            return "GameManager.UpdateVIPInterface";
        case GameDataPart::SetHelpRequests:
            return "GameManager.SetHelpRequests";
        case GameDataPart::CommanderSupplyItem:
            return "CommanderSupplyItem";
        case GameDataPart::CommanderEquipmentItem:
            return "CommanderEquipmentItem";
        case GameDataPart::SetUpgradeEquipmentTimer:
            return "GameManager.SetUpgradeEquipmentTimer";
        case GameDataPart::UpdateEventsInterface:
            return "GameManager.UpdateEventsInterface";
        case GameDataPart::AttributionCheckDay:
            return "AppsFlyerManager.CheckDay";
        case GameDataPart::CheckCompletedAchievements:
            return "GameManager.ICheckCompletedAchievments";
        case GameDataPart::ProfileCastleLevel:
            return "PlayerProfile.CastleLevel";
        case GameDataPart::SetBuildingTile:
            return "UICityTileComponent.SetBuildingTile";
        case GameDataPart::SetUrbanMarketBuilding:
            return "CityView.SetUrbanMarketBuilding";
        case GameDataPart::SetVeldtrekBuilding:
            return "CityView.SetVeldtrekBuilding";
        case GameDataPart::PlayerItems:
            return "Game.Items.PlayerItems";
        case GameDataPart::ClearDailyQuests:
            return "GameManager.dailyQuests.Clear";
        case GameDataPart::AddDailyQuest:
            return "GameManager.dailyQuests.Add(TimeBasedQuest)";
        case GameDataPart::ClearAllianceQuests:
            return "GameManager.allianceQuests.Clear";
        case GameDataPart::AddAllianceQuest:
            return "GameManager.allianceQuests.Add(TimeBasedQuest)";
        case GameDataPart::ClearVipQuests:
            return "GameManager.vipQuests.Clear";
        case GameDataPart::AddVipQuest:
            return "GameManager.vipQuests.Add(TimeBasedQuest)";
        case GameDataPart::UpdateAllCompletedQuests:
            return "GameManager.UpdateAllCompletedQuests";
        case GameDataPart::UpdateAllAvailableQuests:
            return "GameManager.UpdateAllAvailableQuests";
        case GameDataPart::SetHealTroopsTimer:
            return "GameManager.SetHealTroopsTimer";
        case GameDataPart::SetLiberateTroopsTimer:
            return "GameManager.SetLiberateTroopsTimer";
        case GameDataPart::ClearPlayerMarches:
            return "GameManager.m_PlayerMarchesInfo.Clear";
        case GameDataPart::AddPlayerMarchInfo:
            return "GameManager.AddPlayerMarchInfo";
        case GameDataPart::SocialLinkCollectedStatus:
            return "SocialLink.UpdateCollectedStatus";
        case GameDataPart::ClearPlayerIncomingMarches:
            return "GameManager.m_PlayerIncomingMarches.Clear";
        case GameDataPart::IncomingMarch:
            return "IncomingMarch";
        case GameDataPart::ClearPlayerGatherings:
            return "GameManager.m_PlayerGatheringsInfo.Clear";
        case GameDataPart::AddPlayerGatheringInfo:
            return "GameManager.AddPlayerGatheringInfo";
        case GameDataPart::AddAllianceGatheringInfo:
            return "GameManager.AddPlayerGatheringInfo(alliance)";
        case GameDataPart::HeroStamina:
            return "HeroStamina";
        case GameDataPart::ClearPerks:
            return "Perks.Clear";
        case GameDataPart::Subscription:
            return "Subscription";
        case GameDataPart::AddPerk:
            return "Perks.Add";
        case GameDataPart::SetDailyQuestTimer:
            return "GameManager.SetDailyQuestTimer";
        case GameDataPart::SetAllianceQuestTimer:
            return "GameManager.SetAllianceQuestTimer";
        case GameDataPart::SetVipQuestTimer:
            return "GameManager.SetVipQuestTimer";
        case GameDataPart::UpdateCommander:
            return "CommandersHandler.UpdateCommander";
        case GameDataPart::UpdateCommandersItems:
            return "CommandersHandler.UpdateCommandersItems";
        case GameDataPart::CommanderPresets:
            return "Commander.SetCommanderPresets";
        case GameDataPart::TavernState:
            return "TavernState";
        case GameDataPart::ClearReinforcementsSent:
            return "Reinforcements.ReinforcementsSent.Clear";
        case GameDataPart::AddReinforcementSent:
            return "Reinforcements.ReinforcementsSent.Add";
        case GameDataPart::ClearReinforcementsReceived:
            return "Reinforcements.ReinforcementsReceived.Clear";
        case GameDataPart::AddReinforcementReceived:
            return "Reinforcements.ReinforcementsReceived.Add";
        case GameDataPart::SetGarrisonIndicator:
            return "GameManager.SetGarrisonIndicator";
        case GameDataPart::AggregatePlayerReinforcements:
            return "ReinforcementsManager.GetAggregatedPlayerReinforcements";
        case GameDataPart::PlayerVipShopItems:
            return "Game.Items.PlayerVipShopItems";
        case GameDataPart::SetVipShopBuilding:
            return "CityView.SetVipShopBuilding";
        case GameDataPart::Landmark:
            return "Landmark";
        case GameDataPart::Bookmark:
            return "Bookmark";
        case GameDataPart::BlackMarketItem:
            return "BlackMarketItem";
        case GameDataPart::ConversionPathStep:
            return "CurrentConversionPathStep";
        case GameDataPart::AllianceApplication:
            return "AllianceRecruitmentUser";
        case GameDataPart::Count:
            break;
    }
    return "?";
}

GameDataReaders& GameDataReaders::Instance() {
    static GameDataReaders readers;
    return readers;
}

bool GameDataReaders::Set(GameDataPart part, Reader reader) {
    auto& slot = readers_.at(static_cast<std::size_t>(part));
    if (slot) {
        log::Error("{} already has a reader; the second one is refused", GameDataPartName(part));
        return false;
    }
    slot = std::move(reader);
    return true;
}

void GameDataReaders::Clear(GameDataPart part) {
    readers_.at(static_cast<std::size_t>(part)) = nullptr;
}

bool GameDataReaders::Has(GameDataPart part) const {
    return static_cast<bool>(readers_.at(static_cast<std::size_t>(part)));
}

void GameDataReaders::Read(GameDataPart part, const JsonNode& node) const {
    const auto index = static_cast<std::size_t>(part);
    if (const Reader& reader = readers_.at(index)) {
        reader(node);
        return;
    }
    if (!reported_[index]) {
        reported_[index] = true;
        log::Info("{}: no subsystem reads this part here", GameDataPartName(part));
    }
}

void GameDataReaders::Read(GameDataPart part) const {
    Read(part, JsonNode{});
}

}  // namespace bluegray
