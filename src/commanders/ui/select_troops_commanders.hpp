// The commanders' answers to the select-troops window: the player's commanders with the bonus sums
// its choice compares, the avatar button of the chosen commander and the picker of the resting
// commanders (one picker at a time reports to the window). Main thread only.
#pragma once

#include "commanders/ports/select_troops_commanders_port.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray {

class SelectTroopsCommanders final : public SelectTroopsCommandersPort {
  public:
    std::vector<CommanderCard> Commanders(std::int32_t resourceBonusType) const override;
    std::uint32_t RealMarchSize(std::uint32_t size, std::uint32_t commanderId) const override;
    double RealTroopLoad(std::int32_t load, std::uint32_t commanderId) const override;
    float CommanderMarchRealSpeed(float speed, std::uint32_t commanderId, March::Type type,
                                  bool wonderMarch) const override;
    SceneObject* BuildCommanderButton(SceneObject& parent, std::uint32_t commanderId,
                                      std::function<void()> onTap) override;
    SceneObject* BuildCommanderTalents(SceneObject& parent, std::uint32_t commanderId) override;
    bool ShowCommanderPicker(SceneObject& parent, std::uint32_t selectedId,
                             std::function<void(std::uint32_t)> onSelected) override;
    void HideCommanderPicker(SceneObject& parent) override;

  private:
    Subscription pickerChoice_;
};

}  // namespace bluegray
