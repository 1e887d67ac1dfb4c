/*
 * Lets the player turn a chosen number of troops into a higher tier, paying the difference in
 * resources and time, or gold to have it at once. Set picks the source and target troops, and Fill
 * works out the per-troop cost and puts the slider at a starting amount. From then on
 * SetRequirements is the one place that recomputes time, costs, gold price and the upgrade
 * buttons; slider moves, gold updates and item purchases all lead to it. The two upgrade actions
 * read the slider again and use the gold price that SetRequirements stored.
 */
#include "military/ui/ui_modal_upgrade_troops.hpp"

#include <algorithm>
#include <cmath>

#include "city/ports/military_city_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "military/troops/troop.hpp"
#include "military/troops/troop_catalogue.hpp"
#include "military/troops/troop_counts.hpp"
#include "military/troops/troop_operations.hpp"
#include "military/ui/barracks_training.hpp"
#include "military/ui/troop_ui_kit.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "model/items/bonuses.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::military {
namespace {

using namespace kit;
using namespace views;

// Both arrays hold the ids 1 to 5 once, matching the rows made in Build. An id missing from
// kNeedOrder would get no entry in the cost map and count as free.
constexpr std::int32_t kNeedOrder[] = {4, 2, 3, 1, 5};
constexpr std::int32_t kRowOrder[] = {4, 2, 1, 3, 5};

// A resource the game doesn't know counts as none owned.
std::uint64_t Owned(std::int32_t resourceId) {
    const auto resource = Game::Instance().getResource(resourceId);
    return resource ? resource->Amount() : 0;
}

// A resource absent from the troop's cost map costs nothing; find is used because operator[] would
// insert and can't be called on a const troop.
std::uint32_t NeedOf(const Troop& troop, std::int32_t resourceId) {
    const auto found = troop.ResourcesForTrain.find(resourceId);
    return found == troop.ResourcesForTrain.end() ? 0 : found->second;
}

// The training-speed bonus on n troops' time, the product held within the bonus function's range.
std::int32_t TrainingTime(std::uint32_t amount, std::uint32_t perTroop) {
    // Widened before multiplying: 100000 troops at 50000 each make 5000000000, which would wrap in
    // 32 bits and is instead held at 2147483647.
    const std::uint64_t product = std::uint64_t{amount} * perTroop;
    return Bonuses::Current()->GetTrainingRealTime(
        static_cast<std::int32_t>(std::min<std::uint64_t>(product, 2147483647u)));
}

void Toast() {
    if (UINotification* toasts = UINotification::Instance()) {
        toasts->Show(texts::Term("InstantUpgradeTroop"), texts::Term("UpgradeTroopCompleted"), "_empty");
    }
}

}  // namespace

void UIModalUpgradeTroops::Awake() {
    // The listeners keep a weak reference, so a click or slider event after the modal is gone does
    // nothing.
    Weak<UIModalUpgradeTroops> self(this);
    const auto bind = [&self](const Weak<Button>& button, void (UIModalUpgradeTroops::*action)()) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, action] {
                if (UIModalUpgradeTroops* modal = self.Get()) (modal->*action)();
            });
        }
    };
    bind(_upgradeButton, &UIModalUpgradeTroops::UpgradeTroops);
    bind(_instantUpgradeButton, &UIModalUpgradeTroops::InstantUpgradeTroops);
    bind(_minus, &UIModalUpgradeTroops::OnMinusPressed);
    bind(_plus, &UIModalUpgradeTroops::OnPlusPressed);
    if (Slider* slider = _slider.Get()) {
        // The value passed in is ignored because SetRequirements reads the slider itself. SetValue
        // calls in the plus and minus handlers therefore refresh the costs through this listener.
        slider->onValueChanged.AddListener([self](float) {
            if (UIModalUpgradeTroops* modal = self.Get()) modal->SetRequirements();
        });
    }
}

void UIModalUpgradeTroops::Set(std::shared_ptr<Troop> troop, std::function<void()> onUpgrade) {
    _currentTroop = std::move(troop);
    _onUpgrade = std::move(onUpgrade);
    // Cleared first, so that an early return or a failed lookup can't leave the previous troop's
    // target in place.
    _upgradeTroop = nullptr;
    if (!_currentTroop) return;
    // Both troops need their cost maps filled before Fill runs, since the upgrade cost is the
    // difference between the two.
    if (_currentTroop->ResourcesForTrain.empty()) _currentTroop->CalculateTrainResources();
    // Only a higher tier the catalogue holds is a target: without one there is nothing to upgrade
    // to, and the modal shows the troop with its buttons off and sends nothing (an upgrade to the
    // troop's own tier would only spend the troops' training again).
    const std::uint32_t tier = _currentTroop->MaxLevelForUpgrade();
    if (tier > _currentTroop->Tier) _upgradeTroop = TroopCatalogue::Find(tier, _currentTroop->Type);
    if (_upgradeTroop) {
        _upgradeTroop->CalculateTrainResources();
    } else {
        log::Warn("[troops] no tier above {} of type {} to upgrade to", _currentTroop->Tier,
                  _currentTroop->Type);
    }
    // Shown before the troop arrived: fill it now.
    if (isVisible) Fill();
}

