// "Modal - Alliance Members": the members of an alliance grouped by rank (Members), ranked by power
// (MembersStats) or grouped with a reinforce button each (Reinforce), in a recycling list of rows
// (UIComponentUserDisplay). Rows of the player's own alliance open the manage modal; a visitor's
// rows offer a message instead; rank headers open the rank privileges. Main thread only.
//
// Points of attention:
// - The members are asked for each time the modal becomes active; each answer replaces the rows.
// - A kicked member's row keeps its removed mark until the rows are rebuilt.
// - Names from the server are escaped before they reach rich text.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "alliance/ports/alliance_member_rows.hpp"
#include "alliance/ports/alliance_members_windows.hpp"
#include "alliance/ui/alliance_member_rules.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class Image;
class Text;
class Toggle;
class UIModalManageAllianceMember;
class UIModalAllianceRanksPrivileges;

class UIComponentUserDisplay : public RecyclingCellView, public AllianceMemberRow {
  public:
    using Data = alliance_member_rules::AllianceMemberDisplayData;

    Weak<SceneObject> _header;
    Weak<Text> _headerTitle;
    Weak<Button> _headerButton;
    Weak<SceneObject> _member;
    Weak<Text> _rank, _name, _lastSeen, _points;
    Weak<SceneObject> _backgroundMyPlayer;
    Weak<Image> _flag;
    Weak<Button> _actionButton;
    Weak<Text> _actionButtonText;
    Weak<SceneObject> _activeIndicator;
    Weak<SceneObject> _overlay;
    Weak<Toggle> _toggle;  // the duel's registration of the member
    Weak<SceneObject> _availabilityPlate;

    std::function<void(const std::shared_ptr<AllianceMember>&)> OpenManageModal;
    std::function<void(std::uint32_t)> OpenRankPrivilegesModal;

    void Reset();
    void Set(const Data& data);
    void SetRemoved();
    const Data& Shown() const { return data_; }

    // ---- AllianceMemberRow: the alliance-versus-alliance members modal's rows
    SceneObject& RowObject() override { return Object(); }
    void SetAvARegistration(std::shared_ptr<AllianceMember> member, bool canRegister) override;
    void SetAvAAvailability(bool isAvailable) override;
    const std::shared_ptr<AllianceMember>& RowMember() const override { return avaMember_; }
    void SetAvAMatchmakingReport(int rank, const std::string& memberName) override;

    static UIComponentUserDisplay* Build(SceneObject& parent);

  private:
    void SetManageButton(const Data& data);
    void SetLastSeen(const Data& data);
    void OnAvAToggle(bool isOn);
    Data data_;
    std::shared_ptr<AllianceMember> avaMember_;
    Subscription availabilityColour_;
};

class UIModalAllianceMembers : public BaseScreen,
                               public UIModalAllianceMembersSetup,
                               public IRecyclingListSource {
  public:
    static constexpr const char* kScreenName = alliance_members_screens::AllianceMembers;
    using AllianceWindowType = alliance_members_screens::AllianceWindowType;

    Weak<RecyclingList> _scroller;
    Weak<Text> _title;
    Weak<Toggle> _sortSelector;
    Weak<UIModalManageAllianceMember> _manageModal;
    Weak<UIModalAllianceRanksPrivileges> _ranksPrivilegesModal;
    alliance_member_rules::Rows _data;
    AllianceWindowType _viewType = AllianceWindowType::Members;
    std::int32_t _allianceId = 0;
    alliance_member_rules::Members _allianceMembers;
    std::map<std::uint64_t, Weak<UIComponentUserDisplay>> _allianceMembersObjs;
    AllianceWindowType _oldView = AllianceWindowType::None;

    void SetViewType(AllianceWindowType viewType) override { _viewType = viewType; }
    void SetViewType(AllianceWindowType viewType, std::int32_t allianceId) override {
        _viewType = viewType;
        _allianceId = allianceId;
    }
    bool IsVisitor() const { return _allianceId != 0; }

    void SetData(const std::vector<std::shared_ptr<AllianceMember>>& members);
    void KickUser(std::uint64_t allianceMemberId);
    void ShowManageMemberModal(const std::shared_ptr<AllianceMember>& member);
    void ShowAllianceRankPrivileges(std::uint32_t rank);
    void ToggleSortOrder(bool on);

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Rebuild(AllianceWindowType view);
    // The subscriptions held while active (not copyable: these screens are never cloned).
    std::array<Subscription, 3> whileActive_;
};

}  // namespace bluegray
