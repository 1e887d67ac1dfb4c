/*
 * Runs a tutorial as nested playback: a handler plays a module, the module plays its steps one by
 * one, and completion travels back up through stored callbacks. A step draws its overlay, arms its
 * validate action and polls its condition; ValidateStep is the one way it reports completion, and
 * the module then picks the next step or ends. The handler records the finished module in the
 * settings store and moves along the active sequence, while MainTutorial also records the steps
 * and sets and restores the HUD around a run. Callbacks hold weak references, so one that outlives
 * its scene object does nothing. TutorialManager must already know the player's side and the
 * active tutorial when the first step plays, because the texts and reports read them.
 */
#include "tutorial/modules/tutorial_engine.hpp"

#include <algorithm>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/constants.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "tutorial/modules/tutorial_manager.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::tutorial {

// ---- TutorialAction

void TutorialAction::CallStepValidate() {
    // Nothing is called until executeValidateAction has registered a callback, so an action that
    // fires before its step armed it completes nothing.
    if (validateStepCallback) {
        // A copy: the step's completion may arm this action again and replace the callback.
        auto callback = validateStepCallback;
        callback();
    }
}

// ---- TutorialStep

std::string TutorialStep::SideSuffix() const {
    if (!stepAppearance.AddAdvisorSideSuffix) return std::string();
    const TutorialManager* manager = TutorialManager::Instance();
    // Without a manager the North texts are used as well.
    return manager != nullptr && manager->Side == PlayerSide::South ? "_South" : "_North";
}

void TutorialStep::PlayStep(std::function<void(int)> onCompletion) {
    // Routines of an earlier run end first; otherwise a replayed step would have two polls and an
    // old mask placement working on the new run.
    StopRoutine(play_);
    StopRoutine(poll_);
    StopRoutine(mask_);
    // A step replayed later in the scene's life completes by its condition only when it holds again.
    _isConditionTrue = false;
    stepCompletedCallback = std::move(onCompletion);
    playing_ = true;
    play_ = StartRoutine(IPlayStep());
}

// Fills only texts that are still empty and have a key, so a text set in advance (as the welcome
// step does) is kept, and a text already looked up is not looked up again. With the side flag on,
// a key "K" is looked up as "K_South" or "K_North".
void TutorialStep::SetAppearance() {
    TutorialStepAppearance& a = stepAppearance;
    const std::string suffix = SideSuffix();
    const auto resolve = [&suffix](const std::string& key, std::string& text) {
        if (!key.empty() && text.empty()) text = texts::Term(key + suffix);
    };
    resolve(a.chatBubbleTitleKey, a.ChatBubbleTitle);
    resolve(a.chatBubbleSubtitleKey, a.ChatBubbleSubtitle);
    resolve(a.chatBubbleInfoKey, a.ChatBubbleInfo);
    if (TutorialManager* manager = TutorialManager::Instance()) {
        // Stays empty when the step has no continue button. The closure holds the step weakly,
        // because the overlay may keep it longer than the step lives.
        std::function<void()> onContinue;
        if (a.showContinueButton)
            onContinue = [self = Weak<TutorialStep>(this)] {
                if (TutorialStep* step = self.Get()) step->ValidateStep();
            };
        manager->SetStepDetails(a, std::move(onContinue));
    }
}

// The body runs a frame after PlayStep returns. The order matters: the overlay first, then the
// preparing actions, which may show or find the target, and only then the arming that needs it.
Routine TutorialStep::IPlayStep() {
    co_await NextFrame{};
    SetAppearance();
    for (const auto& action : ExecuteBeforeStart)
        if (TutorialAction* a = action.Get()) a->Execute();
    executeValidateAction();
    if (TutorialManager* manager = TutorialManager::Instance())
        manager->LogTutorialStep(true, -1, false, spawnMonsterAtStart);
    // The condition is checked once the step is armed and reported: a condition that holds at
    // the start would otherwise complete the step before its start report, which then would name
    // the next step.
    poll_ = StartRoutine(ICheckCondition());
}

