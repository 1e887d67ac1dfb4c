// A watch on the readers of the configuration document, for the benchmarks that hold each domain to
// its share of a login's memory and time: `before` and `after` run around each reader, the shared
// tables' loader as "model" and each domain's reader by its folder's name, in the order they read.
// None is set in the program. Main thread only, like the readers.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace bluegray {

class ConfigReaderWatch {
  public:
    struct Hooks {
        std::function<void(std::string_view reader)> before;
        std::function<void(std::string_view reader)> after;
    };

    // Replaces the hooks; empty hooks end the watch.
    static void Set(Hooks hooks) { Current() = std::move(hooks); }

    // Runs `read` between the hooks of `reader` (also when `read` throws).
    template <typename Read>
    static void Around(std::string_view reader, Read&& read) {
        const Hooks& hooks = Current();
        if (hooks.before) hooks.before(reader);
        struct After {
            std::string_view reader;
            ~After() {
                if (const Hooks& now = Current(); now.after) now.after(reader);
            }
        } after{reader};
        std::forward<Read>(read)();
    }

  private:
    static Hooks& Current() {
        static Hooks hooks;
        return hooks;
    }
};

}  // namespace bluegray
