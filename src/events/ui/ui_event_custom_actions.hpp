// The block of actions under the event details panel that depend on the event's kind: for a
// kingdom-versus-kingdom event the fighting kingdoms, a description, the alliance's points and rank
// and, in a kill event, buttons to the other kingdoms; for an alliance, super wonder or
// kingdom-versus-kingdom event the three best members of the player's alliance with a button to the
// full list; for a super wonder event a button to the super wonder on the map; for a mini-wonder
// event a help button. The details panel shows it through its custom-actions hook.
//
// Points of attention:
// - Shop and alliance-versus-alliance events have screens of their own: the block stays hidden.
// - The member routine ("city.allianceHandler.eventMembers", or "superWonderEventMembers" for the
//   super wonder) stores the reply's "members" for the full list. The alliance block shows only
//   when the list has a first member; a refusal (500) shows a toast and leaves the rows.
// - The member routine runs on the block and ends when the block is deactivated.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/state/game_event.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class DomainContext;

class Button;
class SceneObject;
class Text;
class UIEventDetails;
class UIEventKvkKingdomButtonListing;
class UIPlayerParticipationListing;

class UIEventCustomActions final : public Component {
  public:
    Weak<SceneObject> _superWonderCustomActions;
    Weak<Button> _superWonderButton, _superWonderHowItWorks;
    Weak<SceneObject> _kvkCustomActions;
    Weak<Text> _kvkTitle, _kvkDescription;
    Weak<Button> _kvkHowItWorks;
    Weak<Text> _kvkAlliancePoints, _kvkAllianceRank;
    Weak<SceneObject> _kvkAllianceStatus;
    Weak<SceneObject> _kvkKingdomsHolder;
    Weak<UIEventKvkKingdomButtonListing> _kvkKingdomsButtonPrefab;
    Weak<SceneObject> _allianceCustomActions;
    Weak<UIPlayerParticipationListing> _member1, _member2, _member3;
    Weak<Button> _viewAllMembersButton;
    Weak<SceneObject> _miniWonderCustomActions;
    Weak<Button> _miniWonderHowItWorks;

    void Show(std::shared_ptr<GameEvent> gameEvent);
    void Hide();
    void GoToSuperWonder();
    // Restarts the member routine for the event last shown.
    void GetEventsMembers();

    const std::shared_ptr<GameEvent>& ActiveEvent() const { return _activeEvent; }
    std::vector<UIEventKvkKingdomButtonListing*> KingdomButtons() const;
    bool MembersInFlight() const { return _membersRoutine.IsRunning(); }

    // The kingdom-versus-kingdom title: "KvkCombatants", a blank, the displayed numbers ascending.
    static std::string KvkTitle(const std::vector<std::int32_t>& displayNumbers);

    // The block under the details panel (1000 x 470, over the top of the prize list).
    static UIEventCustomActions* Build(SceneObject& panel);
    // The details panel's custom-actions hook: the block is built into the panel on first use.
    static void InstallHook(DomainContext& context);

  protected:
    void OnDisable() override;

  private:
    void ShowKvk();
    void ShowSuperWonder();
    void ShowMiniWonder();
    Routine IGetEventsMembers(std::shared_ptr<GameEvent> event);

    std::shared_ptr<GameEvent> _activeEvent;
    RoutineHandle _membersRoutine;
};

}  // namespace bluegray
