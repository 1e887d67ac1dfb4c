// The items' push: "onRefreshItems" carries the new owned counts of some items. The counts are
// applied first, in the push's order, then the item events fire, so every subscriber reads the new
// counts. Main thread (push handlers run there, in arrival order).
#pragma once

#include <string>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

// Applies {"items": {"1001": 3, ...}} and fires UpdatePlayerItemsViews, OnRefreshPlayerItemsList
// (the changed ids, each once, in first-seen order), OnRefreshPlayerItems, then empties the token
// memo and raises OnUpdatePrisonCampWindow when it has handlers. A member whose id or count does
// not read is logged and skipped. Returns the changed ids.
std::vector<std::string> OnRefreshItems(const JsonNode& message);

}  // namespace bluegray
