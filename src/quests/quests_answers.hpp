// The quests' answers to the ports they provide, in one object their module provides in one block:
// the interface's and the controller's quest questions (QuestsPort). Until the chapter book is
// built there is no book: its widget visibility only switches the HUD's recommended-quest widget
// (shown, but hidden while the new-player tutorial runs). The achievements load and the platform
// achievement check are the achievements'. The quest helper's highlight and the chapter rewards keep
// their neutral answers (their subsystems come later).
// Main thread only.
#pragma once

#include "ui/ports/quests_port.hpp"

namespace bluegray {

class QuestsAnswers final : public QuestsPort {
  public:
    // Game::UpdateChapterBookWidgetVisibility(isActive, forceHide).
    void UpdateChapterBookWidgetVisibility(bool isActive, bool forceHide) override;
    // The chapter book moves on once the player closed a chapter's rewards.
    void OnHideChapterRewardPopup() override;
    // GameManager::LoadAchievements and CheckCompletedAchievments (quests/achievements/).
    Task<> LoadAchievements() override;
    void CheckCompletedAchievements() override;
    void OpenMissionsWindow(MissionsTab tab) override;
    bool IsMissionsWindowShown() const override;
    // Game::IsChapterBookActive: false without chapters; switches the recommended-quest widget.
    static bool IsChapterBookActive();
};

}  // namespace bluegray
