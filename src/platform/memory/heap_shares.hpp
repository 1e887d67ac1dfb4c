// What each part of the program keeps of the heap: the live heap that a domain's module install, its
// readers of the configuration and of the login's data, its push handlers and its screens leave
// behind, counted by owner (a domain's folder name, "model", "core", "ui") and kind ("install",
// "config", "login", "push", "screen"). The program's memory report (--memory-report) prints them,
// and the whole program's memory benchmark holds each domain to its share.
//
// Off unless enabled (the report enables it before anything is installed); off, Around only runs its
// work. A share counts what stays allocated when its work ends (bytes in use in the allocator,
// freed memory the allocator keeps not counted); what a nested Around counts goes to its own owner,
// not to the one around it. Main thread only, like the work it counts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bluegray {

class HeapShares {
  public:
    struct Share {
        std::string owner;
        std::string kind;
        double bytes = 0;  // may be below zero: the work freed more than it kept
        int count = 0;     // how many times the work ran
    };

    // `liveHeap` reads the bytes in use (tests give their own count); none: the allocator's.
    static void Enable(bool on, std::function<double()> liveHeap = {});
    static bool Enabled() { return enabled_; }

    // Runs `work`, counting what it leaves on the heap to `owner`'s `kind` (also when it throws).
    template <typename Work>
    static void Around(std::string_view owner, std::string_view kind, Work&& work) {
        if (!enabled_) {
            std::forward<Work>(work)();
            return;
        }
        Begin(owner, kind);
        struct End {
            ~End() { Finish(); }
        } end;
        std::forward<Work>(work)();
    }

    // Runs `work` as a named part of the share open around it: what it keeps counts to that share's
    // owner under the kind "<kind>:<part>" (a reader's tables, each under its own name: "config:kingdoms")
    // and not to the share itself. With no share open it counts nowhere, like any work outside one.
    template <typename Work>
    static void Part(std::string_view part, Work&& work) {
        if (!enabled_ || !BeginPart(part)) {
            std::forward<Work>(work)();
            return;
        }
        struct End {
            ~End() { Finish(); }
        } end;
        std::forward<Work>(work)();
    }

    // The shares counted so far, by owner and then kind.
    static std::vector<Share> Shares();
    static void Clear();

    // Bytes in use in the allocator now.
    static double LiveHeapBytes();

  private:
    static void Begin(std::string_view owner, std::string_view kind);
    static bool BeginPart(std::string_view part);  // false: no share is open
    static void Finish();

    static inline bool enabled_ = false;
};

}  // namespace bluegray
