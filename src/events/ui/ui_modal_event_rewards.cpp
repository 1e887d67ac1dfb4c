/*
 * Fills the event rewards modal and sends its claims. SetAsEvent and SetAsReferral each build
 * _data and then reload the recycling list, which calls back into the modal for the count, height
 * and view of each row. The event comes from the rankings modal through the service locator, so
 * opening for an event depends on that modal being registered with an event selected. Building the
 * event rows also sets the flags that OnClaim reads to choose the scopes, and hiding the modal
 * resets those flags. Each claim runs as its own routine and reports its outcome to AfterClaim.
 */
#include "events/ui/ui_modal_event_rewards.hpp"

#include <algorithm>
#include <utility>

#include "events/loading/event_loading.hpp"
#include "events/ui/ui_modal_event_rankings.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Used for both the scroll view and the list's viewportHeight, which must agree for the list to
// work out which cells are in view.
constexpr float kRewardsListHeight = 1180;

// Passed to the list as the builder of header views. The cell's row is held as the base type
// UIEventReward, so GetCellView can fill either kind through Set and still tell them apart with a
// cast.
RecyclingCellView* RewardsHeaderCell(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Header", &parent, {960, UIModalEventRewards::kHeaderHeight});
    object->AddComponent<Image>()->color = Utils::HexToColor("3A3226");
    auto* header = object->AddComponent<UIEventRewardListingHeader>();
    header->_title = Weak<Text>(Label("Title", object, {900, 60}, {}, 30, Utils::HexToColor("FFCE54")));
    auto* cell = object->AddComponent<UIEventRewardCell>();
    cell->row = Weak<UIEventReward>(header);
    return cell;
}

// Builds a prize view with the listing and its cell on one object, so naming or moving the cell
// acts on the whole row.
RecyclingCellView* RewardsPrizeCell(SceneObject& parent) {
    UIEventRewardListing* listing = UIEventRewardListing::Build(parent);
    SceneObject& object = listing->Object();
    // The drawn row is 10 shorter than the slot that GetCellViewSize reports: 200 inside 210,
    // which leaves a gap between neighbours.
    if (auto* rect = object.GetComponent<RectTransform>())
        rect->sizeDelta = {960, UIModalEventRewards::kRowHeight - 10};
    // The claimable mark lies under the texts and prizes.
    if (SceneObject* background = listing->_backgroundImage.Get()) background->SetSiblingIndex(0);
    auto* cell = object.AddComponent<UIEventRewardCell>();
    cell->row = Weak<UIEventReward>(listing);
    return cell;
}

// The dynamic type alone decides what is a header. Both the height and the view kind are chosen
// with this test, so they cannot disagree for a row.
bool RewardsIsHeader(const EventRewardData& data) {
    return dynamic_cast<const EventRewardHeader*>(&data) != nullptr;
}

}  // namespace

void UIModalEventRewards::Awake() {
    // The listener holds a weak reference, so a click after the modal is gone does nothing.
    Weak<UIModalEventRewards> self(this);
    if (Button* claim = _claimButton.Get())
        claim->onClick.AddListener([self] {
            if (UIModalEventRewards* modal = self.Get()) modal->OnClaim();
        });
}

void UIModalEventRewards::OnEnable() {
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    Weak<UIModalEventRewards> self(this);
    // The timer goes through the weak reference and checks both modal and list, since either may
    // be gone after the delay.
    _reload = After(0.2, [self] {
        UIModalEventRewards* modal = self.Get();
        if (RecyclingList* list = modal != nullptr ? modal->_scroller.Get() : nullptr) list->ReloadData(0);
    });
}

void UIModalEventRewards::OnDisable() {
    // Drops the pending reload first, so it cannot refill the list once its views have been
    // released below.
    _reload.Dispose();
    if (RecyclingList* list = _scroller.Get()) list->ReleaseActiveCellViews();
    _sendKvKScope = false;
    _hasUserReward = false;
    _hasAllianceReward = false;
}

// The places are stored before GetRewards because the rows are built from them. The event pointer
// is used only within this call; what stays is the id, 0 when there is no rankings modal or no
// selected event, and Claim sends that id later.
void UIModalEventRewards::SetAsEvent(std::uint32_t userPosition, std::uint32_t alliancePosition) {
    _rewardType = EventRewardType::Event;
    _userPosition = userPosition;
    _alliancePosition = alliancePosition;
    const UIModalEventRankings* rankings =
        ServiceLocator::Has<UIModalEventRankings>() ? ServiceLocator::Get<UIModalEventRankings>() : nullptr;
    const GameEvent* event = rankings != nullptr ? rankings->SelectedEvent() : nullptr;
    _eventId = event != nullptr ? event->Id : 0;
    GetRewards(event);
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
}

