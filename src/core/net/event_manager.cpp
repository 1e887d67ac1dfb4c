/*
 * Hands each reply to the one callback recorded for its id and each push to the handlers of its
 * route. Both paths look up under the mutex and call with it released, so the called code may add
 * or remove entries without deadlock. Handler lists are replaced rather than edited, and a version
 * counter raised with each replacement tells a cursor that its remembered lists are stale.
 * Exceptions from the called code are caught here and reported.
 */
#include "core/net/event_manager.hpp"

#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {

namespace {

std::string DataText(const JsonNode& data) {
    return data.is_null() ? "No Message!!" : boost::json::serialize(data);
}

// Rethrows the exception being handled to sort it by type, so call it only from within a catch
// block: with none being handled, the bare throw ends the program.
std::string CurrentErrorText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// C++ errors carry no stack trace, so the report ends with the line break and blank that would lead it.
void ReportException(const std::string& error, const std::string& dataText) {
    const std::string report = error + " " + dataText + "\n ";
    log::Error("{}", report);
    CrashReporter::Instance().RecordException(report);
}

}  // namespace

void EventManager::AddCallBack(std::uint32_t id, Callback callback) {
    std::lock_guard lock(mutex_);
    callBackMap_[id] = CallBack{std::move(callback), {}};
}

void EventManager::AddRelayCallBack(std::uint32_t id, Relay callback) {
    std::lock_guard lock(mutex_);
    callBackMap_[id] = CallBack{{}, std::move(callback)};
}

void EventManager::RemoveCallBack(std::uint32_t id) {
    // Declared before the lock so that it is destroyed after the unlock: captured state released
    // here may call back into this class, and the mutex is not recursive.
    CallBack removed;
    std::lock_guard lock(mutex_);
    if (const auto it = callBackMap_.find(id); it != callBackMap_.end()) {
        removed = std::move(it->second);
        callBackMap_.erase(it);
    }
}

void EventManager::InvokeCallBack(std::uint32_t id, JsonNode&& data) {
    CallBack callback;
    {
        std::lock_guard lock(mutex_);
        const auto it = callBackMap_.find(id);
        if (it == callBackMap_.end()) return;
        // Taken out and erased in one locked step, so when two replies carry the same id, or a
        // reply races ClearCallBacks, only one of them gets the callback.
        callback = std::move(it->second);
        callBackMap_.erase(it);
    }
    try {
        if (callback.read) {
            callback.read(data);
        } else if (callback.relay) {
            callback.relay(std::move(data));
        }
    } catch (...) {
        ReportException(CurrentErrorText(), DataText(data));
    }
}

void EventManager::AddHandler(const std::string& route, EventHandler handler) {
    std::lock_guard lock(mutex_);
    auto& list = eventMap_[route];
    // The old handlers are copied into a new list because a dispatch may be walking the old one
    // without the lock; its shared_ptr keeps that list alive meanwhile.
    auto grown = list ? std::make_shared<Handlers>(*list) : std::make_shared<Handlers>();
    grown->push_back(std::move(handler));
    list = std::move(grown);
    routes_.push_back(route);
    // Raised only once the new list is in place. A cursor starts at 0 and this counter at 1, so a
    // cursor's first push takes the reset branch.
    version_.fetch_add(1, std::memory_order_release);
}

void EventManager::AddOnEvent(const std::string& route, Callback handler) {
    AddHandler(route, EventHandler{std::move(handler), {}});
}

void EventManager::AddRelayOnEvent(const std::string& route, PushRelay handler) {
    AddHandler(route, EventHandler{{}, std::move(handler)});
}

std::vector<std::string> EventManager::Routes() const {
    std::lock_guard lock(mutex_);
    return routes_;
}

void EventManager::InvokeOnEvent(std::string_view route, TransientTree&& data) {
    std::shared_ptr<const Handlers> handlers;
    {
        std::lock_guard lock(mutex_);
        const auto it = eventMap_.find(route);
        if (it == eventMap_.end()) return;
        handlers = it->second;
    }
    Dispatch(*handlers, route, std::move(data));
}

void EventManager::InvokeOnEvent(Cursor& cursor, std::string_view route, TransientTree&& data) {
    if (const auto version = version_.load(std::memory_order_acquire); cursor.version_ != version) {
        // A handler was added: every route is resolved again.
        cursor.resolved_.clear();
        // lastRoute_ views a key of resolved_ and last_ points to a list it holds; both may be
        // gone after clear(), so they are reset before the comparison below.
        cursor.lastRoute_ = {};
        cursor.last_ = nullptr;
        cursor.version_ = version;
    }
    if (cursor.last_ == nullptr || route != cursor.lastRoute_) {
        auto found = cursor.resolved_.find(route);
        if (found == cursor.resolved_.end()) {
            std::shared_ptr<const Handlers> handlers;
            {
                std::lock_guard lock(mutex_);
                const auto it = eventMap_.find(route);
                if (it != eventMap_.end()) handlers = it->second;
                // A handler added after the version was read leaves the cursor's version behind,
                // so the next push resolves again.
            }
            if (!handlers) return;
            found = cursor.resolved_.emplace(std::string(route), std::move(handlers)).first;
        }
        // Later insertions may rehash resolved_ but do not move its elements, so this view and the
        // list pointer stay valid until the next clear().
        cursor.lastRoute_ = found->first;
        cursor.last_ = found->second.get();
    }
    Dispatch(*cursor.last_, route, std::move(data));
}

void EventManager::Dispatch(const Handlers& handlers, std::string_view route, TransientTree&& data) {
    const std::size_t count = handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
        const EventHandler& handler = handlers[i];
        try {
            if (handler.read) {
                handler.read(data.get());
            } else if (handler.relay) {
                // The last handler takes the tree itself; an earlier one gets a copy.
                handler.relay(i + 1 == count ? std::move(data) : data.Copy());
            }
        } catch (...) {
            const std::string error = CurrentErrorText();
            const std::string dataText = DataText(data.get());
            log::Error("[EventManager] BREAKING Exception on InvokeEvent for route {}, msg {}, ex: {}", route,
                       dataText, error);
            ReportException(error, dataText);
            // With three handlers and a throw from the second, the third does not see this push.
            return;
        }
    }
}

void EventManager::ClearCallBacks() {
    std::unordered_map<std::uint32_t, CallBack> released;
    {
        std::lock_guard lock(mutex_);
        released.swap(callBackMap_);
    }
    // Destroyed here, outside the lock: a callback's captured state may call back into this client.
}

std::size_t EventManager::CallBackCount() const {
    std::lock_guard lock(mutex_);
    return callBackMap_.size();
}

}  // namespace bluegray
