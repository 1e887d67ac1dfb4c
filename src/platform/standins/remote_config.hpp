// The remote-configuration platform service (feature flags fetched from a server) and its local
// stand-in. Values are kept as texts, as such services do, and read as boolean, long integer or
// text; a key without a fetched value reads its registered default, else false, 0 or "".
//
// The stand-in reads the flags from a JSON file: an object whose members are the keys; booleans,
// numbers and strings become their texts, objects and arrays their JSON text. With no file named,
// or a file that cannot be read, it answers like a service that cannot be reached: every fetch
// ends faulted with the status Failure and the reason Error. Completions run on the calling
// thread. Any thread may call; one lock guards the state.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/clock/clock.hpp"

namespace bluegray {

using RemoteConfigValue = std::variant<bool, std::int64_t, std::string>;

enum class FetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
// How a fetch task ended.
enum class FetchTaskState { Completed, Faulted, Canceled };
enum class RemoteConfigError {
    None = 0,
    Unknown = 1,
    ConfigUpdateStreamError = 2,
    ConfigUpdateUnavailable = 3
};

const char* ToString(FetchStatus status);
const char* ToString(FetchFailureReason reason);
const char* ToString(RemoteConfigError error);

struct FetchInfo {
    FetchStatus LastFetchStatus = FetchStatus::Pending;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    Clock::TimePoint ThrottledEndTime{};
    Clock::TimePoint FetchTime{};
};

class RemoteConfigService {
  public:
    using UpdateListener = std::function<void(RemoteConfigError error, std::vector<std::string> updatedKeys)>;

    virtual ~RemoteConfigService() = default;

    // Completions may run on any thread.
    virtual void SetDefaultsAsync(std::vector<std::pair<std::string, RemoteConfigValue>> defaults,
                                  std::function<void()> done) = 0;
    virtual void FetchAsync(std::chrono::seconds cacheExpiration,
                            std::function<void(FetchTaskState)> done) = 0;
    // Makes the fetched values the active ones; `done(true)` when they changed anything.
    virtual void ActivateAsync(std::function<void(bool)> done) = 0;
    virtual FetchInfo Info() const = 0;

    virtual bool GetBoolean(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    // Every key with a value (active or default), sorted by key, values as texts.
    virtual std::vector<std::pair<std::string, std::string>> AllValues() const = 0;

    virtual int AddUpdateListener(UpdateListener listener) = 0;
    virtual void RemoveUpdateListener(int id) = 0;
};

class LocalRemoteConfig : public RemoteConfigService {
  public:
    // `file`: the JSON file of flags; empty for no service.
    explicit LocalRemoteConfig(std::string file);
    // The file named by the environment setting BLUEGRAY_REMOTE_CONFIG, or empty.
    static std::string FileFromEnvironment();

    void SetDefaultsAsync(std::vector<std::pair<std::string, RemoteConfigValue>> defaults,
                          std::function<void()> done) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchTaskState)> done) override;
    void ActivateAsync(std::function<void(bool)> done) override;
    FetchInfo Info() const override;

    bool GetBoolean(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    std::vector<std::pair<std::string, std::string>> AllValues() const override;

    int AddUpdateListener(UpdateListener listener) override;
    void RemoveUpdateListener(int id) override;

    // A live update: with no error the file is read again into the fetched values; the listeners
    // are told either way (on this thread).
    void NotifyUpdate(RemoteConfigError error = RemoteConfigError::None);
    int FetchCount() const;

  private:
    // The file's values, or none when there is no readable file.
    std::optional<std::vector<std::pair<std::string, std::string>>> ReadFile() const;
    std::optional<std::string> Lookup(std::string_view key) const;

    const std::string file_;
    mutable std::atomic<bool> warned_{false};  // an unreadable file was reported since it was last read
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> defaults_;
    std::vector<std::pair<std::string, std::string>> fetched_;
    std::vector<std::pair<std::string, std::string>> active_;
    FetchInfo info_;
    int fetchCount_ = 0;
    std::vector<std::pair<int, UpdateListener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace bluegray