void UIModalEventRewards::GetRewards(const GameEvent* gameEvent) {
    // The default title is written first, so a title left by an earlier opening, such as the
    // referral one, does not remain when the new rows bring no title of their own.
    views::SetText(_title, texts::Term("Prizes"));
    _canClaim = false;
    // Cleared before the early returns, so a missing or unsupported event shows an empty list and
    // not the previous event's rows.
    _data.clear();
    if (gameEvent == nullptr) {
        log::Warn("[events] the event rewards were opened without an event");
        return;
    }
    event_rankings::RewardRows built =
        event_rankings::BuildEventRewards(gameEvent, _userPosition, _alliancePosition);
    if (!built.supported) {
        log::Error("[events] no rewards list for event {} of scope {}", gameEvent->Id,
                   static_cast<int>(gameEvent->GameEventScope));
        return;
    }
    // Only the rows are moved out of the result; its flags and terms are still read below.
    _data = std::move(built.rows);
    _canClaim = built.canClaim;
    _hasUserReward = built.hasUserReward;
    _hasAllianceReward = built.hasAllianceReward;
    _sendKvKScope = built.sendKvKScope;
    if (!built.titleTerm.empty()) views::SetText(_title, texts::Term(built.titleTerm));
    if (!built.infoTerm.empty()) views::SetText(_rewardsInfo, texts::Term(built.infoTerm));
    // The button is shown even when nothing can be claimed, only disabled. Showing it here also
    // undoes the hiding done by the referral rewards.
    views::Show(_claimButton, true);
    views::SetInteractable(_claimButton, _canClaim);
}

void UIModalEventRewards::SetAsReferral() {
    _rewardType = EventRewardType::Referral;
    GetReferralRewards();
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
}

void UIModalEventRewards::GetReferralRewards() {
    views::SetText(_rewardsInfo, texts::Term("RewardsText"));
    views::SetText(_title, texts::Term("ReferralRewards"));
    _data.clear();
    // The server's keys are castle levels: listed in ascending order.
    std::vector<std::uint32_t> keys;
    // The keys are copied out because the order of the container is not relied on. They are sorted
    // as numbers, so 10, 9, 25 becomes 9, 10, 25, where sorting as text would put 10 before 9.
    for (const auto& [key, node] : Game::Instance().ReferralRewards) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    for (std::uint32_t key : keys) {
        const auto& node = Game::Instance().ReferralRewards.at(key);
        auto row = std::make_shared<ReferralReward>();
        // A null node becomes a default JsonNode, so the level keeps its row and the pointer is
        // not dereferenced.
        row->Data = {std::to_string(key), node ? *node : JsonNode()};
        _data.push_back(std::move(row));
    }
    views::Show(_claimButton, false);
}

void UIModalEventRewards::OnClaim() {
    views::Show(_claimLoading, true);
    // Disabled before any request starts, so a second tap cannot send the same claim again while
    // the first is pending.
    views::SetInteractable(_claimButton, false);
    if (!_sendKvKScope) {
        // Without scopes a single request goes out with an empty scope, whatever the two reward
        // flags say.
        claims_.push_back(StartRoutine(Claim("", false)));
        return;
    }
    // The alliance's claim follows a frame later; it does not wait for the player's reply.
    if (_hasUserReward) claims_.push_back(StartRoutine(Claim("user", false)));
    if (_hasAllianceReward) claims_.push_back(StartRoutine(Claim("alliance", true)));
}

// The scope is taken by value because the routine outlives the caller's temporary string. The
// count rises only after the optional frame wait, so ClaimsInFlight does not include a claim still
// waiting for its frame.
Routine UIModalEventRewards::Claim(std::string scope, bool nextFrame) {
    if (nextFrame) co_await NextFrame{};
    ++claimsInFlight_;
    Task<bool> claim = GameEventLoading::ClaimEventLeaderboard(_eventId, std::move(scope), true);
    // The task is a local of the coroutine and lives in its frame across the wait, so capturing it
    // by reference is valid here.
    co_await WaitUntil([&claim] { return claim.IsCompleted(); });
    --claimsInFlight_;
    // The fault test comes first so that Result is read only from a task that did not fail; a
    // faulted task counts as a refused claim.
    AfterClaim(!claim.IsFaulted() && claim.Result());
}

