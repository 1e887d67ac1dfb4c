// The built-in texts of every term the interface shows, in English: what the game shows when no term
// table has come (no published table could be read and none is kept from an earlier start) and what
// fills the terms a table lacks, so that no caption, title or button is ever blank. A table's texts
// win; these only fill terms that have no text in the current language. The table is kept in step
// with the local game server's published one (interface_terms_table.cpp). Main thread only.
#pragma once

#include <span>
#include <string_view>

namespace bluegray::InterfaceTerms {

struct Term {
    std::string_view key;
    std::string_view text;
};

// The terms and their built-in texts, in the term table's order.
std::span<const Term> BuiltIn();

// Gives every built-in term that has no text in the current language its built-in text.
void AddMissing();

}  // namespace bluegray::InterfaceTerms
