// Collects the messages written to the shared log while it lives.
#pragma once

#include "platform/log/log.hpp"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bluegray::testing {

class LogCapture {
  public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
        log::Get().sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = log::Get().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;

    // The messages at `level` or above, in order.
    std::vector<std::string> Messages(spdlog::level::level_enum level = spdlog::level::trace) const {
        std::vector<std::string> out;
        for (const auto& msg : sink_->last_raw()) {
            if (msg.level >= level) out.emplace_back(msg.payload.data(), msg.payload.size());
        }
        return out;
    }

  private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace bluegray::testing
