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

// One lock for every value kept as text: a configuration keeps thousands of them, each decoded at
// most once, so a lock of each would cost more than the few moments they wait on one another.
std::mutex& TextLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

// A value kept as its text until it is first read: a view of text that `owner` keeps alive (an
// own copy, or the document the text is part of), released once the value is decoded. TextLock()
// orders that release with the decodings of Peek, which read the text without keeping a tree.
struct JsonRef::Text {
    Text(std::shared_ptr<const void> owner_, std::string_view text_)
        : owner(std::move(owner_)), text(text_) {}
    const JsonNode& Node() const {
        std::call_once(decoded, [this] {
            JsonNode tree = boost::json::parse(text);
            const std::lock_guard lock(TextLock());
            node = std::move(tree);
            text = {};
            owner.reset();
            done = true;
        });
        return node;
    }
    mutable std::shared_ptr<const void> owner;
    mutable std::string_view text;
    mutable std::once_flag decoded;
    mutable bool done = false;  // under TextLock(): the tree is made and the text released
    mutable JsonNode node;
};

JsonRef::JsonRef() : node_(Null()) {}

JsonRef JsonRef::FromText(std::string text) {
    auto owned = std::make_shared<const std::string>(std::move(text));
    const std::string_view view = *owned;
    return FromText(std::move(owned), view);
}

JsonRef JsonRef::FromText(std::shared_ptr<const void> owner, std::string_view text) {
    boost::system::error_code ec;
    if (!json_text::IsJsonText(text, ec)) throw std::invalid_argument("not one JSON text: " + ec.message());
    JsonRef ref;
    ref.node_.reset();
    ref.text_ = std::make_shared<const Text>(std::move(owner), text);
    return ref;
}

const JsonNode& JsonRef::get() const {
    return text_ ? text_->Node() : *node_;
}

void JsonRef::Peek(const std::function<void(const JsonNode& node)>& read) const {
    if (text_) {
        std::unique_lock lock(TextLock());
        if (!text_->done) {
            const JsonNode tree = boost::json::parse(text_->text);
            lock.unlock();
            read(tree);
            return;
        }
    }
    read(get());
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
