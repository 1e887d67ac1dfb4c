/*
 * Turns JSON nodes into alliance, member and recruitment records, and admission statuses into
 * their names. The JSON constructors pass most keys through small Read and ReadId helpers that
 * touch a field only when its key is present, so the order of the calls decides which of several
 * spellings wins. Alliance and AllianceMember also compare themselves with the user held by Game,
 * so that user must be loaded before the nodes are parsed for the player's own alliance and row to
 * be marked. A member's grid position comes from KingdomsHandler, and the recruitment texts are
 * put together from localised terms when the record is built.
 */
#include "model/state/alliance_records.hpp"

#include "foundation/format/date_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// The value of `key` when the object has it.
const JsonNode* Key(const JsonNode& json, std::string_view key) {
    return tj::Member(json, key);
}

// An object with at least one key, or none.
const JsonNode* FilledObject(const JsonNode& json, std::string_view key) {
    const JsonNode* node = Key(json, key);
    // An empty object counts as absent, so an empty "leader" leaves the values of the flat leader
    // keys standing.
    return node != nullptr && node->is_object() && !node->as_object().empty() ? node : nullptr;
}

// The field's type picks the overload and with it the tolerant reader. The field is bound by
// non-const reference, so a type without an overload here fails to compile instead of being
// converted silently.
void Read(const JsonNode& json, std::string_view key, std::string& field) {
    if (const JsonNode* node = Key(json, key)) field = tj::Text(node);
}
void Read(const JsonNode& json, std::string_view key, std::int32_t& field) {
    if (const JsonNode* node = Key(json, key)) field = tj::Int(node, key);
}
void Read(const JsonNode& json, std::string_view key, std::uint32_t& field) {
    if (const JsonNode* node = Key(json, key)) field = tj::UInt(node, key);
}
void Read(const JsonNode& json, std::string_view key, std::int64_t& field) {
    if (const JsonNode* node = Key(json, key)) field = tj::Int64(node, key);
}
void Read(const JsonNode& json, std::string_view key, std::uint64_t& field) {
    if (const JsonNode* node = Key(json, key)) field = tj::UInt64(node, key);
}
// Ids share std::uint64_t with plain amounts, so overloading cannot tell them apart; the separate
// name is what selects tj::Id64 over tj::UInt64.
void ReadId(const JsonNode& json, std::string_view key, std::uint64_t& field) {
    if (const JsonNode* node = Key(json, key)) field = tj::Id64(node, key);
}

// Borrowed from Game and null while no user is held; both constructors that use it test for that.
const User* Player() {
    return Game::Instance().m_User.get();
}

// "<term>: <value>", the recruitment record's display form.
std::string Labelled(std::string_view term, const std::string& value) {
    return texts::Term(term) + ": " + value;
}

}  // namespace

std::string AllianceStatusName(Alliance::AllianceStatus status) {
    switch (status) {
        case Alliance::AllianceStatus::open:
            return "open";
        case Alliance::AllianceStatus::join:
            return "join";
        case Alliance::AllianceStatus::closed:
            return "closed";
    }
    // A number cast to the enum can lie outside the three names; it falls through the switch and
    // comes back in digits, so 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(status));
}

// IsMyAlliance stays false here even when the id is that of the player's own alliance; the
// comparison is made in the JSON constructor.
Alliance::Alliance(std::int32_t id, std::string acronym, std::string name, std::uint64_t power,
                   std::string leader, std::int32_t members)
    : ID(id),
      Acronym(std::move(acronym)),
      Name(std::move(name)),
      Leader(std::move(leader)),
      Members(members),
      Power(power) {}

Alliance::Alliance(const JsonNode& json) {
    // Ownership is worked out only when an id came: without one ID stays 0, which would equal a
    // player's AllianceId of 0. The mark is a snapshot and does not follow a later change of
    // alliance.
    if (Key(json, "id") != nullptr) {
        Read(json, "id", ID);
        const User* player = Player();
        IsMyAlliance = player != nullptr && ID == player->AllianceId;
    }
    Read(json, "members_power", Power);
    // With both keys present this one wins: members_power 500 and power 700 give 700.
    Read(json, "power", Power);
    Read(json, "value", Value);
    Read(json, "giftLevel", GiftLevel);
    Read(json, "members_count", Members);
    Read(json, "membersCount", Members);
    Read(json, "acronym", Acronym);
    Read(json, "name", Name);
    Read(json, "leader_name", Leader);
    ReadId(json, "leader_id", LeaderId);
    Read(json, "status", Status);
    Read(json, "countryCode", CountryCode);
    // Rank is a 64-bit field but goes through the reader used for 32-bit ones, so it cannot use
    // Read, which would pick tj::UInt64.
    if (const JsonNode* rank = Key(json, "rank")) Rank = tj::UInt(rank, "rank");
    // The key that already filled Value feeds a second field, this time through the unsigned
    // reader.
    Read(json, "value", AllianceEventPoints);
    Read(json, "allianceAcronym", Acronym);
    Read(json, "allianceStatus", Status);
    Read(json, "description", Description);
    // Each nested key overrides on its own: a leader object with just an id replaces LeaderId and
    // keeps the name from leader_name.
    if (const JsonNode* leader = FilledObject(json, "leader")) {
        ReadId(*leader, "id", LeaderId);
        Read(*leader, "name", Leader);
    }
    if (const JsonNode* gift = FilledObject(json, "allianceGiftLevel")) Read(*gift, "level", GiftLevel);
}

