#include "map/map_answers.hpp"

#include "core/game/game_manager.hpp"
#include "items/model/event_themes.hpp"
#include "map/cells/cell_subscription_manager.hpp"
#include "map/definitions/monsters.hpp"
#include "map/definitions/wonder_footprint.hpp"
#include "map/geometry/war_zone.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {
namespace {

Routine ICalculateWonderTiles() {
    co_await NextFrame{};
    wonder_footprint::Calculate(Game::Instance());
}

// The normal fort's name carries the themes it is dressed for.
bool FortHasTheme(EventTheme theme) {
    switch (theme) {
        case EventTheme::Halloween:
        case EventTheme::Christmas:
        case EventTheme::Chinese:
        case EventTheme::stPatrick:
        case EventTheme::easter:
        case EventTheme::gettysburg:
            return true;
        default:
            return false;
    }
}

}  // namespace

MapMonstersPort::MonsterType MapAnswers::MonsterTypeOfLevel(std::int32_t level, bool isSuperKingdom) const {
    const auto& monsters = Game::Instance().Monsters;
    if (!monsters) return MonsterType::None;
    return static_cast<MonsterType>(monsters->GetMonsterType(level, isSuperKingdom ? 2 : 1));
}

std::string MapAnswers::FortName(std::int32_t type, std::int32_t level, EventTheme theme,
                                 std::int32_t typeId) const {
    std::string term;
    switch (type) {
        case 1:
            term = "MonsterFort" + (FortHasTheme(theme) ? std::string(EventThemeName(theme)) : std::string());
            break;
        case 2:
            term = "SuperWonderMonsterFort";
            break;
        case 3:
            term = "MonsterFortsAssaultHalloween" + std::to_string(level);
            break;
        case 4:
            term = "GuardianName" + std::to_string(typeId);
            break;
        case 20:
            term = "MonsterFortsAssaultGeneric" + std::to_string(level);
            break;
        default:
            return {};
    }
    return texts::Term(term);
}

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
