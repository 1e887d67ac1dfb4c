/*
 * Shows the troops held prisoner and turns a chosen part of them into a liberation request.
 * LoadView rebuilds the rows, the selection and the buttons; a slider change comes back through
 * RowValueChanged and OnUserChangedTroopCount and ends in CalculateLiberateItemCost. That method
 * sets the two flags by which Liberate either sends the request or offers a pass pack. The counts
 * live twice, in the rows and in TroopsToLiberate; costs are summed from the rows, and Liberate
 * copies them over before it builds the request. OnShow subscribes to the game events that reload
 * the view, and OnHide drops them.
 */
#include "military/ui/ui_window_prison_camp.hpp"

#include <algorithm>
#include <cstdio>

#include "city/ports/city_buildings_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "items/ports/items_windows.hpp"
#include "military/troops/troop.hpp"
#include "military/troops/troop_catalogue.hpp"
#include "military/troops/troop_counts.hpp"
#include "military/troops/troop_operations.hpp"
#include "military/ui/troop_ui_kit.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::military {
namespace {

using namespace kit;
using namespace views;

// The liberate button's caption in its queue-full look.
constexpr Color kQueueFullCaptionColor{0.74f, 0.74f, 0.74f, 1};

std::string HexRgb(Color color) {
    const auto channel = [](float v) {
        return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    // Six digits and the closing zero take seven of the eight bytes.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

// The colour is written into the string itself, so setting the text is enough to recolour it:
// FF8A8A when the passes fall short, F4ECC3 when they suffice.
std::string PassesText(std::uint64_t passes, bool enough) {
    return "<color=#" + HexRgb(UIWindowPrisonCamp::GetTextColor(enough)) + ">" + Utils::FormatNumber(passes) +
           "</color>";
}

// A missing catalogue item reads as none owned, in line with the cost check, where a missing item
// covers just a need of zero.
std::string OwnedText(const std::shared_ptr<Item>& pass) {
    return pass ? Utils::FormatNumber(static_cast<std::int64_t>(pass->Amount)) : "0";
}

}  // namespace

// ---- UIPrisonCampTimerHelper

void UIPrisonCampTimerHelper::Setup(std::shared_ptr<LiberateTroopsTimer> timer) {
    // Taken over even when nothing runs, so a null or finished timer replaces the former one and
    // hides the bar.
    timer_ = std::move(timer);
    const bool running = IsLiberating();
    Object().SetActive(running);
    // OnDisable clears this flag and no other line sets it, so a bar that was disabled stays still
    // until the next Setup.
    ticking_ = running;
    sinceTick_ = 0;
    if (!running) return;
    SetText(_description, timer_->Description());
    CheckTimeLeft();  // the interval's first tick
}

bool UIPrisonCampTimerHelper::IsLiberating() const {
    return timer_ && timer_->TimeLeft() > 0;
}

void UIPrisonCampTimerHelper::CheckTimeLeft() {
    // Reached from Setup and then about once a second from Update; the bar hides itself on the
    // first tick that finds less than a second left.
    if (!timer_ || timer_->TimeLeft() < 1) {
        Object().SetActive(false);
        return;
    }
    const std::int32_t left = timer_->TimeLeft();
    const std::int32_t total = timer_->RealTime();
    if (Slider* slider = _slider.Get()) {
        // The share already done: with 600 seconds in total and 150 left, (600 - 150) / 600 =
        // 0.75. A total of zero would divide by zero, so it shows an empty bar.
        slider->SetValueWithoutNotify(total > 0 ? static_cast<float>(total - left) / static_cast<float>(total)
                                                : 0.0f);
    }
    SetText(_time, Utils::FormatTime(static_cast<double>(left)));
}

void UIPrisonCampTimerHelper::Update() {
    if (!ticking_) return;
    // Unscaled time keeps the refresh at about one per real second, whatever the game's time
    // scale.
    sinceTick_ += Engine::Current().UnscaledDeltaTime();
    if (sinceTick_ >= 1.0) {
        // The part beyond one second is dropped. That cannot make the shown time drift, because
        // CheckTimeLeft reads the timer's own value and counts nothing itself.
        sinceTick_ = 0;
        CheckTimeLeft();
    }
}

void UIPrisonCampTimerHelper::OnDisable() {
    ticking_ = false;
}

// ---- UIWindowPrisonCamp

std::uint32_t UIWindowPrisonCamp::LiberationCapacity() {
    // Looked up at each call, so a level gained while the window is open counts from the next load
    // or slider change on.
    const CityBuildingsPort& buildings = Ports::Get<CityBuildingsPort>();
    return buildings.GetLiberateCapacity(PRISON_CAMP, buildings.GetBuildingLevel(PRISON_CAMP));
}

std::uint32_t UIWindowPrisonCamp::LiberationTime() {
    const CityBuildingsPort& buildings = Ports::Get<CityBuildingsPort>();
    return buildings.GetLiberateTime(PRISON_CAMP, buildings.GetBuildingLevel(PRISON_CAMP));
}

Color UIWindowPrisonCamp::GetTextColor(bool canLiberate) {
    // "Not enough" is a light red, readable on the buttons the counts lie on.
    return canLiberate ? Color{0.95686275f, 0.9254902f, 0.7647059f, 1}
                       : Color{1, 0.54117647f, 0.54117647f, 1};
}

// The button references must be filled by the time this runs: an empty one is passed over without
// a message and gets no listener.
void UIWindowPrisonCamp::Awake() {
    Weak<UIWindowPrisonCamp> self(this);
    const auto bind = [&self](const Weak<Button>& button, void (UIWindowPrisonCamp::*action)()) {
        if (Button* b = button.Get()) {
            // The listener copies the weak handle and the method pointer, so a press after the
            // window is gone does nothing instead of calling through a dangling pointer.
            b->onClick.AddListener([self, action] {
                if (UIWindowPrisonCamp* window = self.Get()) (window->*action)();
            });
        }
    };
    bind(_selectMaxButton, &UIWindowPrisonCamp::SelectMaxTroops);
    bind(_instantLiberateButton, &UIWindowPrisonCamp::InstantLiberateTroops);
    bind(_clearAllButton, &UIWindowPrisonCamp::ClearAllTroops);
    if (ScaleButton* liberate = _liberateButton.Get()) {
        // The first action belongs to the normal look, the second to the disabled one.
        // HandleButtons picks between them with SetState, so a press during a running liberation
        // shows the notice and sends no request.
        liberate->SetButtonActions(
            [self] {
                if (UIWindowPrisonCamp* window = self.Get()) window->LiberateTroops();
            },
            [self] {
                if (UIWindowPrisonCamp* window = self.Get()) window->ShowNotification();
            });
    }
}

void UIWindowPrisonCamp::RemoveRows() {
    // The handles go before the objects they point to. Destroying the children at once, not at the
    // end of the frame, lets LoadView put new rows into an empty list straight away.
    _visibleTroopList.clear();
    if (SceneObject* content = _scrollerContent.Get()) {
        for (SceneObject* child : content->Children()) DestroyImmediate(child);
    }
}

void UIWindowPrisonCamp::LoadView(bool resetSelection) {
    // Both flags stay false until the cost has been counted anew, so a press in between cannot
    // send a request on the strength of the former selection.
    _canLiberate = false;
    _canInstantLiberate = false;
    RemoveRows();
    TroopsToLiberate.clear();
    if (UIPrisonCampTimerHelper* bar = _prisonCampTimerHelper.Get())
        bar->Setup(Game::Instance().LiberateTroopsTimer);
    _data.clear();

    const TroopCounts counts = TroopCounts::Of();
    std::vector<TroopSelection::Available> kinds;
    for (const auto& troop : TroopCatalogue::troops()) {
        if (!troop) continue;
        const std::int32_t held = counts.CalculateImprisonedTroops(troop->Tier, troop->Type);
        // Kinds without prisoners get no row. The test also keeps a negative count from turning
        // into a huge number in the cast. The order of the catalogue becomes the order of the
        // rows.
        if (held > 0) kinds.push_back({troop, static_cast<std::uint32_t>(held)});
    }
    TroopSelection::Default selection = TroopSelection::Fill(kinds, LiberationCapacity(), resetSelection);
    TroopsToLiberate = std::move(selection.entries);
    // Capped, not cut off: a total of 4294967296 would otherwise become 0 and look like an empty
    // camp to HandleButtons.
    const auto prisoners =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(selection.available, 4294967295u));
    // The former routine is stopped first, so of two loads in the same frame just the later one
    // reports its number.
    StopRoutine(statusRoutine_);
    if (IsActiveAndEnabled()) statusRoutine_ = StartRoutine(UpdateStatusHeader(prisoners));

    SceneObject* content = _scrollerContent.Get();
    for (std::size_t i = 0; i < TroopsToLiberate.size(); ++i) {
        // Filled even without a list to show the rows in, so _data keeps one entry per selected
        // kind, at the same index as in TroopsToLiberate.
        _data.push_back(TroopsToLiberate[i].troop);
        if (content == nullptr) continue;
        // Row i starts 170 units below the one before, so the third (i = 2) lies at -340.
        // StackRows below uses the same 170; change both together.
        auto* row = UIHospitalTroopListingRow::Make("Troop " + std::to_string(i), content,
                                                    {0, -170.0f * static_cast<float>(i)});
        // The row keeps i as its link to the selection: SelectedCount and RowValueChanged look the
        // entry up by it. TroopsToLiberate must therefore be complete before the first row is
        // made, and must not be reordered while rows exist.
        row->SetData(*this, i, TroopsToLiberate[i].troop, TroopSliderType::Prison, false);
        _visibleTroopList.emplace_back(row);
    }
    if (content != nullptr) StackRows(*content, 170);
    Show(_noTroopsLabel, TroopsToLiberate.empty());
    SetText(_liberateTimeText, Utils::FormatTime(0.0));
    // Decided by the prisoners held, not by the count selected: with prisoners present the default
    // selection counts as made, and clear-all is offered.
    HandleButtons(prisoners != 0);
    // The cost is left to a routine that waits for the rows; a former one still waiting is
    // stopped, or both would count once rows appear.
    StopRoutine(costRoutine_);
    if (IsActiveAndEnabled()) costRoutine_ = StartRoutine(CalculateCostWhenRowsArrive());
    const ItemCataloguePort& items = Ports::Get<ItemCataloguePort>();
    SetText(_liberateItemsCount, OwnedText(items.GetItemLiberationPass()));
    SetText(_instantLiberateItemsCount, OwnedText(items.GetItemInstantLiberationPass()));
}

Routine UIWindowPrisonCamp::UpdateStatusHeader(std::uint32_t prisoners) {
    // The number was passed by value, so it is kept across the wait and belongs to the load that
    // started the routine.
    co_await EndOfFrame{};
    TroopOperations::FireOnUpdatePrisonCampTroops(prisoners);
}

Routine UIWindowPrisonCamp::CalculateCostWhenRowsArrive() {
    TroopOperations::FireOnUpdatePrisonCampCapacity(static_cast<std::uint32_t>(_visibleTroopList.size()));
    // The routine dies with the window's object, so the window outlives every wait.
    const auto rowsArrived = [this] { return !_visibleTroopList.empty(); };
    // With no prisoners the list stays empty, and the routine waits here until a later load stops
    // it.
    co_await WaitUntil{rowsArrived};
    CalculateLiberateItemCost();
}

void UIWindowPrisonCamp::ClearAllTroops() {
    // Each row's change would run the capacity rule and the cost over every row; one pass instead.
    const bool wasBusy = _busyChangingCount;
    _busyChangingCount = true;
    for (const auto& weak : _visibleTroopList) {
        if (UIHospitalTroopListingRow* row = weak.Get()) row->SetTroopCount(0);
    }
    // The former value is put back instead of a plain false, so that a call made inside a running
    // change would not lift that change's guard.
    _busyChangingCount = wasBusy;
    CalculateLiberateItemCost();
    // Passing false swaps clear-all for select-max, whose press reloads the view and with it the
    // selection.
    HandleButtons(false);
}

// Sums over the rows, not TroopsToLiberate, since a row can be changed without the selection
// hearing of it. Must run after each change of a count, because Liberate trusts the flags and
// needs stored here.
void UIWindowPrisonCamp::CalculateLiberateItemCost() {
    std::uint64_t selected = 0;
    std::uint64_t passes = 0;
    for (const auto& weak : _visibleTroopList) {
        const UIHospitalTroopListingRow* row = weak.Get();
        if (row == nullptr || !row->AttachedTroop()) continue;
        selected += row->CurrentTroopCount;
        // For 200 troops at 3 passes and 40 at 5 the sum is 600 + 200 = 800. Widening before the
        // multiplication matters: 100000 troops at 50000 would already exceed 32 bits.
        passes += std::uint64_t{row->AttachedTroop()->LiberateCost} * row->CurrentTroopCount;
    }
    _liberateItemsNeeded = passes;
    // Both ways need the same number of passes but draw on different items, so one can be
    // affordable while the other is not.
    _instantLiberateItemsNeeded = passes;
    // One selected troop and a thousand show the same time, as it depends on the camp's level; an
    // empty selection shows zero.
    SetText(_liberateTimeText, selected != 0 ? Utils::FormatTimeShort(static_cast<float>(LiberationTime()))
                                             : Utils::FormatTime(0.0));
    const ItemCataloguePort& items = Ports::Get<ItemCataloguePort>();
    const auto pass = items.GetItemLiberationPass();
    const auto instantPass = items.GetItemInstantLiberationPass();
    // A negative amount is raised to 0 first; cast directly, -1 would become a huge number and
    // cover any need. Without the item in the catalogue just a need of zero is covered.
    _canLiberate = pass ? static_cast<std::uint64_t>(std::max(pass->Amount, 0)) >= passes : passes == 0;
    _canInstantLiberate =
        instantPass ? static_cast<std::uint64_t>(std::max(instantPass->Amount, 0)) >= passes : passes == 0;
    SetText(_liberateButtonText, PassesText(passes, _canLiberate));
    SetText(_instantLiberateButtonText, PassesText(passes, _canInstantLiberate));
    // Listeners get the number of troops selected, not the passes, capped to fit 32 bits.
    TroopOperations::FireOnUpdatePrisonCampCapacity(
        static_cast<std::uint32_t>(std::min<std::uint64_t>(selected, 4294967295u)));
}

// The argument decides which of clear-all and select-max is visible; whether they react depends on
// there being rows. An empty camp thus shows select-max, but greyed out.
void UIWindowPrisonCamp::HandleButtons(bool hasTroopsSelected) {
    const bool any = !TroopsToLiberate.empty();
    if (Button* clearAll = _clearAllButton.Get()) {
        clearAll->Object().SetActive(hasTroopsSelected);
        clearAll->SetInteractable(any);
    }
    if (Button* selectMax = _selectMaxButton.Get()) {
        selectMax->Object().SetActive(!hasTroopsSelected);
        selectMax->SetInteractable(any);
    }
    if (ScaleButton* liberate = _liberateButton.Get()) {
        if (any) {
            const auto& timer = Game::Instance().LiberateTroopsTimer;
            // A missing timer and one that has run out both free the queue. Without rows the state
            // is left as it was, and the button is merely made unresponsive below.
            liberate->SetState(!timer || timer->TimeLeft() < 1, true);
        }
        liberate->SetInteractable(any);
        // The caption stays light in both looks, as on the instant button beside it; the queue-full
        // look dims it, still readable on the button.
        if (Text* caption = liberate->Label.Get())
            caption->color = liberate->State() == ScaleButton::ButtonState::Disabled ? kQueueFullCaptionColor
                                                                                     : Color::White();
    }
    SetInteractable(_instantLiberateButton, any);
}

void UIWindowPrisonCamp::ShowNotification() {
    if (UINotification* toasts = UINotification::Instance()) {
        toasts->Show(texts::Term("PrisonCampLiberationQueueFullNotificationTitle"),
                     texts::Term("PrisonCampLiberationQueueFullNotificationText"), "prison_icon");
    }
}

void UIWindowPrisonCamp::LiberateTroops() {
    Liberate(false);
}

void UIWindowPrisonCamp::InstantLiberateTroops() {
    Liberate(true);
}

void UIWindowPrisonCamp::Liberate(bool instant) {
    // The request carries what the rows show and the passes were counted from: a row set without
    // its slider's notice (clear all, the capacity rule) has not told the selection.
    for (const auto& weak : _visibleTroopList) {
        const UIHospitalTroopListingRow* row = weak.Get();
        if (row == nullptr) continue;
        const std::size_t index = row->Index();
        // Index and troop must both match, or a row from another load could write its count to a
        // different kind.
        if (index < TroopsToLiberate.size() && TroopsToLiberate[index].troop == row->AttachedTroop())
            TroopsToLiberate[index].count = row->CurrentTroopCount;
    }
    const JsonObject body = GenerateJsonWithCurrentSelectedTroops();
    // These flags date from the last cost count, not from this press, so a new way to change
    // counts has to end in CalculateLiberateItemCost too.
    if (instant ? _canInstantLiberate : _canLiberate) {
        TroopOperations::StartLiberate(body, instant);
        return;
    }
    const ItemCataloguePort& items = Ports::Get<ItemCataloguePort>();
    const auto pack = instant ? items.GetStoreItemsInstantLiberationPassPack()
                              : items.GetStoreItemsItemsLiberationPassPack();
    const std::uint64_t needed = instant ? _instantLiberateItemsNeeded : _liberateItemsNeeded;
    // The popup's answer comes after this method has returned, so the action holds its own copies
    // of the pack and the number and does not touch the window.
    UIWindowGeneralPopup::ShowGeneral(
        [pack, needed] {
            // The specific inventory opens on the pass pack's family, filled for the passes lacking.
            if (Screens() == nullptr) return;
            // The full need is handed over, and the passes owned are not subtracted here: with 800
            // needed and 500 owned, 800 goes in.
            items_windows::OpenSpecificInventory(
                static_cast<std::uint32_t>(std::min<std::uint64_t>(needed, UINT32_MAX)), pack);
        },
        [] { HideCurrent(); },
        texts::Term(instant ? "NotEnoughInstantLiberationPassErrorTitle"
                            : "NotEnoughLiberationPassErrorTitle"),
        texts::Term(instant ? "NotEnoughInstantLiberationPassErrorTExt"
                            : "NotEnoughLiberationPassErrorTExt"));
}

// An index past the selection reads as zero, so a row that no longer has an entry asks for no
// troops.
std::uint32_t UIWindowPrisonCamp::SelectedCount(std::size_t index) const {
    return index < TroopsToLiberate.size() ? TroopsToLiberate[index].count : 0;
}

// Accepts the value as it is and notes it in the selection; the camp's capacity is applied later,
// in OnUserChangedTroopCount.
std::uint32_t UIWindowPrisonCamp::RowValueChanged(UIHospitalTroopListingRow& row, std::uint32_t value) {
    const std::size_t index = row.Index();
    if (index < TroopsToLiberate.size() && TroopsToLiberate[index].troop == row.AttachedTroop()) {
        TroopsToLiberate[index].count = value;
    }
    return value;
}

void UIWindowPrisonCamp::OnUserChangedTroopCount(UIHospitalTroopListingRow& row) {
    // Setting other rows in the capacity rule can report back here. The flag ends such nested
    // calls, which would otherwise apply the rule and count the cost again for each row.
    if (_busyChangingCount) return;
    _busyChangingCount = true;
    const bool ours =
        std::any_of(_visibleTroopList.begin(), _visibleTroopList.end(),
                    [&row](const Weak<UIHospitalTroopListingRow>& r) { return r.Get() == &row; });
    // A row that is not in the present list gets no capacity rule, since the rule would shift
    // troops among rows it does not belong to. The cost is counted either way.
    if (ours) ApplyCapacityRule(_visibleTroopList, row, LiberationCapacity());
    CalculateLiberateItemCost();
    _busyChangingCount = false;
}

void UIWindowPrisonCamp::OnShow() {
    BaseScreen::OnShow();
    LoadView(false);
    // The handlers hold a bare this, so the subscriptions must not outlive the window's time on
    // screen. Each event rebuilds the whole view, rows included.
    imprisonedUpdates_ = GameManagerEvents::UpdateImprisonedTroops.Subscribe([this] { RefreshView(); });
    timerUpdates_ = GameManagerEvents::UpdateLiberatedTroopsTimer.Subscribe([this] { RefreshView(); });
    windowUpdates_ = GameManagerEvents::OnUpdatePrisonCampWindow.Subscribe([this] { RefreshView(); });
}

void UIWindowPrisonCamp::OnHide() {
    // Empty subscriptions take the place of the live ones, so that a game event does not rebuild
    // rows in a hidden window. The next OnShow loads them again.
    imprisonedUpdates_ = Subscription();
    timerUpdates_ = Subscription();
    windowUpdates_ = Subscription();
    RemoveRows();
}

// Builds the scene objects and hands the window weak references to them; their content comes
// later, from LoadView.
SceneObject* UIWindowPrisonCamp::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowPrisonCamp>();

