/*
 * Applies quest pushes to the state held by GameManager and Game, then tells the interface through
 * GameManager's events. The handlers take a parsed JSON body, replace or patch the lists of town
 * quests, timed missions, daily tasks and chests, and recount only afterwards, because the
 * counters read those lists. Town quests take a longer path: a routine waits for the item
 * catalogue, stores the lists and schedules the recount. A mission kind is mapped to its texts,
 * flag, refresh date, timer and list by small switch functions that fall back to the daily ones.
 * The closing functions turn quest rewards into toasts.
 */
#include "quests/quest_pushes.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/accounts/ui_modal_connect.hpp"
#include "core/game/game_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "model/config/game_centers_data.hpp"
#include "model/config/queue_timer.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/bonuses.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/tasks_event_task.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "quests/chapters/chapter_book.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::quests {

namespace tj = tolerant_json;

namespace {

// The toasts' icon of every quest notice (the atlas's name for it).
constexpr const char* kQuestsIcon = "quests_icon";
// Added to the date a kind already holds, not to the present time, with each mission list that
// arrives: a held 06:00 becomes 12:00, and a second list makes it 18:00.
constexpr auto kRefreshStep = std::chrono::hours(6);

// The main-scene controller (found by search on first use), or none outside the main scene.
GameManager* Controller() {
    return GameManager::Instance();
}

// Routines need a component to run on. Without one the routine is dropped before it is handed
// over, and `what` serves only to name it in the log.
void Start(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[quests] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

// Without a notification widget the notice is lost: it is neither queued nor shown later.
void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

void RewardsToast(const RewardList& rewards) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->ShowWithRewards(texts::Term("Rewards"), rewards, kQuestsIcon);
}

// Adds `amount` under `icon`, keeping the order in which icons were first met.
void Add(std::vector<std::pair<std::string, std::int64_t>>& sums, const std::string& icon,
         std::int64_t amount) {
    for (auto& [key, value] : sums) {
        if (key == icon) {
            value += amount;
            return;
        }
    }
    sums.emplace_back(icon, amount);
}

// A quantity of zero stands for a single lot, not for nothing: amount 500 with quantity 0 gives
// 500, with quantity 3 it gives 1500. The amount is widened to 64 bits before the product is
// taken.
std::int64_t ItemAmount(const QuestRewardItem& item) {
    return item.Quantity == 0 ? std::int64_t{item.Amount} : std::int64_t{item.Amount} * item.Quantity;
}

// What differs between the mission kinds. The two pointers lead to static members of GameManager,
// so writing through them changes the shared state, and they stay valid after the struct is gone.
struct KindParts {
    const char* finishedTitle;
    const char* finishedText;
    bool* inProgress;
    Clock::TimePoint* refreshDate;
};

// Daily leaves the switch and takes the last return, which also serves a value outside the enum,
// so there is no path without a result.
KindParts Parts(TimeBasedQuestType kind) {
    switch (kind) {
        case TimeBasedQuestType::Alliance:
            return {"AllianceQuestFinishedNotificationTitle", "AllianceQuestFinishedNotificationDescription",
                    &GameManager::isAllianceQuestInProgress, &GameManager::dateForAllianceQuestsRefresh};
        case TimeBasedQuestType::VIP:
            return {"VipQuestFinishedNotificationTitle", "VipQuestFinishedNotificationDescription",
                    &GameManager::isVipQuestInProgress, &GameManager::dateForVipQuestsRefresh};
        case TimeBasedQuestType::Daily:
            break;
    }
    return {"DailyQuestFinishedNotificationTitle", "DailyQuestFinishedNotificationDescription",
            &GameManager::isDailyQuestInProgress, &GameManager::dateForDailyQuestsRefresh};
}

// The held timer of a kind: kept while its mission runs, else replaced and shown.
template <typename Timer>
void StoreTimer(bool inProgress, std::shared_ptr<Timer>& held, const std::shared_ptr<Timer>& timer) {
    // A running mission keeps its timer object and only takes over the new times, so whoever holds
    // the pointer goes on seeing the right countdown and the HUD is not asked to display it again.
    if (inProgress && held) {
        held->TimeLeft(timer->TimeLeft());
        held->RealTime(timer->RealTime());
        return;
    }
    // The old timer is expired before the pointer is overwritten, as this function could not reach
    // it afterwards.
    if (held) held->ExpireTimer();
    held = timer;
    Ports::Get<HudPort>().DisplayTimer(timer);
}

// Gives the kind's timer as its base class, sharing ownership with Game; the result is null when
// no timer is held.
std::shared_ptr<QueueTimer> HeldTimer(TimeBasedQuestType kind) {
    Game& game = Game::Instance();
    switch (kind) {
        case TimeBasedQuestType::Alliance:
            return game.m_AllianceQuestTimer;
        case TimeBasedQuestType::VIP:
            return game.m_VipQuestTimer;
        case TimeBasedQuestType::Daily:
            break;
    }
    return game.m_DailyQuestTimer;
}

// The concrete class matters: SetQuestTimer casts the timer back to the class of its kind and
// ignores one that does not fit.
std::shared_ptr<QueueTimer> MakeTimer(TimeBasedQuestType kind, const JsonNode& json) {
    switch (kind) {
        case TimeBasedQuestType::Alliance:
            return std::make_shared<AllianceQuestTimer>(json);
        case TimeBasedQuestType::VIP:
            return std::make_shared<VipQuestTimer>(json);
        case TimeBasedQuestType::Daily:
            break;
    }
    return std::make_shared<DailyQuestTimer>(json);
}

// The controller is looked up after the wait, so the HUD gets the quest held at the end of the
// frame, even if it was replaced later in the same frame. Without a controller the HUD is given
// null.
Routine AfterEndOfFrame() {
    co_await EndOfFrame{};
    GameManager* controller = Controller();
    Ports::Get<HudPort>().SetRecommendedQuest(controller ? controller->recommendedQuest : nullptr);
}

// The body is taken by value because the routine outlives the call that started it. A reference
// would dangle once the push handler returned, and `quests` below points into this copy.
Routine ApplyQuestsWhenCatalogueLoaded(JsonNode body) {
    while (!Ports::Get<QuestItemsPort>().CatalogueLoaded()) co_await NextFrame{};
    // Looked up only now, since the main scene may have gone while the catalogue was loading.
    GameManager* controller = Controller();
    const JsonNode* quests = tj::Member(body, "quests");
    if (controller == nullptr || quests == nullptr) co_return;
    QuestPushes::SetCityQuests(*controller, *quests);
    // The recount runs as a scheduled task after the lists are stored. Both counters are called
    // because UpdateAllAvailableQuests returns early when nobody subscribes to it, and the
    // completed count would then be missed.
    GameManager::ScheduleTask([] {
        QuestPushes::UpdateAllCompletedQuests();
        QuestPushes::UpdateAllAvailableQuests();
        QuestPushes::IUpdateQuestsWindows();
    });
}

Routine ShowGoogleConnectLater() {
    co_await WaitSeconds{5};
    // Five seconds have passed, so the screen manager is checked for again before it is used.
    if (!ServiceLocator::Has<ScreenManager>()) co_return;
    co_await ServiceLocator::Get<ScreenManager>()->LoadAndShowScreen<BaseScreen>(
        UIModalGooglePlayConnect::kScreenName, false);
}

// The event of type "tasks" with that id, or none.
GameEvent* TasksEvent(std::int32_t eventId) {
    // The pointer returned is borrowed from the game's event list, so it must be used before that
    // list changes.
    for (const auto& event : Game::Instance().m_GameEvents) {
        if (event && event->Type == "tasks" && event->Id == eventId) return event.get();
    }
    return nullptr;
}

// Stores a task's new progress and, once the target is reached, marks the task Completed with a
// toast. An unknown task id or a value without "progress" changes nothing.
void ApplyEventTaskProgress(GameEvent& event, std::int32_t taskId, const JsonNode& value) {
    const auto found = std::find_if(event.TasksEventTasks.begin(), event.TasksEventTasks.end(),
                                    [taskId](const auto& task) { return task && task->Id == taskId; });
    if (found == event.TasksEventTasks.end()) return;
    const JsonNode* progress = tj::Member(value, "progress");
    if (progress == nullptr) return;
    TasksEventTask& task = **found;
    task.UpdateProgress(tj::Int(progress, "event task progress"));
    // With a target of 10, progress 9 ends here, while 10 or 12 goes on to the toast.
    if (task.Progress < task.Target()) return;
    Toast(texts::Term("DailyTasksFinishedNotificationTitle"),
          texts::Term("FiveDayTasksEventCompletedTask") + " " + task.GetShortDescription(), kQuestsIcon);
    task.UpdateStatus(TasksEventTask::Status::Completed);
    // Ordering comes last, so that the list is arranged with the task already marked Completed.
    OrderTasksList(event);
}

}  // namespace

