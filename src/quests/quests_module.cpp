#include "quests/quests_module.hpp"

#include <string_view>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "quests/achievements/achievements_install.hpp"
#include "quests/chapters/chapter_book.hpp"
#include "quests/helper/ui_quest_helper.hpp"
#include "quests/quest_pushes.hpp"
#include "quests/quests_answers.hpp"
#include "quests/texts/city_quest_translations.hpp"
#include "quests/ui/achievements/ui_modal_achievements.hpp"
#include "quests/ui/older_quest_rows.hpp"
#include "quests/ui/ui_chapter_book_widget.hpp"
#include "quests/ui/ui_modal_chapter_book.hpp"
#include "quests/ui/ui_recommended_quest.hpp"
#include "quests/ui/ui_window_missions.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray {
namespace {

using quests::QuestPushes;
using Kind = TimeBasedQuestType;

constexpr std::string_view kOlderMainView = "Main Game View";

std::vector<DomainContext::Push> Pushes() {
    const auto list = [](Kind kind) {
        return [kind](const JsonNode& body) { QuestPushes::OnRefreshTimeBasedQuests(kind, body); };
    };
    const auto timer = [](Kind kind) {
        return [kind](const JsonNode& body) { QuestPushes::OnRefreshQuestsTimer(kind, body); };
    };
    const auto done = [](Kind kind) {
        return [kind](const JsonNode&) { QuestPushes::OnTimeBasedQuestCompleted(kind); };
    };
    // In the route list's order.
    return {
        {"onQuestCompleted", &QuestPushes::OnQuestCompleted},
        {"onRefreshDailyQuests", list(Kind::Daily)},
        {"onUpdatedEventTask", &QuestPushes::OnUpdatedEventTask},
        {"onUpdatedDailyTask", &QuestPushes::OnUpdatedDailyTask},
        {"onRefreshDailyTasks", &QuestPushes::OnRefreshDailyTasks},
        {"onRefreshPoints", &QuestPushes::OnRefreshPoints},
        {"onRefreshThreshold", &QuestPushes::OnRefreshThreshold},
        {"onCollectThresholdChest", &QuestPushes::OnCollectThresholdChest},
        {"onRefreshAllianceQuests", list(Kind::Alliance)},
        {"onRefreshVipQuests", list(Kind::VIP)},
        {"onRefreshDailyQuestsTimer", timer(Kind::Daily)},
        {"onRefreshAllianceQuestsTimer", timer(Kind::Alliance)},
        {"onRefreshVipQuestsTimer", timer(Kind::VIP)},
        {"onDailyQuestCompleted", done(Kind::Daily)},
        {"onAllianceQuestCompleted", done(Kind::Alliance)},
        {"onVipQuestCompleted", done(Kind::VIP)},
        {"onRefreshQuests", &QuestPushes::OnRefreshQuests},
        {"onRefreshGoogleEvent", &QuestPushes::OnRefreshGoogleEvent},
        // The general group's chapter refresh.
        {"onRefreshChapters", &QuestPushes::OnRefreshChapters},
    };
}

// The login data's missions of a kind: the list is emptied, each mission appended, then the
// completed and available quests are worked out again.
LoginDataReader::Read Missions(Kind kind, const char* heading) {
    return [kind, heading](const LoginValue& value) {
        const JsonArray& missions = value.Array();
        log::Debug("\n{}{}", heading, boost::json::serialize(missions));
        if (GameManager* controller = GameManager::Instance()) {
            auto& list = QuestPushes::Missions(*controller, kind);
            list.clear();
            for (const JsonNode& mission : missions)
                list.push_back(std::make_shared<TimeBasedQuest>(mission));
        }
        QuestPushes::UpdateAllCompletedQuests();
        QuestPushes::UpdateAllAvailableQuests();
    };
}

// The player data loader has stored the login's timer of the kind; it is shown as a new one would be.
LoginDataReader::Read ShowTimer(std::shared_ptr<QueueTimer> (*held)()) {
    return [held](const LoginValue&) {
        if (auto timer = held()) Ports::Get<HudPort>().DisplayTimer(timer);
    };
}

std::vector<LoginDataReader> LoginReaders() {
    return {
        {"chapters", login_places::player::Chapters, &quests::ChapterBooks::ReadLogin},
        {"dailyQuests", login_places::player::DailyQuests,
         Missions(Kind::Daily, "[quests] the daily missions at login: ")},
        {"allianceQuests", login_places::player::AllianceQuests,
         Missions(Kind::Alliance, "[quests] the alliance missions at login: ")},
        {"vipQuests", login_places::player::VipQuests,
         Missions(Kind::VIP, "[quests] the VIP missions at login: ")},
        {"dailyQuestsTimer", login_places::player::DailyQuestsTimer,
         ShowTimer([]() -> std::shared_ptr<QueueTimer> { return Game::Instance().m_DailyQuestTimer; })},
        {"allianceQuestsTimer", login_places::player::AllianceQuestsTimer,
         ShowTimer([]() -> std::shared_ptr<QueueTimer> { return Game::Instance().m_AllianceQuestTimer; })},
        {"vipQuestsTimer", login_places::player::VipQuestsTimer,
         ShowTimer([]() -> std::shared_ptr<QueueTimer> { return Game::Instance().m_VipQuestTimer; })},
    };
}

// Every login starts from empty quest lists.
void ResetQuests() {
    GameManager* found = GameManager::Instance();
    if (found == nullptr) return;
    GameManager& controller = *found;
    controller.cityQuests.clear();
    controller.recommendedQuest.reset();
    controller.dailyQuests.clear();
    controller.allianceQuests.clear();
    controller.vipQuests.clear();
    controller.dailyTasks.clear();
    controller.dailyTaskThresholds.clear();
    controller.dailyTasksThresholdRewards.clear();
}

}  // namespace

