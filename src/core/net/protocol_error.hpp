// The error of a package or message that does not follow the wire format, or of a request that
// cannot be encoded.
#pragma once

#include <stdexcept>

namespace bluegray {

class ProtocolError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bluegray
