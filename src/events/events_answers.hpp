// What the events domain answers: the event list's load and the main screens' event refresh, and
// the event-wide buffs of the event in force (Game::EventGlobalBuff), and the themed monster names
// of the map's battle reports and of the store's monster growth fund, whether the battle-pass
// details are open, and the ranking rows' leaderboard claim, and the kingdom tests of the super
// wonder and kingdom-versus-kingdom events, and the texts of the mail's report of event tokens received.
// Provided by EventsModule.
// Main thread only.
#pragma once

#include "core/ports/events_port.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "events/ports/monster_names_port.hpp"
#include "items/ports/item_events_port.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "ui/ports/event_rankings_port.hpp"

namespace bluegray {

class EventsAnswers final : public EventsPort,
                            public GlobalBuffsPort,
                            public MapEventTermsPort,
                            public EventRankingsPort,
                            public ItemEventsPort,
                            public EventKindsPort,
                            public MonsterNamesPort {
  public:
    bool IsBattlePassEventDetailsOpen() const override;
    Task<> LoadEvents() override;
    void UpdateEventsInterface() override;
    void OpenEventsWindow(std::int32_t eventId) override;

    bool CanUseGlobalBuffs() const override;
    std::vector<Buff> GlobalBuffs() const override;
    float GetGlobalBuffsValue(std::string_view bonusName, float current) const override;
    bool HasGlobalBuffs() const override;
    bool IsSuperWonderBuffs() const override;
    bool ShowsSuperKingdomButton() const override;
    bool HasTeleportBuff() const override;
    bool HasNoForestSlowBuff() const override;

    std::string MonsterTermTranslation(const std::string& baseText, std::int32_t eventTheme,
                                       bool isSuperKingdom) const override;
    // The growth fund rows' monster of a level, named in the current theme.
    std::string MonsterNameByLevel(std::int32_t level) const override;
    std::string MonsterName(std::int32_t eventTheme, bool isSuperKingdom) const override;
    std::string MonsterPicture(std::int32_t eventTheme, std::int32_t monsterType,
                               std::int32_t monsterKingdomType) const override;
    FigureLook MonsterFigure(std::int32_t monsterType, bool isSuperKingdom) const override;
    FigureLook GuardianFigure() const override;
    FigureLook MonumentFigure() const override;
    bool IsOutlander(std::int32_t realKingdomId) const override;
    bool IsSuperWonderOutlander(std::int32_t realKingdomId) const override;
    bool CanTeleportInto(std::int32_t realKingdomId) const override;
    void OpenModalHowItWorks(std::int32_t page, const std::string& param) override;

    // The super wonder's and the kingdom-versus-kingdom event's kingdom tests.
    bool UserIsLocatedInSuperWonderKingdom() const override;
    bool IsInvolvedInKvK(std::int32_t realKingdomId) const override;

    // The rankings modal's leaderboard claim, passed on to the modal when it is registered.
    void ClaimEventLeaderBoard(const std::string& kvkScope, SceneObject* button) override;

    // The kinds of the domains above: GameEventLoading's, UIEventListing's, the reader's and the
    // event screens' of the same names.
    void SetCreator(std::string_view scope, Creator creator) override;
    void SetLeaderboardPrizeHook(std::string_view scope, LeaderboardPrizeHook hook) override;
    void SetPartsHook(GameEvent::EventScope scope, PartsHook hook) override;
    void SetInterfaceRefreshHook(std::function<void()> hook) override;
    void ReadGameEvent(GameEvent& event, const JsonNode& entry) override;
    Task<bool> ClaimEventReward(std::int32_t eventId, std::int32_t prizeId, std::string kvkType) override;
    Task<bool> ClaimEventLeaderboard(std::int32_t eventId, std::string kvkType, bool markAsClaimed) override;
    void OnClaimedGameEventRewards() override;
    const GameEventComponent* UserEventDetails(const GameEvent& event) const override;
    void ShowEventVideoAd(std::int32_t eventId, std::string eventType) override;
    bool AreEventAdsAvailable() const override;
    void OpenEventModalHowItWorks(std::shared_ptr<GameEvent> gameEvent, std::string eventType,
                                  std::function<void()> action, std::string buttonLabel) override;
    void OpenEventRankingsModal(GameEvent::EventScope eventScope,
                                std::shared_ptr<GameEvent> gameEvent) override;

    // The mail's token report: SpecialEventHandler's texts of the same names.
    std::string ShopEventReportTitle(const std::optional<ReportToken>& common,
                                     const std::optional<ReportToken>& rare) const override;
    std::string ShopEventReportSubtitle(std::string_view source, std::int32_t eventTheme,
                                        std::string_view itemTitle, bool isSuperKingdom) const override;
    bool ShopEventSourceHasSpecialSuffix(std::string_view source) const override;
    std::string StoreDecoration(std::int32_t eventTheme, bool wide) const override;
    std::string StoreBackground(std::int32_t eventTheme) const override;
    void CloseEventPassPurchaseAfterPurchase() override;
    void RefreshPiggyBankAfterPurchase() override;
};

}  // namespace bluegray
