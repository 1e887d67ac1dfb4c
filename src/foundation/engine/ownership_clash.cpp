/*
 * Builds the message from the kind, the thing and both owners, and keeps its own copies of all
 * four, so the exception outlives the views it was made from.
 */
#include "foundation/engine/ownership_clash.hpp"

namespace bluegray {
namespace {

// An empty owner name stands for the interface itself.
std::string OwnerText(std::string_view owner) {
    return owner.empty() ? std::string("the interface") : std::string(owner);
}

}  // namespace

OwnershipClash::OwnershipClash(std::string_view kind, std::string_view name, std::string_view first,
                               std::string_view second)
    : std::logic_error("the " + std::string(kind) + " \"" + std::string(name) + "\" belongs to " +
                       OwnerText(first) + "; " + OwnerText(second) + " cannot take it too"),
      kind_(kind),
      name_(name),
      first_(first),
      second_(second) {}

}  // namespace bluegray
