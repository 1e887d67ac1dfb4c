/*
 * Draws the numbered prize chests along a milestone bar, claims them, and provides the punch,
 * toast and slider helpers that other prize widgets share. FillMilestoneBar scales the bar, then
 * gives each chest its prize through Set. A tap goes through OnTap to the claim routine and
 * AfterClaim, which writes the result into the prize and calls Set again. A chest holds a bare
 * pointer to its prize, so it must be given a new one through Set whenever the list that owns the
 * prize is replaced.
 */
#include "events/variants/wheel/ui/ui_wof_component_prize_chest.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "events/loading/event_loading.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game_event.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_notification_item.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace tj = tolerant_json;
using Claim = GameEventPrize::ClaimedStatus;

std::string UIWofComponentPrizeChest::GetChestSpriteName(std::int32_t chestNumber) {
    // Chests 1 to 5 stand for 20 to 100 in steps of 20, so chest 3 gives "dailytask_threshold_60".
    // Other numbers use the sprite of the fifth chest.
    if (chestNumber >= 1 && chestNumber <= 5) return fmt::format("dailytask_threshold_{}", chestNumber * 20);
    return "dailytask_threshold_100";
}

ItemRarity UIWofComponentPrizeChest::GetChestRarity(std::int32_t chestNumber) {
    switch (chestNumber) {
        case 1:
            return ItemRarity::None;
        case 2:
            return ItemRarity::Common;
        case 3:
            return ItemRarity::Rare;
        case 4:
            return ItemRarity::Epic;
        // Chest 5 and any number outside 1 to 4, including 0, get the highest rarity used here.
        default:
            return ItemRarity::Legendary;
    }
}

// Gives exactly one line per entry, in the same order. ShowPrizeRewardsToast pairs lines and items
// by index, so an entry must not be skipped here.
std::vector<std::string> UIWofComponentPrizeChest::RewardLines(const JsonArray& items) {
    std::vector<std::string> lines;
    for (const JsonNode& entry : items) {
        std::string id = tj::Text(tj::Member(entry, "id"));
        if (id.empty()) id = std::to_string(tj::Int(tj::Member(entry, "id"), "chest item id"));
        const std::int64_t amount = tj::Int64(tj::Member(entry, "amount"), "chest item amount");
        const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(std::string_view(id));
        // An item the catalogue does not know is shown by its id.
        std::string title = item ? item->GetTitle() : id;
        const bool resource = item && item->ItemCategory() == ItemCategory::Resource;
        // A resource keeps just the first word of its title: "Gold Pack" becomes "Gold". Without a
        // space, find returns npos and the whole title stays.
        if (resource) title = title.substr(0, title.find(' '));
        // Catalogue names reach the toast's rich text as plain text.
        title = Utils::EscapeRichText(title);
        // One piece of an ordinary item shows its title alone, while a resource always shows its
        // amount: "1 x Gold".
        lines.push_back(amount > 1 || resource ? fmt::format("{} x {}", Utils::FormatNumber(amount), title)
                                               : title);
    }
    return lines;
}

void UIWofComponentPrizeChest::Start() {
    Weak<UIWofComponentPrizeChest> self(this);
    if (Button* button = _claimButton.Get())
        button->onClick.AddListener([self] {
            if (UIWofComponentPrizeChest* chest = self.Get()) chest->OnTap();
        });
}

void UIWofComponentPrizeChest::OnEnable() {
    Weak<UIWofComponentPrizeChest> self(this);
    // Weak, as in Start, so a notification that comes after the widget is gone does nothing.
    // OnDisable drops the subscription, and changes made meanwhile are not seen until the next
    // notification or Set.
    _claimed = GameManagerEvents::OnClaimedGameEventRewardsAction.Subscribe([self] {
        if (UIWofComponentPrizeChest* chest = self.Get()) chest->OnPrizeChestClaimed();
    });
}

void UIWofComponentPrizeChest::OnDisable() {
    _claimed = {};
    views::Show(_glow, false);
}

void UIWofComponentPrizeChest::OnPrizeChestClaimed() {
    // The notification does not say which prize it concerns, so a chest compares its own status
    // and ignores claims that did not change it.
    if (_prize == nullptr || _prize->IsEmpty || _prize->Claimed == _cachedStatus) return;
    if (_prize->Claimed == Claim::Claimed) {
        views::Show(_glow, false);
        views::Show(_claimButton, true);
    } else if (_prize->Claimed == Claim::Available) {
        views::Show(_glow, true);
        views::Show(_claimButton, true);
        views::SetInteractable(_claimButton, true);
        AnimatePunch();
    }
    Set(_prize, _gameEvent, _chestNumber);
    // Set leaves _cachedStatus alone, so it is recorded here, after the redraw, for the next
    // comparison.
    _cachedStatus = _prize->Claimed;
}

