/*
 * Drives the wheel panel of a player's event: it builds the scene objects, draws the event's wheel
 * and prices, and runs spins and refreshes. SetEvent stores the event and redraws; the other
 * methods read prices and counters back from that event instead of keeping copies. A tap starts a
 * request routine, the Apply...Reply functions write the reply onto the event, and the panel
 * redraws from there. A spin then goes on to the wheel's turns and the rewards popup.
 * EnableButtons locks the controls while a request or the turns run, so each path has to unlock
 * them again.
 */
#include "events/variants/wheel/ui/ui_wof_custom_actions.hpp"

#include "core/game/domain_module.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/event_listing_rules.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_window_events.hpp"
#include "events/variants/wheel/ui/ui_wof_component_prize_chest.hpp"
#include "events/variants/wheel/ui/wheel_spin.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/item_model.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/ui_window_rewards.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

namespace wof = wheel_of_fortune;
namespace tj = tolerant_json;
using State = BasicEvent::EventState;

// Tied to the 45-degree step in Build (360 / 8) and, through the size of `_wheelSegments`, to the
// segment count handed to WheelSpin. Changing it alone would leave the slots unevenly spread round
// the wheel.
constexpr std::int32_t kWofSegments = 8;
constexpr float kWofSegmentRadius = 220;
// Both the slider's drawn width and the span over which the chests are placed, so a chest stands
// under its own mark on the bar.
constexpr float kWofSliderWidth = 880;
constexpr std::int32_t kWofChests = 3;
constexpr float kWofChestCellScale = 0.4f;
// On this answer the panel redraws the wheel besides showing the error, because what it was
// showing no longer matches the event.
constexpr std::int32_t kWofConflict = 409;

// May be null, so callers test the result before they use it.
ScreenManager* WofScreens() {
    return ServiceLocator::Get<ScreenManager>();
}

// The gold check of a paid spin or a refresh: short of gold the store is offered and nothing is sent.
bool WofEnoughGold(std::int64_t price) {
    // A price below 1 passes without reading the player's gold, and gold equal to the price is
    // enough. With 50 gold, a price of 50 passes and a price of 51 opens the store offer.
    if (price < 1 || static_cast<std::int64_t>(Game::Instance().m_GoldAmount) >= price) return true;
    UIWindowGeneralPopup::ShowGoToStore();
    return false;
}

void WofMetric(const std::string& name, const JsonObject& parameters = {}) {
    // Without a game manager the metric is dropped and the tap carries on as usual.
    if (GameManager::HasInstance()) GameManager::Instance()->LogMetric(name, parameters);
}

const char* WofKindName(wof::SpinType type) {
    switch (type) {
        case wof::SpinType::Free:
            return "Free";
        case wof::SpinType::Discount:
            return "Discount";
        case wof::SpinType::Normal:
            return "Normal";
        case wof::SpinType::FiveSpin:
            return "FiveSpin";
    }
    // Reached by a value outside the four cases, so the metric still gets a name.
    return "Normal";
}

}  // namespace

// ---- a segment

void UIWofSegment::DisplayReward(const WheelOfFortuneItem& item) {
    // Kept so that a later tap can look the item up again in ShowTooltip, which gets no item of
    // its own.
    _wheelOfFortuneItem = item;
    const std::shared_ptr<Item> catalogue = Ports::Get<ItemCataloguePort>().GetItem(item.Id);
    // An id the catalogue does not know clears the icon, so the slot does not keep the picture of
    // its previous prize; the amount is still written.
    if (Image* icon = _icon.Get())
        icon->spriteName = catalogue ? catalogue->GetIconSpriteName() : std::string();
    views::SetText(_amount, fmt::format("x{}", Utils::FormatNumber(item.Amount)));
}

void UIWofSegment::ShowTooltip() {
    const std::shared_ptr<Item> catalogue = Ports::Get<ItemCataloguePort>().GetItem(_wheelOfFortuneItem.Id);
    auto* trigger = Object().GetComponent<TooltipTrigger>();
    // An unknown item or a slot without a trigger opens nothing; the tap is simply ignored.
    if (!catalogue || trigger == nullptr) return;
    const std::string description = catalogue->GetTooltipDescription();
    // The style follows the text: without a description the title-only style is used and BodyText
    // is left unset, so the tooltip has no empty body.
    trigger->options.styleName = description.empty() ? "CleanSimpleJustTitle" : "CleanSimpleTitle";
    trigger->SetText("TitleText", catalogue->GetTooltipTitle());
    if (!description.empty()) trigger->SetText("BodyText", description);
    trigger->ShowTooltip();
}

// ---- the panel

bool UIWofCustomActions::OverlayShown() const {
    return _overlayObject.Get() != nullptr && _overlayObject->ActiveSelf();
}

