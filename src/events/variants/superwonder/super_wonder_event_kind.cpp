/*
 * Builds the super wonder event from its JSON entry and adds up or forwards what its solo and
 * alliance parts report. The free functions work apart from that object: they look at the event,
 * super kingdom and user held by Game, any of which may be absent. The rankings task blocks the
 * interface, runs the request as a routine that fills a response, turns the rows into Game's
 * leaderboard lists, and then releases the interface whether or not the request succeeded.
 */
#include "events/variants/superwonder/super_wonder_event_kind.hpp"

#include "core/net/request_manager.hpp"
#include "events/loading/event_requests.hpp"
#include "events/model/game_event_reader.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "ui/core/interface_blocking.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// A missing key and an explicit null both give no part, so the callers' pointer tests cover both
// cases.
std::unique_ptr<GameEventComponent> SuperWonderPart(const JsonNode& entry, const char* key) {
    const JsonNode* part = tj::Member(entry, key);
    if (part == nullptr || part->is_null()) return nullptr;
    return std::make_unique<GameEventComponent>(*part, false, "");
}

}  // namespace

SuperWonderEventKind::SuperWonderEventKind(const JsonNode& entry) {
    ReadGameEvent(*this, entry);
    Type = std::string(EventServerType::SuperWonder);
    GameEventScope = EventScope::SuperWonder;
    Title = texts::Term("SuperWonderEventTitle");
    // Each part is assigned and tested in one step, and only a present part registers its prizes.
    // The two differ in their keys (top 100 for solo, top 10 for alliance) and in the last flag of
    // AddRewards.
    if ((SoloDetails = SuperWonderPart(entry, "solo"))) {
        SoloDetails->AddTopPrizes("prizesTop100", "claimableLeaderboardPrize");
        SoloDetails->AddRewards("prizes", "claimablePrizes", false);
    }
    if ((AllianceDetails = SuperWonderPart(entry, "alliance"))) {
        AllianceDetails->AddTopPrizes("prizesTop10", "claimableLeaderboardPrize");
        AllianceDetails->AddRewards("prizes", "claimablePrizes", true);
    }
}

std::int32_t SuperWonderEventKind::GetClaimableRewardsCount() const {
    // An absent part counts as zero: 3 waiting rewards in solo and no alliance part give 3.
    return (SoloDetails ? SoloDetails->GetClaimableRewardsCount() : 0) +
           (AllianceDetails ? AllianceDetails->GetClaimableRewardsCount() : 0);
}

void SuperWonderEventKind::GetActionBasedPossibleLoot(std::vector<std::shared_ptr<Item>>& list,
                                                      EventLootOrigin origin) {
    if (SoloDetails) SoloDetails->AddUniqueActionBasedPossibleLootToList(list, origin);
    if (AllianceDetails) AllianceDetails->AddUniqueActionBasedPossibleLootToList(list, origin);
}

std::int32_t SuperWonderEventKind::GetMonsterExtraStaminaCost() const {
    return (SoloDetails ? SoloDetails->MonsterExtraStaminaCost : 0) +
           (AllianceDetails ? AllianceDetails->MonsterExtraStaminaCost : 0);
}

bool SuperWonderEventKind::HasAllianceClaimableLeaderBoardPrize() const {
    return AllianceDetails && AllianceDetails->HasClaimableLeaderBoardPrize();
}

namespace super_wonder {
namespace {

// A request routine run from a task, stopped if the task ends first.
class SuperWonderRequestRun {
  public:
    explicit SuperWonderRequestRun(Routine routine)
        : handle_(Engine::Current().StartRoutine(std::move(routine), {})) {}
    // The routine fills a response owned by the awaiting task, so it must not go on once that
    // task's frame is torn down.
    ~SuperWonderRequestRun() { handle_.Stop(); }
    SuperWonderRequestRun(const SuperWonderRequestRun&) = delete;
    SuperWonderRequestRun& operator=(const SuperWonderRequestRun&) = delete;
    // The predicate holds this object's address, so the object must stay in place until the wait
    // is over; the deleted copies help to keep it there.
    WaitUntil Finished() const {
        return WaitUntil{[this] { return !handle_.IsRunning(); }};
    }

