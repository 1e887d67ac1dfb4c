// The player data's incoming marches and the watchtower's view of them.
#include "marches/core/incoming_marches.hpp"

#include <algorithm>
#include <charconv>

#include "core/game/game_manager.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/march_records.hpp"
#include "platform/log/log.hpp"

namespace bluegray::incoming_marches {
namespace {

// Null while there is no game manager. The functions below that need the lists test for it first
// and then do nothing or return an empty result.
GameManager* IncomingController() {
    return GameManager::HasInstance() ? GameManager::Instance() : nullptr;
}

// Compares the squared distance with 1e-10, so two positions count as the same within about
// 0.00001 grid units. That absorbs float rounding, which an exact comparison would not, while x =
// 1 and x = 1.001 stay different places.
bool SamePlace(GridVector a, GridVector b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy < 1e-10;
}

}  // namespace

void ClearPlayerIncomingMarches() {
    if (GameManager* controller = IncomingController()) controller->PlayerIncomingMarches().clear();
}

void ReadIncomingMarch(const JsonNode& node) {
    GameManager* controller = IncomingController();
    if (controller == nullptr) return;
    if (!node.is_object()) {
        log::Warn("[marches] an incoming march that is no object was skipped");
        return;
    }
    // The record is built before the list is chosen, because IsMarchOnPlayer is asked of the
    // parsed march. When the id is already listed, this new record is dropped and only its id has
    // served.
    auto march = std::make_shared<IncomingMarch>(node);
    auto& list =
        march->IsMarchOnPlayer() ? controller->PlayerIncomingMarches() : controller->WonderIncomingMarches;
    const auto same =
        std::find_if(list.begin(), list.end(), [&](const auto& m) { return m && m->Id == march->Id; });
    // Updating in place keeps the march's position in the list and its shared pointer, so a holder
    // of a FindPlayerIncomingMarch result sees the new values.
    if (same != list.end()) {
        (*same)->UpdateObject(node);
    } else {
        list.push_back(std::move(march));
    }
}

WatchtowerMarch DescribeForWatchtower(const IncomingMarch& march) {
    WatchtowerMarch row;
    row.Id = std::to_string(march.Id);
    row.Type = march.MarchType;
    if (march.HasTargetCoordinates()) row.TargetCoordinates = march.TargetCoordinates;
    row.IsWonderMarch = march.IsWonderMarch;
    row.TargetOwnType = march.TargetOwnType;
    row.StartTime = march.GetStartTime();
    return row;
}

std::vector<WatchtowerMarch> WatchtowerMarches() {
    std::vector<WatchtowerMarch> rows;
    GameManager* controller = IncomingController();
    if (controller == nullptr) return rows;
    for (const auto& march : controller->PlayerIncomingMarches()) {
        // Null entries are left out, so a row's index need not match the index in the player's
        // list. Use the row's id, here as text, to get back to a march.
        if (march) rows.push_back(DescribeForWatchtower(*march));
    }
    return rows;
}

std::shared_ptr<IncomingMarch> FindPlayerIncomingMarch(std::uint64_t id) {
    GameManager* controller = IncomingController();
    if (controller == nullptr) return nullptr;
    for (const auto& march : controller->PlayerIncomingMarches()) {
        if (march && march->Id == id) return march;
    }
    return nullptr;
}

std::optional<GridVector> OwnMarchPositionTowards(GridVector target) {
    GameManager* controller = IncomingController();
    if (controller == nullptr) return std::nullopt;
    // The target and each finish go through the same display conversion before they are compared.
    // Comparing a raw position with a converted one would mix two kinds of coordinates.
    const GridVector shownTarget = KingdomsHandler::GetDisplayGridPosition(target);
    std::shared_ptr<PlayerMarchCacheResource> own;
    for (const auto& march : controller->PlayerMarchesInfo()) {
        if (march && SamePlace(KingdomsHandler::GetDisplayGridPosition(march->CoordFinish()), shownTarget)) {
            own = march;
            break;
        }
    }
    if (!own) return std::nullopt;
    std::shared_ptr<MarchTimer> timer;
    // The march record gives the ends of the line and the timer gives the progress; the march id
    // joins the two.
    for (const auto& candidate : Game::Instance().MarchTimers()) {
        if (candidate && candidate->m_MarchID == own->MarchID()) {
            timer = candidate;
            break;
        }
    }
    if (!timer) return std::nullopt;
    const double total = timer->RealTime();
    // A RealTime of 200 with 50 left gives 0.75, so a march from x = 10 to x = 30 stands at x =
    // 25. A total of 0 yields 0.0 instead of a division by zero. Progress is linear in time here,
    // without the forest slow-down that the map figure counts in.
    const double done = total > 0 ? (total - timer->TimeLeft()) / total : 0.0;
    const GridVector from = own->CoordInitMarch();
    const GridVector to = own->CoordFinish();
    return GridVector{static_cast<float>(from.x + (to.x - from.x) * done),
                      static_cast<float>(from.y + (to.y - from.y) * done)};
}

}  // namespace bluegray::incoming_marches
