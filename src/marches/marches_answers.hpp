// What the marches answer today: the troops out on the player's marches and gatherings (for the
// troop counts), and the marches the kingdom map hands over from its zone contents and march
// refreshes, kept by march id until the march figures take them, dropped when the map is left or
// the game resets; the march-slot capacity after the castle, the research or VIP changed; the rally
// tables; the player's embassy and reinforcements. The items' questions of kings and incoming
// marches keep their neutral answers. The map's marches
// also go to the march figures (MarchManager) while the kingdom view exists. Provided by the marches
// module; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "city/ports/city_marches_port.hpp"
#include "city/ports/city_watchtower_port.hpp"
#include "core/ports/marches_port.hpp"
#include "hud/ports/hud_rally_windows_port.hpp"
#include "items/ports/item_marches_port.hpp"
#include "map/ports/map_march_windows_port.hpp"
#include "map/ports/map_marches_port.hpp"
#include "marches/core/march_cache_resource.hpp"
#include "marches/ports/alliance_reinforce_port.hpp"
#include "marches/ports/march_slots_port.hpp"
#include "military/ports/military_marches_port.hpp"

namespace bluegray {

class MarchesAnswers final : public military::MilitaryMarchesPort,
                             public MapMarchesPort,
                             public MarchesPort,
                             public ItemMarchesPort,
                             public CityMarchesPort,
                             public CityWatchtowerPort,
                             public MapMarchWindowsPort,
                             public HudRallyWindowsPort,
                             public MarchSlotsPort {
  public:
    // MarchManager::HasActiveMarches.
    bool HasActiveMarches() const override;
    std::vector<MarchFigure> MarchFigures() const override;

    // The windows the map's tile popups open, and the march slots they check.
    void ShowAttackWindow(March::Type type) override;
    void ShowRallyFortWindow(std::int32_t fortLevel) override;
    void ShowRallyWindow() override;
    void StartScout() override;
    void ShowGatherWindow(bool isResourceCenter) override;
    void ShowSelectMarchWindow(March::Type type) override;
    void ShowMonumentGatherWindow(std::int32_t neededLoad, std::int32_t expireAt) override;
    void RecallGathering(std::uint64_t gatheringId) override;
    void StartTeleport() override;
    void ShowReinforceStatus(GridVector target) override;
    std::int32_t NrOfAvailableMarchesLeft() const override;
    // The send-resources modal, for the city's marketplace and the map's castle popup alike.
    void OpenSendResourcesModal(std::shared_ptr<AllianceMember> allianceMember) override;

    // The rally tables (marches/rallies/): the rally list of a login, the defensive rallies the
    // watchtower and a new shield ask about.
    Task<> LoadRallies() override;
    std::vector<WatchtowerRally> DefensiveRallies() const override;
    bool DefensiveRalliesOnUser() const override;

    // The watchtower's rows (marches/core/incoming_marches.hpp) and the details modal they open.
    std::vector<WatchtowerMarch> IncomingMarches() const override;
    std::string WonderName(std::int32_t type) const override;
    void ShowIncomingMarchDetails(const WatchtowerMarch& march) override;
    // The map at the player's own march that the incoming one is heading for, where it stands now.
    void GoToMarch(const WatchtowerMarch& march) override;
    void ShowPreparingRallyDetails(const WatchtowerRally& rally) override;
    // The queue display's rally row.
    void OpenRallyDetailsWindow(const std::shared_ptr<Rally>& rally) override;

    // Game::UpdateMarchesCapacity, for the castle (city) and the march-slot research (military).
    void UpdateMarchesCapacity(Game& game) override;
    // UIManager::OpenRallyWindowWithTab: the troop selection takes its fort from the selected rally,
    // and the hall of war's rally window shows on the tab.
    void OpenRallyWindowWithTab(std::int32_t rallyType) override;

    // The reinforcements (marches/reinforcements/): the embassy of a new level, the groups in the
    // player's city, sending them all home before the embassy goes, and the login's reset.
    std::shared_ptr<EmbassyBuildingDetails> MakeEmbassyDetails(std::int32_t level) override;
    std::int32_t ReceivedReinforcementsCount() const override;
    std::int64_t ReceivedReinforcementsTroops() const override;
    std::int64_t EmbassyTroopCapacity() const override;
    Task<> SendReinforcementsHome() override;
    void ClearReinforcements() override;

    // The player's own marches of the kinds that forbid a shield, the rallies that count as marches
    // and every reinforcement sent; and all of the player's marches.
    std::int32_t MarchesForbiddingShield() const override;
    std::size_t PlayerMarchesCount() const override;

    std::vector<const JsonNode*> MarchAndGatheringTroops() const override;

    // A march of the same id is replaced.
    void AddMarch(const JsonNode& march) override;
    // Also the controller's and the cell subscription's (MarchesPort::ClearMarches).
    void ClearMarches() override;
    void CleanMarchesNotInView(map_cells::CellPoint first, map_cells::CellPoint second) override;
    void SetSpriteCollidersState(bool on, Vector3 viewCentre) override;
    bool SelectMarch(const SceneObject& hit) override;

    // The map's marches, in the order they first arrived.
    const std::vector<std::shared_ptr<MarchCacheResource>>& MapMarches() const { return mapMarches_; }

  private:
    std::vector<std::shared_ptr<MarchCacheResource>> mapMarches_;
};

// The alliance's members list reinforces a member's castle through the reinforce status popup.
class MarchesAllianceAnswers final : public AllianceReinforcePort {
  public:
    void ShowReinforceStatus(const GridVector& coordinates) override;
    void CheckMarchMenuButton() override;
};

}  // namespace bluegray
