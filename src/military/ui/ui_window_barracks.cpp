/*
 * Runs the barracks window: a list of troop cells by tier, and a panel that trains the chosen
 * troop. LoadView builds the cells; switching a cell's toggle on leads to
 * OnActiveToggleGroupChanged, which hands the troop to the panel or to a details screen, or offers
 * the university. The panel leaves amounts, costs and limits to its BarracksTraining member.
 * Slider moves, buttons, gold changes, item purchases and a one-second tick all end in
 * OnSetTroopAmount, which recomputes and redraws. Event subscriptions follow the time the window
 * or the panel is shown, except the tutorial's, which lasts until the window is destroyed.
 */
#include "military/ui/ui_window_barracks.hpp"

#include <algorithm>

#include "city/ports/city_screens.hpp"
#include "city/ports/city_university_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/ports/items_windows.hpp"
#include "military/city_tiles.hpp"
#include "military/research/research_types.hpp"
#include "military/troops/troop.hpp"
#include "military/troops/troop_catalogue.hpp"
#include "military/troops/troop_counts.hpp"
#include "military/troops/troop_operations.hpp"
#include "military/troops/troop_types.hpp"
#include "military/ui/troop_ui_kit.hpp"
#include "military/ui/ui_barracks_details_popup.hpp"
#include "military/ui/ui_modal_troop_stats.hpp"
#include "military/ui/ui_modal_upgrade_troops.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_component_timer_progress.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::military {
namespace {

using namespace kit;
using namespace views;

constexpr Color kOkColor{0, 1, 0, 1};
constexpr const char* kTroopTypeColor = "FFEB04";
constexpr const char* kStrongColor = "00FF00";
// A light red, which stands out from the panel's grey as the green of the strong points does.
constexpr const char* kWeakColor = "FF9A9A";

// The short number format, held within its signed range (a product of two 32-bit numbers may pass it).
std::string Kilo(std::uint64_t value) {
    return Utils::FormatNumberKilo(
        static_cast<std::int64_t>(std::min<std::uint64_t>(value, 9223372036854775807ull)));
}

// The label and the value are texts of the terms table, the server's: escaped in the rich text.
std::string Stat(const std::string& label, const char* color, const std::string& value) {
    // A label "Type" with the value "Siege" and the colour 00FF00 becomes "Type:
    // <color=#00FF00>Siege</color>". The colour goes in unescaped, so it has to be a constant such
    // as those above.
    return Utils::EscapeRichText(label) + ": <color=#" + color + ">" + Utils::EscapeRichText(value) +
           "</color>";
}

// Uses the first entry of the table for this type and ignores later ones; a type without an entry
// gives an empty string.
std::string TypeNames(const std::vector<TroopComparisonData>& table, std::uint32_t type) {
    std::string names;
    for (const TroopComparisonData& entry : table) {
        if (entry.TroopType != static_cast<std::int32_t>(type)) continue;
        // Several names read as a list: "Cavalry troops, Siege troops".
        for (std::int32_t id : entry.AgainstIds) names += (names.empty() ? "" : ", ") + TroopTypes::names(id);
        break;
    }
    return names;
}

// The university's research view on the military researches (where the troops' tiers are), or a
// toast without a university.
void OfferUniversity() {
    // With a university the research view is opened, and a failure is logged without telling the
    // player. Hiding the current screen and showing the toast belong to the other case alone.
    if (city_tiles::GetBuildingTileId(city_tiles::UNIVERSITY)) {
        if (!Ports::Get<CityUniversityPort>().OpenUniversityResearch(
                static_cast<std::int32_t>(ResearchTypes::Category::Military)))
            log::Warn("[troops] the university's research could not be opened");
        return;
    }
    HideCurrent();
    if (UINotification* toasts = UINotification::Instance()) {
        toasts->Show(texts::Term("NoBuldingTitle"), texts::Term("NoBuldingDescription"), "advisor_circle");
    }
}

}  // namespace

// ---- UIResourceHelper

void UIResourceHelper::SetNeededResourceAmount(std::uint64_t needed) {
    // Storing the need also reads the owned amount again, so the label and the quantity offered by
    // the button rest on the same moment.
    neededAmount = needed;
    UpdateView();
}

