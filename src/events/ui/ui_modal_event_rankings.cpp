/*
 * Shows an event's leaderboards, with tabs for events made of stages, a pinned row for the player
 * and prize claims. SetActiveEvent stores the event and should come before the modal is enabled,
 * since enabling is what starts the load. StartLoadRankings clears the old boards, then either
 * requests new ones or, for an AvA event, waits briefly and uses the rankings already held. Both
 * paths build their rows and meet in ShowRows, which fills _data and reloads the list.
 * SelectedEvent decides which event the load, the layout and the prize checks refer to.
 */
#include "events/ui/ui_modal_event_rankings.hpp"

#include <stdexcept>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "events/loading/event_loading.hpp"
#include "events/loading/event_requests.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_event_ranking_rows.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/text_direction.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using Row = event_rankings::UIEventRankingData;
using DataType = Row::DataType;

// Used for both the scroll view's height and the list's viewport height, which must agree for the
// list to know which rows are in view.
constexpr float kRankingsListHeight = 1040;
// An upper bound for the layout: BuildStageTabs hides the tabs an event has no stage for, and a
// seventh stage would get no tab.
constexpr int kRankingsStageTabs = 6;
const Color kRankingsRowColor = Utils::HexToColor("1E1A14");
const Color kRankingsHeaderColor = Utils::HexToColor("4A3F2E");

// Without a loaded user the id is 0, so the boards can still be built before there is a player to
// pick out.
std::uint64_t RankingsPlayerId() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Id : 0;
}

std::int32_t RankingsPlayerAlliance() {
    const auto& user = Game::Instance().m_User;
    return user ? user->AllianceId : 0;
}

// A tab's top-prize badge: a red mark in its corner, shown while a watched event has a prize.
void RankingsTabBadge(Toggle& tab) {
    auto* badge = tab.Object().AddComponent<UIEventTopRewardsNotificationHelper>();
    const auto* rect = tab.Object().GetComponent<RectTransform>();
    const Vector2 size = rect != nullptr ? rect->sizeDelta : Vector2{100, 60};
    // Offsets run from the tab's centre: a tab of 440 by 70 puts the mark at (206, 21), so its
    // edge, 12 further out, stays 2 inside the corner.
    Image* dot =
        views::Picture("Badge", &tab.Object(), {24, 24}, {size.x / 2 - 14, size.y / 2 - 14}, "red_dot");
    dot->color = Utils::HexToColor("D83A2E");
    dot->Object().SetActive(false);
    badge->notificationBubble = Weak<SceneObject>(&dot->Object());
}

// A header hides the flag and the player's background as well. For other rows these two are left
// untouched here, as whether they show depends on the row's data.
void RankingsShowParts(UIEventRankingListing& row, bool header) {
    views::Show(row._rank, !header);
    views::Show(row._points, !header);
    if (header) {
        views::Show(row._flag, false);
        views::Show(row._backgroundMyPlayer, false);
    }
}

}  // namespace

// ---- cells

void UIEventRankingCell::Fill(const Row& data) {
    // Cells are reused for rows of different types, so whatever a former use may have changed is
    // reset first: the colour, the visible parts and the claim button. The type then picks the
    // setter.
    UIEventRankingListing* listing = row.Get();
    if (listing == nullptr) return;
    // A recycled header's colour gives way to the rows' tint.
    if (Image* background = listing->_background.Get()) background->color = kRankingsRowColor;
    const bool header = data.Type == DataType::Header || data.Type == DataType::HeaderWithButton;
    RankingsShowParts(*listing, header);
    views::Show(listing->_claimRewardsButton, false);
    // Each case returns, so the throw below is reached only by a value outside the listed types; a
    // newly added type needs a case here.
    switch (data.Type) {
        case DataType::Header:
        case DataType::HeaderWithButton:
            listing->Set(data.Title);
            if (Image* background = listing->_background.Get()) background->color = kRankingsHeaderColor;
            return;
        case DataType::Alliance:
            if (data.Alliance) listing->Set(*data.Alliance, data.IsHighlighted);
            return;
        case DataType::AllianceMember:
            if (data.AllianceMember) listing->SetPlayerRanking(*data.AllianceMember, data.IsAvA);
            return;
        case DataType::Kingdom:
            if (data.Kingdom) listing->Set(*data.Kingdom, data.IsHighlighted);
            return;
    }
    throw std::out_of_range("Type");
}

