/*
 * Fills the column of category tiles, from the modal's data or, for a guest view, from the
 * completed counts of a profile, and passes a category to the details header. Both fills clear the
 * holder first, so they can be repeated without doubling the tiles.
 */
#include "quests/ui/achievements/ui_modal_achievements.hpp"

#include <string>

#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/achievements_modal_shared.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {

void UIAchievementsBigCategorySection::Clear() {
    if (SceneObject* holder = _categoriesHolder.Get())
        for (SceneObject* old : holder->Children()) Destroy(old);
}

void UIAchievementsBigCategorySection::Set() {
    // Cleared before the data is checked, so missing data leaves an empty column and not old
    // tiles.
    Clear();
    SceneObject* holder = _categoriesHolder.Get();
    const auto& data = achievements::ModalAchievements();
    if (holder == nullptr || !data) return;
    float y = 360;
    for (const auto& category : data->AchievementCategoriesData) {
        // A null entry leaves no gap, because `y` moves only after a tile is built: the tiles
        // stand at 360, 120, -120 and so on.
        if (!category) continue;
        UIAchievementBigCategory* tile = UIAchievementBigCategory::Build(
            *holder, "Category " + std::string(CategoryName(category->AchievementCategory)), y);
        tile->SetCategoryInfo(*category, false);
        y -= 240;
    }
}

void UIAchievementsBigCategorySection::SetForGuest(const PlayerProfile& playerProfile) {
    Clear();
    SceneObject* holder = _categoriesHolder.Get();
    if (holder == nullptr) return;
    float y = 360;
    // A profile carries just a completed count per category, so these tiles are filled without
    // category data.
    for (const auto& [category, completed] : playerProfile.CompletedAchievements) {
        UIAchievementBigCategory* tile =
            UIAchievementBigCategory::Build(*holder, "Category " + std::string(CategoryName(category)), y);
        tile->SetCategoryInfoForGuest(category, completed);
        y -= 240;
    }
}

// Keeps a pointer to the caller's data, which must therefore outlive its use here.
void UIAchievementsCategoryDescriptionSection::Set(AchievementCategoryData& categoryData) {
    _categoryData = &categoryData;
    if (UIAchievementBigCategory* header = _bigVerticalCategory.Get())
        header->SetCategoryInfo(categoryData, true);
}

}  // namespace bluegray
