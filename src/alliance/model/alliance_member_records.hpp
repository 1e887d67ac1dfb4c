// The alliance's own member records: AllianceMemberInfo, the reinforcement and march summary of one
// member (the reply of the member-information request), and AllianceMemberData, the display record
// of the older member row. The records other subsystems read too (Alliance, AllianceMember,
// AllianceRecruitmentUser) are the model's (model/state/alliance_records.hpp).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "model/state/alliance_records.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

struct AllianceMemberInfo {
    AllianceMemberInfo() = default;
    // "reinforcements" {"received", "sent"}, "wonderReinforcements" {"sent"}, "marches"
    // {"outgoing", "incoming"}; missing inner keys read as 0.
    explicit AllianceMemberInfo(const JsonNode& json);

    std::uint32_t ReinforcementsReceived = 0;
    std::uint32_t ReinforcementsSent = 0;
    std::uint32_t WonderReinforcementsSent = 0;
    std::int32_t OutgoingMarches = 0;
    std::int32_t IncomingMarches = 0;

    bool HasReinforcementsReceived() const { return ReinforcementsReceived != 0; }
    bool HasReinforcementsSent() const { return ReinforcementsSent != 0; }
    bool HasWonderReinforcementsSent() const { return WonderReinforcementsSent != 0; }
    bool HasOutgoingReinforcements() const { return OutgoingMarches > 0; }
    bool HasIncomingReinforcements() const { return IncomingMarches > 0; }
};

struct AllianceMemberData {
    enum class MembersViewTypeEnum : std::int32_t { None = 0, Member = 1, Guest = 2 };

    AllianceMemberData(bluegray::AllianceMember am, std::string name, std::string value, std::int32_t rankNo,
                       std::string lastSeen, std::string allianceStatus, bool isMemberStatsView,
                       bool isOnline, MembersViewTypeEnum membersViewType)
        : AllianceMember(std::move(am)),
          Name(std::move(name)),
          Value(std::move(value)),
          Rank(rankNo),
          LastSeenOn(std::move(lastSeen)),
          AllianceStatus(std::move(allianceStatus)),
          IsMemberStatsView(isMemberStatsView),
          MembersViewType(membersViewType),
          IsOnline(isOnline) {}

    bluegray::AllianceMember AllianceMember;
    std::string Name;
    std::string Value;  // the shown value
    std::int32_t Rank = 0;
    std::string LastSeenOn;
    std::string AllianceStatus;
    bool IsMemberStatsView = false;
    MembersViewTypeEnum MembersViewType = MembersViewTypeEnum::None;
    bool IsOnline = false;
};

}  // namespace bluegray
