// The quests' tour states: the missions window on each tab a player opens by a tap on it (the
// town tab is the window's own check), the alliance tab only for a player in an alliance and the
// VIP tab only while VIP is active (otherwise the tab offers joining or the VIP instead); the
// chapter book with its chest's contents; the achievements on their default screen (as the profile's
// settings tab opens them), a category's details by a tap on its tile, the wall (as the own
// profile's button opens it) and another player's achievements (as that player's profile opens them).
#include <memory>
#include <string>

#include "foundation/engine/ports.hpp"
#include "integration/tour/tour_stops.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tooltip.hpp"
#include "quests/ui/achievements/ui_modal_achievements.hpp"
#include "quests/ui/ui_modal_chapter_book.hpp"
#include "quests/ui/ui_window_missions.hpp"
#include "ui/ports/quests_port.hpp"

namespace bluegray::integration::tour {
namespace {

SubState Tab(const std::string& name, std::function<bool()> when = {}) {
    return {"tab " + name,
            [name] { return TapInCurrent("Tabs/" + name); },
            [name] {
                if (!CurrentIsA<UIWindowMissions>()) return false;
                const ScreenManager* screens = ScreenManager::Find();
                const SceneObject* tab = screens->Current.Get()->Object().Find("Tabs/" + name);
                const auto* toggle = tab != nullptr ? tab->GetComponent<Toggle>() : nullptr;
                return toggle != nullptr && toggle->isOn();
            },
            {},
            std::move(when)};
}

// The achievements modal on that screen, its sections set up.
bool AchievementsOn(AchievementsScreen screen, bool guest) {
    const UIModalAchievements* modal = UIModalAchievements::Find();
    return CurrentIsA<UIModalAchievements>() && modal != nullptr &&
           modal->CurrentActiveScreenTypeSection == screen && UIModalAchievements::IsGuest == guest;
}

// The fixture's other player with two favourites and completed counts in two categories.
std::shared_ptr<PlayerProfile> Rival() {
    auto rival = std::make_shared<PlayerProfile>(User::FrameType::Type2, User::AvatarType::Type4, "RV",
                                                 "Rival", 2, PlayerSide::South, "open", 2, "Rivals");
    rival->FavouriteAchievements = {{13, 1, 1}, {12, 2, 3}};
    rival->CompletedAchievements = {{AchievementCategoryData::Category::Warfare, 3},
                                    {AchievementCategoryData::Category::Coalition, 1}};
    return rival;
}

}  // namespace

std::vector<ScreenStops> QuestsStops() {
    const auto inAlliance = [] {
        const auto& user = Game::Instance().m_User;
        return user && user->IsInAlliance();
    };
    const auto vipActive = [] {
        const auto& vip = Game::Instance().VipState;
        return vip && vip->IsActive;
    };
    return {
        {UIWindowMissions::kScreenName,
         {},
         {Tab("Daily Tasks"), Tab("Commander"), Tab("Alliance", inAlliance), Tab("Vip", vipActive)}},
        // The chapter book on its current chapter; a tap on the unfinished chapter's chest shows
        // what it holds.
        {UIModalChapterBook::kScreenName,
         {},
         {{"chest contents",
           [] { return TapInCurrent("Body/Chest/Chest Button"); },
           [] {
               const TooltipManager* tooltips = TooltipManager::Instance();
               return CurrentIsA<UIModalChapterBook>() && tooltips != nullptr && !tooltips->Shown().empty();
           },
           {},
           {}}}},
        {UIModalAchievements::kScreenName,
         {[] {
              Ports::Get<QuestsPort>().OpenAchievements(false, AchievementsScreen::Default, nullptr);
              return true;
          },
          [] { return AchievementsOn(AchievementsScreen::Default, false); }},
         {{"category details",
           [] { return TapInCurrent("Body/Categories/Category Warfare"); },
           [] { return AchievementsOn(AchievementsScreen::DefaultDetails, false); },
           {},
           // The tiles are the player's categories: the state exists once the achievements loaded.
           [] {
               const auto& data = Game::Instance().m_AchievementsData;
               return data != nullptr && !data->AchievementCategoriesData.empty();
           }},
          {"wall",
           [] {
               Ports::Get<QuestsPort>().OpenAchievements(false, AchievementsScreen::Wall, nullptr);
               return true;
           },
           [] { return AchievementsOn(AchievementsScreen::Wall, false); },
           {},
           {}},
          {"guest",
           [] {
               Ports::Get<QuestsPort>().OpenAchievements(true, AchievementsScreen::Default, Rival());
               return true;
           },
           [] { return AchievementsOn(AchievementsScreen::Default, true); },
           {},
           {}}}},
    };
}

const StopsRegistration kQuestsStopsJoin("quests", &QuestsStops);

}  // namespace bluegray::integration::tour