void UIResourceHelper::UpdateView() {
    const auto resource = Game::Instance().getResource(_type);
    // A resource the game state does not hold counts as 0 owned.
    currentAmount = resource ? resource->Amount() : 0;
    if (Text* label = _resourceLabel.Get()) {
        label->text = Kilo(neededAmount) + "/" + Kilo(currentAmount);
        // Owning exactly the needed amount counts as enough: 500 of 500 is shown in the good
        // colour.
        label->color = currentAmount < neededAmount ? kBadColor : kOkColor;
    }
}

void UIResourceHelper::OnButtonPressed() {
    if (Screens() == nullptr) return;
    // Asks for what is missing: with 5000 needed and 3200 owned, 1800. Once the need is covered,
    // it asks for the full need of 5000 instead of 0. Both numbers are those of the last
    // UpdateView.
    const std::uint64_t quantity = currentAmount < neededAmount ? neededAmount - currentAmount : neededAmount;
    // The window preselects at most what a 32-bit quantity holds.
    items_windows::OpenResourcesWindow(
        _type, static_cast<std::uint32_t>(std::min<std::uint64_t>(quantity, 0xFFFFFFFFull)));
}

// ---- UIBarracksTroopItem

std::int32_t UIBarracksTroopItem::TroopCount() const {
    return troop_ ? TroopCounts::Of().CalculateTotalTroops(troop_->Tier, troop_->Type, true) : 0;
}

// The troop has to be stored first, since TroopCount and the training check below read it. A null
// troop is accepted and leaves a cell that cannot train.
void UIBarracksTroopItem::Setup(std::shared_ptr<Troop> troop, bool showLockedStatus,
                                ToggleGroup* toggleParent, bool showUpgradeArrow) {
    troop_ = std::move(troop);
    canShowLockedStatus_ = showLockedStatus;
    // With no troops of this kind there is nothing to upgrade, so the arrow stays off. This is
    // decided here once; RefreshTroopCount does not decide it again when the count changes.
    showUpgradeArrow_ = showUpgradeArrow && TroopCount() != 0;
    canTrain_ = troop_ && troop_->CanTrain();
    RefreshView();
    if (Toggle* toggle = _toggle.Get()) toggle->SetGroup(toggleParent);
}

void UIBarracksTroopItem::RefreshView() {
    SetTroopData();
    if (SceneObject* locked = _lockedStatus.Get()) locked->SetActive(canShowLockedStatus_ && !canTrain_);
    // The arrow needs the flag from Setup and also CanUpgrade, which is asked anew at each
    // refresh.
    if (SceneObject* arrow = _upgradeIndicator.Get())
        arrow->SetActive(showUpgradeArrow_ && troop_ && troop_->CanUpgrade());
}

void UIBarracksTroopItem::SetTroopData() {
    if (!troop_) return;
    SetText(_troopName, troop_->Name().value_or(""));
    RefreshTroopCount();
    if (Image* image = _troopImage.Get()) {
        // The sprite name is put together from tier and type: tier 3 of type 2 uses
        // "troop_tier_3_2".
        image->spriteName = "troop_tier_" + std::to_string(troop_->Tier) + "_" + std::to_string(troop_->Type);
    }
}

// Writes the count alone, so the window can follow troop pushes without setting its cells up
// again.
void UIBarracksTroopItem::RefreshTroopCount() {
    if (troop_) SetText(_troopCount, Utils::FormatNumberKilo(static_cast<std::int64_t>(TroopCount())));
}

// Goes through SetTroopData and not RefreshView: name, count and picture change, while the objects
// of the locked mark and the arrow are left as they are.
void UIBarracksTroopItem::SetupUpgrade(std::shared_ptr<Troop> troop) {
    troop_ = std::move(troop);
    canShowLockedStatus_ = false;
    SetTroopData();
}

// Tier 1 needs no research. Tiers 2 to 5 depend on the research for their tier and type; any other
// tier, or one without a research number, leaves canTrain_ unchanged.
void UIBarracksTroopItem::CheckCanTrainSelectedTroop(const Troop& troop) {
    if (troop.Tier == 1) {
        canTrain_ = true;
        return;
    }
    if (troop.Tier < 2 || troop.Tier > 5) return;
    const std::int32_t research = Troop::GetResearchTypeForTier(troop.Tier, troop.Type);
    if (research != 0) canTrain_ = CheckHasResearch(research);
}

bool UIBarracksTroopItem::CheckHasResearch(std::int32_t researchType) {
    return Troop::CheckIfHasResearch(researchType);
}

// ---- UIBarracksBottomPopup

