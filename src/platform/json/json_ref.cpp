#include "platform/json/json_ref.hpp"

#include <ostream>

namespace bluegray {

namespace {

const std::shared_ptr<const JsonNode>& Null() {
    static const std::shared_ptr<const JsonNode> null = std::make_shared<const JsonNode>();
    return null;
}

}  // namespace

JsonRef::JsonRef() : node_(Null()) {}

JsonRef::JsonRef(const JsonNode& node) : node_(std::make_shared<const JsonNode>(node)) {}

JsonRef::JsonRef(JsonNode&& node) : node_(std::make_shared<const JsonNode>(std::move(node))) {}

JsonRef::JsonRef(const std::shared_ptr<const JsonNode>& document, const JsonNode& node)
    : node_(document ? std::shared_ptr<const JsonNode>(document, &node)
                     : std::make_shared<const JsonNode>(node)) {}

bool JsonRef::Shares(const std::shared_ptr<const JsonNode>& document) const {
    return document && !node_.owner_before(document) && !document.owner_before(node_);
}

std::ostream& operator<<(std::ostream& out, const JsonRef& ref) {
    return out << ref.get();
}

}  // namespace bluegray
