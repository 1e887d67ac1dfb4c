// The set-up side of the screens that the screen manager's openers load by name: one small interface
// per screen class, holding the operations an opener calls on the screen once it is shown, and the
// enumerations of that screen that the openers pass on or test.
//
// Points of attention:
// - The screen itself lives in its subsystem's folder and implements its interface beside
//   BaseScreen (`class UIWindowResources : public BaseScreen, public UIWindowResourcesSetup`); the
//   opener finds the interface among the loaded screen's components. A placeholder screen
//   implements none, so the opener logs the set-up it would have applied and the screen's name.
// - An enumeration nested here is the screen's own: the screen class inherits it, so
//   `UIWindowInventory::WindowType` names it. An enumeration owned by another subsystem is declared
//   opaque (scoped, 32-bit), so that its owner's full definition is the same type.
// - The opener knows the screen only through this interface: a screen that others look up in the
//   service locator under its own class registers itself there when it is created.
// - Set-up runs right after the show was requested, before the screen manager's next tick activates
//   the screen: an implementation must work on a screen object that may still be inactive.
// - Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/config/config_tables.hpp"
#include "model/state/neighbour_records.hpp"

namespace bluegray {

class PlayerProfile;

// Enumerations of subsystems not in the interface framework (their owners define the values).
enum class ItemRarity : std::int32_t;             // items: None is 99
enum class ItemCategoryTypeNames : std::int32_t;  // items
enum class RankingsScopeType : std::int32_t;      // rankings
enum class RankingsFilterType : std::int32_t;     // rankings
enum class PlayerProfileModal : std::int32_t;     // the player profile window's sub-dialogs
enum class EventListingType : std::int32_t;       // events: the event listing row's display type
enum class AllianceWindowType : std::int32_t;     // alliance: the alliance window's pages; None is 0
enum class KingdomType : std::int32_t;            // map: Normal 1, Super 10, AvA 20
enum class InventoryWindowType : std::int32_t;    // items: None 0, MyItems 1, GoldShop 2, AllianceStore 3

class UIModalHowItWorksSetup {
  public:
    enum class ModalType : std::int32_t {
        Event = 0,
        MonumentGather = 1,
        Monster = 2,
        NormalMiniWonder = 3,
        AvABuilding = 4,
        SuperMiniWonder = 5,
        AllianceExpertise = 6,
        CommanderLineUp = 7,
    };
    virtual ~UIModalHowItWorksSetup() = default;
    virtual void Set(std::shared_ptr<GameEvent> gameEvent, std::string eventType,
                     std::function<void()> action, std::string buttonLabel) = 0;
    // The alliance duel's rules, from the game's running duel.
    virtual void Set(std::shared_ptr<AvAGameEvent> gameEvent, std::string eventType,
                     std::function<void()> action, std::string buttonLabel) = 0;
    virtual void SetMiniWonderEvent() = 0;
    virtual void SetMonumentGather() = 0;
    virtual void SetMonsterModal() = 0;
    virtual void SetNormalMiniWonder(std::string param) = 0;
    virtual void SetAvABuilding() = 0;
    virtual void SetSuperMiniWonder() = 0;
    virtual void SetAllianceExpertise() = 0;
    virtual void SetCommandersLineUp() = 0;
};

class UIModalEventHowToScorePointsSetup {
  public:
    virtual ~UIModalEventHowToScorePointsSetup() = default;
    virtual void Set(std::shared_ptr<GameEvent> gameEvent) = 0;
};

class UIModalEventRewardsSetup {
  public:
    enum class RewardType : std::int32_t { Event = 0, Referral = 1 };
    virtual ~UIModalEventRewardsSetup() = default;
    virtual void SetAsReferral() = 0;
    // The player's and the alliance's rank.
    virtual void SetAsEvent(std::uint32_t playerPosition, std::uint32_t alliancePosition) = 0;
};

class UIWindowSelectTroopsSetup {
  public:
    // The preset index that asks for a specific march instead of a preset.
    static constexpr std::uint8_t kNoPreset = 255;
    virtual ~UIWindowSelectTroopsSetup() = default;
    virtual void SetPresetsState(std::uint8_t presetIndex) = 0;
    virtual void SetSpecificMarchDetails(March::Type type, GridVector target, std::uint32_t maxTroops,
                                         bool isRallyFort, bool isMonumentGather, std::int32_t neededLoad,
                                         std::int32_t timeLeft, bool closeAllOnDisable,
                                         bool isResourceCenterGather) = 0;
};

class UIWindowCommanderTalentConvertSetup {
  public:
    virtual ~UIWindowCommanderTalentConvertSetup() = default;
    virtual void Setup(std::shared_ptr<Commander> cmd, std::int32_t slotIndex) = 0;
};

class UIWindowPlayerProfileSetup {
  public:
    virtual ~UIWindowPlayerProfileSetup() = default;
    virtual void Set(std::uint64_t userId) = 0;
    virtual void OpenModal(PlayerProfileModal modal) = 0;
};

class UIModalRankingsListSetup {
  public:
    virtual ~UIModalRankingsListSetup() = default;
    virtual void Set(RankingsScopeType type, RankingsFilterType filterType) = 0;
};

class UIModalPlayerProfileSetup {
  public:
    virtual ~UIModalPlayerProfileSetup() = default;
    virtual void Set(std::shared_ptr<PlayerProfile> playerProfile) = 0;
};

class UIWindowEventsSetup {
  public:
    virtual ~UIWindowEventsSetup() = default;
    virtual void OpenEventViewWithEventId(std::int32_t eventId) = 0;
    virtual void OpenEventView(EventListingType eventType) = 0;
};

class UIWindowCommanderSkillsSetup {
  public:
    virtual ~UIWindowCommanderSkillsSetup() = default;
    virtual void OnEnablePresets(std::int32_t presetSlot) = 0;
};

class UIWindowCommanderUnequipWarningSetup {
  public:
    virtual ~UIWindowCommanderUnequipWarningSetup() = default;
    virtual void SetupItems(std::string title,
                            std::vector<std::shared_ptr<EquipmentItem>> toBeUnEquippedItems,
                            std::function<void()> okAction) = 0;
};

class UIWindowCommandersFullscreenSetup {
  public:
    virtual ~UIWindowCommandersFullscreenSetup() = default;
    virtual void SetSkillPoints() = 0;
    virtual void SetFirstUnlockedCommander(ItemRarity rarity) = 0;
    virtual void SetFirstUnlockedCommander(std::shared_ptr<Item> item) = 0;
};

class UIWindowInventorySetup {
  public:
    // The inventory window's views, owned by the items subsystem.
    using WindowType = InventoryWindowType;
    static constexpr WindowType kNoWindow = static_cast<WindowType>(0);
    virtual ~UIWindowInventorySetup() = default;
    // The window's StartWindow: the view to show when the screen is shown.
    virtual void SetStartWindow(WindowType startWindow) = 0;
    virtual void ScrollToItem(std::shared_ptr<Item> item, WindowType showWindow) = 0;
};

class UIWindowAvAMiniMapSetup {
  public:
    virtual ~UIWindowAvAMiniMapSetup() = default;
    virtual void Set(std::int32_t kingdomId, KingdomType kingdomType) = 0;
};

class UIWindowMissionsSetup {
  public:
    enum class MissionsTab : std::int32_t {
        None = 0,
        Town = 1,
        DailyTasks = 2,
        Commander = 3,
        Alliance = 4,
        Vip = 5
    };
    virtual ~UIWindowMissionsSetup() = default;
    virtual void ForceAndSetTab(MissionsTab tab) = 0;
};

class UIModalAllianceMembersSetup {
  public:
    virtual ~UIModalAllianceMembersSetup() = default;
    // Only the modal's view type field (_viewType), without the set-up that SetViewType does.
    virtual void SetViewTypeField(AllianceWindowType type) = 0;
    virtual void SetViewType(AllianceWindowType type, std::int32_t allianceId) = 0;
};

class UIWindowResourcesSetup {
  public:
    virtual ~UIWindowResourcesSetup() = default;
    virtual void SetWindowForResources(std::int32_t selectedResource, std::uint32_t preselectedQuantity) = 0;
    virtual void SetWindowForItems(ItemCategoryTypeNames itemCategory, std::uint32_t preselectedQuantity) = 0;
};

class UIModalEventRankingsSetup {
  public:
    virtual ~UIModalEventRankingsSetup() = default;
    virtual void SetActiveEvent(GameEvent::EventScope eventScope, std::shared_ptr<GameEvent> gameEvent) = 0;
};

class UIWindowRallyDetailsSetup {
  public:
    virtual ~UIWindowRallyDetailsSetup() = default;
    // The window's rally field (_rally); the window draws it when it shows.
    virtual void SetRally(std::shared_ptr<Rally> rally) = 0;
};

class UIWindowEventCalendarSetup {
  public:
    virtual ~UIWindowEventCalendarSetup() = default;
    virtual void SetEventCalendar() = 0;
};

class UIWindowBlackMarketSetup {
  public:
    virtual ~UIWindowBlackMarketSetup() = default;
    virtual void Set() = 0;
};

class UIModalCommanderItemUpgradeSetup {
  public:
    virtual ~UIModalCommanderItemUpgradeSetup() = default;
    virtual void Set(std::shared_ptr<CommanderSupplyItem> commanderSupplyItem,
                     std::shared_ptr<SupplyItem> supplyItem) = 0;
    virtual void Set(std::shared_ptr<CommanderEquipmentItem> commanderEquipmentItem,
                     std::shared_ptr<EquipmentItem> equipmentItem) = 0;
};

class UIModalSendResourcesSetup {
  public:
    virtual ~UIModalSendResourcesSetup() = default;
    virtual void Set(std::shared_ptr<AllianceMember> allianceMember) = 0;
};

class UIWindowCommanderAutoEquipSetup {
  public:
    // The commander items window's view (UIWindowCommanderItems::CommanderItemType).
    enum class CommanderItemType : std::int32_t { Equipment = 0, Preset = 1, Supply = 2 };
    virtual ~UIWindowCommanderAutoEquipSetup() = default;
    virtual void Setup(std::shared_ptr<Commander> selectedCommander, CommanderItemType viewType,
                       CommanderPurpose::PurposeType commanderPurposeType) = 0;
};

class UIWindowCommanderUpgradeSetup {
  public:
    virtual ~UIWindowCommanderUpgradeSetup() = default;
    virtual void SetupForIncreaseRank(std::shared_ptr<Commander> commander) = 0;
    virtual void SetupForIncreaseLevel(std::shared_ptr<Commander> commander) = 0;
};

class UIWindowCommanderPromoteResultSetup {
  public:
    enum class PopupType : std::int32_t { TalentUpgrade = 0, CommandePromote = 1 };
    virtual ~UIWindowCommanderPromoteResultSetup() = default;
    virtual void Setup(PopupType type, std::shared_ptr<Commander> cmd, std::int32_t talentSlotIndex,
                       std::int32_t previousLevel, std::int32_t talentUnlockedSlot) = 0;
};

}  // namespace bluegray
