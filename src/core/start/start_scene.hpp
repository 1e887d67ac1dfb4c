// The start scene's objects, built in code: the start-scene controller on a canvas of its own over
// every other interface (splash screen with the loading bar, build line, maintenance screen, sign-in
// overlay, ban and kicked-from-server overlays), an event system, and the remote feature flags.
// All of it survives scene loads. Main thread only; call it from the "Start" scene's builder.
//
// Object paths (for tests and the player-input driver), under "Start Scene/":
//   "Splash Screen" (its background is a button), "Splash Screen/Loading Bar",
//   "Splash Screen/Loading Text", "Splash Screen/Build Version" (the build line shows with the
//   splash only), "Maintenance Screen" with "Date" and "Button",
//   "Account Overlay" with its views "Sign In" ("Email", "Password", "Login Button", "Facebook
//   Button", "Google Play Button", "Apple Button", "New Account Button", "Forgot Password Button",
//   "Terms", "Loading Overlay"), "Forgot Password" ("Account", "Send Button", "Back Button") and
//   "Secure Account" ("Description", "Email", "Password", "Password Again", "Terms", "Submit
//   Button", "Back Button"),
//   "Banned Overlay" with "Timer", "Reason" and "Support Button",
//   "Account Switcher" with "Content" (its rows: copies of "Content/Row", inactive),
//   "Kicked Overlay" with "Panel" and "Panel/Try Again".
#pragma once

#include <functional>
#include <string>

namespace bluegray {

class RemoteConfigManager;
class RemoteConfigService;
class StartSceneManager;

struct StartSceneSetup {
    // The remote-configuration service; must outlive the start scene's objects.
    RemoteConfigService* remoteConfig = nullptr;
    // Starts the clock-offset query without waiting (none: nothing is queried).
    std::function<void()> startClockOffsetQuery;
    // A scene loaded once in place of the main scene; empty: none.
    std::string firstScene;
};

struct StartSceneObjects {
    StartSceneManager* manager = nullptr;
    RemoteConfigManager* remoteConfig = nullptr;
};

StartSceneObjects BuildStartScene(const StartSceneSetup& setup);

}  // namespace bluegray