// Does nothing while the action has no target. That is the normal start for a target created at
// run time: the step plays unarmed until AddDynamicValidateAction supplies the target and comes
// through here again.
void TutorialStep::executeValidateAction() {
    TutorialAction* action = validateAction.Get();
    if (action == nullptr || !action->HasTarget()) return;
    action->Execute();
    action->RegisterValidateCallback([self = Weak<TutorialStep>(this)] {
        if (TutorialStep* step = self.Get()) step->ValidateStep();
    });
    // Arming again restarts the delay, so one placement runs and it measures the latest target.
    StopRoutine(mask_);
    mask_ = StartRoutine(IMaskPlacement());
}

void TutorialStep::AddDynamicValidateAction(SceneObject* target) {
    TutorialAction* action = validateAction.Get();
    if (action == nullptr) return;
    action->SetTarget(target);
    executeValidateAction();
}

Routine TutorialStep::IMaskPlacement() {
    co_await WaitSeconds(kMaskDelay);
    TutorialAction* action = validateAction.Get();
    TutorialManager* manager = TutorialManager::Instance();
    // The step may have completed, or the action or manager gone, during the delay, so they are
    // looked up after the wait and not before it.
    if (action == nullptr || manager == nullptr || !playing_) co_return;
    const Vector3 hand = stepAppearance.handLocalOffset;
    manager->SetMask(stepAppearance.maskShape, action->MaskPosition(), action->MaskRotation(),
                     action->MaskWidth(), action->MaskHeight(), Vector2{hand.x, hand.y});
}

Routine TutorialStep::ICheckCondition() {
    // The first check at once, then one a second, until the step completes or the tutorial ends.
    for (;;) {
        CheckCondition();
        // CheckCondition may just have completed the step; without this test the routine would
        // wait another second for a step that is over.
        if (!playing_) co_return;
        const TutorialManager* manager = TutorialManager::Instance();
        if (manager == nullptr || !manager->IsTutorialActive()) co_return;
        co_await WaitSeconds(kPollInterval);
    }
}

void TutorialStep::CheckCondition() {
    TutorialStepCondition* condition = stepCondition.Get();
    if (condition == nullptr || !playing_ || !condition->TestCondition()) return;
    // Must be set before ValidateStep, which reads it to tell a completion by condition from one
    // by tap or action.
    _isConditionTrue = true;
    ValidateStep();
}

// The first caller wins: playing_ is cleared before anything else runs, so a tap and a poll that
// both arrive, or a finishing action that calls back in, complete the step once.
void TutorialStep::ValidateStep() {
    if (!playing_) return;
    playing_ = false;
    for (const auto& action : ExecuteBeforeFinish)
        if (TutorialAction* a = action.Get()) a->Execute();
    const TutorialStepCondition* condition = stepCondition.Get();
    // The condition's index counts only when the condition itself ended the step. With
    // ContinueWithStepIndex 4, a poll that turns true reports 4, while a press on the target
    // reports -1, the next step.
    const int index = _isConditionTrue && condition != nullptr ? condition->ContinueWithStepIndex : -1;
    // The poll and the mask placement end here, before the module may play this step again.
    StopRoutine(poll_);
    StopRoutine(mask_);
    // The callback is taken out of the member before it is called, since it may play this same
    // step again and PlayStep then stores a new one. Clearing the member afterwards would wipe
    // that new callback.
    auto callback = std::move(stepCompletedCallback);
    stepCompletedCallback = nullptr;
    if (callback) callback(index);
}

// Ends the step without completing it: the callback is dropped, so the module does not advance,
// and the ExecuteBeforeFinish actions do not run. Calling it on a step that is not playing is
// harmless to the sequence.
void TutorialStep::ResetExitState() {
    stepCompletedCallback = nullptr;
    playing_ = false;
    if (TutorialAction* action = validateAction.Get()) action->ResetExitState();
    StopRoutine(mask_);
    StopRoutine(poll_);
    StopRoutine(play_);
}

