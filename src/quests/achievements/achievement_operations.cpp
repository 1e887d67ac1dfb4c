/*
 * Fetches the achievements record, sends the favourite-slot requests and unlocks the platform's
 * achievements. LoadAchievements passes the reply to ReadAchievements, which fills a new record
 * that then replaces the one in Game. Both favourite calls build a body and share one request
 * coroutine that turns a standard exception into false. The platform check runs separately, as a
 * routine on the main-scene controller, and reads the user and hero from Game, not the
 * achievements record.
 */
#include "quests/achievements/achievement_operations.hpp"

#include <array>
#include <exception>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/game_centers_data.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray::quests {

namespace tj = tolerant_json;

namespace {

using Category = AchievementCategoryData::Category;

// The completed platform quests and the platform achievements they unlock.
struct PlatformQuestAchievement {
    std::int32_t questId;
    const GameCentersData::Entry* achievement;
};
// The size must equal the number of rows. With fewer rows the code still compiles, but the spare
// elements get quest id 0 and a null achievement, which the platform check would dereference for a
// quest with id 0.
constexpr std::array<PlatformQuestAchievement, 8> kPlatformQuestAchievements{{
    {31, &GameCentersData::Achievements::BiggerCastle},
    {47, &GameCentersData::Achievements::JoinAlliance},
    {55, &GameCentersData::Achievements::TrainYourTroops},
    {120, &GameCentersData::Achievements::Researches},
    {147, &GameCentersData::Achievements::ResearchNewTroops},
    {509, &GameCentersData::Achievements::ImproveScoutingLevel},
    {578, &GameCentersData::Achievements::UpgradeCastle},
    {645, &GameCentersData::Achievements::RaiseYourArmy},
}};

void UnlockPlatformAchievement(const GameCentersData::Entry& entry) {
    GameManager::UnlockAchievement(GameCentersData::ForActiveProduct(entry));
}

// The favourite requests: code 200 is true; a request that cannot be sent is false (logged).
Task<bool> FavouriteRequest(std::string route, JsonObject body) {
    // Route and body are taken by value so that they live in the coroutine's frame: the callers'
    // local body is gone by the time the request resumes, and the catch below still needs the
    // route.
    try {
        const Response response = co_await RequestManager::Instance().Request(route, std::move(body));
        co_return response.Code() == Response::OK;
    } catch (const std::exception& e) {
        log::Error("[achievements] {} failed: {}", route, e.what());
        co_return false;
    }
}

}  // namespace

bool AchievementOperations::AchievementsEnabled() {
    // Without an engine there is no scene to search, so the answer is given before
    // FindObjectOfType is reached. Both missing cases count as enabled; only a flags component
    // that says no turns achievements off.
    if (Engine::TryCurrent() == nullptr) return true;
    const auto* flags = FindObjectOfType<RemoteConfigManager>();
    return flags == nullptr || flags->AchievementsEnabled;
}

// Parts are read independently of each other: a document with points but no threshold still sets
// the points, and an absent part leaves what the new record started with.
std::shared_ptr<AchievementsData> AchievementOperations::ReadAchievements(const JsonNode& document) {
    auto data = std::make_shared<AchievementsData>();
    if (const JsonNode* overall = tj::Member(document, "achievementsOverallThreshold")) {
        if (const JsonNode* threshold = tj::Member(*overall, "threshold"))
            data->SetTotalAchievementThreshold(*threshold);
        if (const JsonNode* points = tj::Member(*overall, "points"))
            data->SetTotalPoints(tj::Int(points, "achievements total points"));
    }
    static constexpr std::pair<const char*, Category> kCategories[] = {
        {"warfareAchievements", Category::Warfare},
        {"coalitionAchievements", Category::Coalition},
        {"administrationAchievements", Category::Administration},
        {"communityAchievements", Category::Community},
    };
    // Categories are added in the table's order, whatever their order in the document. An absent
    // key adds no category, which is why the push handlers test the category they look up.
    for (const auto& [key, category] : kCategories) {
        if (const JsonNode* node = tj::Member(document, key))
            data->AddAchievementCategory(std::make_shared<AchievementCategoryData>(*node, category));
    }
    const JsonNode* favourites = tj::Member(document, "favoriteAchievements");
    if (const JsonArray* list = favourites ? favourites->if_array() : nullptr) {
        for (const JsonNode& entry : *list) {
            // Declared inside the loop so that a field missing from one entry cannot take over the
            // value of the entry before.
            AchievementsData::FavouriteAchievement favourite;
            tj::ReadIf(entry, "taskId", favourite.AchievementId, tj::Int);
            tj::ReadIf(entry, "type", favourite.CategoryId, tj::Int);
            tj::ReadIf(entry, "slot", favourite.Slot, tj::Int);
            data->FavouriteAchievements.push_back(favourite);
        }
    }
    return data;
}