void UIWofComponentPrizeChest::Set(GameEventPrize* gameEventPrize, std::shared_ptr<GameEvent> gameEvent,
                                   std::int32_t chestNumber) {
    _prize = gameEventPrize;
    _gameEvent = std::move(gameEvent);
    _chestNumber = chestNumber;
    // Without a prize the chest is drawn closed, with no glow and an empty points text.
    const Claim status = _prize != nullptr ? _prize->Claimed : Claim::Unavailable;
    views::SetText(_pointsNeededText,
                   _prize != nullptr ? std::to_string(_prize->PointsNeeded) : std::string());
    views::Show(_glow, status == Claim::Available);
    const std::string sprite = GetChestSpriteName(chestNumber) + (status == Claim::Claimed ? "_open" : "");
    if (Image* image = _chestImage.Get()) image->spriteName = sprite;
    SceneObject* display = _itemDisplay.Get();
    if (IItemCell* cell = display != nullptr ? display->GetComponent<IItemCell>() : nullptr) {
        cell->SetDataForItemsWithNoId("Chest", 0, sprite, static_cast<int>(GetChestRarity(chestNumber)),
                                      false, "", true);
        cell->MarkItemAsClaimed(status == Claim::Claimed);
    }
    // Refreshes the tooltip's items without opening it.
    ShowAndSetTooltip(false);
}

void UIWofComponentPrizeChest::ShowAndSetTooltip(bool showTooltip) {
    Button* button = _claimButton.Get();
    // While the prize is available a tap claims it, so no tooltip is attached at that time. The
    // Set in AfterClaim attaches it once the prize is claimed.
    if (_prize == nullptr || button == nullptr || _prize->Claimed == Claim::Available) return;
    TooltipTrigger& trigger =
        SetRewardsTooltip(button->Object(), _tooltipStyle,
                          TooltipTriggerItemsListingHelper::TooltipTypes::WofEvent, _prize->Items);
    if (showTooltip) trigger.ShowTooltip();
}

// Plays a short scale punch and then runs the completion. The completion is not run when the
// widget has no RectTransform or is gone before the end, so nothing essential may depend on it
// alone.
void PunchPrizeWidget(Component& widget, std::function<void()> completion) {
    auto* rect = widget.Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    Weak<RectTransform> target(rect);
    PunchScale(*rect, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1)
        ->SetEase(Ease::OutCirc)
        .OnComplete([target, completion = std::move(completion)] {
            RectTransform* own = target.Get();
            if (own == nullptr) return;
            // Back to exactly 1, so overlapping punches cannot leave the widget slightly too large
            // or small.
            own->localScale = {1, 1, 1};
            if (completion) completion();
        });
}

void UIWofComponentPrizeChest::AnimatePunch() {
    Weak<UIWofComponentPrizeChest> self(this);
    PunchPrizeWidget(*this, [self] {
        UIWofComponentPrizeChest* chest = self.Get();
        if (chest == nullptr) return;
        // Looked up when the punch ends, not when it starts, since the button may be gone by then.
        if (Button* button = chest->_claimButton.Get()) {
            button->Object().SetActive(true);
            button->interactable = true;
        }
    });
}

void UIWofComponentPrizeChest::OnTap() {
    // One claim at a time, also for a tap that reached the button in the frame it hid.
    if (_prize == nullptr || !_gameEvent || _claim.IsRunning()) return;
    if (_prize->Claimed == Claim::Available) {
        // Hidden at once: a second tap finds nothing to press while the claim runs.
        if (Button* button = _claimButton.Get()) {
            button->interactable = false;
            button->Object().SetActive(false);
        }
        // Keeping the handle is what lets the IsRunning check turn away further taps until the
        // claim has ended.
        _claim = StartRoutine(IStartClaimReward());
        return;
    }
    // Reached by a chest that is not claimable yet or is already claimed: it lists its items.
    ShowAndSetTooltip(true);
}

// Uses the prize and the event without checking them, so start it only after the checks in OnTap.
Routine UIWofComponentPrizeChest::IStartClaimReward() {
    if (GameManager::HasInstance())
        GameManager::Instance()->LogMetric("tapWheelOfFortuneEventPrizeClaimButton",
                                           {{"prizeId", _prize->Id}, {"pointsNeeded", _prize->PointsNeeded}});
    Task<bool> claim = GameEventLoading::ClaimEventReward(_gameEvent->Id, _prize->Id, "");
    // The condition refers to a local of this coroutine, which stays alive in its frame during the
    // wait.
    co_await WaitUntil([&claim] { return claim.IsCompleted(); });
    // A faulted claim is treated like a refused one, and its Result is not read.
    AfterClaim(!claim.IsFaulted() && claim.Result());
}

