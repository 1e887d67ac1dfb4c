#include "platform/json/json_ref.hpp"

#include <mutex>
#include <ostream>
#include <stdexcept>

#include "platform/json/json_decoder.hpp"
#include "platform/json/json_text.hpp"

namespace bluegray {

namespace {

const std::shared_ptr<const JsonNode>& Null() {
    static const std::shared_ptr<const JsonNode> null = std::make_shared<const JsonNode>();
    return null;
}

}  // namespace

// A value kept as its text until it is first read.
struct JsonRef::Text {
    explicit Text(std::string text_) : text(std::move(text_)) {}
    const JsonNode& Node() const {
        std::call_once(decoded, [this] {
            node = boost::json::parse(text);
            text = std::string();
        });
        return node;
    }
    mutable std::string text;
    mutable std::once_flag decoded;
    mutable JsonNode node;
};

JsonRef::JsonRef() : node_(Null()) {}

JsonRef JsonRef::FromText(std::string text) {
    boost::system::error_code ec;
    if (!json_text::IsJsonText(text, ec)) throw std::invalid_argument("not one JSON text: " + ec.message());
    JsonRef ref;
    ref.node_.reset();
    ref.text_ = std::make_shared<const Text>(std::move(text));
    return ref;
}

const JsonNode& JsonRef::get() const {
    return text_ ? text_->Node() : *node_;
}

// Copies take ordinary heap memory, so that a kept part does not keep the tree it came from.
JsonRef::JsonRef(const JsonNode& node) : node_(std::make_shared<const JsonNode>(OwnCopy(node))) {}

JsonRef::JsonRef(JsonNode&& node) : node_(std::make_shared<const JsonNode>(std::move(node))) {}

JsonRef::JsonRef(const std::shared_ptr<const JsonNode>& document, const JsonNode& node)
    : node_(document ? std::shared_ptr<const JsonNode>(document, &node)
                     : std::make_shared<const JsonNode>(OwnCopy(node))) {}

bool JsonRef::Shares(const std::shared_ptr<const JsonNode>& document) const {
    return document && !node_.owner_before(document) && !document.owner_before(node_);
}

std::ostream& operator<<(std::ostream& out, const JsonRef& ref) {
    return out << ref.get();
}

}  // namespace bluegray
