// The alliance window's recruitment page: the players who applied to the alliance (accept or
// reject each) or the invitations it sent (invite again or cancel each, with the time left), one
// row each, and the counter against the limit of 20. Main thread only.
//
// Points of attention:
// - The list is a view of the game's applications or invitations, rebuilt whenever they change and
//   emptied when the page closes; the rows forward to the membership operations and do not wait.
// - The inviter's name is escaped (the record does that) before it joins the row's rich text.
// - An invitation's countdown runs on the server-corrected clock; once it has passed, both buttons
//   stay unusable until the list is rebuilt.
#pragma once

#include <memory>
#include <vector>

#include "alliance/ports/alliance_windows.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/grid_vector.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Text;

class UIComponentRecruitmentUser : public Component {
  public:
    Weak<Text> _userName, _power, _kills, _coordinates, _expiresIn;
    Weak<Button> _coordinatesButton, _actionButton;
    Weak<Text> _actionButtonText;
    Weak<Button> _rejectButton;
    std::shared_ptr<AllianceRecruitmentUser> _user;
    GridVector3 _coords;

    void Set(std::shared_ptr<AllianceRecruitmentUser> user);
    std::string HandleCoordinates(std::uint64_t coordinates1D);
    void SeeOnMap();
    void AcceptApplication();
    void RejectApplication();
    void ResendInvite();
    void CancelSentInvite();
    void UpdateTimer(std::int64_t notUsed);

    static UIComponentRecruitmentUser* Build(SceneObject& parent);

  protected:
    void OnDisable() override;

  private:
    void Wire();
    Subscription _timerObservable;
};

class UIModalAllianceRecruitment : public Component {
  public:
    static constexpr std::size_t kLimit = 20;

    Weak<SceneObject> _scroller;  // the rows' parent
    Weak<Text> _usersCounter, _title;
    Weak<Button> _closeButton;
    std::vector<std::shared_ptr<AllianceRecruitmentUser>> _data;
    AllianceWindowType _viewType = AllianceWindowType::None;

    void SetViewType(AllianceWindowType viewType);
    void SetApplicationsData();
    void SetInvitesData();
    void PopulateList();
    void SetCounter();
    std::vector<UIComponentRecruitmentUser*> Rows() const;

    static UIModalAllianceRecruitment* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void RemoveRows();
    Subscription updates_;
};

}  // namespace bluegray