void UIModalUpgradeTroops::OnShow() {
    BaseScreen::OnShow();
    // These callbacks capture a plain this, so they must not outlive the showing; OnHide ends
    // them.
    itemPurchases_ =
        GameManagerEvents::OnBuyUseItemAmountAction.Subscribe([this] { RefreshResourcesNeededToTrain(); });
    goldUpdates_ = GameManagerEvents::UpdateGoldAmount.Subscribe(
        [this](std::uint32_t gold) { OnGoldAmountChange(gold); });
    Fill();
}

void UIModalUpgradeTroops::OnHide() {
    // Assigning an empty Subscription drops the one held, which stops the callback.
    itemPurchases_ = Subscription();
    goldUpdates_ = Subscription();
}

void UIModalUpgradeTroops::Fill() {
    if (!_currentTroop) return;
    if (UIBarracksTroopItem* cell = _currentTroopItem.Get()) cell->Setup(_currentTroop, true, nullptr, false);
    // Without a target there are no costs to compute, so the method turns the buttons off and
    // stops before the slider is set.
    if (!_upgradeTroop) {
        for (const Weak<Button>* button : {&_upgradeButton, &_instantUpgradeButton, &_plus, &_minus})
            SetInteractable(*button, false);
        return;
    }
    if (UIBarracksTroopItem* cell = _upgradeTroopItem.Get()) cell->Setup(_upgradeTroop, true, nullptr, false);
    CalculateResourceOfTypeForOneTroop(true);
}

// The player pays just the step between tiers: a target cost of 300 and a source cost of 120 give
// 180. A target that costs less gives 0, as the unsigned subtraction would otherwise wrap.
std::uint32_t UIModalUpgradeTroops::GetResourceForOneTroop(std::int32_t resourceId) const {
    if (!_currentTroop || !_upgradeTroop) return 0;
    const std::uint32_t target = NeedOf(*_upgradeTroop, resourceId);
    const std::uint32_t source = NeedOf(*_currentTroop, resourceId);
    return target > source ? target - source : 0;
}

// With true the slider's range and starting amount are set afresh; with false the player's chosen
// amount stays and the requirements alone are redone. An item purchase uses false for that reason.
void UIModalUpgradeTroops::CalculateResourceOfTypeForOneTroop(bool setMaxUpgradeAmount) {
    _resourceOfTypeForOneTroop.clear();
    for (std::int32_t id : kNeedOrder) _resourceOfTypeForOneTroop[id] = GetResourceForOneTroop(id);
    if (setMaxUpgradeAmount) {
        SetMaxTrainAmount();
    } else {
        SetRequirements();
    }
}

void UIModalUpgradeTroops::RefreshResourcesNeededToTrain() {
    CalculateResourceOfTypeForOneTroop(false);
}

// The new amount is ignored because SetRequirements reads the gold from the game state, which
// therefore has to be updated before this event is sent.
void UIModalUpgradeTroops::OnGoldAmountChange(std::uint32_t) {
    SetRequirements();
}

void UIModalUpgradeTroops::SetMaxTrainAmount() {
    if (!_currentTroop) return;
    const std::int32_t atHand =
        TroopCounts::Of().CalculateTotalTroops(_currentTroop->Tier, _currentTroop->Type, true);
    // The slider's upper end is the smaller of the troops at hand and the training capacity: 500
    // troops with a capacity of 300 give 300. A negative troop count is taken as 0.
    const std::uint64_t limit = std::min<std::uint64_t>(atHand > 0 ? static_cast<std::uint64_t>(atHand) : 0,
                                                        BarracksTraining::MaxTrainCapacity());
    std::uint64_t start = limit;
    for (std::int32_t id : kNeedOrder) {
        const std::uint32_t need = _resourceOfTypeForOneTroop[id];
        if (need == 0) continue;
        // Lowers the start to what the resources cover: 10000 owned at 50 each brings 300 down to
        // 200. If not even one troop is covered the start is still 1, so the costs of a single
        // upgrade show; with a limit of 0 it stays 0.
        start = std::min<std::uint64_t>(start, std::max<std::uint64_t>(Owned(id) / need, 1));
    }
    if (Slider* slider = _slider.Get()) {
        slider->wholeNumbers = true;
        slider->minValue = 0;
        slider->maxValue = static_cast<float>(limit);
        // Set silently because SetRequirements is called right after; it would otherwise run
        // twice.
        slider->SetValueWithoutNotify(static_cast<float>(start));
    }
    SetRequirements();
}

