#include "model/config/config_document.hpp"

#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "platform/json/json_decoder.hpp"
#include "platform/json/json_text.hpp"

namespace bluegray {

struct ConfigDocument::Impl {
    std::shared_ptr<const void> owner;  // keeps `text` alive
    std::string_view text;
    bool isObject = false;
    struct Entry {
        std::string key;
        std::string_view value;  // without the whitespace around it
    };
    std::vector<Entry> tables;                                // one per key, in document order
    std::unordered_map<std::string_view, std::size_t> index;  // views of the entries' keys

    const Entry* Find(std::string_view key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &tables[found->second];
    }
    // The entry of a present table whose value is not null.
    const Entry* Value(std::string_view key) const {
        const Entry* entry = Find(key);
        return entry == nullptr || entry->value == "null" ? nullptr : entry;
    }
};

namespace {

boost::json::kind KindOfText(std::string_view value) {
    if (value.empty()) return boost::json::kind::null;
    switch (value.front()) {
        case '{':
            return boost::json::kind::object;
        case '[':
            return boost::json::kind::array;
        case '"':
            return boost::json::kind::string;
        case 't':
        case 'f':
            return boost::json::kind::bool_;
        case 'n':
            return boost::json::kind::null;
        default:
            // A number, short: its kind (int64, uint64 or double) as the decoder gives it.
            return boost::json::parse(value).kind();
    }
}

// Checked texts decode without error; anything else is a fault of this file.
JsonNode DecodeChecked(JsonDecoder& decoder, std::string_view text) {
    boost::system::error_code ec;
    JsonNode node = decoder.Decode(text, ec);
    if (ec) throw std::logic_error("a checked configuration text did not decode: " + ec.message());
    return node;
}

std::string_view WholeText(const std::string& text) {
    return text;
}

}  // namespace

ConfigDocument::ConfigDocument(const JsonNode& node) {
    if (node.is_null()) return;  // none, as JSON null is
    auto text = std::make_shared<const std::string>(boost::json::serialize(node));
    boost::system::error_code ec;
    *this = Indexed(text, WholeText(*text), ec);
    if (ec) throw std::logic_error("a serialised node is not JSON: " + ec.message());
}

ConfigDocument ConfigDocument::FromText(std::string text, boost::system::error_code& ec) {
    auto owned = std::make_shared<const std::string>(std::move(text));
    const std::string_view view = *owned;
    return FromText(std::move(owned), view, ec);
}

ConfigDocument ConfigDocument::FromText(std::shared_ptr<const void> owner, std::string_view text,
                                        boost::system::error_code& ec) {
    if (!json_text::IsJsonText(text, ec)) return {};
    return Indexed(std::move(owner), text, ec);
}

ConfigDocument ConfigDocument::Indexed(std::shared_ptr<const void> owner, std::string_view text,
                                       boost::system::error_code& ec) {
    auto impl = std::make_shared<Impl>();
    impl->owner = std::move(owner);
    impl->text = text;
    std::unordered_map<std::string, std::size_t> seen;
    impl->isObject = json_text::ForEachMember(
        text,
        [&](std::string_view key, std::string_view value) {
            const auto [place, added] = seen.try_emplace(std::string(key), impl->tables.size());
            if (added) {
                impl->tables.push_back({std::string(key), value});
            } else {
                impl->tables[place->second].value = value;
            }
        },
        ec);
    if (ec) return {};
    impl->tables.shrink_to_fit();
    impl->index.reserve(impl->tables.size());
    for (std::size_t i = 0; i < impl->tables.size(); ++i) impl->index.emplace(impl->tables[i].key, i);
    return ConfigDocument(std::move(impl));
}

ConfigDocument ConfigDocument::Merged(const ConfigDocument& base, const ConfigDocument& update) {
    if (update.IsNone()) return base;
    if (base.IsNone() || !base.IsObject() || !update.IsObject()) return update;
    std::string text;
    text.reserve(base.Text().size() + update.Text().size());
    text += '{';
    const auto member = [&text](std::string_view key, std::string_view value) {
        if (text.size() > 1) text += ',';
        text += boost::json::serialize(boost::json::string_view(key.data(), key.size()));
        text += ':';
        text += value;
    };
    for (const Impl::Entry& entry : base.impl_->tables) {
        const Impl::Entry* replaced = update.impl_->Find(entry.key);
        member(entry.key, replaced != nullptr ? replaced->value : entry.value);
    }
    for (const Impl::Entry& entry : update.impl_->tables) {
        if (base.impl_->Find(entry.key) == nullptr) member(entry.key, entry.value);
    }
    text += '}';
    auto owned = std::make_shared<const std::string>(std::move(text));
    boost::system::error_code ec;
    ConfigDocument merged = Indexed(owned, WholeText(*owned), ec);
    if (ec) throw std::logic_error("a merged configuration is not JSON: " + ec.message());
    return merged;
}

bool ConfigDocument::IsObject() const {
    return impl_ != nullptr && impl_->isObject;
}

std::vector<std::string_view> ConfigDocument::Keys() const {
    std::vector<std::string_view> keys;
    if (impl_ == nullptr) return keys;
    keys.reserve(impl_->tables.size());
    for (const Impl::Entry& entry : impl_->tables) keys.emplace_back(entry.key);
    return keys;
}

std::size_t ConfigDocument::size() const {
    return impl_ == nullptr ? 0 : impl_->tables.size();
}

bool ConfigDocument::Has(std::string_view key) const {
    return impl_ != nullptr && impl_->Value(key) != nullptr;
}

boost::json::kind ConfigDocument::Kind(std::string_view key) const {
    const Impl::Entry* entry = impl_ != nullptr ? impl_->Value(key) : nullptr;
    return entry == nullptr ? boost::json::kind::null : KindOfText(entry->value);
}

JsonNode ConfigDocument::Table(std::string_view key) const {
    const Impl::Entry* entry = impl_ != nullptr ? impl_->Value(key) : nullptr;
    if (entry == nullptr) return nullptr;
    JsonDecoder decoder;
    return DecodeChecked(decoder, entry->value);
}

std::string_view ConfigDocument::TableText(std::string_view key) const {
    const Impl::Entry* entry = impl_ != nullptr ? impl_->Find(key) : nullptr;
    return entry == nullptr ? std::string_view() : entry->value;
}

bool ConfigDocument::ForEachMember(
    std::string_view key, const std::function<void(std::string_view memberKey, const JsonNode& value)>& member) const {
    return ForEachMemberAndText(key, [&member](std::string_view memberKey, const JsonNode& value, std::string_view) {
        member(memberKey, value);
    });
}

bool ConfigDocument::ForEachMemberAndText(
    std::string_view key,
    const std::function<void(std::string_view memberKey, const JsonNode& value, std::string_view valueText)>& member)
    const {
    if (Kind(key) != boost::json::kind::object) return false;
    JsonDecoder decoder;
    boost::system::error_code ec;
    json_text::ForEachMember(
        impl_->Value(key)->value,
        [&](std::string_view memberKey, std::string_view value) {
            const JsonNode node = DecodeChecked(decoder, value);
            member(memberKey, node, value);
        },
        ec);
    if (ec) throw std::logic_error("a checked configuration table did not scan: " + ec.message());
    return true;
}

bool ConfigDocument::ForEachElement(std::string_view key, const std::function<void(const JsonNode& element)>& element) const {
    if (Kind(key) != boost::json::kind::array) return false;
    JsonDecoder decoder;
    boost::system::error_code ec;
    json_text::ForEachElement(
        impl_->Value(key)->value,
        [&](std::string_view value) {
            const JsonNode node = DecodeChecked(decoder, value);
            element(node);
        },
        ec);
    if (ec) throw std::logic_error("a checked configuration table did not scan: " + ec.message());
    return true;
}

std::string_view ConfigDocument::Text() const {
    return impl_ == nullptr ? std::string_view() : impl_->text;
}

JsonNode ConfigDocument::ToNode() const {
    if (impl_ == nullptr) return nullptr;
    JsonDecoder decoder;
    return DecodeChecked(decoder, impl_->text);
}

}  // namespace bluegray
