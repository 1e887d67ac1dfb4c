// The shared events of the main-scene controller: windows and widgets learn about changes of the
// player's world through them. Domain code fires them after it has changed the model: push
// handlers from the task they hand to the main thread, request routines after their reply, loaders
// after reading the init data. Subscribers attach while shown and detach when hidden.
//
// Points of attention:
// - The events live for the whole process: re-logins, scene reloads and the controller's reset
//   never clear them.
// - Main thread only: subscribers are interface objects, and every firing happens on the main
//   thread. Firing an event without subscribers does nothing.
// - The same callback subscribed twice is called twice per firing; each subscription removes one.
//   A callback removed during a firing is not called later in that firing.
// - Reached as GameManager::<event> (the controller derives from this list).
#pragma once

#include "core/game/game_manager_records.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/event.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bluegray {

struct GameManagerEvents {
    template <typename T>
    using List = std::vector<std::shared_ptr<T>>;

    // ---- The core's events, in declaration order.
    static inline Event<std::uint32_t> UpdateGoldAmount;
    static inline Event<std::int32_t> UpdateUnreadMessages;
    static inline Event<std::int32_t> UpdateCompletedQuests;
    static inline Event<std::int32_t> UpdateAvailableQuests;
    static inline Event<> OnUpdateMissionsButtonRedDot;
    static inline Event<> UpdateAlliancePoints;
    static inline Event<> UpdateEventPoints;
    static inline Event<const JsonArray&> ShowChainPromoItems;
    static inline Event<const JsonNode&> UpdateResources;
    static inline Event<const User&> InitUser;
    static inline Event<const List<AllianceMember>&> UpdateAllianceMembers;
    static inline Event<std::shared_ptr<Alliance>> UpdateAlliance;
    static inline Event<const List<Alliance>&> UpdateJoinAlliances;
    static inline Event<bool> UpdateUserName;
    static inline Event<const List<AllianceMember>&> UpdateLeaderboardDetails;
    static inline Event<> UpdateActiveMarchesViews;
    static inline Event<> UpdateInjuredTroops;
    static inline Event<> UpdateHealTroopsTimer;
    static inline Event<> UpdateAllianceResearchCurrentResearch;
    static inline Event<> UpdateDailyTasks;
    static inline Event<> UpdateDailyTaskThresholds;
    static inline Event<> UpdateDailyTaskPoints;
    static inline Event<> UpdateTasksEventTasks;
    static inline Event<> UpdatePlayerItemsViews;
    static inline Event<> QueuedUpdates;
    static inline Event<> UpdateHelpRequestsView;
    static inline Event<> UpdateIncomingMarches;
    static inline Event<const JsonNode&> UpdateLeaderboardsLeaders;
    static inline Event<const JsonNode&> UpdateAllianceInvites;
    static inline Event<> UpdateAllianceApplications;
    static inline Event<> OnUpdateAllianceInvites;
    static inline Event<> UpdateChapterBookData;
    static inline Event<> UpdateHeroSkillPoints;
    static inline Event<> UpdateReinforcements;
    static inline Event<> UpdateMarchMenu;
    static inline Event<> UpdateMarchCount;
    static inline Event<> UpdateRally;
    static inline Event<std::uint64_t, const RallyMember&> OnUpdateRallyMember;
    static inline Event<std::uint64_t, const RallyMember&> OnNewRallyMember;
    static inline Event<std::uint64_t> OnRefreshRallyDefender;
    static inline Event<std::shared_ptr<Rally>> OnRemoveRallyMember;
    static inline Event<> OnUpdateDefensiveTroopsCount;
    static inline Event<std::shared_ptr<Rally>> OnRallyStarted;
    static inline Event<std::shared_ptr<Rally>> OnUpdateRally;
    static inline Event<> UpdateStorePacks;
    static inline Event<> UpdatePerks;
    static inline Event<> UpdateAllianceGifts;
    static inline Event<> UpdateAllianceGiftLevel;
    static inline Event<> UpdateVipData;
    // GameManager::UpdateVIPInterface: the header's VIP badge refreshes from the VIP state.
    static inline Event<> UpdateVIPInterface;
    static inline Event<> UpdateWonderTitles;
    static inline Event<> UpdateSpeedupWindow;
    static inline Event<> UpdateResearchTree;
    static inline Event<> UpdateImprisonedTroops;
    static inline Event<> UpdateLiberatedTroopsTimer;
    static inline Event<const std::string&> UpdateUserCountry;
    static inline Event<const std::string&> UpdateAllianceCountry;
    static inline Event<> UpdateSocialLinks;
    static inline Event<> OnRefreshUser;
    static inline Event<> OnRefreshPlayerSide;
    static inline Event<> OnRefreshPlayerStamina;
    static inline Event<> OnRefreshEquipmentOrSupply;
    static inline Event<const List<CommanderSupplyItem>&> OnFilterSupplies;
    static inline Event<const List<CommanderEquipmentItem>&> OnFilterEquipments;
    static inline Event<> OnClaimedGameEventRewardsAction;
    static inline Event<> OnUnlockEventPassAction;
    static inline Event<> OnBuyUseItemAmountAction;
    static inline Event<> OnUpdateReinforcements;
    static inline Event<> OnUpdateVipShop;
    static inline Event<std::shared_ptr<BaseIncomingMarch>> OnUpdateIncomingReinforcements;
    static inline Event<std::int32_t> OnUpdateCommanderItem;
    static inline Event<std::int32_t> OnUpdateCommanderPreset;
    static inline Event<std::int32_t> OnUpdateCommanderSetPresetItem;
    static inline Event<std::int32_t> OnUpdateCommanderSetItem;
    static inline Event<std::int32_t> OnUpdateCommanderPresetSlot;
    static inline Event<> OnUpgradeCommanderSupply;
    static inline Event<> OnBuyBlackMarketItem;
    static inline Event<> OnUpdateHospitalTroops;
    static inline Event<std::uint32_t> OnUpdatePrisonCampTroops;
    static inline Event<std::uint32_t> OnUpdatePrisonCampCapacity;
    static inline Event<> OnUpdateRallyWindow;
    static inline Event<> OnUpdatePrisonCampWindow;
    static inline Event<> OnUpdateBarracksWindow;
    static inline Event<> OnUpdateMarchPresets;
    static inline Event<> OnRefreshLastKilledMonsterLevel;
    static inline Event<> OnRefreshChatPersonalize;
    static inline Event<> OnUpdateFacebookConnect;
    static inline Event<> OnAccountUpdate;
    static inline Event<> OnCityTilesLoaded;
    static inline Event<> OnUpdateTimeBasedMissions;
    static inline Event<> OnUpdateTownMissions;
    static inline Event<std::uint64_t> OnKickAllianceMember;
    static inline Event<> OnUpdateSavedBookmarks;
    static inline Event<> OnSavedBookmarks;
    static inline Event<const JsonNode&, RankingsScopeType, bool> OnUpdateRankingsLeaders;
    static inline Event<std::shared_ptr<Achievement>> OnRemoveFavoriteAchievement;
    static inline Event<std::shared_ptr<Achievement>> OnAddFavoriteAchievement;
    static inline Event<AchievementCategoryData::Category, std::int32_t, bool> OnUpdateAchievements;
    static inline Event<AchievementCategoryData::Category> OnRefreshCategoryThresholdPoints;
    static inline Event<AchievementCategoryData::Category> OnCollectAchievementThresholdChest;
    static inline Event<> OnRefreshAchievementNotifications;
    static inline Event<bool> OnUpdateAvAMembers;
    static inline Event<> OnAvAMatchmakingFinished;
    static inline Event<> OnUpdateAvAPlayerStats;
    static inline Event<> OnUpdateAvAAllianceStats;
    static inline Event<> OnUpdateAvAOpponent;
    static inline Event<> OnUpdateAvARegistrationStatus;
    static inline Event<> OnAvABattleEnd;
    static inline Event<> OnUpdateAvAEventPoints;
    static inline Event<> OnUpdateAvABattlefieldButton;
    static inline Event<std::uint32_t> OnUpdateAvATimeSlot;
    // Nothing fires it; its subscribers are never called.
    static inline Event<> GameLoadingHasFinished;

