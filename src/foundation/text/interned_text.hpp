// One shared copy of each distinct text that many records repeat (an item's server category, say):
// a record keeps a pointer to the process's copy instead of a string of its own, 8 bytes instead of
// a string's 32 and, for a text past the string's inline room, its heap block.
//
// Points of attention:
// - The shared copies live until the process ends; intern only texts drawn from a small set.
// - Any thread: the table of copies is locked while a text is interned; reading needs no lock.
#pragma once

#include <string>
#include <string_view>

namespace bluegray {

class InternedText {
  public:
    // The empty text.
    InternedText();
    explicit InternedText(std::string_view text);

    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }  // NOLINT(google-explicit-constructor)

    friend bool operator==(const InternedText& a, const InternedText& b) { return a.text_ == b.text_; }
    friend bool operator==(const InternedText& a, std::string_view b) { return *a.text_ == b; }

  private:
    const std::string* text_;
};

}  // namespace bluegray
