/*
 * Draws the current chapter on the HUD and decides when its arrow nudges the player. Enabling the
 * widget, new chapter data and a language change lead to SetWidget, which restarts one redraw
 * routine; that routine waits for the game to load, settles visibility, then fills the texts and
 * sets the arrow. Hiding the arrow with nothing to collect starts a reminder that brings it back
 * later. Both routines and the data subscription end when the widget is disabled, while the
 * language listener stays until it is destroyed.
 */
#include "quests/ui/ui_chapter_book_widget.hpp"

#include <string>

#include "city/ports/city_buildings_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "quests/chapters/chapter_book.hpp"
#include "quests/ports/quests_windows.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr std::int32_t kChapterCastleType = 1;

// Holds the widget weakly, so Find returns null once it is destroyed and this entry does not keep
// it alive.
Weak<UIChapterBookWidget>& WidgetLive() {
    static Weak<UIChapterBookWidget> live;
    return live;
}

std::int32_t CastleLevel() {
    return Ports::Get<CityBuildingsPort>().GetBuildingLevel(kChapterCastleType);
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty string matches at every position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

UIChapterBookWidget* UIChapterBookWidget::Find() {
    return WidgetLive().Get();
}

void UIChapterBookWidget::Awake() {
    WidgetLive() = Weak<UIChapterBookWidget>(this);
    // The title and number are made of terms: a new term table or language redraws them.
    Weak<UIChapterBookWidget> self(this);
    // This listener also runs while the widget is hidden, hence the check for an active object; a
    // hidden widget redraws in OnEnable anyway.
    _localizeListener = Localization::Instance().AddLocalizeListener([self] {
        UIChapterBookWidget* widget = self.Get();
        if (widget != nullptr && widget->Object().ActiveInHierarchy()) widget->SetWidget();
    });
}

void UIChapterBookWidget::OnEnable() {
    Weak<UIChapterBookWidget> self(this);
    _onData = GameManager::UpdateChapterBookData.Subscribe([self] {
        if (UIChapterBookWidget* widget = self.Get()) widget->SetWidget();
    });
    SetWidget();
}

void UIChapterBookWidget::OnDisable() {
    _onData.Dispose();
    _bugUserReferenceRoutine.Stop();
    _redraw.Stop();
    // Hides the arrow directly rather than through SetWidgetArrow, whose hiding path can start a
    // new reminder.
    views::Show(_arrow, false);
}

void UIChapterBookWidget::OnDestroy() {
    // -1 means that Awake registered no listener. The live entry is cleared just when it still
    // points here, so a widget that has replaced this one stays findable.
    if (_localizeListener >= 0) Localization::Instance().RemoveLocalizeListener(_localizeListener);
    if (WidgetLive().Get() == this) WidgetLive() = Weak<UIChapterBookWidget>();
}

void UIChapterBookWidget::SetWidget() {
    // Several triggers may come before the game is loaded; stopping the earlier routine leaves one
    // waiting redraw instead of several.
    _redraw.Stop();
    _redraw = StartRoutine(SetWidgetRoutine());
}

Routine UIChapterBookWidget::SetWidgetRoutine() {
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    // Comes before the drawing because it can hide the widget, and the rest is of use only on a
    // visible one.
    Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(true, false);
    // Hidden by it (the book is done): nothing more to draw.
    if (!Object().ActiveInHierarchy()) co_return;
    const quests::ChapterBook* chapter = quests::ChapterBooks::Current();
    if (chapter == nullptr) co_return;
    UpdateWidgetAdvisor();
    // Finished tasks count whether or not their reward was claimed: 2 completed and 1 claimed out
    // of 6 give "[3/6]". The title is escaped so that markup characters in it show as text.
    const int done =
        chapter->GetChapterBookCompletedTasksCount() + chapter->GetChapterBookClaimedTasksCount();
    views::SetText(_chapterTitleLabel, Utils::EscapeRichText(chapter->GetChapterBookTitle()) + " [" +
                                           std::to_string(done) + "/" +
                                           std::to_string(chapter->GetChapterBookAllTasksCount()) + "]");
    views::SetText(_chapterNoLabel, ReplaceAll(texts::Term("ChapterBookChapterNumber"), "{CHAPTER_NUMBER}",
                                               std::to_string(chapter->ID)));
    // From index 3 on, a redraw no longer shows the arrow even if something can be collected.
    // Passing false may start the reminder, depending on the tasks and the castle level.
    SetWidgetArrow(HasCollectableTasks() && Game::Instance().CurrentChapterBookIndex < 3);
}

void UIChapterBookWidget::UpdateWidgetAdvisor() {
    const auto& user = Game::Instance().m_User;
    if (!user) return;
    const auto side = static_cast<int>(user->PlayerSide);
    // Side 0 keeps the picture already there; side 2, for example, selects "2_advisor_circle".
    if (side == 0) return;
    if (Image* advisor = _advisorImage.Get()) advisor->spriteName = std::to_string(side) + "_advisor_circle";
}

// True in two cases: a task is completed but unclaimed, or every task is claimed while the chapter
// itself is not. One claimed and one unfinished task give false; an empty list counts as all
// claimed, so the chapter's own flag decides. False during the tutorial.
bool UIChapterBookWidget::HasCollectableTasks() {
    const quests::ChapterBook* chapter = quests::ChapterBooks::Current();
    if (chapter == nullptr || Ports::Get<TutorialPort>().IsTutorialActive()) return false;
    bool allClaimed = true;
    for (const auto& task : chapter->DisplayChapterBookTasks()) {
        if (task->TaskIsCompleted && !task->TaskIsClaimed) return true;
        allClaimed = allClaimed && task->TaskIsClaimed;
    }
    return allClaimed && !chapter->IsChapterCompletedAndClaimed;
}

bool UIChapterBookWidget::IsArrowActive() const {
    const SceneObject* arrow = _arrow.Get();
    return arrow != nullptr && arrow->ActiveSelf();
}

void UIChapterBookWidget::SetWidgetArrow(bool isActive) {
    views::Show(_arrow, isActive);
    // No reminder starts while something can be collected or the widget is hidden.
    if (!isActive && !HasCollectableTasks() && Object().ActiveInHierarchy()) BugUserForInput();
}

void UIChapterBookWidget::BugUserForInput() {
    // Returning here leaves a countdown that is already running alone; past this line the
    // countdown starts again from zero.
    if (CastleLevel() > kBugUserFortMaxLevel || Ports::Get<TutorialPort>().IsTutorialActive()) return;
    _bugUserReferenceRoutine.Stop();
    _bugUserReferenceRoutine = StartRoutine(Reminder());
}

Routine UIChapterBookWidget::Reminder() {
    for (int second = 0; second < kReminderSeconds; ++second) co_await WaitSeconds{1.0};
    const auto idle = [] {
        return !GameManager::isOnboardingActive && !GameManager::isGuideActive &&
               Ports::Get<GameControllerPort>().IsCityViewActive();
    };
    // The countdown is over, but the arrow waits for a moment when the city is in view and no
    // onboarding or guide runs.
    co_await WaitUntil(idle);
    // Read again because the castle may have grown during the wait: hidden at level 3 and upgraded
    // to 4 since, the arrow stays hidden.
    if (CastleLevel() <= kBugUserFortMaxLevel) views::Show(_arrow, true);
}

void UIChapterBookWidget::OnClickWidget() {
    screen_opener::Open(quests_screens::ChapterBook, false);
    SetWidgetArrow(false);
    const quests::ChapterBook* chapter = quests::ChapterBooks::Current();
    GameManager* controller = GameManager::Instance();
    // The tap opens the book and hides the arrow in either case; just the metric needs both a
    // chapter and a game manager.
    if (chapter != nullptr && controller != nullptr)
        controller->LogMetric("chapterBook", JsonObject{{"chapterBookNumber", std::to_string(chapter->ID)},
                                                        {"chapterBookTrigger", "chapterBookWidget"}});
}

UIChapterBookWidget* UIChapterBookWidget::Build(SceneObject& hud) {
    using namespace views;
    // Bottom left above the menu, the recommended quest's place, which it takes while it shows.
    SceneObject* object = MakeRect("Chapter Book", &hud, {420, 110}, {220, 260});
    auto* rect = object->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = Vector2{0, 0};
    // Inactive until its parts are bound, so that OnEnable cannot draw on missing labels.
    object->SetActive(false);
    object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    Image* background = object->AddComponent<Image>();
    background->spriteName = "chapter_book_widget";
    background->color = Color{0.1f, 0.12f, 0.2f, 0.9f};
    Button* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    Image* advisor = Picture("Advisor", object, {100, 100}, {-155, 0}, "0_advisor_circle");
    Text* number = Label("Chapter Number", object, {300, 36}, {55, 28}, 24);
    number->alignment = Text::Alignment::Left;
    Text* title = Label("Title", object, {300, 50}, {55, -18}, 28);
    title->alignment = Text::Alignment::Left;
    FitCaption(*title);
    // Set again after FitCaption, so the title is left aligned whatever alignment that call
    // leaves.
    title->alignment = Text::Alignment::Left;
    SceneObject* arrow = MakeRect("Arrow", object, {70, 70}, {250, 0});
    arrow->AddComponent<Image>()->spriteName = "tutorial_arrow";
    // The arrow takes no taps itself, so it does not block what lies under it.
    arrow->GetComponent<Image>()->raycastTarget = false;
    arrow->SetActive(false);

    auto* widget = object->AddComponent<UIChapterBookWidget>();
    widget->_button = Weak<Button>(button);
    widget->_advisorImage = Weak<Image>(advisor);
    widget->_chapterNoLabel = Weak<Text>(number);
    widget->_chapterTitleLabel = Weak<Text>(title);
    widget->_arrow = Weak<SceneObject>(arrow);
    // Set here as well as in Awake, so Find can return the widget before it has first been shown.
    WidgetLive() = Weak<UIChapterBookWidget>(widget);
    Weak<UIChapterBookWidget> self(widget);
    button->onClick.AddListener([self] {
        if (UIChapterBookWidget* live = self.Get()) live->OnClickWidget();
    });
    return widget;
}

}  // namespace bluegray