// Returns a copy of the counters, or default ones when the event, its wheel or its spins are
// absent. Callers can therefore read prices and chances without testing for null, but a copy taken
// before a reply does not follow the new values.
WheelOfFortuneSpins UIWofCustomActions::SpinsNow() const {
    if (_gameEvent && _gameEvent->WheelOfFortuneData && _gameEvent->WheelOfFortuneData->Spins)
        return *_gameEvent->WheelOfFortuneData->Spins;
    return {};
}

void UIWofCustomActions::OnEnable() {
    Weak<UIWofCustomActions> self(this);
    // Points can change while the panel is open, for reasons other than a spin, so the slider and
    // chests follow the event's points signal. The handler holds the panel weakly, and OnDisable
    // drops the subscription.
    _points = GameManagerEvents::UpdateEventPoints.Subscribe([self] {
        if (UIWofCustomActions* panel = self.Get()) panel->SetSlider();
    });
    views::Show(_overlayObject, false);
    views::Show(_refreshParticlesObject, false);
    HideInformation();
}

void UIWofCustomActions::ShowInformation() {
    CanvasGroup* pane = _informationHolder.Get();
    if (pane == nullptr) return;
    pane->Object().SetActive(true);
    Fade(*pane, 1, 0.3f)->SetDelay(0.1f);
    // The pane takes taps at once, while its fade starts 0.1 s later.
    pane->interactable = pane->blocksRaycasts = true;
    views::Show(_infoButton, false);
}

void UIWofCustomActions::HideInformation() {
    CanvasGroup* pane = _informationHolder.Get();
    if (pane == nullptr) return;
    // The pane may be destroyed during the 0.2 s fade, so the completion looks it up again through
    // a weak reference before switching it off.
    Weak<CanvasGroup> weak(pane);
    Fade(*pane, 0, 0.2f)->OnComplete([weak] {
        if (CanvasGroup* faded = weak.Get()) faded->Object().SetActive(false);
    });
    // Taps are cut off at the start of the fade, so a half-faded pane does not catch them.
    pane->interactable = pane->blocksRaycasts = false;
    views::Show(_infoButton, true);
}

void UIWofCustomActions::OnDisable() {
    _points = {};
    // The details panel hid the main view's chat strip for the wheel.
    Ports::Get<ChatPort>().ShowPreview();
    // A stopped routine does not reach its own last steps. The overlay, the wheel's rotation and
    // the buttons are therefore put back by hand below; otherwise the panel could reopen with a
    // prize still shown or its buttons locked.
    _request.Stop();
    _animation.Stop();
    views::Show(_overlayObject, false);
    if (WheelSpin* spin = _wheelSpin.Get()) {
        spin->Complete();
        spin->ResetRotation();
    }
    EnableButtons(true);
    views::Show(_refreshParticlesObject, false);
}

void UIWofCustomActions::SetEvent(std::shared_ptr<GameEvent> gameEvent,
                                  const GameEventComponent* gameEventComponent, bool shouldRefresh) {
    // Only a player's event has a wheel to show.
    _gameEvent = dynamic_cast<UserGameEvent*>(gameEvent.get()) != nullptr ? std::move(gameEvent) : nullptr;
    // With `shouldRefresh` false the call ends after storing the two values, and the screen keeps
    // its old contents until the next redraw.
    _gameEventComponent = gameEventComponent;
    if (!shouldRefresh) return;
    SetEventComponents();
    HideInformation();
    if (Image* icon = _eventIcon.Get()) icon->spriteName = "userEvent";
    SetWheel();
    // Comes last because it reads the state and the counters of the event stored above.
    // RefreshWheel relies on this call to unlock the controls after a successful refresh.
    EnableButtons(true);
}

// Builds the sprite names from the theme's lower-case name. For a name t, Christmas, easter and
// Anniversary give wof_t_3, wof_t_5 and wof_t_bottom. FathersDay has the first two but keeps the
// plain wof_bottom, and other themes use wof_3, wof_5 and wof_bottom. The background name carries
// the theme in every case.
UIWofCustomActions::ThemeSprites UIWofCustomActions::ThemeSpritesOf(EventTheme theme) {
    const std::string lower = event_listing::ThemeLower(theme);
    const bool dressed =
        theme == EventTheme::Christmas || theme == EventTheme::easter || theme == EventTheme::Anniversary;
    const std::string suffix = dressed || theme == EventTheme::FathersDay ? "_" + lower : std::string();
    const std::string bottomSuffix = dressed ? suffix : std::string();
    std::string type = wof::EventType;
    // The cast to unsigned char matters: std::tolower is undefined for a negative char value.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return {fmt::format("{}-{}-full-background", type, lower), fmt::format("wof{}_3", suffix),
            fmt::format("wof{}_5", suffix), fmt::format("wof{}_bottom", bottomSuffix)};
}