void UIBarracksBottomPopup::Setup(std::shared_ptr<Troop> troop) {
    // A null troop means close: OnHide of the window uses this to put the panel away.
    if (!troop) {
        Deactivate();
        return;
    }
    // Comes before the slider is prepared, because its maximum and start value are taken from the
    // attached troop.
    training_.Setup(std::move(troop));
    Object().SetActive(true);
    BlockBehind(true);
    // Assigning replaces the subscription of an earlier Setup, so choosing another troop while the
    // panel is open does not make it react twice.
    goldUpdates_ =
        GameManagerEvents::UpdateGoldAmount.Subscribe([this](std::uint32_t) { OnSetTroopAmount(); });
    itemPurchases_ = GameManagerEvents::OnBuyUseItemAmountAction.Subscribe([this] { OnSetTroopAmount(); });
    sinceTick_ = 0;
    if (Slider* slider = _slider.Get()) {
        // The range is set before the value, so that the start amount is not measured against the
        // limits of the previous troop. The value is set without a notification because
        // OnSetTroopAmount runs at the end anyway.
        slider->wholeNumbers = true;
        slider->minValue = 0;
        slider->maxValue = training_.SliderMax();
        slider->SetValueWithoutNotify(training_.SliderValue());
    }
    RefreshView();
    OnSetTroopAmount();
}

// Inside the details screen the whole screen is closed; in the barracks the panel alone goes and
// the list stays.
void UIBarracksBottomPopup::Done() {
    if (_inDetailsScreen) {
        HideCurrent();
        return;
    }
    Deactivate();
}

// Detaches the troop, ends the subscriptions and releases the blocker before switching the object
// off. If OnDisable then runs as well, it finds these things done and changes nothing.
void UIBarracksBottomPopup::Deactivate() {
    training_.Setup(nullptr);
    goldUpdates_ = Subscription();
    itemPurchases_ = Subscription();
    BlockBehind(false);
    Object().SetActive(false);
}

// Covers the panel being disabled without Deactivate, for instance together with its window:
// neither the event listeners nor the blocker may outlast the visible panel. The troop stays
// attached here.
void UIBarracksBottomPopup::OnDisable() {
    goldUpdates_ = Subscription();
    itemPurchases_ = Subscription();
    BlockBehind(false);
}

// A call that repeats the current setting does nothing, so a second Setup does not block twice,
// and Deactivate followed by OnDisable releases once.
void UIBarracksBottomPopup::BlockBehind(bool block) {
    // Only a blocker this panel turned on is turned off by it; a screen of its own blocks by itself.
    if (_inDetailsScreen || block == blocking_) return;
    blocking_ = block;
    if (EventLayerHandler* layers = EventLayerHandler::Instance()) layers->ActivateFullScreenBlocker(block);
}

void UIBarracksBottomPopup::Update() {
    // The resources owned change as they are produced: once a second, as the ticker would.
    sinceTick_ += Engine::Current().UnscaledDeltaTime();
    if (sinceTick_ >= 1.0) {
        // Starts again from 0 and drops the remainder: with frames of 0.4 seconds the refresh
        // comes at 1.2. After a long frame there is one refresh, not several to catch up.
        sinceTick_ = 0;
        OnSetTroopAmount();
    }
}

// Draws what depends on the troop alone; everything that changes with the amount is left to
// OnSetTroopAmount. Both are needed after a new troop is attached.
void UIBarracksBottomPopup::RefreshView() {
    const auto& troop = training_.AttachedTroop();
    if (!troop) return;
    if (UIBarracksTroopItem* cell = _troopItem.Get()) cell->Setup(troop, false, nullptr, true);
    SetText(_troopName, troop->Name().value_or(""));
    SetText(_troopType, Stat(texts::Term("TroopsType"), kTroopTypeColor, troop->TypeName().value_or("")));
    const Game& game = Game::Instance();
    SetText(_strongAgainst, Stat(texts::Term("TroopsStrongPoints"), kStrongColor,
                                 TypeNames(game.TroopStrongAgainst, troop->Type)));
    SetText(_weakAgainst,
            Stat(texts::Term("TroopsWeakPoints"), kWeakColor, TypeNames(game.TroopWeakAgainst, troop->Type)));
    // Widened to signed 64 bits before the minus: negated as an unsigned 32-bit number, an upkeep
    // of 5 would read 4294967291 instead of -5.
    SetText(_upkeep, std::to_string(-static_cast<std::int64_t>(troop->Upkeep)));
}

