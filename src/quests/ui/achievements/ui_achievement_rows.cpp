/*
 * Draws an achievement row of a recycling list and runs its two actions: claiming the reward, and
 * pinning to or removing from the favourites wall. Build assembles the row once with both
 * right-hand halves; Set then binds an achievement, shows the half for the listing type and
 * redraws the look. A tap that passes its checks starts a static routine. The claim and pin
 * routines hold the achievement by shared pointer and the row by weak pointer, because the row may
 * be destroyed or rebound before the server answers. They therefore touch the row only if it still
 * shows the same achievement.
 */
#include "quests/ui/achievements/ui_achievement_rows.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "quests/achievements/achievement_operations.hpp"
#include "quests/collection/quest_requests.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/achievements_modal_shared.hpp"
#include "quests/ui/achievements/achievements_rules.hpp"
#include "quests/ui/achievements/ui_modal_achievements.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace achievements {

// The claim, the favourite changes and the milestone chest all start their routines here. The
// routine runs on the main-scene host and not on the row, so a pending request does not depend on
// the row staying alive. `what` serves just the error line.
void Start(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[quests] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

// Callers pass a term key, not a sentence. With no notification instance the message is dropped
// silently, so callers need no check of their own.
void Toast(const std::string& term) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show("", texts::Term(term), "_empty");
}

// Does nothing without a GameManager, so taps can log without testing for one.
void Metric(const std::string& name, JsonObject parameters) {
    if (GameManager* controller = GameManager::Instance()) controller->LogMetric(name, std::move(parameters));
}

}  // namespace achievements

// Rows are recycled, so this runs again on the same widgets with other achievements. The listing
// type decides how far it goes: Edit stops after the shared texts and its own toggle, while Claim
// goes on to the claim button, the progress, the reward and the status. A null achievement clears
// the binding and leaves the drawn widgets as they were.
void UIAchievementListing::Set(std::shared_ptr<Achievement> achievement, ListingType listingType) {
    _achievement = std::move(achievement);
    AchievementListingType = listingType;
    if (!_achievement) return;
    const Achievement& a = *_achievement;
    // The listeners below hold this weak handle, so a tap that arrives after the row is gone does
    // nothing.
    Weak<UIAchievementListing> self(this);
    if (ScaleButton* favourite = _selectAsFavoriteButton.Get()) {
        // Without this, listeners would pile up on a reused row and one tap would run the action
        // once for each earlier Set.
        favourite->onClick.RemoveAllListeners();
        favourite->onClick.AddListener([self] {
            if (auto* row = self.Get()) row->OnSelectAsFavorite();
        });
    }
    if (UIAchievementItem* item = _achievementItem.Get())
        item->Set(UIAchievementItem::DisplayType::Listing, _achievement, false);
    views::Show(_claimTypeHolder, listingType == ListingType::Claim);
    views::Show(_editTypeHolder, listingType == ListingType::Edit);
    views::SetText(_achievementTitle, a.GetTitle());
    views::SetText(_achievementDescription, a.GetDescription());
    views::SetText(_achievementRarity,
                   achievements::RarityText(texts::Term("AchievementsRarity"), a.Rarity()));
    views::SetText(_completedText, "(" + texts::Term("AchievementsCompleted") + ")");
    views::SetText(_notCompletedText, texts::Term("AchievementsNotCompleted"));
    // Dark while the reward neither waits nor has been taken, so a row that still needs progress
    // is dimmed in both listing types.
    views::Show(_darkBackground, !a.IsAvailableForCollect() && !a.IsCollected());
    // The select button appears for a finished achievement, whether or not its reward was taken.
    // The early return skips the claim widgets, whose holder was hidden above.
    if (listingType == ListingType::Edit) {
        views::Show(_completedText, false);
        views::Show(_notCompletedText, a.IsAvailableToProgress());
        views::Show(_toggle, a.IsAvailableForCollect() || a.IsCollected());
        views::Show(_selectedCheckmarkObject, IsSelected());
        return;
    }
    if (ScaleButton* claim = _claimButton.Get()) {
        claim->onClick.RemoveAllListeners();
        // The listener reads the achievement at tap time instead of capturing it, so it acts on
        // what the row is bound to now.
        claim->onClick.AddListener([self] {
            UIAchievementListing* row = self.Get();
            if (row == nullptr || !row->_achievement) return;
            // Disabled before the request goes out, so a second tap cannot send the same claim
            // again. When the claim is refused, IClaim redraws the row by its status, and
            // SetCompleted enables the button again.
            if (ScaleButton* button = row->_claimButton.Get()) button->interactable = false;
            row->OnClaimClick();
            achievements::Metric("tapClaimAchievementTaskReward",
                                 achievements::RowsMetricOf(*row->_achievement));
            achievements::Start(IClaim(self, row->_achievement), "the achievement claim");
        });
    }
    views::Show(_completedText, a.IsAvailableForCollect());
    views::Show(_notCompletedText, false);
    views::Show(_toggle, false);
    SetProgress();
    // The row has a single reward cell, so the first entry stands for the whole list; a successful
    // claim passes all of Items to RowsShowRewards.
    if (a.Items && !a.Items->empty()) DisplayReward((*a.Items)[0]);
    // Has to come after SetProgress, because it overrides that look: for a completed achievement
    // SetProgress leaves the not-available bar visible, and SetCompleted then hides it together
    // with the progress text.
    ChangeAchievementsPrizeClaimedStatus();
}

