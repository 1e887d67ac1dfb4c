// The developer console's actions of a debug build: server switching, clearing the game's data,
// crash and hang tests, a raw request, the web shop's sign-in link, account tools and skipping the
// trail; and the change handlers of three console variables (run in background, frame rate,
// device score). Release builds compile none of it: Start registers nothing there.
//
// Points of attention:
// - "Clear Caches" deletes only the game's own data folder (--data-dir / BLUEGRAY_DATA_DIR) and the
//   game's settings; a failure to delete is logged and the rest still runs.
// - The web shop's token goes to the clipboard and never to a log.
// - A switched server keeps the connection's certificate checks.
// - The remote inspector is a tool this platform lacks: its action says so, and its password is a
//   debug setting of the machine ("RemoteInspectorPassword"), never in the source or a log.
// Main thread only.
#pragma once

#include <string>

#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"
#include "services/services_routines.hpp"

namespace bluegray::services {

class DebugActions {
  public:
    static constexpr const char* kActiveServerSetting = "ActiveServer";
    static constexpr const char* kInspectorPasswordSetting = "RemoteInspectorPassword";

    explicit DebugActions(Routines& routines) : routines_(routines) {}
    ~DebugActions();
    DebugActions(const DebugActions&) = delete;
    DebugActions& operator=(const DebugActions&) = delete;

    // Registers the actions and change handlers (a debug build only).
    void Start();
    void Stop();

    // "u=" + name + "&t=" + token, in URL-safe Base64 without padding.
    static std::string AutoLoginText(const std::string& playerName, const std::string& token);
    // Stores the address as the active server and starts a fresh login against it.
    static void SwitchServer(const std::string& address);

  private:
    void Register();
    Routine CopyWebShopLink();
    Routine ForceCrash();
    static void ClearCaches();

    Routines& routines_;
    bool started_ = false;
};

}  // namespace bluegray::services
