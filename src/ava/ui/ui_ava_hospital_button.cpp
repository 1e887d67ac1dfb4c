/*
 * Shows or hides the map's hospital button and opens the hospital on a tap. Awake records the
 * button as the one Find returns and hides it; OnEnable then starts a check that sets the
 * visibility once the game has loaded. Visibility is the canvas's enabled flag, while the object
 * stays active so that the check can run.
 */
#include "ava/ui/ui_ava_hospital_button.hpp"

#include "city/ports/city_hospital_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

Weak<UIAvAHospitalButton>& TheAvAHospitalButton() {
    static Weak<UIAvAHospitalButton> button;
    return button;
}

}  // namespace

UIAvAHospitalButton* UIAvAHospitalButton::Find() {
    return TheAvAHospitalButton().Get();
}

bool UIAvAHospitalButton::HasInjuredTroops() {
    // A missing value, one that is not an object and an empty object all count as no injured
    // troops.
    const auto& injured = Game::Instance().UserAvAInjuredTroops;
    return injured && injured->is_object() && !injured->as_object().empty();
}

void UIAvAHospitalButton::Awake() {
    TheAvAHospitalButton() = Weak<UIAvAHospitalButton>(this);
    ToggleVisibility(false);
    if (Button* button = _button.Get()) button->onClick.AddListener([] { OpenHospital(); });
}

void UIAvAHospitalButton::OnDestroy() {
    // Cleared only if the entry is still this button's, so destroying an old button after a new
    // one woke does not lose the new one.
    if (TheAvAHospitalButton().Get() == this) TheAvAHospitalButton() = {};
}

void UIAvAHospitalButton::OpenHospital() {
    Ports::Get<CityHospitalPort>().OpenAvAHospital();
}

void UIAvAHospitalButton::ToggleVisibility(bool isVisible) {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(isVisible);
}

bool UIAvAHospitalButton::IsVisible() const {
    const Canvas* canvas = _canvas.Get();
    return canvas != nullptr && canvas->Enabled();
}

void UIAvAHospitalButton::CheckTroops() {
    // Stopping first keeps a single check running. On an inactive object none starts, and OnEnable
    // does it later.
    check_.Stop();
    if (Object().ActiveInHierarchy()) check_ = StartRoutine(Check());
}

void UIAvAHospitalButton::OnEnable() {
    CheckTroops();
}

void UIAvAHospitalButton::OnDisable() {
    check_.Stop();
}

Routine UIAvAHospitalButton::Check() {
    co_await WaitUntil{[] { return Game::Instance().GameLoaded; }};
    const Game& game = Game::Instance();
    const bool healing = game.AvAHealTimer && game.AvAHealTimer->TimeLeft() > 0;
    // Without an event the button hides, even if a heal is still running or troops are injured.
    ToggleVisibility(game.AvAEvent != nullptr && (healing || HasInjuredTroops()));
}

UIAvAHospitalButton* BuildAvAHospitalButton(SceneObject& mapLayer) {
    // Above the HUD's march button, which the map shows too: both may be on at once.
    SceneObject* object = views::MakeRect("AvA Hospital Button", &mapLayer, {130, 130}, {100, 730});
    object->SetActive(false);  // wired before it wakes
    auto* rect = object->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    auto* canvas = object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    Image* background = object->AddComponent<Image>();
    background->spriteName = "hud_round_button";
    background->atlasName = "GameAtlas";
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    Image* icon = views::Picture("Icon", object, {90, 90}, {}, "ava_heal_troops");
    icon->atlasName = "UIAtlas";
    // Taps pass through the icon to the background, which is the button's target graphic.
    icon->raycastTarget = false;
    auto* hospital = object->AddComponent<UIAvAHospitalButton>();
    hospital->_button = Weak<Button>(button);
    hospital->_canvas = Weak<Canvas>(canvas);
    object->SetActive(true);
    return hospital;
}

}  // namespace bluegray
