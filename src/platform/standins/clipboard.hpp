// Stand-in for the system clipboard of a headless client: keeps the last text put there and logs
// that something was copied (not the text, which may be a code or an address). Any thread.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace bluegray {

class Clipboard {
  public:
    static Clipboard& Instance();
    void SetText(std::string_view text);
    std::string Text() const;

  private:
    mutable std::mutex mutex_;
    std::string text_;
};

}  // namespace bluegray
