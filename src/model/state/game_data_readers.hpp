// The readers of the parts of the initial data (the login's player object, the init and post-init
// messages) that belong to subsystems above the model: marches, commanders, quests, the city, the
// alliance, the store and the others. The loaders name each part by its GameDataPart and hand it
// over with its JSON node (none for a part that is only a signal); the subsystem that owns the part
// installs its reader here when its module is installed.
//
// Points of attention:
// - A part has one reader: a second Set for a part that has one is refused and logged.
// - A part without a reader is skipped; that is logged once per part and process, so a missing
//   subsystem shows in the log without flooding it.
// - The node lives only for the call; a reader that keeps data copies what it needs.
// - Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/json/json.hpp"

namespace bluegray {

enum class GameDataPart : std::size_t {
    // The player object, in the loader's order.
    SetUpgradeTimer,
    UpdateUserHelp,
    ActiveSkin,
    UpdateChapterBookTasks,
    UpdateChapters,
    UpdateCurrentChapterAllTasksCounters,
    ProfileTroopsKilled,
    AllianceGift,
    SetAllianceResearchData,
    SetAllianceExpertiseInfo,
    LastKilledMonsterLevel,
    LastKilledSuperWonderMonsterLevel,
    EmbassyBuildingDetails,
    Booster,
    VipState,
    UpdateVipInterface,
    SetHelpRequests,
    CommanderSupplyItem,
    CommanderEquipmentItem,
    SetUpgradeEquipmentTimer,
    UpdateEventsInterface,
    AttributionCheckDay,
    CheckCompletedAchievements,
    ProfileCastleLevel,
    SetBuildingTile,  // the node is the tile number; the tile's building is in the model
    SetUrbanMarketBuilding,
    SetVeldtrekBuilding,
    PlayerItems,
    ClearDailyQuests,
    AddDailyQuest,
    ClearAllianceQuests,
    AddAllianceQuest,
    ClearVipQuests,
    AddVipQuest,
    UpdateAllCompletedQuests,
    UpdateAllAvailableQuests,
    SetHealTroopsTimer,
    SetLiberateTroopsTimer,
    ClearPlayerMarches,
    AddPlayerMarchInfo,
    SocialLinkCollectedStatus,
    ClearPlayerIncomingMarches,
    IncomingMarch,
    ClearPlayerGatherings,
    AddPlayerGatheringInfo,
    AddAllianceGatheringInfo,
    HeroStamina,
    ClearPerks,
    Subscription,
    AddPerk,
    SetDailyQuestTimer,
    SetAllianceQuestTimer,
    SetVipQuestTimer,
    UpdateCommander,
    UpdateCommandersItems,
    CommanderPresets,
    TavernState,
    ClearReinforcementsSent,
    AddReinforcementSent,
    ClearReinforcementsReceived,
    AddReinforcementReceived,
    SetGarrisonIndicator,
    AggregatePlayerReinforcements,
    PlayerVipShopItems,
    SetVipShopBuilding,
    // The init message.
    Landmark,
    // The post-init message.
    Bookmark,
    BlackMarketItem,
    ConversionPathStep,
    AllianceApplication,
    Count
};

// The operation a part stands for, as the log names it ("GameManager.SetUpgradeTimer", ...).
std::string_view GameDataPartName(GameDataPart part);

class GameDataReaders {
  public:
    using Reader = std::function<void(const JsonNode& node)>;

    static GameDataReaders& Instance();

    // False, and nothing changes, when the part already has a reader.
    bool Set(GameDataPart part, Reader reader);
    void Clear(GameDataPart part);
    bool Has(GameDataPart part) const;

    // Hands the node to the part's reader (JSON null for a signal).
    void Read(GameDataPart part, const JsonNode& node) const;
    void Read(GameDataPart part) const;

  private:
    std::array<Reader, static_cast<std::size_t>(GameDataPart::Count)> readers_;
    mutable std::array<bool, static_cast<std::size_t>(GameDataPart::Count)> reported_{};
};

}  // namespace bluegray
