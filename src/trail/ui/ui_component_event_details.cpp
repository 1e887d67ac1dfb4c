/*
 * Types an event's text into a fading panel and passes on the moment the typing is done. Set must
 * supply the event before Show's delay is over, because RunShow reads it after the wait and hands
 * the description to SetDescription. The typewriter's end-of-text signal goes to OnTextShowed,
 * where the flag stored by the latest SetDescription decides whether the outcome overlay hears of
 * it.
 */
#include "trail/ui/ui_component_event_details.hpp"

#include <utility>

#include "foundation/engine/service_locator.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {

void UIComponentEventDetails::Awake() {
    if (!ServiceLocator::Has<UIComponentEventDetails>())
        ServiceLocator::Register<UIComponentEventDetails>(this);
    if (Typewriter* typewriter = _eventDescription.Get()) {
        typewriter->typeSpeed = _typeSpeed;
        // Typing starts through the explicit StartShowingText calls in SetDescription, not as a
        // side effect of ShowText.
        typewriter->startOnShowText = false;
        shown_ = typewriter->onTextShowed.Subscribe([this] { OnTextShowed(); });
    }
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0;
    Object().SetActive(false);
}

void UIComponentEventDetails::OnDestroy() {
    // The handler holds a bare this, so it must go before the component does.
    shown_.Dispose();
    disappeared_.Dispose();
    if (ServiceLocator::Has<UIComponentEventDetails>() &&
        ServiceLocator::Get<UIComponentEventDetails>() == this)
        ServiceLocator::Unregister<UIComponentEventDetails>();
}

void UIComponentEventDetails::Show(float delay) {
    Object().SetActive(true);
    StartRoutine(RunShow(delay));
}

Routine UIComponentEventDetails::RunShow(float delay) {
    if (delay > 0) co_await WaitSeconds{delay};
    if (CanvasGroup* group = _canvasGroup.Get()) {
        // Without this a Hide still under way would fade the panel out again and switch it off at
        // its end.
        TweenRunner::Instance().KillTweensOf(group);
        Fade(*group, 1, 0.5f);
    }
    const GameData& data = GameData::Instance();
    // An event of a trail replaced meanwhile (a new start) reads its trail no more.
    if (!_activeEvent || _activeEvent != data.ActiveEvent) co_return;
    std::string text = _activeEvent->Description;
    // A landmark's text comes from the trail's own landmark event when it has one, else from the
    // event itself.
    if (_activeEvent->IsLandmarkEvent() && data.ActiveTrail && data.ActiveTrail->LandmarkEvent)
        text = data.ActiveTrail->LandmarkEvent->Description;
    SetDescription(std::move(text), false, true);
}

void UIComponentEventDetails::SetDescription(std::string description, bool startDisappearingText,
                                             bool triggerEvent) {
    // Stored before typing begins, since OnTextShowed reads it at the end; a later call also
    // decides for a text still being typed.
    _triggerStopTypeWritingEvent = triggerEvent;
    Typewriter* typewriter = _eventDescription.Get();
    if (typewriter == nullptr) return;
    if (!startDisappearingText) {
        typewriter->ShowText(std::move(description));
        typewriter->StartShowingText();
        return;
    }
    // An earlier text still waiting for its turn is dropped, else both would be typed when the old
    // one has gone.
    disappeared_.Dispose();
    const Weak<Typewriter> writer(typewriter);
    disappeared_ = typewriter->onTextDisappeared.Subscribe([writer, description = std::move(description)] {
        if (Typewriter* w = writer.Get()) {
            w->ShowText(description);
            w->StartShowingText();
        }
    });
    typewriter->StartDisappearingText();
}

void UIComponentEventDetails::Hide() {
    CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) return;
    TweenRunner::Instance().KillTweensOf(group);
    // The panel can be destroyed in the second before the callback runs, hence the weak handle.
    const Weak<SceneObject> object(&Object());
    Fade(*group, 0, 0.5f)->SetDelay(0.5f).OnComplete([object] {
        if (SceneObject* o = object.Get()) o->SetActive(false);
    });
}

void UIComponentEventDetails::OnTextShowed() {
    if (!_triggerStopTypeWritingEvent) return;
    if (ServiceLocator::Has<UIComponentOutcomeOverlay>())
        ServiceLocator::Get<UIComponentOutcomeOverlay>()->OnDescriptionTyped();
}

SceneObject* UIComponentEventDetails::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Event Details", &parent, {980, 520}, {0, 200});
    root->AddComponent<CanvasGroup>();
    auto* background = root->AddComponent<Image>();
    background->spriteName = "vt_details_background";
    background->color = Color{0.12f, 0.07f, 0.04f, 0.92f};
    Text* description = Label("Description", root, {900, 460}, {0, 0}, 36);
    description->alignment = Text::Alignment::Center;
    auto* typewriter = description->Object().AddComponent<Typewriter>();
    auto* details = root->AddComponent<UIComponentEventDetails>();
    details->_eventDescription = Weak<Typewriter>(typewriter);
    details->_canvasGroup = Weak<CanvasGroup>(root->GetComponent<CanvasGroup>());
    // Half the 980 by 520 panel less half the 90 wide button gives 445 and 215, the upper right
    // corner.
    auto* close = MakeButton<VTScaleButton>("Close", root, {90, 90}, {445, 215}, std::string());
    close->Object().SetActive(false);
    details->_closeButton = Weak<VTScaleButton>(close);
    return root;
}

}  // namespace bluegray::ZOLT::Veldtrek