// Texts with a key are emptied first because the lookup fills only empty ones; texts without a key
// are left alone. This changes the stored texts and does not itself pass them to the overlay.
void TutorialStep::RefreshTexts() {
    TutorialStepAppearance& a = stepAppearance;
    if (!a.chatBubbleTitleKey.empty()) a.ChatBubbleTitle.clear();
    if (!a.chatBubbleSubtitleKey.empty()) a.ChatBubbleSubtitle.clear();
    if (!a.chatBubbleInfoKey.empty()) a.ChatBubbleInfo.clear();
    const std::string suffix = SideSuffix();
    const auto resolve = [&suffix](const std::string& key, std::string& text) {
        if (!key.empty() && text.empty()) text = texts::Term(key + suffix);
    };
    resolve(a.chatBubbleTitleKey, a.ChatBubbleTitle);
    resolve(a.chatBubbleSubtitleKey, a.ChatBubbleSubtitle);
    resolve(a.chatBubbleInfoKey, a.ChatBubbleInfo);
}

// Works on the stored appearance, so it has to run before SetAppearance hands that to the manager.
void WelcomeTutorialStep::SetWelcomeTexts() {
    const TutorialManager* manager = TutorialManager::Instance();
    TutorialStepAppearance& a = stepAppearance;
    const bool mainIntro = manager != nullptr && manager->ABTestType == TutorialABTest::Intro &&
                           dynamic_cast<const MainTutorial*>(manager->ActiveTutorial.Get()) != nullptr;
    if (mainIntro) {
        // The keys go together with the texts: with a key left in place, SetAppearance would see
        // an empty text and fill it again.
        a.ChatBubbleTitle.clear();
        a.chatBubbleTitleKey.clear();
        a.ChatBubbleSubtitle.clear();
        a.chatBubbleSubtitleKey.clear();
        a.ChatBubbleInfo = texts::Term("OnboardingStep1Text1_2019C");
    } else {
        const bool south = manager != nullptr && manager->Side == PlayerSide::South;
        std::string subtitle = texts::Term("OnboardingStep1Text2_2019");
        const std::string name = texts::Term(south ? "SouthSideAdviserName" : "NorthSideAdviserName");
        // 6 is the length of "{NAME}". Only the first occurrence is replaced, and a term without
        // the placeholder is used as it is.
        if (const auto at = subtitle.find("{NAME}"); at != std::string::npos) subtitle.replace(at, 6, name);
        a.ChatBubbleSubtitle = subtitle;
    }
}

// The texts are set before the base call, whose routine shows them a frame later and keeps what is
// already filled.
void WelcomeTutorialStep::PlayStep(std::function<void(int)> onCompletion) {
    SetWelcomeTexts();
    TutorialStep::PlayStep(std::move(onCompletion));
}

// The opposite order to PlayStep: the base call empties and refills texts that have keys, so the
// welcome texts must be written after it or they would be overwritten.
void WelcomeTutorialStep::RefreshTexts() {
    TutorialStep::RefreshTexts();
    SetWelcomeTexts();
}

// ---- TutorialModule

int TutorialModule::GetStepAfterConditions(int currentStep) {
    // Without a condition the passed step is ignored and the module starts at 0: a recorded resume
    // at step 3 takes effect only if the condition returns it.
    TutorialCondition* condition = moduleCondition.Get();
    return condition != nullptr ? condition->TestStartCondition(currentStep) : 0;
}

void TutorialModule::StartModule(int startStepIndex, std::function<void()> onCompletion) {
    const int s = GetStepAfterConditions(startStepIndex);
    // A start index at or past the end means there is nothing left to play, and so does an empty
    // module (0 >= 0). Completion is reported at once, inside this call, without
    // SetModuleAsCompleted or any step report.
    if (s >= StepCount()) {
        if (onCompletion) onCompletion();
        return;
    }
    CurrentStepIndex = std::max(0, s);
    moduleCompletedCallback = std::move(onCompletion);
    PlayStep(CurrentStepIndex, [self = Weak<TutorialModule>(this)](int index) {
        if (TutorialModule* module = self.Get()) module->handleStepCompleted(index);
    });
}

