// The player data's incoming marches and the watchtower's view of them.
#include "marches/core/incoming_marches.hpp"

#include <algorithm>
#include <charconv>

#include "core/game/game_manager.hpp"
#include "platform/log/log.hpp"

namespace bluegray::incoming_marches {
namespace {

GameManager* IncomingController() {
    return GameManager::HasInstance() ? GameManager::Instance() : nullptr;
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
    auto march = std::make_shared<IncomingMarch>(node);
    auto& list =
        march->IsMarchOnPlayer() ? controller->PlayerIncomingMarches() : controller->WonderIncomingMarches;
    const auto same =
        std::find_if(list.begin(), list.end(), [&](const auto& m) { return m && m->Id == march->Id; });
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

}  // namespace bluegray::incoming_marches
