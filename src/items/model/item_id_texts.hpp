// A list of item ids as the configuration writes them (the gold-store items kept out of the store's
// category lists), in the order given. An id spelled as its number, as the catalogue's are, takes
// the four bytes of the number; any other spelling ("0045", "x") is kept as its text apart, so that
// the list answers exactly as a list of the texts would: "45" is held only when "45" was given.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class ItemIdTexts {
  public:
    ItemIdTexts() = default;
    ItemIdTexts(std::initializer_list<std::string_view> ids);  // NOLINT(google-explicit-constructor)

    void push_back(std::string_view id);
    void clear();
    // Gives back the room left over while the list was filled.
    void ShrinkToFit();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // The id at `index` as it was given.
    std::string operator[](std::size_t index) const;
    bool Contains(std::string_view id) const;
    // The ids as they were given, in order.
    std::vector<std::string> Texts() const;

    friend bool operator==(const ItemIdTexts& a, const std::vector<std::string>& b) { return a.Texts() == b; }
    friend std::ostream& operator<<(std::ostream& out, const ItemIdTexts& ids);

  private:
    // At least 0: the number of an id spelled as its number; below: -1 - (its place in others_).
    std::vector<std::int32_t> entries_;
    std::vector<std::string> others_;
};

}  // namespace bluegray