    // Laid out in the details window's content frame (1080 x 1300): the timer at its top, the
    // imprisoned troops in a scrolled list, the liberation menu at its bottom.
    SceneObject* bar = MakeRect("Liberation Timer", root, {960, 80}, {0, 590});
    auto* timer = bar->AddComponent<UIPrisonCampTimerHelper>();
    Slider* progress = MakeSlider("Slider", bar, {700, 40}, {0, 0});
    // The bar gets a share between 0 and 1 from CheckTimeLeft; with whole numbers it could show
    // just empty or full.
    progress->wholeNumbers = false;
    progress->maxValue = 1;
    progress->interactable = false;
    timer->_slider = Weak<Slider>(progress);
    timer->_description = Weak<Text>(Label("Description", bar, {500, 40}, {-200, 30}, 24));
    timer->_time = Weak<Text>(Label("Time", bar, {200, 40}, {250, 30}, 24));
    window->_prisonCampTimerHelper = Weak<UIPrisonCampTimerHelper>(timer);

    window->_scrollerContent =
        Weak<SceneObject>(kit::MakeScrolledList("Scroller", root, {960, 700}, {0, 180}));
    Text* empty = Label("No Troops", root, {900, 80}, {0, 180});
    empty->alignment = Text::Alignment::Center;
    views::Localize(empty, "NoImprisonedTroops");
    // The label shares the list's place, and LoadView shows it when there are no rows to cover it.
    window->_noTroopsLabel = Weak<SceneObject>(&empty->Object());

