/*
 * Turns ranking data into flat, ordered row lists: one set of functions builds leaderboard rows,
 * another the rewards list. PartsOf resolves an event to its solo and alliance prize parts, and
 * the prize checks used for the board header buttons rest on it. GetPositionRange turns a
 * leaderboard position into the text key by which a prize band is found, so rewards depend on
 * those keys matching the parsed bands exactly. The code keeps no state of its own, but
 * BuildAvABoard writes ranks into the shared member objects it is given.
 */
#include "events/ui/event_rankings_rules.hpp"

#include <algorithm>
#include <utility>

#include "events/ui/ui_event_listing.hpp"
#include "events/variants/kvk/kvk_event_kind.hpp"
#include "events/variants/superwonder/super_wonder_event_kind.hpp"
#include "foundation/text/text_direction.hpp"
#include "model/state/texts.hpp"

namespace bluegray::event_rankings {
namespace {

using Scope = GameEvent::EventScope;
using Row = UIEventRankingData;

}  // namespace

// The row factories fill only the fields that go with their Type and leave the others at their
// defaults, so a reader of a row should check Type first.
Row Row::Header(std::string title) {
    Row row;
    row.Title = std::move(title);
    row.Type = DataType::Header;
    return row;
}

Row Row::HeaderWithButton(std::string title, bool hasPrize, std::string kvkScope) {
    Row row;
    row.Title = std::move(title);
    row.HasPrize = hasPrize;
    row.KvKScope = std::move(kvkScope);
    row.Type = DataType::HeaderWithButton;
    return row;
}

// The parameter's type carries its namespace because the row has a field called Alliance, which
// would hide the type's plain name inside this member function. MemberRow does the same for
// AllianceMember.
Row Row::AllianceRow(std::shared_ptr<bluegray::Alliance> alliance, bool isHighlighted) {
    Row row;
    row.Alliance = std::move(alliance);
    row.IsHighlighted = isHighlighted;
    row.Type = DataType::Alliance;
    return row;
}

Row Row::MemberRow(std::shared_ptr<bluegray::AllianceMember> member, bool isAvA) {
    Row row;
    row.AllianceMember = std::move(member);
    row.IsAvA = isAvA;
    row.Type = DataType::AllianceMember;
    return row;
}

Row Row::KingdomRow(std::shared_ptr<KingdomDataModel> kingdom, bool isHighlighted) {
    Row row;
    row.Kingdom = std::move(kingdom);
    row.IsHighlighted = isHighlighted;
    row.Type = DataType::Kingdom;
    return row;
}

// The returned pointers refer into the event and own nothing, so they must not outlive it. A null
// event gives empty parts, and either pointer may be null for a kvk or wonder event that lacks
// that component; callers test before use.
EventParts PartsOf(const GameEvent* event) {
    EventParts parts;
    if (event == nullptr) return parts;
    if (const auto* user = dynamic_cast<const UserGameEvent*>(event)) {
        parts.solo = &user->Details;
    } else if (const auto* alliance = dynamic_cast<const AllianceGameEvent*>(event)) {
        // Both pointers name the same component here, so HasPlayerLeaderboardPrize answers for an
        // alliance event from the alliance's own details.
        parts.solo = parts.alliance = &alliance->Details;
        parts.isAllianceEvent = true;
    } else if (const auto* kvk = dynamic_cast<const KvKEventKind*>(event)) {
        // The two halves are held separately, so one can be missing while the other is present.
        parts.solo = kvk->SoloDetails.get();
        parts.alliance = kvk->AllianceDetails.get();
        parts.isKvkOrSuperWonder = true;
    } else if (const auto* wonder = dynamic_cast<const SuperWonderEventKind*>(event)) {
        parts.solo = wonder->SoloDetails.get();
        parts.alliance = wonder->AllianceDetails.get();
        parts.isKvkOrSuperWonder = true;
    } else if (event->GameEventScope == Scope::AvA) {
        // The duel's prize parts are its own domain's, reached through the listing's parts hook.
        parts.solo = UIEventListing::PartsOf(*event).solo;
    }
    return parts;
}

bool HasPlayerLeaderboardPrize(const GameEvent* event) {
    const EventParts parts = PartsOf(event);
    return parts.solo != nullptr && parts.solo->HasClaimableLeaderBoardPrize();
}

bool HasAllianceLeaderboardPrize(const GameEvent* event) {
    const EventParts parts = PartsOf(event);
    // Solo and AvA events stop here, since neither flag is set for them.
    if (!parts.isAllianceEvent && !parts.isKvkOrSuperWonder) return false;
    return parts.alliance != nullptr && parts.alliance->HasClaimableLeaderBoardPrize();
}

// A null event passes through the casts as null and ends in the empty scope. A kvk event has the
// scope unconditionally, while a wonder event has it only with alliance participation.
std::string AllianceBoardScope(const GameEvent* event) {
    if (dynamic_cast<const KvKEventKind*>(event) != nullptr) return "alliance";
    const auto* wonder = dynamic_cast<const SuperWonderEventKind*>(event);
    return wonder != nullptr && wonder->AllianceParticipation() ? "alliance" : "";
}

std::string PlayerBoardScope(const GameEvent* event) {
    if (dynamic_cast<const KvKEventKind*>(event) != nullptr) return "user";
    const auto* wonder = dynamic_cast<const SuperWonderEventKind*>(event);
    return wonder != nullptr && wonder->SoloParticipation() ? "user" : "";
}

// A scope outside the listed ones gets empty texts.
BoardTexts TextsFor(Scope scope) {
    switch (scope) {
        case Scope::UserEvent:
            return {"EventTop100TabDescription", "EventTop100TabTitle"};
        case Scope::AllianceEvent:
            return {"EventTop10TabDescription", "EventTop10TabTitle"};
        case Scope::KVKEvent:
            return {"EventTop10KvKDescription", "EventTopKvKTabTitle"};
        case Scope::SuperWonder:
            return {"EventTopSuperWonderDescription", "EventTopKvKTabTitle"};
        case Scope::AvA:
            return {"AvaEventRankingsDescription", "Rankings"};
        default:
            return {};
    }
}

// Sections come in a fixed order: kingdoms, alliances, wonder hold time, players. An empty list
// leaves out its header too. Id 0 for the player or the alliance means none, so it never matches a
// row.
BuiltBoards BuildBoards(const Boards& boards, const GameEvent* selected, std::int32_t playerAllianceId,
                        std::uint64_t playerId) {
    BuiltBoards built;
    auto& rows = built.rows;
    if (!boards.kingdoms.empty()) {
        rows.push_back(Row::Header(texts::Term("SuperWonderKingdomRankings")));
        for (const auto& kingdom : boards.kingdoms)
            if (kingdom) rows.push_back(Row::KingdomRow(kingdom, kingdom->IsMyKingdom));
    }
    if (!boards.alliances.empty()) {
        rows.push_back(Row::HeaderWithButton(texts::Term("RankingAlliances"),
                                             HasAllianceLeaderboardPrize(selected),
                                             AllianceBoardScope(selected)));
        std::uint32_t place = 0;
        for (const auto& alliance : boards.alliances) {
            // The place is counted before the null check, so a missing entry still uses up its
            // position: with the player's alliance third after one valid and one null entry,
            // alliancePosition is 3 although only two rows are shown.
            ++place;
            if (!alliance) continue;
            const bool mine = playerAllianceId != 0 && alliance->ID == playerAllianceId;
            if (mine) built.alliancePosition = place;
            rows.push_back(Row::AllianceRow(alliance, mine));
        }
    }
    // This list highlights the player's alliance but leaves alliancePosition alone; that value
    // comes from the alliance board only.
    if (!boards.wonder.empty()) {
        rows.push_back(Row::Header(texts::Term("SuperWonderHoldTimeRankings")));
        for (const auto& alliance : boards.wonder)
            if (alliance)
                rows.push_back(
                    Row::AllianceRow(alliance, playerAllianceId != 0 && alliance->ID == playerAllianceId));
    }
    if (!boards.users.empty()) {
        built.hasPlayerBoard = true;
        rows.push_back(Row::HeaderWithButton(
            texts::Term("RankingsPlayers"), HasPlayerLeaderboardPrize(selected), PlayerBoardScope(selected)));
        for (const auto& member : boards.users) {
            if (!member) continue;
            rows.push_back(Row::MemberRow(member, false));
            // The row is already added at this point; the rest of the loop body only records the
            // player's own entry.
            if (member->UserId != playerId || playerId == 0) continue;
            built.userRow = member;
            // A player can be listed without a rank: userRow is then set while userInLeaderboard
            // stays empty.
            if (member->Rank != 0) built.userInLeaderboard = member;
        }
    }
    return built;
}

// Members without points are dropped before ranking, and if nobody is left the result has neither
// rows nor a header.
BuiltBoards BuildAvABoard(const std::vector<std::shared_ptr<bluegray::AllianceMember>>& participants,
                          const GameEvent* event, std::uint64_t playerId) {
    std::vector<std::shared_ptr<bluegray::AllianceMember>> users;
    for (const auto& member : participants)
        if (member && member->Points != 0) users.push_back(member);
    // A stable sort keeps members with equal points in their incoming order. Points of 10, 30, 0
    // and 30 become 30, 30, 10, with the earlier 30 first and places 1, 2 and 3; ties do not share
    // a place.
    std::stable_sort(users.begin(), users.end(),
                     [](const auto& a, const auto& b) { return a->Points > b->Points; });
    BuiltBoards built;
    if (users.empty()) return built;
    built.hasPlayerBoard = true;
    const bool prize = HasPlayerLeaderboardPrize(event);
    built.rows.push_back(Row::HeaderWithButton(texts::Term("RankingsPlayers"), prize, "user"));
    std::int32_t place = 0;
    for (const auto& member : users) {
        // The member is shared, not copied, so the new rank is seen by everyone holding it. It has
        // to be set before the Rank test below, which reads it.
        member->UpdateRank(++place);
        built.rows.push_back(Row::MemberRow(member, true));
        if (member->UserId != playerId || playerId == 0) continue;
        built.userRow = member;
        if (member->Rank != 0) built.userInLeaderboard = member;
    }
    return built;
}

// Collects the events whose ParentEventId is the parent's Id. The parent itself is among them only
// if it carries its own Id there and is in the list.
std::vector<std::shared_ptr<GameEvent>> MultipleEventsStages(
    const std::vector<std::shared_ptr<GameEvent>>& events, const GameEvent& parent) {
    std::vector<std::shared_ptr<GameEvent>> stages;
    for (const auto& event : events)
        if (event && event->ParentEventId == parent.Id) stages.push_back(event);
    std::stable_sort(stages.begin(), stages.end(), [&parent](const auto& a, const auto& b) {
        const bool aParent = a->Id == parent.Id, bParent = b->Id == parent.Id;
        // The parent sorts ahead of its stages whatever its start date; the others follow by start
        // date, and equal dates keep their list order.
        if (aParent != bParent) return aParent;
        return a->StartDate < b->StartDate;
    });
    return stages;
}

// The result counts from the entry after the first, which is where the parent sorts. With the
// parent at 0 and the active stage at 2, it returns 1. The parent's own state is not looked at,
// and an empty list or one without an active stage gives 0.
std::int32_t InitialStageIndex(const std::vector<std::shared_ptr<GameEvent>>& stages) {
    for (std::size_t i = 1; i < stages.size(); ++i)
        if (stages[i] && stages[i]->State() == BasicEvent::EventState::Active)
            return static_cast<std::int32_t>(i) - 1;
    return 0;
}

std::string StageNameLine(const std::string& stageText, std::int32_t stageIndex, const std::string& title) {
    // The index is zero-based while the shown numeral starts at one, so index 1 is formatted as 2.
    return stageText + " " + Utils::FormatToRoman(stageIndex + 1) + ": " + title;
}

// ---- the rewards list

std::string GetPositionRange(std::uint32_t position, bool forAlliance, bool forAva) {
    // AvA is tested first and overrides forAlliance: each of its ten places has a band of its own.
    // The same position gives different keys by board: 7 is "7" for AvA, "6-8" for an alliance and
    // "6-10" for a player. Position 0 and places past the last band give an empty string.
    if (forAva) return position >= 1 && position <= 10 ? std::to_string(position) : std::string();
    if (forAlliance) {
        if (position >= 1 && position <= 5) return std::to_string(position);
        if (position >= 6 && position <= 8) return "6-8";
        if (position >= 9 && position <= 10) return "9-10";
        return {};
    }
    if (position >= 1 && position <= 3) return std::to_string(position);
    if (position >= 4 && position <= 5) return "4-5";
    if (position >= 6 && position <= 10) return "6-10";
    if (position >= 11 && position <= 20) return "11-20";
    if (position >= 21 && position <= 50) return "21-50";
    if (position >= 51 && position <= 100) return "51-100";
    return {};
}

namespace {

std::shared_ptr<EventRewardData> RewardHeaderRow(const std::string& term) {
    auto header = std::make_shared<EventRewardHeader>();
    header->Title = texts::Term(term);
    return header;
}

// Adds the plain bands in their parsed order. A band that also has a claimable row is listed here
// again.
void AddRewardBands(std::vector<std::shared_ptr<EventRewardData>>& rows, const GameEventComponent& part) {
    for (const auto& band : part.TopPrizesParsed()) {
        auto reward = std::make_shared<EventReward>();
        reward->ParsedData = band;
        rows.push_back(std::move(reward));
    }
}

// The claimable row of the band `key`; none when the band is empty or the part has no such band.
std::shared_ptr<EventRewardData> ClaimableRow(const GameEventComponent& part, const std::string& key,
                                              bool forAlliance) {
    // An empty key means the position lies outside the prize bands.
    if (key.empty()) return nullptr;
    for (const auto& band : part.TopPrizesParsed()) {
        // The comparison is on the whole text, so a change to the ranges in GetPositionRange must
        // go together with the band keys.
        if (band.first != key) continue;
        auto row = std::make_shared<EventRewardClaimable>();
        row->ForAlliance = forAlliance;
        row->ParsedData = band;
        return row;
    }
    return nullptr;
}

void InsertAt(std::vector<std::shared_ptr<EventRewardData>>& rows, std::size_t at,
              std::shared_ptr<EventRewardData> row) {
    // Lets callers pass the result of ClaimableRow directly, as a position without a band then
    // inserts nothing.
    if (!row) return;
    // The index is capped at the row count, because inserting past the end of a vector is
    // undefined.
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(std::min(at, rows.size())), std::move(row));
}

void KvkRewards(RewardRows& out, const KvKEventKind& kvk, std::uint32_t userPosition,
                std::uint32_t alliancePosition) {
    auto& rows = out.rows;
    // These record what now stands at the top of the list, so that the alliance's claimable row
    // can be placed after it later.
    bool userClaimRow = false, yourRewardsHeader = false;
    if (const GameEventComponent* solo = kvk.SoloDetails.get()) {
        if (userPosition != 0 && solo->HasClaimableLeaderBoardPrize()) {
            // The flags follow from the position and the claimable prize alone, so they are set
            // even when no band matches and no claimable row is added.
            out.canClaim = out.hasUserReward = true;
            rows.push_back(RewardHeaderRow("EventYourRewardsTitle"));
            yourRewardsHeader = true;
            if (auto row = ClaimableRow(*solo, GetPositionRange(userPosition, false, false), false)) {
                rows.push_back(std::move(row));
                userClaimRow = true;
            }
        }
        rows.push_back(RewardHeaderRow("EventLeaders"));
        AddRewardBands(rows, *solo);
    }
    if (const GameEventComponent* alliance = kvk.AllianceDetails.get()) {
        rows.push_back(RewardHeaderRow("Top10AlliancePrizesTitle"));
        if (alliancePosition != 0 && alliance->HasClaimableLeaderBoardPrize()) {
            out.canClaim = out.hasAllianceReward = true;
            // The alliance's claimable row belongs at the top with the player's, not under the
            // alliance header just added. After the title and the player's row it goes to index 2,
            // after the title alone to 1, and with neither to 0. For a player in place 7 and an
            // alliance in place 2 the list starts with the title, the "6-10" row, the alliance's
            // "2" row, then the "EventLeaders" header.
            const std::size_t at = userClaimRow ? 2 : yourRewardsHeader ? 1 : 0;
            InsertAt(rows, at,
                     ClaimableRow(*alliance, GetPositionRange(alliancePosition, true, false), true));
        }
        AddRewardBands(rows, *alliance);
    }
}

void SuperWonderRewards(RewardRows& out, const SuperWonderEventKind& wonder, std::uint32_t userPosition,
                        std::uint32_t alliancePosition) {
    auto& rows = out.rows;
    bool userClaimRow = false;
    if (const GameEventComponent* solo = wonder.SoloDetails.get()) {
        if (userPosition != 0 && solo->HasClaimableLeaderBoardPrize()) {
            out.canClaim = out.hasUserReward = true;
            if (auto row = ClaimableRow(*solo, GetPositionRange(userPosition, false, false), false)) {
                // Unlike the kvk list, this one has no title above the claimable rows, so the
                // player's row takes index 0.
                InsertAt(rows, 0, std::move(row));
                userClaimRow = true;
            }
        }
        AddRewardBands(rows, *solo);
    }
    if (const GameEventComponent* alliance = wonder.AllianceDetails.get()) {
        rows.push_back(RewardHeaderRow("Top10AlliancePrizesTitle"));
        if (alliancePosition != 0 && alliance->HasClaimableLeaderBoardPrize()) {
            out.canClaim = out.hasAllianceReward = true;
            // Index 1 keeps the alliance's row behind the player's; without a player's row it
            // comes first.
            InsertAt(rows, userClaimRow ? 1 : 0,
                     ClaimableRow(*alliance, GetPositionRange(alliancePosition, true, false), true));
        }
        AddRewardBands(rows, *alliance);
    }
}

// A solo or alliance event's one part: the claimable row first, then the bands.
void OnePartRewards(RewardRows& out, const GameEventComponent& part, std::uint32_t position, bool forAlliance,
                    bool forAva) {
    // Position 0 means not ranked, so nothing can be claimed, but the bands below are still
    // listed.
    if (position != 0 && part.HasClaimableLeaderBoardPrize()) {
        out.canClaim = true;
        (forAlliance ? out.hasAllianceReward : out.hasUserReward) = true;
        InsertAt(out.rows, 0,
                 ClaimableRow(part, GetPositionRange(position, forAlliance, forAva), forAlliance));
    }
    AddRewardBands(out.rows, part);
}

}  // namespace