// Used for list rows and for the pinned row, so both have the same size and look. The cell is
// added to the listing's own object, which ties their lifetimes together.
UIEventRankingCell* UIEventRankingCell::Build(SceneObject& parent) {
    UIEventRankingListing* listing = UIEventRankingListing::Build(parent);
    SceneObject& object = listing->Object();
    // The row keeps its own tint: its tap area does not recolour the background.
    if (Button* action = listing->_actionButton.Get()) action->targetGraphic = Weak<Graphic>();
    if (auto* rect = object.GetComponent<RectTransform>())
        rect->sizeDelta = {960, UIModalEventRankings::kRowHeight};
    if (SceneObject* mine = listing->_backgroundMyPlayer.Get())
        if (auto* rect = mine->GetComponent<RectTransform>())
            rect->sizeDelta = {960, UIModalEventRankings::kRowHeight};
    auto* cell = object.AddComponent<UIEventRankingCell>();
    cell->row = Weak<UIEventRankingListing>(listing);
    return cell;
}

// ---- life cycle

void UIModalEventRankings::Awake() {
    // Tracked by the locator: the entry reads as none once the modal is destroyed.
    ServiceLocator::Register<UIModalEventRankings>(this);
    Weak<UIModalEventRankings> self(this);
    // The listeners hold the modal weakly and check it on each call, so a late click after its
    // destruction does nothing.
    if (Button* rewards = _rewardsButton.Get())
        rewards->onClick.AddListener([self] {
            if (UIModalEventRankings* modal = self.Get()) modal->OpenRewards();
        });
    // A toggle reports the tab being switched off as well as the one switched on; reacting just to
    // "on" keeps one tap from being handled twice. The captured index is the tab's position in the
    // list.
    for (std::size_t i = 0; i < _multipleEventsHeaderTabs.size(); ++i)
        if (Toggle* tab = _multipleEventsHeaderTabs[i].Get())
            tab->onValueChanged.AddListener([self, i](bool on) {
                if (UIModalEventRankings* modal = self.Get(); modal != nullptr && on)
                    modal->SelectRankType(static_cast<std::int32_t>(i));
            });
    for (std::size_t i = 0; i < _multipleEventsStageTabs.size(); ++i)
        if (Toggle* tab = _multipleEventsStageTabs[i].Get())
            tab->onValueChanged.AddListener([self, i](bool on) {
                if (UIModalEventRankings* modal = self.Get(); modal != nullptr && on)
                    modal->SelectStage(static_cast<std::int32_t>(i));
            });
}

void UIModalEventRankings::OnEnable() {
    // The delegate has to be set before the reload, because the list asks it for the number of
    // cells. With _data empty, the rows of an earlier opening vanish at once.
    if (RecyclingList* list = _scroller.Get()) {
        list->Delegate = this;
        _data.clear();
        list->ReloadData(0);
    }
    views::Show(_userPosition, false);
    // This handler captures a bare this, unlike the weak ones in Awake, so the subscription has to
    // end in OnDisable.
    _claimed = GameManager::OnClaimedGameEventRewardsAction.Subscribe([this] { RefreshRedDot(); });
    StartLoadRankings();
}

// Ends the subscription, the AvA delay and the running load, so none of them fills a closed modal.
// The claims in claims_ are not stopped here.
void UIModalEventRankings::OnDisable() {
    _claimed.Dispose();
    _avaDelay.Dispose();
    loading_.Stop();
}

// Scrolling can move the player's row in or out of view at any frame, so the check runs after each
// frame's updates for as long as a player entry is held.
void UIModalEventRankings::LateUpdate() {
    if (_userInLeaderboard) CheckIfUserIsInView(dynamic_cast<AvAGameEvent*>(_activeEvent.get()) != nullptr);
}

