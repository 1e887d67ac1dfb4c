/*
 * Fills one event row, keeps its countdowns running and carries out its tap. Set is the main
 * entry: it stores the event, works out the display type, picks the event's parts, builds the
 * prize cells and lets the event's state choose between the announced, running and finished looks.
 * The one-second intervals call back into the same methods, so a row passes from running to
 * finished and on to removal without being filled again. ActiveEvent, _type and the part pointers
 * are the shared state, and they must be set before the looks, prizes and bubble that read them.
 */
#include "events/ui/ui_event_listing.hpp"

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/ports/commanders_port.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/ui_window_events.hpp"
#include "events/variants/kvk/kvk_event_kind.hpp"
#include "events/variants/shop/ui/ui_window_shop_event.hpp"
#include "events/variants/superwonder/super_wonder_event_kind.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/prefs_array.hpp"
#include "foundation/text/rich_text.hpp"
#include "hud/ports/piggy_bank_signature.hpp"
#include "items/ports/items_windows.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/reward_cells.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using T = EventListingType;
using Scope = GameEvent::EventScope;
using State = BasicEvent::EventState;
namespace rules = event_listing;

// Unpacks a colour with red in the top byte and alpha in the lowest, dividing each byte by 255:
// 0xFF000080 gives red 1, green 0, blue 0 and alpha about 0.5.
Color ColorOf(std::uint32_t rgba) {
    return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f,
            static_cast<float>((rgba >> 16) & 0xFF) / 255.0f, static_cast<float>((rgba >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgba & 0xFF) / 255.0f};
}

void SetColor(const Weak<Text>& text, std::string_view hex) {
    if (Text* t = text.Get()) t->color = Utils::HexToColor(hex);
}

void SetColor(const Weak<Image>& image, Color color) {
    if (Image* i = image.Get()) i->color = color;
}

// Without a loaded user the side falls back to North, so a row can still pick its icon and
// background.
PlayerSide Side() {
    const auto& user = Game::Instance().m_User;
    return user ? user->GetPlayerSide() : PlayerSide::North;
}

// 0 stands for no loaded user.
std::uint64_t UserId() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Id : 0;
}

bool EbfOrDsk() {
    return ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf() ||
           ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk();
}

// Signed: the result is negative when `to` lies before `from`, so callers compare the dates first
// or clamp the result.
double SecondsBetween(Clock::TimePoint from, Clock::TimePoint to) {
    return std::chrono::duration<double>(to - from).count();
}

// Rows are filled again and again, so the old listeners go first; otherwise one tap would run the
// action once for each earlier fill. An empty action leaves the button without a listener.
void ReplaceListener(const Weak<Button>& weak, std::function<void()> action) {
    Button* button = weak.Get();
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

UIWindowEvents* EventsWindow() {
    return ServiceLocator::Has<UIWindowEvents>() ? ServiceLocator::Get<UIWindowEvents>() : nullptr;
}

// A missing screen manager or an unknown screen name ends in a log line, not in a failed call, so
// a row can name a window that is not registered here.
void ShowScreen(const std::string& name) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr || !screens->HasScreen(name)) {
        log::Error("[events] \"{}\" cannot show here", name);
        return;
    }
    screens->ShowScreen(name, false);
}

}  // namespace

void UIEventTopRewardsNotificationHelper::OnEnable() {
    claimed_ = GameManager::OnClaimedGameEventRewardsAction.Subscribe([this] { CheckNotification(); });
    // Checks at once as well, because a prize may have been claimed while the marker was disabled
    // and not listening.
    CheckNotification();
}

void UIEventTopRewardsNotificationHelper::CheckNotification() {
    // One event with a personal or an alliance leaderboard prize to claim is enough. Null entries
    // are skipped, and an empty list hides the bubble.
    const bool claimable = std::any_of(gameEvents.begin(), gameEvents.end(), [](const auto& event) {
        return event &&
               (event->HasPlayerClaimableLeaderBoardPrize() || event->HasAllianceClaimableLeaderBoardPrize());
    });
    views::Show(notificationBubble, claimable);
}

// Tries the concrete event classes first and falls back to the hook of the event's scope. The
// pointers taken here lead into the event and own nothing, so they must not be used after the
// event is gone.
UIEventListing::Parts UIEventListing::PartsOf(const GameEvent& event) {
    Parts parts;
    if (const auto* user = dynamic_cast<const UserGameEvent*>(&event)) {
        parts.solo = parts.active = &user->Details;
        return parts;
    }
    if (const auto* alliance = dynamic_cast<const AllianceGameEvent*>(&event)) {
        parts.solo = parts.active = &alliance->Details;
        return parts;
    }
    if (const auto* kvk = dynamic_cast<const KvKEventKind*>(&event)) {
        parts.solo = kvk->SoloDetails.get();
        parts.alliance = kvk->AllianceDetails.get();
        parts.kingdom = kvk->KingdomDetails.get();
        // The solo part leads; an event with no solo part is shown through its alliance part.
        parts.active = parts.solo != nullptr ? parts.solo : parts.alliance;
        return parts;
    }
    if (const auto* wonder = dynamic_cast<const SuperWonderEventKind*>(&event)) {
        parts.solo = wonder->SoloDetails.get();
        parts.alliance = wonder->AllianceDetails.get();
        parts.active = parts.solo != nullptr ? parts.solo : parts.alliance;
        return parts;
    }
    if (const PartsHook& hook = PartsHooks.Get(event.GameEventScope)) parts = hook(event);
    return parts;
}

// ---- life cycle

