// The troop upgrade modal ("Modal - Upgrade Troops"): retrains troops of one kind into the highest
// tier of their type that the player has researched. It shows both kinds, the amount on a slider,
// the extra resources and time the upgrade costs over training the source, and its gold price, and
// starts the upgrade over time or at once (a training of the target tier that names the source).
//
// Points of attention:
// - Needed amounts are the per-troop extra x amount in 64 bits, so a total above 2^32 never wraps
//   into an affordable amount; a resource whose row is hidden needs nothing.
// - The start amount never exceeds the troops at hand or the training capacity, and is at least 1
//   for each resource even when the player cannot afford one troop.
// - The barracks sets the troop after asking for the screen; whichever comes last fills the modal.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "city/ports/military_screens.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {
class Button;
class Slider;
class Text;
}  // namespace bluegray

namespace bluegray::military {

class Troop;
class UIBarracksTroopItem;
class UIResourceHelper;

class UIModalUpgradeTroops : public BaseScreen {
  public:
    static constexpr const char* kScreenName = military_screens::UpgradeTroops;

    std::shared_ptr<Troop> _currentTroop;
    std::shared_ptr<Troop> _upgradeTroop;
    std::function<void()> _onUpgrade;
    std::map<std::int32_t, std::uint32_t> _resourceOfTypeForOneTroop;
    std::uint32_t _healGoldCost = 0;
    Weak<UIBarracksTroopItem> _currentTroopItem, _upgradeTroopItem;
    Weak<Slider> _slider;
    Weak<Button> _minus, _plus, _upgradeButton, _instantUpgradeButton;
    Weak<Text> _trainTime, _instantTrainCost;
    std::vector<Weak<UIResourceHelper>> _resourcesIdUiRelation;  // index = resource id, 0 empty

    void Set(std::shared_ptr<Troop> troop, std::function<void()> onUpgrade);
    void CalculateResourceOfTypeForOneTroop(bool setMaxUpgradeAmount);
    std::uint32_t GetResourceForOneTroop(std::int32_t resourceId) const;
    void SetMaxTrainAmount();
    void SetRequirements();
    std::int32_t GetTrainTime(std::uint32_t amount) const;
    void UpgradeTroops();
    void InstantUpgradeTroops();
    void RefreshResourcesNeededToTrain();
    void OnGoldAmountChange(std::uint32_t gold);
    void OnMinusPressed();
    void OnPlusPressed();

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    void Fill();
    std::uint32_t Amount() const;
    void Close();

    Subscription itemPurchases_;
    Subscription goldUpdates_;
};

}  // namespace bluegray::military