// ---- the event and its stages

void UIModalEventRankings::SetActiveEvent(GameEvent::EventScope eventScope,
                                          std::shared_ptr<GameEvent> gameEvent) {
    // Stores the choice without loading anything. For an event with stages it also resets the tabs
    // to the overall ranking and the initial stage, so a former event's selection does not carry
    // over.
    _eventScope = eventScope;
    _activeEvent = std::move(gameEvent);
    ActiveEventIsMultiple = _activeEvent && _activeEvent->Type == BasicEvent::EventServerType::MightyGeneral;
    if (!ActiveEventIsMultiple) return;
    MultipleEventsStages = event_rankings::MultipleEventsStages(Game::Instance().m_GameEvents, *_activeEvent);
    RankType = MultipleEventRankingType::OverallRankings;
    StageIndex = event_rankings::InitialStageIndex(MultipleEventsStages);
    BuildStageTabs();
    // The toggles are set silently: their listeners would otherwise call SelectRankType or
    // SelectStage while the state is still being prepared.
    ManuallySetTogglesValue(_multipleEventsHeaderTabs, static_cast<std::int32_t>(RankType));
    ManuallySetTogglesValue(_multipleEventsStageTabs, StageIndex);
    SetTabBadges();
}

// The overall tab watches the parent, the stage tab every stage, each stage tab its own stage.
void UIModalEventRankings::SetTabBadges() {
    const auto badgeOf = [](const Weak<Toggle>& tab) -> UIEventTopRewardsNotificationHelper* {
        Toggle* toggle = tab.Get();
        return toggle != nullptr ? toggle->Object().GetComponent<UIEventTopRewardsNotificationHelper>()
                                 : nullptr;
    };
    for (std::size_t i = 0; i < _multipleEventsHeaderTabs.size(); ++i) {
        UIEventTopRewardsNotificationHelper* badge = badgeOf(_multipleEventsHeaderTabs[i]);
        if (badge == nullptr) continue;
        badge->ClearAll();
        // The comparison holds when both indices are zero or neither is. With three entries, tab 0
        // takes entry 0 and tab 1 takes entries 1 and 2.
        for (std::size_t s = 0; s < MultipleEventsStages.size(); ++s)
            if ((i == 0) == (s == 0)) badge->AddEvent(MultipleEventsStages[s]);
        badge->CheckNotification();
    }
    for (std::size_t i = 0; i < _multipleEventsStageTabs.size(); ++i) {
        UIEventTopRewardsNotificationHelper* badge = badgeOf(_multipleEventsStageTabs[i]);
        if (badge == nullptr) continue;
        badge->ClearAll();
        // Shifted by one because entry 0 is the parent: stage tab 0 watches entry 1. A tab without
        // a stage has been cleared above and watches nothing.
        if (i + 1 < MultipleEventsStages.size()) badge->AddEvent(MultipleEventsStages[i + 1]);
        badge->CheckNotification();
    }
}

// The parent takes one entry, so four entries mean three stages: tabs I, II and III are shown and
// the rest hidden. The empty case is tested first because size() - 1 would wrap around to a huge
// unsigned number.
void UIModalEventRankings::BuildStageTabs() {
    const std::size_t stages = MultipleEventsStages.empty() ? 0 : MultipleEventsStages.size() - 1;
    for (std::size_t i = 0; i < _multipleEventsStageTabs.size(); ++i) {
        Toggle* tab = _multipleEventsStageTabs[i].Get();
        if (tab == nullptr) continue;
        tab->Object().SetActive(i < stages);
        if (i < stages)
            if (Text* caption = tab->Object().GetComponentInChildren<Text>())
                caption->text = Utils::FormatToRoman(static_cast<int>(i) + 1);
    }
}

