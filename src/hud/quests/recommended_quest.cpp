/*
 * Keeps the recommended quest's title and the advisor's portrait current, and turns taps on them
 * into a guide request or the missions window. SetQuest stores the quest that the title, the guide
 * and both metrics then read. Subscriptions held between OnEnable and OnDisable redraw the
 * portrait when the user refreshes and the title when the localization changes. The footer button
 * at the end is independent of the quest: it wires one action and shows or hides a notification
 * bubble.
 */
#include "hud/quests/recommended_quest.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/game.hpp"
#include "model/state/quest_records.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

GameManager* QuestController() {
    return GameManager::HasInstance() ? GameManager::Instance() : nullptr;
}

}  // namespace

UIComponentRecommendedQuest* UIComponentRecommendedQuest::Find() {
    return ServiceLocator::Has<UIComponentRecommendedQuest>()
               ? ServiceLocator::Get<UIComponentRecommendedQuest>()
               : nullptr;
}

void UIComponentRecommendedQuest::Awake() {
    ServiceLocator::Register<UIComponentRecommendedQuest>(this);
    if (Button* b = _button.Get()) b->onClick.AddListener([this] { GuideQuest(); });
    if (Button* b = _advisorButton.Get()) b->onClick.AddListener([this] { OpenCityQuestsWindow(); });
}

void UIComponentRecommendedQuest::OnDestroy() {
    refreshUser_ = {};
    relocalize_ = {};
    // Unregisters only itself: if another instance has registered since, that one must stay
    // findable.
    if (ServiceLocator::Has<UIComponentRecommendedQuest>() &&
        ServiceLocator::Get<UIComponentRecommendedQuest>() == this) {
        ServiceLocator::Unregister<UIComponentRecommendedQuest>();
    }
}

void UIComponentRecommendedQuest::Start() {
    StartRoutine(IStart());
}

// Checks once a frame until the game has loaded, then draws the portrait without waiting for a
// user refresh.
Routine UIComponentRecommendedQuest::IStart() {
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    UpdateAdvisor();
}

void UIComponentRecommendedQuest::OnEnable() {
    refreshUser_ = GameManager::OnRefreshUser.Subscribe([this] { UpdateAdvisor(); });
    // The quest's text is written from the terms at each call: a new term table or language shows
    // at once.
    Localization& localization = Localization::Instance();
    const int listener = localization.AddLocalizeListener([this] { ShowTitle(); });
    // The listener captures this component, so its removal is tied to relocalize_, which both
    // OnDisable and OnDestroy clear.
    relocalize_ = Subscription([listener] { Localization::Instance().RemoveLocalizeListener(listener); });
}

void UIComponentRecommendedQuest::OnDisable() {
    refreshUser_ = {};
    relocalize_ = {};
}

void UIComponentRecommendedQuest::ShowTitle() {
    // The localization can change before the first SetQuest, when there is no quest to describe.
    if (!_cityQuest) return;
    if (Text* title = _missionTitle.Get()) title->text = _cityQuest->GetShortDescription();
}

void UIComponentRecommendedQuest::ToggleVisibility(bool isVisible) {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(isVisible);
}

void UIComponentRecommendedQuest::SetQuest(std::shared_ptr<CityQuest> quest) {
    // A null quest is ignored, so the previous quest and its title stay.
    if (!quest) return;
    _cityQuest = std::move(quest);
    ShowTitle();
}

void UIComponentRecommendedQuest::UpdateAdvisor() {
    const auto& user = Game::Instance().m_User;
    if (!user) return;
    if (Image* advisor = _advisor.Get()) {
        // The sprite name starts with the side's number: a side of value 2 gives
        // "2_advisor_circle".
        advisor->spriteName = std::to_string(static_cast<int>(user->PlayerSide)) + "_advisor_circle";
        advisor->atlasName = "UIAtlas";
    }
}

void UIComponentRecommendedQuest::GuideQuest() {
    // Without a registered helper the tap does nothing and no metric is logged.
    if (!_cityQuest || !ServiceLocator::Has<UIQuestHelper>()) return;
    ServiceLocator::Get<UIQuestHelper>()->QuestGuide(*_cityQuest);
    if (GameManager* controller = QuestController())
        controller->LogMetric("tapRecommendedQuest", {{"questId", _cityQuest->ID}});
}

void UIComponentRecommendedQuest::OpenCityQuestsWindow() {
    if (ServiceLocator::Has<ScreenManager>()) {
        ScreenManager* screens = ServiceLocator::Get<ScreenManager>();
        // Hides the open screens first; after the opening call it would hide the missions window
        // too.
        screens->HideAll();
        Ports::Get<QuestsPort>().OpenMissionsWindow(MissionsTab::Town);
    }
    // The window opens even without a quest, but the metric needs the quest's ID.
    if (GameManager* controller = QuestController(); controller != nullptr && _cityQuest) {
        controller->LogMetric("tapAdvisorAvatar", {{"questId", _cityQuest->ID}});
    }
}

// ---- footer

void FooterButton::Init(std::function<void()> action, bool isAvailable) {
    if (Button* b = _buttonRef.Get()) {
        b->interactable = isAvailable;
        if (action) b->onClick.AddListener(std::move(action));
    }
    // The bubble stays hidden until a count arrives.
    if (SceneObject* bubble = _notificationBubbleRef.Get()) bubble->SetActive(false);
}

// Shows the text as given, so even "0" brings up the bubble; the number overload is the one that
// hides it.
void FooterButton::UpdateNotificationCount(const std::string& count) {
    if (_animation) _animation();
    SceneObject* bubble = _notificationBubbleRef.Get();
    if (bubble == nullptr) return;
    if (Text* text = _text.Get()) text->text = count;
    bubble->SetActive(true);
}

void FooterButton::UpdateNotificationCount(int count) {
    if (_animation) _animation();
    SceneObject* bubble = _notificationBubbleRef.Get();
    if (bubble == nullptr) return;
    // A count of 0 or less hides the bubble and leaves its old text; 1 shows "1".
    if (count < 1) {
        bubble->SetActive(false);
        return;
    }
    if (Text* text = _text.Get()) text->text = std::to_string(count);
    bubble->SetActive(true);
}

}  // namespace bluegray