// Paints the default look. Set uses it as a first pass, and ChangeAchievementsPrizeClaimedStatus
// uses it for statuses other than Completed and Collected. The button's visibility and its
// interactable flag follow the same test, so the two cannot disagree here.
void UIAchievementListing::SetProgress() {
    if (!_achievement) return;
    const bool claimable = _achievement->IsAvailableForCollect();
    views::Show(_claimButton, claimable);
    if (ScaleButton* claim = _claimButton.Get()) claim->interactable = claimable;
    views::Show(_claimedStatusObject, false);
    views::Show(_notAvailableClaimObject, true);
    views::Show(_progress, achievements::ShowsProgress(*_achievement));
    views::SetText(_progress, achievements::ProgressText(*_achievement));
}

void UIAchievementListing::DisplayReward(const JsonNode& itemData) {
    // The server sends the id as a number or as its text.
    std::string id = tolerant_json::Text(tolerant_json::Member(itemData, "id"));
    // An id with no text reading is read as a number and turned into text, since the item lookup
    // takes a string: the number 42 becomes "42".
    if (id.empty())
        id = std::to_string(tolerant_json::Int(tolerant_json::Member(itemData, "id"), "reward id"));
    const std::int64_t amount =
        tolerant_json::Int(tolerant_json::Member(itemData, "amount"), "reward amount");
    SceneObject* cellObject = _itemDisplay.Get();
    IItemCell* cell = cellObject != nullptr ? cellObject->GetComponent<IItemCell>() : nullptr;
    if (cell == nullptr) return;
    const bool claimable = _achievement && _achievement->IsAvailableForCollect();
    cell->SetData(Ports::Get<ItemsPort>().GetItem(id), true, !claimable, false);
    // The amount is 64-bit but the cell takes an int, so it is clamped before the cast: 5000000000
    // becomes 2147483647, and -3 becomes 0.
    cell->UpdateAmount(static_cast<int>(std::clamp<std::int64_t>(amount, 0, INT32_MAX)));
    cellObject->SetActive(true);
}

// Reads the status afresh from the achievement and picks the look from it, which is why it serves
// both the first draw and the restoring of a row after a refused claim. The pulse is switched in
// both directions, so a reused row does not keep the pulse of its previous achievement.
void UIAchievementListing::ChangeAchievementsPrizeClaimedStatus() {
    if (!_achievement) return;
    ClaimedStatus = _achievement->CurrentStatus();
    views::Show(_glow, false);
    achievements::SetPulse(_tweenScale.Get(), ClaimedStatus == Achievement::Status::Completed);
    switch (ClaimedStatus) {
        case Achievement::Status::Completed:
            SetCompleted();
            break;
        case Achievement::Status::Collected:
            SetCollected();
            break;
        default:
            SetProgress();
            break;
    }
}

// The row keeps no flag for being pinned. The wall's slots are asked each time, so the checkmark
// and the choice in OnSelectAsFavorite rest on the same source.
bool UIAchievementListing::IsSelected() const {
    return _achievement && achievements::RowsSlotHolding(*_achievement) != nullptr;
}