void TutorialModule::PlayStep(int stepNumber, std::function<void(int)> onCompletion) {
    if (stepNumber < 0 || stepNumber >= StepCount()) return;
    if (TutorialStep* step = steps[static_cast<std::size_t>(stepNumber)].Get())
        step->PlayStep(std::move(onCompletion));
}

void TutorialModule::handleStepCompleted(int stepIndex) {
    TutorialManager* manager = TutorialManager::Instance();
    // The handler is told before the index moves on, because it records this index and its report
    // computes the step id from CurrentStepIndex.
    if (manager != nullptr)
        if (TutorialHandler* active = manager->ActiveTutorial.Get())
            active->HandleStepCompleted(CurrentStepIndex);
    // In a module of 5 steps, -1 after step 2 gives 3, and -1 after step 4 gives 5, which ends the
    // module. An explicit index may jump forwards or back; one outside 0 to 4 ends the module too.
    CurrentStepIndex = stepIndex == -1 ? CurrentStepIndex + 1 : stepIndex;
    if (manager != nullptr) manager->HideHandIndicator();
    if (CurrentStepIndex >= 0 && CurrentStepIndex < StepCount()) {
        PlayStep(CurrentStepIndex, [self = Weak<TutorialModule>(this)](int index) {
            if (TutorialModule* module = self.Get()) module->handleStepCompleted(index);
        });
        return;
    }
    SetModuleAsCompleted();
    if (moduleCompletedCallback) {
        // A copy, since the callback goes on to start modules, and starting this one again would
        // replace the function while it runs.
        auto callback = moduleCompletedCallback;
        callback();
    }
}

// ---- TutorialHandler

TutorialModule* TutorialHandler::Module(int index) const {
    if (index < 0 || index >= static_cast<int>(tutorialModules.size())) return nullptr;
    return tutorialModules[static_cast<std::size_t>(index)].Get();
}

// The presence of either key counts; the stored value is not read.
bool TutorialHandler::IsTutorialCompleted() const {
    const Settings& settings = Settings::Instance();
    return settings.HasKey(FinishedTutorialKey()) || settings.HasKey(onboardingCompletedText);
}

int TutorialHandler::GetCompletedModuleIndex() const {
    const Settings& settings = Settings::Instance();
    return settings.HasKey(ModuleKey()) ? static_cast<int>(settings.GetInt(ModuleKey())) : -1;
}

// The store holds the last completed step, so a recorded 2 resumes at 3.
int TutorialHandler::GetCurrentRecordedModuleStep() const {
    const Settings& settings = Settings::Instance();
    return settings.HasKey(StepKey()) ? static_cast<int>(settings.GetInt(StepKey())) + 1 : 0;
}

// Searches the sequence instead of adding 1, because the order has gaps and jumps: in 0, 1, 2, 10,
// 4 the module after 2 is 10 and after 10 comes 4. An index not in the sequence, such as -1 for no
// record, leads to the first module.
int TutorialHandler::GetNextModuleIndex(int moduleIndex) const {
    const std::vector<int> sequence = ActiveSequence();
    if (sequence.empty()) return -1;
    const auto at = std::find(sequence.begin(), sequence.end(), moduleIndex);
    if (at == sequence.end()) return sequence.front();
    // Past the last module (recorded, but not finished): nothing left to play.
    return std::next(at) == sequence.end() ? -1 : *std::next(at);
}

bool TutorialHandler::IsLastModule(int moduleIndex) const {
    const std::vector<int> sequence = ActiveSequence();
    return !sequence.empty() && sequence.back() == moduleIndex;
}

void TutorialHandler::PlayTutorial() {
    if (IsTutorialCompleted()) return;
    if (TutorialActive) FinishTutorial(true);
    TutorialManager* manager = TutorialManager::Instance();
    // Set before any module plays, because step completion and the welcome texts look up the
    // active tutorial through the manager.
    if (manager != nullptr) manager->ActiveTutorial = Weak<TutorialHandler>(this);
    const int completed = GetCompletedModuleIndex();
    const int next = GetNextModuleIndex(completed);
    // Active before the first module plays: a module that is done at once (its condition skips
    // every step) goes on to the next, which handleModuleCompleted does only for an active tutorial.
    TutorialActive = true;
    if (completed >= 0 && next < 0) {
        // The last module was recorded but the finish was not: the tutorial is over.
        FinishTutorial(false);
        return;
    }
    PlayModule(std::max(0, next), GetCurrentRecordedModuleStep());
}

