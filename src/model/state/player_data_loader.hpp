// The player data loader: reads the "player" object of the initGame reply, key by key in one fixed
// order, into the game model, the player record and the controller's per-login state. The keys a
// domain owns are read by that domain's readers (LoginDataReaders), each at its place in the same
// order, after the loader's own row of the key (a reader sees the model's part of it already set);
// the calls on subsystems outside the model go through the ports.
//
// Points of attention:
// - Each key is read on its own. A value the loader cannot use (a wrong shape, an unreadable date,
//   an id that is not a whole unsigned number, a number out of range) is reported for that key
//   (log, crash reporter and the returned issues), its row keeps its default, and every key after
//   it is still read. The server's bad value never ends the game start.
// - Copies into fixed-size slots are bounded: "buildings" beyond the 53 city tiles are ignored
//   and reported, never written past the end.
// - Rows 20, 25 and 59 ("allianceGifts", "facebookInviteTokens", "facebookInvites") append to what
//   their lists hold; the model's reset does not empty them.
// - The three events raised through a task (UpdateEventPoints, UpdateDailyTaskPoints,
//   UpdateUnreadThreads) are posted (PlayerLoaderEventsPort::Post), so they fire after the loader ends.
// - Main thread only, after the configuration of the same login has been taken in.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ports/player_loader_events_port.hpp"
#include "model/state/fb_gold.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// One value the loader could not use.
struct PlayerLoaderIssue {
    std::string key;    // the player object's key ("buildings", "blockedUsers", ...)
    std::string error;  // what was wrong with it
};

// The controller's and the account manager's state that the loader writes. The controller copies
// its own fields in before the load and takes them back after it.
struct PlayerLoginState {
    static constexpr std::size_t BuildingTileCount = 53;  // city tiles 0 to 52

    // GameManager
    bool shouldShowRateMyApp = false;
    bool playerHasGrowthFundPack = false;
    bool playerHasMonsterGrowthFundPack = false;
    bool shouldShowRateMyAppGift = true;
    bool isEquipmentUpgradeInProgress = false;
    bool isHealingTroopsInProgress = false;
    bool isLiberatingTroopsInProgress = false;
    bool isDailyQuestInProgress = false;
    bool isAllianceQuestInProgress = false;
    bool isVipQuestInProgress = false;
    bool isOnboardingTrainAvailable = false;
    bool isOnboardingResearchAvailable = false;
    Clock::TimePoint dateForDailyQuestsRefresh = kMinDateTime;
    Clock::TimePoint dateForAllianceQuestsRefresh = kMinDateTime;
    Clock::TimePoint dateForVipQuestsRefresh = kMinDateTime;
    std::int32_t activeTileId = -1;
    std::vector<std::int32_t> currentlyBuildingTileId;
    std::array<std::shared_ptr<Building>, BuildingTileCount> buildingTiles{};
    bool googleConnectCheckedThisSession = false;
    std::vector<FBGoldReceived> fbGoldReceived;

    // AccountManager
    bool IsFbAuthenticated = false;
    bool HasLinkedFacebook = false;
    bool IsAppleAuthenticated = false;
    bool IsGpAuthenticated = false;
    std::string AccountEmail;
};

class PlayerDataLoader {
  public:
    // TutorialABTest values.
    static constexpr std::int32_t AnimatedHand = 1, StaticHand = 2, NoIntro = 4, Intro = 5, NewTutorial = 6;

    PlayerDataLoader(Game& game, PlayerLoginState& state);

    // Reads the player object. Every issue is also logged and sent to the crash reporter.
    std::vector<PlayerLoaderIssue> LoadDataFromPlayer(const JsonNode& playerJSONNode);
    // The two construction timers (row 2 of the load).
    void GetPLAYERJsonSpecific(const JsonNode& playerJSONNode);

    const std::vector<PlayerLoaderIssue>& Issues() const { return issues_; }

  private:
    class Rows;
    void Report(std::string_view key, std::string_view error);
    // Runs the row of `key` at `place` (the domains' readers placed before it first); an exception is
    // reported for `key` and the load goes on.
    void Row(int place, std::string_view key, const std::function<void()>& read);
    // A key the loader looks up outside a row.
    void Looked(int place, std::string_view key);
    // Before a step at `place` that reads no key.
    void At(int place);
    bool EnsureProfile();

    Game& game_;
    PlayerLoginState& state_;
    std::vector<PlayerLoaderIssue> issues_;
    LoginDataDispatch* dispatch_ = nullptr;  // while LoadDataFromPlayer runs
};

}  // namespace bluegray