// Sets the interactable flag as well as the visibility, because the tap on the claim button
// cleared that flag and a refused claim comes back through here.
void UIAchievementListing::SetCompleted() {
    views::Show(_claimButton, true);
    if (ScaleButton* claim = _claimButton.Get()) claim->interactable = true;
    views::Show(_claimedStatusObject, false);
    views::Show(_notAvailableClaimObject, false);
    views::Show(_progress, false);
}

// Stops the pulse itself, because the end of the claim animation calls this directly, without
// passing through ChangeAchievementsPrizeClaimedStatus.
void UIAchievementListing::SetCollected() {
    views::Show(_claimButton, false);
    if (ScaleButton* claim = _claimButton.Get()) claim->interactable = false;
    views::Show(_glow, false);
    achievements::SetPulse(_tweenScale.Get(), false);
    views::Show(_claimedStatusObject, true);
    views::Show(_notAvailableClaimObject, true);
    views::Show(_progress, false);
}

// Both parameters are taken by value, so the coroutine has its own copies while it waits. The
// achievement stays alive even if the row lets go of it.
Routine UIAchievementListing::IClaim(Weak<UIAchievementListing> self,
                                     std::shared_ptr<Achievement> achievement) {
    Response response;
    co_await QuestRequests::CollectAchievementQuest(
        response, achievement->Id, static_cast<std::int32_t>(achievement->AchievementCategory()));
    // Resolved after the await, because the row may have been destroyed or recycled in the
    // meantime, and this answer must not change the look of another achievement. The model is
    // updated in either case.
    UIAchievementListing* row = self.Get();
    const bool same = row != nullptr && row->_achievement == achievement;
    // Only a 200 is a claim: any other answer puts the row back as its status stands.
    if (response.Code() != Response::OK) {
        if (same) row->ChangeAchievementsPrizeClaimedStatus();
        co_return;
    }
    // The status changes before the reordering and the refresh event, so that both find the
    // achievement already collected.
    achievement->UpdateStatus(Achievement::Status::Collected);
    achievements::RowsShowRewards(achievement->Items);
    if (same) row->AnimateClaim();
    if (const auto& data = achievements::ModalAchievements())
        data->OrderAchievementsListForCategory(static_cast<std::int32_t>(achievement->AchievementCategory()));
    GameManagerEvents::OnRefreshAchievementNotifications.Invoke();
}

// Ends any running punch and returns to full size first, because a punch swings around the scale
// it starts from, and a second one begun midway would swing around a distorted row. The new look
// is applied when the half-second tween completes, not before.
void UIAchievementListing::Punch(bool collected) {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    TweenRunner::Instance().KillTweensOf(rect);
    rect->localScale = Vector3::One();
    const Weak<UIAchievementListing> self(this);
    const std::shared_ptr<Achievement> shown = _achievement;
    PunchScale(*rect, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1)
        ->SetEase(Ease::OutCirc)
        .OnComplete([self, shown, collected] {
            UIAchievementListing* row = self.Get();
            if (row == nullptr) return;
            // Reset ahead of the recycling check below, because the transform is shared by
            // whatever achievement the row shows next.
            if (auto* r = row->Object().GetComponent<RectTransform>()) r->localScale = Vector3::One();
            // A row recycled meanwhile was drawn again for what it shows now.
            if (row->_achievement != shown) return;
            if (collected) {
                row->SetCollected();
            } else {
                row->SetCompleted();
            }
        });
}

void UIAchievementListing::AnimateClaim() {
    Punch(true);
}

void UIAchievementListing::AnimateCompleted() {
    Punch(false);
}

// Logs only; the claim is started by the listener that Set installs. The requirement, its type and
// its target may each be missing and are then sent as empty text, so the metric keeps the same
// three keys.
void UIAchievementListing::OnClaimClick() {
    if (!_achievement) return;
    const AchievementRequirements* requirement = _achievement->AchievementQuestRequirements();
    achievements::Metric("tapAchievementQuestClaimButton",
                         JsonObject{{"type", requirement && requirement->Type ? *requirement->Type : ""},
                                    {"what", requirement && requirement->What ? *requirement->What : ""},
                                    {"id", _achievement->Id}});
}

