/*
 * Turns the injured troops in the game state into a selection to heal, prices that selection and
 * sends the heal request. LoadView is the one full rebuild: it refills TroopsToHealList, makes the
 * rows from it and then has the menu sum costs and time. Slider moves write their count into the
 * same list and lead back to the same summing, so the list is the state that window, rows and menu
 * share. The menu reads it through a weak link to the window, and its buttons depend on the totals
 * left by the last SetupHealCost. Both parts listen to game events only between show and hide or
 * enable and disable.
 */
#include "military/ui/ui_window_hospital.hpp"

#include <algorithm>
#include <cmath>

#include "city/ports/city_buildings_port.hpp"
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
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/ui_component_timer_progress.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::military {
namespace {

using namespace kit;
using namespace views;

}  // namespace

// ---- UIHospitalHealTroopsMenuHelper

void UIHospitalHealTroopsMenuHelper::Awake() {
    // The click listeners copy this weak handle, not the bare pointer, so a click that arrives
    // after the menu is destroyed finds null and does nothing.
    Weak<UIHospitalHealTroopsMenuHelper> self(this);
    const auto bind = [&self](const Weak<Button>& button, void (UIHospitalHealTroopsMenuHelper::*action)()) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, action] {
                if (UIHospitalHealTroopsMenuHelper* menu = self.Get()) (menu->*action)();
            });
        }
    };
    bind(_healButton, &UIHospitalHealTroopsMenuHelper::OnHealButtonPressed);
    bind(_instantHealButton, &UIHospitalHealTroopsMenuHelper::OnInstantHealButtonPressed);
    bind(_selectAllButton, &UIHospitalHealTroopsMenuHelper::OnSelectAllButtonPressed);
    bind(_clearAllButton, &UIHospitalHealTroopsMenuHelper::OnClearAllButtonPressed);
}

void UIHospitalHealTroopsMenuHelper::OnEnable() {
    // Both listeners capture the bare this, so OnDisable has to drop them. A purchase runs the
    // whole cost computation, while a gold change only redraws the buttons, because gold affects
    // neither the costs nor the heal time.
    itemPurchases_ = GameManagerEvents::OnBuyUseItemAmountAction.Subscribe([this] { SetupHealCost(); });
    goldUpdates_ = GameManagerEvents::UpdateGoldAmount.Subscribe(
        [this](std::uint32_t gold) { UpdateHealButtons(gold); });
    sinceTick_ = 0;
    UpdateHealButtons(Game::Instance().m_GoldAmount);  // the interval's first tick
}

void UIHospitalHealTroopsMenuHelper::OnDisable() {
    itemPurchases_ = Subscription();
    goldUpdates_ = Subscription();
}

void UIHospitalHealTroopsMenuHelper::Update() {
    // Resources are produced and heals finish while the window is open: once a second of real time.
    sinceTick_ += Engine::Current().UnscaledDeltaTime();
    // The counter restarts at zero and drops the remainder, so a frame of 2.5 seconds gives one
    // refresh, not two.
    if (sinceTick_ >= 1.0) {
        sinceTick_ = 0;
        UpdateHealButtons(Game::Instance().m_GoldAmount);
    }
}

// Returns a reference because the summing adds through it and the rows read through it. Type 5 and
// any number outside 1 to 4 land on silver.
std::uint64_t& UIHospitalHealTroopsMenuHelper::Total(std::int32_t type) {
    switch (type) {
        case 1:
            return _stoneCost;
        case 2:
            return _woodCost;
        case 3:
            return _ironCost;
        case 4:
            return _foodCost;
        default:
            return _silverCost;
    }
}

// Recomputes all totals from zero, so it can run any number of times for the same selection. It
// must run after each change to TroopsToHealList, since the price and the buttons use the stored
// totals. Without a window the totals stay zero.
void UIHospitalHealTroopsMenuHelper::SetupHealCost() {
    ++setupRuns_;
    _foodCost = _stoneCost = _woodCost = _ironCost = _silverCost = 0;
    _healTime = 0;
    if (UIWindowHospital* window = _window.Get()) {
        for (const TroopCountEntry& entry : window->TroopsToHealList) {
            if (!entry.troop) continue;
            CalculateResourcesToHeal(*entry.troop, entry.count);
            // Each kind is truncated and given its bonus on its own before the sum, so the total
            // can differ slightly from one computed over all troops together.
            _healTime += GetHealDuration(entry.count, *entry.troop);
        }
    }
    for (const std::int32_t type : TroopCosts::kResourceIds) {
        const auto index = static_cast<std::size_t>(type);
        UIResourceHelper* row =
            index < UIResourcesListHelper.size() ? UIResourcesListHelper[index].Get() : nullptr;
        if (row == nullptr) continue;
        row->SetNeededResourceAmount(Total(type));
        // A resource the selection doesn't need is hidden, yet its row still receives the zero so
        // that no older amount remains in it.
        row->Object().SetActive(Total(type) != 0);
    }
    UpdateHealButtons(Game::Instance().m_GoldAmount);
}

