// The commander picker window ("Commanders Popup", `UIWindowCommanderPopup`): a scrolling grid of
// commander avatar buttons. In the castle-leaders mode it lists the owned commanders at rest for the
// castle's mayor or defender, the current leader marked when it is listed, and reports the one
// tapped; in the line-up mode it lists every owned commander for the profile's line-up, those in
// the line-up marked, and reports each one chosen or let go. Main thread only.
//
// Points of attention:
// - SelectedCommanderId and SelectedCommanderIndex are kept between showings; the buttons exist
//   only while the window is shown (hiding it clears them).
// - A current leader that is not at rest is not listed, and then nothing is marked.
// - The set-up may run while the window is still inactive (its opener sets it up before the
//   screen manager activates it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Commander;
class CommanderPopupButton;
class ScrollRect;

class UIWindowCommanderPopup : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Commanders Popup";
    static constexpr float kButtonSize = 180;
    static constexpr float kButtonStep = 220;
    static constexpr int kPerRow = 4;

    enum class CommanderPopupType : std::int32_t { CastleLeaders = 0, LineUp = 1 };

    Weak<ScrollRect> commandersScrollRect;
    Weak<SceneObject> _disableOverlay;
    Event<std::uint32_t> onItemSelected;
    Event<std::uint32_t, bool> onLineUpItemSelected;
    std::uint32_t SelectedCommanderId = 0;
    std::int32_t SelectedCommanderIndex = 0;
    bool SetupWithNotifications = false;

    void Setup(bool showOnlyRestingCommanders, std::uint32_t selectedCommanderId);
    void SetupLineUp();
    void OnItemSelected(std::uint32_t itemId);
    void OnItemSelected(std::uint32_t itemId, bool isSelected);
    void ScrollThroughItems(std::int32_t delta);
    std::int32_t GetDirectionForItem(std::uint32_t itemId) const;
    void Hide();
    void Clear();
    // Runs `onSelected` with each commander picked until the window hides.
    void SubscribeChoice(std::function<void(std::uint32_t)> onSelected);

    CommanderPopupType PopupType() const { return _commanderPopupType; }
    // The buttons in display order.
    std::vector<CommanderPopupButton*> Buttons() const;
    // The commanders whose buttons are marked, in display order.
    std::vector<std::uint32_t> MarkedIds() const;
    // In the line-up mode: the commanders chosen for the line-up.
    std::int32_t LineUpChosen() const;

    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    CommanderPopupButton* AddButton(const std::shared_ptr<Commander>& commander);
    void PlaceButtons();
    std::vector<std::uint32_t> Ids() const;

    CommanderPopupType _commanderPopupType = CommanderPopupType::CastleLeaders;
    std::vector<Weak<CommanderPopupButton>> _instantiatedCommandersList;
    // What the window listens to while shown; a copy of the screen starts without any.
    struct PopupSubscriptions {
        std::vector<Subscription> list;
        PopupSubscriptions() = default;
        PopupSubscriptions(const PopupSubscriptions&) {}
        PopupSubscriptions& operator=(const PopupSubscriptions&) { return *this; }
    };
    PopupSubscriptions buttonEvents_;
    PopupSubscriptions choice_;
};

// Opens the picker in the castle-leaders mode over the current screen, on `selectedId`, with
// `onSelected` told of each commander picked. False without a screen manager.
bool OpenCastleLeaderPicker(std::uint32_t selectedId, std::function<void(std::uint32_t)> onSelected);

}  // namespace bluegray
