// Stand-in for the platform's in-app review dialog: the review-flow request and the dialog's
// launch, each recorded for tests. It answers as a device without the review service: the request
// fails, and a launch shows nothing. A deployment puts the platform's review client behind this.
// Main thread only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace bluegray {

class ReviewDialog {
  public:
    static ReviewDialog& Instance();

    // The review information of a successful request; none without the service.
    std::optional<std::string> RequestReviewFlow();
    // Launches the dialog with the kept information (none: the launch has nothing to show).
    void LaunchReviewFlow(const std::optional<std::string>& information);

    std::size_t Requests() const { return requests_; }
    std::size_t Launches() const { return launches_; }
    // Tests: a device whose review service answers.
    void SetAvailable(bool available) { available_ = available; }
    void Reset() { *this = ReviewDialog(); }

  private:
    bool available_ = false;
    std::size_t requests_ = 0;
    std::size_t launches_ = 0;
};

}  // namespace bluegray