void TutorialHandler::PlayModule(int moduleIndex, int startStep) {
    log::Info("[tutorial] module {} plays from step {}", moduleIndex, startStep);
    // Set before the module starts: one that completes at once calls handleModuleCompleted inside
    // StartModule, and that records this index.
    CurrentModuleIndex = moduleIndex;
    TutorialModule* module = Module(moduleIndex);
    if (module == nullptr) {
        log::Warn("[tutorial] module {} is missing; the tutorial ends", moduleIndex);
        FinishTutorial(false);
        return;
    }
    module->StartModule(startStep, [self = Weak<TutorialHandler>(this)] {
        if (TutorialHandler* handler = self.Get()) handler->handleModuleCompleted();
    });
}

void TutorialHandler::handleModuleCompleted() {
    Settings& settings = Settings::Instance();
    settings.SetInt(ModuleKey(), CurrentModuleIndex);
    // The step record belongs to the module just finished. If it stayed, a restart would offer its
    // index to the next module as the resume step.
    settings.DeleteKey(StepKey());
    if (IsLastModule(CurrentModuleIndex)) {
        FinishTutorial(false);
        return;
    }
    // The module stays recorded, but a tutorial that ended in the meantime does not go on to the
    // next one.
    if (IsTutorialCompleted() || !TutorialActive) return;
    const int next = GetNextModuleIndex(CurrentModuleIndex);
    if (next < 0) {
        FinishTutorial(false);
        return;
    }
    PlayModule(next, 0);
}

// Gives null once a module has run to its end, since its index then equals StepCount.
TutorialStep* TutorialHandler::GetActiveStep() const {
    const TutorialModule* module = Module(CurrentModuleIndex);
    if (module == nullptr || module->CurrentStepIndex < 0 || module->CurrentStepIndex >= module->StepCount())
        return nullptr;
    return module->steps[static_cast<std::size_t>(module->CurrentStepIndex)].Get();
}

// Counts by position in the module list, not by the played sequence, so modules the sequence
// leaves out are counted too and a step's id does not depend on the variant. With modules of 4, 3
// and 5 steps, step index 1 of module 2 has id 4 + 3 + 2 = 9.
int TutorialHandler::GetCurrentStepId() const {
    int id = 0;
    for (int i = 0; i < CurrentModuleIndex && i < static_cast<int>(tutorialModules.size()); ++i)
        if (const TutorialModule* module = Module(i)) id += module->StepCount();
    const std::vector<int> sequence = ActiveSequence();
    if (std::find(sequence.begin(), sequence.end(), CurrentModuleIndex) != sequence.end())
        if (const TutorialModule* module = Module(CurrentModuleIndex)) id += module->CurrentStepIndex + 1;
    return id;
}

void TutorialHandler::SkipTutorial() {
    if (IsTutorialCompleted()) return;
    // Reported before the finish, while the skipped step is still the current one.
    if (TutorialManager* manager = TutorialManager::Instance())
        manager->LogTutorialStep(false, -1, true, false);
    FinishTutorial(false);
}

// ---- MainTutorial

std::vector<int> MainTutorial::BuildTutorialSequence(bool isDsk, bool chapterBookActive) {
    return {0, 1, 2, isDsk ? 10 : 3, 4, 5, chapterBookActive ? 8 : 6, chapterBookActive ? 9 : 7};
}

std::vector<int> MainTutorial::BuildTutorialSequence() {
    // Asked again on each call, so the sequence follows the chapter book's state at that moment
    // and is not fixed when the tutorial starts.
    const bool book = Ports::Get<QuestsPort>().ChapterBookActive();
    return BuildTutorialSequence(ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk(), book);
}