// Runs once for each finished request, so a claim with both scopes comes through here twice.
void UIModalEventRewards::AfterClaim(bool success) {
    views::Show(_claimLoading, false);
    views::SetInteractable(_claimButton, !success);
    if (!success) return;
    _canClaim = false;
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Success"), texts::Term("AdminMessageRewardsCollected"), "advisor_circle");
}

std::int32_t UIModalEventRewards::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(_data.size());
}

float UIModalEventRewards::GetCellViewSize(RecyclingList&, std::int32_t dataIndex) {
    // An index outside the data gets the prize height instead of reading past the vector. For one
    // header and three prizes the heights add up to 100 + 3 * 210 = 730.
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _data.size()) return kRowHeight;
    const auto& data = _data[static_cast<std::size_t>(dataIndex)];
    return data && RewardsIsHeader(*data) ? kHeaderHeight : kRowHeight;
}

RecyclingCellView* UIModalEventRewards::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _data.size() ||
        !_data[static_cast<std::size_t>(dataIndex)])
        return nullptr;
    const EventRewardData& data = *_data[static_cast<std::size_t>(dataIndex)];
    const bool header = RewardsIsHeader(data);
    // Headers and prize rows are different views: a recycled view of the other kind is given back.
    RecyclingCellView* view = nullptr;
    // The list may hand out a recycled view of the wrong kind, so it is asked up to eight times.
    // The limit keeps the loop finite; if no view matches, view stays null and null is returned
    // below.
    for (int attempt = 0; attempt < 8 && view == nullptr; ++attempt) {
        RecyclingCellView* candidate = list.GetCellView(header ? RewardsHeaderCell : RewardsPrizeCell);
        auto* cell = dynamic_cast<UIEventRewardCell*>(candidate);
        // A cell whose row is gone counts as not a header, so it can pass as a prize view; the
        // check after the loop then returns it unfilled.
        const bool isHeader =
            cell != nullptr && dynamic_cast<UIEventRewardListingHeader*>(cell->row.Get()) != nullptr;
        if (cell != nullptr && isHeader == header) view = cell;
    }
    auto* cell = dynamic_cast<UIEventRewardCell*>(view);
    if (cell == nullptr || cell->row.Get() == nullptr) return view;
    cell->Object().SetName((header ? "Header " : "Row ") + std::to_string(dataIndex));
    // Set runs on each request, because a recycled view still carries the content of the row it
    // showed before.
    cell->row->Set(data, _rewardType);
    return cell;
}

SceneObject* UIModalEventRewards::Build(SceneObject& parent) {
    using namespace views;
    auto* modal = BuildPopupRoot<UIModalEventRewards>(parent);
    SceneObject* root = &modal->Object();
    SceneObject* body = MakeRect("Body", root, {1000, 1760});
    body->AddComponent<Image>()->color = Utils::HexToColor("2A241B");
    modal->_title = Weak<Text>(Label("Title", body, {760, 80}, {0, 820}, 40, Utils::HexToColor("FFCE54")));
    modal->_title->text = texts::Term("Prizes");
    Button* close = MakeButton("Close", body, {90, 90}, {445, 825}, "X");
    modal->_closeButton = Weak<Button>(close);
    Weak<UIModalEventRewards> self(modal);
    close->onClick.AddPersistentListener([self] {
        UIModalEventRewards* m = self.Get();
        if (ScreenManager* screens = m ? m->screenManager.Get() : nullptr) screens->Hide();
    });
    Text* info = Label("Info", body, {940, 100}, {0, 720}, 26);
    info->enableAutoSizing = true;
    info->fontSizeMin = 14;
    info->fontSizeMax = 26;
    info->text = texts::Term("EventLeadersDescription");
    modal->_rewardsInfo = Weak<Text>(info);

    // At 1180 high and centred on 60, the list spans -530 to 650, which fits between the info text
    // above (from 670) and the claim button below (up to -645).
    ScrollRect* scroll = MakeVerticalScroll("Scroll View", body, {960, kRewardsListHeight}, {0, 60}, 960);
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    list->viewportHeight = kRewardsListHeight;
    modal->_scroller = Weak<RecyclingList>(list);

    Button* claim = MakeButton("Claim Button", body, {420, 110}, {0, -700}, TermKey{"Claim"}, 30);
    modal->_claimButton = Weak<Button>(claim);
    Text* loading = Label("Loading", body, {200, 60}, {330, -700}, 26);
    loading->text = "...";
    modal->_claimLoading = Weak<SceneObject>(&loading->Object());
    // Hidden until OnClaim shows it; AfterClaim hides it again.
    loading->Object().SetActive(false);
    return root;
}

}  // namespace bluegray