void UIEventListing::OnEnable() {
    // The callbacks capture the bare row pointer. That holds because the subscriptions live in
    // _whileEnabled, which is emptied both on disable and on destroy.
    auto refresh = [this] { RefreshNotificationBubble(); };
    _whileEnabled.push_back(GameManager::OnClaimedGameEventRewardsAction.Subscribe(refresh));
    _whileEnabled.push_back(GameManager::UpdateEventPoints.Subscribe(refresh));
    _whileEnabled.push_back(GameManager::OnUnlockEventPassAction.Subscribe(refresh));
    _whileEnabled.push_back(events_button::OnOpenPiggyWindow.Subscribe(refresh));
    // The duel's end finishes the duel's row alone: the other events run on.
    _whileEnabled.push_back(GameManager::OnAvABattleEnd.Subscribe([this] {
        if (ActiveEvent && _type == T::AvA) SetFinished();
    }));
    // Claims and point updates were missed while the row was disabled, so the bubble is counted
    // afresh. A row not yet filled has no event and is left alone.
    if (ActiveEvent) SetNotification(HasNotificationBubble);
}

void UIEventListing::OnDisable() {
    // Dropping the subscriptions here also keeps OnEnable from piling up a second set when the row
    // is shown again.
    _whileEnabled.clear();
}

void UIEventListing::OnDestroy() {
    _whileEnabled.clear();
    _timerObservable.Dispose();
    _claimByObservable.Dispose();
}

// ---- filling

void UIEventListing::SetHeader(const GameEvent& gameEvent) {
    // The title is escaped so that markup characters in it appear as plain text.
    views::SetText(_name, Utils::EscapeRichText(gameEvent.Title));
    views::SetInteractable(_button, false);
}

void UIEventListing::SetEventType() {
    if (!ActiveEvent) return;
    // When the rules give no display type, the row keeps the type it already had.
    if (const auto type = rules::DisplayType(*ActiveEvent)) _type = *type;
}

// Chooses the parts the row reads. Callers clear the pointers they want reset beforehand, because
// several branches return without writing them. `stageOnly` is true when just the stage of a
// multi-stage event is swapped in.
void UIEventListing::SetPartsForScope(const GameEvent& event, bool stageOnly) {
    const Scope scope = event.GameEventScope;
    // These two scopes hold a single part, which serves as both the solo and the active one. If
    // the object matches neither class, both pointers become null.
    if (scope == Scope::UserEvent || scope == Scope::AllianceEvent) {
        const GameEventComponent* details = nullptr;
        if (const auto* user = dynamic_cast<const UserGameEvent*>(&event)) details = &user->Details;
        if (const auto* alliance = dynamic_cast<const AllianceGameEvent*>(&event))
            details = &alliance->Details;
        SoloEventDetails = _activeEventDetails = details;
        _activeEventScope = scope;
        return;
    }
    // Stored before the early returns, since the rankings button opens its window with this scope
    // even when no parts are found.
    _activeEventScope = scope;
    if (scope == Scope::BattleRoyaleEvent || scope == Scope::ShopEvent || scope == Scope::None) return;
    if (stageOnly && (scope == Scope::Immigrate || scope == Scope::AvA)) return;
    const PartsHook& hook = PartsHooks.Get(scope);
    if (!hook) return;  // the kind's parts are not known here
    const Parts parts = hook(event);
    SoloEventDetails = parts.solo;
    AllianceEventDetails = parts.alliance;
    KingdomEventDetails = parts.kingdom;
    _activeEventDetails = parts.active;
}