    // ---- Declared for the domains, which fire them.
    // Mail and chat.
    static inline Event<> UpdateInbox;
    static inline Event<> UpdateGroupReports;
    static inline Event<> UpdateUnreadThreads;
    static inline Event<std::shared_ptr<MailThreadConversation>> UpdateConversation;
    static inline Event<> UpdateSystemMessage;
    static inline Event<std::int32_t> UpdateUnreadArenaReports;  // the unread reports
    static inline Event<std::shared_ptr<ChatMessage>> UpdateChatMessage;
    // Commanders.
    static inline Event<std::uint32_t> OnSupplyExpired;
    static inline Event<std::uint32_t> CommanderRefreshed;
    static inline Event<> CommandersRefreshed;
    // The applied-preset marker of a commander (0: the selected one) no longer stands.
    static inline Event<std::uint32_t> OnRemoveAppliedPreset;
    // Items.
    static inline Event<> OnRefreshPlayerItems;
    static inline Event<const std::vector<std::string>&> OnRefreshPlayerItemsList;
    static inline Event<std::shared_ptr<Item>> OnUseItem;
    // Blocked users.
    static inline Event<std::uint64_t> BlockUserEvent;
    static inline Event<std::uint64_t> UnblockUserEvent;
    // Support.
    static inline Event<const JsonArray&> UpdateFrequentlyAskedQuestions;
    // The event pass: the id of the event whose pass was just bought with gold.
    static inline Event<std::int32_t> OnUnlockEventPass;

    // ---- Raisers.
    static void FireOnUpdateFacebookConnect() { OnUpdateFacebookConnect.Invoke(); }
    static void FireOnAccountUpdate() { OnAccountUpdate.Invoke(); }
    static void CallQueuedUpdates() { QueuedUpdates.Invoke(); }
    static void CallUpdatePlayerItems() { UpdatePlayerItemsViews.Invoke(); }
    // Fires UpdateUnreadMessages with the unread conversations, reports and system messages.
    static void UpdateUnreadMessagesDelegates();
};

// The four events declared on the controller's instance (alliance research and store packs).
struct GameManagerInstanceEvents {
    Event<> UpdateAllianceResearchDonations;
    Event<> OnRefreshAllianceResearch;
    Event<std::shared_ptr<AllianceResearch>> OnChangeAllianceResearch;
    Event<> OnRefreshStorePacks;
};

}  // namespace bluegray
