#include "quests/quests_answers.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "quests/achievements/achievement_operations.hpp"
#include "quests/collection/quest_collection.hpp"
#include "quests/helper/ui_quest_helper.hpp"
#include "quests/ports/quests_windows.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray {

void QuestsAnswers::OpenMissionsWindow(MissionsTab tab) {
    quests_windows::OpenMissionsWindow(tab);
}

bool QuestsAnswers::IsMissionsWindowShown() const {
    return quests_windows::IsMissionsWindowShown();
}

void QuestsAnswers::HideQuestHelperHighlight() {
    if (UIQuestHelperComponent* helper = UIQuestHelperComponent::Find()) helper->HideCurrentHighlight();
}

void QuestsAnswers::SetActiveTile(SceneObject* tile) {
    if (UIQuestHelperComponent* helper = UIQuestHelperComponent::Find()) helper->SetActiveTile(tile);
}

void QuestsAnswers::SetEmptyTile(SceneObject* tile) {
    if (UIQuestHelperComponent* helper = UIQuestHelperComponent::Find()) helper->SetEmptyTile(tile);
}

void QuestsAnswers::CloseCurrentGuide() {
    Ports::Get<TutorialPort>().CloseCurrentGuide();
}

bool QuestsAnswers::IsChapterBookActive() {
    // Outside the main scene (no controller) nothing happens.
    if (GameManager::Instance() == nullptr) return false;
    Ports::Get<HudPort>().ToggleRecommendedQuest(!Ports::Get<TutorialPort>().IsTutorialActive());
    // The chapters and their chests belong to the chapter book; without chapters there is no book.
    return !Game::Instance().ChapterBookDefinitions.empty();
}

void QuestsAnswers::UpdateChapterBookWidgetVisibility(bool /*isActive*/, bool forceHide) {
    if (forceHide) {
        Ports::Get<HudPort>().ToggleRecommendedQuest(true);
        return;
    }
    IsChapterBookActive();
}

void QuestsAnswers::OnHideChapterRewardPopup() {
    quests::QuestCollection::OnHideChapterRewardPopup();
}

Task<> QuestsAnswers::LoadAchievements() {
    return quests::AchievementOperations::LoadAchievements();
}

void QuestsAnswers::CheckCompletedAchievements() {
    quests::AchievementOperations::CheckCompletedAchievments();
}

}  // namespace bluegray
