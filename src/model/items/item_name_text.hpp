// A name that thousands of item definitions repeat from a small set (an item's server category, a
// boost's name, a chest's type), kept as the 16-bit number of one shared copy of the text: two
// bytes in the definition instead of a pointer's eight, so that a definition and its kind's own
// fields fit the smallest heap block they can.
//
// Points of attention:
// - The shared copies live until the process ends; only texts drawn from a small set belong here.
//   Past 65535 distinct names a new one raises std::length_error (the reader of the item reports
//   that item and goes on).
// - Any thread: a name is numbered under a lock; reading a number's text takes none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bluegray {

class ItemNameText {
  public:
    // The empty text.
    ItemNameText() = default;
    explicit ItemNameText(std::string_view text);

    const std::string& str() const;
    operator const std::string&() const { return str(); }  // NOLINT(google-explicit-constructor)

    friend bool operator==(const ItemNameText& a, const ItemNameText& b) { return a.number_ == b.number_; }
    friend bool operator==(const ItemNameText& a, std::string_view b) { return a.str() == b; }

  private:
    std::uint16_t number_ = 0;  // 0: the empty text
};

}  // namespace bluegray
