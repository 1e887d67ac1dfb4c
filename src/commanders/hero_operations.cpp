/*
 * Sends the hero's skill requests, and turns the server's hero and stamina pushes into the records
 * kept in the game model. Each request runs as a routine on the main scene's host: it sends, waits
 * for the answer, then either finishes or shows an error modal. Pushes replace the whole hero or
 * stamina record and then raise the events that announce the change. Both paths share the hero
 * handler in the game state, which is made on first use.
 */
#include "commanders/hero_operations.hpp"

#include <utility>

#include "commanders/model/hero.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "military/ports/military_services_port.hpp"
#include "model/config/game_centers_data.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/bonuses.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::hero_operations {
namespace {

// Without a host the routine is dropped unstarted: nothing is sent, and no callback or error modal
// follows.
void Start(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[commanders] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

HeroHandler& Handler() {
    auto& handler = Game::Instance().HeroHandler;
    if (!handler) handler = std::make_shared<HeroHandler>();
    return *handler;
}

std::int32_t RecoveryBonus() {
    const auto bonuses = Bonuses::Current();
    return bonuses ? bonuses->GetStaminaRecoverySpeedBonus() : 0;
}

// The recovery bonus is read at this moment, and counts as 0 while there are no current bonuses.
void StoreStamina(const JsonNode& body) {
    Handler().Stamina = std::make_shared<HeroStamina>(hero::ReadStamina(body, RecoveryBonus()));
}

}  // namespace

JsonObject AddSkillPointsBody(const JsonObject& skillPoints) {
    JsonObject body;
    body["skills"] = skillPoints;
    return body;
}

JsonObject ResetSkillPointsBody(const std::string& itemId, std::uint32_t commanderId, bool getAndUse) {
    JsonObject body;
    body["id"] = itemId;
    body["commanderId"] = commanderId;
    if (getAndUse) body["spendGold"] = true;
    return body;
}

void AddHeroSkillPoints(JsonObject skillPoints) {
    Start(IAddHeroSkillPoints(std::move(skillPoints)), "useHeroSkillPoints");
}

Routine IAddHeroSkillPoints(JsonObject skillPoints) {
    Response response;
    co_await RequestManager::Instance().Send(kUseHeroSkillPoints, AddSkillPointsBody(skillPoints), response);
    // On success the hero is left alone, because the client had already assigned the points before
    // sending.
    if (response.Code() == Response::OK) {
        Ports::Get<military::MilitaryServicesPort>().SendAttributionEvent("useHeroSkillPoints", {});
        co_return;
    }
    InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("HeroSkillsGenericErrorTitle"), "",
                                                   texts::Term("HeroSkillsGenericErrorDescription"), false);
    // The server kept its levels: the hero takes them back as the server last sent them.
    if (const auto& hero = Handler().Hero) {
        hero->SkillsCurrentLevel = hero->SkillsServerLevel;
        hero->AvailableSkillPoints = hero->AvailableServerSkillPoints;
        GameManager::UpdateHeroSkillPoints.Invoke();
    }
}

void ResetSkillPoints(std::string itemId, std::int64_t goldCost, std::uint32_t commanderId,
                      std::function<void()> onSucces, bool getAndUse) {
    // goldCost serves this check alone and is not part of the request.
    if (getAndUse && static_cast<std::int64_t>(Game::Instance().m_GoldAmount) < goldCost) {
        UIWindowGeneralPopup::ShowGoToStore();
        return;
    }
    Start(IResetSkillPoints(std::move(itemId), commanderId, std::move(onSucces), getAndUse),
          "resetSkillPoints");
}

Routine IResetSkillPoints(std::string itemId, std::uint32_t commanderId, std::function<void()> onSucces,
                          bool getAndUse) {
    // The modals are hidden before the request goes out and are not reopened on failure. The
    // parameters are held by value because the routine can outlive its caller across the wait.
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
    Response response;
    co_await RequestManager::Instance().Send(kUseItem, ResetSkillPointsBody(itemId, commanderId, getAndUse),
                                             response);
    if (response.Code() == Response::OK) {
        if (onSucces) onSucces();
        co_return;
    }
    InterfaceBlocking::Instance().ShowGeneralModal(
        "Failed ", "", "Couldn't reset hero skill points. Please try later", false);
}

void OnRefreshHero(const JsonNode& body) {
    HeroHandler& handler = Handler();
    const bool withSkills = tolerant_json::Member(body, "skills") != nullptr;
    // The levels are copied before the hero is replaced: a push without "skills" builds the new
    // hero with them, so the assigned levels are not lost.
    const std::map<std::int32_t, std::int32_t> current =
        handler.Hero ? handler.Hero->SkillsCurrentLevel : std::map<std::int32_t, std::int32_t>{};
    auto hero = std::make_shared<Hero>(withSkills ? hero::Read(body) : hero::Read(body, current));
    // Read before the move below, which leaves the local pointer empty.
    const std::int32_t level = hero->Level;
    handler.Hero = std::move(hero);
    // The events come after the new hero is stored, so listeners that read the handler see it.
    HeroHandler::heroUpdate.Invoke();
    GameManager::UpdateHeroSkillPoints.Invoke();
    // Level 3 is the first to unlock this. The call is repeated on each later hero push at such a
    // level.
    if (level > 2)
        Ports::Get<military::MilitaryServicesPort>().UnlockAchievement(
            GameCentersData::ForActiveProduct(GameCentersData::Achievements::ExperiencedHero));
}

void OnRefreshStamina(const JsonNode& body) {
    // Pushes reach the domains on the main thread, so the record is stored there, whole.
    StoreStamina(body);
    GameManager::OnRefreshPlayerStamina.Invoke();
}

void ReadStamina(const JsonNode& node) {
    StoreStamina(node);
    // A stamina bar shown before the login's data came redraws with it.
    GameManager::OnRefreshPlayerStamina.Invoke();
}

}  // namespace bluegray::hero_operations
