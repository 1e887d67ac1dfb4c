// What the queue displays ask of the game around them: the city's builders and buildings, the
// research queues, the troops waiting in the hospital and the prison camp, the tavern's free chests,
// the alliance's donation chances, the reinforcements sent, the VIP's free speed-up, the video-ad
// pacing, the metrics, and the places a row's button leads to that belong to other subsystems.
//
// The default answers read the shared game model where it holds the data, and otherwise give the
// answer of a game without that subsystem (no free chest, no reinforcement, five free speed-up
// minutes); the donation chances are the alliance research's, through its port. The HUD module installs the
// default; tests install their own. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/engine/process_hook.hpp"
#include "hud/ports/hud_alliance_research_port.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/tavern_state.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

// One reinforcement the player has sent, as the row shows it.
struct QueueReinforcement {
    std::int32_t WonderId = 0;
    std::string WonderName;   // the wonder's name when WonderId is above 0
    std::string PlayerName;   // the reinforced player's name otherwise
    std::string Coordinates;  // the display coordinates with their kingdom
};

class QueueDisplaySources {
  public:
    virtual ~QueueDisplaySources() = default;

    // --- city
    virtual std::int32_t NrOfBuilders() const;
    // No building of the city but tile 2's and the gold mines can go up a level (the city's rule).
    virtual bool BuildingsMaxLevelReached() const;
    // The tile of the highest-level building of the kind (first in tile order), none when unbuilt.
    virtual std::optional<std::int32_t> GetBuildingTileId(std::int32_t buildingType) const;
    virtual void RefreshCityTileAnimations() {}
    // Highlights the building of the first city quest of category Build (switching to the city
    // first when the map is shown, half a second before the highlight); nothing without such a
    // quest. Runs on the controller's routine host.
    virtual void ShowBuilding();

    // --- research
    virtual std::int32_t AvailableResearchesQueues() const;
    // Every research with a maximum level has reached it (true as well when none has one).
    virtual bool ResearchesMaxLevelReached() const;

    // --- troops
    virtual bool HasInjuredTroops() const;
    virtual bool HasImprisonedTroops() const;

    // --- tavern
    // The tavern's answers (HudTavernPort).
    virtual bool HasTavernChests() const;
    // The first chest of the kind can be opened for free now.
    virtual bool IsTavernChestAvailableFree(TavernState::ChestKind kind) const;
    virtual bool NewTavernEnabled() const;
    virtual void OpenTavernWindow();

    // --- alliance
    // The player is in an alliance and the donation state is known (the alliance research's answers).
    virtual bool HasAllianceDonations() const;
    virtual DonationChances AllianceDonationChances() const;
    // The game's donations timer: dropped, or started from the chances (it shows itself).
    virtual void CancelDonationsTimer();
    virtual bool HasDonationsTimer() const;
    virtual void StartDonationsTimer();
    virtual void OpenAllianceResearchWindow();
    virtual bool IsInAlliance() const;
    // Asks the alliance for help on the timer.
    virtual void RequestHelp(const std::shared_ptr<QueueTimer>& timer);

    // --- marches
    // The game's reinforcements sent, in their order.
    virtual std::vector<QueueReinforcement> ReinforcementsSent() const;
    virtual std::int32_t ActiveMarchesCapacity() const;
    // The game's start timer of the rally, refreshed to the longest time a member still needs and
    // shown again.
    virtual void RefreshStartRallyTimer(const std::shared_ptr<Rally>& /*rally*/) {}
    // The rally's details when the game still lists it, else the hall of war's rally window.
    virtual void OpenRallyDetails(const std::shared_ptr<Rally>& rally);
    // The map at the gathering's place (its display kingdom and position); nothing for a gathering
    // the game does not list.
    virtual void GoToGathering(std::uint64_t gatheringId);
    virtual void OpenMarchMenu();

    // --- items and store
    // The minutes left at which a building upgrade finishes for free: the VIP level's while VIP is
    // active, else 5.
    virtual std::int32_t FreeSpeedUpMinutes() const;
    // Finishes the timer through the items' free speed-up.
    virtual void UseFreeSpeedUp(const std::shared_ptr<QueueTimer>& timer);
    virtual void OpenSpeedUpWindow(const std::shared_ptr<QueueTimer>& timer);
    // The time since the last video ad has reached the game's interval.
    virtual bool CanShowVideoAd() const;
    virtual std::int32_t VideoAdsMinTimer() const;

    // --- game
    virtual bool IsGameTutorialActive() const;
    virtual bool IsGameTutorialCompleted() const;
    virtual bool IsCityViewActive() const;
    virtual bool IsMapViewActive() const;
    virtual bool IsDsk() const;
    // The game is loaded and the player has chosen a side.
    virtual bool IsPlayerReady() const;
    virtual bool GameLoaded() const;
    virtual bool HasPlayer() const;
    virtual void LogMetric(const std::string& name, const JsonObject& parameters);
    // Shows a canvas screen (forced when asked).
    virtual void ShowScreen(const std::string& name, bool force);
    virtual void HideAllAndShow(const std::string& name);
    virtual void Toast(const std::string& title, const std::string& text, const std::string& icon);

    // The sources the displays use: the installed ones (a test's hook), else the defaults.
    static QueueDisplaySources& Current();
    static inline ProcessHook<QueueDisplaySources*> Installed{"QueueDisplaySources::Installed"};

  private:
    Routine IShowBuilding();
};

}  // namespace bluegray
