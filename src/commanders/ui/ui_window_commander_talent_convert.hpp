// The conversion of universal talent parts into one talent's parts ("Modal - Convert Commander
// Talent"): the parts bar, the missing parts, the universal and the talent parts owned, and the
// minus, amount field, plus, needed-amount and confirm controls. Confirm uses the universal part
// item for the talent's part item; the item push redraws the window. Main thread only.
//
// Points of attention:
// - The selection lives for one showing; every change of the inventory redraws while shown.
// - A talent part without a universal counterpart shows its own parts only; nothing converts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "commanders/ui/commander_talent_window_rules.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Commander;
class CommanderTalent;
class CommanderTalentHelper;
class CommanderWindowTalentSlot;
class InputField;
class Slider;
class Text;
class TooltipTrigger;

// What another window needs to hand a talent slot to the conversion.
class UIWindowCommanderTalentConvertSetup {
  public:
    virtual ~UIWindowCommanderTalentConvertSetup() = default;
    virtual void Setup(std::shared_ptr<Commander> cmd, std::int32_t slotIndex) = 0;
};

class UIWindowCommanderTalentConvert : public BaseScreen, public UIWindowCommanderTalentConvertSetup {
  public:
    static constexpr const char* kScreenName = "Modal - Convert Commander Talent";

    std::shared_ptr<Commander> AttachedCommander;
    std::int32_t TalentSlotIndex = 0;
    std::shared_ptr<CommanderTalent> AttachedTalent;
    std::int32_t UniversalItemId = 0;  // 0: none
    talent_windows::Conversion counts{0, std::nullopt, std::nullopt};

    Weak<Slider> talentSlider;
    Weak<Text> talentPartsLabel, neededItemsToUpgradeLabel, ownedUniversalTalentItemsLabel,
        ownedUniversalTalentItemsCountLabel, ownedTalentItemsLabel, ownedTalentItemsCountLabel,
        amountNeededButtonLabel;
    Weak<CommanderWindowTalentSlot> HeaderTalentSlot, ownedTalentItemSlot;
    Weak<CommanderTalentHelper> ownedUniversalTalentItemSlot;
    Weak<TooltipTrigger> universalItemTooltip;
    Weak<Button> minusButton, plusButton, amountNeededButton, confirmButton, closeButton;
    Weak<InputField> universalItemsInputField;

    void Setup(std::shared_ptr<Commander> cmd, std::int32_t slotIndex) override;
    void Refresh();
    void OnMinusPressed();
    void OnPlusPressed();
    void OnSetAmountPressed();
    void OnConfirmPressed();
    void OnChangeInputFieldText(const std::string& text);

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void SetupButtons();
    Subscription itemsRefreshed_;
};

}  // namespace bluegray
