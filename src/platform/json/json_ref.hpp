// A read-only JSON node that shares a document instead of copying its part of it: the
// configuration's records hold one per entry, pointing into the one configuration document that the
// session keeps. It reads like a `const JsonNode&` (it converts to one, and has the node's reading
// members), copies in constant time and keeps the whole document alive while it lives.
//
// Points of attention:
// - A reference made from a plain node (or with no document) holds a copy of that node of its own,
//   in ordinary heap memory (so it keeps no decoded tree alive), at the cost of the copy.
// - One made with FromText holds a part of a document as its text and decodes it into a tree of its
//   own the first time it is read: a definition that no screen reads costs its text (about a fifth
//   of its tree), or none when the text is a view of a document that the reference keeps alive
//   until then. The decoding happens once, whichever thread reads first.
// - The document must not change while anything refers into it; the session's documents are
//   immutable once published.
// - Any thread, like a shared_ptr: the reference count is atomic, the node is only read.
#pragma once

#include "platform/json/json.hpp"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace bluegray {

class JsonRef {
  public:
    // JSON null.
    JsonRef();
    // An own copy of `node` (implicit, so that a plain node can stand where a reference is kept).
    JsonRef(const JsonNode& node);  // NOLINT(google-explicit-constructor)
    JsonRef(JsonNode&& node);       // NOLINT(google-explicit-constructor)
    // `node` inside `document`, which it keeps alive; without a document, an own copy of `node`.
    JsonRef(const std::shared_ptr<const JsonNode>& document, const JsonNode& node);
    // One JSON value kept as its text and decoded when first read (see above). Throws
    // std::invalid_argument when `text` is not one JSON text.
    static JsonRef FromText(std::string text);
    // The same without a copy: `text` stays where it is, kept alive by `owner` (the document it is
    // part of) until the value is decoded.
    static JsonRef FromText(std::shared_ptr<const void> owner, std::string_view text);

    const JsonNode& get() const;
    // Reads the value through `read` without keeping a tree of it: a value kept as text and not
    // read yet is decoded for the call alone and stays text (for a reader that takes a few facts
    // from it once, as the store does of every pack at login).
    void Peek(const std::function<void(const JsonNode& node)>& read) const;
    operator const JsonNode&() const { return get(); }  // NOLINT(google-explicit-constructor)
    const JsonNode& operator*() const { return get(); }
    const JsonNode* operator->() const { return &get(); }
    // Whether this refers into a shared document (not an own copy).
    bool Shares(const std::shared_ptr<const JsonNode>& document) const;

    // The reading members of a node.
    boost::json::kind kind() const { return get().kind(); }
    bool is_null() const { return get().is_null(); }
    bool is_object() const { return get().is_object(); }
    bool is_array() const { return get().is_array(); }
    bool is_string() const { return get().is_string(); }
    bool is_number() const { return get().is_number(); }
    bool is_bool() const { return get().is_bool(); }
    const JsonObject& as_object() const { return get().as_object(); }
    const JsonArray& as_array() const { return get().as_array(); }
    const JsonString& as_string() const { return get().as_string(); }
    const JsonObject* if_object() const { return get().if_object(); }
    const JsonArray* if_array() const { return get().if_array(); }
    const JsonString* if_string() const { return get().if_string(); }
    const JsonNode& at(std::string_view key) const { return get().at(key); }
    const JsonNode& at(std::size_t index) const { return get().at(index); }

    friend bool operator==(const JsonRef& a, const JsonRef& b) { return a.get() == b.get(); }
    friend bool operator==(const JsonRef& a, const JsonNode& b) { return a.get() == b; }
    friend std::ostream& operator<<(std::ostream& out, const JsonRef& ref);

  private:
    struct Text;

    // Shares the owner of the document (or of the own copy) and points at the node; none for one
    // kept as text.
    std::shared_ptr<const JsonNode> node_;
    std::shared_ptr<const Text> text_;
};

}  // namespace bluegray