// Redraws everything but the segments, and binds the buttons anew. It runs on SetEvent and again
// after a spin whose reply holds a wheel, so it has to bear being repeated on the same widgets.
void UIWofCustomActions::SetEventComponents() {
    views::SetText(_informationLabel, _gameEvent ? _gameEvent->Description : std::string());
    if (_gameEvent) {
        const ThemeSprites art = ThemeSpritesOf(_gameEvent->EventTheme);
        const std::pair<const Weak<Image>*, const std::string*> images[] = {
            {&_eventFullBackground, &art.background},
            {&_wheelImage, &art.wheel},
            {&_wheelGirlImage, &art.figure},
            {&_bottomImage, &art.bottom}};
        for (const auto& [image, sprite] : images)
            if (Image* shown = image->Get()) shown->spriteName = *sprite;
    }
    if (Button* info = _infoButton.Get()) {
        // The old listeners go first: this method runs many times on the same button, and without
        // the clearing one tap would open the modal once per earlier run.
        info->onClick.RemoveAllListeners();
        // The listener shares ownership of the event, so the modal opens for the event bound here,
        // and the event lives at least until the button is bound again.
        std::shared_ptr<GameEvent> event = _gameEvent;
        info->onClick.AddListener([event] {
            WofMetric("tapWheelOfFortuneWindowInfoButton");
            events_screens::OpenEventModalHowItWorks(event, wof::EventType, {}, "");
        });
    }
    SetBottomAreaTexts();
    SetSlider();
    Weak<UIWofCustomActions> self(this);
    // Replaces a button's listeners with one that calls the given member function. The panel is
    // held weakly, so a tap after it is gone does nothing; a button that was not built is skipped.
    auto bind = [&self](const Weak<Button>& weak, void (UIWofCustomActions::*handler)()) {
        if (Button* button = weak.Get()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self, handler] {
                if (UIWofCustomActions* panel = self.Get()) (panel->*handler)();
            });
        }
    };
    bind(_wofBottomArea.SpinButton, &UIWofCustomActions::SpinOnce);
    bind(_wofBottomArea.Spin5XButton, &UIWofCustomActions::Spin5XTimes);
    bind(_wofBottomArea.RefreshWheelButton, &UIWofCustomActions::AskRefresh);
}

void UIWofCustomActions::SetWheel() {
    const WheelOfFortuneData* wheel = _gameEvent ? _gameEvent->WheelOfFortuneData.get() : nullptr;
    for (std::size_t i = 0; i < _wheelSegments.size(); ++i) {
        UIWofSegment* segment = _wheelSegments[i].Get();
        if (segment == nullptr) continue;
        // Slots count from 1 while the vector counts from 0, so `_wheelSegments[0]` is slot 1.
        // Build has to append the segments in slot order for this to hold.
        segment->SegmentId = static_cast<std::int32_t>(i + 1);
        const WheelOfFortuneItem* item = nullptr;
        if (wheel != nullptr)
            for (const WheelOfFortuneItem& candidate : wheel->WheelOfFortuneItems)
                if (candidate.SlotId == segment->SegmentId) {
                    // Prizes are matched by SlotId, so their order in the list does not matter. If
                    // two carry the same slot, the first is shown.
                    item = &candidate;
                    break;
                }
        // A slot without a prize shows nothing.
        segment->Object().SetActive(item != nullptr);
        if (item != nullptr) segment->DisplayReward(*item);
    }
}

void UIWofCustomActions::SetBottomAreaTexts() {
    const WheelOfFortuneSpins spins = SpinsNow();
    const BottomArea& area = _wofBottomArea;
    views::SetText(area.Spin5xCost, std::to_string(spins.FiveSpinCost));
    views::SetText(area.TodayChancesText,
                   fmt::format("{}{}", spins.AmountOfSpinsForToday, wof::DailyAllowanceSuffix));
    // A free spin goes before a discounted one, and a discounted one before the full price. With
    // one of each left, the banner reads Free and the cost is hidden; the discount appears once
    // the free spin is used up.
    if (spins.FreeSpins >= 1) {
        views::Show(area.SpinDiscountBanner, true);
        views::SetText(area.SpinBannerText, texts::Term("Free"));
        views::Show(area.SpinCostContainer, false);
        views::SetText(area.SpinCost, "0");
    } else if (spins.DiscountSpins >= 1) {
        views::Show(area.SpinDiscountBanner, true);
        views::Show(area.SpinCostContainer, true);
        views::SetText(area.SpinCost, std::to_string(wof::SpinPrice(wof::SpinType::Discount, spins)));
        // DiscountValue is a fraction: 0.25 shows as 25%. Rounding is needed because the product
        // may fall just short of a whole number, and truncation would then turn 28.9999 into 28%
        // instead of 29%.
        views::SetText(area.SpinBannerText,
                       fmt::format("{}%", static_cast<std::int32_t>(std::lround(spins.DiscountValue * 100))));
    } else {
        views::Show(area.SpinDiscountBanner, false);
        views::Show(area.SpinCostContainer, true);
        views::SetText(area.SpinCost, std::to_string(spins.SpinCost));
    }
}

