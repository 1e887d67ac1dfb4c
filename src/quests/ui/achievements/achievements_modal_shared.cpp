/*
 * Gives the sections and rows of the achievements modal one way to reach the player's data and the
 * modal on show. Both are looked up anew on each call and may be absent, so most lookups return
 * null and callers must check. IRemoveFavourite ties them together: it asks the server first, then
 * changes the data, then the slots, then announces the removal.
 */
#include "quests/ui/achievements/achievements_modal_shared.hpp"

#include <string>

#include "core/net/response.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "platform/widgets/canvas.hpp"
#include "quests/achievements/achievement_operations.hpp"
#include "quests/ui/achievements/achievements_rules.hpp"
#include "quests/ui/achievements/ui_achievement_rows.hpp"
#include "quests/ui/achievements/ui_modal_achievements.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::achievements {

const std::shared_ptr<AchievementsData>& ModalAchievements() {
    // A reference to the game's own pointer, which may be null; copy it to hold the data across a
    // wait.
    return Game::Instance().m_AchievementsData;
}

UIModalAchievements* ShownAchievementsModal() {
    return UIModalAchievements::Find();
}

AchievementsScreen ModalCurrentScreen() {
    const UIModalAchievements* modal = ShownAchievementsModal();
    return modal != nullptr ? modal->CurrentActiveScreenTypeSection : AchievementsScreen::Default;
}

std::shared_ptr<Achievement> ModalFindAchievement(AchievementCategory category, std::int32_t id) {
    const AchievementCategoryData* categoryData = RowsCategoryOf(category);
    if (categoryData == nullptr) return nullptr;
    // Null entries in the list are skipped.
    for (const auto& achievement : categoryData->CategoryAchievementsList)
        if (achievement && achievement->Id == id) return achievement;
    return nullptr;
}

std::string ModalReplyText(const Response& response) {
    const JsonNode& message = response.Message();
    if (const auto* text = message.if_string()) return std::string(text->c_str());
    if (message.is_object())
        if (const auto* inner = message.as_object().if_contains("errorMessage"); inner && inner->is_string())
            return std::string(inner->as_string().c_str());
    // An object whose "errorMessage" is missing or not a string is also written out here as JSON;
    // a null message gives the empty text.
    return message.is_null() ? std::string() : boost::json::serialize(message);
}

AchievementCategoryData* RowsCategoryOf(AchievementCategory category) {
    const auto& data = ModalAchievements();
    return data ? data->FindCategory(category) : nullptr;
}

UIAchievementsSelectorSection* RowsSelector() {
    UIModalAchievements* modal = UIModalAchievements::Find();
    return modal != nullptr ? modal->SelectorSection.Get() : nullptr;
}

UIAchievementItem* RowsSlotHolding(const Achievement& achievement) {
    UIAchievementsSelectorSection* selector = RowsSelector();
    if (selector == nullptr) return nullptr;
    for (const auto& weak : selector->_achievementsSelected) {
        UIAchievementItem* item = weak.Get();
        // Category and id are compared together, so an equal id in another category does not
        // match. Empty slots are passed over before their id is read.
        if (item != nullptr && !item->IsEmpty() && item->AchievementId() == achievement.Id &&
            item->GetAchievementCategory() == achievement.AchievementCategory())
            return item;
    }
    return nullptr;
}

JsonObject RowsMetricOf(const Achievement& achievement) {
    return JsonObject{{"category", LowerName(achievement.AchievementCategory())},
                      {"achievementId", achievement.Id}};
}

void RowsShowRewards(const std::optional<JsonArray>& items) {
    if (items) Utils::ShowRewardsInNotification(*items);
}

Routine IRemoveFavourite(std::shared_ptr<Achievement> achievement, std::int32_t slot) {
    // The achievement is taken by value so that it outlives this wait. The modal may close
    // meanwhile, which is why data and selector are fetched after it and checked.
    const bool removed = co_await quests::AchievementOperations::RemoveFavoriteAchievement(slot);
    if (!removed) {
        Toast("AchievementsDeselectError");
        co_return;
    }
    if (const auto& data = ModalAchievements()) data->RemoveFavoriteAchievement(slot);
    if (UIAchievementsSelectorSection* selector = RowsSelector())
        selector->RemoveSelectedAchievement(achievement);
    // Announced even when the modal has closed, and last, so listeners find the favourites already
    // updated.
    quests::AchievementOperations::FireOnRemoveAchievement(achievement);
}

Image* RowsFrame(SceneObject& parent, const std::string& name, float size, Color color) {
    Image* image = views::Picture(name, &parent, {size, size}, {}, "achievement_frame");
    image->color = color;
    return image;
}

}  // namespace bluegray::achievements
