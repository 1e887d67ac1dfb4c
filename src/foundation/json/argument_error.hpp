// An error about one argument of a call, naming the parameter. When thrown from inside a catch block
// it carries the caught error as its inner error (std::rethrow_if_nested reaches it).
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace bluegray {

class ArgumentError : public std::invalid_argument, public std::nested_exception {
  public:
    ArgumentError(std::string paramName, const std::string& message)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}

    const std::string& paramName() const noexcept { return paramName_; }

  private:
    std::string paramName_;
};

}  // namespace bluegray
