// What stops the start when two owners claim one thing that has one owner: a push route, a screen
// name, a screen's builder or the container a screen is shown in. A second owner would otherwise
// take the first one's entry away without a word, and the game would show or handle something
// other than its developer expects. The message names the kind, the thing and both owners.
// Any thread; thrown where the claim is made (the main thread, while the modules install).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace bluegray {

class OwnershipClash : public std::logic_error {
  public:
    // `kind`: "push route", "screen", ...; `first`: the owner that holds it; `second`: the claimant.
    OwnershipClash(std::string_view kind, std::string_view name, std::string_view first,
                   std::string_view second);

    const std::string& Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    const std::string& FirstOwner() const { return first_; }
    const std::string& SecondOwner() const { return second_; }

  private:
    std::string kind_;
    std::string name_;
    std::string first_;
    std::string second_;
};

}  // namespace bluegray