// Returns a pointer the modal's shared pointers keep alive, or null when there is no event or no
// such stage; callers must test it. With the stage tab chosen, StageIndex 2 reads entry 3, as
// entry 0 is the parent used for the overall ranking.
GameEvent* UIModalEventRankings::SelectedEvent() const {
    if (!ActiveEventIsMultiple) return _activeEvent.get();
    const std::size_t at =
        RankType == MultipleEventRankingType::OverallRankings ? 0 : static_cast<std::size_t>(StageIndex) + 1;
    return at < MultipleEventsStages.size() ? MultipleEventsStages[at].get() : nullptr;
}

// Sets the whole group so that one tab at most is on; an index with no tab turns them all off.
void UIModalEventRankings::ManuallySetTogglesValue(const std::vector<Weak<Toggle>>& toggles,
                                                   std::int32_t selectedIndex) {
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (Toggle* toggle = toggles[i].Get())
            toggle->SetIsOnWithoutNotify(static_cast<std::int32_t>(i) == selectedIndex);
}

// The tab's index is cast straight to the enum, so the order of the header tabs must match the
// enum's values. A tap on the current tab, or a change while the modal is hidden, starts no load.
void UIModalEventRankings::SelectRankType(std::int32_t index) {
    if (index == static_cast<std::int32_t>(RankType) || !Object().ActiveInHierarchy()) return;
    RankType = static_cast<MultipleEventRankingType>(index);
    StartLoadRankings();
}

void UIModalEventRankings::SelectStage(std::int32_t index) {
    // Stage tabs count only while the stage ranking is chosen, since the overall ranking ignores
    // StageIndex.
    if (RankType != MultipleEventRankingType::StageRankings || index == StageIndex ||
        !Object().ActiveInHierarchy())
        return;
    StageIndex = index;
    StartLoadRankings();
}

// ---- loading

void UIModalEventRankings::StartLoadRankings() {
    // Another event's places must not survive into these boards.
    _alliancePosition = 0;
    // With no player entry LateUpdate stops checking the pinned row until the new boards arrive.
    _userInLeaderboard.reset();
    _data.clear();
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
    EnableAndArrangePageElements();
    // An AvA event's participants are already in the game state, so this path sends no request and
    // draws after a short delay.
    if (dynamic_cast<AvAGameEvent*>(_activeEvent.get()) != nullptr) {
        Weak<UIModalEventRankings> self(this);
        _avaDelay = After(0.2, [self] {
            if (UIModalEventRankings* modal = self.Get()) modal->DisplayAvARankings();
        });
        return;
    }
    GameEvent* selected = SelectedEvent();
    if (selected == nullptr) return;
    // The former load is stopped first, so when tabs are switched quickly an older reply cannot
    // draw its boards over the newer choice.
    loading_.Stop();
    loading_ = StartRoutine(ILoadRankings(_eventScope, selected->Id));
}

Routine UIModalEventRankings::ILoadRankings(GameEvent::EventScope scope, std::int32_t eventId) {
    // The routine is the modal's and ends with it, so the boards reach a live modal.
    bool shown = false;
    // The flag stays false if the callback does not run, and the list then stays as empty as
    // StartLoadRankings left it.
    co_await GameEventLoading::GetUserEventRankings(scope, eventId, [&shown] { shown = true; });
    if (shown) DisplayRankings();
}