// Looks a quest up in a fixed table and returns a pointer into it, valid for the whole run, or
// null for a quest that is no milestone. A rate level of 0 or a null achievement name means that
// part does not apply: quest 31 has both level 3 and an achievement, 47 only the achievement, 48
// only level 4.
const MilestoneQuest* Milestone(std::int32_t questId) {
    static constexpr std::array<MilestoneQuest, 28> kMilestones{{
        {31, 3, "BiggerCastle"},    {47, 0, "JoinAlliance"},   {48, 4, nullptr},
        {55, 0, "TrainYourTroops"}, {64, 5, nullptr},          {103, 6, nullptr},
        {120, 0, "Researches"},     {131, 7, nullptr},         {147, 0, "ResearchNewTroops"},
        {151, 8, nullptr},          {175, 9, nullptr},         {194, 10, nullptr},
        {260, 11, nullptr},         {273, 12, nullptr},        {385, 13, nullptr},
        {398, 14, nullptr},         {411, 15, nullptr},        {509, 0, "ImproveScoutingLevel"},
        {539, 16, nullptr},         {552, 17, nullptr},        {565, 18, nullptr},
        {578, 19, "UpgradeCastle"}, {645, 0, "RaiseYourArmy"}, {659, 20, nullptr},
        {711, 21, nullptr},         {894, 22, nullptr},        {1023, 23, nullptr},
        {1039, 24, nullptr},
    }};
    for (const MilestoneQuest& milestone : kMilestones) {
        if (milestone.questId == questId) return &milestone;
    }
    return nullptr;
}

