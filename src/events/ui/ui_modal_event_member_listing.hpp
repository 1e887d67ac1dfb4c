// "Event - Member Listing": the members of the player's alliance taking part in an event, with their
// event points, from the last event-members reply (Game::AllianceEventMembers); a tap on a member
// other than the player writes to them. Every enabling rebuilds the rows, so opening it twice shows
// the list once. Main thread only.
#pragma once

#include <vector>

#include "platform/loop/routine.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class ScrollRect;
class SceneObject;
class Text;
class UIPlayerParticipationListing;

class UIModalEventMemberListing final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Event - Member Listing";
    static constexpr float kRowHeight = 90;

    Weak<ScrollRect> _scroller;
    Weak<UIPlayerParticipationListing> _prefab;
    Weak<Button> _closeButton;

    std::vector<UIPlayerParticipationListing*> Rows() const;
    bool Building() const { return building_.IsRunning(); }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RemoveRows();
    Routine IShowMembers();
    RoutineHandle building_;
};

}  // namespace bluegray
