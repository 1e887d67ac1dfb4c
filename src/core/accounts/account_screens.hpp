// The account windows' layouts, built in code, and how they are opened: the screens
// ("Modal - Confirm Delete Account", "Modal - Facebook Connect", "Modal - Google Connect",
// "Modal - Apple Sign In") are registered by the accounts module and loaded into the main scene's
// screen manager on their first showing; the account window is a panel placed under the screens, below every
// screen, so that its popups lie on top of it. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {

class SceneObject;

namespace AccountScreens {

// The screen names this file builds, and the builder of each (none for another name).
const std::vector<std::string>& Names();
SceneObject* Build(const std::string& name, SceneObject& parent);
// Registers the builders without the accounts module (tests that build the windows alone).
// Where the program has each of them: the sign-in connections placed in the main scene, the
// account deletion's confirmation loaded on its first showing.
ScreenPlacement Placement(const std::string& name);
void RegisterBuilders();

// The account window's panel, inactive, as the first child of `parent`.
SceneObject* BuildAccountWindow(SceneObject& parent);

// The main scene's screen manager, or none.
ScreenManager* Manager();

// Opens the account screen T: shows it when it is registered, else loads it into the screen
// manager first; `then` gets the shown screen. A missing manager or a failed load is logged.
template <typename T>
void Show(std::function<void(T*)> then = {});

namespace detail {
template <typename T>
Routine Load(Weak<ScreenManager> manager, std::function<void(T*)> then) {
    T* screen = nullptr;
    try {
        ScreenManager* live = manager.Get();
        if (live == nullptr) co_return;
        screen = co_await live->LoadAndShowScreen<T>(T::kScreenName, false);
    } catch (const std::exception& e) {
        log::Error("accounts: \"{}\" not shown ({})", T::kScreenName, e.what());
        co_return;
    }
    if (screen != nullptr && then) then(screen);
}
}  // namespace detail

template <typename T>
void Show(std::function<void(T*)> then) {
    ScreenManager* manager = Manager();
    if (manager == nullptr) {
        log::Error("accounts: \"{}\" not shown: no screen manager", T::kScreenName);
        return;
    }
    if (manager->HasScreen(T::kScreenName)) {
        T* screen = dynamic_cast<T*>(manager->Show(T::kScreenName));
        if (screen != nullptr && then) then(screen);
        return;
    }
    if (manager->IsLoading(T::kScreenName)) return;
    manager->StartRoutine(detail::Load<T>(Weak<ScreenManager>(manager), std::move(then)));
}

// The registered screen T, or none.
template <typename T>
T* Registered() {
    ScreenManager* manager = Manager();
    if (manager == nullptr) return nullptr;
    const auto& screens = manager->Screens();
    const auto it = screens.find(T::kScreenName);
    return it != screens.end() ? dynamic_cast<T*>(it->second.Get()) : nullptr;
}

}  // namespace AccountScreens
}  // namespace bluegray
