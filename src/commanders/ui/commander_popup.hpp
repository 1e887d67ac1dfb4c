// The horizontal commander picker (`CommanderPopup`): one avatar button per commander in the
// picker's order (those that can be summoned first, then by level and rarity, equals by id), the
// selected commander marked, and arrows and swipes that move the selection with wrap-around. It
// serves the select-troops window, the commanders screen and the profile's commander line-up.
// Main thread only.
//
// Points of attention:
// - SelectedCommanderId and SelectedCommanderIndex survive a new Setup, so it reselects the same
//   commander; an id no longer listed selects the first button.
// - Setup selects its button by tapping it, so `onItemSelected` fires once as the picker opens.
// - A choice made while a swipe animation runs is ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Commander;
class CommanderPopupButton;
class ScrollRect;
class SceneObject;

class CommanderPopup : public Component {
  public:
    static constexpr float kButtonSize = 160;
    static constexpr float kButtonGap = 20;

    Weak<ScrollRect> commandersScrollRect;
    Event<std::uint32_t> onItemSelected;
    Event<std::uint32_t, bool> onLineUpItemSelected;
    std::uint32_t SelectedCommanderId = 0;
    std::int32_t SelectedCommanderIndex = 0;
    bool SetupWithNotifications = false;
    bool SwipeAnimationInProgress = false;
    // The side of one button; the strip's buttons stand kButtonGap apart.
    float buttonSize = kButtonSize;

    void Setup(bool showOnlyRestingCommanders);
    void SetupLineUp();
    void ScrollThroughItems(std::int32_t delta);
    void SwipeThroughItems(std::int32_t delta);
    void OnItemSelected(std::uint32_t id);
    void OnItemSelected(std::uint32_t id, bool isSelected);
    std::int32_t GetDirectionForItem(std::uint32_t id) const;
    // The commander `direction` places from the selected one, wrapping around; none without buttons.
    std::uint32_t GetNextItemId(std::int32_t direction) const;
    std::shared_ptr<Commander> GetNextItem(std::int32_t direction) const;
    void Clear();

    // The buttons in display order.
    std::vector<CommanderPopupButton*> Buttons() const;

    // A picker `width` wide with its two arrows, under `parent`, of buttons `buttonSide` square.
    static CommanderPopup* Build(SceneObject& parent, float width, float buttonSide = kButtonSize);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    CommanderPopupButton* AddButton(const std::shared_ptr<Commander>& commander);
    void PlaceButtons();
    std::vector<std::uint32_t> Ids() const;
    void MoveThroughItems(std::int32_t delta, bool swipe);
    bool CanSelectLineUp() const;

    std::vector<Weak<CommanderPopupButton>> _instantiatedCommandersList;
    std::vector<Subscription> buttonEvents_;
};

}  // namespace bluegray
