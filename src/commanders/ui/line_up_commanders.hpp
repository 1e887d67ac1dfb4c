// The commanders' answer to the profile's line-up: the line-up positions on the owned commanders,
// the slot cards and the horizontal picker in its line-up mode. Main thread only.
#pragma once

#include "commanders/ports/line_up_commanders_port.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray {

class LineUpCommanders final : public LineUpCommandersPort {
  public:
    LineUp OwnLineUp() const override;
    void SetOwnLineUp(const LineUp& lineUp) override;
    std::optional<Card> CommanderCard(std::uint32_t id, PlayerSide side, std::int32_t level,
                                      std::int32_t rank) const override;
    SceneObject* ShowLineUpPicker(SceneObject& parent,
                                  std::function<void(std::uint32_t, bool)> onChosen) override;
    void HideLineUpPicker(SceneObject& parent) override;
    bool ShowLineUpPortrait(Image& picture, std::uint32_t id, PlayerSide side) override;

  private:
    Subscription pickerChoice_;
};

}  // namespace bluegray
