// The readers of the login's data by JSON key: the "player" object of the init data, the init data
// itself and the post-init data. The model layer reads what it owns itself, row by row in a fixed
// order (the player data loader, the controller's intake of the init and post-init data); each
// domain adds a reader for every key it owns, naming the key's place in that order (the places'
// names: login_data_places.hpp), and the dispatch runs it there. A new domain declares its keys in
// its own module:
//
//     context.ReadLoginData({{"stamina", login_places::player::Stamina, &hero_operations::ReadStamina}});
//
// Points of attention:
// - At one place the model's own reading comes first, then the domains' readers in the order they
//   were added (the order of building), each only when its key is present and not null (a reader
//   added to run `Always` also runs without it; a reader of no key runs at its place whatever the
//   message holds, and reads the message through LoginValue::Message).
// - A reader that throws is reported for its key (the loader's issues, the log and the crash
//   reporter) and the rest still load. When the model's own reading of a key failed, the value is
//   damaged: the domains' readers of that key skip it.
// - A key of the message that neither the model nor any reader reads is logged once per key and
//   process, so a missing subsystem shows in the log without flooding it.
// - One owner reads a key once: a second reader of the same key of the same message by the same
//   owner is refused and logged. Several owners may read one key, each its own share of it.
// - The value lives only for the call; a reader that keeps data copies what it needs.
// - Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

// The message a key belongs to.
enum class LoginMessage { Player, Init, PostInit };
// "player object", "init data", "post-init data".
std::string_view LoginMessageName(LoginMessage message);

// A value of the wrong shape; reported for its key, which keeps its default.
class LoginShapeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
// "an object", "an array", "a text", "a boolean", "null", "a number".
const char* JsonKindName(const JsonNode& node);

// What a reader is handed: its key's value and the message around it, with the reads that report
// a bad part of the value for the key and go on.
class LoginValue {
  public:
    using Reporter = std::function<void(std::string_view key, std::string_view error)>;

    LoginValue(std::string_view key, const JsonNode& value, const JsonObject& message, const Reporter& report)
        : key_(key), value_(value), message_(message), report_(report) {}

    std::string_view Key() const { return key_; }
    // Null for a reader that runs without its key, and for a step of no key.
    const JsonNode& Value() const { return value_; }
    const JsonObject& Message() const { return message_; }

    // The value in the shape the reader expects; any other shape throws a LoginShapeError
    // ("expected an object, found a text").
    const JsonObject& Object() const;
    const JsonArray& Array() const;

    // A problem with part of the value: reported for the key; reading goes on.
    void Report(std::string_view error) const;

    // Runs `read(key, value)` on each member and `read(index, element)` on each element, in order; a
    // member or an element whose read throws is reported ("member \"k\": ...", "element i: ...") and
    // skipped.
    template <typename F>
    void EachMember(const JsonObject& object, F&& read) const {
        for (const auto& member : object) {
            try {
                read(std::string_view(member.key()), member.value());
            } catch (const std::exception& e) {
                Report("member \"" + std::string(member.key()) + "\": " + e.what());
            }
        }
    }
    template <typename F>
    void EachElement(const JsonArray& array, F&& read) const {
        for (std::size_t i = 0; i < array.size(); ++i) {
            try {
                read(i, array[i]);
            } catch (const std::exception& e) {
                Report("element " + std::to_string(i) + ": " + e.what());
            }
        }
    }

  private:
    std::string_view key_;
    const JsonNode& value_;
    const JsonObject& message_;
    const Reporter& report_;
};

// One domain's reader of one key.
struct LoginDataReader {
    using Read = std::function<void(const LoginValue& value)>;
    enum class When { Present, Always };

    // `read` takes the LoginValue, or only the value's node.
    template <typename F>
    LoginDataReader(std::string key_, int place_, F&& read_, LoginMessage message_ = LoginMessage::Player,
                    When when_ = When::Present)
        : key(std::move(key_)),
          place(place_),
          read(Wrap(std::forward<F>(read_))),
          message(message_),
          when(when_) {}

    std::string key;  // the JSON key; empty for a step that runs at its place in any case
    int place = 0;    // the key's row in the loader's order (login_data_places.hpp)
    Read read;
    LoginMessage message = LoginMessage::Player;
    When when = When::Present;

  private:
    template <typename F>
    static Read Wrap(F&& read) {
        if constexpr (std::is_invocable_v<F&, const LoginValue&>) {
            return Read(std::forward<F>(read));
        } else {
            static_assert(std::is_invocable_v<F&, const JsonNode&>,
                          "a login data reader takes a LoginValue or a JSON node");
            return [read = std::decay_t<F>(std::forward<F>(read))](const LoginValue& value) {
                read(value.Value());
            };
        }
    }
};

class LoginDataReaders {
  public:
    static LoginDataReaders& Instance();

    // False, and nothing changes, when `owner` reads that key of that message already.
    bool Add(LoginDataReader reader, std::string owner);
    // Takes back `owner`'s reader of the key (every step of `owner` at `place` for an empty key).
    void Remove(LoginMessage message, std::string_view key, int place, std::string_view owner);
    bool Has(LoginMessage message, std::string_view key) const;
    // The owners of the key's readers, in their order.
    std::vector<std::string> Owners(LoginMessage message, std::string_view key) const;

    // Runs only the domains' readers of `data` (no rows of the model's own), as a message holding
    // just those keys would: for tests and tools.
    void Read(LoginMessage message, const JsonNode& data, const LoginValue::Reporter& report = {}) const;

  private:
    friend class LoginDataDispatch;
    struct Entry {
        std::string owner;
        LoginDataReader reader;
    };
    std::vector<Entry> entries_;
    mutable std::set<std::pair<LoginMessage, std::string>> reportedUnread_;
};

// One reading of one message: the model's rows in their order, each domain reader at its place.
class LoginDataDispatch {
  public:
    LoginDataDispatch(LoginMessage message, const JsonNode& data, LoginValue::Reporter report,
                      const LoginDataReaders& readers = LoginDataReaders::Instance());
    LoginDataDispatch(const LoginDataDispatch&) = delete;
    LoginDataDispatch& operator=(const LoginDataDispatch&) = delete;

    // The model's own reading of `key` at `place` (rows come in the order of their places): the
    // domains' readers placed before it run first; an exception of `read` is reported for the key,
    // and the domains' readers of the key then skip it. True when `read` ended normally.
    bool Own(int place, std::string_view key, const std::function<void()>& read);
    // A key the model looks up without a row of its own.
    void Own(int place, std::string_view key);
    // Before a step of the model's at `place` that reads no key: the readers placed before it run.
    void At(int place) { RunBefore(place); }
    // The readers placed after the last row; then the keys nobody read are logged.
    void Finish();

  private:
    void RunBefore(int place);
    void Run(const LoginDataReaders::Entry& entry);
    void Report(std::string_view key, std::string_view error) const;

    LoginMessage message_;
    const JsonObject& data_;
    LoginValue::Reporter report_;
    const LoginDataReaders& readers_;
    // The readers of the message by place, copied when the reading starts.
    std::vector<LoginDataReaders::Entry> order_;
    std::size_t next_ = 0;
    std::set<std::string, std::less<>> read_;
    std::set<std::string, std::less<>> failed_;
    bool finished_ = false;
};

}  // namespace bluegray
