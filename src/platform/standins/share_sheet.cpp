/*
 * Logs shares and keeps them in one list, which the mutex guards for appending, copying out and
 * clearing.
 */
#include "platform/standins/share_sheet.hpp"

#include <utility>

#include "platform/log/log.hpp"

namespace bluegray {

ShareSheet& ShareSheet::Instance() {
    static ShareSheet instance;
    return instance;
}

void ShareSheet::Share(ShareRequest request) {
    // Must precede the move below, after which the request's texts are unspecified.
    log::Info("share sheet: {} of {} bytes shared{}", request.type.empty() ? "text" : request.type,
              request.text.size(), request.withChooser ? " through the app chooser" : "");
    std::lock_guard lock(mutex_);
    shared_.push_back(std::move(request));
}

std::vector<ShareRequest> ShareSheet::Shared() const {
    std::lock_guard lock(mutex_);
    // The copy is made before the lock is released.
    return shared_;
}

void ShareSheet::Clear() {
    std::lock_guard lock(mutex_);
    shared_.clear();
}

}  // namespace bluegray
