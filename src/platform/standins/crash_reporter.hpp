// Stand-in for the two crash-reporting services: logs, custom keys, non-fatal exceptions and
// breadcrumbs are written to the log and kept in memory so tests can read them. Any thread may call.
#pragma once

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

    static CrashReporter& Instance();

    void Log(std::string_view message);
    void SetCustomKey(std::string_view key, std::string_view value);
    // A non-fatal exception: `what` names the error and its message.
    void RecordException(std::string_view what);
    void Breadcrumb(std::string_view message);

    std::vector<Record> Records() const;
    std::vector<std::string> Exceptions() const;
    void Clear();

private:
    void Add(Kind kind, std::string_view text, std::string_view value = {});

    mutable std::mutex mutex_;
    std::vector<Record> records_;
};

}  // namespace bluegray