// Fills the row from an event; it may be called again on a row that already shows another one. The
// state switch comes near the end on purpose: it overrides the defaults set above it, such as the
// visible rankings button, with what the announced, running or finished look needs.
void UIEventListing::Set(std::shared_ptr<GameEvent> gameEvent, bool enableNotificationBubble,
                         bool isDetailsView) {
    if (!gameEvent) return;
    // An empty event changes nothing but the name: ActiveEvent, the listeners and any running
    // countdown stay as they were.
    if (gameEvent->IsEmpty) {
        views::SetText(_name, Utils::EscapeRichText(gameEvent->Title));
        return;
    }
    // A row being refilled may still have its information overlay open from the previous event.
    HideInformation();
    ActiveEvent = std::move(gameEvent);
    // Taken after the move, which leaves the parameter empty; from here on the event is reached
    // through ActiveEvent.
    const GameEvent& event = *ActiveEvent;
    _isDetailsView = isDetailsView;
    views::SetText(_name, Utils::EscapeRichText(event.Title));
    views::SetText(_category, Utils::EscapeRichText(event.Category));
    views::Show(_category, true);
    // SetPartsForScope leaves the pointers untouched for some scopes, a shop event for example.
    // Without this reset they would still point into the event shown before, which may no longer
    // exist.
    _activeEventDetails = SoloEventDetails = AllianceEventDetails = KingdomEventDetails = nullptr;
    // Must come before the lines below: the date, marker, icon, category and prize cells all
    // depend on _type.
    SetEventType();
    views::Show(_date, isDetailsView && _type != T::Permanent && _type != T::MonsterProgress);

    SetRankingsButton(true);
    Weak<UIEventListing> self(this);
    // The listeners hold the row weakly and read its fields at tap time, so they act on whatever
    // event the row shows then.
    ReplaceListener(_button, [self] {
        if (UIEventListing* row = self.Get()) row->OnRowPressed();
    });
    ReplaceListener(_rankingsButton, [self] {
        UIEventListing* row = self.Get();
        if (row != nullptr && row->ActiveEvent)
            events_screens::OpenEventRankingsModal(row->_activeEventScope, row->ActiveEvent);
    });

    // The "new" marker.
    if (Image* marker = _newStatus.Get()) {
        if (_type == T::CrossPromo) {
            marker->spriteName = "blue-ribbon";
            marker->Object().SetActive(true);
        } else {
            // The marker stays until the event's id is in the saved list of seen events, which
            // OnRowPressed adds to.
            marker->Object().SetActive(!Utils::PrefsIntArrayHasValue(Constants::EVENTS_SEEN_ARRAY, event.Id));
        }
    }

    SetPartsForScope(event, false);
    // Without an icon for this event the image keeps the sprite it had.
    if (const auto icon = rules::IconSprite(event, _type, Side(), EbfOrDsk())) {
        if (Image* image = _typeIcon.Get()) image->spriteName = *icon;
    }
    // Has to follow the line above that shows the category again, or the hiding would be undone.
    if (rules::HidesCategory(event, _type)) views::Show(_category, false);
    if (rules::ShowsPermanentTime(event, _type)) views::SetText(_timeLeft, texts::Term("PermanentEvent"));
    if (event.GameEventScope == Scope::ShopEvent || event.GameEventScope == Scope::Immigrate ||
        event.GameEventScope == Scope::AvA)
        SetRankingsButton(false);
    SetInformationButton();

    DisplayDetails(_activeEventDetails);
    views::Show(_rewardsHolder, true);
    // Kept as a field because OnEnable passes it to SetNotification again later.
    HasNotificationBubble = enableNotificationBubble;
    SetStyle();

    const bool newPlayerLogin = rules::IsNewPlayerLogin(event, _type);
    switch (event.State()) {
        case State::Finished:
            SetFinished();
            // New-player login and permanent events get the finished look without a claim-by
            // countdown.
            if (!newPlayerLogin && _type != T::Permanent) DisplayClaimTime();
            break;
        case State::Active:
            if (!newPlayerLogin && _type != T::Permanent && _type != T::MonsterProgress) {
                const AvAGameEvent* ava = dynamic_cast<const AvAGameEvent*>(&event);
                // An event of any other class takes a default-constructed line, so the default
                // kind of that type decides what ordinary running events do here.
                const rules::AvARunningLine line = ava != nullptr
                                                       ? rules::AvARunningLineOf(*ava, ava->CurrentStage())
                                                       : rules::AvARunningLine{};
                switch (line.kind) {
                    case rules::AvARunningLine::Kind::StageTimer:
                        DisplayTimer();
                        break;
                    case rules::AvARunningLine::Kind::Text:
                        if (!line.term.empty()) views::SetText(_timeLeft, texts::Term(line.term));
                        break;
                    case rules::AvARunningLine::Kind::Finished:
                        // The battle is over for the player: the row waits for the claim-by date.
                        SetFinished();
                        DisplayClaimTime();
                        // Leaves before SetStyle and ResetFinishedState, which would put the
                        // running colours back over the finished look.
                        return;
                }
            }
            // The row may have shown a finished event before. SetStyle restores the light,
            // vignette and background, and ResetFinishedState restores the rest, so both calls are
            // needed.
            SetStyle();
            ResetFinishedState();
            break;
        case State::Announced:
            SetAnnounced();
            if (_type != T::Permanent && _type != T::MonsterProgress) DisplayTimer();
            break;
    }
    SetNotification(HasNotificationBubble);
}

// Wires the information button by kind. The tooltip text is kept in _tooltip because the listener
// reads it when tapped, long after this method has returned.
void UIEventListing::SetInformationButton() {
    const rules::Information information = rules::InformationOf(*ActiveEvent, _type);
    _tooltip.clear();
    Weak<UIEventListing> self(this);
    switch (information.kind) {
        case rules::Information::Kind::Tooltip:
            _tooltip = texts::Term(information.tooltipTerm);
            SetTooltip(_tooltip, false);
            ReplaceListener(_informationButton, [self] {
                if (UIEventListing* row = self.Get()) row->SetTooltip(row->_tooltip, true);
            });
            break;
        case rules::Information::Kind::Modal:
            ReplaceListener(_informationButton, [self] {
                if (UIEventListing* row = self.Get()) row->ShowInformationModal();
            });
            break;
        case rules::Information::Kind::None:
            // The empty action just removes the listeners of an earlier fill.
            ReplaceListener(_informationButton, {});
            break;
    }
    // The button may still carry the tooltip trigger of an earlier fill. It is switched off so
    // that a tap opens the modal alone; SetTooltip switches it on again.
    if (information.kind == rules::Information::Kind::Modal && _informationButton.Get() != nullptr) {
        if (auto* trigger = _informationButton.Get()->Object().GetComponent<TooltipTrigger>())
            trigger->SetEnabled(false);
    }
    if (ActiveEvent->GameEventScope == Scope::Immigrate || ActiveEvent->GameEventScope == Scope::AvA)
        ShowInformationButton(true);
}

// Swaps in the parts of one stage, while ActiveEvent, and with it the title, countdown and tap
// action, stays on the main event.
void UIEventListing::SetEventStageDetails(const std::shared_ptr<GameEvent>& gameEvent,
                                          bool enableNotificationBubble, bool /*isDetailsView*/) {
    if (!gameEvent || gameEvent->IsEmpty) {
        // With no stage to show, the whole row is hidden and its parts are left as they were.
        Object().SetActive(false);
        return;
    }
    _activeEventDetails = SoloEventDetails = nullptr;
    SetPartsForScope(*gameEvent, true);
    HasNotificationBubble = enableNotificationBubble;
    SetNotification(HasNotificationBubble);
}

