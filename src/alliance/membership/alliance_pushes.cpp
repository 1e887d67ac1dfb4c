/*
 * Applies three server pushes to the shared Game state and the interface. The points and
 * application handlers change the model first and raise their GameManager event last, so a
 * listener that reads Game sees the new values. The suggestion handler stores nothing and passes
 * the push's fields straight to the join modal.
 */
#include "alliance/membership/alliance_pushes.hpp"

#include <algorithm>
#include <memory>

#include "alliance/ui/ui_modal_join_alliance.hpp"
#include "core/game/game_manager_events.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"

namespace bluegray::alliance_pushes {
namespace {

namespace tj = tolerant_json;

std::int32_t PushInt(const JsonNode& body, std::string_view key) {
    const JsonNode* node = tj::Member(body, key);
    return node != nullptr ? tj::Int(node, key) : 0;
}

std::uint32_t PushUInt(const JsonNode& body, std::string_view key) {
    const JsonNode* node = tj::Member(body, key);
    return node != nullptr ? tj::UInt(node, key) : 0;
}

std::string PushText(const JsonNode& body, std::string_view key) {
    return tj::Text(tj::Member(body, key));
}

}  // namespace

void OnRefreshAlliancePoints(const JsonNode& body) {
    Game& game = Game::Instance();
    // Both totals are overwritten, not added to, so a push that lacks one key resets that total to
    // 0.
    game.m_AlliancePoints = PushInt(body, "total");
    game.m_HelpAlliancePoints = PushInt(body, "pointsFromHelping");
    if (GameManagerEvents::UpdateAlliancePoints.HasSubscribers())
        GameManagerEvents::UpdateAlliancePoints.Invoke();
}

void OnAutoInviteAlliance(const JsonNode& body) {
    UIModalJoinAlliance::Open(PushUInt(body, "leaderAvatarId"), PushUInt(body, "leaderSide"),
                              PushText(body, "leaderName"), PushText(body, "allianceAcronym"),
                              PushText(body, "allianceName"));
}

void OnApplicationRefresh(const JsonNode& body) {
    auto& applications = Game::Instance().AllianceApplications;
    if (tj::Member(body, "isRemoved") != nullptr) {
        const JsonNode* player = tj::Member(body, "playerId");
        // Without a "playerId" the id is 0, so only entries whose Id is 0 are erased.
        const std::uint64_t id = player != nullptr ? tj::Id64(player, "playerId") : 0;
        std::erase_if(applications,
                      [id](const auto& application) { return application && application->Id == id; });
    } else {
        auto application = std::make_shared<AllianceRecruitmentUser>(body);
        // A second push for a listed player is dropped whole: the record already in the list stays
        // as it was.
        const bool listed = std::any_of(applications.begin(), applications.end(), [&](const auto& listed) {
            return listed && listed->Id == application->Id;
        });
        if (!listed) applications.push_back(std::move(application));
    }
    // Raised even when the list did not change, for example after a duplicate application.
    if (GameManagerEvents::UpdateAllianceApplications.HasSubscribers())
        GameManagerEvents::UpdateAllianceApplications.Invoke();
}

}  // namespace bluegray::alliance_pushes
