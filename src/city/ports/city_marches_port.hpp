// What the city asks of marches and reinforcements: the marches capacity after the castle changed,
// the embassy's details at a level, the reinforcements received in the embassy and sending them
// home before the embassy is demolished, and the send-resources modal the marketplace opens for an
// ally. Provided by the marches subsystem; without it nothing changes, there are no
// reinforcements, sending them home ends at once and no modal opens. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "model/state/neighbour_records.hpp"
#include "platform/loop/task.hpp"

namespace bluegray {

class Game;
struct EmbassyBuildingDetails;

class CityMarchesPort {
  public:
    virtual ~CityMarchesPort() = default;

    // Game::UpdateMarchesCapacity: the march slots after the castle's level changed.
    virtual void UpdateMarchesCapacity(Game& /*game*/) {}
    // New embassy details of that embassy level.
    virtual std::shared_ptr<EmbassyBuildingDetails> MakeEmbassyDetails(std::int32_t level);
    // The reinforcements received: how many, and their troops together.
    virtual std::int32_t ReceivedReinforcementsCount() const { return 0; }
    virtual std::int64_t ReceivedReinforcementsTroops() const { return 0; }
    // The embassy's troop capacity (Game::EmbassyDetails).
    virtual std::int64_t EmbassyTroopCapacity() const { return 0; }
    // GameManager::ISendReinforcementsHome(0): every received reinforcement sent home.
    virtual Task<> SendReinforcementsHome();
    // "Modal - Send Resources" for the ally.
    virtual void OpenSendResourcesModal(std::shared_ptr<AllianceMember> /*allianceMember*/) {}
};

}  // namespace bluegray