// The scope picks the texts and the cast picks the data. If the event's class does not fit its
// scope, the texts are set and the rows stay empty. A null event returns just the default title.
RewardRows BuildEventRewards(const GameEvent* event, std::uint32_t userPosition,
                             std::uint32_t alliancePosition) {
    RewardRows out;
    out.titleTerm = "Prizes";
    if (event == nullptr) return out;
    switch (event->GameEventScope) {
        case Scope::UserEvent:
            out.infoTerm = "EventLeadersDescription";
            if (const auto* user = dynamic_cast<const UserGameEvent*>(event))
                OnePartRewards(out, user->Details, userPosition, false, false);
            break;
        case Scope::AllianceEvent:
            out.infoTerm = "Top10AlliancePrizesInfo";
            if (const auto* alliance = dynamic_cast<const AllianceGameEvent*>(event))
                OnePartRewards(out, alliance->Details, alliancePosition, true, false);
            break;
        case Scope::KVKEvent:
            out.infoTerm = "KvKEventLeadersDescription";
            out.sendKvKScope = true;
            if (const auto* kvk = dynamic_cast<const KvKEventKind*>(event))
                KvkRewards(out, *kvk, userPosition, alliancePosition);
            break;
        case Scope::SuperWonder:
            out.infoTerm = "KvKEventLeadersDescription";
            if (const auto* wonder = dynamic_cast<const SuperWonderEventKind*>(event)) {
                // Here the flag depends on alliance participation, whereas kvk and AvA events set
                // it unconditionally.
                out.sendKvKScope = wonder->AllianceParticipation();
                SuperWonderRewards(out, *wonder, userPosition, alliancePosition);
            }
            break;
        case Scope::AvA:
            out.infoTerm = "AvaEventRankingsTop10PlayersRewardsDescription";
            out.titleTerm = "AvaEventRankingsTop10PlayersRewards";
            out.sendKvKScope = true;
            // The prize part is reached through PartsOf, as AvA has no cast of its own here;
            // without a part only the texts are filled in.
            if (const GameEventComponent* prizes = PartsOf(event).solo)
                OnePartRewards(out, *prizes, userPosition, false, true);
            break;
        case Scope::ShopEvent:
        case Scope::Immigrate:
            // Shop and immigrate events are marked as having no rewards list, which differs from a
            // supported event whose list happens to be empty.
            out.supported = false;
            break;
        default:
            break;
    }
    return out;
}

}  // namespace bluegray::event_rankings
