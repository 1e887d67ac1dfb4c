#include "quests/achievements/achievements_install.hpp"

#include "foundation/engine/ports.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/state/achievement_records.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "quests/achievements/achievement_operations.hpp"
#include "quests/achievements/achievement_pushes.hpp"
#include "quests/achievements/achievement_texts.hpp"

namespace bluegray::quests {

void InstallAchievements(DomainContext& context) {
    context.SetHook(AchievementQuestTranslations, &MakeAchievementTranslation);

    context.HandlePushes(AchievementPushes::Routes());
    // A login with the platform's game account checks its platform achievements, once the player
    // data's account id is stored.
    context.ReadLoginData({{"gpUserId", login_places::player::GpUserId, [](const JsonNode&) {
                                if (Ports::Get<PlayGamesPort>().LoggedInWithGooglePlay())
                                    AchievementOperations::CheckCompletedAchievments();
                            }}});
    // Every login starts without achievement data until its load.
    context.Keep(context.Lifecycle().Reset.Subscribe([] { Game::Instance().m_AchievementsData.reset(); }));
}

}  // namespace bluegray::quests