// A missing slider or one at zero gives 0, which the upgrade actions treat as nothing to send.
std::uint32_t UIModalUpgradeTroops::Amount() const {
    const Slider* slider = _slider.Get();
    return slider != nullptr && slider->value() > 0 ? static_cast<std::uint32_t>(std::trunc(slider->value()))
                                                    : 0;
}

std::int32_t UIModalUpgradeTroops::GetTrainTime(std::uint32_t amount) const {
    if (!_currentTroop || !_upgradeTroop) return 0;
    // The bonus is applied to each total before subtracting, not to the difference. Before any
    // bonus, 10 troops at 90 against 60 give 900 - 600 = 300. The result is zero or negative when
    // the target takes no longer than the source.
    return TrainingTime(amount, _upgradeTroop->TimeNeededToTrain) -
           TrainingTime(amount, _currentTroop->TimeNeededToTrain);
}

// Reads the slider but never moves it, so being called from the slider's own listener can't start
// a loop.
void UIModalUpgradeTroops::SetRequirements() {
    const std::uint32_t n = Amount();
    const Slider* slider = _slider.Get();
    SetInteractable(_minus, n > 0);
    SetInteractable(_plus, slider != nullptr && slider->maxValue > static_cast<float>(n));
    const std::int32_t time = GetTrainTime(n);
    SetText(_trainTime, Utils::FormatTime(static_cast<double>(time)));
    for (std::int32_t id : kRowOrder) {
        const auto index = static_cast<std::size_t>(id);
        // The resource id is the index into the rows, and a missing row is passed over.
        UIResourceHelper* row =
            index < _resourcesIdUiRelation.size() ? _resourcesIdUiRelation[index].Get() : nullptr;
        if (row == nullptr) continue;
        const auto need = _resourceOfTypeForOneTroop.find(id);
        const std::uint32_t perTroop = need == _resourceOfTypeForOneTroop.end() ? 0 : need->second;
        row->Object().SetActive(perTroop != 0);
        // A hidden row needs nothing, so an earlier troop's amount cannot block this one.
        row->SetNeededResourceAmount(std::uint64_t{perTroop} * n);
    }
    // Runs after the loop above because HasEnoughResources depends on the amounts just written.
    // Slot 0 holds no row, so counting starts at 1.
    bool resourcesOk = true;
    for (std::size_t id = 1; id < _resourcesIdUiRelation.size(); ++id) {
        if (const UIResourceHelper* row = _resourcesIdUiRelation[id].Get())
            resourcesOk = resourcesOk && row->HasEnoughResources();
    }
    // Keeps both upgrade buttons off when a gold update arrives while there is no target troop.
    const bool target = _upgradeTroop != nullptr;
    SetInteractable(_upgradeButton, target && resourcesOk && n > 0);
    // When no time is left to buy, the price is 0 and the city port isn't asked.
    const std::uint32_t price = time < 1 ? 0 : Ports::Get<MilitaryCityPort>().GetGoldNeeded(time);
    // Stored for InstantUpgradeTroops, so that its gold check uses the price last shown to the
    // player.
    _healGoldCost = price;
    const std::uint32_t gold = Game::Instance().m_GoldAmount;
    if (Text* cost = _instantTrainCost.Get()) {
        cost->text = Utils::FormatNumber(std::uint64_t{price});
        cost->color = gold >= price ? Color::White() : kBadColor;
    }
    // Gold pays for the time alone: the instant upgrade needs the resources as well.
    SetInteractable(_instantUpgradeButton, target && gold >= price && n > 0 && resourcesOk);
}

void UIModalUpgradeTroops::OnMinusPressed() {
    Slider* slider = _slider.Get();
    if (slider == nullptr) return;
    // SetValue goes through the slider's listener, so costs and buttons are already updated when
    // the next line runs. The lower bound of 0 stops a press at the left end from going negative.
    slider->SetValue(std::max(slider->value() - 1, 0.0f));
    SetInteractable(_minus, slider->value() > 0);
}

void UIModalUpgradeTroops::OnPlusPressed() {
    Slider* slider = _slider.Get();
    if (slider == nullptr) return;
    const auto capacity = static_cast<float>(BarracksTraining::MaxTrainCapacity());
    slider->SetValue(std::min(slider->value() + 1, capacity));
    SetInteractable(_plus, slider->value() < capacity);
}

// The callback given to Set runs before the modal is switched off, and may be empty.
void UIModalUpgradeTroops::Close() {
    if (_onUpgrade) _onUpgrade();
    Object().SetActive(false);
}