void MainTutorial::PlayTutorial() {
    if (IsTutorialCompleted()) return;
    // A replay ends the running one first, so that its clean-up does not hide the new overlay.
    if (TutorialActive) FinishTutorial(true);
    TutorialManager* manager = TutorialManager::Instance();
    // The city holds still while the tutorial leads.
    if (TutorialManagerGame* game = TutorialManagerGame::Game()) {
        game->TutorialBlockScrollViews();
        game->TutorialBlockPinchZoom();
    }
    const Game& game = Game::Instance();
    // Must come before the base call, whose first step picks its texts by the side. Without a user
    // the side is None, which gets the North texts.
    if (manager != nullptr) manager->Init(game.m_User ? game.m_User->PlayerSide : PlayerSide::None);
    TutorialHandler::PlayTutorial();
    // The base call may have ended the tutorial already, when the last module was recorded but the
    // finish was not. FinishTutorial has then brought the HUD back, and hiding it here would leave
    // it hidden.
    if (TutorialActive) {
        GameManager::isOnboardingActive = true;
        TutorialManagerGame::SetHudHoldersAlpha(0);
        Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(false, false);
    }
}

void MainTutorial::HandleStepCompleted(int finishedModuleStep) {
    // Stored before the manager check, so progress is kept even without a manager.
    Settings::Instance().SetInt(kStepKey, finishedModuleStep);
    TutorialManager* manager = TutorialManager::Instance();
    if (manager == nullptr) return;
    manager->LogTutorialStep(false, GetCurrentStepId(), false, false);
    manager->HideHandIndicator();
}

void MainTutorial::OnBlockerClick() {
    // Every tap sends its report: the server's funnel counts the taps of a stuck player.
    const Game& game = Game::Instance();
    if (TutorialManager* manager = TutorialManager::Instance())
        manager->LogOnboardingBlocker(game.m_User ? game.m_User->Id : 0);
}

// Safe mode ends a run that is about to be replayed: the screen is restored, but no finished key
// is written, so PlayTutorial may start again. Otherwise both keys are written and the tutorial
// counts as completed from then on.
void MainTutorial::FinishTutorial(bool safeMode) {
    log::Info("[tutorial] the main tutorial ends{}", safeMode ? " (safe mode)" : "");
    TutorialManager* manager = TutorialManager::Instance();
    if (manager != nullptr) {
        manager->ResetCameraLayers();
        if (SceneObject* canvas = manager->tutorialCanvasRef.Get()) canvas->SetActive(false);
    }
    // Cuts the step's completion callback, so a late tap or poll cannot advance a tutorial that
    // has ended.
    if (TutorialStep* step = GetActiveStep()) step->ResetExitState();
    TutorialActive = false;
    if (!safeMode) {
        Settings& settings = Settings::Instance();
        settings.SetInt(kFinishedKey, 1);
        settings.SetInt(onboardingCompletedText, 1);
        settings.TrySave();
        Ports::Get<ServicesPort>().TrackAttributionEvent("onboardingCompleted");
        GameManager::isOnboardingActive = false;
    }
    TutorialManagerGame::SetHudHoldersAlpha(1);
    Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(true, false);
    UIWindow::CheckBlockCanvasUI();
    if (TutorialManagerGame* game = TutorialManagerGame::Game()) {
        game->TutorialBlockPinchZoom();
        game->TutorialBlockScrollViews();
    }
    UIWindow::ShowClean(nullptr, true, true);
}

// With all four keys gone nothing counts as completed, the recorded module reads as -1 and the
// step as 0, so the next PlayTutorial begins at the first module. A tutorial that is running is
// not stopped.
void MainTutorial::DeleteTutorialPrefKeys() {
    Settings& settings = Settings::Instance();
    for (const char* key : {kStepKey, kModuleKey, kFinishedKey, onboardingCompletedText})
        if (settings.HasKey(key)) settings.DeleteKey(key);
    if (TutorialManager* manager = TutorialManager::Instance()) manager->HideHandIndicator();
}

}  // namespace bluegray::tutorial
