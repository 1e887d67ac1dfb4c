// Stand-in for the system's opening of links (web pages in the browser, "mailto:" links in the
// mail program): records each link in memory for tests and logs that a link was opened. The log
// names only the scheme and host, as mail links carry the player's name and id. Any thread.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class UrlOpener {
  public:
    static UrlOpener& Instance();
    void Open(std::string_view url);
    std::vector<std::string> Opened() const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> opened_;
};

}  // namespace bluegray