Task<> AchievementOperations::LoadAchievements() {
    if (!AchievementsEnabled()) {
        log::Info("[achievements] the remote flag \"achievements\" is off: no achievements load");
        co_return;
    }
    // A load that cannot be made or read leaves the record as it was; the game start goes on.
    try {
        const Response response =
            co_await RequestManager::Instance().Request("city.cityHandler.getAchievements", JsonObject());
        if (response.Code() != Response::OK) {
            log::Warn("[achievements] the achievements load answered code {}", response.Code());
            co_return;
        }
        const JsonNode* document = tj::Member(response.Message(), "achievements");
        if (document == nullptr) {
            // Serialized once, for both the crash report and the log, so that the two show the
            // same reply.
            const std::string message = boost::json::serialize(response.Message());
            CrashReporter::Instance().RecordException("Could not load achievements " + message);
            log::Error("[achievements] Could not load achievements {}", message);
            co_return;
        }
        // Read into a local first: if reading throws, the catch below is reached with the game's
        // record still untouched.
        auto data = ReadAchievements(*document);
        // Logged before the move, since `data` is null afterwards.
        log::Info("[achievements] loaded {} categories, {} favourites, {} points",
                  data->AchievementCategoriesData.size(), data->FavouriteAchievements.size(),
                  data->TotalPoints);
        // This swaps the whole record. Whoever still shares achievements of the old one keeps them
        // alive, but later pushes change only the new record.
        Game::Instance().m_AchievementsData = std::move(data);
    } catch (const std::exception& e) {
        log::Error("[achievements] the achievements load failed: {}", e.what());
        CrashReporter::Instance().RecordException(std::string("LoadAchievements: ") + e.what());
    }
}

Task<bool> AchievementOperations::SetFavoriteAchievements(std::int32_t achievementId, std::int32_t categoryId,
                                                          std::int32_t slotNumber) {
    JsonObject body;
    body["taskId"] = achievementId;
    body["type"] = categoryId;
    body["slot"] = slotNumber;
    // Not a coroutine itself: it hands back the task of FavouriteRequest, whose frame takes over
    // the body.
    return FavouriteRequest("city.profileHandler.setFavoriteAchievement", std::move(body));
}

Task<bool> AchievementOperations::RemoveFavoriteAchievement(std::int32_t slotNumber) {
    JsonObject body;
    body["slot"] = slotNumber;
    return FavouriteRequest("city.profileHandler.removeFavoriteAchievement", std::move(body));
}

void AchievementOperations::FireOnAddFavoriteAchievement(const std::shared_ptr<Achievement>& achievement) {
    GameManager::OnAddFavoriteAchievement.Invoke(achievement);
}

void AchievementOperations::FireOnRemoveAchievement(const std::shared_ptr<Achievement>& achievement) {
    GameManager::OnRemoveFavoriteAchievement.Invoke(achievement);
}

void AchievementOperations::CheckCompletedAchievments() {
    // A routine needs a component to run on. Without one the check is dropped for this call, not
    // put off until later.
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[achievements] the platform achievement check: no main-scene controller");
        return;
    }
    host->StartRoutine(ICheckCompletedAchievments());
}

Routine AchievementOperations::ICheckCompletedAchievments() {
    // Declared ahead of the request because Send fills it by reference; it lives in the routine's
    // frame and so survives the wait.
    Response response;
    while (GameManager::isInitialising) co_await NextFrame{};
    co_await RequestManager::Instance().Send("city.googleQuestsHandler.getCompletedQuests", JsonObject(),
                                             response);
    if (response.Code() == Response::OK) {
        // A reply with no "quests", or with something other than an array there, unlocks nothing
        // and still goes on to the thresholds below.
        const JsonNode* quests = tj::Member(response.Message(), "quests");
        if (const JsonArray* list = quests ? quests->if_array() : nullptr) {
            for (const JsonNode& quest : *list) {
                const std::int32_t id = tj::Int(tj::Member(quest, "id"), "completed platform quest id");
                // Quest 47 unlocks JoinAlliance, while an id missing from the table, such as 48,
                // unlocks nothing. No earlier unlock is remembered, so a repeated check makes the
                // same calls again.
                for (const auto& entry : kPlatformQuestAchievements) {
                    if (entry.questId == id) UnlockPlatformAchievement(*entry.achievement);
                }
            }
        }
    }
    const Game& game = Game::Instance();
    // These limits are exclusive: the power achievement starts at 1000 and the hero one below at
    // level 3. The pointers are tested first because either record may be absent.
    if (game.m_User && game.m_User->Power > 999)
        UnlockPlatformAchievement(GameCentersData::Achievements::IncreaseYourPower);
    if (game.HeroHandler && game.HeroHandler->Hero && game.HeroHandler->Hero->Level > 2)
        UnlockPlatformAchievement(GameCentersData::Achievements::ExperiencedHero);
}

}  // namespace bluegray::quests