namespace {

// Maps the names used in the Milestone table to the game-centre entries. The two lists must stay
// in step, because a name not handled here yields an empty id. The name must not be null, as a
// string_view is built from it; OnQuestCompleted checks that first.
std::string AchievementId(const char* name) {
    using A = GameCentersData::Achievements;
    const std::string_view n = name;
    const GameCentersData::Entry* entry = nullptr;
    if (n == "BiggerCastle") entry = &A::BiggerCastle;
    if (n == "JoinAlliance") entry = &A::JoinAlliance;
    if (n == "TrainYourTroops") entry = &A::TrainYourTroops;
    if (n == "Researches") entry = &A::Researches;
    if (n == "ResearchNewTroops") entry = &A::ResearchNewTroops;
    if (n == "ImproveScoutingLevel") entry = &A::ImproveScoutingLevel;
    if (n == "UpgradeCastle") entry = &A::UpgradeCastle;
    if (n == "RaiseYourArmy") entry = &A::RaiseYourArmy;
    return entry ? GameCentersData::ForActiveProduct(*entry) : std::string();
}

}  // namespace

// ---- town quests

void QuestPushes::OnQuestCompleted(const JsonNode& body) {
    const auto quest = std::make_shared<CityQuest>(body);
    Ports::Get<ServicesPort>().LogQuestCompleted("Completed Quests", quest->ID);
    Toast(texts::Term("CompletedQuest"), quest->GetShortDescription(), kQuestsIcon);
    if (const MilestoneQuest* milestone = Milestone(quest->ID)) {
        // The rating prompt needs both a level above zero and the flag; the achievement below
        // depends on neither.
        if (milestone->rateLevel > 0 && GameManager::shouldShowRateMyApp)
            Ports::Get<ServicesPort>().ShowRateMyApp("CastleLevel", milestone->rateLevel);
        if (milestone->achievement != nullptr)
            GameManager::UnlockAchievement(AchievementId(milestone->achievement));
    }
    // Zero is ruled out first, because a sign-in quest id of zero would otherwise match a quest
    // whose own id is zero.
    if (quest->ID != 0 && quest->ID == Game::Instance().GooglePlaySignInQuestId &&
        !Ports::Get<PlayGamesPort>().IsSignedIn()) {
        Start(ShowGoogleConnectLater(), "the Google connect notice");
    }
}

