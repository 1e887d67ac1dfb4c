/*
 * Holds the table of temporary items and answers lookups on whichever table the caller passes in,
 * converting the view to a string key first.
 */
#include "model/items/temporary_items.hpp"

namespace bluegray {

TemporaryItemsTable& TemporaryItemsList() {
    // Built on the first call, then shared.
    static TemporaryItemsTable table;
    return table;
}

namespace temporary_items {

bool IsListed(const TemporaryItemsTable& table, std::string_view id) {
    return !id.empty() && table.Contains(std::string(id));
}

std::optional<std::string> Expiration(const TemporaryItemsTable& table, std::string_view id) {
    if (id.empty()) return std::string();
    const std::string* date = table.Find(std::string(id));
    if (date == nullptr) return std::nullopt;
    return *date;
}

}  // namespace temporary_items
}  // namespace bluegray
