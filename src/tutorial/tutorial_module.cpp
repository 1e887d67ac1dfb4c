#include "tutorial/tutorial_module.hpp"

#include <string>

#include "foundation/text/player_side.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/guides/interface_guide.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "tutorial/intro/intro_scene.hpp"
#include "tutorial/modules/main_tutorial_scene.hpp"
#include "tutorial/modules/tutorial_manager.hpp"
#include "tutorial/side/player_side_choice.hpp"
#include "tutorial/side/ui_modal_choose_player_side.hpp"
#include "tutorial/side/ui_modal_choose_player_side_fullscreen.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray {
namespace {

using tutorial::GameTutorial;

// "onboardingType": the variant, Intro for an unknown one, NoIntro in the product where IsEbf
// holds. Without the key the variant stays as it was.
void ReadOnboardingType(tutorial::TutorialAnswers& answers, const LoginValue& value) {
    const JsonNode& node = value.Value();
    if (!node.is_number())
        throw LoginShapeError(std::string("expected a number, found ") + JsonKindName(node));
    const std::int32_t type = node.is_double() ? static_cast<std::int32_t>(node.get_double())
                                               : static_cast<std::int32_t>(node.to_number<std::int64_t>());
    answers.SetTutorialType(static_cast<std::int32_t>(
        GameTutorial::VariantOf(type, ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf())));
}

// The facade lives on the interface root beside the HUD, once per interface; so does the main
// scene's module tutorial for the variants that name the hand (the scene holds it; nothing plays
// it: the facade leads every variant).
void PlaceGameTutorial(MainUIView& hud, tutorial::TutorialAnswers& answers) {
    SceneObject* root = hud.Object().Parent();
    if (root == nullptr || root->Find(GameTutorial::kObjectName) != nullptr) return;
    if (answers.HoldsMainTutorial()) tutorial::PlaceMainTutorial(*root, answers.TutorialType());
    GameTutorial* facade = GameTutorial::Build(*root);
    facade->_hud = Weak<SceneObject>(&hud.Object());
    if (const auto type = answers.TutorialType()) facade->SetTutorialType(*type);
    if (!answers.TakePendingStart()) return;
    facade->StartGameTutorial();
}

// The onboarding holder with its quest guides, and the interface manager's guide graph beside it.
void PlaceOnboardingHolder(MainUIView& hud) {
    SceneObject* root = hud.Object().Parent();
    if (root == nullptr || root->Find(tutorial::UIOnboardingHolder::kObjectName) != nullptr) return;
    tutorial::UIOnboardingHolder* holder = tutorial::UIOnboardingHolder::Build(*root);
    holder->Object().AddComponent<tutorial::InterfaceGuide>();
}

}  // namespace

void TutorialModule::Install(DomainContext& context) {
    context.Provide<TutorialPort, military::MilitaryTutorialPort>(answers_);
    tutorial::TutorialAnswers* answers = &answers_;
    context.ReadLoginData({
        {"onboardingType", login_places::player::OnboardingType,
         [answers](const LoginValue& value) { ReadOnboardingType(*answers, value); }},
    });
    context.RegisterScreens({
        {tutorial::UIModalChoosePlayerSide::kScreenName, &tutorial::UIModalChoosePlayerSide::Build,
         ScreenPlacement::MainScene},
        {tutorial::UIModalChoosePlayerSideFullscreen::kScreenName,
         &tutorial::UIModalChoosePlayerSideFullscreen::Build, ScreenPlacement::MainScene},
    });
    context.Keep(MainUIView::Created.Subscribe([answers](MainUIView& hud) {
        PlaceGameTutorial(hud, *answers);
        PlaceOnboardingHolder(hud);
    }));
    // The game treats an advanced player's tutorial as over from the start (TutorialAnswers), so the
    // start routine that finishes it and writes its key runs here.
    context.Keep(context.Lifecycle().GameStarted.Subscribe([] {
        GameTutorial* facade = GameTutorial::Instance();
        if (facade != nullptr && !tutorial::GameTutorialSteps::IsTutorialCompleted() &&
            GameTutorial::IsAdvancedPlayer(false))
            facade->StartGameTutorial();
    }));
    // The older onboarding panels greet a player who is past the city tutorial (an advanced
    // player's was finished just above), once the game has started.
    context.Keep(context.Lifecycle().GameStarted.Subscribe([answers] {
        const Game& game = Game::Instance();
        if (!game.m_User || game.m_User->PlayerSide == PlayerSide::None || !answers->IsTutorialCompleted())
            return;
        if (tutorial::UIOnboardingHolder* holder = tutorial::UIOnboardingHolder::Instance())
            holder->ShowNextOnboarding();
    }));
    tutorial::intro::InstallIntro(context);
    context.Keep(context.Lifecycle().Reset.Subscribe([answers] {
        tutorial::PlayerSideChoice::Reset();
        answers->TakePendingStart();
    }));
}

}  // namespace bluegray
