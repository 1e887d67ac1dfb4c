// The arena event's record: a game event of the arena scope with a players' part ("solo", its
// top 100 and milestone prizes) and an alliances' part ("alliance", its top 10 and milestone
// prizes), each present only when the entry has its key. No scope of the events list builds one
// yet: the record waits for the arena to be played. Main thread only.
#pragma once

#include <memory>

#include "model/state/game_event.hpp"
#include "model/state/game_event_component.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class BattleRoyaleGameEvent final : public GameEvent {
  public:
    explicit BattleRoyaleGameEvent(const JsonNode& entry);

    std::unique_ptr<GameEventComponent> SoloDetails;      // "solo"
    std::unique_ptr<GameEventComponent> AllianceDetails;  // "alliance"

    bool SoloParticipation() const { return SoloDetails != nullptr; }
    bool AllianceParticipation() const { return AllianceDetails != nullptr; }

    // Points and rank of each part back to 0.
    void ResetPoints() override;
};

}  // namespace bluegray
