/*
 * Builds the alliance duel's rewards tab as up to three stacked groups (alliance, player,
 * participation), with a row per prize that shows its items, its threshold and a claim button.
 * Enabling the tab rebuilds the groups from the current event kind's components; a group builds
 * its rows and listens for its own stats event. Claim state lives in the prize objects, which rows
 * point to and write back after a claim. Parts are wired on an inactive object, then activated,
 * then given their data by Set, and that order has to be kept.
 */
#include "ava/ui/ui_ava_rewards_tab.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "ava/ava_event_kind.hpp"
#include "core/game/game_manager_events.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/item_model.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/reward_cells.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;
using Claim = GameEventPrize::ClaimedStatus;
using RewardType = ava_rules::AvARewardType;

// This is the distance between row tops. The rows are built 10 units shorter, which leaves a gap
// between them.
constexpr float kAvAPrizeRowHeight = 120;
// The prize cells are drawn at two fifths of their size.
constexpr float kAvAPrizeCellScale = 0.4f;
constexpr float kAvAGroupHeader = 100;

// Gives a borrowed pointer owned by the current event kind, or null when no kind is running or the
// kind lacks that part. Callers have to check it.
GameEventComponent* AvARewardPart(RewardType type) {
    ava::AvAEventKind* kind = ava::CurrentAvAKind();
    if (kind == nullptr) return nullptr;
    switch (type) {
        case RewardType::Alliance:
            return kind->AlliancePrizes.get();
        case RewardType::User:
            return kind->UserPrizes.get();
        case RewardType::Participation:
            return kind->ParticipationPrizes.get();
    }
    return nullptr;
}

std::int64_t AvARewardPoints(RewardType type) {
    const GameEventComponent* part = AvARewardPart(type);
    return part != nullptr ? part->Points() : 0;
}

bool AvAHasPass() {
    const auto& event = Game::Instance().AvAEvent;
    return event && event->HasEventPass;
}

// Places the object's centre half its height below `top`, measured down from the parent's top
// edge. With a top of 120 and a height of 110, y is -175. The height must therefore be final
// before this call.
void AvARewardPlace(SceneObject& object, float top) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->anchoredPosition = {0, -top - rect->sizeDelta.y / 2};
    }
}

}  // namespace

// ---- a prize row

void UIComponentAvAPrize::OnEnable() {
    // The callback holds a weak reference, so an event that arrives after the row is gone does
    // nothing.
    const Weak<UIComponentAvAPrize> self(this);
    battleEnd_ = GameManagerEvents::OnAvABattleEnd.Subscribe([self] {
        if (UIComponentAvAPrize* row = self.Get()) row->Set();
    });
}

void UIComponentAvAPrize::OnDisable() {
    battleEnd_ = {};
}

// Refreshes the row with the prize it already has. Before the first full Set there is no prize,
// and a battle-end event changes nothing.
void UIComponentAvAPrize::Set() {
    if (_prize != nullptr) Set(*_prize, _rewardType);
}

void UIComponentAvAPrize::Set(GameEventPrize& prize, AvARewardType rewardType) {
    // This comparison must run before _prize is overwritten. A refresh of the same prize keeps the
    // event stored with it, whose id the claim sends; only a different prize picks up the current
    // event.
    if (_prize != &prize) _gameEvent = Game::Instance().AvAEvent;
    // The row borrows the prize from the component's Rewards, so that element must stay in place
    // for as long as the row uses it.
    _prize = &prize;
    _rewardType = rewardType;
    views::SetText(_points,
                   prize.PointsNeeded == 0 ? std::string("-") : Utils::FormatNumber(prize.PointsNeeded));
    if (!prize.IsEmpty) {
        ChangePrizeClaimedStatus();
        if (Button* button = _claimButton.Get()) {
            // Set runs again at battle end. Without this removal the listeners would pile up and
            // one tap would send several claims.
            button->onClick.RemoveAllListeners();
            const Weak<UIComponentAvAPrize> self(this);
            const std::string kvkType = prize.IsAlliancePrize ? "alliance" : "user";
            button->onClick.AddListener([self, kvkType] {
                UIComponentAvAPrize* row = self.Get();
                if (row == nullptr) return;
                // Disabled before the request starts, so a second tap cannot send the same claim
                // while the first is pending. AfterClaim enables it again on a refusal.
                views::SetInteractable(row->_claimButton, false);
                row->StartClaimReward(kvkType);
            });
        }
    } else {
        views::Show(_claimButton, false);
    }
    DisplayRewards();
}

