// The sources of one talent's parts ("Modal - Commander Talent How To Get"): the talent with its
// level, its parts bar, and one row with a go button per source of its part item, in the item's
// order. Main thread only.
//
// Points of attention:
// - The rows are made each time it becomes active and removed when it hides.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Commander;
class CommanderTalent;
class CommanderWindowTalentSlot;
class ScrollRect;
class Slider;
class Text;

class UIWindowCommanderTalentsHowToGet : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Commander Talent How To Get";

    std::shared_ptr<Commander> AttachedCommander;
    std::int32_t TalentSlotIndex = 0;
    std::shared_ptr<CommanderTalent> AttachedTalent;

    Weak<ScrollRect> itemsScrollRect;
    Weak<Slider> talentSlider;
    Weak<Text> talentPartsLabel;
    Weak<CommanderWindowTalentSlot> TalentSlot;
    Weak<Button> closeButton;

    void Setup(std::shared_ptr<Commander> cmd, std::int32_t slotIndex);
    void Draw();

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void ClearRows();
};

}  // namespace bluegray
