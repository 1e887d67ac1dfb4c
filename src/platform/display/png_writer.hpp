// Writes a frame as a PNG picture (8-bit RGB, no transparency: a frame is opaque). Any thread.
#pragma once

#include <string>

#include "platform/display/frame.hpp"

namespace bluegray::display {

// Writes through a temporary file beside `path` and renames it, so a reader never sees half a
// picture. False with the reason in `error` when the frame is empty or the file cannot be written.
bool WritePng(const Frame& frame, const std::string& path, std::string& error);

}  // namespace bluegray::display
