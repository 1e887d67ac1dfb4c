// The rules of the event rankings and rewards modals, kept apart from their widgets: the rows of the
// boards (kingdoms, alliances, alliances by wonder hold time, players, each under its header), the
// leaderboard prize tests, the stages of a multi-stage event, the duel's board, the band of a place
// and the rows of the rewards list.
//
// Points of attention:
// - The boards' prize tests read the players' part of a super wonder event (a waiting prize there
//   lights the rankings' claim); the badges of the lists (UIEventTopRewardsNotificationHelper) do
//   not, by their own rule.
// - The player's place and the alliance's place come out of each build afresh: a board without the
//   player leaves no place from an earlier event's board.
// - The duel's board numbers its players 1, 2, 3 by points (ties keep their order) and writes
//   those places into the event's own participant records.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/model/game_event_kinds.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game_event.hpp"
#include "model/state/game_event_component.hpp"

namespace bluegray::event_rankings {

// One row of the rankings list.
struct UIEventRankingData {
    enum class DataType : std::int32_t {
        Header = 0,
        HeaderWithButton = 1,
        Alliance = 2,
        AllianceMember = 3,
        Kingdom = 4
    };

    std::string Title;
    std::shared_ptr<bluegray::Alliance> Alliance;
    std::shared_ptr<bluegray::AllianceMember> AllianceMember;
    std::shared_ptr<KingdomDataModel> Kingdom;
    bool IsHighlighted = false;
    bool HasPrize = false;
    std::string KvKScope;
    bool IsAvA = false;
    DataType Type = DataType::Header;

    static UIEventRankingData Header(std::string title);
    static UIEventRankingData HeaderWithButton(std::string title, bool hasPrize, std::string kvkScope);
    static UIEventRankingData AllianceRow(std::shared_ptr<bluegray::Alliance> alliance, bool isHighlighted);
    static UIEventRankingData MemberRow(std::shared_ptr<bluegray::AllianceMember> member, bool isAvA);
    static UIEventRankingData KingdomRow(std::shared_ptr<KingdomDataModel> kingdom, bool isHighlighted);
};

// The participation parts of an event of the kinds with parts (none for the others).
struct EventParts {
    const GameEventComponent* solo = nullptr;
    const GameEventComponent* alliance = nullptr;
    bool isKvkOrSuperWonder = false;
    bool isAllianceEvent = false;
};
EventParts PartsOf(const GameEvent* event);

bool HasPlayerLeaderboardPrize(const GameEvent* event);
bool HasAllianceLeaderboardPrize(const GameEvent* event);
// The claim scope of the alliance board's and the player board's headers: "alliance" and "user" for
// a kingdom-versus-kingdom event, and for a super wonder event with that part; else empty.
std::string AllianceBoardScope(const GameEvent* event);
std::string PlayerBoardScope(const GameEvent* event);

// The description and title terms by the scope the modal was opened with; empty for a scope that
// leaves them as they were.
struct BoardTexts {
    std::string description, title;
};
BoardTexts TextsFor(GameEvent::EventScope scope);

// The boards from the ranking lists.
struct Boards {
    std::vector<std::shared_ptr<bluegray::AllianceMember>> users;
    std::vector<std::shared_ptr<bluegray::Alliance>> alliances, wonder;
    std::vector<std::shared_ptr<KingdomDataModel>> kingdoms;
};
struct BuiltBoards {
    std::vector<UIEventRankingData> rows;
    std::uint32_t alliancePosition = 0;                           // 1-based; 0: not in the board
    std::shared_ptr<bluegray::AllianceMember> userInLeaderboard;  // the player's ranked row
    std::shared_ptr<bluegray::AllianceMember> userRow;            // the player's row, ranked or not
    bool hasPlayerBoard = false;
};
BuiltBoards BuildBoards(const Boards& boards, const GameEvent* selected, std::int32_t playerAllianceId,
                        std::uint64_t playerId);
// The duel's board: the participants with points, by points descending, numbered from 1.
BuiltBoards BuildAvABoard(const std::vector<std::shared_ptr<bluegray::AllianceMember>>& participants,
                          const GameEvent* event, std::uint64_t playerId);

// A multi-stage event's parent first, then its stages by start date; and the stage the modal opens
// on: the first active stage's index among the stages, 0 when none is active.
std::vector<std::shared_ptr<GameEvent>> MultipleEventsStages(
    const std::vector<std::shared_ptr<GameEvent>>& events, const GameEvent& parent);
std::int32_t InitialStageIndex(const std::vector<std::shared_ptr<GameEvent>>& stages);
// "{Stage} {II}: {title}".
std::string StageNameLine(const std::string& stageText, std::int32_t stageIndex, const std::string& title);

// ---- the rewards list

// The band key of a place: "1", "4-5", ... ; empty for a place outside every band.
std::string GetPositionRange(std::uint32_t position, bool forAlliance, bool forAva);

struct RewardRows {
    std::vector<std::shared_ptr<EventRewardData>> rows;
    bool canClaim = false, hasUserReward = false, hasAllianceReward = false, sendKvKScope = false;
    std::string infoTerm;   // empty: the info text stays
    std::string titleTerm;  // "Prizes" unless the kind names another
    bool supported = true;  // false for the scopes whose build stops with an error
};
RewardRows BuildEventRewards(const GameEvent* event, std::uint32_t userPosition,
                             std::uint32_t alliancePosition);

}  // namespace bluegray::event_rankings
