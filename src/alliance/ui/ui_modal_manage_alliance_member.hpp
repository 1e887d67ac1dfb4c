// The member list's two child modals: managing one member (locate, write, change the rank, hand
// over the leadership, expel; each button shown only to the ranks that may use it, the server
// deciding in the end) with its change-rank view, and the privileges of one rank. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/state/alliance_records.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class Text;
class Toggle;
class ToggleGroup;

class UIComponentAllianceRank : public Component {
  public:
    Weak<SceneObject> _currentRank;
    Weak<Toggle> _extensionsToggle;
    Weak<Image> _background;
    std::int32_t _rank = 0;

    void Reset();
    void SetCurrent();
    void SetReachable(std::int32_t rank);
    void SetUnreachable();
    std::int32_t GetRank() const { return _rank; }
};

class UIViewAllianceChangeRank : public Component {
  public:
    Weak<Text> _title;
    Weak<Button> _changeRankButton;
    std::array<Weak<UIComponentAllianceRank>, 5> _rankSelectors;
    Weak<ToggleGroup> _toggleGroup;
    std::uint64_t _userId = 0;
    std::int32_t _selectedRank = -1;

    void Set(std::uint64_t userId, const std::string& userName, std::uint32_t rank);
    void OnSelectRank(bool on);
    void ChangeRank();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class UIModalManageAllianceMember : public Component {
  public:
    Weak<Text> _userName;
    Weak<SceneObject> _manageView;
    Weak<UIViewAllianceChangeRank> _changeRankView;
    Weak<Button> _goToButton, _messageButton, _modifyRankButton, _transferLeadershipButton, _kickButton;
    Weak<Button> _closeButton, _backButton;
    std::shared_ptr<AllianceMember> _allianceMember;

    void SetUser(std::shared_ptr<AllianceMember> member);
    void HandleActiveView(bool showChangeRank);
    void GoToUser();
    void MessageUser();
    void PromoteOrDemoteUser();
    void TransferLeadershipToUser();
    void KickUser();
    // Gifts to a member are not offered yet: no button leads here, and it says so with the
    // coming-soon toast.
    void GiftUser();

    static UIModalManageAllianceMember* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    static Routine IKickUser(Weak<UIModalManageAllianceMember> self, std::shared_ptr<AllianceMember> member);
};

class UIModalAllianceRanksPrivileges : public Component {
  public:
    Weak<SceneObject> _content;
    Weak<Button> _closeButton;
    std::uint32_t _rank = 0;

    void SetRank(std::uint32_t rank) { _rank = rank; }
    void Set();

    static UIModalAllianceRanksPrivileges* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace bluegray
