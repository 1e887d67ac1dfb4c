// Collects the lines written to the shared log while it lives, as one formatted text (a test looks
// for a message in it).
#pragma once

#include <spdlog/sinks/ostream_sink.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log/log.hpp"

namespace bluegray::testing {

class LogTextCapture {
  public:
    LogTextCapture() : sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(out_)) {
        log::Get().sinks().push_back(sink_);
    }
    ~LogTextCapture() { std::erase(log::Get().sinks(), sink_); }
    LogTextCapture(const LogTextCapture&) = delete;
    LogTextCapture& operator=(const LogTextCapture&) = delete;
    std::string Text() const { return out_.str(); }

  private:
    std::ostringstream out_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};

}  // namespace bluegray::testing