void UIModalEventRankings::EnableAndArrangePageElements() {
    GameEvent* selected = SelectedEvent();
    // With nothing selected the page keeps its present layout.
    if (selected == nullptr) return;
    views::Show(_headerDefaultSeparator, false);
    views::Show(_headerMultipleEventSeparator, false);
    const bool stageTab = RankType == MultipleEventRankingType::StageRankings;
    if (ActiveEventIsMultiple) {
        views::Show(_headerMultipleEventSeparator, true);
        views::Show(_yourPositionHolder, true);
        views::Show(_overallAndStageElem, true);
        views::Show(_stageAndRankElem, stageTab);
        views::Show(_stageNameElem, stageTab);
        if (!stageTab) return;
        // The same shift as in SelectedEvent: StageIndex 1 takes its title from entry 2. A missing
        // stage gives an empty title instead of a failed lookup.
        const std::size_t at = static_cast<std::size_t>(StageIndex) + 1;
        const std::string title = at < MultipleEventsStages.size() && MultipleEventsStages[at]
                                      ? MultipleEventsStages[at]->Title
                                      : "";
        views::SetText(_stageNameText,
                       event_rankings::StageNameLine(texts::Term("Stage"), StageIndex, title));
        // Stages and rank texts both start at 1, entry 0 being the parent on one side and an empty
        // slot on the other, so one index serves both. The shorter list ends the loop.
        for (std::size_t i = 1; i < MultipleEventsStages.size() && i < MultipleEventStagesRank.size(); ++i) {
            // A rank below 1 means no place yet and is shown as a dash, as is a stage that is
            // null.
            const std::int64_t rank = MultipleEventsStages[i] ? MultipleEventsStages[i]->GetCurrentRank() : 0;
            views::SetText(MultipleEventStagesRank[i], rank < 1 ? std::string("-") : std::to_string(rank));
        }
        return;
    }
    views::Show(_stageNameElem, stageTab);
    views::Show(_headerDefaultSeparator, true);
    views::Show(_overallAndStageElem, false);
    views::Show(_yourPositionHolder, false);
    views::Show(_stageAndRankElem, false);
    views::Show(_stageNameElem, false);
}

void UIModalEventRankings::ShowRows(event_rankings::BuiltBoards built) {
    // The position and the player's entry are stored before the reload at the end, because filling
    // cells can run CheckIfUserIsInView, which reads _userInLeaderboard.
    _data = std::move(built.rows);
    _alliancePosition = built.alliancePosition;
    _userInLeaderboard = std::move(built.userInLeaderboard);
    if (built.hasPlayerBoard) {
        views::Show(_yourPositionHolder, true);
        // The event details are optional: the player's points are passed on only if that screen is
        // registered and an event is selected.
        if (built.userRow && ServiceLocator::Has<UIEventDetails>())
            if (GameEvent* selected = SelectedEvent())
                ServiceLocator::Get<UIEventDetails>()->UpdateEventPointsFromUserRankingsData(*built.userRow,
                                                                                             *selected);
    } else {
        // Without a player board the holder stays visible for an event with stages, matching
        // EnableAndArrangePageElements, and is hidden otherwise.
        views::Show(_yourPositionHolder, ActiveEventIsMultiple);
    }
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
}

void UIModalEventRankings::DisplayRankings() {
    // The dot and the pinned row are hidden first, so a board without the player leaves no mark
    // from the one before.
    views::Show(_redDot, false);
    _data.clear();
    views::Show(_userPosition, false);
    const Game& game = Game::Instance();
    event_rankings::Boards boards;
    boards.users = game.UserEventLeaderboard;
    boards.alliances = game.AllianceEventLeaderboard;
    boards.kingdoms = game.KingdomEventLeaderboard;
    boards.wonder = game.AllianceTimeSuperWonderEventLeaderboard;
    const event_rankings::BoardTexts board = event_rankings::TextsFor(_eventScope);
    // A scope without texts of its own keeps the title and description already shown.
    if (!board.title.empty()) {
        views::SetText(_description, texts::Term(board.description));
        views::SetText(_title, texts::Term(board.title));
    }
    views::Show(_rewardsButton, true);
    const bool prize = HasPlayerLeaderboardPrize() || HasAllianceLeaderboardPrize();
    std::string label = texts::Term(prize ? "ClaimRewardsButton" : "Rewards");
    // The numeral is added to the plain label alone, not to the claim text: StageIndex 1 appends "
    // II".
    if (!prize && ActiveEventIsMultiple && RankType == MultipleEventRankingType::StageRankings)
        label += " " + Utils::FormatToRoman(StageIndex + 1);
    views::SetText(_rewardsButtonLabel, label);
    GameEvent* selected = SelectedEvent();
    event_rankings::BuiltBoards built =
        event_rankings::BuildBoards(boards, selected, RankingsPlayerAlliance(), RankingsPlayerId());
    if (built.hasPlayerBoard) views::Show(_redDot, HasPlayerLeaderboardPrize());
    ShowRows(std::move(built));
}