void UIBarracksBottomPopup::OnSetTroopAmount() {
    // The slider's position is taken over before Compute, so the slider wins over the amount
    // stored in training_. Code that changes the stored amount has to move the slider first.
    if (Slider* slider = _slider.Get()) training_.SetSliderValue(slider->value());
    const BarracksTraining::State state = training_.Compute();
    SetInteractable(_minus, state.minusEnabled);
    SetInteractable(_plus, state.plusEnabled);
    if (Text* amount = _trainAmount.Get()) {
        const float max = _slider.Get() != nullptr ? _slider->maxValue : training_.SliderMax();
        // The lower bound of 0 matters because converting a negative float to an unsigned integer
        // is undefined.
        amount->text = Utils::FormatNumber(std::uint64_t{state.amount}) + " / " +
                       Utils::FormatNumber(static_cast<std::uint64_t>(std::max(0.0f, max)));
    }
    SetText(_trainTime, state.seconds > 0 ? Utils::FormatTime(static_cast<double>(state.seconds)) : "0");
    // Resource ids start at 1, and entry 0 of the list is an empty placeholder. A list shorter
    // than the resource count ends the loop instead of being read past its end.
    for (std::int32_t id = 1; id <= BarracksTraining::kResourceCount; ++id) {
        if (static_cast<std::size_t>(id) >= _uiResourceHelpersList.size()) break;
        UIResourceHelper* row = _uiResourceHelpersList[static_cast<std::size_t>(id)].Get();
        if (row == nullptr) continue;
        // Goes by the cost of one troop, not by the total, so the rows do not vanish when the
        // slider stands at 0. Hidden rows still receive their amount.
        row->Object().SetActive(training_.PerTroopCost(id) != 0);
        row->SetNeededResourceAmount(state.needed[static_cast<std::size_t>(id)]);
    }
    SetInteractable(_trainButton, state.trainEnabled);
    if (Button* upgrade = _upgradeButton.Get()) upgrade->Object().SetActive(state.upgradeShown);
    // Kept for OnInstantTrainButtonPressed, which charges the price from this last refresh instead
    // of working it out again.
    _healGoldCost = state.price;
    if (Text* cost = _instantTrainCost.Get()) {
        cost->text = Utils::FormatNumber(std::uint64_t{state.price});
        cost->color = state.goldCoversPrice ? Color::White() : kBadColor;
    }
    SetInteractable(_instantTrainButton, state.instantEnabled);
}

void UIBarracksBottomPopup::OnMinusPressed() {
    training_.Minus();
    // The new amount has to reach the slider before OnSetTroopAmount, which would otherwise read
    // the old position and undo the step. Setting it silently avoids a second run through the
    // slider's listener.
    if (Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(training_.SliderValue());
    OnSetTroopAmount();
}

void UIBarracksBottomPopup::OnPlusPressed() {
    training_.Plus();
    if (Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(training_.SliderValue());
    OnSetTroopAmount();
}

void UIBarracksBottomPopup::OnTrainButtonPressed() {
    // A copy of the shared pointer, not a reference: Done can detach the troop from training_, and
    // the copy keeps it valid until the end of the method.
    const auto troop = training_.AttachedTroop();
    const std::uint32_t amount = training_.Compute().amount;
    if (!troop || amount == 0) return;
    // One training runs at a time. With the flag set nothing is started; the player is asked about
    // speeding up the running one, and the panel stays open.
    if (!GameManager::isTrainingTroopsInProgress) {
        // The fourth argument is where the instant training passes its gold price; 0 here trains
        // over time.
        TroopOperations::StartTrain(troop->Tier, troop->Type, amount, 0, 0);
        Done();
        return;
    }
    AskSpeedUpOfTraining();
}

void UIBarracksBottomPopup::OnInstantTrainButtonPressed() {
    const auto troop = training_.AttachedTroop();
    const std::uint32_t amount = training_.Compute().amount;
    if (!troop || amount == 0) return;
    const std::uint32_t price = _healGoldCost;
    const std::uint32_t gold = Game::Instance().m_GoldAmount;
    // Checked at the press as well, since the gold may have changed after the button was last
    // drawn. Gold equal to the price is enough: 300 for a price of 300 goes through.
    if (gold < price) return;
    // Tier and type are copied because the confirmation may come later, when the panel shows
    // another troop or is gone.
    const std::uint32_t tier = troop->Tier, type = troop->Type;
    const bool quiet = _inDetailsScreen;
    // Captures just the flag and not the panel, so the popup's callback can still use it after the
    // panel has gone. Inside the details screen no toast is shown.
    const auto toast = [quiet] {
        if (quiet) return;
        if (UINotification* toasts = UINotification::Instance()) {
            toasts->Show(texts::Term("InstantTrain"), texts::Term("TrainCompleted"), "_empty");
        }
    };
    // The training rules decide from price and gold whether the player has to confirm; without
    // that need the training starts at once and the panel closes.
    if (BarracksTraining::InstantRunsWithoutConfirmation(price, gold)) {
        TroopOperations::StartTrain(tier, type, amount, price, 0);
        toast();
        Done();
        return;
    }
    Weak<UIBarracksBottomPopup> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self, tier, type, amount, toast] {
            UIBarracksBottomPopup* panel = self.Get();
            TroopOperations::StartTrain(tier, type, amount, panel ? panel->_healGoldCost : 0, 0);
            HideCurrent();
            toast();
        },
        [] { HideCurrent(); }, texts::Term("Notice"), texts::Term("GoldSpendConfirmationPopupText"));
}

