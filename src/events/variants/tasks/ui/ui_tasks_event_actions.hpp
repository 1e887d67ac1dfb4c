// The header of a five-day tasks event in the event details: the event's art (full background,
// event icon, token icon by theme or the welcome-back variant's own), the button that opens the
// event's how-it-works help, an information pane with the event's description, and the prize bar.
//
// Points of attention:
// - The prize bar is refilled whenever the event's points change while the header is shown.
// - The information pane fades in over 0.3 s after 0.1 s and out over 0.2 s; while it shows, the
//   info button hides, and a tap on its background hides it again.
// Main thread only.
#pragma once

#include <memory>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class DomainContext;

class Button;
class CanvasGroup;
class GameEvent;
class GameEventComponent;
class Image;
class SceneObject;
class Text;
class UITasksEventPrizesStatus;

class UITasksEventActions final : public Component {
  public:
    Weak<Image> _eventIcon, _eventFullBackground, _tokenIcon;
    Weak<Button> _infoButton;
    Weak<CanvasGroup> _informationHolder;
    Weak<Button> _informationBackgroundButton;
    Weak<Text> _informationLabel;
    Weak<UITasksEventPrizesStatus> _prizesStatus;

    void SetEvent(std::shared_ptr<GameEvent> gameEvent, const GameEventComponent* details);
    void SetupEventDetails();
    void ShowEventInformation();
    void ShowInformation();
    void HideInformation();
    void OnEventPointsUpdated();

    const std::shared_ptr<GameEvent>& ShownEvent() const { return _gameEvent; }
    bool InformationShown() const;

    // The header over the tasks row of the details panel.
    static UITasksEventActions* Build(SceneObject& row);
    // The details panel's tasks-actions hook.
    static void InstallHook(DomainContext& context);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<GameEvent> _gameEvent;
    const GameEventComponent* _gameEventDetails = nullptr;
    Subscription _points;
};

}  // namespace bluegray
