/*
 * Logs and keeps each popup so that its button action can be run later; Show appends to the list
 * that Press indexes and Count searches by title.
 */
#include "core/net/connection_popups.hpp"

#include "platform/log/log.hpp"

#include <algorithm>
#include <stdexcept>

namespace bluegray {

void RecordingPopups::Show(NativePopup popup) {
    log::Info("popup shown: {} / {} [{}]", popup.titleTerm, popup.messageTerm, popup.buttonTerm);
    shown_.push_back(std::move(popup));
}

// On an empty list PressLast passes 0 - 1, which wraps to the largest size_t and so ends in the
// throw here.
void RecordingPopups::Press(std::size_t index) {
    if (index >= shown_.size()) throw std::out_of_range("no such popup");
    auto action = shown_[index].onButton;  // the action may show another popup
    log::Info("popup button pressed: {}", shown_[index].buttonTerm);
    if (action) action();
}

std::size_t RecordingPopups::Count(const std::string& titleTerm) const {
    return static_cast<std::size_t>(std::count_if(
        shown_.begin(), shown_.end(), [&](const NativePopup& p) { return p.titleTerm == titleTerm; }));
}

}  // namespace bluegray
