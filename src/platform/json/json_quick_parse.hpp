// A parse of the common shapes of JSON text straight into a tree, for the texts that arrive by the
// thousand (pushes): objects, arrays, strings without \u escapes, integers that fit 64 bits, true,
// false and null, nested a few levels. It reads each token in one pass without the general parser's
// resumable state (strings sixteen bytes at a time, integers eight digits at a time), and takes a
// sixth to a fifth less time than the general parser on such texts; the tree is built the same way.
//
// Points of attention:
// - It gives up (nothing) on anything outside those shapes, or anything it might decide differently
//   from the general parser (fractions, exponents, -0, \u escapes, deep nesting, and every error):
//   the caller then parses the text in full, which gives the general parser's tree or its error.
//   So what it accepts yields the very tree boost::json::parse yields.
// - Strings are checked to be valid UTF-8 as the general parser checks them, and the tree is built
//   on the general parser's own stack of values, so objects come out as it makes them.
// - A memory resource that throws (a full arena block) throws through it; what it built is freed.
#pragma once

#include "platform/json/json.hpp"

#include <optional>
#include <string_view>

namespace bluegray {

// The tree of `text` in memory `storage`, or nothing for a text it leaves to the general parser.
std::optional<JsonNode> QuickParseJson(std::string_view text, boost::json::storage_ptr storage);

// Whether the push decoder tries the quick parse first: on, unless a benchmark turns it off to
// measure the general parser alone (any thread).
bool QuickParseInUse();
void SetQuickParseInUse(bool inUse);

}  // namespace bluegray