void QuestPushes::OnRefreshQuests(const JsonNode& body) {
    Start(ApplyQuestsWhenCatalogueLoaded(body), "the quest lists");
}

void QuestPushes::SetCityQuests(GameManager& controller, const JsonNode& quests) {
    // Both holders are emptied before anything is read, so a push lacking the recommended quest or
    // the lists leaves them empty instead of keeping the earlier quests.
    controller.cityQuests.clear();
    controller.recommendedQuest.reset();
    if (const JsonNode* recommended = tj::Member(quests, "recommendedQuest");
        recommended && recommended->is_object())
        controller.recommendedQuest = std::make_shared<CityQuest>(*recommended, CityQuest::Category::None);
    const JsonNode* lists = tj::Member(quests, "questsLists");
    if (lists == nullptr || !lists->is_object()) return;
    using C = CityQuest::Category;
    // The quests are appended in the order of this table, so cityQuests begins with the completed
    // ones. The category comes from the list a quest stands in.
    static constexpr std::array<std::pair<std::string_view, C>, 5> kLists{{
        {"completed", C::Completed},
        {"build", C::Build},
        {"train", C::Train},
        {"research", C::Research},
        {"miscellaneous", C::Miscellaneous},
    }};
    const auto& collecting = Game::Instance().CollectingQuestsInProgress;
    for (const auto& [key, category] : kLists) {
        const JsonNode* list = tj::Member(lists, key);
        // A missing or malformed list is skipped alone; the other categories are still read.
        if (list == nullptr || !list->is_array()) continue;
        for (const JsonNode& element : list->get_array()) {
            auto quest = std::make_shared<CityQuest>(element, category);
            // A collect the player started since the login: the quest stays out of the list.
            if (category == C::Completed && collecting.contains(quest->ID)) continue;
            controller.cityQuests.push_back(std::move(quest));
        }
    }
}

void QuestPushes::IUpdateQuestsWindows() {
    // What gets refreshed is the recommended quest on the HUD, once the frame has ended.
    Start(AfterEndOfFrame(), "the recommended quest");
}

// ---- counters

void QuestPushes::UpdateAllCompletedQuests() {
    GameManager* controller = Controller();
    if (controller == nullptr) return;
    // Adds the town quests in the Completed category to the timed missions with Completed status:
    // two town quests and one daily mission give 3. Daily tasks and chests are not part of this
    // number; the available count covers them.
    std::int32_t count = 0;
    for (const auto& quest : controller->cityQuests)
        count += quest && quest->QuestCategory == CityQuest::Category::Completed ? 1 : 0;
    for (const auto* list : {&controller->dailyQuests, &controller->allianceQuests, &controller->vipQuests}) {
        for (const auto& mission : *list)
            count += mission && mission->QuestStatus == QuestStatus::Completed ? 1 : 0;
    }
    GameManager::UpdateCompletedQuests.Invoke(count);
}

