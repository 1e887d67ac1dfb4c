// The mail's additions to the report reads of the model (model/state/report_reads.hpp): the
// coloured number markup of the report rows and the rows of label and value. Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/state/report_reads.hpp"

namespace bluegray::report_reads {

// `text` in the colour `color` ("#CC0000"), as rich text.
std::string Colored(const char* color, const std::string& text);

// A report's rows of label and value: a label already listed takes the new value in its place.
void PutRow(std::vector<std::pair<std::string, std::string>>& rows, std::string label, std::string value);

}  // namespace bluegray::report_reads