// Throws the old cells away and builds them anew, so the lock and claimed marks follow the prize's
// present state.
void UIComponentAvAPrize::DisplayRewards() {
    SceneObject* holder = _itemsHolder.Get();
    if (holder == nullptr || _prize == nullptr) return;
    for (SceneObject* old : holder->Children()) {
        old->SetActive(false);
        Destroy(old);
    }
    // The two item lists are claimed separately. After a partial claim without the pass, Items
    // carry the claimed mark while WinnerItems still show the lock; a full claim marks both.
    const bool claimedBase = _prize->Claimed == Claim::Claimed || _prize->Claimed == Claim::PartiallyClaimed;
    const bool claimedAll = _prize->Claimed == Claim::Claimed;
    float x = 0;
    const auto show = [&](const JsonNode& entry, bool locked, bool claimed) {
        SceneObject* cell = Ports::Get<RewardCellsPort>().BuildItemCell(
            *holder, fmt::format("Item {}", holder->Children().size()));
        if (cell == nullptr) return;
        // The cell keeps its own size and layout (its name and amount under its picture): the
        // holder draws it smaller, within the row. Positions are in the holder's units.
        if (auto* rect = cell->GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0, 0.5f};
            rect->anchoredPosition = {x + 110, 0};
        }
        // Cell centres fall at 110, 350, 590 and so on. At the holder's scale of 0.4, the step of
        // 240 is drawn as 96 units. The step is taken before the item check below, so a cell
        // without IItemCell still keeps its place.
        x += 240;
        cell->SetActive(true);
        IItemCell* itemCell = cell->GetComponent<IItemCell>();
        if (itemCell == nullptr) return;
        ItemModel line;
        line.Id = tj::Text(tj::Member(entry, "id"));
        // The id may be a number in the data; when the text reading is empty, it is read as an
        // integer and turned into text.
        if (line.Id.empty()) line.Id = std::to_string(tj::Int(tj::Member(entry, "id"), "prize item id"));
        // Negative amounts become 0 before the cast; otherwise -1 would turn into a huge unsigned
        // number.
        line.Amount =
            static_cast<std::uint64_t>(std::max(tj::Int(tj::Member(entry, "amount"), "prize amount"), 0));
        ShowRewardLine(*itemCell, line, GoldQuantity::FromCatalogue, true, true);
        // Over the item's picture, clear of its details line and its amount.
        if (locked && !claimedAll) views::Picture("Lock", cell, {90, 90}, {0, 0}, "event_pass_lock");
        // This mark never shares a cell with the lock: Items are never locked, and WinnerItems get
        // it only once everything is claimed, which rules the lock out.
        if (claimed) views::Picture("Claimed Mark", cell, {90, 90}, {70, 0}, "event_item_claimed");
    };
    for (const JsonNode& entry : _prize->Items) show(entry, false, claimedBase);
    for (const JsonNode& entry : _prize->WinnerItems) show(entry, !AvAHasPass(), claimedAll);
}

// An empty term leaves the button's present caption in place.
void UIComponentAvAPrize::Draw(const ava_rules::PrizeView& view) {
    views::Show(_pointsParent, view.pointsShown);
    views::Show(_claimButton, view.buttonShown);
    views::SetInteractable(_claimButton, view.interactable);
    if (!view.term.empty()) views::SetText(_claimButtonText, texts::Term(view.term));
}

// Derives the row's look from the claim status, the group type, the duel's stage, the
// participation points and the pass. Without an event the stage counts as Registration. The status
// drawn is remembered so that OnPointsUpdated can tell when it has changed.
void UIComponentAvAPrize::ChangePrizeClaimedStatus() {
    if (_prize == nullptr) return;
    const auto& event = Game::Instance().AvAEvent;
    const AvAStages::Type stage = event ? event->CurrentStage() : AvAStages::Type::Registration;
    Draw(ava_rules::Prize(_prize->Claimed, _rewardType, stage, AvARewardPoints(RewardType::Participation),
                          AvAHasPass()));
    _cachedStatus = _prize->Claimed;
}