void UIWofComponentPrizeChest::AfterClaim(bool status) {
    if (_prize == nullptr) return;
    // Written first, because the toast, the notification and Set below all follow from it. A
    // refusal puts the prize back to Available, so it can be tapped again.
    _prize->Claimed = status ? Claim::Claimed : Claim::Available;
    // The button returns in both cases: after a refusal to try again, after a claim to open the
    // tooltip.
    if (Button* button = _claimButton.Get()) {
        button->Object().SetActive(true);
        button->interactable = true;
    }
    if (status) {
        ShowRewards();
        GameEventLoading::OnClaimedGameEventRewards();
    }
    // Redraws the chest from the new status: a claimed chest 2 changes to
    // "dailytask_threshold_40_open" and loses its glow.
    Set(_prize, _gameEvent, _chestNumber);
    AnimatePunch();
}

void UIWofComponentPrizeChest::ShowRewards() {
    ShowPrizeRewardsToast(_prize->Items);
}

void ShowPrizeRewardsToast(const JsonArray& items) {
    // Without a notification widget the toast is skipped; the claim itself is not affected.
    if (UINotification* toasts = UINotification::Instance()) {
        RewardList rewards;
        const std::vector<std::string> lines = UIWofComponentPrizeChest::RewardLines(items);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(
                std::string_view(tj::Text(tj::Member(items[i], "id"))));
            // An item missing from the catalogue keeps its line and gets an empty icon name.
            rewards.emplace_back(item ? item->GetIconSpriteName() : std::string(), lines[i]);
        }
        toasts->ShowWithRewards(texts::Term("Rewards"), rewards, "_empty");
    }
}

std::int64_t FillMilestoneSlider(const Weak<Slider>& slider, const Weak<Text>& description,
                                 const GameEventComponent* pointsPart) {
    const std::int64_t points = pointsPart != nullptr ? pointsPart->Points() : 0;
    // The last prize sets the bar's end, so the prizes must be in rising order of points. The
    // minimum of 1 lets callers divide by the result; with no prizes the scale is 100.
    const std::int64_t maximum = pointsPart != nullptr && !pointsPart->Rewards.empty()
                                     ? std::max<std::int64_t>(1, pointsPart->Rewards.back().PointsNeeded)
                                     : 100;
    if (Slider* bar = slider.Get()) {
        bar->maxValue = static_cast<float>(maximum);
        // The fill stops at the end while the text below gives the real points: with 130 points of
        // 100 the bar is full and the text is built from 130.
        bar->SetValue(static_cast<float>(std::min(points, maximum)));
    }
    views::SetText(description,
                   fmt::format("{}: {}", texts::Term("Points"), Utils::FormatNumberKilo(points)));
    return maximum;
}

void FillMilestoneBar(const MilestoneBar& bar, const GameEventComponent* pointsPart,
                      GameEventComponent* chestsPart, const std::shared_ptr<GameEvent>& gameEvent) {
    // The scale comes from pointsPart and the chests from chestsPart, so both must count the same
    // points for the chests to line up with the fill.
    const std::int64_t maximum = FillMilestoneSlider(bar.slider, bar.description, pointsPart);
    for (std::size_t k = 0; k < bar.chests.size(); ++k) {
        UIWofComponentPrizeChest* chest = bar.chests[k].Get();
        if (chest == nullptr) continue;
        const bool has = chestsPart != nullptr && k < chestsPart->Rewards.size();
        // Widgets beyond the number of prizes are hidden, and without a chestsPart all of them
        // are.
        chest->Object().SetActive(has);
        if (!has) continue;
        GameEventPrize& prize = chestsPart->Rewards[k];
        // The chest keeps this address, so chestsPart's prizes must stay in place until the next
        // fill.
        chest->Set(&prize, gameEvent, static_cast<std::int32_t>(k + 1));
        // With left = -300, width = 600 and a maximum of 100, a prize at 40 points stands at -300
        // + 600 * 0.4 = -60.
        if (auto* rect = chest->Object().GetComponent<RectTransform>())
            rect->anchoredPosition.x =
                bar.left + bar.width * static_cast<float>(prize.PointsNeeded) / static_cast<float>(maximum);
    }
}

}  // namespace bluegray
