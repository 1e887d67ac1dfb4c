// The alliance's tour stops: the profile of the player's alliance (or of the first one listed), as
// the alliance menu's profile button fetches it, without either an empty record; and the pages the
// alliance window's menu opens inside the window (the management with its panels, the warehouse,
// the gifts, the help requests, the buildings).
#include <memory>
#include <string>
#include <utility>

#include "alliance/membership/alliance_membership.hpp"
#include "alliance/ports/alliance_members_windows.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_alliance_profile.hpp"
#include "integration/tour/tour_stops.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray::integration::tour {
namespace {

bool OpenProfileForPlayer() {
    const Game& game = Game::Instance();
    if (game.m_User && game.m_User->IsInAlliance()) {
        alliance_membership::OpenAllianceProfile(game.m_User->AllianceId, false);
    } else if (!game.m_Alliances.empty() && game.m_Alliances.front()) {
        alliance_membership::OpenAllianceProfile(game.m_Alliances.front()->ID, false);
    } else {
        alliance_members_screens::ShowAllianceProfile(std::make_shared<Alliance>(true));
    }
    return true;
}

// A page of the alliance window, entered by its menu button: shown once the page is up.
SubState MenuPage(const char* button, const char* page, std::string pending = {}) {
    return {std::string("page ") + page,
            [button] { return TapInCurrent(std::string("Pages/Menu/") + button); },
            [page] {
                const ScreenManager* screens = ScreenManager::Find();
                const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
                const SceneObject* shown =
                    current != nullptr ? current->Object().Find(std::string("Pages/") + page) : nullptr;
                return shown != nullptr && shown->ActiveInHierarchy() && !current->IsTransitioning();
            },
            std::move(pending)};
}

}  // namespace

std::vector<ScreenStops> AllianceStops() {
    return {
        {UIWindowAllianceProfile::kScreenName,
         {&OpenProfileForPlayer, [] { return CurrentIs(UIWindowAllianceProfile::kScreenName); }},
         {}},
        {UIWindowAlliance::kScreenName,
         {},
         {
             // Its layout and its siblings' names are being mended (issue 109): switch the check on
             // by removing the reason once that fix is merged.
             MenuPage("Manage", "ManageAlliance", "the Manage panel's layout and sibling names, issue 109"),
             MenuPage("Warehouse", "Warehouse"),
             MenuPage("Gifts", "AllianceGifts"),
             MenuPage("Help", "HelpRequests"),
             MenuPage("Buildings", "AllianceBuildings"),
         }},
    };
}

}  // namespace bluegray::integration::tour