void UIWofCustomActions::SetSlider() {
    const GameEventComponent* part = _gameEventComponent;
    auto* user = dynamic_cast<UserGameEvent*>(_gameEvent.get());
    GameEventComponent* owned = user != nullptr ? &user->Details : nullptr;
    // The event's own Details take precedence over the component handed to SetEvent, and the
    // chests need them because they take a part that can be changed. Since SetEvent keeps only a
    // UserGameEvent, the stored component serves when no event is held; the chests then get no
    // part.
    if (owned != nullptr) part = owned;
    // The bar is centred on x = 0, so it starts at -440 and is 880 wide. A chest at half of the
    // maximum lands at -440 + 880 x 0.5 = 0, the middle of the slider.
    FillMilestoneBar(
        {_slider, _sliderDescription, _milestonePrizeChests, -kWofSliderWidth / 2, kWofSliderWidth}, part,
        owned, _gameEvent);
}

// Unlocking is a request, not a promise: the spin and refresh buttons also need an active event,
// and the spins need enough chances left today. With 4 chances the single spin is on and the
// five-fold one off; with 5 both are on. The skip toggle and the info button follow `shouldEnable`
// alone.
void UIWofCustomActions::EnableButtons(bool shouldEnable) {
    const WheelOfFortuneSpins spins = SpinsNow();
    const bool active = _gameEvent && _gameEvent->State() == State::Active;
    const BottomArea& area = _wofBottomArea;
    views::SetInteractable(area.SpinButton, shouldEnable && active && spins.AmountOfSpinsForToday > 0);
    views::SetInteractable(area.Spin5XButton, shouldEnable && active && spins.AmountOfSpinsForToday > 4);
    views::SetInteractable(area.RefreshWheelButton, shouldEnable && active);
    if (Toggle* skip = area.SkipAnimationToggle.Get()) skip->interactable = shouldEnable;
    views::SetInteractable(_infoButton, shouldEnable);
}

void UIWofCustomActions::SpinOnce() {
    // Repeats the check at the tap itself, so that a request or animation already under way is not
    // joined by a second one.
    if (!_gameEvent || Busy()) return;
    const WheelOfFortuneSpins spins = SpinsNow();
    const SpinType type = wof::SingleSpinType(spins);
    const Toggle* skip = _wofBottomArea.SkipAnimationToggle.Get();
    // Logged before the gold check, so a tap that ends at the store offer is counted too.
    WofMetric("tapWheelOfFortuneSpinButton",
              {{"spinType", WofKindName(type)},
               {"skipAnimation", skip != nullptr && skip->isOn() ? "true" : "false"}});
    // A free spin skips the gold check altogether; the other kinds are checked against the price
    // of the very kind that is sent.
    if (type != SpinType::Free && !WofEnoughGold(wof::SpinPrice(type, spins))) return;
    _request = StartRoutine(ISpinWheel(_gameEvent->Id, type));
}

void UIWofCustomActions::Spin5XTimes() {
    if (!_gameEvent || Busy()) return;
    const Toggle* skip = _wofBottomArea.SkipAnimationToggle.Get();
    WofMetric(
        "tapWheelOfFortuneSpinMultipleButton",
        {{"spinType", "FiveSpin"}, {"skipAnimation", skip != nullptr && skip->isOn() ? "true" : "false"}});
    // One check covers the whole bundle, as the five spins have a single price and go out as one
    // request.
    if (!WofEnoughGold(SpinsNow().FiveSpinCost)) return;
    _request = StartRoutine(ISpinWheel(_gameEvent->Id, SpinType::FiveSpin));
}

// Failed spins and failed refreshes share this toast and its text.
void UIWofCustomActions::ShowError() {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Error"), texts::Term("WheelOfFortuneRefreshErrorMessage"), "error_icon");
}

Routine UIWofCustomActions::ISpinWheel(std::int32_t eventId, SpinType spinType) {
    EnableButtons(false);
    Response response;
    co_await wof::ISpinWheel(response, eventId, spinType);
    // Writes the reply onto the event before anything is drawn. The redraws below read the event,
    // so running them ahead of this call would show the old counters.
    const wof::WheelReply reply = wof::ApplySpinReply(response, eventId);
    if (!reply.success) {
        ShowError();
        // Only a conflict redraws the whole wheel, segments included; other failures leave the
        // shown wheel as it is.
        if (response.Code() == kWofConflict) RefreshWheel(response.Message());
        // Needed for the failures that do not pass through RefreshWheel, which would otherwise
        // leave the panel locked.
        EnableButtons(true);
        co_return;
    }
    // A reply without a wheel, or with a null one, skips the redraw but still goes on to show its
    // rewards.
    if (const JsonNode* wheel = tj::Member(response.Message(), "wheel");
        wheel != nullptr && !wheel->is_null())
        UpdateWheelSpins(*wheel);
    const Toggle* skip = _wofBottomArea.SkipAnimationToggle.Get();
    // The toggle was locked along with the buttons when the request began, so this normally reads
    // the choice the player had made at the tap. With it on, the turns are left out and the popup
    // follows directly.
    if (skip != nullptr && skip->isOn()) {
        EnableButtons(true);
        _animation = StartRoutine(IShowRewardsPopup(reply.rewards));
        co_return;
    }
    // The turns run under their own handle, `_animation`, as the request is over by now; OnDisable
    // stops the two separately.
    _animation = StartRoutine(ISpinAll(reply.rewards));
}

