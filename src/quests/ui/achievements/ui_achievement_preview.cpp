/*
 * Fills a row of favourite slots from the player's own data or from another player's profile and
 * redraws it when the own favourites change. Set stores whose favourites to show, then subscribes
 * and draws; the add and remove events call SetAchievementInfo again with the same source. Set has
 * to follow Build, which leaves the slots without content.
 */
#include "quests/ui/achievements/ui_achievement_preview.hpp"

#include <string>
#include <utility>

#include "core/game/game_manager_events.hpp"
#include "model/state/achievement_records.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "quests/achievements/achievement_operations.hpp"
#include "quests/ui/achievements/ui_achievement_rows.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The pitch runs from centre to centre, so slots of 110 at a pitch of 140 stand 30 apart.
constexpr float kPreviewSlotSize = 110;
constexpr float kPreviewSlotPitch = 140;

// The own record's achievement of that category and id, or none.
std::shared_ptr<Achievement> PreviewFind(std::int32_t category, std::int32_t id) {
    const auto& data = Game::Instance().m_AchievementsData;
    const AchievementCategoryData* categoryData =
        data ? data->FindCategory(static_cast<AchievementCategory>(category)) : nullptr;
    // An unknown category and an unknown id both end in null, which the caller draws as an empty
    // slot.
    if (categoryData == nullptr) return nullptr;
    for (const auto& achievement : categoryData->CategoryAchievementsList)
        if (achievement && achievement->Id == id) return achievement;
    return nullptr;
}

}  // namespace

void UIAchievementPreview::OnEnable() {
    Follow();
}

void UIAchievementPreview::OnDisable() {
    added_.Dispose();
    removed_.Dispose();
}

void UIAchievementPreview::Follow() {
    // Both OnEnable and Set come here, so old subscriptions go first. For a guest they are dropped
    // and not renewed, since the events concern the own favourites.
    added_.Dispose();
    removed_.Dispose();
    if (guest_) return;
    const Weak<UIAchievementPreview> self(this);
    const auto redraw = [self](const std::shared_ptr<Achievement>& /*achievement*/) {
        if (UIAchievementPreview* preview = self.Get()) preview->SetAchievementInfo();
    };
    added_ = GameManagerEvents::OnAddFavoriteAchievement.Subscribe(redraw);
    removed_ = GameManagerEvents::OnRemoveFavoriteAchievement.Subscribe(redraw);
}

void UIAchievementPreview::Set(bool guest, std::shared_ptr<PlayerProfile> profile) {
    guest_ = guest;
    profile_ = std::move(profile);
    const bool shown = quests::AchievementOperations::AchievementsEnabled();
    // guest_ is already stored, so an OnEnable set off by this activation subscribes for the right
    // player.
    Object().SetActive(shown);
    if (!shown) return;
    // Needed even though OnEnable follows too: if the row was already active, SetActive does not
    // enable it again, and guest_ may have changed.
    Follow();
    SetAchievementInfo();
}

void UIAchievementPreview::SetAchievementInfo() {
    const auto& data = Game::Instance().m_AchievementsData;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        UIAchievementItem* item = _slots[i].Get();
        if (item == nullptr) continue;
        // Slots count from 1 and the vector from 0, so a favourite with Slot 2 is drawn by
        // _slots[1].
        const auto slot = static_cast<std::int32_t>(i + 1);
        std::shared_ptr<Achievement> shown;
        if (guest_) {
            if (profile_)
                for (const auto& favourite : profile_->FavouriteAchievements)
                    if (favourite.Slot == slot) {
                        shown = PreviewFind(favourite.CategoryId, favourite.TaskId);
                        // The first favourite pinned to the slot decides. If its achievement is
                        // not found, the slot is drawn empty and no later entry is tried.
                        break;
                    }
        } else if (data) {
            for (const auto& favourite : data->FavouriteAchievements)
                if (favourite.Slot == slot) {
                    shown = PreviewFind(favourite.CategoryId, favourite.AchievementId);
                    break;
                }
        }
        if (shown) {
            item->SetForPlayerProfile(UIAchievementItem::DisplayType::View, shown, false, !guest_);
        } else {
            item->SetForPlayerProfile(UIAchievementItem::DisplayType::View,
                                      std::make_shared<Achievement>(true), true, !guest_);
        }
    }
}

UIAchievementPreview* UIAchievementPreview::Build(SceneObject& parent, float x, float y) {
    const float width = kPreviewSlotPitch * static_cast<float>(kSlots);
    SceneObject* root = views::MakeRect("Achievement Preview", &parent, {width, kPreviewSlotSize}, {x, y});
    auto* preview = root->AddComponent<UIAchievementPreview>();
    for (int i = 0; i < kSlots; ++i) {
        // The slots are centred on the row: with three of them the width is 420 and the centres
        // are -140, 0 and 140.
        const float at = -width / 2 + kPreviewSlotPitch * (static_cast<float>(i) + 0.5f);
        UIAchievementItem* item =
            UIAchievementItem::Build(*root, "Slot " + std::to_string(i + 1), {at, 0}, kPreviewSlotSize);
        // Uses the same count from 1 as the favourites' Slot; the item passes this number on when
        // a favourite is removed.
        item->SlotNumber = i + 1;
        preview->_slots.emplace_back(item);
    }
    return preview;
}

}  // namespace bluegray