void UIModalEventRankings::DisplayAvARankings() {
    _data.clear();
    views::Show(_userPosition, false);
    views::SetText(_description, texts::Term("AvaEventRankingsDescription"));
    views::SetText(_title, texts::Term("Rankings"));
    std::vector<std::shared_ptr<AllianceMember>> participants;
    // The duel in the game state takes precedence; the rankings carried by the active event are
    // used when there is none. With neither, the board is built from an empty list.
    if (const auto& duel = Game::Instance().AvAEvent)
        participants = duel->Rankings;
    else if (const auto* ava = dynamic_cast<const AvAGameEvent*>(_activeEvent.get()))
        participants = ava->Rankings;
    event_rankings::BuiltBoards built =
        event_rankings::BuildAvABoard(participants, _activeEvent.get(), RankingsPlayerId());
    if (built.hasPlayerBoard) views::Show(_redDot, HasPlayerLeaderboardPrize());
    ShowRows(std::move(built));
}

// ---- prizes

bool UIModalEventRankings::HasPlayerLeaderboardPrize() const {
    // Both prize checks follow the selected tab, so the label and the dot can differ between the
    // overall ranking and a stage.
    return event_rankings::HasPlayerLeaderboardPrize(SelectedEvent());
}

bool UIModalEventRankings::HasAllianceLeaderboardPrize() const {
    return event_rankings::HasAllianceLeaderboardPrize(SelectedEvent());
}

void UIModalEventRankings::RefreshRedDot() {
    views::Show(_redDot, HasPlayerLeaderboardPrize() || HasAllianceLeaderboardPrize());
}

void UIModalEventRankings::OpenRewards() {
    // A position of 0 stands for "not ranked", for the player here and for the alliance after
    // StartLoadRankings has reset it.
    const std::uint32_t user = _userInLeaderboard ? _userInLeaderboard->Rank : 0;
    events_screens::OpenModalEventRewards(EventRewardType::Event, user, _alliancePosition);
}

void UIModalEventRankings::ClaimEventLeaderBoard(const std::string& kvkScope, SceneObject* buttonGo) {
    GameEvent* selected = SelectedEvent();
    if (selected == nullptr) return;
    // Each claim gets its own handle, so starting a second one does not replace the first. The
    // event's id is taken now, and changing tabs later does not redirect the claim.
    claims_.push_back(
        StartRoutine(IClaimEventLeaderBoard(selected->Id, Weak<SceneObject>(buttonGo), kvkScope)));
}

// The scope is passed by value and the button weakly, because the routine outlives the call that
// started it: a reference to the caller's string could dangle, and the button may be destroyed
// before the reply.
Routine UIModalEventRankings::IClaimEventLeaderBoard(std::int32_t eventId, Weak<SceneObject> button,
                                                     std::string kvkScope) {
    Response response;
    co_await EventRequests::ClaimEventLeaderboardReward(response, eventId, kvkScope);
    // Only an accepted claim hides the button and clears the prize; a refusal or a lost reply
    // leaves both, so the player can claim again.
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) {
        log::Warn("[events] the leaderboard claim of event {} was not accepted (code {})", eventId,
                  response.Code());
        co_return;
    }
    if (SceneObject* go = button.Get()) go->SetActive(false);
    GameEventLoading::OnClaimedGameEventRewards();
    GameEventLoading::MarkLeaderboardPrizeClaimed(eventId, kvkScope);
}

// ---- the list

std::int32_t UIModalEventRankings::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(_data.size());
}

float UIModalEventRankings::GetCellViewSize(RecyclingList&, std::int32_t) {
    return kRowHeight;
}