void UIComponentAvAPrize::StartClaimReward(const std::string& kvkType) {
    StartRoutine(Claim(kvkType));
}

// The type is taken by value because the routine outlives the call that started it, and the
// listener owning the original string may be removed during the wait.
Routine UIComponentAvAPrize::Claim(std::string kvkType) {
    if (!_gameEvent || _prize == nullptr) co_return;
    const std::int32_t eventId = _gameEvent->Id;
    bool accepted = false;
    // Participation prizes are claimed through the leaderboard call, which takes no prize id; the
    // other groups name the prize.
    if (_rewardType == RewardType::Participation)
        accepted = co_await Ports::Get<EventKindsPort>().ClaimEventLeaderboard(eventId, kvkType, false);
    else
        accepted = co_await Ports::Get<EventKindsPort>().ClaimEventReward(eventId, _prize->Id, kvkType);
    AfterClaim(accepted);
}

// Applies the answer to the shared prize object. On a refusal the prize is Available again and the
// button works at once. On success the status is set here from the pass: Claimed with it,
// PartiallyClaimed without it.
void UIComponentAvAPrize::AfterClaim(bool status) {
    if (_prize == nullptr) return;
    if (!status) {
        _prize->Claimed = Claim::Available;
        views::SetInteractable(_claimButton, true);
        Animate(Claim::Available);
        return;
    }
    _prize->Claimed = AvAHasPass() ? Claim::Claimed : Claim::PartiallyClaimed;
    _prize->IsPartiallyClaimed = _prize->Claimed == Claim::PartiallyClaimed;
    // The cells are rebuilt at once with their new marks, while the button changes only when the
    // animation ends.
    DisplayRewards();
    Animate(_prize->Claimed);
    Ports::Get<EventKindsPort>().OnClaimedGameEventRewards();
}

// Punches the row's scale, then draws the button for `look` directly, without asking ava_rules.
// _cachedStatus is left alone, so after a successful claim the next stats update sees a difference
// and redraws the row by the rules.
void UIComponentAvAPrize::Animate(GameEventPrize::ClaimedStatus look) {
    auto* rect = Object().GetComponent<RectTransform>();
    const Weak<UIComponentAvAPrize> self(this);
    const auto draw = [self, look] {
        UIComponentAvAPrize* row = self.Get();
        if (row == nullptr) return;
        // Puts the row back to exact full size, whatever scale the tween ended on.
        if (auto* r = row->Object().GetComponent<RectTransform>()) r->localScale = Vector3::One();
        switch (look) {
            case Claim::Claimed:
                row->Draw({false, true, false, "EventClaimedButton"});
                break;
            case Claim::PartiallyClaimed:
                row->Draw({false, true, false, "EventClaimButton"});
                break;
            default:
                row->Draw({false, true, true, "EventClaimButton"});
                break;
        }
    };
    // With nothing to animate, the final look is drawn immediately.
    if (rect == nullptr) {
        draw();
        return;
    }
    PunchScale(*rect, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1)->SetEase(Ease::OutCirc).OnComplete(draw);
}

// Redraws only when the claim status differs from the one last drawn; a change in points alone
// leaves the row as it is.
void UIComponentAvAPrize::OnPointsUpdated() {
    if (_prize != nullptr && !_prize->IsEmpty && _prize->Claimed != _cachedStatus) ChangePrizeClaimedStatus();
}

// ---- a group

