/*
 * Formats report rows; PutRow searches from the front, so rows keep the order their labels first
 * came in.
 */
#include "mail/reports/report_reads.hpp"

#include <utility>

namespace bluegray::report_reads {

// Inserts the text as it is; callers escape relayed names first.
std::string Colored(const char* color, const std::string& text) {
    return std::string("<color=") + color + ">" + text + "</color>";
}

void PutRow(std::vector<std::pair<std::string, std::string>>& rows, std::string label, std::string value) {
    for (auto& row : rows) {
        if (row.first == label) {
            row.second = std::move(value);
            return;
        }
    }
    rows.emplace_back(std::move(label), std::move(value));
}

}  // namespace bluegray::report_reads
