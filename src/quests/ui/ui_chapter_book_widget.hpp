// The chapter book's widget on the main HUD ("Chapter Book"): the chapter's number, its title with
// the task progress ("<title> [3/6]"), the adviser of the player's side, and an arrow that nudges
// a new player towards a claimable task or chest. A tap opens "Modal - Chapter Book".
//
// Points of attention:
// - Active exactly while the chapter book is (QuestsAnswers::UpdateChapterBookWidgetVisibility);
//   the HUD's recommended quest takes its place once the book is done.
// - The arrow, once hidden, comes back after 30 seconds (the reminder) while the castle is at
//   level 3 or below, the city view shows and no guide or onboarding runs.
// Main thread only.
#pragma once

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;

class UIChapterBookWidget final : public Component {
  public:
    static constexpr int kBugUserFortMaxLevel = 3;
    static constexpr int kReminderSeconds = 30;

    Weak<Text> _chapterNoLabel;
    Weak<Text> _chapterTitleLabel;
    Weak<Button> _button;
    Weak<Image> _advisorImage;
    Weak<SceneObject> _arrow;

    void SetWidget();
    void SetWidgetArrow(bool isActive);
    bool IsArrowActive() const;
    void UpdateWidgetAdvisor();
    static bool HasCollectableTasks();
    void BugUserForInput();
    void OnClickWidget();

    static UIChapterBookWidget* Find();
    // Built hidden under the HUD, where the recommended quest sits.
    static UIChapterBookWidget* Build(SceneObject& hud);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine SetWidgetRoutine();
    Routine Reminder();
    Subscription _onData;
    RoutineHandle _redraw;
    RoutineHandle _bugUserReferenceRoutine;
    int _localizeListener = -1;
};

}  // namespace bluegray
