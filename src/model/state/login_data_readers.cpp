/*
 * Hands the keys of a login message to the readers that subsystems registered for them, in one
 * order shared with the loader's own rows. Add and Remove keep the registry; a dispatch copies the
 * readers of its message, sorts them by place and runs them between the loader's calls to Own,
 * which have to come in rising place. Finish runs the readers that are left and logs the keys
 * nobody read. A reader or loader row that throws a std::exception is reported, and the rest go
 * on.
 */
#include "model/state/login_data_readers.hpp"

#include <algorithm>

#include "platform/log/log.hpp"
#include "platform/loop/main_thread_check.hpp"
#include "platform/memory/heap_shares.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {

namespace {

const JsonObject& EmptyObject() {
    static const JsonObject empty;
    return empty;
}

const JsonNode& NullNode() {
    static const JsonNode none;
    return none;
}

// A step of no key is named by its owner and place in reports.
std::string StepName(const std::string& owner, int place) {
    return "(" + owner + " at " + std::to_string(place) + ")";
}

}  // namespace

std::string_view LoginMessageName(LoginMessage message) {
    switch (message) {
        case LoginMessage::Player:
            return "player object";
        case LoginMessage::Init:
            return "init data";
        case LoginMessage::PostInit:
            return "post-init data";
    }
    return "?";
}

const char* JsonKindName(const JsonNode& node) {
    switch (node.kind()) {
        case boost::json::kind::object:
            return "an object";
        case boost::json::kind::array:
            return "an array";
        case boost::json::kind::string:
            return "a text";
        case boost::json::kind::bool_:
            return "a boolean";
        case boost::json::kind::null:
            return "null";
        default:
            // Boost.JSON has three number kinds, int64, uint64 and double; they all end here.
            return "a number";
    }
}

// ---- LoginValue

const JsonObject& LoginValue::Object() const {
    // Null counts as a wrong shape too, so a reader registered with When::Always has to allow for
    // it.
    if (!value_.is_object())
        throw LoginShapeError(std::string("expected an object, found ") + JsonKindName(value_));
    return value_.get_object();
}

const JsonArray& LoginValue::Array() const {
    if (!value_.is_array())
        throw LoginShapeError(std::string("expected an array, found ") + JsonKindName(value_));
    return value_.get_array();
}

void LoginValue::Report(std::string_view error) const {
    // A given reporter replaces the log line and the crash report; it does not add to them.
    if (report_) {
        report_(key_, error);
        return;
    }
    const std::string text = "Login data \"" + std::string(key_) + "\": " + std::string(error);
    log::Warn("{}", text);
    CrashReporter::Instance().RecordException(text);
}

// ---- the readers

LoginDataReaders& LoginDataReaders::Instance() {
    static LoginDataReaders readers;
    return readers;
}

bool LoginDataReaders::Add(LoginDataReader reader, std::string owner) {
    BLUEGRAY_MAIN_THREAD_ONLY("LoginDataReaders::Add");
    if (!reader.read) {
        log::Error("{}: the reader of \"{}\" has no function; refused", owner, reader.key);
        return false;
    }
    // One owner may read a key of a message once, while other owners may read the same key. Steps
    // of no key are exempt, so an owner can have several.
    if (!reader.key.empty()) {
        const bool twice = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
            return entry.owner == owner && entry.reader.message == reader.message &&
                   entry.reader.key == reader.key;
        });
        if (twice) {
            log::Error("{}: \"{}\" of the {} has a reader of {} already; the second one is refused", owner,
                       reader.key, LoginMessageName(reader.message), owner);
            return false;
        }
    }
    entries_.push_back({std::move(owner), std::move(reader)});
    return true;
}

void LoginDataReaders::Remove(LoginMessage message, std::string_view key, int place, std::string_view owner) {
    BLUEGRAY_MAIN_THREAD_ONLY("LoginDataReaders::Remove");
    std::erase_if(entries_, [&](const Entry& entry) {
        // Add allows one reader per owner, message and key, so the key is enough; steps of no key
        // are told apart by place, and all of the owner's at that place go.
        return entry.owner == owner && entry.reader.message == message && entry.reader.key == key &&
               (!key.empty() || entry.reader.place == place);
    });
}