void QuestPushes::UpdateAllAvailableQuests() {
    GameManager* controller = Controller();
    // Without a subscriber everything below is skipped, including the red dot, the VIP badge and
    // the completed count at the end. A caller that needs the completed count regardless has to
    // ask for it itself.
    if (controller == nullptr || GameManager::UpdateAvailableQuests.SubscriberCount() == 0) return;
    // Tasks and chests count only when they can be collected, but timed missions count whatever
    // their status. One ready task, one ready chest and mission lists of 3, 2 and 4 give 11.
    std::int32_t count = 0;
    for (const auto& task : controller->dailyTasks) count += task && task->IsAvailableForCollect() ? 1 : 0;
    for (const auto& chest : controller->dailyTaskThresholds)
        count += chest && chest->CanBeCollected && !chest->IsCollected ? 1 : 0;
    for (const auto* list : {&controller->dailyQuests, &controller->allianceQuests, &controller->vipQuests})
        count += static_cast<std::int32_t>(list->size());
    GameManager::UpdateAvailableQuests.Invoke(count);
    GameManager::OnUpdateMissionsButtonRedDot.Invoke();
    // The VIP missions counted above show on the header's VIP badge too.
    GameManager::UpdateVIPInterface.Invoke();
    UpdateAllCompletedQuests();
}

// ---- timed missions

std::vector<std::shared_ptr<TimeBasedQuest>>& QuestPushes::Missions(GameManager& controller,
                                                                    TimeBasedQuestType kind) {
    // Lets one switch serve both overloads. Casting the const away is valid because the controller
    // came in as non-const.
    return const_cast<std::vector<std::shared_ptr<TimeBasedQuest>>&>(
        Missions(static_cast<const GameManager&>(controller), kind));
}

const std::vector<std::shared_ptr<TimeBasedQuest>>& QuestPushes::Missions(const GameManager& controller,
                                                                          TimeBasedQuestType kind) {
    switch (kind) {
        case TimeBasedQuestType::Alliance:
            return controller.allianceQuests;
        case TimeBasedQuestType::VIP:
            return controller.vipQuests;
        case TimeBasedQuestType::Daily:
            break;
    }
    return controller.dailyQuests;
}

void QuestPushes::OnRefreshTimeBasedQuests(TimeBasedQuestType kind, const JsonNode& body) {
    GameManager* controller = Controller();
    const JsonArray* array = body.if_array();
    if (controller == nullptr || array == nullptr) return;  // a body that is no list changes nothing
    // The new list is built aside and then moved in whole, so the held list is never half filled.
    std::vector<std::shared_ptr<TimeBasedQuest>> missions;
    for (const JsonNode& element : *array) missions.push_back(std::make_shared<TimeBasedQuest>(element));
    Missions(*controller, kind) = std::move(missions);
    Clock::TimePoint& refresh = *Parts(kind).refreshDate;
    refresh += kRefreshStep;
    GameManager::OnUpdateTimeBasedMissions.Invoke();
}

// Files the timer in the slot of its kind. A null timer, or one whose class does not belong to the
// kind, is ignored and the held timer stays.
void QuestPushes::SetQuestTimer(TimeBasedQuestType kind, const std::shared_ptr<QueueTimer>& timer) {
    if (!timer) return;
    Game& game = Game::Instance();
    // Still the state before this timer: OnRefreshQuestsTimer writes the flag only after the timer
    // is stored, and StoreTimer uses the old value to choose between updating and replacing.
    const bool inProgress = *Parts(kind).inProgress;
    switch (kind) {
        case TimeBasedQuestType::Alliance:
            if (auto t = std::dynamic_pointer_cast<AllianceQuestTimer>(timer))
                StoreTimer(inProgress, game.m_AllianceQuestTimer, t);
            return;
        case TimeBasedQuestType::VIP:
            if (auto t = std::dynamic_pointer_cast<VipQuestTimer>(timer))
                StoreTimer(inProgress, game.m_VipQuestTimer, t);
            return;
        case TimeBasedQuestType::Daily:
            if (auto t = std::dynamic_pointer_cast<DailyQuestTimer>(timer))
                StoreTimer(inProgress, game.m_DailyQuestTimer, t);
            return;
    }
}

