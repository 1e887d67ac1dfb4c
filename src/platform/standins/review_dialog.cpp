/*
 * Counts review requests and launches on one shared object, and hands out a numbered text as
 * review information while the service is set available.
 */
#include "platform/standins/review_dialog.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

ReviewDialog& ReviewDialog::Instance() {
    static ReviewDialog instance;
    return instance;
}

std::optional<std::string> ReviewDialog::RequestReviewFlow() {
    // Counted before the check, so refused requests use numbers too: one refusal, then a success
    // gives "review-flow-2".
    ++requests_;
    if (!available_) return std::nullopt;
    return "review-flow-" + std::to_string(requests_);
}

void ReviewDialog::LaunchReviewFlow(const std::optional<std::string>& information) {
    ++launches_;
    log::Info("[review] the review dialog is launched ({})",
              information ? "with a review flow" : "without one");
}

}  // namespace bluegray