void UIEventListing::ChangeMightyGeneralBackground(const GameEvent& activeStageEvent) {
    if (_type != T::MightyGeneral || !ActiveEvent) return;
    // The theme comes from the row's main event and the picture from the running stage, so both
    // events are needed.
    if (Image* background = _background.Get())
        background->spriteName = rules::MightyGeneralStageBackground(
            ActiveEvent->EventTheme, activeStageEvent, ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk());
}

void UIEventListing::DisplayDetails(const GameEventComponent* details) {
    // The old cells go before the checks below, so a row refilled with a type that shows no prizes
    // does not keep those of its last event.
    for (SceneObject* cell : _rewardList) Destroy(cell);
    _rewardList.clear();
    if (rules::IsShopType(_type) || _type == T::Immigrate || _type == T::AvA || details == nullptr) return;
    views::SetText(_eventTopRewardsLabel,
                   texts::Term(_type == T::SpecialFort ? "PossibleRewards" : "EventTopRewards"));
    SceneObject* holder = _rewardsHolder.Get();
    if (holder == nullptr) return;
    // Adds one cell at the next free place. The place follows from the number of cells already in
    // _rewardList, so a cell that could not be built leaves no gap.
    auto addCell = [&](const std::string& id, std::int32_t amount) {
        SceneObject* cell = Ports::Get<RewardCellsPort>().BuildItemCell(*holder, "Reward " + id);
        if (cell == nullptr) return;
        // In the holder's own units: the holder draws the cells smaller.
        const float x = -755.0f + 240.0f * static_cast<float>(_rewardList.size());
        // The first cell stands at -755 and the third at -755 + 2 * 240 = -275. Build scales the
        // holder to 0.4, so the step on the row is 96 units.
        if (auto* rect = cell->GetComponent<RectTransform>()) rect->anchoredPosition = {x, 0};
        cell->SetActive(true);
        if (IItemCell* itemCell = cell->GetComponent<IItemCell>()) {
            ItemModel line;
            line.Id = id;
            // The amount is signed but the line's field is not: without the clamp, -1 would turn
            // into a huge number.
            line.Amount = static_cast<std::uint64_t>(std::max(amount, 0));
            ShowRewardLine(*itemCell, line, GoldQuantity::FromCatalogue, false, false);
        }
        _rewardList.push_back(cell);
    };
    if (_type != T::SpecialFort) {
        const auto& top = details->TopPrizesParsed();
        if (!top.empty()) {
            // Only the first entry of the top prizes is shown, up to six items of it.
            for (const EventRewardItem& item : top.front().second) {
                if (_rewardList.size() >= 6) break;  // what the row's width holds
                addCell(item.Id, item.Amount);
            }
        }
        return;
    }
    // Fort loot is a matter of chance, so its cells are built with an amount of 0. The list may be
    // null, in which case a commander can still follow.
    if (const auto* loot = details->MonsterPossibleLoot()) {
        for (const ItemWithChance& item : *loot) {
            if (_rewardList.size() >= 6) break;
            addCell(std::to_string(item.Id), 0);
        }
    }
    // The commander the fort assault awards stands after its loot.
    if (details->EventCommanderId != 0 && _rewardList.size() < 6) {
        // Uses the same spacing as the loot: after five loot cells the commander stands at -755 +
        // 5 * 240 = 445, and after six there is no place left for it.
        if (SceneObject* commander =
                Ports::Get<CommandersPort>().BuildEventCommanderPrize(*holder, details->EventCommanderId)) {
            const float x = -755.0f + 240.0f * static_cast<float>(_rewardList.size());
            if (auto* rect = commander->GetComponent<RectTransform>()) rect->anchoredPosition = {x, 0};
            _rewardList.push_back(commander);
        }
    }
}

// ---- looks

void UIEventListing::SetStyle() {
    if (!ActiveEvent) return;
    const EventDisplayStyleDefinition& style = rules::DisplayStyle(_type);
    Color light = ColorOf(style.Light);
    SetColor(_light, light);
    // The light has already been given the style's own alpha. The same colour is then thinned to
    // 100/255, about 0.39, for the vignette, so the order of these lines matters.
    light.a = 100.0f / 255.0f;
    SetColor(_vignetteMask, light);
    if (Image* background = _background.Get())
        background->spriteName = rules::BackgroundSprite(*ActiveEvent, _type, Side());
    views::Show(_winterFrost, rules::ShowsWinterFrost(*ActiveEvent, _type));
}

void UIEventListing::ShowInformationButton(bool shown) {
    if (Button* button = _informationButton.Get()) button->Object().SetActive(shown);
}

void UIEventListing::SetAnnounced() {
    views::Show(_claimTime, false);
    views::Show(_shinyEffect, true);
    SetRankingsButton(false);
    SetColor(_timeLeft, "00FF64");
    // An event that has not begun has an empty bar: the bar's width follows its right anchor.
    if (RectTransform* progress = _progress.Get()) progress->anchorMax.x = 0;
    ShowInformationButton(rules::ShowsInformationAnnounced(_type));
}

// Undoes SetFinished for a row that runs again. A look changed in one of the two methods needs its
// counterpart in the other or in SetStyle, which looks after the light and the vignette.
void UIEventListing::ResetFinishedState() {
    views::Show(_claimTime, false);
    views::SetInteractable(_button, true);
    views::Show(_shinyEffect, false);
    _greyedOut = false;
    SetColor(_typeIcon, Color::White());
    SetColor(_date, "FCFFB4");
    // The cross-promotion's pink, light enough to read on the dark rows (the deeper "C54260" stands
    // out only 2.2:1 there).
    SetColor(_name, _type == T::CrossPromo ? "F598AC" : "FFCE54");
    if (SceneObject* holder = _rewardsHolder.Get(); holder != nullptr && holder->Parent() != nullptr)
        holder->Parent()->SetActive(true);
    SetColor(_timeLeft, "FFFFFF");
    ShowInformationButton(rules::ShowsInformationRunning(_type));
    SetRankingsButton(rules::ShowsRankings(_type));
}

