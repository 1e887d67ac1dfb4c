// The game configuration document as the client keeps it: its JSON text, once, and the place of
// each table (each member of the top-level object), found by one checking pass when the document is
// made. A table is decoded into a tree of its own only when a reader asks for it, and a large one a
// member at a time, so the whole document never exists as a tree (a decoded tree takes about five
// bytes for each byte of its text). A handle: copies share the text, which never changes.
//
// Points of attention:
// - A document is made from one JSON text (checked: a text that is not JSON is refused) or from a
//   node. One whose text is JSON but not an object has no tables (IsObject() is false).
// - A default-made document is none: no configuration (IsNone()).
// - A table whose value is JSON null counts as absent: Has() is false and Table() gives null.
// - A key given twice at the top level: the last value, in the place of the first, as a decoded
//   tree has it. Inside a table read member by member, each occurrence is visited in place.
// - Decoded tables take memory of their own (platform/json/json_decoder.hpp): a part that is kept
//   is copied with OwnCopy (a JsonRef made from it is), or the copy keeps the table's tree alive.
// Any thread may read a document; its reads change nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/json/json_ref.hpp"

namespace bluegray {

class ConfigDocument {
  public:
    // None.
    ConfigDocument() = default;
    // The text of `node`; none for JSON null (implicit, so that a node stands where a document is
    // read).
    ConfigDocument(const JsonNode& node);  // NOLINT(google-explicit-constructor)

    // The document of one JSON text; none with `ec` set when `text` is not one.
    static ConfigDocument FromText(std::string text, boost::system::error_code& ec);
    // The document of `text`, which `owner` keeps alive (the text of a larger reply that holds it).
    static ConfigDocument FromText(std::shared_ptr<const void> owner, std::string_view text,
                                   boost::system::error_code& ec);
    // The same for a text known to be one JSON text (a member of a reply that was checked whole): it
    // is not checked again.
    static ConfigDocument FromCheckedText(std::shared_ptr<const void> owner, std::string_view text);
    // `base` with the tables of `update` in place of its own and after them: a key of both keeps
    // its place in `base` and takes the value of `update`, a new key goes to the end. An update that
    // is not an object replaces the whole; none leaves `base`.
    static ConfigDocument Merged(const ConfigDocument& base, const ConfigDocument& update);

    bool IsNone() const { return impl_ == nullptr; }
    bool IsObject() const;

    // The tables' keys in document order, and their number.
    std::vector<std::string_view> Keys() const;
    std::size_t size() const;

    // Present with a value other than null.
    bool Has(std::string_view key) const;
    // The kind of a table's value (null when absent).
    boost::json::kind Kind(std::string_view key) const;
    // A table decoded into a tree of its own; null when absent.
    JsonNode Table(std::string_view key) const;
    // The text of a table's value; empty when absent.
    std::string_view TableText(std::string_view key) const;
    // For a table whose value is an object: `member(key, value)` for each of its members in order,
    // each decoded alone and released after the call; true. False (nothing called) for an absent
    // table or one of another kind. An exception of `member` goes through. The members of a large
    // table are decoded a few ahead on a thread of its own while `member` runs on the caller's.
    bool ForEachMember(
        std::string_view key,
        const std::function<void(std::string_view memberKey, const JsonNode& value)>& member) const;
    // The same giving each member's value as its text too, for a record that keeps it as text
    // (JsonRef::FromText).
    bool ForEachMemberAndText(std::string_view key,
                              const std::function<void(std::string_view memberKey, const JsonNode& value,
                                                       std::string_view valueText)>& member) const;
    // A part of this document's text (a value text given by ForEachMemberAndText) as a reference
    // decoded when first read, which keeps the document's text alive until then instead of a copy
    // of its own; a copy for a text that is not part of this document. Throws
    // std::invalid_argument when `valueText` is not one JSON text.
    JsonRef KeptText(std::string_view valueText) const;
    // The same for a table whose value is an array, element by element.
    bool ForEachElement(std::string_view key,
                        const std::function<void(const JsonNode& element)>& element) const;

    // The whole text as it arrived (the cache writes it); empty for none.
    std::string_view Text() const;
    // The whole document decoded (for tests and tools; readers ask for their tables).
    JsonNode ToNode() const;

    // The same text.
    friend bool operator==(const ConfigDocument& a, const ConfigDocument& b) { return a.Text() == b.Text(); }

  private:
    struct Impl;
    explicit ConfigDocument(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    // The document of a checked text.
    static ConfigDocument Indexed(std::shared_ptr<const void> owner, std::string_view text);

    std::shared_ptr<const Impl> impl_;
};

}  // namespace bluegray