void QuestPushes::OnRefreshQuestsTimer(TimeBasedQuestType kind, const JsonNode& body) {
    SetQuestTimer(kind, MakeTimer(kind, body));
    // The held timer is asked, not the one just made, since during a running mission the held
    // object lives on with the new times. The flag is true only while time is left, so a timer at
    // zero ends the progress.
    const auto held = HeldTimer(kind);
    *Parts(kind).inProgress = held && held->TimeLeft() > 0;
    GameManager::OnUpdateTimeBasedMissions.Invoke();
    GameManager::UpdateSpeedupWindow.Invoke();
}

void QuestPushes::OnTimeBasedQuestCompleted(TimeBasedQuestType kind) {
    GameManager* controller = Controller();
    if (controller == nullptr) return;
    for (const auto& mission : Missions(*controller, kind)) {
        // Only a started mission is promoted; missions in any other status keep it.
        if (mission && mission->QuestStatus == QuestStatus::Started)
            mission->QuestStatus = QuestStatus::Completed;
    }
    // Clearing the flag makes the next timer of this kind replace the held one in StoreTimer
    // instead of just updating its times.
    const KindParts parts = Parts(kind);
    *parts.inProgress = false;
    GameManager::OnUpdateTimeBasedMissions.Invoke();
    Toast(texts::Term(parts.finishedTitle), texts::Term(parts.finishedText), kQuestsIcon);
    UpdateAllCompletedQuests();
    UpdateAllAvailableQuests();
}

// ---- daily tasks and chests

void QuestPushes::OrderDailyTasks(std::vector<std::shared_ptr<DailyTask>>& tasks) {
    // Brings the collectable tasks to the front while both groups keep their own order: with B and
    // D collectable, A B C D becomes B D A C. Null entries go with the rest.
    std::stable_partition(tasks.begin(), tasks.end(),
                          [](const auto& task) { return task && task->IsAvailableForCollect(); });
}

void QuestPushes::OnRefreshDailyTasks(const JsonNode& body) {
    GameManager* controller = Controller();
    const JsonArray* array = body.if_array();
    if (controller == nullptr || array == nullptr) return;  // a body that is no list changes nothing
    std::vector<std::shared_ptr<DailyTask>> tasks;
    for (const JsonNode& element : *array) tasks.push_back(std::make_shared<DailyTask>(element));
    // Sorted before it is moved in, so listeners of the event below already find the final order.
    OrderDailyTasks(tasks);
    controller->dailyTasks = std::move(tasks);
    GameManager::UpdateDailyTasks.Invoke();
    // Asked for directly, because the available count that follows may return before it reaches
    // its own call.
    UpdateAllCompletedQuests();
    UpdateAllAvailableQuests();
    GameManager::OnUpdateMissionsButtonRedDot.Invoke();
}

void QuestPushes::OnUpdatedDailyTask(const JsonNode& body) {
    GameManager* controller = Controller();
    const JsonObject* members = body.if_object();
    if (controller == nullptr || members == nullptr) return;
    auto& tasks = controller->dailyTasks;
    // The body's keys are task ids. The search starts afresh for every member, since an erase
    // below makes earlier iterators invalid, and an id that is not held is passed over.
    for (const auto& member : *members) {
        const std::int32_t id = tj::KeyInt(member.key());
        const auto found =
            std::find_if(tasks.begin(), tasks.end(), [id](const auto& t) { return t && t->Id == id; });
        if (found == tasks.end()) continue;
        // Progress is looked at first: a member with both keys updates the task and keeps it, and
        // only a "status" without progress removes it.
        if (const JsonNode* progress = tj::Member(member.value(), "progress")) {
            DailyTask& task = **found;
            task.UpdateProgress(tj::Int(progress, "daily task progress"));
            if (task.Progress >= task.HowMany) {
                task.UpdateStatus();
                Toast(texts::Term("DailyTasksFinishedNotificationTitle"), task.GetTitle(),
                      task.GetSpriteName());
            }
        } else if (tj::Member(member.value(), "status") != nullptr) {
            tasks.erase(found);  // collected
        }
    }
    // A task that has just reached its target may now be collectable, so the front group is formed
    // again before listeners are told.
    OrderDailyTasks(tasks);
    GameManager::UpdateDailyTasks.Invoke();
    UpdateAllAvailableQuests();
}

