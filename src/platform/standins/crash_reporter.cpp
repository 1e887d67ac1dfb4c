/*
 * Each reporting call writes its line to the log and then goes through Add, which appends to one
 * mutex-guarded deque and drops the oldest record once Capacity is passed. The readers return
 * copies made under the same lock, so later calls do not change what a caller holds.
 */
#include "platform/standins/crash_reporter.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

CrashReporter& CrashReporter::Instance() {
    static CrashReporter instance;
    return instance;
}

void CrashReporter::Log(std::string_view message) {
    log::Debug("[crash] log: {}", message);
    Add(Kind::Log, message);
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    log::Debug("[crash] key {} = {}", key, value);
    Add(Kind::CustomKey, key, value);
}

void CrashReporter::RecordException(std::string_view what) {
    log::Error("[crash] exception: {}", what);
    Add(Kind::Exception, what);
}

void CrashReporter::Breadcrumb(std::string_view message) {
    log::Debug("[crash] breadcrumb: {}", message);
    Add(Kind::Breadcrumb, message);
}

std::vector<CrashReporter::Record> CrashReporter::Records() const {
    std::lock_guard lock(mutex_);
    return {records_.begin(), records_.end()};
}

std::vector<std::string> CrashReporter::Exceptions() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& r : records_)
        if (r.kind == Kind::Exception) out.push_back(r.text);
    return out;
}

std::size_t CrashReporter::Dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void CrashReporter::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
    dropped_ = 0;
}

// Takes the lock itself. The mutex is not recursive, so a method that already holds it must not
// call this.
void CrashReporter::Add(Kind kind, std::string_view text, std::string_view value) {
    std::lock_guard lock(mutex_);
    records_.push_back({kind, std::string(text), std::string(value)});
    // One record goes in per call, so dropping one is enough: the 1001st leaves 1000 and raises
    // dropped_ to 1.
    if (records_.size() > Capacity) {
        records_.pop_front();
        ++dropped_;
    }
}

}  // namespace bluegray
