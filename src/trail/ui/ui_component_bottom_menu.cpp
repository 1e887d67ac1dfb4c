/*
 * Turns presses on the trail screen's lower buttons into page changes and metrics, and keeps the
 * map button's pressable state in step with the landmark ahead. Awake attaches the press handlers,
 * while the trail and event subscriptions live from OnEnable to OnDisable and feed OnRefresh. A
 * map request runs as a routine that reads the page's visibility, pushes or pops the page, and
 * then sets the button by the same landmark test a refresh uses. The view is looked up again for
 * each request, and steps that need an absent object are skipped.
 */
#include "trail/ui/ui_component_bottom_menu.hpp"

#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/widgets/page_container.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/ui/ui_vt_trail_map.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {

namespace {

// False as well when no trail or landmark event is loaded, so the map button stays pressable then.
bool LandmarkAheadLocked() {
    const GameData& data = GameData::Instance();
    return data.ActiveTrail && data.ActiveTrail->LandmarkEvent && data.ActiveTrail->LandmarkEvent->IsLocked();
}

// Null when the view is not registered and also when its page reference is empty, so callers test
// the result.
UIVTTrailMap* MapPage() {
    VeldUIView* view = ServiceLocator::Has<VeldUIView>() ? ServiceLocator::Get<VeldUIView>() : nullptr;
    return view != nullptr ? view->_mapPage.Get() : nullptr;
}

// The trail view's page stack, where the map page is pushed.
PageContainer* Pages() {
    VeldUIView* view = ServiceLocator::Has<VeldUIView>() ? ServiceLocator::Get<VeldUIView>() : nullptr;
    return view != nullptr ? view->_pageContainer.Get() : nullptr;
}

void LogMapMetric(const char* state) {
    JsonObject parameters;
    parameters["action"] = "tap";
    parameters["state"] = state;
    if (StartSceneManager* start = FindObjectOfType<StartSceneManager>(true))
        start->LogMetric("veldtrekMapButton", parameters);
}

}  // namespace

void UIComponentBottomMenu::Awake() {
    // The first menu to awake keeps the slot; OnDestroy relies on this and frees the slot only for
    // its holder.
    if (!ServiceLocator::Has<UIComponentBottomMenu>()) ServiceLocator::Register<UIComponentBottomMenu>(this);
    if (ScaleButton* map = _mapButton.Get()) map->onClick.AddListener([this] { ToggleVeldMap(false); });
    if (ScaleButton* fort = _fortButton.Get()) fort->onClick.AddListener([this] { LoadMainGame(); });
}

void UIComponentBottomMenu::OnEnable() {
    // The fort button is decided here, not by a subscription: a key stored while the menu is
    // enabled takes effect at the next enable or direct call.
    CheckIfVeldTransitionEnabled();
    trailUpdated_ = GameData::OnCurrentTrailUpdated.Subscribe([this] { OnRefresh(); });
    eventUpdated_ = GameData::OnActiveEventUpdated.Subscribe([this] { OnRefresh(); });
}

void UIComponentBottomMenu::OnDisable() {
    trailUpdated_.Dispose();
    eventUpdated_.Dispose();
}

void UIComponentBottomMenu::OnRefresh() {
    // Shows the button again even after ToggleMapButtonShown(false), since a refresh passes true
    // for its visibility.
    ToggleMapButton(true, !LandmarkAheadLocked());
}

void UIComponentBottomMenu::ToggleVeldMap(bool forceShow) {
    // The test has to come before the routine starts: the routine knows nothing of forcing and
    // would close a visible page.
    if (forceShow)
        if (const UIVTTrailMap* page = MapPage(); page != nullptr && page->IsVisible()) return;
    StartRoutine(RunToggleVeldMap());
}

