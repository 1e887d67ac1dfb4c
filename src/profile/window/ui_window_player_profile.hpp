// "Window - Player Profile": one player at a time, the own player or another as a guest, in four
// tabs (profile, account, line-up, settings), and the host of the profile's sub-dialogs, which its
// tabs open by kind. The shown profile and the guest flag are static, for the tabs to read.
//
// Points of attention:
// - Set(0) and Set(own id) show the own profile (User's own object) without a request.
// - A guest's fetch is numbered: a reply for an older Set is dropped, so a slow first fetch never
//   replaces a newer player. The profile shown keeps its value until the fetch completes; the
//   active tab is refilled with the new one. A refused fetch shows the error toast and closes.
// - A guest sees only the tabs visible for guests.
// - Sub-dialogs are made once per kind and reused; closing the window closes them. While one is
//   open the tabs beneath it take no tap.
// - A tab whose contents are not built has no toggle.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "model/state/user.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "profile/ports/profile_modals.hpp"
#include "profile/ports/profile_windows.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Toggle;
class ToggleGroup;

// The sub-dialog host: one template per kind, each made on first need and cached.
class UIModalsPlayerProfileWrapper : public Component {
  public:
    using Template = std::function<SceneObject*(SceneObject& parent)>;

    std::map<PlayerProfileModal, Template> _templates;
    std::map<PlayerProfileModal, Weak<SceneObject>> _cache;
    PlayerProfileModal _currentKind = PlayerProfileModal::Profile;

    void OpenModal(PlayerProfileModal kind);
    void InstantiateOrEnable();
    void DisableActiveWindow();
    // The cached dialog of a kind, or none.
    SceneObject* Cached(PlayerProfileModal kind) const;
    // The window's tabs take taps exactly while no dialog is open.
    void RefreshTabs();

  protected:
    void OnDisable() override;
};

class UIWindowPlayerProfile : public BaseScreen, public UIWindowPlayerProfileSetup {
  public:
    static constexpr const char* kScreenName = "Window - Player Profile";
    static constexpr std::size_t kTabs = 4;

    struct PlayerProfileTabContent {
        bool VisibleForGuest = false;
        Weak<bluegray::Toggle> Toggle;
        Weak<SceneObject> TabContent;
    };

    static inline std::shared_ptr<bluegray::PlayerProfile> PlayerProfile;
    static inline bool IsGuest = false;

    // The own player's profile (User's own object, made when missing), its power and VIP state
    // brought up to the player's record and the game's VIP state; none before the login.
    static std::shared_ptr<bluegray::PlayerProfile> OwnProfile();

    std::array<PlayerProfileTabContent, kTabs> _tabs;
    Weak<ToggleGroup> _tabGroup;
    Weak<UIModalsPlayerProfileWrapper> _modals;
    Weak<SceneObject> _settingsMarker;
    Weak<Button> _closeButton;

    void Set(std::uint64_t userId) override;
    void OpenModal(PlayerProfileModal kind) override;
    void LoadData();
    void RefreshNotifications();
    void SetActiveTab(const bluegray::Toggle* toggle, bool firstLaunch);
    // The tab whose toggle is on, or none.
    std::optional<PlayerProfileTab> ActiveTab() const;
    std::uint64_t FetchGeneration() const { return generation_; }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnTabToggled();
    // Shows `profile` (the reply of fetch number `generation`) unless a newer Set came since.
    void ShowFetched(std::uint64_t generation, std::shared_ptr<bluegray::PlayerProfile> profile);
    std::uint64_t generation_ = 0;
    Subscription achievementNotifications_;
};

}  // namespace bluegray