// Plays one turn per reward, in the order given, then opens the popup for all of them together.
// The vector is taken by value because the routine outlives the reply it came from: ISpinWheel
// ends right after starting it.
Routine UIWofCustomActions::ISpinAll(std::vector<WheelOfFortuneItem> rewards) {
    EnableButtons(false);
    WheelSpin* spin = _wheelSpin.Get();
    for (const WheelOfFortuneItem& reward : rewards) {
        // Without a wheel to turn, the loop ends at once, but the buttons are still unlocked and
        // the popup still lists the rewards.
        if (spin == nullptr) break;
        bool stopped = false;
        spin->Spin(reward.SlotId, static_cast<std::int32_t>(_wheelSegments.size()),
                   [&stopped] { stopped = true; });
        co_await WaitUntil([&stopped] { return stopped; });
        // The prize for a second.
        const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(reward.Id);
        // The catalogue title is escaped so that any markup characters in it appear as text. An
        // item missing from the catalogue is shown by its id, for example "5 x 1203".
        views::SetText(_overlayLabel, fmt::format("{} x {}", Utils::FormatNumber(reward.Amount),
                                                  item ? Utils::EscapeRichText(item->GetTitle())
                                                       : std::to_string(reward.Id)));
        if (Image* icon = _overlayIcon.Get())
            icon->spriteName = item ? item->GetIconSpriteName() : std::string();
        views::Show(_overlayObject, true);
        co_await WaitSeconds{1};
        views::Show(_overlayObject, false);
    }
    // Unlocks before the popup, so the controls do not stay locked if the popup cannot be opened.
    EnableButtons(true);
    co_await IShowRewardsPopup(std::move(rewards));
}

Routine UIWofCustomActions::IShowRewardsPopup(std::vector<WheelOfFortuneItem> items) {
    std::vector<ItemModel> models;
    // A negative amount is raised to 0 before the cast; cast directly to an unsigned 64-bit
    // number, -1 would become 18446744073709551615.
    for (const WheelOfFortuneItem& item : items)
        models.push_back(
            ItemModel{std::to_string(item.Id), static_cast<std::uint64_t>(std::max(0, item.Amount)), 0});
    ScreenManager* screens = WofScreens();
    if (screens == nullptr) co_return;
    screens->ShowScreen(UIWindowRewards::kScreenName, false);
    // Leaves the screen a frame and a moment more to come up before it is looked up by name below.
    co_await NextFrame{};
    co_await WaitSeconds{0.01};
    const auto found = screens->Screens().find(UIWindowRewards::kScreenName);
    // The screen may be absent or already gone after the wait, so each step of the lookup can end
    // in null, and the popup is then left without its setup.
    BaseScreen* screen = found != screens->Screens().end() ? found->second.Get() : nullptr;
    auto* rewards = screen != nullptr ? screen->Object().GetComponent<UIWindowRewards>() : nullptr;
    if (rewards != nullptr && !models.empty()) {
        rewards->SetupRewards(models, false, true);
    }
    if (_gameEvent && _gameEvent->EventTheme == EventTheme::Anniversary)
        if (auto* window = ServiceLocator::Get<UIWindowEvents>()) window->ActivateConfettiEffect();
}

void UIWofCustomActions::UpdateWheelSpins(const JsonNode& /*node*/) {
    // The reply's counters are already on the event's wheel (ApplySpinReply): redraw the texts,
    // prices, slider and buttons; the segments stay.
    if (!_gameEvent) return;
    SetEventComponents();
    // Raised after the redraw, so listeners find the panel already showing the new counters.
    OnUpdateSpin.Invoke();
}

void UIWofCustomActions::RefreshWheel(const JsonNode& /*node*/) {
    // The reply's wheel is already on the event (ApplySpinReply / ApplyRefreshReply).
    if (!_gameEvent) return;
    // Redraws with the event already held. The parameter is a copy of the shared pointer, so
    // SetEvent can move from it while assigning the same member.
    SetEvent(_gameEvent, _gameEventComponent, true);
    if (SceneObject* particles = _refreshParticlesObject.Get()) {
        // Switched off first so that the next line is a real change even when the effect is still
        // on from an earlier refresh; that is what starts it again.
        particles->SetActive(false);
        particles->SetActive(true);
    }
    OnUpdateSpin.Invoke();
}

