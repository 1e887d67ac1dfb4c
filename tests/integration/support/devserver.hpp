// The integration tests' handle on the local game server that the ctest fixture started: its
// state file (ports, CA file, pids) and its control channel (plain HTTP on loopback, synchronous).
// Every call throws std::runtime_error with the reason when the server cannot be reached or refuses.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/json/json.hpp"

namespace bluegray::integration {

struct DevServerInfo {
    std::string host;
    std::uint16_t gatePort = 0;
    std::uint16_t connectorPort = 0;
    std::uint16_t controlPort = 0;
    std::uint16_t storagePort = 0;  // the configuration's HTTPS storage
    std::uint16_t faultsPort = 0;   // the faults server: "silent" or "decline" (SetFaults)
    std::string storageDir;         // its objects: <storageDir>/<bucket>/<key>
    std::uint16_t i18nPort = 0;     // the localisation tables over HTTPS
    std::string i18nDir;            // the tables: <i18nDir>/<product>/<version>.gz.csv
    std::string caFile;
    std::map<std::string, int, std::less<>> pids;  // "master", "gate", "connector"
};

class DevServer {
  public:
    // Reads DIR/devserver.json, DIR taken from the environment variable BLUEGRAY_DEVSERVER_DIR.
    static DevServer FromEnvironment();
    // That DIR, the state folder of the server ctest handed this test.
    static std::string StateDir();
    // Reads the devserver.json of the server whose state folder is `stateDir`.
    static DevServer FromStateDir(const std::string& stateDir);

    explicit DevServer(DevServerInfo info);

    const DevServerInfo& Info() const { return m_Info; }

    // GET /health: {"ok":true,"sessions":<sessions on the connector that finished the handshake>}.
    JsonObject Health() const;
    // Sessions on the connector that finished the handshake.
    std::int64_t Sessions() const;
    // Polls Health() until the connector has `count` sessions; false when `timeout` passed first.
    // The server acknowledges a handshake on its own thread, so a test waits for it before a push.
    bool WaitForSessions(std::int64_t count, std::chrono::milliseconds timeout) const;
    // POST /push: pushes `body` on `route` to every session; returns how many got it.
    std::int64_t Push(std::string_view route, const JsonObject& body) const;
    // POST /kick: kicks every session; an empty reason leaves the server's default. Returns the count.
    std::int64_t Kick(std::string_view reason = {}) const;
    // Kicks the sessions still open (an earlier test's, which the server ends on its own time) and
    // waits until none is left; false when `timeout` passed first.
    bool EndSessions(std::chrono::milliseconds timeout) const;
    // POST /reply: the next `times` requests on `route` get `reply` instead of the fixture.
    void Reply(std::string_view route, const JsonObject& reply, int times = 1) const;
    // POST /reply {"scenario":..}: a named scripted reply of devserver/fixtures/scenarios/ (its own
    // count of replies unless `times` is given).
    void Scenario(std::string_view name, int times = 0) const;
    // POST /reply {"silent":true}: the next `times` requests on `route` get no answer at all.
    void Silence(std::string_view route, int times = 1) const;
    // The next `times` requests on `route` are played as usual and answered `ms` milliseconds later.
    void DelayReplies(std::string_view route, int ms, int times = 1) const;
    // POST /faults: the faults server's mode, "silent" or "decline".
    void SetFaults(std::string_view mode) const;
    // GET /requests: the bodies the game server received on `route` (building requests), oldest first.
    JsonArray Requests(std::string_view route) const;
    // POST /reset: drops every scripted reply, the kept request bodies and violations, and every
    // player's game state (the next login starts from the fixture world again).
    void Reset() const;

    // GET /state: the game state of the fixture's player (or of `player`): gold, power, resources,
    // buildings, builder slots, researches, troops, items, boosts, black market, running timers.
    JsonObject State(std::string_view player = {}) const;
    // GET /violations: the request bodies that did not match their route's keys and types, oldest
    // first: {"route", "body", "problems": [..], "at"}.
    JsonArray Violations() const;
    // POST /clock: moves the game clock `seconds` forward; the timers then due finish (and push)
    // before the call returns, so a test finishes a timer without waiting for it.
    void AdvanceClock(double seconds) const;

    // Any control call: the status and the JSON body of the answer (for tests of refused calls).
    struct Answer {
        unsigned status = 0;
        JsonNode body;
    };
    Answer Call(std::string_view method, std::string_view target, const JsonObject* body = nullptr) const;

    // Freezes one of the recorded processes with SIGSTOP until the guard is destroyed (SIGCONT).
    class Frozen {
      public:
        explicit Frozen(int pid);
        Frozen(const Frozen&) = delete;
        Frozen& operator=(const Frozen&) = delete;
        ~Frozen();

      private:
        int m_Pid;
    };
    // `process` is "master", "gate" or "connector".
    [[nodiscard]] Frozen Freeze(std::string_view process) const;

  private:
    JsonObject Post(std::string_view target, const JsonObject& body) const;

    DevServerInfo m_Info;
};

// One of the server's fixture files replaced for a test (a variant world): the checkout's
// devserver/fixtures/<source> is copied to <state folder>/fixtures/<name>, which the server reads in
// place of its own, and the copy goes with this object. The state folder is BLUEGRAY_DEVSERVER_DIR's.
class ScopedFixtureFile {
  public:
    ScopedFixtureFile(std::string_view source, std::string_view name);
    ~ScopedFixtureFile();
    ScopedFixtureFile(const ScopedFixtureFile&) = delete;
    ScopedFixtureFile& operator=(const ScopedFixtureFile&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

  private:
    std::filesystem::path m_Path;
};

}  // namespace bluegray::integration