void QuestPushes::OnRefreshPoints(const JsonNode& body) {
    const JsonNode* points = tj::Member(body, "points");
    if (points == nullptr) return;
    // A reference, so the assignment changes the game's own counter. With 40 held, a push of 25
    // leaves 40 and a push of 60 gives 60.
    std::uint32_t& held = Game::Instance().m_dailyTasksPoints;
    // The points never go down through this push.
    held = std::max(held, tj::UInt(points, "daily task points"));
    GameManager::UpdateDailyTaskPoints.Invoke();
}

void QuestPushes::OnRefreshThreshold(const JsonNode& body) {
    GameManager* controller = Controller();
    if (controller == nullptr) return;
    // A body that is no object leaves the chests as they are, though the events below are still
    // raised.
    if (const JsonObject* chests = body.if_object()) {
        // The rewards are emptied together with the chests, because each new chest is handed this
        // same container; entries of the earlier chests would otherwise remain in it.
        controller->dailyTasksThresholdRewards.clear();
        controller->dailyTaskThresholds.clear();
        for (const auto& member : *chests) {
            if (member.value().is_null()) continue;
            controller->dailyTaskThresholds.push_back(std::make_shared<DailyTaskThreshold>(
                member.value(), tj::KeyInt(member.key()), &controller->dailyTasksThresholdRewards));
        }
    }
    GameManager::UpdateDailyTaskThresholds.Invoke();
    UpdateAllAvailableQuests();
}

void QuestPushes::OnCollectThresholdChest(const JsonNode& body) {
    GameManager* controller = Controller();
    const JsonNode* threshold = tj::Member(body, "threshold");
    if (controller == nullptr || threshold == nullptr) return;
    const std::int32_t key = tj::Int(threshold, "threshold");
    // A chest with key 2 and threshold value 50 answers to either number. The first match is
    // updated and ends the search; without a match no event is raised.
    for (const auto& chest : controller->dailyTaskThresholds) {
        // Records keyed by their place (1 to 5) answer to their threshold value as well.
        if (!chest || (chest->Key != key && chest->ThresholdValue() != key)) continue;
        chest->UpdateStatus();
        GameManager::UpdateDailyTaskThresholds.Invoke();
        UpdateAllAvailableQuests();
        return;
    }
}

// ---- tasks events, chapters, platform events

void QuestPushes::OnUpdatedEventTask(const JsonNode& body) {
    const JsonObject* members = body.if_object();
    if (members == nullptr) return;
    // Document order: a task member waits for the "eventId" member after it.
    std::optional<std::pair<std::int32_t, const JsonNode*>> pending;
    // A body of "12" followed by "eventId" 5 applies the value under "12" to task 12 of event 5.
    // The pending pointer leads into the body, which outlives this loop.
    for (const auto& member : *members) {
        if (member.key() == "eventId") {
            GameEvent* event = TasksEvent(tj::Int(&member.value(), "eventId"));
            if (pending && event != nullptr) ApplyEventTaskProgress(*event, pending->first, *pending->second);
            // Forgotten even when the event is unknown, so a later "eventId" cannot pick up a task
            // that belonged to this one.
            pending.reset();
            continue;
        }
        pending.emplace(tj::KeyInt(member.key()), &member.value());
    }
    GameManager::UpdateTasksEventTasks.Invoke();
}

