// The HUD's recommended-quest widget (the quest the quest refresh recommends, with the adviser of
// the player's side; a tap on the quest guides to it, a tap on the adviser opens the missions on
// the town tab), and the footer button with its count bubble and the older kit's footer holder.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "hud/ports/quest_helper.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Canvas;
class Image;
class Text;
class WidgetButton;
class CityQuest;

class UIComponentRecommendedQuest final : public Component {
  public:
    UIComponentRecommendedQuest() = default;
    UIComponentRecommendedQuest(const UIComponentRecommendedQuest&) = delete;

    Weak<Image> _advisor;
    Weak<Button> _advisorButton;
    Weak<Text> _missionTitle;
    Weak<Button> _button;
    Weak<Canvas> _canvas;
    std::shared_ptr<CityQuest> _cityQuest;

    static UIComponentRecommendedQuest* Find();
    void ToggleVisibility(bool isVisible);
    void SetQuest(std::shared_ptr<CityQuest> quest);
    void UpdateAdvisor();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void GuideQuest();
    void OpenCityQuestsWindow();
    Routine IStart();
    void ShowTitle();
    Subscription refreshUser_;
    Subscription relocalize_;
};

class FooterButton final : public Component {
  public:
    Weak<Button> _buttonRef;
    Weak<SceneObject> _notificationBubbleRef;
    Weak<Text> _text;
    // The bubble's animation: restarted (rewound and played) on every count.
    std::function<void()> _animation;

    void Init(std::function<void()> action, bool isAvailable);
    void UpdateNotificationCount(const std::string& count);
    void UpdateNotificationCount(int count);
};

class GameFooter final : public Component {
  public:
    Weak<WidgetButton> _commandersButton;
    Weak<WidgetButton> _itemsButton;
};

}  // namespace bluegray