void UIWofCustomActions::AskRefresh() {
    if (!_gameEvent || !_gameEvent->WheelOfFortuneData || Busy()) return;
    WofMetric("tapWheelOfFortuneRefreshButton");
    // The cost is read once and serves the text, the metrics and the gold check, so the player is
    // charged against the price the popup displayed. A cost of 0 picks the free wording; a cost of
    // 50 puts "50" in place of {AMOUNT}.
    const std::int32_t cost = _gameEvent->WheelOfFortuneData->RefreshCost;
    const std::string text = cost < 1
                                 ? texts::Term("WheelOfFortuneRefreshWheelDescriptionFree")
                                 : Utils::ReplaceAll(texts::Term("WheelOfFortuneRefreshWheelDescriptionCost"),
                                                     "{AMOUNT}", std::to_string(cost));
    // The popup can outlast the panel, so its confirm action holds the panel weakly and the event
    // by id.
    Weak<UIWofCustomActions> self(this);
    const std::int32_t eventId = _gameEvent->Id;
    UIWindowGeneralPopupTimer::ShowGeneralTimer(
        [self, cost, eventId] {
            // The popup is closed before the gold check, because that check may open the store
            // offer, and a later Hide would act on the offer instead.
            if (ScreenManager* screens = WofScreens()) screens->Hide();
            WofMetric("tapWheelOfFortuneRefreshButtonConfirmAction", {{"refreshCost", cost}});
            UIWofCustomActions* panel = self.Get();
            if (panel != nullptr && WofEnoughGold(cost))
                panel->_request = panel->StartRoutine(panel->IRefreshWheel(eventId));
        },
        [cost] {
            WofMetric("tapWheelOfFortuneRefreshButtonCancelAction", {{"refreshCost", cost}});
            if (ScreenManager* screens = WofScreens()) screens->Hide();
        },
        texts::Term("WheelOfFortuneRefreshWheel"), text, UIWindowGeneralPopupTimer::TimerType::DayChange);
}

Routine UIWofCustomActions::IRefreshWheel(std::int32_t eventId) {
    EnableButtons(false);
    Response response;
    co_await wof::IRefreshWheel(response, eventId);
    const wof::WheelReply reply = wof::ApplyRefreshReply(response, eventId);
    if (!reply.success) {
        ShowError();
        if (response.Code() == kWofConflict) RefreshWheel(response.Message());
        EnableButtons(true);
        co_return;
    }
    // Also unlocks the controls, since SetEvent ends in EnableButtons(true); this is why the
    // success path has no call of its own.
    RefreshWheel(response.Message());
}

// ---- the panel's parts

