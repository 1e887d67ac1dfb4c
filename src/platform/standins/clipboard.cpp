/*
 * Guards one shared string with a mutex, so that a reader on another thread gets a whole copy of
 * the last text set.
 */
#include "platform/standins/clipboard.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

Clipboard& Clipboard::Instance() {
    static Clipboard instance;
    return instance;
}

void Clipboard::SetText(std::string_view text) {
    {
        std::lock_guard lock(mutex_);
        text_ = std::string(text);
    }
    log::Debug("clipboard: {} bytes copied", text.size());
}

std::string Clipboard::Text() const {
    std::lock_guard lock(mutex_);
    return text_;
}

}  // namespace bluegray
