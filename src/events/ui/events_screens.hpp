// The screens an event row opens, by name, with their set-up interfaces and openers: the
// how-it-works and how-to-get-points modals, the rankings and rewards modals, the alliance-versus-alliance
// details, and the shop, piggy-bank and VIP-shop windows the row shows by name. Until their own
// screens exist the names have placeholder screens, which the openers show with the set-up logged.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "events/ports/events_windows.hpp"
#include "events/ui/how_it_works_pages.hpp"
#include "model/state/game_event.hpp"

namespace bluegray {

class SceneObject;
enum class EventRewardType : std::int32_t;

namespace events_screens {

inline constexpr const char* HowItWorks = "Modal - How It Works";
inline constexpr const char* HowToGetPoints = "Modal - Event How To Get Points";
inline constexpr const char* Rankings = "Modal - Event Rankings";
inline constexpr const char* Rewards = "Modal - Event Rewards";
inline constexpr const char* MemberListing = "Event - Member Listing";
inline constexpr const char* AvADetails = "Modal - AvA Event Details";
inline constexpr const char* ShopEvent = "ShopEvent Window";
inline constexpr const char* PiggyBank = "Piggybank Event Window";
inline constexpr const char* VipShopInventory = "Vip Shop Inventory";

// The modals' set-ups.
class HowItWorksSetup {
  public:
    virtual ~HowItWorksSetup() = default;
    virtual void Set(std::shared_ptr<GameEvent> gameEvent, const std::string& eventType,
                     std::function<void()> action, const std::string& buttonLabel) = 0;
    // A fixed page of a map or profile feature (how_it_works::ModalType, Event excluded).
    virtual void SetFixedPage(how_it_works::ModalType type, const std::string& param) = 0;
    virtual void SetMiniWonderEvent() = 0;
};
class HowToGetPointsSetup {
  public:
    virtual ~HowToGetPointsSetup() = default;
    virtual void SetData(std::shared_ptr<GameEvent> gameEvent) = 0;
};
class RankingsSetup {
  public:
    virtual ~RankingsSetup() = default;
    virtual void Setup(GameEvent::EventScope eventScope, std::shared_ptr<GameEvent> gameEvent) = 0;
};

class RewardsSetup {
  public:
    virtual ~RewardsSetup() = default;
    virtual void SetAsEvent(std::uint32_t userPosition, std::uint32_t alliancePosition) = 0;
    virtual void SetAsReferral() = 0;
};

// The rankings modal's leaderboard claim (UIModalEventRankings::ClaimEventLeaderBoard): it claims
// for its selected event and updates the pressed claim button.
class RankingsClaim {
  public:
    virtual ~RankingsClaim() = default;
    virtual void ClaimEventLeaderBoard(const std::string& kvkScope, SceneObject* button) = 0;
};

// ScreenManager::OpenEventModalHowItWorks: "ava" shows the alliance-versus-alliance event with a
// button to its rules article, "miniWonders" the mini-wonder page, any other type the event page.
void OpenEventModalHowItWorks(std::shared_ptr<GameEvent> gameEvent, std::string eventType,
                              std::function<void()> action, std::string buttonLabel);
// ScreenManager::OpenModalHowItWorks: a fixed page; Event fills nothing.
void OpenModalHowItWorks(how_it_works::ModalType type, std::string param = {});
// The setting of the alliance-versus-alliance rules article's address (default: the product
// website's support page of the event).
inline constexpr const char* AvaRulesAddressKey = "avaRulesAddress";
std::string AvaRulesAddress();
// The duel page's button: the rules article of the alliance-versus-alliance event in the browser
// (nothing without an address).
void OpenAllianceDuelRules();
void OpenModalEventHowToGetPoints(std::shared_ptr<GameEvent> gameEvent);
void OpenEventRankingsModal(GameEvent::EventScope eventScope, std::shared_ptr<GameEvent> gameEvent);
void OpenAvaEventDetailsModal();
// ScreenManager::OpenModalEventRewards: the referral rewards, or the prizes of the rankings modal's
// selected event with the player's and the alliance's places (0: unranked).
void OpenModalEventRewards(EventRewardType rewardType, std::uint32_t userPosition,
                           std::uint32_t alliancePosition);

}  // namespace events_screens
}  // namespace bluegray