RecyclingCellView* UIModalEventRankings::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView(
        [](SceneObject& parent) -> RecyclingCellView* { return UIEventRankingCell::Build(parent); });
    auto* cell = dynamic_cast<UIEventRankingCell*>(view);
    // An index outside _data returns the view unfilled, so the list still gets a cell.
    if (cell == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _data.size()) return view;
    const Row& data = _data[static_cast<std::size_t>(dataIndex)];
    const bool header = data.Type == DataType::Header || data.Type == DataType::HeaderWithButton;
    cell->Object().SetName((header ? "Header " : "Cell ") + std::to_string(dataIndex));
    cell->Fill(data);
    // Checks at once as a member row is filled, with the row's own AvA flag, and does not wait for
    // LateUpdate.
    if (data.Type == DataType::AllianceMember) CheckIfUserIsInView(data.IsAvA);
    return cell;
}

// Reads the row's own flag and not that of its holder, so the answer can be true while the holder
// is hidden.
bool UIModalEventRankings::PinnedRowShown() const {
    const UIEventRankingListing* row = _userPosition.Get();
    return row != nullptr && row->Object().ActiveSelf();
}

void UIModalEventRankings::CheckIfUserIsInView(bool isAvA) {
    // Rank 0 means unranked and would turn into index -1 below.
    if (!_userInLeaderboard || _userInLeaderboard->Rank == 0) return;
    const RecyclingList* list = _scroller.Get();
    UIEventRankingListing* pinned = _userPosition.Get();
    if (list == nullptr || pinned == nullptr) return;
    // A rank is taken as a position in the list: rank 7 looks for a cell at index 6. This relies
    // on the player's board standing at the top of _data in rank order, with no header before it.
    const bool visible =
        list->GetCellViewAtDataIndex(static_cast<std::int32_t>(_userInLeaderboard->Rank) - 1) != nullptr;
    const bool shown = pinned->Object().ActiveSelf();
    // Acts just on a change, so the pinned row is filled once when the player's row leaves the
    // view and not again in each frame that it stays out.
    if (!visible && !shown) {
        pinned->Object().SetActive(true);
        pinned->SetPlayerRanking(*_userInLeaderboard, isAvA, true);
    } else if (visible && shown) {
        pinned->Object().SetActive(false);
    }
}

// ---- layout

