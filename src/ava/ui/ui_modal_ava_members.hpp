// "Modal - AvA Members": the alliance's registration for the duel. It lists the members (by power,
// then rank) with a registration toggle each, the alliance's battle slot chooser with the members
// available per slot, the number and power of the members picked, and the register, unregister and
// update buttons.
//
// Points of attention:
// - The pick lives in Game (RegisteredUsers, MembersPower), rebuilt from each member list.
// - Only officers pick, and only during the registration, within the event's member limit.
// - Actions the stage no longer allows are refused here with a toast and the button hides.
// - A button in its disabled state answers a tap with the no-members toast.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "alliance/ports/alliance_member_rows.hpp"
#include "model/state/alliance_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class ScrollRect;
class SceneObject;
class Text;
class Toggle;
class UIAvATimeSlotSelector;

class UIModalAvAMembers final : public SimpleTweenScreen {
  public:
    UIModalAvAMembers() = default;
    // Never copied: its subscriptions are its own.
    UIModalAvAMembers(const UIModalAvAMembers&) = delete;
    static constexpr const char* kScreenName = "Modal - AvA Members";

    Weak<ScrollRect> _scrollRect;
    Weak<Button> _registerActionButton, _updateMembersButton, _closeButton, _infoButton;
    Weak<Text> _registerActionButtonText;
    Weak<Text> _totalPower, _membersCount, _description;
    Weak<UIAvATimeSlotSelector> _uiAvATimeSlotSelector;
    std::map<std::uint32_t, std::int32_t> _membersAvailableCountBySlot;
    bool _membersChanged = false;
    bool _timeSlotChanged = false;
    bool _registerEnabled = false;
    bool _updateEnabled = false;
    // The member shown by each row (rows of the alliance's member list, UIComponentUserDisplay).
    std::vector<std::pair<Weak<SceneObject>, AllianceMemberRow*>> _members;
    std::vector<AllianceMemberRow*> Rows() const;

    void Set(const std::vector<std::shared_ptr<AllianceMember>>& members);
    void SetMembersInfo(bool changeOccured);
    void SetRegisterButton();
    void SelectTimeSlot(std::uint32_t selectedSlot);

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnRegisterTap();
    void OnUpdateTap();
    std::vector<Subscription> whileShown_;
};

}  // namespace bluegray
