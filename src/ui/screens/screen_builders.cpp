/*
 * Maps each screen name to its builder, placement and owner, and turns an entry into an inactive
 * scene object on request. Registration settles who may replace whom, and the queries and Build
 * read the same map.
 */
#include "ui/screens/screen_builders.hpp"

#include "foundation/engine/ownership_clash.hpp"
#include "platform/memory/heap_shares.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {

ScreenBuilders& ScreenBuilders::Instance() {
    static ScreenBuilders builders;
    return builders;
}

void ScreenBuilders::Register(std::string name, Builder builder, ScreenPlacement placement,
                              std::string owner) {
    // Thrown before the map changes, so the earlier builder survives a clash. If "a" owns a name,
    // a second call from "a" replaces the builder and one from "b" throws. An empty owner is
    // compared like any other.
    if (const auto it = builders_.find(name);
        it != builders_.end() && !it->second.placeholder && it->second.owner != owner)
        throw OwnershipClash("screen builder", name, it->second.owner, owner);
    builders_[std::move(name)] = Entry{std::move(builder), placement, std::move(owner), false};
}

void ScreenBuilders::RegisterPlaceholder(std::string name, Builder builder, ScreenPlacement placement) {
    // No owner is compared here: any real entry makes this throw, while an earlier placeholder is
    // replaced.
    if (const auto it = builders_.find(name); it != builders_.end() && !it->second.placeholder)
        throw OwnershipClash("screen builder", name, it->second.owner, "a placeholder");
    builders_[std::move(name)] = Entry{std::move(builder), placement, {}, true};
}

void ScreenBuilders::Unregister(std::string_view name) {
    if (auto it = builders_.find(name); it != builders_.end()) builders_.erase(it);
}

bool ScreenBuilders::Has(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

bool ScreenBuilders::IsPlaceholder(std::string_view name) const {
    const auto it = builders_.find(name);
    return it != builders_.end() && it->second.placeholder;
}

std::vector<std::string> ScreenBuilders::Names() const {
    std::vector<std::string> names;
    names.reserve(builders_.size());
    for (const auto& [name, entry] : builders_) names.push_back(name);
    return names;
}

std::string ScreenBuilders::Owner(std::string_view name) const {
    const auto it = builders_.find(name);
    return it != builders_.end() ? it->second.owner : std::string();
}

std::vector<std::string> ScreenBuilders::PlacedInMainScene() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : builders_) {
        if (entry.placement == ScreenPlacement::MainScene) names.push_back(name);
    }
    return names;
}

void ScreenBuilders::Clear() {
    builders_.clear();
}

SceneObject* ScreenBuilders::Build(std::string_view name, SceneObject& parent) const {
    const auto it = builders_.find(name);
    if (it == builders_.end() || !it->second.builder) return nullptr;
    SceneObject* holder = SceneObject::Create("[Building]", &parent);
    holder->SetActive(false);
    SceneObject* root = nullptr;
    try {
        HeapShares::Around(
            it->second.owner.empty() ? std::string_view("ui") : std::string_view(it->second.owner), "screen",
            [&] { root = it->second.builder(*holder); });
    } catch (...) {
        // Takes away the holder and whatever was built under it, so a failed build leaves no
        // partial screen under the parent.
        DestroyImmediate(holder);
        throw;
    }
    if (root) {
        // The root is made inactive before it leaves the inactive holder; moved first, it could
        // become active under the parent and wake its components. It must also be out before the
        // holder is destroyed.
        root->SetActive(false);
        root->SetParent(&parent);
    }
    DestroyImmediate(holder);
    return root;
}

// The name is taken by value because it is read after the suspension, when a caller's string may
// be gone. A placeholder counts as a builder.
Task<bool> ScreenBuilders::LoadAsync(std::string name) const {
    co_await NextFrame{};
    co_return Has(name);
}

}  // namespace bluegray
