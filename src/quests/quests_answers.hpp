// The quests' answers to the ports they provide, in one object their module provides in one block:
// the interface's and the controller's quest questions (QuestsPort). The chapter book's widget
// shows while the book is active, the HUD's recommended quest otherwise (and never while the
// new-player tutorial runs). The achievements load and the platform
// achievement check are the achievements'. The city's tile reports (CityQuestsPort) and the
// highlight go to the quest helper while it lives; closing the current guide belongs to the quest
// guides of the tutorial and keeps its neutral answer here.
// Main thread only.
#pragma once

#include <memory>

#include "city/ports/city_quests_port.hpp"
#include "ui/ports/quests_port.hpp"

namespace bluegray {

class QuestsAnswers final : public QuestsPort, public CityQuestsPort {
  public:
    // Game::UpdateChapterBookWidgetVisibility(isActive, forceHide).
    void UpdateChapterBookWidgetVisibility(bool isActive, bool forceHide) override;
    // UIChapterBookWidget::SetWidgetArrow, while the widget shows.
    void SetChapterBookWidgetArrow(bool active) override;
    void UpdateChapterBookWidgetAdvisor() override;
    bool IsChapterBookWidgetArrowActive() const override;
    bool ChapterBookActive() const override { return IsChapterBookActive(); }
    // The chapter book moves on once the player closed a chapter's rewards.
    void OnHideChapterRewardPopup() override;
    // GameManager::LoadAchievements and CheckCompletedAchievments (quests/achievements/).
    Task<> LoadAchievements() override;
    void CheckCompletedAchievements() override;
    void OpenMissionsWindow(MissionsTab tab) override;
    bool IsMissionsWindowShown() const override;
    void OpenAchievements(bool guest, AchievementsScreen screen,
                          std::shared_ptr<PlayerProfile> profile) override;
    // The profile's favourite slots (UIAchievementPreview).
    SceneObject* BuildAchievementPreview(SceneObject& parent, float x, float y) override;
    void SetAchievementPreview(SceneObject& preview, bool guest,
                               std::shared_ptr<PlayerProfile> profile) override;
    void HideQuestHelperHighlight() override;
    // UIQuestHelper::SetActiveTile and emptyTile.
    void SetActiveTile(SceneObject* tile) override;
    void SetEmptyTile(SceneObject* tile) override;
    // The guide itself is the tutorial's (TutorialPort::CloseCurrentGuide).
    void CloseCurrentGuide() override;
    // Game::IsChapterBookActive: false without a current chapter or once the last chest is claimed;
    // switches the recommended-quest widget.
    static bool IsChapterBookActive();
};

}  // namespace bluegray
