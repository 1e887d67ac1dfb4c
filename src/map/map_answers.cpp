#include "map/map_answers.hpp"

#include "core/game/game_manager.hpp"
#include "map/cells/cell_subscription_manager.hpp"
#include "map/definitions/wonder_footprint.hpp"
#include "map/geometry/war_zone.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {
namespace {

Routine ICalculateWonderTiles() {
    co_await NextFrame{};
    wonder_footprint::Calculate(Game::Instance());
}

}  // namespace

bool MapAnswers::CalculatedWonderTiles() const {
    GameManager* controller = GameManager::Instance();
    return controller != nullptr && calculatedFor_.Get() == controller;
}

void MapAnswers::CalculateWonderTiles() {
    GameManager* controller = GameManager::Instance();
    if (controller == nullptr) {
        log::Warn("[map] the wonder tiles wait for a main-scene controller");
        return;
    }
    if (calculatedFor_.Get() == controller) return;
    calculatedFor_ = Weak<GameManager>(controller);
    controller->StartRoutine(ICalculateWonderTiles());
}

bool MapAnswers::IsTileInForest(const GridVector& tile) const {
    return WarZone::IsTileInForest(tile);
}

void MapAnswers::SetUnsubscribeOnEnableOrDisable(bool value) {
    CellSubscriptionManager::unsubscribeOnEnableOrDisable = value;
}

}  // namespace bluegray
