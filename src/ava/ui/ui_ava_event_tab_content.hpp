// The duel's event tab in the event modal: the stage's description, one card per battlefield
// building (and one for injuring troops), the register / members button and the go to / leave
// battlefield button with its chain of checks; and the modal's announced line, shown before the
// battle's statistics can be seen.
//
// Points of attention:
// - The cards are rebuilt at each showing; the buttons also follow the registration, matchmaking
//   and battlefield-button events while the tab is shown.
// - Entering and leaving share one chain: active marches stop it, incoming attacks or a defensive
//   rally ask first, received or arriving reinforcements are sent home instead. The button stays
//   non-interactable from the enter request until its next refresh.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class ScrollRect;
class SceneObject;
class Text;
class UIComponentAvABuildingDetails;

class UIComponentAvAAnnouncedStatus final : public Component {
  public:
    Weak<Text> _startsInTimer;
    Weak<Text> _allianceRegisteredText;

    // The note shows exactly when the alliance is registered.
    void SetTime(const std::string& text);
    void SetTimeAndHideText(const std::string& text);
    void SetText(const std::string& time, const std::string& text);

  protected:
    void OnDisable() override;
};

class UIAvAEventTabContent final : public Component {
  public:
    UIAvAEventTabContent() = default;
    UIAvAEventTabContent(const UIAvAEventTabContent&) = delete;

    Weak<ScrollRect> _scrollRect;
    Weak<UIComponentAvABuildingDetails> _prefab;
    Weak<Text> _description;
    Weak<Button> _registerButton;
    Weak<Text> _registerButtonText;
    Weak<Button> _battleFieldButton;
    Weak<Text> _battleFieldButtonText;
    std::vector<Weak<SceneObject>> _buildings;

    void SetBattlefieldButton();
    void SetRegisterButton();
    void CheckActiveMarches();
    void CheckIncomingMarches();
    void CheckReinforcements();
    void OpenMembers();

    // The cards of the last showing, in order.
    std::vector<SceneObject*> Cards() const;

    // The tab's widgets inside `parent` (the modal's event view).
    static UIAvAEventTabContent* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowCards();
    void StartLeaveConfirmation();
    void RunBattlefieldAction();
    std::vector<Subscription> whileShown_;
};

}  // namespace bluegray
