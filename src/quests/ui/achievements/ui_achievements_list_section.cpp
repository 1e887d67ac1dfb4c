/*
 * Feeds a recycled list with the achievements of one category and keeps the rows on view up to
 * date. Set takes the category, orders its achievements and reloads the list, which then calls
 * back here for the row count, the row height and the filled rows. While enabled, the section
 * listens to one kind of event, depending on the screen: removed favourites on the wall, updates
 * on the details screen. The handlers repaint single rows found through VisibleRowOf, and an
 * update may ask for a full reload instead.
 */
#include "quests/ui/achievements/ui_modal_achievements.hpp"

#include <string>

#include "core/game/game_manager_events.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/achievements_modal_shared.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {

// The screen is read once, here, so the subscription follows a change of screen only when the
// section is disabled and enabled again. On any other screen nothing is subscribed.
void UIAchievementsListSection::OnEnable() {
    Weak<UIAchievementsListSection> self(this);
    if (achievements::ModalCurrentScreen() == AchievementsScreen::Wall) {
        removals_ =
            GameManagerEvents::OnRemoveFavoriteAchievement.Subscribe([self](std::shared_ptr<Achievement> a) {
                if (auto* section = self.Get()) section->OnRemoveAchievement(a);
            });
    } else if (achievements::ModalCurrentScreen() == AchievementsScreen::DefaultDetails) {
        updates_ = GameManagerEvents::OnUpdateAchievements.Subscribe(
            [self](AchievementCategory category, std::int32_t id, bool reload) {
                if (auto* section = self.Get()) section->OnUpdateAchievement(category, id, reload);
            });
    }
}

void UIAchievementsListSection::OnDisable() {
    removals_.Dispose();
    updates_.Dispose();
}

void UIAchievementsListSection::Set(AchievementCategoryData& categoryData) {
    // Only a pointer is kept, and the event handlers read through it later, so the category data
    // must outlive its use here or be replaced by another Set.
    _categoryData = &categoryData;
    const bool wall = achievements::ModalCurrentScreen() == AchievementsScreen::Wall;
    _listingType = wall ? UIAchievementListing::ListingType::Edit : UIAchievementListing::ListingType::Claim;
    // Ordering comes before the list is taken, so that _data holds the achievements in the order
    // the rows will show.
    categoryData.OrderAchievementsList(wall);
    _data = categoryData.CategoryAchievementsList;
    if (RecyclingList* list = _list.Get()) {
        // The delegate has to be in place before the reload, because the list gets its rows
        // through it.
        list->Delegate = this;
        list->ReloadData(0);
    }
}

std::int32_t UIAchievementsListSection::GetNumberOfCells(RecyclingList& /*list*/) {
    return static_cast<std::int32_t>(_data.size());
}

float UIAchievementsListSection::GetCellViewSize(RecyclingList& /*list*/, std::int32_t /*dataIndex*/) {
    return achievements::kAchievementRowHeight;
}

RecyclingCellView* UIAchievementsListSection::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView(&UIAchievementListing::Build);
    auto* row = dynamic_cast<UIAchievementListing*>(view);
    // An index outside _data returns the view unfilled: with 5 achievements, 0 to 4 are filled and
    // 5 is not. The negative test stands before the cast because -1 would turn into a huge
    // unsigned value.
    if (row == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _data.size()) return view;
    row->Object().SetName("Cell " + std::to_string(dataIndex));
    row->Set(_data[static_cast<std::size_t>(dataIndex)], _listingType);
    return row;
}

// Searches the active cells alone, so null also means that the achievement is merely scrolled out
// of view. Callers then do nothing, as GetCellView fills a row when the list asks for it.
UIAchievementListing* UIAchievementsListSection::VisibleRowOf(AchievementCategory category,
                                                              std::int32_t id) const {
    const RecyclingList* list = _list.Get();
    if (list == nullptr) return nullptr;
    for (RecyclingCellView* view : list->ActiveCellViews()) {
        auto* row = dynamic_cast<UIAchievementListing*>(view);
        if (row != nullptr && row->AchievementId() == id && row->GetAchievementCategory() == category)
            return row;
    }
    return nullptr;
}

// The row stays in the list and is set again with the achievement it already holds, which redraws
// it in its Edit form.
void UIAchievementsListSection::OnRemoveAchievement(const std::shared_ptr<Achievement>& achievement) {
    if (!achievement || _categoryData == nullptr ||
        achievement->AchievementCategory() != _categoryData->AchievementCategory)
        return;
    if (UIAchievementListing* row = VisibleRowOf(achievement->AchievementCategory(), achievement->Id))
        row->Set(row->_achievement, UIAchievementListing::ListingType::Edit);
}

void UIAchievementsListSection::OnUpdateAchievement(AchievementCategory category, std::int32_t achievementId,
                                                    bool shouldReloadData) {
    // A full reload ignores the category and id, and so comes before the checks on them.
    if (shouldReloadData) {
        if (RecyclingList* list = _list.Get()) list->ReloadData(0);
        return;
    }
    if (_categoryData == nullptr || category != _categoryData->AchievementCategory) return;
    if (UIAchievementListing* row = VisibleRowOf(category, achievementId))
        if (auto achievement = achievements::ModalFindAchievement(category, achievementId))
            row->Set(achievement, UIAchievementListing::ListingType::Claim);
}

}  // namespace bluegray
