// What a domain with an event kind of its own asks of the events: the kind's record built for its
// scope from the event list, the leaderboard prize marks of that scope, the prize parts the event
// rows show for it, the base event read from an entry, the prize claims its screens make and the
// event modals they open, a player event's own part and rewarded video, and the texts of the mail's report of
// event tokens received. Provided by the events subsystem; without it no hook is kept, an entry reads
// nothing, a claim is refused, no modal opens, no part or video is known and the token report's texts are
// empty. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/state/game_event.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"

namespace bluegray {

class GameEventComponent;
class Item;

// The participation parts of an event of a scope whose kind lives elsewhere.
struct EventRowParts {
    const GameEventComponent* solo = nullptr;
    const GameEventComponent* alliance = nullptr;
    const GameEventComponent* kingdom = nullptr;
    const GameEventComponent* active = nullptr;  // the part whose prizes the row shows
};

class EventKindsPort {
  public:
    using Creator = std::function<std::shared_ptr<GameEvent>(const JsonNode& entry)>;
    // Sets or clears the claimable leaderboard prize of the part `kvkType` selects.
    using LeaderboardPrizeHook =
        std::function<void(GameEvent& event, std::string_view kvkType, bool claimable)>;
    using PartsHook = std::function<EventRowParts(const GameEvent& event)>;

    virtual ~EventKindsPort() = default;

    // The event list's creation hook, leaderboard prize hook and row parts of a scope; an empty
    // function takes the hook back.
    virtual void SetCreator(std::string_view /*scope*/, Creator /*creator*/) {}
    virtual void SetLeaderboardPrizeHook(std::string_view /*scope*/, LeaderboardPrizeHook /*hook*/) {}
    virtual void SetPartsHook(GameEvent::EventScope /*scope*/, PartsHook /*hook*/) {}
    // What the events' interface refresh (UpdateEventsInterface) also runs for a kind's own
    // widgets; an empty function takes it back.
    virtual void SetInterfaceRefreshHook(std::function<void()> /*hook*/) {}

    // Fills `event` from one server entry as the event list reads every event.
    virtual void ReadGameEvent(GameEvent& /*event*/, const JsonNode& /*entry*/) {}

    // True when the server accepted the claim.
    virtual Task<bool> ClaimEventReward(std::int32_t /*eventId*/, std::int32_t /*prizeId*/,
                                        std::string /*kvkType*/) {
        co_return false;
    }
    virtual Task<bool> ClaimEventLeaderboard(std::int32_t /*eventId*/, std::string /*kvkType*/,
                                             bool /*markAsClaimed*/) {
        co_return false;
    }
    virtual void OnClaimedGameEventRewards() {}

    // The player's own part of a player event (its prizes and points), or none for an event of
    // another kind.
    virtual const GameEventComponent* UserEventDetails(const GameEvent& /*event*/) const { return nullptr; }
    // The event's rewarded video (placement "Event" + `eventType`), whose reward the events claim
    // once it was watched to the end; and whether a video is ready to show.
    virtual void ShowEventVideoAd(std::int32_t /*eventId*/, std::string /*eventType*/) {}
    virtual bool AreEventAdsAvailable() const { return false; }

    // The how-it-works modal of `eventType` for `gameEvent`, and the rankings modal of a scope.
    virtual void OpenEventModalHowItWorks(std::shared_ptr<GameEvent> /*gameEvent*/, std::string /*eventType*/,
                                          std::function<void()> /*action*/, std::string /*buttonLabel*/) {}
    virtual void OpenEventRankingsModal(GameEvent::EventScope /*eventScope*/,
                                        std::shared_ptr<GameEvent> /*gameEvent*/) {}

    // The token report's texts: the title with the common and rare tokens' amounts and names, the
    // subtitle of a source (first letter upper-cased) in an event theme with a token's title, and
    // whether a source's subtitle takes the event's theme.
    struct ReportToken {
        std::shared_ptr<Item> item;
        std::uint64_t amount = 0;
    };
    virtual std::string ShopEventReportTitle(const std::optional<ReportToken>& /*common*/,
                                             const std::optional<ReportToken>& /*rare*/) const {
        return {};
    }
    virtual std::string ShopEventReportSubtitle(std::string_view /*source*/, std::int32_t /*eventTheme*/,
                                                std::string_view /*itemTitle*/,
                                                bool /*isSuperKingdom*/) const {
        return {};
    }
    virtual bool ShopEventSourceHasSpecialSuffix(std::string_view /*source*/) const { return false; }
    // The store's decoration sprite of an event theme (the wide one for a place wider than 650);
    // empty for a theme without store decorations.
    virtual std::string StoreDecoration(std::int32_t /*eventTheme*/, bool /*wide*/) const { return {}; }
    // The store's background sprite of an event theme ("{theme}-background" and its shared forms).
    virtual std::string StoreBackground(std::int32_t /*eventTheme*/) const { return {}; }
    // After a store purchase went through: the event pass's purchase modal, when it shows, closes
    // (the screen manager hides its current screen); the piggy-bank window, when it shows, counts
    // as not seen and raises its opening event, so the events button and bubbles recount.
    virtual void CloseEventPassPurchaseAfterPurchase() {}
    virtual void RefreshPiggyBankAfterPurchase() {}
};

}  // namespace bluegray