void UIModalUpgradeTroops::UpgradeTroops() {
    const std::uint32_t n = Amount();
    if (n == 0 || !_currentTroop || !_upgradeTroop) return;
    // With a training already running nothing is sent: the player is asked about speeding it up
    // and this modal stays open.
    if (GameManager::isTrainingTroopsInProgress) {
        AskSpeedUpOfTraining();
        return;
    }
    // The 0 stands where the instant upgrade passes its gold price, and the last argument names
    // the tier the troops come from.
    TroopOperations::StartTrain(_upgradeTroop->Tier, _upgradeTroop->Type, n, 0, _currentTroop->Tier);
    Close();
}

void UIModalUpgradeTroops::InstantUpgradeTroops() {
    const std::uint32_t n = Amount();
    const std::uint32_t gold = Game::Instance().m_GoldAmount;
    // Checks amount, gold and troops again rather than relying on the button's state.
    if (n == 0 || gold < _healGoldCost || !_currentTroop || !_upgradeTroop) return;
    const std::uint32_t price = _healGoldCost;
    // Copied so that the confirmation callback keeps the order as it was when the button was
    // pressed, even if the modal is given another troop meanwhile.
    const std::uint32_t tier = _upgradeTroop->Tier, type = _upgradeTroop->Type, from = _currentTroop->Tier;
    if (BarracksTraining::InstantRunsWithoutConfirmation(price, gold)) {
        TroopOperations::StartTrain(tier, type, n, price, from);
        Toast();
        Close();
        return;
    }
    Weak<UIModalUpgradeTroops> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self, tier, type, n, from] {
            const UIModalUpgradeTroops* modal = self.Get();
            TroopOperations::StartTrain(tier, type, n, modal ? modal->_healGoldCost : 0, from);
            HideCurrent();
            Toast();
        },
        [] { HideCurrent(); }, texts::Term("Notice"), texts::Term("GoldSpendConfirmationPopupText"));
}

SceneObject* UIModalUpgradeTroops::Build(SceneObject& parent) {
    auto* modal = BuildPopupRoot<UIModalUpgradeTroops>(parent);
    SceneObject* root = &modal->Object();
    SceneObject* body = MakeRect("Body", root, {1000, 1100});
    body->AddComponent<Image>()->spriteName = "popup_background";
    modal->_currentTroopItem =
        Weak<UIBarracksTroopItem>(MakeTroopCell("Current Troop", body, {-250, 350}, false));
    modal->_upgradeTroopItem =
        Weak<UIBarracksTroopItem>(MakeTroopCell("Upgrade Troop", body, {250, 350}, false));
    SceneObject* resources = MakeRect("Resources", body, {1000, 60}, {0, 150});
    // An empty slot 0 lets the ids 1 to 5 index the vector directly, as SetRequirements does.
    modal->_resourcesIdUiRelation.emplace_back();
    for (std::int32_t id = 1; id <= 5; ++id) {
        UIResourceHelper* row = MakeResourceRow(ResourceName(id), resources, id,
                                                {-400.0f + 200.0f * static_cast<float>(id - 1), 0});
        // Shown once the troop's costs are known, each only where the troop costs that resource.
        row->Object().SetActive(false);
        modal->_resourcesIdUiRelation.emplace_back(row);
    }
    modal->_slider = Weak<Slider>(MakeSlider("Slider", body, {700, 50}, {0, 40}));
    modal->_minus = Weak<Button>(MakeButton("Minus", body, {80, 80}, {-420, 40}, "-"));
    modal->_plus = Weak<Button>(MakeButton("Plus", body, {80, 80}, {420, 40}, "+"));
    modal->_trainTime = Weak<Text>(Label("Upgrade Time", body, {400, 40}, {-250, -80}));
    modal->_instantTrainCost = Weak<Text>(Label("Instant Cost", body, {400, 40}, {250, -80}));
    modal->_upgradeButton =
        Weak<Button>(MakeButton("Upgrade", body, {400, 110}, {-250, -200}, views::TermKey{"Upgrade"}));
    modal->_instantUpgradeButton = Weak<Button>(
        MakeButton("Instant Upgrade", body, {400, 110}, {250, -200}, views::TermKey{"InstantUpgrade"}));
    Button* close = MakeButton("Close", body, {300, 100}, {0, -400}, views::TermKey{"Close"});
    // The close button is wired here, while the other buttons and the slider are bound in Awake.
    Weak<UIModalUpgradeTroops> self(modal);
    close->onClick.AddListener([self] {
        if (UIModalUpgradeTroops* m = self.Get(); m != nullptr && Screens() != nullptr) Screens()->Hide(m);
    });
    return root;
}

}  // namespace bluegray::military