SceneObject* UIModalEventRankings::Build(SceneObject& parent) {
    using namespace views;
    auto* modal = BuildPopupRoot<UIModalEventRankings>(parent);
    SceneObject* root = &modal->Object();
    SceneObject* body = MakeRect("Body", root, {1000, 1760});
    body->AddComponent<Image>()->color = Utils::HexToColor("2A241B");
    modal->_title = Weak<Text>(Label("Title", body, {760, 80}, {0, 820}, 40, Utils::HexToColor("FFCE54")));
    modal->_title->text = texts::Term("Rankings");
    Button* close = MakeButton("Close", body, {90, 90}, {445, 825}, "X");
    modal->_closeButton = Weak<Button>(close);
    Weak<UIModalEventRankings> self(modal);
    // The screen manager is looked up when the button is pressed, not while building, when it need
    // not be set yet.
    close->onClick.AddPersistentListener([self] {
        UIModalEventRankings* m = self.Get();
        if (ScreenManager* screens = m ? m->screenManager.Get() : nullptr) screens->Hide();
    });
    Text* description = Label("Description", body, {940, 90}, {0, 725}, 26);
    description->enableAutoSizing = true;
    description->fontSizeMin = 14;
    description->fontSizeMax = 26;
    description->text = texts::Term("EventTop100TabDescription");
    modal->_description = Weak<Text>(description);
    modal->_headerDefaultSeparator =
        Weak<SceneObject>(&Picture("Separator", body, {940, 4}, {0, 675}, "separator")->Object());
    modal->_headerMultipleEventSeparator =
        Weak<SceneObject>(&Picture("Stage Separator", body, {940, 4}, {0, 505}, "separator")->Object());
    modal->_headerMultipleEventSeparator->SetActive(false);

    // The overall and stage tabs, and the stages with their ranks.
    SceneObject* overall = MakeRect("Overall And Stage", body, {940, 80}, {0, 625});
    modal->_overallAndStageElem = Weak<SceneObject>(overall);
    const char* tabTerms[] = {"Overall", "Stage"};
    auto* overallGroup = overall->AddComponent<ToggleGroup>();
    // The two tabs are centred at -230 and 230; being 440 wide, they leave 20 between them.
    for (int i = 0; i < 2; ++i) {
        Toggle* tab = MakeToggle(tabTerms[i], overall, {440, 70},
                                 {-230.0f + 460.0f * static_cast<float>(i), 0}, TermKey{tabTerms[i]});
        tab->SetGroup(overallGroup);
        RankingsTabBadge(*tab);
        modal->_multipleEventsHeaderTabs.emplace_back(tab);
    }
    overall->SetActive(false);
    SceneObject* stages = MakeRect("Stages", body, {940, 110}, {0, 560});
    modal->_stageAndRankElem = Weak<SceneObject>(stages);
    modal->MultipleEventStagesRank.emplace_back();  // index 0 is never written
    auto* stageGroup = stages->AddComponent<ToggleGroup>();
    for (int i = 0; i < kRankingsStageTabs; ++i) {
        // Six tabs run from -390 to 390 in steps of 156, and their width of 146 leaves gaps of 10.
        // The rank text below shares its tab's x.
        const float x = -390.0f + 156.0f * static_cast<float>(i);
        Toggle* tab = MakeToggle("Stage " + std::to_string(i + 1), stages, {146, 60}, {x, 22},
                                 Utils::FormatToRoman(i + 1));
        tab->SetGroup(stageGroup);
        RankingsTabBadge(*tab);
        modal->_multipleEventsStageTabs.emplace_back(tab);
        Text* rank = Label("Rank " + std::to_string(i + 1), stages, {146, 40}, {x, -32}, 22);
        rank->text = "-";
        // Added after the empty slot, the text of tab i lands at index i + 1, the same index its
        // stage has in MultipleEventsStages.
        modal->MultipleEventStagesRank.emplace_back(rank);
    }
    stages->SetActive(false);
    SceneObject* stageName = MakeRect("Stage Name", body, {940, 50}, {0, 475});
    modal->_stageNameElem = Weak<SceneObject>(stageName);
    modal->_stageNameText = Weak<Text>(Label("Text", stageName, {940, 50}, {}, 26));
    modal->_stageNameText->text = "-";
    stageName->SetActive(false);

    ScrollRect* scroll = MakeVerticalScroll("Scroll View", body, {960, kRankingsListHeight}, {0, 60}, 960);
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    list->viewportHeight = kRankingsListHeight;
    modal->_scroller = Weak<RecyclingList>(list);

    SceneObject* holder = MakeRect("Your Position", body, {960, kRowHeight}, {0, -530});
    modal->_yourPositionHolder = Weak<SceneObject>(holder);
    // The pinned row is an ordinary cell outside the list, so the list never recycles it. The
    // modal keeps the listing inside it, which CheckIfUserIsInView shows and hides separately from
    // the holder.
    UIEventRankingCell* pinned = UIEventRankingCell::Build(*holder);
    pinned->Object().SetName("Pinned Row");
    modal->_userPosition = pinned->row;
    holder->SetActive(false);

    Button* rewards = MakeButton("Rewards Button", body, {420, 110}, {0, -700}, TermKey{"Rewards"}, 30);
    modal->_rewardsButton = Weak<Button>(rewards);
    modal->_rewardsButtonLabel = Weak<Text>(Caption(rewards));
    // On a button of 420 by 110 the offset (195, 40) puts the dot over the upper right corner,
    // reaching 3 past the edges.
    Image* dot = Picture("Red Dot", &rewards->Object(), {36, 36}, {195, 40}, "red_dot");
    dot->color = Utils::HexToColor("D83A2E");
    modal->_redDot = Weak<SceneObject>(&dot->Object());
    dot->Object().SetActive(false);
    return root;
}

}  // namespace bluegray