Routine UIComponentBottomMenu::RunToggleVeldMap() {
    if (ScaleButton* map = _mapButton.Get()) map->ToggleLoadingIndicator(true);
    UIVTTrailMap* page = MapPage();
    PageContainer* pages = Pages();
    if (page != nullptr && page->IsVisible()) {
        LogMapMetric("close");
        // Pop names no page, so it is used only when the map is on top; otherwise the map alone is
        // switched off and the stack is left as it is.
        if (pages != nullptr && pages->Top() == &page->Object())
            co_await pages->Pop(/*playAnimation=*/true);
        else
            page->Object().SetActive(false);
    } else if (page != nullptr) {
        LogMapMetric("open");
        if (pages != nullptr)
            co_await pages->Push(page->Object(), /*playAnimation=*/true);
        else
            page->Object().SetActive(true);
    }
    // Real time: the open map stops the game's clock.
    co_await WaitRealtime{0};
    // The weak reference is read again because the button may have gone during the waits above.
    if (ScaleButton* map = _mapButton.Get()) map->ToggleLoadingIndicator(false);
    // The landmark is tested afresh, as it may have changed during the page animation. Without a
    // map page both branches are skipped and the button simply gets its normal state back.
    ToggleMapButton(true, !LandmarkAheadLocked());
}

void UIComponentBottomMenu::ToggleMapButton(bool isActive, bool interactable) {
    views::Show(_mapButton, isActive);
    if (ScaleButton* map = _mapButton.Get()) map->SetInteractable(interactable);
}

void UIComponentBottomMenu::ToggleMapButtonShown(bool isActive) {
    views::Show(_mapButton, isActive);
}

void UIComponentBottomMenu::SetMapButtonCaption(const char* termKey) {
    if (ScaleButton* map = _mapButton.Get())
        if (Text* caption = views::Caption(map)) caption->text = texts::Term(termKey);
}

void UIComponentBottomMenu::OnDestroy() {
    if (ServiceLocator::Has<UIComponentBottomMenu>() && ServiceLocator::Get<UIComponentBottomMenu>() == this)
        ServiceLocator::Unregister<UIComponentBottomMenu>();
}

void UIComponentBottomMenu::CheckIfVeldTransitionEnabled() {
    // Only the presence of the key counts; the value stored under it is not read.
    ToggleFortButton(SecurePreferences::Instance().HasKey("VeldTransitionEnabled"));
}

void UIComponentBottomMenu::ToggleFortButton(bool shown) {
    views::Show(_fortButton, shown);
}

void UIComponentBottomMenu::LoadMainGame() {
    JsonObject parameters;
    parameters["action"] = "tap";
    if (StartSceneManager* start = FindObjectOfType<StartSceneManager>(true))
        start->LogMetric("veldtrekFortButton", parameters);
    if (ServiceLocator::Has<VeldtrekManager>()) ServiceLocator::Get<VeldtrekManager>()->ExitTrail(false);
    if (SoundManager* sound = SoundManager::Existing()) sound->PlayInGameMusic();
}

SceneObject* UIComponentBottomMenu::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Bottom Menu", &parent, {1080, 200});
    AnchorToBottom(*root, 100);
    auto* menu = root->AddComponent<UIComponentBottomMenu>();
    // Four buttons side by side: the fort, the stash, the travel log and the map.
    const auto button = [root](const char* name, float x, TermKey caption) {
        auto* made = MakeButton<ScaleButton>(name, root, {250, 140}, {x, 0}, caption);
        if (Image* image = made->Object().GetComponent<Image>()) image->color = Color{0.36f, 0.2f, 0.1f, 1};
        if (Text* text = Caption(made)) text->color = Color::White();
        return Weak<ScaleButton>(made);
    };
    // The centres are 270 apart and the buttons 250 wide, which leaves gaps of 20. The row runs
    // from -530 to 530 and so fits the root's 1080.
    menu->_fortButton = button("Fort", -405, TermKey{"VeldtrekFortButton"});
    menu->_stashButton = button("Stash", -135, TermKey{"VeldtrekStashButton"});
    menu->_travelLogButton = button("Travel Log", 135, TermKey{"VeldtrekTravelLogButton"});
    // The map button's caption changes with the map (to the trail and back): set by code.
    menu->_mapButton = button("Map", 405, TermKey{"GoToMapButton"});
    return root;
}

}  // namespace bluegray::ZOLT::Veldtrek