    SceneObject* menu = MakeRect("Menu", root, {1000, 500}, {0, -400});
    window->_liberateTimeText = Weak<Text>(Label("Liberation Time", menu, {500, 40}, {0, 180}));
    // The liberate button keeps acting in its disabled look: it then says the queue is full.
    SceneObject* liberateObject = MakeRect("Liberate", menu, {400, 110}, {-250, 40});
    auto* liberateImage = liberateObject->AddComponent<Image>();
    liberateImage->spriteName = "button";
    views::Localize(Label("Text", liberateObject, {400, 50}, {0, 20}, 32), "Liberate");
    auto* liberate = liberateObject->AddComponent<ScaleButton>();
    liberate->targetGraphic = Weak<Graphic>(liberateImage);
    liberate->BackgroundImage = Weak<Image>(liberateImage);
    liberate->ButtonStateImages = {"button", "button_disabled"};
    window->_liberateButton = Weak<ScaleButton>(liberate);
    window->_liberateButtonText = Weak<Text>(Label("Passes", liberateObject, {400, 40}, {0, -25}, 26));
    window->_liberateItemsCount = Weak<Text>(Label("Passes Owned", menu, {400, 40}, {-250, -40}, 26));
    Button* instant =
        MakeButton("Instant Liberate", menu, {400, 110}, {250, 40}, views::TermKey{"InstantLiberate"});
    window->_instantLiberateButton = Weak<Button>(instant);
    window->_instantLiberateButtonText =
        Weak<Text>(Label("Passes", &instant->Object(), {400, 40}, {0, -25}, 26));
    window->_instantLiberateItemsCount =
        Weak<Text>(Label("Instant Passes Owned", menu, {400, 40}, {250, -40}, 26));
    // Lies on the same spot as clear-all below; HandleButtons keeps one of the two visible, so
    // they do not overlap.
    window->_selectMaxButton =
        Weak<Button>(MakeButton("Select Max", menu, {400, 90}, {0, -160}, views::TermKey{"SelectAll"}));
    window->_clearAllButton =
        Weak<Button>(MakeButton("Clear All", menu, {400, 90}, {0, -160}, views::TermKey{"ClearAll"}));
    return root;
}

}  // namespace bluegray::military