UIWofCustomActions* UIWofCustomActions::Build(SceneObject& row) {
    using namespace views;
    // The details panel's prize list area, below the wheel's row (960 below the row's centre).
    SceneObject* root = MakeRect("Wheel Of Fortune", &row, {1040, 1160}, {0, -960});
    Image* background = root->AddComponent<Image>();
    background->color = Utils::HexToColor("1E1A14");
    auto* panel = root->AddComponent<UIWofCustomActions>();
    panel->_eventFullBackground = Weak<Image>(background);
    const Color gold = Utils::HexToColor("FFCE54");

    panel->_eventIcon = Weak<Image>(Picture("Event Icon", root, {80, 80}, {-460, 535}, "userEvent"));
    SceneObject* pane = MakeRect("Information", root, {820, 80}, {-30, 535});
    auto* paneGroup = pane->AddComponent<CanvasGroup>();
    paneGroup->alpha = 0;
    // The pane starts clear and switched off, the same state in which HideInformation leaves it.
    pane->SetActive(false);
    panel->_informationHolder = Weak<CanvasGroup>(paneGroup);
    Text* information = Label("Text", pane, {820, 80}, {}, 22);
    information->enableAutoSizing = true;
    information->fontSizeMin = 12;
    information->fontSizeMax = 22;
    panel->_informationLabel = Weak<Text>(information);
    panel->_infoButton = Weak<Button>(MakeButton("Info Button", root, {80, 80}, {460, 535}, "?", 34));

    Image* figure = Picture("Figure", root, {170, 360}, {-425, 120}, "wof_5");
    figure->color = Utils::HexToColor("3A3026");
    panel->_wheelGirlImage = Weak<Image>(figure);
    Image* bottom = Picture("Bottom Art", root, {620, 30}, {0, -128}, "wof_bottom");
    bottom->color = Utils::HexToColor("2A2219");
    panel->_bottomImage = Weak<Image>(bottom);
    Image* wheelImage = Picture("Wheel", root, {600, 600}, {0, 170}, "wof_3");
    wheelImage->color = Utils::HexToColor("3A3026");
    panel->_wheelImage = Weak<Image>(wheelImage);
    SceneObject* segments = MakeRect("Segments", root, {600, 600}, {0, 170});
    auto* spin = root->AddComponent<WheelSpin>();
    spin->_segmentHolder = Weak<RectTransform>(segments->GetComponent<RectTransform>());
    // Both holders are the same rectangle, as each slot carries its icon and amount as children
    // and they have to turn together.
    spin->_rewardsHolder = spin->_segmentHolder;
    for (std::int32_t k = 1; k <= kWofSegments; ++k) {
        // Slot k stands (k - 1) eighths of a turn anticlockwise from the top, so a turn of
        // (k - 1) eighths clockwise brings it under the pointer.
        const float radians = (90.0f + 45.0f * static_cast<float>(k - 1)) * 3.14159265f / 180.0f;
        // Slot 1 has an angle of 90 degrees and stands at (0, 220), the top; slot 3 has 180
        // degrees and stands at (-220, 0), the left side.
        SceneObject* slot =
            MakeRect(fmt::format("Segment {}", k), segments, {120, 140},
                     {kWofSegmentRadius * std::cos(radians), kWofSegmentRadius * std::sin(radians)});
        // The slot's tap area: clear, and without colour states so that it stays clear.
        Image* hit = slot->AddComponent<Image>();
        hit->color = Color{0, 0, 0, 0};
        auto* button = slot->AddComponent<Button>();
        auto* trigger = slot->AddComponent<TooltipTrigger>();
        // The slot's button opens the tooltip through ShowTooltip, which first fills in the texts
        // of the prize now in the slot.
        trigger->options.openedByCode = true;
        trigger->options.position = TooltipPosition::Above;
        auto* segment = slot->AddComponent<UIWofSegment>();
        segment->_button = Weak<Button>(button);
        button->onClick.AddPersistentListener([weak = Weak<UIWofSegment>(segment)] {
            if (UIWofSegment* tapped = weak.Get()) tapped->ShowTooltip();
        });
        segment->_icon = Weak<Image>(Picture("Icon", slot, {90, 90}, {0, 20}));
        segment->_amount = Weak<Text>(Label("Amount", slot, {120, 40}, {0, -50}, 24));
        // Appended in slot order, which SetWheel depends on when it numbers the segments by their
        // index.
        panel->_wheelSegments.emplace_back(segment);
    }
    // Straight above the wheel's centre at (0, 170), where slot 1 stands before any turn.
    Image* pointer = Picture("Pointer", root, {60, 60}, {0, 455}, "wof_pointer");
    pointer->color = gold;
    spin->_pointer = Weak<RectTransform>(pointer->rectTransform());
    panel->_wheelSpin = Weak<WheelSpin>(spin);
    SceneObject* particles = MakeRect("Refresh Particles", root, {10, 10}, {0, 170});
    particles->SetActive(false);
    panel->_refreshParticlesObject = Weak<SceneObject>(particles);

    BottomArea& area = panel->_wofBottomArea;
    Localize(Label("Today Label", root, {400, 36}, {-300, -170}, 22), "WheelOfFortuneTodayChances");
    area.TodayChancesText = Weak<Text>(Label("Today Chances", root, {400, 40}, {-300, -205}, 26, gold));
    Toggle* skip =
        MakeToggle("Skip Animation", root, {360, 70}, {300, -185}, TermKey{"WheelOfFortuneSkipAnimation"});
    area.SkipAnimationToggle = Weak<Toggle>(skip);

    panel->_sliderDescription = Weak<Text>(Label("Points", root, {500, 36}, {0, -245}, 24));
    Slider* slider = MakeSlider("Points Slider", root, {kWofSliderWidth, 24}, {0, -280});
    // The slider just displays the points, so it must not react to dragging.
    slider->interactable = false;
    panel->_slider = Weak<Slider>(slider);
    // One style object serves all the chests, each of which keeps a weak reference to it.
    SceneObject* tooltipStyle =
        BuildRewardsTooltipStyle(*root, TooltipTriggerItemsListingHelper::TooltipTypes::WofEvent);
    for (std::int32_t k = 1; k <= kWofChests; ++k) {
        // The chest stays while its button hides during a claim.
        SceneObject* holder = MakeRect(fmt::format("Chest {}", k), root, {110, 130}, {0, -365});
        auto* chest = holder->AddComponent<UIWofComponentPrizeChest>();
        Image* glow = Picture("Glow", holder, {100, 100}, {0, 20}, "chest_glow");
        glow->color = {1, 0.85f, 0.3f, 0.35f};
        chest->_glow = Weak<SceneObject>(&glow->Object());
        Button* button = MakeButton("Claim", holder, {110, 130}, {0, 0}, std::string());
        chest->_claimButton = Weak<Button>(button);
        // The chest's prize cell, built at 200 and drawn at 80; the claim button under it takes the taps.
        SceneObject* scaled = MakeRect("Chest Holder", &button->Object(), {200, 200}, {0, 20});
        // 200 x 0.4 = 80, the size of the plain picture used below when no cell is built, so the
        // chest looks equally large either way.
        scaled->GetComponent<RectTransform>()->localScale = {kWofChestCellScale, kWofChestCellScale, 1};
        scaled->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        if (SceneObject* cell = Ports::Get<RewardCellsPort>().BuildPrizeItemCell(*scaled, "Chest")) {
            cell->SetActive(true);
            chest->_itemDisplay = Weak<SceneObject>(cell);
        } else {
            chest->_chestImage = Weak<Image>(Picture("Chest", &button->Object(), {80, 80}, {0, 20}));
        }
        chest->_pointsNeededText =
            Weak<Text>(Label("Points Needed", &button->Object(), {110, 36}, {0, -45}, 20));
        chest->_tooltipStyle = Weak<SceneObject>(tooltipStyle);
        // Chests start hidden and at x = 0; filling the milestone bar shows one per prize and
        // moves it to its place.
        holder->SetActive(false);
        panel->_milestonePrizeChests.emplace_back(chest);
    }

    // Sits just above the single spin button, whose x it shares, as the discount or free spin
    // concerns that button alone.
    SceneObject* banner = MakeRect("Discount Banner", root, {200, 36}, {-330, -450});
    banner->AddComponent<Image>()->color = Utils::HexToColor("8A1F1F");
    area.SpinDiscountBanner = Weak<SceneObject>(banner);
    area.SpinBannerText = Weak<Text>(Label("Banner", banner, {200, 36}, {}, 22));
    auto spinButton = [root](const char* name, float x, std::string caption) {
        Button* button = MakeButton(name, root, {300, 100}, {x, -520}, std::string());
        Label("Label", &button->Object(), {280, 40}, {0, 20}, 24)->text = std::move(caption);
        return button;
    };
    Button* once = spinButton("Spin Button", -330, texts::Term("WheelOfFortuneSpin"));
    area.SpinButton = Weak<Button>(once);
    SceneObject* cost = MakeRect("Cost", &once->Object(), {200, 36}, {0, -22});
    area.SpinCostContainer = Weak<SceneObject>(cost);
    area.SpinCost = Weak<Text>(Label("Spin Cost", cost, {200, 36}, {}, 22, gold));
    Button* five = spinButton("Spin 5x Button", 0,
                              Utils::ReplaceAll(texts::Term("WheelOfFortuneSpinMultiple"), "{AMOUNT}", "5"));
    area.Spin5XButton = Weak<Button>(five);
    area.Spin5xCost = Weak<Text>(Label("Spin 5x Cost", &five->Object(), {200, 36}, {0, -22}, 22, gold));
    Button* refresh = MakeButton("Refresh Button", root, {300, 100}, {330, -520},
                                 TermKey{"WheelOfFortuneRefreshButton"}, 24);
    area.RefreshWheelButton = Weak<Button>(refresh);

    SceneObject* overlay = MakeRect("Overlay", root, {1040, 1160});
    overlay->AddComponent<Image>()->color = {0, 0, 0, 0.85f};
    panel->_overlayIcon = Weak<Image>(Picture("Prize", overlay, {200, 200}, {0, 80}));
    panel->_overlayLabel = Weak<Text>(Label("Prize Label", overlay, {700, 60}, {0, -80}, 34, gold));
    // Hidden until ISpinAll shows a prize on it; it has the panel's full size and so covers the
    // wheel meanwhile.
    overlay->SetActive(false);
    panel->_overlayObject = Weak<SceneObject>(overlay);
    return panel;
}

// Registers the wheel's panel with the event details screen. The panel is built on the first call
// for a row and found again among the row's children later, so one row keeps one panel through
// repeated shows and hides.
void UIWofCustomActions::InstallHook(DomainContext& context) {
    context.SetHook(UIEventDetails::KindHooks, UIEventDetails::KindPanel::WheelOfFortune,
                    [](const UIEventDetails::KindCall& call) {
                        UIEventListing* row = call.panel._wofEventDetailsListing.Get();
                        if (row == nullptr) return;
                        UIWofCustomActions* panel = nullptr;
                        // The assignment inside the test leaves `panel` null when no child
                        // matches, and that null is what triggers the build.
                        for (SceneObject* child : row->Object().Children())
                            if ((panel = child->GetComponent<UIWofCustomActions>()) != nullptr) break;
                        if (panel == nullptr) panel = Build(row->Object());
                        // Activation comes before SetEvent, so the resets in OnEnable are done
                        // before the event is drawn. A hide call stops here and draws nothing.
                        panel->Object().SetActive(call.show);
                        if (call.show) panel->SetEvent(call.event, call.part, true);
                    });
}

}  // namespace bluegray
