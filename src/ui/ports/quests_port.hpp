// What the interface and the controller ask of quests and achievements: the chapter-book widget,
// the quest helper's highlight, the achievements load of the game start and the chapter book
// after its rewards. Provided by the quests
// subsystem; without it there is nothing to show or load. Main thread only.
#pragma once

#include "platform/loop/task.hpp"

namespace bluegray {

class QuestsPort {
  public:
    virtual ~QuestsPort() = default;
    virtual void UpdateChapterBookWidgetVisibility(bool /*visible*/, bool /*animate*/) {}
    // Shows or hides the chapter-book widget's arrow (UIChapterBookWidget::SetWidgetArrow).
    virtual void SetChapterBookWidgetArrow(bool /*active*/) {}
    virtual void HideQuestHelperHighlight() {}
    // Loads the achievements; completes at once without the subsystem.
    virtual Task<> LoadAchievements();
    // Moves the chapter book on once the player has closed a chapter's rewards.
    virtual void OnHideChapterRewardPopup() {}
    // Reports the platform achievements of the quests the server counts as completed (after a
    // Google Play Games link).
    virtual void CheckCompletedAchievements() {}
};

}  // namespace bluegray
