// The member rows of the older widget kit: a member's row (SEMIDEPRECATED_UIMemberStatsItem) with
// its name, value, last-seen and rank labels, avatar, flag, online mark and one button whose
// caption and action follow the row's view (manage, message or none), and a caption row
// (UIMemberStatsItemTitle). The alliance screens list members with UIComponentUserDisplay; these
// rows serve the older screens built on the widget kit.
//
// Points of attention:
// - Every element is optional: a row without one skips it.
// - A row whose record carries no member (user id 0) shows the record's own name and keeps no ids.
// - The manage action does nothing (the managing lives in the alliance members' modal).
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "alliance/model/alliance_member_records.hpp"
#include "model/state/alliance_records.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class WidgetButton;
class WidgetLabel;
class WidgetSprite;

class SEMIDEPRECATED_UIMemberStatsItem final : public Component {
  public:
    Weak<WidgetLabel> nameLabel, valueLabel, lastSeenLabel, rankLabel, buttonLabel;
    Weak<WidgetSprite> backgroundSprite, avatar, countryFlag;
    Weak<WidgetButton> button, hintButton;
    Weak<SceneObject> _onlineStatusIndicator;
    std::int32_t m_UserAvatar = 0;
    std::uint64_t m_UserId = 0;
    std::int32_t m_UserAllianceId = 0;

    void Set(const AllianceMemberData& data);
    // Mail to the member.
    void MessageUser();
    // The row's own button opens the member's alliance profile, or the member's quick profile.
    void SetOpenAlliance();
    void SetOpenUserMenu();

    const std::optional<AllianceMemberData>& Data() const { return _data; }
    bool MemberStatsView() const { return _memberStatsView; }

  private:
    void ManageUser() {}
    void EnableOwnButton();

    std::optional<AllianceMemberData> _data;
    AllianceMember _allianceMember;
    bool _memberStatsView = false;
};

class UIMemberStatsItemTitle final : public Component {
  public:
    Weak<WidgetLabel> titleLabel, rankLabel;

    // Both texts; the rank label shows only with a text.
    void Set(const std::string& title, const std::string& label);
};

}  // namespace bluegray
