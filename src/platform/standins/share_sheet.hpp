// Stand-in for the system's share sheet: a headless client has none, so each share is recorded in
// memory (for tests) and logged by its type and body length only (a body may carry a player's
// code). Any thread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace bluegray {

// What a share hands to the system: the body, an attached file, a link, a subject, the chooser's
// title, the content type and whether the app chooser is shown.
struct ShareRequest {
    std::string text;
    std::string file;
    std::string url;
    std::string subject;
    std::string chooserTitle;
    std::string type;
    bool withChooser = false;

    bool operator==(const ShareRequest&) const = default;
};

class ShareSheet {
  public:
    static ShareSheet& Instance();
    void Share(ShareRequest request);
    std::vector<ShareRequest> Shared() const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<ShareRequest> shared_;
};

}  // namespace bluegray
