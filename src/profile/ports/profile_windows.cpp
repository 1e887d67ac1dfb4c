#include "profile/ports/profile_windows.hpp"

#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray::profile_windows {
namespace {

using screen_opener::SetUp;
using screen_opener::StepText;

Task<> PlayerProfileTask(std::uint64_t userId, std::optional<PlayerProfileModal> modal) {
    const std::string name = profile_screens::PlayerProfile;
    BaseScreen* screen = co_await screen_opener::LoadAndShow(name, false);
    SetUp<UIWindowPlayerProfileSetup>(screen, name, StepText("Set", userId), [&](auto& s) { s.Set(userId); });
    const Weak<BaseScreen> held(screen);
    co_await NextFrame{};
    screen = screen_opener::StillThere(held, name);
    if (screen == nullptr || !modal) co_return;
    SetUp<UIWindowPlayerProfileSetup>(screen, name, StepText("OpenModal", *modal),
                                      [&](auto& s) { s.OpenModal(*modal); });
}

}  // namespace

void OpenWindowPlayerProfile(std::uint64_t userId, std::optional<PlayerProfileModal> modal) {
    if (ScreenManager* screens = ScreenManager::Find()) {
        // Opened from the window itself (a guest from the own profile): every other screen closes
        // and the window stays, or the hide would close it right after it was set to the new player.
        BaseScreen* current = screens->Current.Get();
        if (dynamic_cast<UIWindowPlayerProfileSetup*>(current) != nullptr)
            screens->HideAllAndShow(current);
        else
            screens->HideAll();
    }
    screen_opener::Start(PlayerProfileTask(userId, modal));
}

}  // namespace bluegray::profile_windows

namespace bluegray::profile_windows {

void OpenModalPlayerProfile(const PlayerProfile& profile) {
    using S = UIModalPlayerProfileSetup;
    screen_opener::Open<S>(profile_screens::ProfileModal, false,
                           screen_opener::StepText("Set", std::to_string(profile.Id)),
                           [profile](S& modal) { modal.Set(profile); });
}

}  // namespace bluegray::profile_windows