bool LoginDataReaders::Has(LoginMessage message, std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.reader.message == message && entry.reader.key == key;
    });
}

std::vector<std::string> LoginDataReaders::Owners(LoginMessage message, std::string_view key) const {
    std::vector<std::string> owners;
    for (const Entry& entry : entries_) {
        if (entry.reader.message == message && entry.reader.key == key) owners.push_back(entry.owner);
    }
    return owners;
}

void LoginDataReaders::Read(LoginMessage message, const JsonNode& data,
                            const LoginValue::Reporter& report) const {
    LoginDataDispatch dispatch(message, data, report, *this);
    dispatch.Finish();
}

// ---- one reading

LoginDataDispatch::LoginDataDispatch(LoginMessage message, const JsonNode& data, LoginValue::Reporter report,
                                     const LoginDataReaders& readers)
    : message_(message),
      data_(data.is_object() ? data.get_object() : EmptyObject()),
      report_(std::move(report)),
      readers_(readers) {
    BLUEGRAY_MAIN_THREAD_ONLY("LoginDataDispatch");
    for (const LoginDataReaders::Entry& entry : readers.entries_) {
        // The entries are copied, so a reader that adds or removes readers while it runs does not
        // disturb this pass.
        if (entry.reader.message == message) order_.push_back(entry);
    }
    // Stable, so readers of the same place run in the order they were added.
    std::stable_sort(order_.begin(), order_.end(),
                     [](const LoginDataReaders::Entry& a, const LoginDataReaders::Entry& b) {
                         return a.reader.place < b.reader.place;
                     });
}

void LoginDataDispatch::Report(std::string_view key, std::string_view error) const {
    LoginValue(key, NullNode(), data_, report_).Report(error);
}

// Strictly less: for Own at place 47, readers at 46 run before it, and those at 47 wait for a
// later Own with a higher place or for Finish.
void LoginDataDispatch::RunBefore(int place) {
    while (next_ < order_.size() && order_[next_].reader.place < place) Run(order_[next_++]);
}

void LoginDataDispatch::Run(const LoginDataReaders::Entry& entry) {
    const LoginDataReader& reader = entry.reader;
    const JsonNode* value = &NullNode();
    std::string name = reader.key;
    if (reader.key.empty()) {
        name = StepName(entry.owner, reader.place);
    } else {
        // Marked before the checks below, so a key that is null or whose loader row failed is not
        // logged as unread.
        read_.insert(reader.key);
        // The loader's own row for this key threw, so its later readers are not given the same
        // data.
        if (failed_.contains(reader.key)) return;
        value = data_.if_contains(reader.key);
        // Absent and null are treated alike: only When::Always readers are called, and they get a
        // null node.
        if (value == nullptr || value->is_null()) {
            if (reader.when != LoginDataReader::When::Always) return;
            value = &NullNode();
        }
    }
    try {
        HeapShares::Around(entry.owner, "login",
                           [&] { reader.read(LoginValue(name, *value, data_, report_)); });
    } catch (const std::exception& e) {
        Report(name, e.what());
    }
}

bool LoginDataDispatch::Own(int place, std::string_view key, const std::function<void()>& read) {
    RunBefore(place);
    read_.insert(std::string(key));
    try {
        read();
        return true;
    } catch (const std::exception& e) {
        // Stops only the readers still to come; those at a lower place have already run.
        failed_.insert(std::string(key));
        Report(key, e.what());
        return false;
    }
}

void LoginDataDispatch::Own(int place, std::string_view key) {
    RunBefore(place);
    read_.insert(std::string(key));
}

void LoginDataDispatch::Finish() {
    if (finished_) return;
    // Set before the readers run, so a Finish called from one of them returns at once.
    finished_ = true;
    while (next_ < order_.size()) Run(order_[next_++]);
    for (const auto& member : data_) {
        const std::string key(member.key());
        if (read_.contains(key)) continue;
        // emplace succeeds once per message and key, and the set lives in the registry, so
        // repeated logins log an unread key once.
        if (readers_.reportedUnread_.emplace(message_, key).second) {
            log::Info("Login data: \"{}\" of the {} is read by no subsystem", key,
                      LoginMessageName(message_));
        }
    }
}

}  // namespace bluegray
