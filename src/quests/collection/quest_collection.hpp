// The player's claims of quests: town quests (one, all, skipped), the timed daily, alliance and VIP
// missions (started, collected one by one or all of a kind), the daily tasks, and the chapter
// book's tasks and chests, with the optimistic bookkeeping around them: a claimed entry leaves its
// list before the reply, and comes back when the server refuses.
//
// Points of attention:
// - Only a reply of code 200 confirms a claim. Any other code, 0 included (a request whose
//   connection ended or was replaced), restores what the claim took away, so a lost reply never
//   loses a quest; the next quests message or login brings the server's own lists anyway.
// - A town quest's single collect is recorded in Game::CollectingQuestsInProgress; a second tap on
//   the same quest (or a quests message listing it again) sends nothing and does not bring it back.
//   A refused collect comes back after 0.3 s of game time at the end of the list, unless the server
//   confirmed it meanwhile (Game::CollectedOkQuests).
// - A timed mission's reward notice waits for the server's confirmation; a refused one is listed
//   again at its own place and the refusal's reason is told in an error toast, so that a refusal
//   never reads as rewards given.
// - A skipped quest leaves the list whatever the reply.
// - Every routine runs on the main-scene controller's object, so it finishes even when the window
//   that started it is gone; without a controller nothing is sent (logged).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/state/quest_records.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;

namespace quests {

class QuestCollection {
  public:
    // ---- town quests
    // The optimistic single collect (the missions window's rows).
    static void CollectCityQuest(std::shared_ptr<CityQuest> quest);
    // The older quest row's collect: its collect button is disabled first; the bookkeeping maps are
    // not used.
    static void CollectCityQuest(std::shared_ptr<CityQuest> quest, Weak<Button> collectButton);
    // Restores a quest whose collect was refused, 0.3 s later, unless it was confirmed meanwhile.
    static Routine ScheduleRevertCollect(std::shared_ptr<CityQuest> quest);
    // Skips the quest; `fromRow` is the older row's form, which raises no OnUpdateTownMissions.
    static void DismissCityQuest(std::shared_ptr<CityQuest> quest, bool fromRow = false);
    static void CollectAllCityQuests();
    // Leads the player to the quest's target through the quest helper, hides the current screen and
    // logs where the guide was asked from.
    static void GuideQuest(std::shared_ptr<CityQuest> quest, const std::string& location);

    // ---- timed missions
    static void StartTimeBasedQuest(std::shared_ptr<TimeBasedQuest> quest, TimeBasedQuestType kind);
    // Under the full-screen loader: code 200 goes back one window and calls back true; any other
    // code calls back false.
    static void StartTimeBasedQuest(std::shared_ptr<TimeBasedQuest> quest, std::function<void(bool)> callback,
                                    TimeBasedQuestType kind);
    // The mission leaves its list at once; its rewards are told once the server confirms.
    static void CollectTimeBasedQuest(std::shared_ptr<TimeBasedQuest> quest, TimeBasedQuestType kind);
    // One request for every mission of the kind (the VIP level's collect-all); `isNew` only picks
    // this form. A refusal shows the error toast and restores every mission.
    static void CollectAllTimeBasedQuests(TimeBasedQuestType kind, bool isNew);
    // One collect request per mission, in order, each restored on its own refusal.
    static void CollectAllTimeBasedQuests(TimeBasedQuestType kind);
    static void ApplyCollectQuest(const std::shared_ptr<TimeBasedQuest>& quest, TimeBasedQuestType kind,
                                  bool shouldRefresh);
    static void RevertQuestCollect(const std::shared_ptr<TimeBasedQuest>& quest, TimeBasedQuestType kind,
                                   bool shouldRefresh);
    // Throw std::out_of_range ("questType") for a value outside the three kinds.
    static std::vector<std::shared_ptr<TimeBasedQuest>> ApplyCollectAllTimeBasedQuests(
        TimeBasedQuestType kind);
    static void RevertCollectAllTimeBasedQuests(TimeBasedQuestType kind,
                                                const std::vector<std::shared_ptr<TimeBasedQuest>>& quests);

    // ---- daily tasks and the chapter book
    // One task, or every ready task for none. The tasks stay listed: the server's push removes them.
    static void CollectDailyTask(std::shared_ptr<DailyTask> dailyTask);
    static void ChapterBookClaimTask(std::int32_t chapterId, std::int32_t taskId);
    static void ChapterBookClaimChestReward(std::int32_t chapterId);
    // After the chapter rewards window closed: the next chapter (or, after the last, every screen
    // hidden).
    static void OnHideChapterRewardPopup();
};

}  // namespace quests
}  // namespace bluegray