void QuestsModule::Install(DomainContext& context) {
    // The ports the quests answer.
    context.Provide<QuestsPort, CityQuestsPort>(answers_);

    // The quest records' text sources.
    context.SetHook(CityQuestTranslations, &MakeTranslation);

    // The pushes and the parts of the login data.
    context.HandlePushes(Pushes());
    context.ReadLoginData(LoginReaders());
    context.Keep(context.Lifecycle().Reset.Subscribe([] { ResetQuests(); }));

    // The quest guide lives with the main scene's interface.
    context.Keep(MainUIView::Created.Subscribe([](MainUIView& hud) {
        if (UIQuestHelperComponent::Find() == nullptr) UIQuestHelperComponent::Build(hud.Object());
        if (UIChapterBookWidget::Find() == nullptr) UIChapterBookWidget::Build(hud.Object());
        // The adviser joins the older kit's main view, which the HUD built beside its container.
        SceneObject* parent = hud.Object().Parent() != nullptr ? hud.Object().Parent() : &hud.Object();
        if (SceneObject* older = parent->Find(kOlderMainView);
            older != nullptr && older->Find("Recommended Quest Adviser") == nullptr) {
            UIRecommendedQuest* adviser = UIRecommendedQuest::Build(*older);
            // The adviser's speech line is the recommended quest's row; the badge counts the quests
            // ready to collect.
            if (SceneObject* bubble = adviser->speechBubble.Get())
                QuestDisplay::Build(*bubble, "Quest Line")->isAdvisorDisplay = true;
            UICompletedQuestsNotify::Build(*older);
        }
    }));

    // The screens.
    context.RegisterScreens({{UIWindowMissions::kScreenName, &UIWindowMissions::Build},
                             {UIModalChapterBook::kScreenName, &UIModalChapterBook::Build},
                             {UIModalAchievements::kScreenName, &UIModalAchievements::Build}});

    // The achievements: their texts, pushes, platform check and reset.
    quests::InstallAchievements(context);
}

}  // namespace bluegray
