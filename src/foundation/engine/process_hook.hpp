// Process-wide hooks: the functions one part of the game installs for another to call, where a
// port would be too much — a factory of records, a source of a value, an opener, the block of one
// kind of panel. A hook is empty until something sets it. A domain sets its hooks through its
// context (DomainContext::SetHook), which puts back what each held when the module is uninstalled;
// a test sets one through testing::ScopedHook (tests/support/scoped_hook.hpp), which puts it back
// when the test's scope ends. Every hook is listed, so that ProcessHooks::Held names those holding
// a function and ProcessHooks::ResetAll empties them all. Main thread only.
//
// Points of attention:
// - Set answers the function the hook held, so that whoever set it can put that one back; a
//   table of hooks (one per key: per event scope, per panel kind) does so key by key.
// - An empty hook reads as an empty function: callers check before calling.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bluegray {

class ProcessHooks {
  public:
    // One listed hook.
    class Entry {
      public:
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        const std::string& Name() const { return name_; }
        virtual bool Held() const = 0;
        virtual void Reset() = 0;

      protected:
        explicit Entry(std::string name);
        ~Entry();

      private:
        std::string name_;
    };

    // The names of the hooks that hold a function (a table: for at least one key).
    static std::vector<std::string> Held();
    // Empties every hook.
    static void ResetAll();

  private:
    friend class Entry;
    static std::vector<Entry*>& Entries();
};

// One hook holding a function (or another value that is empty by default) of type F.
template <typename F>
class ProcessHook final : public ProcessHooks::Entry {
  public:
    explicit ProcessHook(std::string name) : Entry(std::move(name)) {}

    const F& Get() const { return value_; }
    explicit operator bool() const { return static_cast<bool>(value_); }
    // Holds `value`; answers what the hook held before.
    F Set(F value) { return std::exchange(value_, std::move(value)); }

    bool Held() const override { return static_cast<bool>(value_); }
    void Reset() override { value_ = F{}; }

  private:
    F value_{};
};

// Hooks of one kind, one per key.
template <typename Key, typename F>
class ProcessHookTable final : public ProcessHooks::Entry {
  public:
    explicit ProcessHookTable(std::string name) : Entry(std::move(name)) {}

    // The key's hook; an empty function for a key without one.
    const F& Get(const Key& key) const {
        static const F kNone{};
        const auto found = values_.find(key);
        return found != values_.end() ? found->second : kNone;
    }
    // Holds `value` for `key` (an empty one takes the key's hook away); answers what it held.
    F Set(const Key& key, F value) {
        F before{};
        if (const auto found = values_.find(key); found != values_.end()) {
            before = std::move(found->second);
            values_.erase(found);
        }
        if (value) values_.emplace(key, std::move(value));
        return before;
    }
    const std::map<Key, F>& All() const { return values_; }

    bool Held() const override { return !values_.empty(); }
    void Reset() override { values_.clear(); }

  private:
    std::map<Key, F> values_;
};

}  // namespace bluegray