void UIComponentAvAReward::Set(GameEventComponent& component, AvARewardType type) {
    // Call this once per enabling, on an active group: rows are appended to _prizes, and only
    // OnDisable empties it. Participation has no stats subscription.
    _type = type;
    const Weak<UIComponentAvAReward> self(this);
    if (type == RewardType::Alliance)
        stats_ = GameManagerEvents::OnUpdateAvAAllianceStats.Subscribe([self] {
            if (UIComponentAvAReward* group = self.Get()) group->UpdateAllianceStats();
        });
    else if (type == RewardType::User)
        stats_ = GameManagerEvents::OnUpdateAvAPlayerStats.Subscribe([self] {
            if (UIComponentAvAReward* group = self.Get()) group->UpdatePlayerStats();
        });
    switch (type) {
        case RewardType::Alliance:
            views::SetText(_title, texts::Term("AvaEventAllianceRewards"));
            break;
        case RewardType::User:
            views::SetText(_title, texts::Term("AvaEventPlayerRewards"));
            break;
        case RewardType::Participation:
            views::SetText(_title, texts::Term("AvaEventParticipation"));
            break;
        default:
            throw std::out_of_range("type");
    }
    SceneObject* holder = _group.Get();
    if (holder == nullptr) return;
    for (GameEventPrize& prize : component.Rewards) {
        SceneObject* object =
            views::MakeRect(fmt::format("Prize {}", _prizes.size()), holder, {860, kAvAPrizeRowHeight - 10});
        // Kept inactive until its parts are wired, so the row is not enabled half-built.
        object->SetActive(false);
        // The count of rows so far is this row's index, giving tops of 0, 120, 240. It holds
        // because the row joins _prizes only at the end of the loop.
        AvARewardPlace(*object, kAvAPrizeRowHeight * static_cast<float>(_prizes.size()));
        object->AddComponent<Image>()->color = Utils::HexToColor("3A3126");
        auto* row = object->AddComponent<UIComponentAvAPrize>();
        SceneObject* pointsParent = views::MakeRect("Points", object, {200, 60}, {320, 0});
        row->_pointsParent = Weak<SceneObject>(pointsParent);
        row->_points = Weak<Text>(views::Label("Text", pointsParent, {200, 60}, {}, 28));
        Button* claim = views::MakeButton("Claim Button", object, {200, 80}, {320, 0}, std::string(), 26);
        row->_claimButton = Weak<Button>(claim);
        row->_claimButtonText = Weak<Text>(views::Caption(claim));
        // The width is divided by the scale to cancel it: 1500 units are drawn as 600. The height
        // of 250 is drawn as 100, which fits the 110-unit row.
        SceneObject* items = views::MakeRect("Items", object, {600 / kAvAPrizeCellScale, 250}, {-110, 10});
        items->GetComponent<RectTransform>()->localScale = {kAvAPrizeCellScale, kAvAPrizeCellScale, 1};
        row->_itemsHolder = Weak<SceneObject>(items);
        object->SetActive(true);
        row->Set(prize, type);
        _prizes.emplace_back(row);
    }
    // The last prize's threshold stands for the whole bar, so the list is expected to end with its
    // highest one.
    _pointsNeeded = component.Rewards.empty() ? 0 : component.Rewards.back().PointsNeeded;
    views::Show(_slider, type != RewardType::Participation);
    UpdateSlider();
}

void UIComponentAvAReward::UpdateSlider() {
    if (_type == RewardType::Participation) return;
    // Sets the bar without firing the slider's change listeners.
    if (Slider* slider = _slider.Get())
        slider->SetValueWithoutNotify(ava_rules::GroupProgress(AvARewardPoints(_type), _pointsNeeded));
}

void UIComponentAvAReward::UpdatePlayerStats() {
    UpdateSlider();
    for (const auto& weak : _prizes)
        if (UIComponentAvAPrize* row = weak.Get()) row->OnPointsUpdated();
}

void UIComponentAvAReward::UpdateAllianceStats() {
    UpdatePlayerStats();
}

// Right only after Set has added the rows: three prizes give 100 + 3 * 120 = 460.
float UIComponentAvAReward::Height() const {
    return kAvAGroupHeader + kAvAPrizeRowHeight * static_cast<float>(_prizes.size());
}

// Disabling a group destroys its rows, so enabling it again shows none until Set is called.
void UIComponentAvAReward::OnDisable() {
    stats_ = {};
    for (const auto& weak : _prizes)
        if (UIComponentAvAPrize* row = weak.Get()) {
            row->Object().SetActive(false);
            Destroy(&row->Object());
        }
    _prizes.clear();
}

// ---- the tab