// Turns the row grey and stops its countdown. It is reached from Set, from the one-second ticks
// and from the end of a duel, so it may run more than once for the same event and must give the
// same result each time.
void UIEventListing::SetFinished() {
    if (!ActiveEvent) return;
    views::Show(_claimTime, rules::ShowsClaimTime(*ActiveEvent, _type));
    // The row stays tappable after the event's end; just its look is greyed out.
    views::SetInteractable(_button, true);
    views::Show(_shinyEffect, false);
    _greyedOut = true;
    SetColor(_typeIcon, Utils::HexToColor("808080"));
    SetColor(_date, "A6A6A6");
    SetColor(_name, "9F9F9F");
    // Hides the parent and not the holder itself, so that the caption above the cells goes with
    // them.
    if (SceneObject* holder = _rewardsHolder.Get(); holder != nullptr && holder->Parent() != nullptr)
        holder->Parent()->SetActive(false);
    if (RectTransform* progress = _progress.Get()) progress->anchorMax.x = 0;
    if (const auto* ava = _type == T::AvA ? dynamic_cast<const AvAGameEvent*>(ActiveEvent.get()) : nullptr) {
        views::SetText(_timeLeft, texts::Term(rules::AvAFinishedTerm(*ava)));
    } else {
        std::string finished = texts::Term("EventFinishedState");
        // std::toupper is undefined for negative values other than EOF. Taking each byte as
        // unsigned char keeps the bytes of non-ASCII letters in a translated text from arriving
        // negative.
        std::transform(finished.begin(), finished.end(), finished.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        views::SetText(_timeLeft, finished);
    }
    SetColor(_timeLeft, "FFFFFF");
    SetColor(_light, Utils::HexToColor("6D6D6D"));
    SetColor(_vignetteMask, Utils::HexToColor("6D6D6D"));
    views::Show(_newStatus, false);
    // A duel can finish before the event's FinishDate. A countdown left running would write over
    // the finished text at its next tick.
    _timerObservable.Dispose();
    ShowInformationButton(false);
    SetRankingsButton(rules::ShowsRankings(_type));
}

void UIEventListing::SetRankingsButton(bool state) {
    if (Button* button = _rankingsButton.Get()) button->Object().SetActive(state);
}

void UIEventListing::DisableInteraction() {
    views::SetInteractable(_button, false);
}

void UIEventListing::ShowInformation() {
    CanvasGroup* fader = _fader.Get();
    CanvasGroup* holder = _informationHolder.Get();
    if (fader == nullptr || holder == nullptr) return;
    // Cross-fades from the row's content to the information: the content fades for 0.3 s, and the
    // information starts 0.1 s later, ending at 0.4 s.
    Fade(*fader, 0, 0.3f);
    Fade(*holder, 1, 0.3f)->SetDelay(0.1f);
    // Takes input from the start of the fade, not from its end.
    holder->interactable = holder->blocksRaycasts = true;
}

void UIEventListing::HideInformation() {
    CanvasGroup* fader = _fader.Get();
    CanvasGroup* holder = _informationHolder.Get();
    if (fader == nullptr || holder == nullptr) return;
    Fade(*fader, 1, 0.2f);
    Fade(*holder, 0, 0.2f);
    // Input is given up at once, so the fading overlay does not catch taps meant for the row
    // beneath it.
    holder->interactable = holder->blocksRaycasts = false;
}

// ---- countdowns

void UIEventListing::DisplayTimer() {
    // A finished event gets no countdown; its claim-by time is run by DisplayClaimTime.
    if (!ActiveEvent || ActiveEvent->State() == State::Finished) return;
    views::SetText(_date, Utils::FormatTimeDayMonthYearToLocalFromDateTime(ActiveEvent->StartDate) + " - " +
                              Utils::FormatTimeDayMonthYearToLocalFromDateTime(ActiveEvent->FinishDate));
    // The tick at the start fills the text at once instead of leaving the old one for a second.
    // The callback uses the bare row pointer, which is why the interval is tied to this object and
    // disposed in OnDestroy.
    _timerObservable = Interval(1.0, [this](std::int64_t tick) { CheckTimeLeft(tick); },
                                {.tickAtStart = true, .owner = &Object(), .stopOnDisable = true});
}

void UIEventListing::CheckTimeLeft(std::int64_t /*tick*/) {
    if (!ActiveEvent) return;
    const GameEvent& event = *ActiveEvent;
    // Measured against the server's clock, so the row does not depend on how the device's clock is
    // set.
    const Clock::TimePoint now = Clock::ServerNow();
    // This is where a row left open goes from running to finished. SetFinished disposes this
    // countdown, and the claim-by countdown takes over.
    if (event.FinishDate < now) {
        SetFinished();
        DisplayClaimTime();
        return;
    }
    // A duel counts to the end of its current stage and not to the end of the event, so it leaves
    // before the general text and the progress bar.
    if (const auto* ava = _type == T::AvA ? dynamic_cast<const AvAGameEvent*>(&event) : nullptr) {
        CheckAvATimeLeft(*ava, now);
        return;
    }
    std::string label;
    double remaining = 0;
    // An announced event counts down to its start. Once that passes, the next tick takes the other
    // branch without the row being filled again.
    if (now < event.StartDate) {
        label = "StartsIn";
        remaining = SecondsBetween(now, event.StartDate);
    } else {
        label = "EndsIn";
        remaining = SecondsBetween(now, event.FinishDate);
        const double length = SecondsBetween(event.StartDate, event.FinishDate);
        // The share of the event that has passed: with 10 h in all and 2.5 h left it is 1 - 0.25 =
        // 0.75. The clamp keeps the bar within its track, and an event whose dates leave no length
        // counts as full, which avoids a division by zero.
        const float fraction =
            length > 0 ? static_cast<float>(std::clamp(1.0 - remaining / length, 0.0, 1.0)) : 1.0f;
        if (RectTransform* progress = _progress.Get()) progress->anchorMax = {fraction, 1};
        // The gradient runs from green at the start to orange at the end.
        SetColor(_progressFill, Color{0.3f + 0.7f * fraction, 0.9f - 0.35f * fraction, 0.3f, 1});
    }
    // A permanent event shows its fixed caption whatever time was worked out above.
    views::SetText(_timeLeft, _type == T::Permanent ? texts::Term("PermanentEvent")
                                                    : rules::CountdownText(texts::Term(label), remaining));
}

void UIEventListing::CheckAvATimeLeft(const AvAGameEvent& event, Clock::TimePoint now) {
    const AvAStages::Type stage = event.CurrentStage();
    const rules::AvARunningLine line = rules::AvARunningLineOf(event, stage);
    switch (line.kind) {
        case rules::AvARunningLine::Kind::StageTimer: {
            const auto end = event.Stages.EndOf(stage);
            // A stage without a known end shows 0, and so does one whose end has just passed
            // before the stage changes.
            const double remaining = end ? std::max(SecondsBetween(now, *end), 0.0) : 0.0;
            views::SetText(_timeLeft, rules::CountdownText(texts::Term(line.term), remaining));
            break;
        }
        case rules::AvARunningLine::Kind::Text:
            if (!line.term.empty()) views::SetText(_timeLeft, texts::Term(line.term));
            break;
        // A duel can be over for the player while the event's own FinishDate is still ahead, so
        // the date check in CheckTimeLeft does not cover this case.
        case rules::AvARunningLine::Kind::Finished:
            SetFinished();
            DisplayClaimTime();
            break;
    }
}

void UIEventListing::DisplayClaimTime() {
    // Kept apart from _timerObservable because SetFinished disposes that one, and this countdown
    // belongs to the finished row.
    _claimByObservable = Interval(1.0, [this](std::int64_t tick) { UpdateClaimingTime(tick); },
                                  {.tickAtStart = true, .owner = &Object(), .stopOnDisable = true});
}

void UIEventListing::UpdateClaimingTime(std::int64_t /*tick*/) {
    if (!ActiveEvent) return;
    const Clock::TimePoint now = Clock::ServerNow();
    const double remaining = SecondsBetween(now, ActiveEvent->ClaimByDate);
    // Once the time to claim has run out, the countdown stops before the events window is asked to
    // remove the event, so no later tick asks again. Nothing touches the row after that call.
    if (ActiveEvent->ClaimByDate <= now) {
        _claimByObservable.Dispose();
        if (UIWindowEvents* window = EventsWindow()) window->RemoveEvent(ActiveEvent->Id);
        return;
    }
    views::SetText(_claimTime, rules::CountdownText(texts::Term("EventFinishedClaimTimer"), remaining));
}

// ---- the red bubble

void UIEventListing::SetNotification(bool active) {
    if (!ActiveEvent) return;
    // The rules may give no count, and then the bubble stays as it is. A count of 0 hides it.
    const auto count =
        rules::BubbleCount(*ActiveEvent, _type, Game::Instance().m_GameEvents, UserId(), active);
    if (count) {
        _bubbleCount = *count;
        views::Show(_notificationBubble, _bubbleCount > 0);
        views::SetText(_notificationLabel, std::to_string(_bubbleCount));
    }
    // The rankings button's marker watches the event, or every stage of a MightyGeneral row.
    Button* rankings = _rankingsButton.Get();
    // The marker sits on the rankings button and is skipped while that button is hidden. Set
    // therefore calls this method after the event's state has decided whether the button shows.
    if (rankings == nullptr || !rankings->Object().ActiveInHierarchy()) return;
    auto* marker = rankings->Object().GetComponent<UIEventTopRewardsNotificationHelper>();
    if (marker == nullptr) return;
    // The bubble is refreshed often; without clearing, the marker would collect the same events
    // over and over.
    marker->ClearAll();
    if (_type == T::MightyGeneral) {
        // The stages are found by their parent id among all loaded events; the main event itself
        // is not added.
        for (const auto& event : Game::Instance().m_GameEvents)
            if (event && event->ParentEventId == ActiveEvent->Id) marker->AddEvent(event);
    } else {
        marker->AddEvent(ActiveEvent);
    }
    marker->CheckNotification();
}

// ---- actions

void UIEventListing::ClickButton() {
    // Takes the same path as a tap but does not pass through the button, so it works even while
    // the button is not interactable.
    OnRowPressed();
}

void UIEventListing::OnRowPressed() {
    if (!ActiveEvent) return;
    // The copy keeps the event alive to the end of the method, even if a window opened below
    // refills or removes this row.
    const std::shared_ptr<GameEvent> event = ActiveEvent;
    if (_type != T::CrossPromo) views::Show(_newStatus, false);
    // Called just in the branches that count as having seen the event. In the others the marker
    // hidden above comes back with the next Set, as long as the id is not in the list.
    auto markSeen = [&] { Utils::AddToPrefsIntArray(Constants::EVENTS_SEEN_ARRAY, event->Id); };
    switch (rules::RowActionOf(*event, _type)) {
        case rules::RowAction::ShopWindow:
            markSeen();
            // The token shop's window shows the shop event in this row's style.
            if (auto shop = std::dynamic_pointer_cast<ShopEvent>(event))
                shop_window::OpenShopEvent(std::move(shop), rules::DisplayStyle(_type));
            else
                ShowScreen(events_screens::ShopEvent);
            break;
        case rules::RowAction::PiggyBankWindow:
            markSeen();
            ShowScreen(events_screens::PiggyBank);
            if (GameManager::HasInstance())
                GameManager::Instance()->LogMetric("tapCityPiggyBankButton", {{"location", "events"}});
            break;
        case rules::RowAction::BlackMarket: {
            // The market opens by the level of the first building tile. An empty list or a null
            // tile counts as closed, and then the player gets the explanation and the event is not
            // marked as seen.
            const auto& tiles = GameManager::buildingTiles;
            const bool open = !tiles.empty() && tiles[0] != nullptr &&
                              tiles[0]->Level() >= Constants::BLACK_MARKET_MIN_LEVEL;
            if (open) {
                markSeen();
                items_windows::OpenBlackMarketWindow();
            } else {
                InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("BlackMarketTitle"), "",
                                                               texts::Term("BlackMarketLocked"), true);
            }
            break;
        }
        case rules::RowAction::VipShop:
            markSeen();
            ShowScreen(events_screens::VipShopInventory);
            break;
        case rules::RowAction::AvADetails:
            events_screens::OpenAvaEventDetailsModal();
            break;
        case rules::RowAction::Details:
            if (_type == T::CrossPromo) markSeen();
            // The details are shown by the events window itself, so nothing opens when that window
            // is not registered.
            if (UIWindowEvents* window = EventsWindow()) window->ShowEventDetails(event, _type);
            break;
        case rules::RowAction::HowItWorks:
            events_screens::OpenEventModalHowItWorks(event, event->Type, {}, "");
            break;
        case rules::RowAction::InformationModal:
            ShowInformationModal();
            break;
        case rules::RowAction::HowToGetPoints:
            events_screens::OpenModalEventHowToGetPoints(event);
            break;
        case rules::RowAction::None:
            break;
    }
    // Runs after the action, whichever branch was taken; the rules decide which events and types
    // are logged.
    if (rules::LogsOpen(*event, _type)) LogOpenEventDetails();
}

