// Reading "host:port", "1.2.3.4:port", "[v6]:port" or a bare IPv6 address into an end point.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace bluegray {

struct IPEndPoint {
    std::string Address;  // numeric, without brackets
    int Port = 0;
    bool IsV6 = false;
};

// A port text that is no port number.
class EndPointFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace Utils {

// Throws std::invalid_argument for an empty text, a bad default port, a host not found or no port
// at all, and EndPointFormatError for a bad port text. Host names are looked up (blocking).
IPEndPoint ParseIPEndPoint(std::string_view endpointstring, int defaultport);
IPEndPoint Parse(std::string_view endpointstring);

}  // namespace Utils

}  // namespace bluegray