void QuestPushes::OnRefreshChapters(const JsonNode& body) {
    const JsonObject* chapters = body.if_object();
    if (chapters == nullptr) return;
    for (const auto& member : *chapters) {
        ChapterBooks::UpdateChapterBookTasks(tj::KeyInt(member.key()), member.value());
    }
    // Raised once after the loop, so listeners see all chapters of the push updated.
    GameManager::UpdateChapterBookData.Invoke();
}

void QuestPushes::OnRefreshGoogleEvent(const JsonNode& body) {
    // The entries are read and change nothing.
    if (const JsonArray* entries = body.if_array())
        log::Debug("[quests] onRefreshGoogleEvent: {} entries", entries->size());
}

// ---- notices

RewardList QuestPushes::CollectNotificationRewards(const BaseQuest& quest, float commanderXpBonus) {
    // Reward lines take the compact format and items the grouped one; an icon met twice adds up
    // and keeps the format of its first entry.
    struct Entry {
        std::string icon;
        std::int64_t amount = 0;
        bool compact = true;
    };
    // A vector searched from the front, not a map, so the toast lists the icons in the order they
    // were first met.
    std::vector<Entry> entries;
    const auto add = [&entries](const std::string& icon, std::int64_t amount, bool compact) {
        for (Entry& entry : entries) {
            if (entry.icon == icon) {
                entry.amount += amount;
                return;
            }
        }
        entries.push_back({icon, amount, compact});
    };
    for (const MissionReward& reward : quest.Rewards) {
        // Commander experience is shown with the player's bonus, and the cast drops the fraction:
        // 1000 with a bonus of 10 percent shows 1100, while 25 with the same bonus comes to 27.5
        // and shows 27.
        std::int64_t amount = reward.Value;
        if (reward.Icon == "xp_s" && commanderXpBonus > 0)
            amount = static_cast<std::int64_t>(reward.Value +
                                               reward.Value * static_cast<double>(commanderXpBonus) / 100.0);
        add(reward.Icon, amount, true);
    }
    for (const QuestRewardItem& item : quest.Items()) {
        // Items that give commander experience are left out of this toast, whereas the sums of
        // GetRewardsDictionary include them.
        if (!item.IsCommanderXp) add(item.IconSpriteName, ItemAmount(item), false);
    }
    RewardList rewards;
    for (const Entry& entry : entries)
        rewards.emplace_back(entry.icon, entry.compact ? Utils::FormatNumberKiloSmall(entry.amount)
                                                       : Utils::FormatNumber(entry.amount));
    return rewards;
}

std::vector<std::pair<std::string, std::int64_t>> QuestPushes::GetRewardsDictionary(
    const std::vector<const BaseQuest*>& quests) {
    // Sums raw values over all quests, without the commander bonus. Reward lines and items share
    // one entry per icon: a line of 500 and an item of 250 with quantity 2 under the same icon
    // give 1000.
    std::vector<std::pair<std::string, std::int64_t>> sums;
    for (const BaseQuest* quest : quests) {
        if (quest == nullptr) continue;
        for (const MissionReward& reward : quest->Rewards) Add(sums, reward.Icon, reward.Value);
        for (const QuestRewardItem& item : quest->Items()) Add(sums, item.IconSpriteName, ItemAmount(item));
    }
    return sums;
}

void QuestPushes::ShowCollectNotification(const BaseQuest& quest) {
    const auto bonuses = Bonuses::Current();
    // Without bonuses the value is zero, which CollectNotificationRewards treats as no bonus.
    const float bonus = bonuses ? bonuses->GetBonusValue(Bonuses::Type::CommanderXp, true) : 0.0f;
    RewardsToast(CollectNotificationRewards(quest, bonus));
}

void QuestPushes::ShowCollectAllNotification(const std::vector<const BaseQuest*>& quests) {
    // Every sum takes the compact format here, items included, unlike the toast for a single
    // quest.
    RewardList rewards;
    for (const auto& [icon, amount] : GetRewardsDictionary(quests))
        rewards.emplace_back(icon, Utils::FormatNumberKiloSmall(amount));
    RewardsToast(rewards);
}

}  // namespace bluegray::quests