void UIBarracksBottomPopup::OnStatsButonPressed() {
    const auto troop = training_.AttachedTroop();
    ScreenManager* screens = Screens();
    // The screen is looked up before Show, so a build of the scene without the statistics modal
    // makes the button do nothing.
    if (!troop || screens == nullptr || !screens->HasScreen(UIModalTroopStats::kScreenName)) return;
    // The manager shows it on its next tick; the troop is set before that.
    if (auto* modal = dynamic_cast<UIModalTroopStats*>(screens->Show(UIModalTroopStats::kScreenName)))
        modal->Set(troop);
}

void UIBarracksBottomPopup::OnUpgradeButtonPressed() {
    const auto troop = training_.AttachedTroop();
    ScreenManager* screens = Screens();
    if (!troop || screens == nullptr) return;
    // Loading the modal takes time, so it runs as a routine; the troop is handed over now and a
    // later choice in the panel does not change it.
    upgradeLoad_ = StartRoutine(OpenUpgradeModal(troop));
}

// The troop is a parameter by value so that the routine itself owns it while it is suspended; a
// reference could dangle during the load.
Routine UIBarracksBottomPopup::OpenUpgradeModal(std::shared_ptr<Troop> troop) {
    ScreenManager* screens = Screens();
    if (screens == nullptr) co_return;
    UIModalUpgradeTroops* modal = nullptr;
    // A failed load arrives as an exception at the co_await. It is logged and ends the routine,
    // and the panel stays usable as it was.
    try {
        modal = co_await screens->LoadAndShowScreen<UIModalUpgradeTroops>(UIModalUpgradeTroops::kScreenName,
                                                                          false);
    } catch (const std::exception& error) {
        log::Error("[troops] the troop upgrade modal did not load: {}", error.what());
        co_return;
    }
    if (modal == nullptr) co_return;
    Weak<UIBarracksBottomPopup> self(this);
    // The callback hides the current screen first, which needs no panel, and then looks whether
    // the panel still exists before closing it.
    modal->Set(std::move(troop), [self] {
        HideCurrent();
        UIBarracksBottomPopup* panel = self.Get();
        if (panel == nullptr) return;
        // The details screen's object goes with its panel.
        if (panel->_inDetailsScreen) {
            if (UIBarracksDetailsPopup* details = UIBarracksDetailsPopup::Find())
                details->Object().SetActive(false);
            return;
        }
        panel->Deactivate();
    });
}

// ---- UIWindowBarracks

void UIWindowBarracks::Awake() {
    BaseScreen::Awake();
    // Lasts from Awake to OnDestroy, not from show to hide, so a tutorial that starts while the
    // window is hidden still locks the list. The callback holds `this`, which is why OnDestroy has
    // to end it.
    tutorialActive_ =
        Ports::Get<TutorialPort>().ObserveActive([this](bool isOn) { OnEnableGameTutorial(isOn); });
}

void UIWindowBarracks::OnDestroy() {
    tutorialActive_ = Subscription();
}

void UIWindowBarracks::OnEnableGameTutorial(bool isOn) {
    // The list cannot be scrolled while the tutorial runs.
    if (ScrollRect* scroller = _scroller.Get()) scroller->vertical = !isOn;
}

