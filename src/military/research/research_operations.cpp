/*
 * Carries a research from the player's start to its finish. A start runs a routine that awaits one
 * server reply and then moves the screens and raises events; the routines here write neither a
 * level nor a timer themselves. Those arrive as pushes, whose handlers write Game::m_Researches
 * and Game::ResearchTimers, the state shared with the rest of the client. After a write the
 * handlers raise events so that an open tree or speedup window follows, which is why the state has
 * to be changed before the events.
 */
#include "military/research/research_operations.hpp"

#include "city/ports/city_screens.hpp"
#include "city/ports/military_city_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "military/city_tiles.hpp"
#include "military/military_json.hpp"
#include "military/ports/military_alliance_port.hpp"
#include "military/ports/military_marches_port.hpp"
#include "military/ports/military_services_port.hpp"
#include "military/research/research_queues.hpp"
#include "military/research/research_requests.hpp"
#include "military/research/research_table.hpp"
#include "military/research/research_types.hpp"
#include "model/config/game_centers_data.hpp"
#include "model/items/bonuses.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::military {
namespace {

constexpr const char* kBuildingDetails = city_screens::BuildingDetails;

MilitaryServicesPort& Services() {
    return Ports::Get<MilitaryServicesPort>();
}

// Hands the routine over to the host, which runs it beyond this call. Without a host the routine
// is dropped, and the log names the start that was lost.
void Start(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[research] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    // Without a notification widget the message is dropped silently; the steps after it still run.
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

// Back to the university's building window: its tile becomes the active one, every screen goes and
// the building details window opens on it.
void ShowUniversityWindow() {
    if (const auto tile = city_tiles::GetBuildingTileId(city_tiles::UNIVERSITY)) {
        GameManager::activeTileId = *tile;
    } else {
        // A missing university does not stop the return: the window then opens on whichever tile
        // was active before.
        log::Warn("[research] no university on the city's tiles; the active tile stays {}",
                  GameManager::activeTileId);
    }
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    // Even when the building window does not exist the other screens are hidden, so the player
    // ends on the city view and not on an outdated screen.
    if (screens->HasScreen(kBuildingDetails)) {
        screens->HideAllAndShow(kBuildingDetails);
    } else {
        screens->HideAll();
        log::Warn("[research] no \"{}\" screen to return to", kBuildingDetails);
    }
}

void SendAttributionEvent(const char* name) {
    Services().SendAttributionEvent(name, {});
}

}  // namespace

std::string ResearchOperations::RefreshTimerRoute(std::int32_t queue) {
    // Queue 1 carries no number: queue 1 gives "onRefreshResearchTimer" and queue 2 gives
    // "onRefreshResearch2Timer". The finish route below is formed the same way.
    return std::string("onRefreshResearch") + (queue == 1 ? "" : std::to_string(queue)) + "Timer";
}

std::string ResearchOperations::FinishTimerRoute(std::int32_t queue) {
    return std::string("onFinishResearch") + (queue == 1 ? "" : std::to_string(queue)) + "Timer";
}

std::int32_t ResearchOperations::NewResearchRealTime(std::int32_t time) {
    return Bonuses::Current()->GetNewResearchRealTime(time);
}

void ResearchOperations::StartResearch(std::int32_t researchType, std::int32_t level) {
    Start(IStartResearch(researchType, level), "StartResearch");
    // The metric records the attempt, not its success: it is logged even when no host could run
    // the routine or the server later refuses.
    Services().LogActionCityView(
        {"Research", "Start Research", ResearchTypes::stringId(researchType), std::to_string(level)});
}

void ResearchOperations::StartInstantResearch(std::int32_t researchType, std::int32_t level,
                                              std::int32_t goldCost) {
    Start(IStartInstantResearch(researchType, level, goldCost), "StartInstantResearch");
    Services().LogActionCityView(
        {"Research", "Instant Research", ResearchTypes::stringId(researchType), std::to_string(level)});
}

Routine ResearchOperations::IStartResearch(std::int32_t researchType, std::int32_t level) {
    // The response lives in the coroutine's frame, so the request can fill it by reference while
    // this routine is suspended. The parameters are taken by value for the same reason: the caller
    // has returned long before the reply.
    Response response;
    const std::int32_t slot = ResearchQueues::Of().GetEmptySlotIndex();
    co_await ResearchRequests::Research(researchType, level, slot, response);
    if (response.Code() != Response::OK) co_return;
    ShowUniversityWindow();
    GameManagerEvents::UpdateResearchTree.Invoke();
    SendAttributionEvent("startResearch");
}

Routine ResearchOperations::IStartInstantResearch(std::int32_t researchType, std::int32_t level,
                                                  std::int32_t goldCost) {
    // The table's time goes through the speed bonus before it is sent, so the request carries the
    // player's own time and not the table's.
    const std::int32_t realTime =
        NewResearchRealTime(ResearchTable::Current().GetTimeNeeded(researchType, level));
    Response response;
    const std::int32_t slot = ResearchQueues::Of().GetEmptySlotIndex();
    co_await ResearchRequests::InstantResearch(researchType, level, realTime, goldCost, slot, response);
    if (response.Code() != Response::OK) co_return;
    SendAttributionEvent("startResearch");
    // Decides where the player lands. If the table ends at level 5, finishing level 4 finds level
    // 5 and only reloads the requirements in place; finishing level 5 finds no level 6 and goes
    // back to the university's window.
    if (ResearchTable::Current().HasResearchOfLevel(researchType, level + 1)) {
        Ports::Get<MilitaryCityPort>().ReloadUpgradeRequirements();
    } else {
        ShowUniversityWindow();
    }
    // The new level is not written here. If the levels push comes later and changes a level,
    // OnRefreshResearches raises this event again.
    GameManagerEvents::UpdateResearchTree.Invoke();
    Toast(texts::Term("ResearchCompleted"),
          ResearchTypes::names(researchType) + " " + texts::Term("Level") + " " + std::to_string(level),
          "research_icon");
    // An instant research reports two events: "startResearch", as a timed one does, and this one
    // on top.
    SendAttributionEvent("instantResearch");
}

void ResearchOperations::SetResearchTimer(const std::shared_ptr<ResearchTimer>& researchTimer) {
    if (!researchTimer) return;
    // Stored under the timer's own Index, so a new timer for the same index replaces the one
    // before.
    Game::Instance().ResearchTimers[researchTimer->Index] = researchTimer;
    Ports::Get<HudPort>().DisplayTimer(researchTimer);
}

void ResearchOperations::SetResearchIndicatorForAvailableResearch() {
    if (const auto tile = city_tiles::FirstTileOf(city_tiles::UNIVERSITY)) {
        Ports::Get<MilitaryCityPort>().SetResearchIndicatorForAvailableResearch(*tile);
    }
}

bool ResearchOperations::ResearchesMaxLevelReached() {
    for (const auto& research : Game::Instance().m_Researches) {
        // Entries without a known maximum are skipped: 4 of 5 gives false, while 5 of 5 beside 0
        // of 0 gives true. While no maximum is known at all, the answer is therefore true.
        if (research && research->maxLevel > 0 && research->level < research->maxLevel) return false;
    }
    return true;
}

void ResearchOperations::OnReset() {
    Game& game = Game::Instance();
    for (std::int32_t type = 0; type < ResearchTypes::Count; ++type) {
        auto& research = game.m_Researches[static_cast<std::size_t>(type)];
        // Puts a new object in place and does not edit the old one, so code still holding the old
        // pointer keeps the old level. An entry that was missing gets a maximum of 0.
        research = std::make_shared<Research>(0, research ? research->maxLevel : 0);
    }
}

void ResearchOperations::OnRefreshResearches(const JsonNode& body) {
    Game& game = Game::Instance();
    bool marchSlotChanged = false;
    bool levelChanged = false;
    for (std::int32_t type = 0; type < ResearchTypes::Count; ++type) {
        // The body is keyed by the type's number as text, so {"12": 3} sets type 12 to level 3.
        // Types that the push leaves out keep their level.
        const JsonNode* value = json::Member(body, std::to_string(type));
        if (value == nullptr) continue;
        auto& research = game.m_Researches[static_cast<std::size_t>(type)];
        if (!research) research = std::make_shared<Research>();
        const auto level = json::Byte(value, "research level");
        // Has to compare before the write on the next line, or no change would ever be seen.
        levelChanged = levelChanged || research->level != level;
        research->level = level;
        // Any push that carries a march-slot level above 0 counts, even if the level is the same
        // as before. The capacity is recomputed after the loop, when all the levels of the push
        // are in place.
        if (type == static_cast<std::int32_t>(ResearchTypes::Type::Combat_MarchSlot) &&
            research->level != 0) {
            marchSlotChanged = true;
        }
    }
    if (marchSlotChanged) Ports::Get<MilitaryMarchesPort>().UpdateMarchesCapacity(game);
    // The level may come after the queue's finish, whose tree refresh then showed the level before:
    // a tree shown follows the level itself.
    if (levelChanged) GameManagerEvents::UpdateResearchTree.Invoke();
}

void ResearchOperations::OnRefreshResearchTimer(std::int32_t queue, const JsonNode& body) {
    ResearchQueues queues = ResearchQueues::Of();
    std::shared_ptr<ResearchTimer> timer = queues.Timer(queue);
    // A held timer is changed in place, so everyone sharing it sees the new times. The two members
    // are independent, and one that is absent leaves its value alone.
    if (timer) {
        if (const JsonNode* left = json::Member(body, "time_left"))
            timer->TimeLeft(json::Int(left, "time_left"));
        if (const JsonNode* real = json::Member(body, "real_time"))
            timer->RealTime(json::Int(real, "real_time"));
    } else {
        // No time, or a time already past, starts no research: a timer of negative time would
        // show a finished research in a queue that the server has not filled.
        if (json::Int(json::Member(body, "time_left"), "time_left") <= 0) return;
        timer = std::make_shared<ResearchTimer>(body, static_cast<std::uint8_t>(queue));
        SetResearchTimer(timer);
    }
    // The timer is set on both paths by now, either held or just made, so its type and level can
    // be passed on with the push's body.
    Ports::Get<MilitaryAlliancePort>().UpdateUserHelp(timer->GetStringType(), timer->TypeId, timer->Level,
                                                      body);
    SetResearchIndicatorForAvailableResearch();
    GameManagerEvents::UpdateSpeedupWindow.Invoke();
}

void ResearchOperations::OnFinishResearchTimer(std::int32_t queue) {
    // Freed first, so that the indicator and the listeners of the events below already find the
    // queue empty.
    ResearchQueues::Of().FreeResearchTimer(queue);
    SetResearchIndicatorForAvailableResearch();
    Toast(texts::Term("ResearchCompleted"), texts::Term("ResearchCompletedNotificationDescription"),
          "research_icon");
    // Requested on every finish push; holding it to once per run is left to the controller.
    Services().UnlockAchievement(
        GameCentersData::ForActiveProduct(GameCentersData::Achievements::Researches));
    GameManagerEvents::UpdateSpeedupWindow.Invoke();
    GameManagerEvents::UpdateResearchTree.Invoke();
}

}  // namespace bluegray::military