// Works as a switch: an achievement already in a slot is taken out, otherwise a free slot is
// sought. Nothing happens without a selector, since the slots are read from it.
void UIAchievementListing::OnSelectAsFavorite() {
    if (!_achievement) return;
    UIAchievementsSelectorSection* selector = achievements::RowsSelector();
    if (selector == nullptr) return;
    if (achievements::RowsSlotHolding(*_achievement) != nullptr) {
        RemoveAchievements();
        return;
    }
    std::optional<std::int32_t> slot;
    // Keeps the first empty slot in the order of iteration. With slot 1 taken and 2 and 3 empty,
    // in that order, `slot` becomes 2 and the test on `slot` ignores 3.
    for (const auto& [number, empty] : selector->GetAchievementSlots())
        if (empty && !slot) slot = number;
    if (!slot) {
        achievements::Toast("AchievementsWallFullMessage");
        return;
    }
    achievements::Metric("tapOnSelectAchievementAsFavorite", achievements::RowsMetricOf(*_achievement));
    achievements::Start(ISelect(Weak<UIAchievementListing>(this), _achievement, *slot),
                        "the favourite choice");
}

// The slot was chosen before the request, so the same number goes to the server and into the
// modal's data. Nothing local changes until the answer is true.
Routine UIAchievementListing::ISelect(Weak<UIAchievementListing> self,
                                      std::shared_ptr<Achievement> achievement, std::int32_t slot) {
    const auto category = static_cast<std::int32_t>(achievement->AchievementCategory());
    const bool pinned =
        co_await quests::AchievementOperations::SetFavoriteAchievements(achievement->Id, category, slot);
    if (!pinned) {
        achievements::Toast("AchievementsSelectError");
        co_return;
    }
    if (const auto& data = achievements::ModalAchievements())
        data->UpdateOrAddFavoriteAchievement(achievement->Id, category, slot);
    // The selector is updated before the row, because Set calls IsSelected, which searches the
    // slots and would miss the new favourite if they were still old.
    if (UIAchievementsSelectorSection* selector = achievements::RowsSelector())
        selector->UpdateSelectedAchievements(achievement);
    if (UIAchievementListing* row = self.Get(); row != nullptr && row->_achievement == achievement)
        row->Set(achievement, ListingType::Edit);
    quests::AchievementOperations::FireOnAddFavoriteAchievement(achievement);
}

void UIAchievementListing::RemoveAchievements() {
    if (!_achievement) return;
    achievements::Metric("tapOnRemoveAchievementAsFavoriteListingButton",
                         achievements::RowsMetricOf(*_achievement));
    UIAchievementItem* slot = achievements::RowsSlotHolding(*_achievement);
    if (slot == nullptr) {
        achievements::Toast("AchievementsDeselectError");
        return;
    }
    // The slot number is copied now, so the routine does not need the slot's widget while it runs.
    achievements::Start(IRemove(Weak<UIAchievementListing>(this), _achievement, slot->SlotNumber),
                        "the favourite removal");
}

// Hands back the shared removal routine, which needs just the achievement and the slot number.
Routine UIAchievementListing::IRemove(Weak<UIAchievementListing> /*self*/,
                                      std::shared_ptr<Achievement> achievement, std::int32_t slot) {
    return achievements::IRemoveFavourite(std::move(achievement), slot);
}