void UIEventListing::LogOpenEventDetails() {
    if (!ActiveEvent || !GameManager::HasInstance()) return;
    GameManager::Instance()->LogMetric("openEventDetails",
                                       {{"name", std::string(rules::EventTypeName(_type))},
                                        {"scope", std::string(rules::ScopeName(ActiveEvent->GameEventScope))},
                                        {"state", std::string(rules::StateName(ActiveEvent->State()))}});
}

void UIEventListing::ShowInformationModal() {
    if (!ActiveEvent) return;
    // The battle pass gets a modal with an extra button that leads to the daily quests. Its
    // callback holds the row weakly, because the modal may outlast the row.
    if (_type == T::BattlePass) {
        Weak<UIEventListing> self(this);
        events_screens::OpenEventModalHowItWorks(
            ActiveEvent, "battlePass",
            [self] {
                if (UIEventListing* row = self.Get()) row->GuideToDailyTasksWindow();
            },
            texts::Term("GuideMeQuests"));
        return;
    }
    if (_type == T::WheelOfFortune && GameManager::HasInstance())
        GameManager::Instance()->LogMetric("tapWheelOfFortuneListingInfoButton");
    events_screens::OpenEventModalHowItWorks(ActiveEvent, rules::HowItWorksKind(_type), {}, "");
}