void UIAvARewardsTabContent::OnEnable() {
    // Rebuilds the tab at every enabling. The point labels are filled first, so they are right
    // even when there is no scroll content to hold groups.
    const Weak<UIAvARewardsTabContent> self(this);
    whileShown_.push_back(GameManagerEvents::OnUpdateAvAPlayerStats.Subscribe([self] {
        if (UIAvARewardsTabContent* tab = self.Get()) tab->UpdatePlayerPoints();
    }));
    whileShown_.push_back(GameManagerEvents::OnUpdateAvAAllianceStats.Subscribe([self] {
        if (UIAvARewardsTabContent* tab = self.Get()) tab->UpdateAlliancePoints();
    }));
    UpdatePlayerPoints();
    UpdateAlliancePoints();
    Clear();
    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    float top = 0;
    for (RewardType type : {RewardType::Alliance, RewardType::User, RewardType::Participation}) {
        GameEventComponent* part = AvARewardPart(type);
        // A missing part takes no room; the next group moves up into its place.
        if (part == nullptr) continue;
        SceneObject* object = views::MakeRect(fmt::format("Group {}", _rewards.size()), &content->Object(),
                                              {880, kAvAGroupHeader});
        object->SetActive(false);
        auto* group = object->AddComponent<UIComponentAvAReward>();
        group->_title =
            Weak<Text>(views::Label("Title", object, {860, 44}, {0, 0}, 28, Utils::HexToColor("FFCE54")));
        Slider* slider = views::MakeSlider("Progress", object, {800, 20}, {0, 0});
        slider->interactable = false;
        group->_slider = Weak<Slider>(slider);
        SceneObject* rows = views::MakeRect("Rows", object, {880, 10}, {0, 0});
        group->_group = Weak<SceneObject>(rows);
        object->SetActive(true);
        // Set has to come before Height, which counts the rows it creates.
        group->Set(*part, type);
        // Title, slider, then the rows, top down.
        const float height = group->Height();
        // The size is set before placing, since AvARewardPlace reads it to find the centre.
        if (auto* rect = object->GetComponent<RectTransform>()) rect->sizeDelta.y = height;
        AvARewardPlace(*object, top);
        views::AnchorToTop(group->_title.Get()->Object(), 26);
        views::AnchorToTop(slider->Object(), 72);
        if (auto* rect = rows->GetComponent<RectTransform>()) {
            // The rows hang from the holder's top edge, so giving the holder its real height after
            // they were built does not shift them against that edge.
            rect->sizeDelta.y = height - kAvAGroupHeader;
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {0, -kAvAGroupHeader - rect->sizeDelta.y / 2};
        }
        // Groups of three and two prizes are 460 and 340 high, so the second starts at 470 and a
        // third at 820.
        top += height + 10;
        _rewards.emplace_back(object);
    }
    content->sizeDelta.y = top;
}

// Only the subscriptions go here; the group objects stay until Clear runs at the next enabling.
void UIAvARewardsTabContent::OnDisable() {
    whileShown_.clear();
}

void UIAvARewardsTabContent::UpdatePlayerPoints() {
    views::SetText(_playerPoints, Utils::FormatNumber(AvARewardPoints(RewardType::User)));
}

void UIAvARewardsTabContent::UpdateAlliancePoints() {
    views::SetText(_alliancePoints, Utils::FormatNumber(AvARewardPoints(RewardType::Alliance)));
}

// Entries whose object is already gone are skipped, so calling this on an empty or stale list does
// no harm.
void UIAvARewardsTabContent::Clear() {
    for (const Weak<SceneObject>& weak : _rewards)
        if (SceneObject* object = weak.Get()) {
            object->SetActive(false);
            Destroy(object);
        }
    _rewards.clear();
}

std::vector<UIComponentAvAReward*> UIAvARewardsTabContent::Groups() const {
    std::vector<UIComponentAvAReward*> groups;
    for (const Weak<SceneObject>& weak : _rewards)
        if (SceneObject* object = weak.Get())
            if (auto* group = object->GetComponent<UIComponentAvAReward>()) groups.push_back(group);
    return groups;
}

UIAvARewardsTabContent* UIAvARewardsTabContent::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Rewards View", &parent);
    // The tab is returned inactive with its fields wired. The caller activates it, and that is
    // when OnEnable fills it.
    root->SetActive(false);
    auto* tab = root->AddComponent<UIAvARewardsTabContent>();
    tab->_alliancePoints = Weak<Text>(Label("Alliance Points", root, {400, 44}, {-220, 340}, 28));
    tab->_playerPoints = Weak<Text>(Label("Player Points", root, {400, 44}, {220, 340}, 28));
    tab->_scrollRect = Weak<ScrollRect>(MakeVerticalScroll("Groups", root, {900, 620}, {0, -40}));
    return tab;
}

}  // namespace bluegray