// Creates an unbound row; Set must follow to fill it. With positions taken as centres, the title
// spans x from -260 to 100, and the claim half runs from 100 to 460, ten units inside the row's
// right edge at 470. Widening one therefore means moving the other.
RecyclingCellView* UIAchievementListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Cell", &parent, {940, 190});
    auto* row = root->AddComponent<UIAchievementListing>();
    auto* background = root->AddComponent<Image>();
    background->color = Color{0.2f, 0.23f, 0.31f, 1};
    background->raycastTarget = false;
    Image* dark = Picture("Dark", root, {940, 190}, {});
    dark->color = Color{0, 0, 0, 0.35f};
    row->_darkBackground = Weak<Image>(dark);
    Image* glow = Picture("Glow", root, {940, 190}, {}, "row_glow");
    glow->color = Color{1, 0.85f, 0.3f, 0.25f};
    row->_glow = Weak<SceneObject>(&glow->Object());
    row->_achievementItem = Weak<UIAchievementItem>(UIAchievementItem::Build(*root, "Item", {-380, 0}, 150));
    Text* title = Label("Title", root, {360, 44}, {-80, 60}, 28);
    title->alignment = Text::Alignment::Left;
    // A long title shrinks from 28 down to 18 at the least to fit its box; the description does
    // the same between 20 and 14.
    title->enableAutoSizing = true;
    title->fontSizeMin = 18;
    title->fontSizeMax = 28;
    row->_achievementTitle = Weak<Text>(title);
    Text* description = Label("Description", root, {360, 60}, {-80, 10}, 20);
    description->alignment = Text::Alignment::Left;
    description->enableAutoSizing = true;
    description->fontSizeMin = 14;
    description->fontSizeMax = 20;
    row->_achievementDescription = Weak<Text>(description);
    Text* rarity = Label("Rarity", root, {360, 34}, {-80, -40}, 20);
    rarity->alignment = Text::Alignment::Left;
    row->_achievementRarity = Weak<Text>(rarity);
    Text* progress = Label("Progress", root, {240, 34}, {-140, -72}, 22);
    progress->alignment = Text::Alignment::Left;
    row->_progress = Weak<Text>(progress);

    SceneObject* claim = MakeRect("Claim", root, {360, 190}, {280, 0});
    row->_claimTypeHolder = Weak<SceneObject>(claim);
    // The reward cell: the items' cell at 0.6 of its size inside a holder that pulses.
    SceneObject* reward = MakeRect("Reward", claim, {120, 120}, {-110, 0});
    row->_itemRectTransform = Weak<RectTransform>(reward->GetComponent<RectTransform>());
    auto* pulse = reward->AddComponent<UIAchievementPulse>();
    // Off until a status asks for it, so a row does not pulse before it is bound.
    pulse->SetEnabled(false);
    row->_tweenScale = Weak<UIAchievementPulse>(pulse);
    SceneObject* cells = MakeRect("Cells", reward, {200, 200});
    // 200 units at 0.6 give 120, the size of the reward holder. The scale sits on this inner
    // object, so the pulse of the holder does not overwrite it.
    cells->GetComponent<RectTransform>()->localScale = {0.6f, 0.6f, 1};
    // Built while hidden: the cell binds its tap when it first wakes, after it is put together.
    cells->SetActive(false);
    row->_itemDisplay = Weak<SceneObject>(Ports::Get<RewardCellsPort>().BuildPrizeItemCell(*cells, "Item"));
    cells->SetActive(true);
    row->_completedText = Weak<Text>(Label("Completed", claim, {220, 34}, {60, 60}, 20));
    row->_claimButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Claim Button", claim, {200, 70}, {60, -20}, TermKey{"Claim"}, 26));
    Image* claimed = Picture("Claimed", claim, {70, 70}, {60, -20}, "checkmark");
    row->_claimedStatusObject = Weak<SceneObject>(&claimed->Object());
    Image* unavailable = Picture("Not Available", claim, {200, 8}, {60, -70});
    unavailable->color = Color{0, 0, 0, 0.3f};
    row->_notAvailableClaimObject = Weak<SceneObject>(&unavailable->Object());

    SceneObject* edit = MakeRect("Edit", root, {240, 190}, {340, 0});
    row->_editTypeHolder = Weak<SceneObject>(edit);
    row->_notCompletedText = Weak<Text>(Label("Not Completed", edit, {230, 60}, {0, 0}, 22));
    SceneObject* choice = MakeRect("Favourite", edit, {220, 120}, {0, -10});
    row->_toggle = Weak<SceneObject>(choice);
    row->_selectAsFavoriteButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Select", choice, {200, 70}, {0, -20}, TermKey{"AchievementsSelect"}, 24));
    Image* check = Picture("Selected", choice, {60, 60}, {0, 40}, "checkmark");
    row->_selectedCheckmarkObject = Weak<SceneObject>(&check->Object());
    // Both halves overlap on the right side, so one starts hidden until Set chooses between them.
    edit->SetActive(false);
    return row;
}

}  // namespace bluegray
