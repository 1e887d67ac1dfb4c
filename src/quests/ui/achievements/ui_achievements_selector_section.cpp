/*
 * Fills the row of favourite slots, either from the player's own data for editing or from another
 * player's profile for viewing. Set and SetForGuest redraw every live slot from the stored
 * favourites, while UpdateSelectedAchievements and RemoveSelectedAchievement change a single slot
 * widget in place. Those two do not write to the stored favourites, so a later Set shows whatever
 * the data holds by then.
 */
#include "quests/ui/achievements/ui_modal_achievements.hpp"

#include "model/state/game.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/achievements_modal_shared.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {

void UIAchievementsSelectorSection::Set() {
    const auto& data = achievements::ModalAchievements();
    for (std::size_t i = 0; i < _achievementsSelected.size(); ++i) {
        UIAchievementItem* item = _achievementsSelected[i].Get();
        if (item == nullptr) continue;
        // Stored slots count from 1 and the vector from 0, so the widget at index 0 shows the
        // favourite saved for slot 1.
        const auto slot = static_cast<std::int32_t>(i + 1);
        std::shared_ptr<Achievement> shown;
        if (data) {
            for (const auto& favourite : data->FavouriteAchievements) {
                if (favourite.Slot != slot) continue;
                // The first favourite with this slot number decides, even if its achievement
                // cannot be found. In that case the slot is drawn empty, as it is when no
                // favourite matches.
                shown = achievements::ModalFindAchievement(
                    static_cast<AchievementCategory>(favourite.CategoryId), favourite.AchievementId);
                break;
            }
        }
        if (shown) {
            item->Set(UIAchievementItem::DisplayType::Edit, shown, false);
        } else {
            // An empty slot still gets an Achievement object, a blank one, and passes true as the
            // last argument where a filled slot passes false.
            item->Set(UIAchievementItem::DisplayType::Edit, std::make_shared<Achievement>(true), true);
        }
    }
}

// Differs from Set in its source, which is the profile passed in, and in its display type, View.
// The favourites of a profile name the achievement by TaskId, not AchievementId.
void UIAchievementsSelectorSection::SetForGuest(const PlayerProfile& playerProfile) {
    for (std::size_t i = 0; i < _achievementsSelected.size(); ++i) {
        UIAchievementItem* item = _achievementsSelected[i].Get();
        if (item == nullptr) continue;
        const auto slot = static_cast<std::int32_t>(i + 1);
        std::shared_ptr<Achievement> shown;
        for (const auto& favourite : playerProfile.FavouriteAchievements) {
            if (favourite.Slot != slot) continue;
            shown = achievements::ModalFindAchievement(static_cast<AchievementCategory>(favourite.CategoryId),
                                                       favourite.TaskId);
            break;
        }
        if (shown) {
            item->SetForPlayerProfile(UIAchievementItem::DisplayType::View, shown, false, false);
        } else {
            item->SetForPlayerProfile(UIAchievementItem::DisplayType::View,
                                      std::make_shared<Achievement>(true), true, false);
        }
    }
}

std::map<std::int32_t, bool> UIAchievementsSelectorSection::GetAchievementSlots() const {
    std::map<std::int32_t, bool> slots;
    // The key is the widget's own SlotNumber, not its index. Widgets that no longer exist have no
    // entry, so callers cannot count on finding every slot.
    for (const auto& weak : _achievementsSelected)
        if (const UIAchievementItem* item = weak.Get()) slots[item->SlotNumber] = item->IsEmpty();
    return slots;
}

// Takes the first empty slot in row order: with slots 1 and 3 filled, the achievement goes to slot
// 2. When all are filled, nothing changes.
void UIAchievementsSelectorSection::UpdateSelectedAchievements(
    const std::shared_ptr<Achievement>& achievement) {
    for (const auto& weak : _achievementsSelected) {
        UIAchievementItem* item = weak.Get();
        if (item == nullptr || !item->IsEmpty()) continue;
        item->Set(UIAchievementItem::DisplayType::Edit, achievement, false);
        return;
    }
}

void UIAchievementsSelectorSection::RemoveSelectedAchievement(
    const std::shared_ptr<Achievement>& achievement) {
    if (!achievement) return;
    for (const auto& weak : _achievementsSelected) {
        UIAchievementItem* item = weak.Get();
        // The id and the category must both match. Empty slots are passed over first, so that the
        // blank achievement in them is not compared.
        if (item == nullptr || item->IsEmpty() || item->AchievementId() != achievement->Id ||
            item->GetAchievementCategory() != achievement->AchievementCategory())
            continue;
        item->Set(UIAchievementItem::DisplayType::Edit, std::make_shared<Achievement>(true), true);
        return;
    }
}

}  // namespace bluegray