// IsHighlighted is not worked out here, and an empty country code is stored as given, without the
// "XX" that the JSON constructor falls back to.
AllianceMember::AllianceMember(std::uint64_t value, std::string name, std::int32_t avatarId,
                               std::uint64_t userId, std::uint32_t rank, std::string countryCode,
                               std::string allianceStatus, std::int32_t allianceId, std::int32_t side,
                               std::string allianceName)
    : Value(value),
      Name(std::move(name)),
      Rank(rank),
      UserId(userId),
      AvatarId(avatarId),
      AllianceStatus(std::move(allianceStatus)),
      AllianceId(allianceId),
      AllianceName(std::move(allianceName)),
      CountryCode(std::move(countryCode)),
      Side(side) {}

// The display position is stored without being converted, so Coordinates keeps its default.
AllianceMember::AllianceMember(std::uint64_t value, std::string name, std::int32_t realK,
                               std::int32_t displayX, std::int32_t displayY, std::string allianceStatus,
                               std::int32_t allianceId, std::int32_t side)
    : Value(value),
      Name(std::move(name)),
      RealK(realK),
      DisplayX(displayX),
      DisplayY(displayY),
      AllianceStatus(std::move(allianceStatus)),
      AllianceId(allianceId),
      Side(side) {}

AllianceMember::AllianceMember(const JsonNode& json) {
    AvASelectedSlots = {};
    CountryCode = "XX";
    if (Key(json, "name") != nullptr) {
        Read(json, "name", Name);
        const User* player = Player();
        // The match is by exact name, not by id, so a row without a name is not highlighted.
        if (player != nullptr && Name == player->Name) IsHighlighted = true;
    }
    // One field serves both keys: with power present, value is ignored.
    if (Key(json, "power") != nullptr) {
        Read(json, "power", Value);
    } else {
        Read(json, "value", Value);
    }
    Points = 0;
    Read(json, "points", Points);
    Read(json, "rank", Rank);
    // Three spellings of one id; the last one present wins, so user_id 7 with id 9 gives 9.
    ReadId(json, "user_id", UserId);
    ReadId(json, "id", UserId);
    ReadId(json, "userId", UserId);
    Read(json, "allianceAcronym", AllianceAcronym);
    Read(json, "avatarId", AvatarId);
    Read(json, "frameId", FrameId);
    // The conversion to Coordinates at the end works from these two and RealK, so they must be
    // read before it; missing keys leave zeros, and the position is computed from those.
    Read(json, "displayedX", DisplayX);
    Read(json, "displayedY", DisplayY);
    Read(json, "realK", RealK);
    Read(json, "last_seen", LastSeen);
    Read(json, "countryCode", CountryCode);
    // Covers a key that is present but empty; the assignment at the top covers a missing one.
    if (CountryCode.empty()) CountryCode = "XX";
    Read(json, "allianceStatus", AllianceStatus);
    Read(json, "allianceId", AllianceId);
    Side = 0;
    Read(json, "side", Side);
    Read(json, "allianceName", AllianceName);
    if (const JsonNode* registered = Key(json, "avaRegistered"))
        AvARegistered = tj::Int(registered, "avaRegistered") == 1;
    // Slots are kept in the order sent, duplicates included; a value that is not an array leaves
    // the list empty.
    if (const JsonNode* slots = Key(json, "availabilities"); slots != nullptr && slots->is_array()) {
        for (const JsonNode& slot : slots->as_array())
            AvASelectedSlots.push_back(tj::UInt(&slot, "availabilities"));
    }
    // The kingdom grid's global position of the in-kingdom position.
    Coordinates = KingdomsHandler::GetGridPositionFromRealKingdom(static_cast<float>(DisplayX),
                                                                  static_cast<float>(DisplayY), RealK);
}

AllianceRecruitmentUser::AllianceRecruitmentUser(const JsonNode& json) {
    ReadId(json, "id", Id);
    if (const JsonNode* name = Key(json, "name"))
        Name = Labelled("LordOfPlayerName", Utils::EscapeRichText(tj::Text(name)));
    // A missing key leaves the text empty, so a display can tell an unknown power from a power of
    // 0.
    if (const JsonNode* power = Key(json, "power"))
        Power = Labelled("Power", Utils::FormatNumber(tj::UInt64(power, "power")));
    if (const JsonNode* kills = Key(json, "troopsDestroyed"))
        TroopsDestroyed = Labelled("Kills", Utils::FormatNumber(tj::Int64(kills, "troopsDestroyed")));
    ReadId(json, "coordinates", Coordinates);
    // This key alone tells an invitation from an application. The early return also skips the
    // expiry, so an application keeps the zero ExpireDate even if its node carries expireAt.
    const JsonNode* inviter = Key(json, "alliance_member_name");
    if (inviter == nullptr) return;  // an application
    IsInvitation = true;
    if (const JsonNode* expire = Key(json, "expireAt")) {
        if (auto date = Utils::ParseExactUtc(tj::Text(expire), "yyyy-MM-dd'T'HH:mm:ss.fff'Z'"))
            ExpireDate = *date;
    }
    // The name is put into the localised sentence in place of its marker, so each language can
    // place it where its grammar needs it; a text without the marker shows no name.
    InvitedBy = Utils::ReplaceAll(texts::Term("AllianceNameOfInviter"), "{PLAYER_NAME}",
                                  Utils::EscapeRichText(tj::Text(inviter)));
}

}  // namespace bluegray
