// The VIP window "VIP": one VIP level at a time (the player's own unless an opener asked for
// another), with buttons to the levels below and above, the level's benefits (those the level
// below lacks first, marked new), the points still missing for a level above the player's, the
// player's level panel with today's points, the panel of today's and tomorrow's points, the
// activation button with the VIP time left, and the level's daily and VIP chests. It registers
// itself in the service locator while it exists. Main thread only.
//
// Points of attention:
// - While shown it refreshes on each change of the VIP data and once a second (the time left).
// - The level an opener asked for (SetSpecificLevel) holds for the next show only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/widgets/copy_references.hpp"
#include "store/vip/vip_rules.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;
class UIVipLevelChest;
class UIVipMyLevelHelper;
class UIVipTodaysPoints;

// A row of the benefits list; its copies point at their own texts.
class UIVipBonusRowListing final : public Component, public ICopyRetargetable {
  public:
    Weak<Text> _bonusName, _bonusValue;
    Weak<SceneObject> _newBadge;
    void SetData(const VipLevelBenefit& benefit, std::int32_t index);
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
};

class UIWindowVip final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = store_screens::Vip;
    static constexpr float kRowHeight = 77;

    Weak<Text> _selectedVipTitle, _activateVipButtonLabel, _activeVipLabel;
    Weak<SceneObject> _rows;
    Weak<UIVipBonusRowListing> _bonusTemplate;
    Weak<UIVipMyLevelHelper> _myLevelHelper;
    Weak<UIVipLevelChest> _dailyChest, _vipChest;
    Weak<Button> _activateVipButton, _nextVipButton, _prevVipButton, _infoButton;
    Weak<UIVipTodaysPoints> TodaysPointsModal;
    float _rowHeight = kRowHeight;
    std::vector<VipLevelBenefit> _data;
    std::uint32_t _currentVipLevelNo = 0;
    std::uint32_t _specificVipLevelNo = 0;
    std::uint32_t _prevVipLevelNo = 0;

    std::uint32_t CurrentVipLevelNo() const;
    bool HasNotification() const;
    void SetSpecificLevel(std::uint32_t level) { _specificVipLevelNo = level; }
    void ResetSpecificVipLevel() { _specificVipLevelNo = 0; }
    void AfterPackPurchase();
    void SetLevel();
    void SetData();
    void SetLevelBenefits();
    void SetPrevNextButtonState();
    void UpdateActivateVipButton();
    void OnNextLevel();
    void OnPrevLevel();
    void OnActivateVip();
    void OnInfoButton();
    // The VIP activation prompt, with nothing to run on its cancel.
    void OpenGetTimeWindow();
    std::int32_t GetNumberOfCells() const { return static_cast<std::int32_t>(_data.size()); }

    static SceneObject* Build(SceneObject& parent);

    void OnShow() override;
    void OnHide() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void MoveTo(std::uint32_t level);
    void SetChests();
    void ReloadRows();
    void LoadTerms();
    Subscription vipData_, ticker_;
    std::vector<Weak<SceneObject>> rowObjects_;
    // The activation line's terms, looked up as the window shows (its every-second countdown then
    // allocates nothing).
    struct ActivationTerms {
        std::string Active, Activate, TimeLeft, Max;
    } terms_;
};

}  // namespace bluegray
