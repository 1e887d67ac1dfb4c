// Stand-in for the two crash-reporting services: logs, custom keys, non-fatal exceptions and
// breadcrumbs are written to the log and kept in memory so tests can read them. Any thread may call.
//
// Points of attention:
// - Only the most recent `Capacity` records are kept (a ring, as a real reporter keeps its recent
//   log): a client that retries an unreachable service for hours must not grow without bound.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class CrashReporter {
  public:
    enum class Kind { Log, CustomKey, Exception, Breadcrumb };
    struct Record {
        Kind kind;
        std::string text;   // the message, the exception text, or the key
        std::string value;  // the custom key's value
    };

    static constexpr std::size_t Capacity = 1000;

    static CrashReporter& Instance();

    void Log(std::string_view message);
    void SetCustomKey(std::string_view key, std::string_view value);
    // A non-fatal exception: `what` names the error and its message.
    void RecordException(std::string_view what);
    void Breadcrumb(std::string_view message);

    // The kept records, oldest first.
    std::vector<Record> Records() const;
    std::vector<std::string> Exceptions() const;
    // Records dropped from the ring since the last Clear.
    std::size_t Dropped() const;
    void Clear();

  private:
    void Add(Kind kind, std::string_view text, std::string_view value = {});

    mutable std::mutex mutex_;
    std::deque<Record> records_;
    std::size_t dropped_ = 0;
};

}  // namespace bluegray
