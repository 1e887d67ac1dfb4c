// Reading JSON texts without decoding them whole: where a value ends, and the members of an object
// text one by one, each as its key and the text of its value. Large documents (the game
// configuration) are kept as text and decoded a part at a time, so that their whole tree never
// exists; this is the scanning that finds the parts.
//
// Points of attention:
// - The grammar is Boost.JSON's own: the scanning runs its parser, with the same options as
//   decoding, over a handler that builds nothing. So a text that scans decodes without error, and
//   a text that does not scan fails with the error decoding would report.
// - Scanning costs no memory but the parser's small stack; it runs at several times the speed of
//   decoding into a tree.
// - A text that was checked once (IsJsonText) is walked again with the Checked functions: they
//   only match brackets and skip strings, several times faster still, and assume the grammar
//   holds (on a text that was not checked they stop at its end, never past it, but may split it
//   wrongly).
// - Keys are given decoded (escapes resolved): a view into the text when the key has no escape,
//   else a view of a decoded copy that lives until the next member.
// - An object whose key repeats has each occurrence visited in place, where a decoded tree keeps
//   the first place with the last value.
// Any thread; the functions keep no state between calls.
#pragma once

#include <boost/system/error_code.hpp>

#include <cstddef>
#include <functional>
#include <string_view>

namespace bluegray::json_text {

// The length of the one JSON value at the start of `text` (leading whitespace included, what follows
// the value not). 0 with `ec` set when no complete value starts there.
std::size_t ValueLength(std::string_view text, boost::system::error_code& ec);

// Whether `text` is one JSON text (a value with whitespace around it and nothing else); `ec` says
// why not.
bool IsJsonText(std::string_view text, boost::system::error_code& ec);

// The text of a value without the whitespace around it.
std::string_view Trimmed(std::string_view text);

// Calls `member(key, valueText)` for each member of the object text `object`, in order; `valueText`
// is the member's value without whitespace. False (nothing called) when `object` is not an object
// text; an error in the middle (a text that was not checked) stops with `ec` set. An exception of
// `member` goes through.
bool ForEachMember(std::string_view object,
                   const std::function<void(std::string_view key, std::string_view valueText)>& member,
                   boost::system::error_code& ec);

// Calls `element(valueText)` for each element of the array text `array`, in order; false when it is
// not an array text. As ForEachMember otherwise.
bool ForEachElement(std::string_view array, const std::function<void(std::string_view valueText)>& element,
                    boost::system::error_code& ec);

// The same three on a text known to be JSON (see above).
std::size_t CheckedValueLength(std::string_view text);
bool ForEachCheckedMember(
    std::string_view object,
    const std::function<void(std::string_view key, std::string_view valueText)>& member);
bool ForEachCheckedElement(std::string_view array,
                           const std::function<void(std::string_view valueText)>& element);

}  // namespace bluegray::json_text