void UIHospitalHealTroopsMenuHelper::CalculateResourcesToHeal(const Troop& troop, std::uint32_t count) {
    // A troop without heal costs adds no resources, but SetupHealCost still counts its heal time.
    if (!troop.ResourcesNeededToHeal) return;
    for (const std::int32_t type : TroopCosts::kResourceIds) {
        // The count is widened before the multiplication: 3,000,000 troops at 2,000 each make
        // 6,000,000,000, which would not fit in 32 bits.
        Total(type) += std::uint64_t{count} * troop.ResourcesNeededToHeal->Of(type);
    }
}

std::int32_t UIHospitalHealTroopsMenuHelper::GetHealDuration(std::uint32_t count, const Troop& troop) {
    const float product = static_cast<float>(count) * static_cast<float>(troop.TimeNeededToHeal);
    // Written as a negation so that a NaN product gives 0 too, along with zero and negative ones.
    if (!(product > 0)) return 0;
    // 2147483520 is the largest float below 2^31, so the conversion to int32 stays in range. For
    // 100,000 troops at 30,000 seconds the product of 3,000,000,000 is cut to that value before
    // the bonus applies.
    const auto base = static_cast<std::int32_t>(std::min(std::trunc(product), 2147483520.0f));
    return Bonuses::Current()->GetHealingRealTime(base);
}

std::uint32_t UIHospitalHealTroopsMenuHelper::HealPrice() const {
    if (_healTime <= 0) return 0;
    // Each kind's duration fits an int32 but their sum may not: two kinds of 2,000,000,000 seconds
    // give 4,000,000,000, which is priced as 2147483647 seconds.
    const auto seconds = static_cast<std::int32_t>(std::min(std::trunc(_healTime), 2147483647.0));
    return Ports::Get<MilitaryCityPort>().GetGoldNeeded(seconds);
}

// Redraws time, price and button states from the stored totals without summing again, which keeps
// the once-a-second call cheap. The gold comes in as a parameter because the gold event delivers
// the new amount itself.
void UIHospitalHealTroopsMenuHelper::UpdateHealButtons(std::uint32_t goldOwned) {
    UIWindowHospital* window = _window.Get();
    SetText(_healButtonTimeLabel, Utils::FormatTime(_healTime));
    const std::uint32_t price = HealPrice();
    if (Text* label = _instantHealCostLabel.Get()) {
        label->text = Utils::FormatNumber(std::uint64_t{price});
        label->color = price <= goldOwned ? Color::White() : kBadColor;
    }
    bool resourcesOk = true;
    // Starts at 1 to pass over the empty slot. UpdateView runs for every existing row, even after
    // one has already come up short, because only the check behind it is short-circuited.
    for (std::size_t type = 1; type < UIResourcesListHelper.size(); ++type) {
        if (UIResourceHelper* row = UIResourcesListHelper[type].Get()) {
            row->UpdateView();  // the stock changes while the window is open
            resourcesOk = resourcesOk && row->HasEnoughResources();
        }
    }
    const std::uint64_t selected = window ? window->SelectedInjuredTroopsToHeal() : 0;
    // With 400 beds, 400 selected troops pass and 401 fail, as does an empty selection. It is also
    // false without a window, which keeps the next line from calling IsHealInProgress on null.
    const bool withinBeds = window != nullptr && selected >= 1 && selected <= window->HospitalCapacity();
    SetInteractable(_healButton, resourcesOk && withinBeds && !window->IsHealInProgress());
    // A running heal blocks the normal button but not this one, which needs enough gold instead. A
    // price equal to the gold owned is enough, matching the label's colour.
    SetInteractable(_instantHealButton, resourcesOk && withinBeds && price <= goldOwned);
}

JsonObject UIHospitalHealTroopsMenuHelper::GenerateJsonWithCurrentSelectedTroops() const {
    const UIWindowHospital* window = _window.Get();
    return window ? TroopSelection::Body(window->TroopsToHealList) : JsonObject{};
}

