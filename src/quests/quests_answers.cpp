/*
 * Forwards quest requests from the rest of the game to the quest windows, the quest helper, the
 * chapter book and the achievements, holding no state of its own here. Scene widgets are looked up
 * afresh on every call, so a request that finds none is dropped and not replayed later. The
 * chapter-book calls share one query, IsChapterBookActive, which also switches the HUD's
 * recommended quest and so is more than a plain getter.
 */
#include "quests/quests_answers.hpp"

#include <utility>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "quests/achievements/achievement_operations.hpp"
#include "quests/chapters/chapter_book.hpp"
#include "quests/collection/quest_collection.hpp"
#include "quests/helper/ui_quest_helper.hpp"
#include "quests/ports/quests_windows.hpp"
#include "quests/ui/achievements/ui_achievement_preview.hpp"
#include "quests/ui/achievements/ui_modal_achievements.hpp"
#include "quests/ui/ui_chapter_book_widget.hpp"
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

void QuestsAnswers::OpenAchievements(bool guest, AchievementsScreen screen,
                                     std::shared_ptr<PlayerProfile> profile) {
    achievements::Open(guest, screen, std::move(profile));
}

SceneObject* QuestsAnswers::BuildAchievementPreview(SceneObject& parent, float x, float y) {
    return &UIAchievementPreview::Build(parent, x, y)->Object();
}

void QuestsAnswers::SetAchievementPreview(SceneObject& preview, bool guest,
                                          std::shared_ptr<PlayerProfile> profile) {
    // The preview travels as a bare scene object, so its component is looked up again here; an
    // object without one is left alone.
    if (auto* slots = preview.GetComponent<UIAchievementPreview>()) slots->Set(guest, std::move(profile));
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

// Static, so it can be asked without an instance. Past the controller check, every call writes to
// the HUD, even when the answer is false.
bool QuestsAnswers::IsChapterBookActive() {
    // Outside the main scene (no controller) nothing happens.
    if (GameManager::Instance() == nullptr) return false;
    // This first setting is the one that stands when the next check finds no chapters or no
    // current chapter.
    Ports::Get<HudPort>().ToggleRecommendedQuest(!Ports::Get<TutorialPort>().IsTutorialActive());
    if (quests::ChapterBooks::Count() == 0 || quests::ChapterBooks::Current() == nullptr) return false;
    // The book stays active until the last chapter's chest is claimed.
    const bool active = quests::ChapterBooks::BookActive();
    Ports::Get<HudPort>().ToggleRecommendedQuest(!active);
    return active;
}

// A forced hide ignores isActive and never asks the book. Otherwise both must agree: isActive true
// with a finished book gives true && false, so the widget hides.
void QuestsAnswers::UpdateChapterBookWidgetVisibility(bool isActive, bool forceHide) {
    UIChapterBookWidget* widget = UIChapterBookWidget::Find();
    if (forceHide) {
        if (widget != nullptr) widget->Object().SetActive(false);
        Ports::Get<HudPort>().ToggleRecommendedQuest(true);
        return;
    }
    // Asked before isActive is looked at: folded into the && below, the call would be skipped for
    // a missing widget or a false isActive, and the HUD would not be switched.
    const bool active = IsChapterBookActive();
    if (widget != nullptr) widget->Object().SetActive(isActive && active);
}

void QuestsAnswers::UpdateChapterBookWidgetAdvisor() {
    if (!IsChapterBookActive()) return;
    if (UIChapterBookWidget* widget = UIChapterBookWidget::Find()) widget->UpdateWidgetAdvisor();
}

// An arrow request made while the widget is hidden is lost, so set it after showing the widget.
void QuestsAnswers::SetChapterBookWidgetArrow(bool active) {
    UIChapterBookWidget* widget = UIChapterBookWidget::Find();
    if (widget != nullptr && widget->Object().ActiveInHierarchy()) widget->SetWidgetArrow(active);
}

bool QuestsAnswers::IsChapterBookWidgetArrowActive() const {
    const UIChapterBookWidget* widget = UIChapterBookWidget::Find();
    return widget != nullptr && widget->Object().ActiveInHierarchy() && widget->IsArrowActive();
}

void QuestsAnswers::OnHideChapterRewardPopup() {
    quests::QuestCollection::OnHideChapterRewardPopup();
}

// The task is handed on without being awaited here; its completion is the caller's to follow.
Task<> QuestsAnswers::LoadAchievements() {
    return quests::AchievementOperations::LoadAchievements();
}

void QuestsAnswers::CheckCompletedAchievements() {
    quests::AchievementOperations::CheckCompletedAchievments();
}

}  // namespace bluegray