// Sets the text and, if asked, opens the tooltip. SetInformationButton calls it once without
// showing to prepare the trigger, and the tap calls it again with `showTooltip` true.
void UIEventListing::SetTooltip(const std::string& bodyText, bool showTooltip, TooltipPosition tipPosition) {
    Button* button = _informationButton.Get();
    if (button == nullptr) return;
    TooltipTrigger* trigger = &TooltipTriggerOn(button->Object());
    // SetInformationButton may have switched the trigger off while the row showed an event with a
    // modal.
    trigger->SetEnabled(true);
    trigger->options.styleName = "CleanSimpleNoTitle";
    trigger->options.position = tipPosition;
    trigger->options.alignment = TooltipAlignment::Middle;
    trigger->options.openedByCode = true;
    trigger->SetText("BodyText", bodyText);
    if (showTooltip) trigger->ShowTooltip();
}

void UIEventListing::GuideToDailyTasksWindow() {
    // Screens are hidden first; the other way round, the missions window would be closed together
    // with the rest.
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    Ports::Get<QuestsPort>().OpenMissionsWindow(MissionsTab::DailyTasks);
}

}  // namespace bluegray

// ---- the row templates

namespace bluegray {

// Builds a full row and returns it still inactive; the caller fills and activates it. Until then
// OnEnable does not run, so it cannot meet half-wired references.
UIEventListing* UIEventListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Event", &parent, {1000, 300});
    object->SetActive(false);  // wired before it wakes
    auto* row = object->AddComponent<UIEventListing>();
    Image* background = object->AddComponent<Image>();
    background->spriteName = "misc-event";
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    row->_background = Weak<Image>(background);
    row->_button = Weak<Button>(button);