  private:
    RoutineHandle handle_;
};

}  // namespace

const SuperWonderGameEvent* Instance() {
    return Game::Instance().SuperWonderEvent.get();
}

bool IsActive() {
    const SuperWonderGameEvent* event = Instance();
    return event != nullptr && Clock::ServerNow() > event->StartDate;
}

bool IsActiveAndRunning() {
    const SuperWonderGameEvent* event = Instance();
    if (event == nullptr) return false;
    // The clock is read once, so both limits are tested against the same instant.
    const Clock::TimePoint now = Clock::ServerNow();
    return now <= event->FinishDate && now > event->StartDate;
}

bool CanTeleport(std::int32_t realKingdomId) {
    const auto& super = Game::Instance().SuperKingdom;
    // Before the start only the super kingdom itself is refused: with its real id at 900, a move
    // to 900 gives false and one to 12 gives true. While no super kingdom is known, every id
    // passes.
    return IsActive() || super == nullptr || realKingdomId != super->RealKingdomID;
}

bool UserIsLocatedInSuperWonderKingdom() {
    const Game& game = Game::Instance();
    if (game.m_User == nullptr || game.SuperKingdom == nullptr) return false;
    const GridVector position{static_cast<float>(game.m_User->X), static_cast<float>(game.m_User->Y)};
    return KingdomsHandler::GetRealKingdomId(position) == game.SuperKingdom->RealKingdomID;
}

bool IsOutlander(std::int32_t originalKingdomId) {
    const Game& game = Game::Instance();
    // The event only has to exist, not to have started. With no user loaded the comparison is made
    // against 0.
    if (Instance() == nullptr) return false;
    const std::int32_t mine = game.m_User ? game.m_User->MyOrOriginalRealKingdom() : 0;
    return originalKingdomId != mine;
}

JsonObject RankingsBody() {
    JsonObject body;
    body["type"] = RankingsType;
    return body;
}

Routine GetUserSuperWonderEventRankings(Response& response) {
    return RequestManager::Instance().Send(EventRequests::GetUserEventRankingsRoute, RankingsBody(),
                                           response);
}

Routine GetAllianceSuperWonderEventMembers(Response& response) {
    return EventRequests::GetAllianceSuperWonderEventMembers(response);
}

Routine GetSuperWonderEventHistory(Response& response) {
    return RequestManager::Instance().Send(SuperWonderEventKind::EventHistoryRoute, JsonObject{}, response);
}

void ReadSuperWonderRankings(const Response& response) {
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) {
        log::Warn("[events] the super wonder rankings were not loaded (code {})", response.Code());
        return;
    }
    Game& game = Game::Instance();
    game.UserSuperWonderEventLeaderboard.clear();
    game.AllianceSuperWonderEventLeaderboard.clear();
    game.AllianceTimeSuperWonderEventLeaderboard.clear();
    game.KingdomSuperWonderEventLeaderboard.clear();
    const JsonNode* rows = tj::Member(response.Message(), "rows");
    if (rows == nullptr) return;
    // A key that is missing or not an array leaves its list empty without stopping the others.
    // Rows are appended in reply order; nothing is sorted here.
    const auto each = [rows](const char* key, auto&& add) {
        const JsonNode* list = tj::Member(rows, key);
        if (list == nullptr || !list->is_array()) return;
        for (const JsonNode& row : list->as_array()) add(row);
    };
    each("users", [&](const JsonNode& row) {
        game.UserSuperWonderEventLeaderboard.push_back(std::make_shared<AllianceMember>(row));
    });
    each("alliances", [&](const JsonNode& row) {
        game.AllianceSuperWonderEventLeaderboard.push_back(std::make_shared<Alliance>(row));
    });
    each("wonder", [&](const JsonNode& row) {
        game.AllianceTimeSuperWonderEventLeaderboard.push_back(std::make_shared<Alliance>(row));
    });
}

Task<> GetUserSuperWonderEventRankings() {
    InterfaceBlocking::Instance().BlockUI("");
    Response response;
    {
        // The inner scope ends the run before the response is read. Since the response is declared
        // earlier, it also outlives the run if the task is destroyed while waiting.
        const SuperWonderRequestRun request(GetUserSuperWonderEventRankings(response));
        co_await request.Finished();
    }
    ReadSuperWonderRankings(response);
    co_await NextFrame{};
    InterfaceBlocking::Instance().UnBlockUI("");
}

}  // namespace super_wonder
}  // namespace bluegray