void UIWindowBarracks::OnShow() {
    BaseScreen::OnShow();
    // The list is built anew at every show, so locks, arrows and tiers reflect the state at that
    // time.
    LoadView();
    barracksUpdates_ = GameManagerEvents::OnUpdateBarracksWindow.Subscribe([this] { RefreshView(); });
    // A new training's timer comes by push after the answer to the request, which has already
    // refreshed the window: the bar also follows the timer pushes (each fires UpdateSpeedupWindow).
    timerUpdates_ = GameManagerEvents::UpdateSpeedupWindow.Subscribe([this] { ShowTrainTimer(); });
    // A training's end comes before the troops it brought home (their own push): the counts follow
    // the troops at home while the window is shown.
    troopCounts_ = Game::Instance().UserTroops.Subscribe([this](const JsonNode&) { RefreshCellViews(); });
}

void UIWindowBarracks::OnHide() {
    // Closing through Setup with null also releases the blocker and ends the panel's own
    // subscriptions.
    if (UIBarracksBottomPopup* panel = _bottomPopup.Get()) panel->Setup(nullptr);
    barracksUpdates_ = Subscription();
    timerUpdates_ = Subscription();
    troopCounts_ = Subscription();
}

void UIWindowBarracks::RefreshCellViews() {
    if (SceneObject* rows = _rows.Get()) {
        for (UIBarracksTroopItem* cell : rows->GetComponentsInChildren<UIBarracksTroopItem>(true))
            cell->RefreshTroopCount();
    }
    // The panel's cell is not a child of the rows, so the loop above does not reach it.
    if (UIBarracksBottomPopup* panel = _bottomPopup.Get()) {
        if (UIBarracksTroopItem* cell = panel->_troopItem.Get()) cell->RefreshTroopCount();
    }
}

void UIWindowBarracks::ShowTrainTimer() {
    if (UIComponentTimerProgress* bar = _timerProgress.Get()) bar->Set(Game::Instance().m_TrainTimer);
}

void UIWindowBarracks::LoadView() {
    ShowTrainTimer();
    SceneObject* rows = _rows.Get();
    ToggleGroup* group = _troopsToggleGroup.Get();
    if (rows == nullptr) return;
    // The old rows are destroyed at once, not later, so that the stacking at the end and searches
    // through the children meet the new rows alone.
    for (SceneObject* child : rows->Children()) DestroyImmediate(child);
    const std::int32_t tiers = Game::Instance().MaxTroopsTierLevel;
    for (std::int32_t index = 0; index < tiers; ++index) {
        const auto tier = static_cast<std::uint32_t>(index + 1);
        // Index 0 holds tier 1 at the top; index 2 holds tier 3 and starts at y -460.
        SceneObject* row = MakeRect("Cell " + std::to_string(index), rows, {960, 230},
                                    {0, -230.0f * static_cast<float>(index)});
        std::vector<UIBarracksTroopItem*> cells;
        for (std::int32_t type = 1; type <= TroopTypes::Count; ++type) {
            // The cells stand 240 apart: type 1 at x -360, type 2 at -120.
            UIBarracksTroopItem* cell =
                MakeTroopCell("Troop " + std::to_string(type), row,
                              {-360.0f + 240.0f * static_cast<float>(type - 1), 0}, true);
            if (Toggle* toggle = cell->_toggle.Get()) {
                toggle->onValueChanged.AddListener([this](bool isOn) { OnActiveToggleGroupChanged(isOn); });
            }
            cells.push_back(cell);
        }
        const auto troops = TroopCatalogue::OfTier(tier);
        // Troops and cells are paired by position, so the counts have to match. Otherwise the row
        // keeps blank cells without a troop, and switching their toggles opens nothing.
        if (troops.size() != cells.size()) continue;
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(troops[i], true, group, true);
    }
    kit::StackRows(*rows, 230);
}

