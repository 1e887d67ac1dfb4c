// What the interface, the controller and the domains below the quests ask of quests and
// achievements: the chapter-book widget, the quest helper's highlight, the achievements load of the
// game start, the chapter book after its rewards, and the missions window. Provided by the quests
// subsystem; without it there is nothing to show or load. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/loop/task.hpp"

namespace bluegray {

// The missions window's tabs (UIWindowMissions::MissionsTab).
enum class MissionsTab : std::int32_t {
    None = 0,
    Town = 1,
    DailyTasks = 2,
    Commander = 3,
    Alliance = 4,
    Vip = 5
};

// The achievements modal's screens (UIModalAchievements::ScreenTypeSection): the overall points
// and the category tiles, one category's details, and the favourites wall.
enum class AchievementsScreen : std::int32_t { Default = 0, DefaultDetails = 1, Wall = 2 };

class PlayerProfile;
class SceneObject;

class QuestsPort {
  public:
    virtual ~QuestsPort() = default;
    virtual void UpdateChapterBookWidgetVisibility(bool /*visible*/, bool /*animate*/) {}
    // Shows or hides the chapter-book widget's arrow (UIChapterBookWidget::SetWidgetArrow).
    virtual void SetChapterBookWidgetArrow(bool /*active*/) {}
    // UIChapterBookWidget::UpdateWidgetAdvisor, while the chapter book is active: the widget's
    // adviser portrait follows the player's side.
    virtual void UpdateChapterBookWidgetAdvisor() {}
    // Whether the chapter-book widget is shown with its arrow (UIChapterBookWidget::IsArrowActive).
    virtual bool IsChapterBookWidgetArrowActive() const { return false; }
    // Game::IsChapterBookActive: whether the chapter book runs (the main tutorial's sequence).
    virtual bool ChapterBookActive() const { return false; }
    virtual void HideQuestHelperHighlight() {}
    // Loads the achievements; completes at once without the subsystem.
    virtual Task<> LoadAchievements();
    // Moves the chapter book on once the player has closed a chapter's rewards.
    virtual void OnHideChapterRewardPopup() {}
    // Reports the platform achievements of the quests the server counts as completed (after a
    // Google Play Games link).
    virtual void CheckCompletedAchievements() {}
    // "Window - Missions" on its tab; None keeps the tab the window would open on.
    virtual void OpenMissionsWindow(MissionsTab /*tab*/) {}
    // Whether the missions window is in the scene and shown.
    virtual bool IsMissionsWindowShown() const { return false; }
    // Opens "Modal - Achievements" over the current screen on `screen`: the player's own
    // achievements, or (guest) the favourites and completed counts of `profile`.
    virtual void OpenAchievements(bool /*guest*/, AchievementsScreen /*screen*/,
                                  std::shared_ptr<PlayerProfile> /*profile*/) {}
    // A profile's favourite achievement slots, a row centred at (x, y) under `parent`; none
    // without the subsystem.
    virtual SceneObject* BuildAchievementPreview(SceneObject& /*parent*/, float /*x*/, float /*y*/) {
        return nullptr;
    }
    // Shows on that row the favourites of the shown profile: the own (following their changes) or,
    // for a guest, the profile's; hidden while achievements are switched off.
    virtual void SetAchievementPreview(SceneObject& /*preview*/, bool /*guest*/,
                                       std::shared_ptr<PlayerProfile> /*profile*/) {}
};

}  // namespace bluegray
