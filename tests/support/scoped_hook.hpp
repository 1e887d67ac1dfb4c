// A test's value for a process-wide hook (foundation/engine/process_hook.hpp), for the life of one
// object: the hook (or the key's hook of a table) holds the test's function, and what it held comes
// back when the object goes, also when the test stops early at a failed assertion. Main thread only.
//
//     testing::ScopedHook spin(WheelSpin::DurationSource, [] { return 4; });
//     testing::ScopedHook kvk(GameEventLoading::Creators, "kvk", makeKvk);
#pragma once

#include <type_traits>
#include <utility>

#include "foundation/engine/process_hook.hpp"

namespace bluegray::testing {

template <typename Hook>
class ScopedHook;

template <typename F>
class ScopedHook<ProcessHook<F>> {
  public:
    template <typename V>
    ScopedHook(ProcessHook<F>& hook, V&& value) : hook_(hook), before_(hook.Set(F(std::forward<V>(value)))) {}
    ~ScopedHook() { hook_.Set(std::move(before_)); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

  private:
    ProcessHook<F>& hook_;
    F before_;
};

template <typename K, typename F>
class ScopedHook<ProcessHookTable<K, F>> {
  public:
    template <typename V>
    ScopedHook(ProcessHookTable<K, F>& table, std::type_identity_t<K> key, V&& value)
        : table_(table), key_(std::move(key)), before_(table.Set(key_, F(std::forward<V>(value)))) {}
    ~ScopedHook() { table_.Set(key_, std::move(before_)); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

  private:
    ProcessHookTable<K, F>& table_;
    K key_;
    F before_;
};

template <typename F, typename V>
ScopedHook(ProcessHook<F>&, V&&) -> ScopedHook<ProcessHook<F>>;
template <typename K, typename F, typename KK, typename V>
ScopedHook(ProcessHookTable<K, F>&, KK&&, V&&) -> ScopedHook<ProcessHookTable<K, F>>;

}  // namespace bluegray::testing
