/*
 * Fills member and caption rows with a record's texts and pictures and wires their taps. Set
 * copies the record into the row, writes the labels and then rebinds the action button for the
 * record's view; the two open setters bind a separate button on the row's own object. The tap
 * handlers hold the row weakly and read its member when tapped, so they act on the record Set
 * stored last.
 */
#include "alliance/ui/semideprecated_ui_member_stats_item.hpp"

#include <utility>

#include "alliance/membership/alliance_membership.hpp"
#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "core/ports/profile_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"

namespace bluegray {
namespace {

void StatsItemText(const Weak<WidgetLabel>& label, const std::string& text) {
    if (WidgetLabel* shown = label.Get()) shown->text = text;
}

// The avatar of the member's side; a member of no side shows the player's side's avatar.
std::string StatsItemAvatar(const AllianceMember& member) {
    // Side 0 falls back to the player's side. With no user loaded it stays 0 and is passed on like
    // that.
    std::int32_t side = member.Side;
    if (side == 0) {
        const auto& user = Game::Instance().m_User;
        side = user ? static_cast<std::int32_t>(user->PlayerSide) : 0;
    }
    return Utils::GetAvatarIconName(side, member.AvatarId);
}

}  // namespace

void SEMIDEPRECATED_UIMemberStatsItem::Set(const AllianceMemberData& data) {
    // The row keeps copies of the record and its member, because the tap handlers need them long
    // after the caller's data may be gone.
    _data = data;
    _allianceMember = data.AllianceMember;
    _memberStatsView = data.IsMemberStatsView;
    const bool hasMember = _allianceMember.UserId != 0;
    // A reused row forgets the ids of the member it showed before.
    m_UserId = 0;
    m_UserAvatar = m_UserAllianceId = 0;
    std::string name = Utils::EscapeWidgetText(data.Name);
    if (hasMember) {
        if (WidgetSprite* flag = countryFlag.Get()) flag->spriteName = _allianceMember.CountryCode;
        if (WidgetSprite* picture = avatar.Get()) picture->spriteName = StatsItemAvatar(_allianceMember);
        // The acronym is joined to the name before escaping, so its angle brackets are escaped too
        // and show as plain characters.
        name = Utils::EscapeWidgetText(_allianceMember.AllianceAcronym.empty()
                                           ? _allianceMember.Name
                                           : "<" + _allianceMember.AllianceAcronym + "> " +
                                                 _allianceMember.Name);
        m_UserId = _allianceMember.UserId;
        m_UserAvatar = _allianceMember.AvatarId;
        m_UserAllianceId = _allianceMember.AllianceId;
    }
    if (SceneObject* online = _onlineStatusIndicator.Get()) online->SetActive(data.IsOnline);
    // The online mark stands before the name.
    StatsItemText(nameLabel, data.IsOnline ? "     " + name : name);
    StatsItemText(lastSeenLabel, data.LastSeenOn);
    StatsItemText(valueLabel, data.Value);
    StatsItemText(rankLabel, std::to_string(data.Rank));

    WidgetButton* action = button.Get();
    // The labels are complete at this point, so a row without an action button can stop here.
    if (action == nullptr) return;
    // A reused row still carries the handler of its last Set. Without the clear, one tap would run
    // the old and the new handler.
    action->onClick.clear();
    Weak<SEMIDEPRECATED_UIMemberStatsItem> self(this);
    using View = AllianceMemberData::MembersViewTypeEnum;
    switch (data.MembersViewType) {
        case View::Member:
            // Set again on each enabling view, since the row may have been disabled by the None
            // view before.
            action->isEnabled = true;
            StatsItemText(buttonLabel, texts::Term("Manage"));
            action->onClick.emplace_back([self] {
                if (auto* row = self.Get()) row->ManageUser();
            });
            if (WidgetButton* hint = hintButton.Get()) hint->Object().SetActive(true);
            break;
        case View::Guest:
            action->isEnabled = true;
            StatsItemText(buttonLabel, texts::Term("SendMessagePlayerProfileCastlePopUP"));
            action->onClick.emplace_back([self] {
                if (auto* row = self.Get()) row->MessageUser();
            });
            break;
        case View::None:
            action->isEnabled = false;
            break;
    }
}

void SEMIDEPRECATED_UIMemberStatsItem::MessageUser() {
    // User id 0 means there is no member to write to, so no message is opened.
    if (_allianceMember.UserId == 0) return;
    Ports::Get<AllianceMailPort>().ComposeMessage(_allianceMember.UserId, _allianceMember.Name);
}

// Looks for the button and the collider before adding them, so repeated calls leave one of each.
// Clearing the clicks makes SetOpenAlliance and SetOpenUserMenu replace each other: the later call
// decides what a tap on the row does.
void SEMIDEPRECATED_UIMemberStatsItem::EnableOwnButton() {
    auto* own = Object().GetComponent<WidgetButton>();
    if (own == nullptr) own = Object().AddComponent<WidgetButton>();
    own->isEnabled = true;
    own->onClick.clear();
    auto* collider = Object().GetComponent<WidgetCollider>();
    if (collider == nullptr) collider = Object().AddComponent<WidgetCollider>();
    collider->SetEnabled(true);
    collider->ResizeToWidget();
}

void SEMIDEPRECATED_UIMemberStatsItem::SetOpenAlliance() {
    EnableOwnButton();
    Weak<SEMIDEPRECATED_UIMemberStatsItem> self(this);
    // EnableOwnButton has just made sure that the button exists, so the result is used without a
    // null check.
    Object().GetComponent<WidgetButton>()->onClick.emplace_back([self] {
        if (auto* row = self.Get())
            alliance_membership::OpenAllianceProfile(row->_allianceMember.AllianceId, false);
    });
}

void SEMIDEPRECATED_UIMemberStatsItem::SetOpenUserMenu() {
    EnableOwnButton();
    Weak<SEMIDEPRECATED_UIMemberStatsItem> self(this);
    Object().GetComponent<WidgetButton>()->onClick.emplace_back([self] {
        const auto* row = self.Get();
        // The row may be gone by the time of the tap. Otherwise the profile is put together from
        // the record the row holds at that moment.
        if (row == nullptr) return;
        const AllianceMember& member = row->_allianceMember;
        Ports::Get<ProfilePort>().OpenModalPlayerProfile(PlayerProfile(
            static_cast<User::FrameType>(member.FrameId), static_cast<User::AvatarType>(member.AvatarId),
            member.AllianceAcronym, member.Name, member.UserId, static_cast<PlayerSide>(member.Side),
            member.AllianceStatus, member.AllianceId, member.AllianceName));
    });
}

void UIMemberStatsItemTitle::Set(const std::string& title, const std::string& label) {
    StatsItemText(titleLabel, title);
    StatsItemText(rankLabel, label);
    // Switches the label both ways, so a row reused with a text shows its label again.
    if (WidgetLabel* rank = rankLabel.Get()) rank->Object().SetActive(!label.empty());
}

}  // namespace bluegray