    row->_light = Weak<Image>(Picture("Light", object, {1000, 8}, {0, 146}, "event_light"));
    row->_vignetteMask =
        Weak<Image>(Picture("Vignette Mask", object, {200, 280}, {-390, 0}, "event_vignette"));
    row->_typeIcon = Weak<Image>(Picture("Type Icon", object, {160, 160}, {-390, 20}, "userEvent"));
    Image* frost = Picture("Winter Frost", object, {200, 60}, {-390, -110}, "event_winter_frost");
    frost->Object().SetActive(false);
    row->_winterFrost = Weak<Image>(frost);
    Image* marker = Picture("New", object, {90, 40}, {-440, 120}, "new-ribbon");
    row->_newStatus = Weak<Image>(marker);
    Image* shine = Picture("Shine", object, {60, 60}, {-300, 110}, "event_shine");
    shine->Object().SetActive(false);
    row->_shinyEffect = Weak<SceneObject>(&shine->Object());

    row->_name = Weak<Text>(Label("Name", object, {560, 44}, {-20, 115}, 32, Utils::HexToColor("FFCE54")));
    row->_category = Weak<Text>(Label("Category", object, {560, 30}, {-20, 78}, 22));
    Text* date = Label("Date", object, {560, 30}, {-20, 45}, 22, Utils::HexToColor("FCFFB4"));
    date->Object().SetActive(false);
    row->_date = Weak<Text>(date);
    SceneObject* timeHolder = MakeRect("Time Left Holder", object, {560, 36}, {-20, 10});
    row->_timeLeftHolder = Weak<SceneObject>(timeHolder);
    row->_timeLeft = Weak<Text>(Label("Time Left", timeHolder, {560, 36}, {}, 26));
    SceneObject* track = MakeRect("Progress Track", object, {560, 10}, {-20, -18});
    track->AddComponent<Image>()->spriteName = "event_progress_track";
    SceneObject* progress = MakeRect("Progress", track);
    auto* progressRect = progress->GetComponent<RectTransform>();
    // The bar is anchored to the left edge of its track with no size of its own, so its width is
    // anchorMax.x times the track's 560 units: a fraction of 0.75 gives 420. This is why the
    // countdown moves the anchor and not the size.
    progressRect->anchorMin = {0, 0};
    progressRect->anchorMax = {0, 1};
    progressRect->sizeDelta = {0, 0};
    Image* fill = progress->AddComponent<Image>();
    fill->spriteName = "event_progress_fill";
    row->_progress = Weak<RectTransform>(progressRect);
    row->_progressFill = Weak<Image>(fill);
    Text* claim = Label("Claim Time", object, {560, 36}, {-20, -75}, 24);
    claim->Object().SetActive(false);
    row->_claimTime = Weak<Text>(claim);

    // Holds the caption and the cells together. SetFinished and ResetFinishedState switch this
    // object through the holder's parent, so the cells must remain its direct child.
    SceneObject* rewards = MakeRect("Rewards Area", object, {700, 130}, {-20, -85});
    row->_eventTopRewardsLabel = Weak<Text>(Label("Top Rewards", rewards, {560, 26}, {0, 45}, 20));
    // The reward cells keep their own layout (their names and amounts under their pictures): the
    // holder draws them at two fifths of their size, between the caption and the row's foot.
    SceneObject* cells = MakeRect("Rewards", rewards, {1750, 250}, {0, -6});
    // At this scale the 1750 units of the holder take up 700 on the row, exactly the width of the
    // rewards area.
    cells->GetComponent<RectTransform>()->localScale = {0.4f, 0.4f, 1};
    row->_rewardsHolder = Weak<SceneObject>(cells);

    Button* rankings = MakeButton("Rankings", object, {190, 80}, {380, 60}, views::TermKey{"Rankings"}, 26);
    row->_rankingsButton = Weak<Button>(rankings);
    // Placed on the button's own object, where SetNotification looks for it.
    auto* topRewards = rankings->Object().AddComponent<UIEventTopRewardsNotificationHelper>();
    Image* dot = Picture("Top Rewards Marker", &rankings->Object(), {30, 30}, {85, 30});
    dot->color = Utils::HexToColor("C81E1E");
    dot->Object().SetActive(false);
    topRewards->notificationBubble = Weak<SceneObject>(&dot->Object());
    Button* information = MakeButton("Information", object, {80, 80}, {440, -60}, "i");
    information->Object().SetActive(false);
    row->_informationButton = Weak<Button>(information);

    SceneObject* bubble = MakeRect("Notification Bubble", object, {56, 56}, {466, 116});
    bubble->AddComponent<Image>()->color = Utils::HexToColor("C81E1E");
    Text* count = Label("Count", bubble, {56, 56}, {}, 26);
    count->alignment = Text::Alignment::Center;
    bubble->SetActive(false);
    row->_notificationBubble = Weak<SceneObject>(bubble);
    row->_notificationLabel = Weak<Text>(count);
    return row;
}

// Builds a caption row, also returned inactive. Just the background and the name exist, so _name
// is the one widget reference set; the other references stay empty, and code that may run on a
// header must allow for that.
UIEventListing* UIEventListing::BuildHeader(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Header", &parent, {1000, 90});
    object->SetActive(false);
    auto* row = object->AddComponent<UIEventListing>();
    object->AddComponent<Image>()->spriteName = "event_header";
    Text* title = Label("Name", object, {900, 60}, {}, 34, Utils::HexToColor("FFCE54"));
    title->alignment = Text::Alignment::Center;
    row->_name = Weak<Text>(title);
    return row;
}

}  // namespace bluegray