// The request carries the selection as it stands at the press; the window's mode decides which of
// the two operations receives it.
void UIHospitalHealTroopsMenuHelper::OnHealTroops(bool instant) {
    const UIWindowHospital* window = _window.Get();
    if (window == nullptr) return;
    const JsonObject body = GenerateJsonWithCurrentSelectedTroops();
    if (window->IsAvAHospital()) {
        TroopOperations::HealAvATroops(body, instant);
    } else {
        TroopOperations::StartHeal(body, instant);
    }
}

void UIHospitalHealTroopsMenuHelper::OnInstantHealButtonPressed() {
    const UIWindowHospital* window = _window.Get();
    if (window == nullptr) return;
    const JsonObject body = GenerateJsonWithCurrentSelectedTroops();
    const std::uint32_t price = HealPrice();
    const bool avA = window->IsAvAHospital();
    // Body and mode are captured by value, so a push that reloads the window while the
    // confirmation is open doesn't change which troops are healed.
    const auto heal = [body, avA] {
        if (avA) {
            TroopOperations::HealAvATroops(body, true);
        } else {
            TroopOperations::StartHeal(body, true);
        }
    };
    if (BarracksTraining::InstantRunsWithoutConfirmation(price, Game::Instance().m_GoldAmount)) {
        heal();
        return;
    }
    // The popup outlives this call, so its confirm callback holds its own copy of heal. Declining
    // only closes the popup and sends nothing.
    UIWindowGeneralPopup::ShowGeneral(
        [heal] {
            heal();
            HideCurrent();
        },
        [] { HideCurrent(); }, texts::Term("Notice"), texts::Term("GoldSpendConfirmationPopupText"));
}

void UIHospitalHealTroopsMenuHelper::OnSelectAllButtonPressed() {
    if (UIWindowHospital* window = _window.Get()) window->LoadView(false);
    // LoadView has already set the two buttons by comparing the selection with its maximum; this
    // later call has the last word, here and in the clear-all handler.
    HideSelectAllButton(true);
}

void UIHospitalHealTroopsMenuHelper::OnClearAllButtonPressed() {
    if (UIWindowHospital* window = _window.Get()) window->LoadView(true);
    HideSelectAllButton(false);
}

// Shows exactly one of the two buttons, which Build puts in the same place. With no injured troops
// listed, the one shown can't be pressed.
void UIHospitalHealTroopsMenuHelper::HideSelectAllButton(bool alreadySelected) {
    const UIWindowHospital* window = _window.Get();
    const bool any = window != nullptr && !window->TroopsToHealList.empty();
    if (Button* selectAll = _selectAllButton.Get()) {
        selectAll->Object().SetActive(!alreadySelected);
        selectAll->SetInteractable(any);
    }
    if (Button* clearAll = _clearAllButton.Get()) {
        clearAll->Object().SetActive(alreadySelected);
        clearAll->SetInteractable(any);
    }
}

// ---- UIWindowHospital

void UIWindowHospital::SetAvAHospital() {
    // Set before LoadView, which reads the flag to pick the counts, the timer and the limit.
    // OnHide clears it, so this has to be called again after each hide.
    _isAvAHospital = true;
    LoadView(false);
}

std::uint32_t UIWindowHospital::HospitalCapacity() const {
    if (_isAvAHospital) return kNoLimit;
    return Ports::Get<CityBuildingsPort>().GetHospitalBeds();
}

bool UIWindowHospital::IsHealInProgress() const {
    const Game& game = Game::Instance();
    // The event's timer counts only if it is marked as a heal; in both modes a timer that has run
    // out no longer counts as a heal in progress.
    if (_isAvAHospital)
        return game.AvAHealTimer && game.AvAHealTimer->IsAvAHeal && game.AvAHealTimer->TimeLeft() > 0;
    return game.m_HealTroopsTimer && game.m_HealTroopsTimer->TimeLeft() > 0;
}

// Clears the known rows first, then whatever else is left under the content. Destruction is
// immediate because LoadView puts new rows under the same parent right afterwards.
void UIWindowHospital::RemoveRows() {
    for (const auto& row : _visibleTroopList) {
        if (UIHospitalTroopListingRow* r = row.Get()) DestroyImmediate(&r->Object());
    }
    _visibleTroopList.clear();
    if (SceneObject* content = _scrollerContent.Get()) {
        for (SceneObject* child : content->Children()) DestroyImmediate(child);
    }
}

