/*
 * Carries out the player's actions on town quests, timed missions, daily tasks and the chapter
 * book. Collecting a town quest or mission takes it out of GameManager's list at once, then a
 * routine on the main scene's host sends the request and puts the quest back if the reply is not
 * Success. Starts, dismissals and chapter claims work the other way round and change the shown
 * state only after the reply. The single town collect also shares two maps in Game, keyed by quest
 * id, which stop a repeated request and decide whether a revert still applies. After a list
 * changes, the counts and the listening windows have to be refreshed, which the small helpers at
 * the top do.
 */
#include "quests/collection/quest_collection.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "hud/ports/quest_helper.hpp"
#include "model/ports/quest_items_port.hpp"
#include "model/state/game.hpp"
#include "model/state/item_model.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/widgets/controls.hpp"
#include "quests/chapters/chapter_book.hpp"
#include "quests/collection/quest_refusal.hpp"
#include "quests/collection/quest_requests.hpp"
#include "quests/quest_pushes.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/rewards_modal_screen.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_notification_item.hpp"

namespace bluegray::quests {
namespace {

// Time between an unconfirmed town collect and the quest's return to the list;
// ScheduleRevertCollect checks for a confirmation once it has passed.
constexpr float kRevertDelaySeconds = 0.3f;
constexpr const char* kRecommendedQuests = "Recommended Quests";
constexpr const char* kQuestsIconName = "quests_icon";

// Only Success counts as confirmed; any other code sends the routines down their refusal path.
bool Confirmed(const Response& response) {
    return response.Code() == static_cast<std::int32_t>(ResponseCode::Success);
}

// Routines run on the main-scene controller, not on the window that was tapped. Without that host
// the routine is dropped and only the error is logged, with `what` naming the action.
void StartOnController(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[quests] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

void Track(const char* name) {
    Ports::Get<ServicesPort>().TrackAttributionEvent(name);
}

void RecountQuests() {
    QuestPushes::UpdateAllCompletedQuests();
    QuestPushes::UpdateAllAvailableQuests();
}

void RaiseTownMissions() {
    GameManager::OnUpdateTownMissions.Invoke();
}

void RaiseTimeBasedMissions() {
    GameManager::OnUpdateTimeBasedMissions.Invoke();
}

// The two quest types spell their id field differently; these overloads let RemoveEntry compare
// either type by id.
std::int64_t IdOf(const CityQuest& quest) {
    return quest.ID;
}
std::int64_t IdOf(const TimeBasedQuest& quest) {
    return quest.Id;
}

// Takes the entry's quest out of the list: the entry itself, or the record of the same quest that a
// later quests message put there (a row keeps the record it was built from until it is refreshed).
template <typename T>
bool RemoveEntry(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry) {
    auto found = std::find(list.begin(), list.end(), entry);
    // The search by id runs only when the pointer itself is not listed, and the test of entry
    // keeps a null entry from being dereferenced there.
    if (found == list.end() && entry) {
        found = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<T>& listed) {
            return listed && IdOf(*listed) == IdOf(*entry);
        });
    }
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// Points into the live controller, so the routines ask again after each wait instead of keeping
// the pointer across a co_await. Null means there is no controller.
std::vector<std::shared_ptr<CityQuest>>* TownQuests() {
    GameManager* controller = GameManager::Instance();
    return controller != nullptr ? &controller->cityQuests : nullptr;
}

// The missions of a kind; none outside the three kinds or without a controller.
std::vector<std::shared_ptr<TimeBasedQuest>>* MissionsOf(TimeBasedQuestType kind) {
    GameManager* controller = GameManager::Instance();
    if (controller == nullptr) return nullptr;
    switch (kind) {
        case TimeBasedQuestType::Daily:
        case TimeBasedQuestType::Alliance:
        case TimeBasedQuestType::VIP:
            return &QuestPushes::Missions(*controller, kind);
    }
    // Reached only by a value outside the three enumerators, for example one cast from a number.
    return nullptr;
}

// For callers that cannot go on without a list; a missing controller throws the same out_of_range
// as an unknown kind.
std::vector<std::shared_ptr<TimeBasedQuest>>& MissionsOrThrow(TimeBasedQuestType kind) {
    auto* list = MissionsOf(kind);
    if (list == nullptr) throw std::out_of_range("questType");
    return *list;
}

// Daily shares the final return with any value outside the enumeration, so the result is never
// null.
const char* CollectEventName(TimeBasedQuestType kind) {
    switch (kind) {
        case TimeBasedQuestType::Alliance:
            return "collectAllianceQuest";
        case TimeBasedQuestType::VIP:
            return "collectVipQuest";
        case TimeBasedQuestType::Daily:
            break;
    }
    return "collectDailyQuest";
}

// The result borrows raw pointers and owns nothing: the source vector must outlive its use. Null
// entries are left out, so it can be shorter than the source.
template <typename T>
std::vector<const BaseQuest*> AsBase(const std::vector<std::shared_ptr<T>>& quests) {
    std::vector<const BaseQuest*> base;
    for (const auto& quest : quests)
        if (quest) base.push_back(quest.get());
    return base;
}

// The counts are redone first, so that the event's handlers and the quest windows run after the
// recount. The row's own collect passes false and refreshes without the town missions event.
void RefreshAfterTownChange(bool raiseTownMissions) {
    RecountQuests();
    if (raiseTownMissions) RaiseTownMissions();
    QuestPushes::IUpdateQuestsWindows();
}

// ---- the routines

Routine ICollectCityQuest(std::shared_ptr<CityQuest> quest) {
    // The quest is a by-value parameter, so the coroutine's frame keeps it alive through the wait
    // even though the list has already let go of it.
    Response response;
    co_await QuestRequests::CollectCityQuest(response, quest->ID);
    Game& game = Game::Instance();
    if (Confirmed(response)) {
        // This entry is what tells a pending ScheduleRevertCollect to leave the quest collected.
        // The entry in CollectingQuestsInProgress stays too, so a later tap on an old row sends
        // nothing.
        game.CollectedOkQuests[quest->ID] = quest;
    } else {
        log::Warn("[quests] the collect of quest {} was not confirmed (code {})", quest->ID, response.Code());
        // A quest confirmed by an earlier reply is not reverted by a later refusal. The revert
        // runs as its own routine, so its delay does not hold up the tracking below.
        if (!game.CollectedOkQuests.contains(quest->ID))
            StartOnController(QuestCollection::ScheduleRevertCollect(quest), "the quest's revert");
    }
    Track("collectQuest");
}

Routine ICollectCityQuestFromRow(std::shared_ptr<CityQuest> quest) {
    Response response;
    co_await QuestRequests::CollectCityQuest(response, quest->ID);
    if (!Confirmed(response)) {
        // This path has no delayed revert and does not touch the maps in Game: the quest goes
        // straight back, at the end of the list and not at its former place.
        if (auto* listed = TownQuests()) listed->push_back(quest);
        RefreshAfterTownChange(false);
    }
    Track("collectQuest");
    Ports::Get<ServicesPort>().LogQuestCompleted(kRecommendedQuests, quest->ID);
}

Routine IDismissCityQuest(std::shared_ptr<CityQuest> quest, bool fromRow) {
    Response response;
    co_await QuestRequests::DismissCityQuest(response, quest->ID);
    // The quest stays listed until the reply is in. The list is fetched and searched only now
    // because a quests message may have replaced the record during the wait; RemoveEntry then
    // finds it by id.
    if (auto* listed = TownQuests()) RemoveEntry(*listed, quest);
    if (!fromRow) RaiseTownMissions();
    RecountQuests();
    QuestPushes::IUpdateQuestsWindows();
    Ports::Get<ServicesPort>().LogQuestDismissed(kRecommendedQuests, quest->ID);
}

// The quests in `taken` have already left the list, so this vector is what a refusal restores them
// from.
Routine ICollectAllCityQuests(std::vector<std::shared_ptr<CityQuest>> taken) {
    Response response;
    co_await QuestRequests::CollectAllCityQuest(response);
    if (!Confirmed(response)) {
        log::Warn("[quests] collect-all was not confirmed (code {}): {} quests back", response.Code(),
                  taken.size());
        // Appended behind whatever the list holds by now, so quests that arrived during the wait
        // are kept.
        if (auto* listed = TownQuests()) listed->insert(listed->end(), taken.begin(), taken.end());
        RefreshAfterTownChange(true);
    }
    Track("collectQuest");
}

Routine IStartTimeBasedQuest(std::shared_ptr<TimeBasedQuest> quest, TimeBasedQuestType kind) {
    Response response;
    co_await QuestRequests::StartTimeBasedQuest(response, quest->Id, kind);
    // The status changes only on a confirmed reply, so a refused start leaves the mission as it
    // was and raises no event.
    if (!Confirmed(response)) co_return;
    quest->QuestStatus = QuestStatus::Started;
    RaiseTimeBasedMissions();
}

Routine IStartTimeBasedQuestBlocking(std::shared_ptr<TimeBasedQuest> quest,
                                     std::function<void(bool)> callback, TimeBasedQuestType kind) {
    InterfaceBlocking::Instance().BlockUI("");
    Response response;
    co_await QuestRequests::StartTimeBasedQuest(response, quest->Id, kind);
    const bool started = Confirmed(response);
    // The window closes before the callback runs, and only on success; the callback hears of both
    // outcomes. Blocking ends last, so input stays blocked while the callback works.
    if (started) UIWindow::GoBack();
    if (callback) callback(started);
    InterfaceBlocking::Instance().UnBlockUI("");
}

// Puts a refused mission back where it was listed, unless a missions message listed it again
// meanwhile.
void RestoreRefusedMission(const std::shared_ptr<TimeBasedQuest>& quest, TimeBasedQuestType kind,
                           std::size_t place) {
    // Looked up again after the wait, since the list or its controller may have changed since
    // `place` was measured.
    auto* list = MissionsOf(kind);
    if (list == nullptr) return;
    const bool listed =
        std::any_of(list->begin(), list->end(),
                    [&](const std::shared_ptr<TimeBasedQuest>& m) { return m && m->Id == quest->Id; });
    // With missions A, B, C and B refused, place is 1 and the list is A, C, so B returns between
    // them. If the list has shrunk to nothing meanwhile, min gives 0 and the insert stays within
    // range.
    if (!listed)
        list->insert(list->begin() + static_cast<std::ptrdiff_t>(std::min(place, list->size())), quest);
    RaiseTimeBasedMissions();
}

// The rewards are told once the server has given them; a refusal is told with the server's reason
// and leaves the list as it was.
Routine ICollectTimeBasedQuest(std::shared_ptr<TimeBasedQuest> quest, TimeBasedQuestType kind,
                               std::size_t place) {
    Response response;
    co_await QuestRequests::CollectTimeBasedQuest(response, quest->Id, kind);
    if (Confirmed(response)) {
        QuestPushes::ShowCollectNotification(*quest);
        Track(CollectEventName(kind));
    } else {
        // The mission is listed again before the toast, and RestoreRefusedMission raises the
        // missions event itself. The recount below then serves both outcomes.
        RestoreRefusedMission(quest, kind, place);
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Error"), QuestRefusalText(response), "error_icon");
    }
    RecountQuests();
}

Routine ICollectAllTimeBasedQuestsAtOnce(TimeBasedQuestType kind,
                                         std::vector<std::shared_ptr<TimeBasedQuest>> taken) {
    Response response;
    co_await QuestRequests::CollectAllTimeBasedQuest(response, kind);
    if (Confirmed(response)) {
        RaiseTimeBasedMissions();
        // AsBase borrows from `taken`, which lives in this routine's frame, so the pointers hold
        // for the whole call.
        QuestPushes::ShowCollectAllNotification(AsBase(taken));
    } else {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("ActionNotCompleted"), texts::Term("PleaseTryAgainLater"), "error_icon");
        QuestCollection::RevertCollectAllTimeBasedQuests(kind, taken);
    }
    RecountQuests();
}

Routine ICollectAllTimeBasedQuestsOneByOne(TimeBasedQuestType kind,
                                           std::vector<std::shared_ptr<TimeBasedQuest>> taken) {
    // The requests go out one after another, each after the previous reply. A refusal puts back
    // only its own mission, at the list's end, and the loop goes on with the next.
    for (const auto& quest : taken) {
        Response response;
        co_await QuestRequests::CollectTimeBasedQuest(response, quest->Id, kind);
        if (!Confirmed(response)) {
            QuestCollection::RevertQuestCollect(quest, kind, false);
            RaiseTimeBasedMissions();
        }
    }
    RecountQuests();
}

// An empty taskId stands for all collectable tasks, as CollectDailyTask sets it; a value names one
// task.
Routine ICollectDailyTask(std::optional<std::int32_t> taskId) {
    Response response;
    co_await QuestRequests::CollectDailyTask(response, taskId);
    if (!Confirmed(response)) co_return;
    Track("collectDailyTask");
    GameManager::UpdateDailyTasks.Invoke();
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Appends an entry unless its icon is already listed (the first entry of an icon is kept).
void AddChapterReward(RewardList& rewards, std::string icon, std::string text) {
    // The search must finish before the icon is moved into the list. Amounts of a repeated icon
    // are not added up, unlike in CollectDailyTask.
    const bool listed = std::any_of(rewards.begin(), rewards.end(),
                                    [&icon](const RewardPair& entry) { return entry.first == icon; });
    if (!listed) rewards.emplace_back(std::move(icon), std::move(text));
}

// The task claim's toast, in this order: the resources of at least 1 ("<name>_s"), then the items
// by their icon; an icon met twice keeps its first entry. Each item is the catalogue's copy with the
// reward's amount (a gold item keeps the gold the catalogue gives it).
RewardList ChapterTaskRewards(const ChapterBookTask& task) {
    RewardList rewards;
    // A resource "Wood" of 1500 gives the icon "wood_s" with the formatted 1500; one of 0 or less
    // gives no entry.
    for (const auto& [resource, amount] : task.ChapterBookTaskRewardResources)
        if (amount >= 1)
            AddChapterReward(rewards, Lower(resource) + "_s", Utils::FormatNumberKilo(std::int64_t{amount}));
    const QuestItemsPort& catalogue = Ports::Get<QuestItemsPort>();
    for (const ItemModel& model : task.ChapterBookTaskRewardItems) {
        // from_chars does not throw: "61" gives 61, while a text that does not start with a number
        // leaves 0, which is then looked up like any other id.
        std::int32_t id = 0;
        std::from_chars(model.Id.data(), model.Id.data() + model.Id.size(), id);
        // The catalogue takes a 32-bit amount, so 3000000000 is passed as 2147483647. The text
        // below is made from the model's own amount, capped only at the 64-bit limit, and still
        // shows 3000000000.
        const auto amount = static_cast<std::int32_t>(std::min<std::uint64_t>(model.Amount, INT32_MAX));
        const auto item = catalogue.RewardItem(id, amount);
        if (!item) {
            log::Warn("[quests] the chapter reward item {} is not in the catalogue", model.Id);
            continue;
        }
        AddChapterReward(rewards, item->IconSpriteName,
                         Utils::FormatNumberKilo(
                             static_cast<std::int64_t>(std::min<std::uint64_t>(model.Amount, INT64_MAX))));
    }
    return rewards;
}

Routine IChapterBookClaimTask(std::int32_t chapterId, std::int32_t taskId) {
    Response response;
    co_await QuestRequests::ChapterBookCollectTask(response, chapterId, taskId);
    if (!Confirmed(response)) co_return;
    // Looked up after the wait because a configuration change drops the decoded chapters; a
    // pointer taken before the request could dangle by now.
    ChapterBook* chapter = ChapterBooks::Find(chapterId);
    if (ChapterBookTask* task = chapter ? chapter->Task(taskId) : nullptr) {
        // Claimed replaces completed: the two flags are set together so that the task no longer
        // counts as waiting for its claim.
        task->TaskIsCompleted = false;
        task->TaskIsClaimed = true;
        GameManager::ScheduleTask([] { GameManager::UpdateChapterBookData.Invoke(); });
        if (UINotification* toasts = UINotification::Instance())
            toasts->ShowWithRewards(texts::Term("Rewards"), ChapterTaskRewards(*task), kQuestsIconName);
    } else {
        log::Warn("[quests] the claimed task {} of chapter {} is not in the chapter book", taskId, chapterId);
    }
    Track("chapterCollectTask");
}

Routine IChapterBookClaimChestReward(std::int32_t chapterId) {
    Response response;
    co_await QuestRequests::ChapterBookCollectChapter(response, chapterId);
    if (!Confirmed(response)) co_return;
    ChapterBook* chapter = ChapterBooks::Find(chapterId);
    if (chapter == nullptr) {
        log::Warn("[quests] the claimed chest of chapter {} is not in the chapter book", chapterId);
        co_return;
    }
    chapter->IsChapterCompletedAndClaimed = true;
    std::vector<ItemModel> items;
    // The items are copied, since the chapter keeps its record; only the copy is moved into the
    // modal. A chapter without a chest record shows an empty list.
    if (chapter->ChapterBookRewards) items = chapter->ChapterBookRewards->ChapterBookRewardItems;
    // Shown now and filled 0.01 s later, as the rewards modal does it.
    RewardsModalScreen::ShowRewards(std::move(items), false, false);
    Track("collectChapter");
    Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(true, false);
}

}  // namespace

// ---- town quests

void QuestCollection::CollectCityQuest(std::shared_ptr<CityQuest> quest) {
    // No controller means no list to take the quest from, so nothing is shown or sent.
    auto* listed = TownQuests();
    if (!quest || listed == nullptr) return;
    Game& game = Game::Instance();
    if (game.CollectingQuestsInProgress.contains(quest->ID)) {
        // A second tap before (or after) the reply: the row goes, nothing is sent again.
        RemoveEntry(*listed, quest);
        QuestPushes::UpdateAllCompletedQuests();
        RaiseTownMissions();
        return;
    }
    QuestPushes::ShowCollectNotification(*quest);
    // Marked before the request starts, so a second tap during the wait meets the check above.
    // Only ScheduleRevertCollect takes the mark away here, which makes a refused quest collectable
    // again.
    game.CollectingQuestsInProgress[quest->ID] = quest;
    RemoveEntry(*listed, quest);
    RefreshAfterTownChange(true);
    StartOnController(ICollectCityQuest(quest), "the quest collect");
}

// The row's variant relies on the disabled button, not on the map in Game, to stop a second tap.
// The weak handle gives null once the button is gone, and the collect then goes on without it.
void QuestCollection::CollectCityQuest(std::shared_ptr<CityQuest> quest, Weak<Button> collectButton) {
    auto* listed = TownQuests();
    if (!quest || listed == nullptr) return;
    if (Button* button = collectButton.Get()) button->interactable = false;
    RemoveEntry(*listed, quest);
    QuestPushes::ShowCollectNotification(*quest);
    RefreshAfterTownChange(false);
    StartOnController(ICollectCityQuestFromRow(quest), "the quest row's collect");
}

Routine QuestCollection::ScheduleRevertCollect(std::shared_ptr<CityQuest> quest) {
    co_await WaitSeconds{kRevertDelaySeconds};
    Game& game = Game::Instance();
    // Asked again after the delay, because another reply may have confirmed the quest in the
    // meantime; it must then stay out of the list.
    if (game.CollectedOkQuests.contains(quest->ID)) co_return;
    // Without this erase the next tap on the restored quest would count as a repeat, and would
    // remove the row without sending a request.
    game.CollectingQuestsInProgress.erase(quest->ID);
    game.CollectedOkQuests.erase(quest->ID);
    if (auto* listed = TownQuests()) listed->push_back(quest);
    RefreshAfterTownChange(true);
}

void QuestCollection::DismissCityQuest(std::shared_ptr<CityQuest> quest, bool fromRow) {
    if (!quest) return;
    StartOnController(IDismissCityQuest(std::move(quest), fromRow), "the quest skip");
}

void QuestCollection::CollectAllCityQuests() {
    auto* listed = TownQuests();
    if (listed == nullptr) return;
    // Gathered first and removed in a second loop, because erasing from the list while walking it
    // would invalidate the iterator.
    std::vector<std::shared_ptr<CityQuest>> taken;
    for (const auto& quest : *listed)
        if (quest && quest->QuestCategory == CityQuest::Category::Completed) taken.push_back(quest);
    for (const auto& quest : taken) RemoveEntry(*listed, quest);
    // Must come before `taken` is moved into the routine, as the toast reads the quests through
    // it.
    QuestPushes::ShowCollectAllNotification(AsBase(taken));
    RefreshAfterTownChange(true);
    StartOnController(ICollectAllCityQuests(std::move(taken)), "the quests' collect-all");
}

void QuestCollection::GuideQuest(std::shared_ptr<CityQuest> quest, const std::string& location) {
    // Has is asked before Get, and the pointer is still tested, so without a helper nothing is
    // hidden and no metric is logged.
    if (!quest || !ServiceLocator::Has<UIQuestHelper>()) return;
    UIQuestHelper* helper = ServiceLocator::Get<UIQuestHelper>();
    if (helper == nullptr) return;
    helper->QuestGuide(*quest);
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    if (GameManager* controller = GameManager::Instance()) {
        JsonObject parameters;
        parameters["questId"] = quest->ID;
        parameters["from"] = location;
        controller->LogMetric("tapRecommendedQuest", parameters);
    }
}

// ---- timed missions

void QuestCollection::StartTimeBasedQuest(std::shared_ptr<TimeBasedQuest> quest, TimeBasedQuestType kind) {
    if (!quest) return;
    StartOnController(IStartTimeBasedQuest(std::move(quest), kind), "the mission start");
}

void QuestCollection::StartTimeBasedQuest(std::shared_ptr<TimeBasedQuest> quest,
                                          std::function<void(bool)> callback, TimeBasedQuestType kind) {
    if (!quest) return;
    StartOnController(IStartTimeBasedQuestBlocking(std::move(quest), std::move(callback), kind),
                      "the mission start");
}

void QuestCollection::CollectTimeBasedQuest(std::shared_ptr<TimeBasedQuest> quest, TimeBasedQuestType kind) {
    if (!quest) return;
    // The place is measured before ApplyCollectQuest removes the mission, for
    // RestoreRefusedMission to use. A mission that is not listed gives the list's size, that is,
    // its end; a kind without a list gives 0.
    std::size_t place = 0;
    if (const auto* list = MissionsOf(kind)) {
        const auto found =
            std::find_if(list->begin(), list->end(),
                         [&](const std::shared_ptr<TimeBasedQuest>& m) { return m && m->Id == quest->Id; });
        place = static_cast<std::size_t>(found - list->begin());
    }
    ApplyCollectQuest(quest, kind, true);
    StartOnController(ICollectTimeBasedQuest(std::move(quest), kind, place), "the mission collect");
}

void QuestCollection::CollectAllTimeBasedQuests(TimeBasedQuestType kind, bool /*isNew*/) {
    // This test has to come first: ApplyCollectAllTimeBasedQuests throws when the kind has no
    // list. The unnamed flag only selects this overload, which sends one request for the whole
    // kind.
    if (MissionsOf(kind) == nullptr) return;
    StartOnController(ICollectAllTimeBasedQuestsAtOnce(kind, ApplyCollectAllTimeBasedQuests(kind)),
                      "the missions' collect-all");
}

void QuestCollection::CollectAllTimeBasedQuests(TimeBasedQuestType kind) {
    auto* list = MissionsOf(kind);
    if (list == nullptr || list->empty()) return;
    // A copy, because each ApplyCollectQuest below erases from the live list. The event is held
    // back with false and raised once after the loop.
    std::vector<std::shared_ptr<TimeBasedQuest>> taken = *list;
    QuestPushes::ShowCollectAllNotification(AsBase(taken));
    for (const auto& quest : taken) ApplyCollectQuest(quest, kind, false);
    RaiseTimeBasedMissions();
    StartOnController(ICollectAllTimeBasedQuestsOneByOne(kind, std::move(taken)), "the missions' collects");
}

void QuestCollection::ApplyCollectQuest(const std::shared_ptr<TimeBasedQuest>& quest, TimeBasedQuestType kind,
                                        bool shouldRefresh) {
    if (auto* list = MissionsOf(kind)) RemoveEntry(*list, quest);
    if (shouldRefresh) RaiseTimeBasedMissions();
}

// Appends at the end, without a remembered place; a null quest or missing list changes nothing,
// though the event is still raised when asked for.
void QuestCollection::RevertQuestCollect(const std::shared_ptr<TimeBasedQuest>& quest,
                                         TimeBasedQuestType kind, bool shouldRefresh) {
    if (auto* list = MissionsOf(kind); list != nullptr && quest) list->push_back(quest);
    if (shouldRefresh) RaiseTimeBasedMissions();
}

std::vector<std::shared_ptr<TimeBasedQuest>> QuestCollection::ApplyCollectAllTimeBasedQuests(
    TimeBasedQuestType kind) {
    auto& list = MissionsOrThrow(kind);
    std::vector<std::shared_ptr<TimeBasedQuest>> taken;
    // The swap empties the live list and keeps the missions' order in `taken`, the vector
    // RevertCollectAllTimeBasedQuests later gets back on a refusal.
    taken.swap(list);
    if (!taken.empty()) RaiseTimeBasedMissions();
    return taken;
}

void QuestCollection::RevertCollectAllTimeBasedQuests(
    TimeBasedQuestType kind, const std::vector<std::shared_ptr<TimeBasedQuest>>& quests) {
    auto& list = MissionsOrThrow(kind);
    list.insert(list.end(), quests.begin(), quests.end());
    RaiseTimeBasedMissions();
}

// ---- daily tasks and the chapter book

void QuestCollection::CollectDailyTask(std::shared_ptr<DailyTask> dailyTask) {
    GameManager* controller = GameManager::Instance();
    if (controller == nullptr) return;
    // A vector and not a map, so icons keep the order in which they are first met. Rewards wood
    // 100, food 50, wood 200 give wood 300, then food 50.
    std::vector<std::pair<std::string, std::int64_t>> sums;
    const auto add = [&sums](const DailyTask& task) {
        for (const MissionReward& reward : task.Rewards) {
            const auto same = std::find_if(sums.begin(), sums.end(),
                                           [&](const auto& entry) { return entry.first == reward.Icon; });
            if (same != sums.end())
                same->second += reward.Value;
            else
                sums.emplace_back(reward.Icon, reward.Value);
        }
    };
    // A given task is summed without asking whether it can be collected; a null one means every
    // listed task that is available for collection.
    if (dailyTask) {
        add(*dailyTask);
    } else {
        for (const auto& task : controller->dailyTasks)
            if (task && task->IsAvailableForCollect()) add(*task);
    }
    RewardList rewards;
    for (const auto& [icon, amount] : sums) rewards.emplace_back(icon, Utils::FormatNumberKiloSmall(amount));
    if (UINotification* toasts = UINotification::Instance())
        toasts->ShowWithRewards(texts::Term("DailyTasksRewards"), rewards, kQuestsIconName);
    // Left empty for the collect-all case, so the request carries no task number.
    std::optional<std::int32_t> taskId;
    if (dailyTask) taskId = dailyTask->Id;
    StartOnController(ICollectDailyTask(taskId), "the daily task collect");
}

void QuestCollection::ChapterBookClaimTask(std::int32_t chapterId, std::int32_t taskId) {
    // Nothing changes before the reply: the flags, the toast and the views' update all belong to
    // the routine.
    StartOnController(IChapterBookClaimTask(chapterId, taskId), "the chapter task claim");
}

void QuestCollection::ChapterBookClaimChestReward(std::int32_t chapterId) {
    // The claim marks the chapter but does not move on to the next; CurrentChapterBookIndex
    // advances in OnHideChapterRewardPopup.
    StartOnController(IChapterBookClaimChestReward(chapterId), "the chapter chest claim");
}

void QuestCollection::OnHideChapterRewardPopup() {
    Game& game = Game::Instance();
    const auto chapters = static_cast<std::int32_t>(ChapterBooks::Count());
    // Taken before the index changes. With 5 chapters, index 4 becomes 5 and wasLast is false;
    // index 5 stays 5, wasLast is true and all screens are hidden. An index above 5 is brought
    // back to 5.
    const bool wasLast = game.CurrentChapterBookIndex >= chapters;
    if (!wasLast) {
        ++game.CurrentChapterBookIndex;
    } else {
        game.CurrentChapterBookIndex = chapters;
        if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    }
    // Has to follow the index change, since it fills the tasks of the chapter that is current now;
    // the views are told afterwards, so they find the counters in place.
    ChapterBooks::UpdateCurrentChapterAllTasksCounters();
    GameManager::ScheduleTask([] { GameManager::UpdateChapterBookData.Invoke(); });
    Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(true, wasLast);
}

}  // namespace bluegray::quests