// Uses the toggles like buttons: finds the active one, acts on its troop and then switches all of
// them off again.
void UIWindowBarracks::OnActiveToggleGroupChanged(bool isOn) {
    if (handlingToggle_) return;  // switching the toggles off below notifies again
    handlingToggle_ = true;
    ToggleGroup* group = _troopsToggleGroup.Get();
    Toggle* active = group ? group->ActiveToggle() : nullptr;
    UIBarracksTroopItem* cell = active ? active->Object().GetComponent<UIBarracksTroopItem>() : nullptr;
    if (cell != nullptr && cell->AttachedTroop()) {
        if (cell->CanTrain()) {
            if (ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk()) {
                // This product trains on a screen of its own.
                // The barracks go as the screen comes: the load runs on its own.
                Engine::Current().StartRoutine(OpenDetails(cell->AttachedTroop()), {});
            } else if (UIBarracksBottomPopup* panel = _bottomPopup.Get()) {
                panel->Setup(cell->AttachedTroop());
            }
        } else if (isOn) {
            // Limited to the notification for switching on, so the popup is not opened by a toggle
            // going off. Its first action leads to the university, the second just closes it.
            UIWindowGeneralPopup::ShowGeneral([] { OfferUniversity(); }, [] { HideCurrent(); },
                                              texts::Term("CantTrainTroops"),
                                              texts::Term("TroopsNeedResearch"));
        }
    }
    if (SceneObject* rows = _rows.Get()) {
        // With all toggles off, a click on the same cell counts as a change again and can open the
        // panel once more. This relies on the group allowing no selection, as Build sets it.
        for (Toggle* toggle : rows->GetComponentsInChildren<Toggle>(true)) toggle->SetIsOn(false);
    }
    handlingToggle_ = false;
}

// Takes the troop by value so that it outlives the load, and sets the details up after the screen
// has arrived.
Routine UIWindowBarracks::OpenDetails(std::shared_ptr<Troop> troop) {
    ScreenManager* screens = Screens();
    if (screens == nullptr) co_return;
    UIBarracksDetailsPopup* details = nullptr;
    try {
        details = co_await screens->LoadAndShowScreen<UIBarracksDetailsPopup>(
            UIBarracksDetailsPopup::kScreenName, false);
    } catch (const std::exception& error) {
        log::Error("[troops] the troop details did not load: {}", error.what());
        co_return;
    }
    if (details != nullptr) details->Setup(std::move(troop));
}

// More than a query: if the panel of the visible window is closed, it switches on the first cell
// that can train, as a click would, and still answers false. A later call can then find the panel
// open.
bool UIWindowBarracks::ShowsTrainingPanel() {
    for (UIWindowBarracks* window : FindObjectsOfType<UIWindowBarracks>()) {
        // Hidden windows are passed over; the first visible one decides the answer.
        if (!window->Object().ActiveInHierarchy()) continue;
        if (const UIBarracksBottomPopup* panel = window->_bottomPopup.Get();
            panel != nullptr && panel->Object().ActiveInHierarchy())
            return true;
        SceneObject* rows = window->_rows.Get();
        if (rows == nullptr) return false;
        for (UIBarracksTroopItem* cell : rows->GetComponentsInChildren<UIBarracksTroopItem>()) {
            // Cells that cannot train are skipped, because switching one on would open the popup
            // about missing research.
            if (!cell->CanTrain()) continue;
            if (Toggle* toggle = cell->_toggle.Get()) toggle->SetIsOn(true);
            break;
        }
        return false;
    }
    return false;
}

