// The event's choice panel of the trail screen: the buttons of the reached event's choices, the
// list of members who may carry out a one-character choice, or the single Continue button of an
// outcome; it slides in from below and out again.
//
// Points of attention:
// - Registered in the service locator while it exists.
// - The panel's buttons are exactly the children of its holder; a build destroys the old ones
//   first (they go at the end of the frame, so a new button takes its place by name at once).
// - A one-character choice is left out when the event happened to a member and at most one member
//   is alive and with the party.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "trail/model/trail_records.hpp"

namespace bluegray {
class ScaleButton;
}

namespace bluegray::ZOLT::Veldtrek {

class ActiveEvent;
class UIComponentEventChoiceButton;

class UIComponentEventChoices : public Component {
  public:
    Weak<SceneObject> _characterDescriptionHolder;
    Weak<Text> _characterDescriptionLabel;
    Weak<SceneObject> _holder;
    Weak<CanvasGroup> _canvasGroup;
    Weak<RectTransform> _rectTransform;
    std::shared_ptr<ActiveEvent> _activeEvent;
    bool _buttonsCreated = false;

    void Set(std::shared_ptr<ActiveEvent> activeEvent);
    void SetForCharacters(const EventChoice& choice);
    ScaleButton* SetContinueButton();
    void ClearButtonHolder();
    void Show(float delay);
    void Hide(float delay);

    // A developer's auto-play (`UIComponentDestinationCard::IsAutoPlayEnabled`): once the buttons
    // are built, the first is pressed 0.2 s later. Nothing without the switch.
    Routine ChooseAsync();

    // The buttons built now, in their order.
    std::vector<UIComponentEventChoiceButton*> Buttons() const;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _buttonsCreated = false; }
    void OnDestroy() override;

  private:
    UIComponentEventChoiceButton* AddButton(bool withAvatar);
    std::vector<Weak<UIComponentEventChoiceButton>> buttons_;
};

}  // namespace bluegray::ZOLT::Veldtrek
