// The temporary items the server lists: text id to its expiry date as the server wrote it, in the
// order they were added. One table for the process: the items' reply reader fills it and empties it
// before each login, and every item record asks it whether it is listed. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/items/ordered_table.hpp"

namespace bluegray {

using TemporaryItemsTable = OrderedTable<std::string, std::string>;

// The process's table.
TemporaryItemsTable& TemporaryItemsList();

namespace temporary_items {

// Listed in `table`; false for an empty id.
bool IsListed(const TemporaryItemsTable& table, std::string_view id);
// The stored expiry text of the id; empty for an empty id; none when not listed.
std::optional<std::string> Expiration(const TemporaryItemsTable& table, std::string_view id);

}  // namespace temporary_items
}  // namespace bluegray
