// The records of alliances and of the people in them, as the server reports them, read by the
// alliance, events, map and city subsystems. Alliance is one alliance (the player's own, a row of the
// joinable list, a profile, an alliance entry of an event ranking); AllianceMember one ranked person
// (a member, a row of a player or alliance leaderboard, an alliance-versus-alliance participant);
// AllianceRecruitmentUser one invitation the player's alliance sent, or one application to it.
// Plain records built from JSON nodes; none of them talks to the server.
//
// Points of attention:
// - Keys are read in a fixed order and a later key overwrites what an earlier one set: an alliance
//   named both flat ("leader_name", "leader_id") and nested ("leader") takes the nested leader.
// - A key that is absent leaves the field as it was; bad values are logged and read as 0.
// - Names, acronyms and descriptions are kept as sent; the display texts built here (a recruitment
//   record's Name and InvitedBy) escape the player names before they meet rich text.
// Main thread only (they read the player record and the localisation).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/state/neighbour_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

struct Alliance {
    // The admission status; exchanged as the member's name ("open", "join", "closed").
    enum class AllianceStatus : std::int32_t { open = 0, join = 1, closed = 2 };

    // A placeholder record: every field at its default.
    explicit Alliance(bool isEmpty = false) : IsEmpty(isEmpty) {}
    explicit Alliance(const JsonNode& allianceJson);
    Alliance(std::int32_t id, std::string acronym, std::string name, std::uint64_t power, std::string leader,
             std::int32_t members);

    void SetDescription(std::string newDescription) { Description = std::move(newDescription); }
    void SetStatus(std::string status) { Status = std::move(status); }

    std::int32_t ID = 0;
    std::string Acronym;
    std::string Name;
    std::string Leader;
    std::int32_t Members = 0;
    std::uint64_t Power = 0;
    std::int64_t Value = 0;  // the alliance's score in a ranking
    std::uint64_t LeaderId = 0;
    std::string Status;  // an AllianceStatus name
    std::uint32_t GiftLevel = 0;
    std::uint64_t Rank = 0;  // position in a ranking; 0: not ranked
    std::uint64_t AllianceEventPoints = 0;
    bool IsMyAlliance = false;
    bool IsEmpty = false;
    std::string Description;
    std::string CountryCode = "XX";
};

// The name of an admission status ("open", "join", "closed").
std::string AllianceStatusName(Alliance::AllianceStatus status);

struct AllianceMember {
    AllianceMember() = default;
    explicit AllianceMember(const JsonNode& json);
    AllianceMember(std::uint64_t value, std::string name) : Value(value), Name(std::move(name)) {}
    // A leaderboard row.
    AllianceMember(std::uint64_t value, std::string name, std::int32_t avatarId, std::uint64_t userId,
                   std::uint32_t rank, std::string countryCode, std::string allianceStatus,
                   std::int32_t allianceId, std::int32_t side, std::string allianceName);
    // A castle popup of the map.
    AllianceMember(std::uint64_t value, std::string name, std::int32_t realK, std::int32_t displayX,
                   std::int32_t displayY, std::string allianceStatus, std::int32_t allianceId,
                   std::int32_t side);

    void UpdatePoints(std::uint32_t newPoints) { Points = newPoints; }
    void UpdateRank(std::int32_t newRank) { Rank = static_cast<std::uint32_t>(newRank); }

    std::uint64_t Value = 0;  // power, or the score the ranking shows
    std::string Name;
    bool IsHighlighted = false;  // the player's own row (or the player's alliance)
    std::uint32_t Rank = 0;      // alliance rank 1 to 5, or the position in a ranking
    std::uint64_t UserId = 0;
    std::int32_t AvatarId = 0;
    std::int32_t FrameId = 0;
    std::int32_t RealK = 0;
    std::int32_t DisplayX = 0;
    std::int32_t DisplayY = 0;
    std::int32_t LastSeen = 0;  // days since last online
    GridVector Coordinates;     // the city's grid position on the kingdom map
    std::string AllianceStatus;
    std::string AllianceAcronym;
    std::int32_t AllianceId = 0;
    std::string AllianceName;
    bool IsOnline = false;
    bool AvARegistered = false;
    std::string CountryCode;
    std::int32_t Side = 0;
    std::uint32_t Points = 0;
    std::vector<std::uint32_t> AvASelectedSlots;
    bool IsAllianceData = false;  // the row stands for an alliance
};

class AllianceRecruitmentUser {
  public:
    AllianceRecruitmentUser() = default;
    explicit AllianceRecruitmentUser(const JsonNode& json);

    std::uint64_t Id = 0;
    std::string Name;               // "LordOfPlayerName" + ": " + the player's name
    std::string Power;              // "Power" + ": " + the formatted power
    std::uint64_t Coordinates = 0;  // the city as a one-dimensional map position
    std::string TroopsDestroyed;    // "Kills" + ": " + the formatted count
    Clock::TimePoint ExpireDate{};  // an invitation's expiry; the zero value when absent or bad
    std::string InvitedBy;
    bool IsInvitation = false;
};

}  // namespace bluegray