// Rebuilds everything from the game state and discards the current selection. resetSelection goes
// to the default fill; the clear-all button is the caller that passes true.
void UIWindowHospital::LoadView(bool resetSelection) {
    TroopsToHealList.clear();
    RemoveRows();
    AllInjuredTroops = 0;
    MaxAllowedInjuredTroops = 0;
    _data.clear();
    const Game& game = Game::Instance();
    if (UIComponentTimerProgress* timer = _timerProgress.Get()) {
        timer->Set(_isAvAHospital ? game.AvAHealTimer : game.m_HealTroopsTimer, _isAvAHospital);
    }
    const TroopCounts counts(game);
    std::vector<TroopSelection::Available> kinds;
    for (const auto& troop : TroopCatalogue::troops()) {
        if (!troop) continue;
        const std::int32_t injured = _isAvAHospital
                                         ? counts.CalculateAvAInjuredTroops(troop->Tier, troop->Type)
                                         : counts.CalculateInjuredTroops(troop->Tier, troop->Type);
        // Dropping zero and negative counts here also protects the cast below, where -1 would
        // become 4294967295 troops.
        if (injured <= 0) continue;
        kinds.push_back({troop, static_cast<std::uint32_t>(injured)});
    }
    TroopSelection::Default selection = TroopSelection::Fill(kinds, HospitalCapacity(), resetSelection);
    TroopsToHealList = std::move(selection.entries);
    MaxAllowedInjuredTroops = selection.selected;
    AllInjuredTroops = selection.available;
    SceneObject* content = _scrollerContent.Get();
    // A row keeps its position i as the key to its entry, so the list is complete before the first
    // row is made and keeps its order until the next load. Rows start 170 units apart: the third,
    // i = 2, is at -340.
    for (std::size_t i = 0; i < TroopsToHealList.size(); ++i) {
        _data.push_back(TroopsToHealList[i].troop);
        if (content == nullptr) continue;
        auto* row = UIHospitalTroopListingRow::Make("Troop " + std::to_string(i), content,
                                                    {0, -170.0f * static_cast<float>(i)});
        row->SetData(*this, i, TroopsToHealList[i].troop, TroopSliderType::Hospital, _isAvAHospital);
        _visibleTroopList.emplace_back(row);
    }
    if (content != nullptr) StackRows(*content, 170);
    if (UIHospitalHealTroopsMenuHelper* menu = HealTroopsMenuHelper.Get()) {
        menu->HideSelectAllButton(SelectedInjuredTroopsToHeal() == MaxAllowedInjuredTroops);
        menu->SetupHealCost();
    }
    // Fired after the list, the rows and the costs are updated, so listeners that read them see
    // the new selection.
    TroopOperations::FireOnUpdateHospitalTroops();
    Show(_noTroopsLabel, TroopsToHealList.empty());
}

std::uint32_t UIWindowHospital::SelectedCount(std::size_t index) const {
    return index < TroopsToHealList.size() ? TroopsToHealList[index].count : 0;
}

std::uint32_t UIWindowHospital::RowValueChanged(UIHospitalTroopListingRow& row, std::uint32_t value) {
    const std::size_t index = row.Index();
    // A row whose index or troop no longer matches the list must not overwrite another kind's
    // count, so its change is ignored. The value is returned unchanged on every path; the bed
    // limit is applied in OnUserChangedTroopCount.
    if (index >= TroopsToHealList.size() || TroopsToHealList[index].troop != row.AttachedTroop())
        return value;
    TroopsToHealList[index].count = value;
    // Inside the capacity rule only the selection changes; the rule computes the costs once at its end.
    if (_busyChangingCount) return value;
    UIHospitalHealTroopsMenuHelper* menu = HealTroopsMenuHelper.Get();
    if (menu != nullptr) menu->HideSelectAllButton(MaxAllowedInjuredTroops == SelectedInjuredTroopsToHeal());
    if (menu != nullptr) menu->SetupHealCost();
    TroopOperations::FireOnUpdateHospitalTroops();
    return value;
}