// Creates the panel's widgets, stores weak handles to them and connects the controls. The panel
// has no troop yet and shows nothing until Setup is called.
UIBarracksBottomPopup* UIBarracksBottomPopup::Build(SceneObject* parent, const std::string& name,
                                                    Vector2 size, Vector2 at) {
    SceneObject* panelObject = MakeRect(name, parent, size, at);
    panelObject->AddComponent<Image>()->spriteName = "panel_background";
    auto* panel = panelObject->AddComponent<UIBarracksBottomPopup>();
    panel->_troopItem = Weak<UIBarracksTroopItem>(MakeTroopCell("Troop", panelObject, {-380, 200}, false));
    panel->_troopName = Weak<Text>(Label("Name", panelObject, {600, 50}, {100, 300}, 36));
    panel->_troopType = Weak<Text>(Label("Type", panelObject, {600, 40}, {100, 250}));
    panel->_strongAgainst = Weak<Text>(Label("Strong", panelObject, {600, 40}, {100, 210}));
    panel->_weakAgainst = Weak<Text>(Label("Weak", panelObject, {600, 40}, {100, 170}));
    panel->_upkeep = Weak<Text>(Label("Upkeep", panelObject, {600, 40}, {100, 130}));
    SceneObject* resources = MakeRect("Resources", panelObject, {1000, 60}, {0, 60});
    // The empty first entry makes the index of a row equal to its resource id, which
    // OnSetTroopAmount relies on.
    panel->_uiResourceHelpersList.emplace_back();
    for (std::int32_t id = 1; id <= BarracksTraining::kResourceCount; ++id) {
        // Rows stand 200 apart: id 1 at x -400, id 3 at 0.
        panel->_uiResourceHelpersList.emplace_back(MakeResourceRow(
            ResourceName(id), resources, id, {-400.0f + 200.0f * static_cast<float>(id - 1), 0}));
    }
    SceneObject* sliderObject = MakeRect("Slider", panelObject, {700, 50}, {0, -40});
    sliderObject->AddComponent<Image>()->spriteName = "slider_background";
    auto* slider = sliderObject->AddComponent<Slider>();
    panel->_slider = Weak<Slider>(slider);
    panel->_minus = Weak<Button>(MakeButton("Minus", panelObject, {80, 80}, {-420, -40}, "-"));
    panel->_plus = Weak<Button>(MakeButton("Plus", panelObject, {80, 80}, {420, -40}, "+"));
    panel->_trainAmount = Weak<Text>(Label("Amount", panelObject, {400, 40}, {0, -92}));
    panel->_trainTime = Weak<Text>(Label("Train Time", panelObject, {400, 40}, {-250, -140}));
    panel->_instantTrainCost = Weak<Text>(Label("Instant Cost", panelObject, {400, 40}, {250, -140}));
    panel->_trainButton =
        Weak<Button>(MakeButton("Train", panelObject, {400, 110}, {-250, -240}, views::TermKey{"Train"}));
    panel->_instantTrainButton = Weak<Button>(
        MakeButton("Instant Train", panelObject, {400, 110}, {250, -240}, views::TermKey{"InstantTrain"}));
    // The listeners hold a weak handle and test it at each event, so a widget that fires after the
    // panel is gone does nothing.
    Weak<UIBarracksBottomPopup> weakPanel(panel);
    slider->onValueChanged.AddListener([weakPanel](float) {
        if (UIBarracksBottomPopup* p = weakPanel.Get()) p->OnSetTroopAmount();
    });
    panel->_minus->onClick.AddListener([weakPanel] {
        if (auto* p = weakPanel.Get()) p->OnMinusPressed();
    });
    panel->_plus->onClick.AddListener([weakPanel] {
        if (auto* p = weakPanel.Get()) p->OnPlusPressed();
    });
    panel->_trainButton->onClick.AddListener([weakPanel] {
        if (auto* p = weakPanel.Get()) p->OnTrainButtonPressed();
    });
    panel->_instantTrainButton->onClick.AddListener([weakPanel] {
        if (auto* p = weakPanel.Get()) p->OnInstantTrainButtonPressed();
    });
    panel->_statsButton = Weak<Button>(MakeButton("Stats", panelObject, {80, 80}, {-260, 300}, "i"));
    panel->_upgradeButton =
        Weak<Button>(MakeButton("Upgrade", panelObject, {300, 80}, {330, 130}, views::TermKey{"Upgrade"}));
    panel->_statsButton->onClick.AddListener([weakPanel] {
        if (auto* p = weakPanel.Get()) p->OnStatsButonPressed();
    });
    panel->_upgradeButton->onClick.AddListener([weakPanel] {
        if (auto* p = weakPanel.Get()) p->OnUpgradeButtonPressed();
    });
    // Switched off as the last step, once everything is in place; Setup switches it on.
    panelObject->SetActive(false);
    return panel;
}

SceneObject* UIWindowBarracks::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowBarracks>();
    // Laid out in the details window's content frame (1080 x 1300): the training timer bar at its top,
    // the troop tiers in a scrolled list, the training panel of the chosen troop at its bottom.
    window->_timerProgress = Weak<UIComponentTimerProgress>(MakeTimerBar("Training", root, {0, 590}));
    SceneObject* rows = kit::MakeScrolledList("Rows", root, {960, 520}, {0, 290});
    window->_rows = Weak<SceneObject>(rows);
    // The list helper returns the rows object, and the scroller is found above it.
    // OnEnableGameTutorial needs it to lock scrolling.
    window->_scroller = Weak<ScrollRect>(rows->GetComponentInParent<ScrollRect>());
    auto* group = rows->AddComponent<ToggleGroup>();
    // Needed because OnActiveToggleGroupChanged switches every toggle off after a choice; a group
    // that insists on one active toggle would work against that.
    group->allowSwitchOff = true;
    window->_troopsToggleGroup = Weak<ToggleGroup>(group);

    window->_bottomPopup = Weak<UIBarracksBottomPopup>(
        UIBarracksBottomPopup::Build(root, "Bottom Popup", {1000, 660}, {0, -315}));
    return root;
}

}  // namespace bluegray::military
