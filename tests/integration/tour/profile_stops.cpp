// The profile's tour stops: the own profile window as the HUD's avatar opens it, with its pickers,
// the rename dialog, the line-up with its picker and the account tab; the quick profile and the titles of the
// fixture's other player as a ranking row and the profile tab open them.
#include <optional>
#include <string>

#include "integration/tour/tour_stops.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/player_input.hpp"
#include "profile/window/ui_modal_player_profile.hpp"
#include "profile/window/ui_modal_player_titles.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "ui/ports/profile_windows.hpp"

namespace bluegray::integration::tour {
namespace {

PlayerProfile Rival() {
    PlayerProfile rival(User::FrameType::Type2, User::AvatarType::Type4, "RV", "Rival", 2, PlayerSide::South,
                        "open", 2, "Rivals");
    rival.Titles = {{12, 1}, {12, 10}};
    return rival;
}

const std::string kClassic = "Sub Modals/PlayerAvatar";
const std::string kPicker = "Sub Modals/PlayerAvatarAndFrames";

// A picker over the own profile, its entries made.
bool PickerShows(const std::string& picker) {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    const SceneObject* entries =
        current != nullptr ? current->Object().Find(picker + "/Body/Entries/Content") : nullptr;
    return entries != nullptr && entries->ActiveInHierarchy() && !entries->Children().empty();
}

// A part of a sub-dialog over the own profile, shown.
bool SubModalShows(const std::string& part) {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    const SceneObject* shown = current != nullptr ? current->Object().Find(part) : nullptr;
    return shown != nullptr && shown->ActiveInHierarchy();
}

// The own avatar tapped with the remote flag of the new frames as it is fetched (on) or as it
// stands while the remote configuration is out of reach (off).
bool TapTheAvatar(bool newFrames) {
    if (auto* remote = FindObjectOfType<RemoteConfigManager>()) remote->NewPlayerAvatarEnabled = newFrames;
    return TapInCurrent("Profile/Avatar");
}

}  // namespace

std::vector<ScreenStops> ProfileStops() {
    return {
        {UIWindowPlayerProfile::kScreenName,
         {[] {
              profile_windows::OpenWindowPlayerProfile(0, std::nullopt);
              return true;
          },
          [] { return CurrentIs(UIWindowPlayerProfile::kScreenName); }},
         {{"the classic avatar picker",
           [] { return TapTheAvatar(false); },
           [] { return PickerShows(kClassic); },
           {},
           {}},
          {"the avatar and frame picker",
           [] { return TapTheAvatar(true); },
           [] { return PickerShows(kPicker); },
           {},
           {}},
          {"the picker's frames",
           [] { return TapTheAvatar(true) && TapInCurrent(kPicker + "/Body/Frames Tab"); },
           [] { return PickerShows(kPicker); },
           {},
           {}},
          {"the rename dialog",
           [] { return TapInCurrent("Profile/Change Name"); },
           [] { return SubModalShows("Sub Modals/PlayerName/Body/Input"); },
           {},
           {}},
          {"the line-up tab",
           [] { return TapInCurrent("LineUp Tab"); },
           [] { return SubModalShows("LineUp/Slot 1"); },
           {},
           {}},
          {"the line-up picker",
           [] { return TapInCurrent("LineUp Tab") && TapInCurrent("LineUp/Action"); },
           [] { return SubModalShows("LineUp/Commander Popup"); },
           {},
           {}},
          {"the account tab",
           [] { return TapInCurrent("Account Tab"); },
           [] {
               const SceneObject* account =
                   PlayerInput::Find("Interface/Canvas/Safe Area/Screens/Account Window");
               return account != nullptr && account->ActiveInHierarchy();
           },
           {},
           {}}}},
        {UIModalPlayerProfile::kScreenName,
         {[] {
              profile_windows::OpenModalPlayerProfile(Rival());
              return true;
          },
          [] { return CurrentIs(UIModalPlayerProfile::kScreenName); }},
         {}},
        {UIModalPlayerTitles::kScreenName,
         {[] {
              const PlayerProfile rival = Rival();
              UIModalPlayerTitles::Open(rival.Name, rival.Titles);
              return true;
          },
          [] { return CurrentIs(UIModalPlayerTitles::kScreenName); }},
         {}},
    };
}

}  // namespace bluegray::integration::tour