void UIWindowHospital::OnUserChangedTroopCount(UIHospitalTroopListingRow& row) {
    if (_busyChangingCount) return;
    // Guards against re-entry: the rule moves other rows, and their callbacks come back here and
    // to RowValueChanged. The flag stays set until the costs are computed and the event has fired,
    // so no return may be added in between without clearing it.
    _busyChangingCount = true;
    const bool ours =
        std::any_of(_visibleTroopList.begin(), _visibleTroopList.end(),
                    [&row](const Weak<UIHospitalTroopListingRow>& r) { return r.Get() == &row; });
    // A row that isn't among the visible ones doesn't trigger the rule, but the costs are still
    // recomputed.
    if (ours) ApplyCapacityRule(_visibleTroopList, row, HospitalCapacity());
    if (UIHospitalHealTroopsMenuHelper* menu = HealTroopsMenuHelper.Get()) menu->SetupHealCost();
    TroopOperations::FireOnUpdateHospitalTroops();
    _busyChangingCount = false;
}

void UIWindowHospital::OnShow() {
    BaseScreen::OnShow();
    AllInjuredTroops = 0;
    MaxAllowedInjuredTroops = 0;
    LoadView(false);
    // Subscribed after the first load; both listeners capture the bare this and end in OnHide.
    injuredUpdates_ = GameManagerEvents::UpdateInjuredTroops.Subscribe([this] { LoadView(false); });
    timerUpdates_ = GameManagerEvents::UpdateHealTroopsTimer.Subscribe([this] { LoadView(false); });
}

void UIWindowHospital::OnHide() {
    // The window is reused, so the next show starts as the city hospital unless the event mode is
    // set again.
    _isAvAHospital = false;
    injuredUpdates_ = Subscription();
    timerUpdates_ = Subscription();
}

SceneObject* UIWindowHospital::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowHospital>();

    // Laid out in the details window's content frame (1080 x 1300): the timer at its top, the
    // injured troops in a scrolled list, the heal menu at its bottom.
    UIComponentTimerProgress* timer = MakeTimerBar("Heal Timer", root, {0, 590});
    window->_timerProgress = Weak<UIComponentTimerProgress>(timer);

    window->_scrollerContent =
        Weak<SceneObject>(kit::MakeScrolledList("Scroller", root, {960, 700}, {0, 180}));
    // Centred on the same spot as the list, since LoadView shows it only when there are no rows.
    Text* empty = Label("No Troops", root, {900, 80}, {0, 180});
    empty->alignment = Text::Alignment::Center;
    views::Localize(empty, "NoInjuredTroops");
    window->_noTroopsLabel = Weak<SceneObject>(&empty->Object());

    SceneObject* menuObject = MakeRect("Menu", root, {1000, 500}, {0, -400});
    auto* menu = menuObject->AddComponent<UIHospitalHealTroopsMenuHelper>();
    // The two parts are linked both ways: the menu reads the selection through this handle, and
    // the window reaches the menu through HealTroopsMenuHelper, set at the end.
    menu->_window = Weak<UIWindowHospital>(window);
    SceneObject* resources = MakeRect("Resources", menuObject, {1000, 60}, {0, 180});
    // Kept in resource type order with an empty slot first, so that position = resource type.
    menu->UIResourcesListHelper.emplace_back();
    for (std::int32_t type = 1; type <= 5; ++type) {
        // Rows are 200 units apart around the centre: type 1 at -400, type 3 at 0, type 5 at 400.
        // They start hidden until SetupHealCost finds a need for them.
        UIResourceHelper* row = MakeResourceRow(ResourceName(type), resources, type,
                                                {-400.0f + 200.0f * static_cast<float>(type - 1), 0});
        row->Object().SetActive(false);
        menu->UIResourcesListHelper.emplace_back(row);
    }
    menu->_healButtonTimeLabel = Weak<Text>(Label("Heal Time", menuObject, {400, 40}, {-250, 80}));
    menu->_instantHealCostLabel = Weak<Text>(Label("Instant Cost", menuObject, {400, 40}, {250, 80}));
    menu->_healButton =
        Weak<Button>(MakeButton("Heal", menuObject, {400, 110}, {-250, -20}, views::TermKey{"Heal"}));
    menu->_instantHealButton = Weak<Button>(
        MakeButton("Instant Heal", menuObject, {400, 110}, {250, -20}, views::TermKey{"InstantHeal"}));
    menu->_selectAllButton =
        Weak<Button>(MakeButton("Select All", menuObject, {400, 90}, {0, -160}, views::TermKey{"SelectAll"}));
    menu->_clearAllButton =
        Weak<Button>(MakeButton("Clear All", menuObject, {400, 90}, {0, -160}, views::TermKey{"ClearAll"}));
    window->HealTroopsMenuHelper = Weak<UIHospitalHealTroopsMenuHelper>(menu);
    return root;
}

}  // namespace bluegray::military
