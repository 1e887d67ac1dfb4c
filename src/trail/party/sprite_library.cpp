/*
 * Looks up a category's frame labels and writes the chosen label, with the library's prefix, as
 * the renderer's sprite name.
 */
#include "trail/party/sprite_library.hpp"

#include "platform/render/renderer.hpp"

namespace bluegray::ZOLT::Veldtrek {

const std::vector<std::string>& SpriteLibrary::GetCategoryLabelNames(const std::string& category) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::string> none;
    const auto found = categories.find(category);
    return found != categories.end() ? found->second : none;
}

void SpriteLibrary::AddCategory(const std::string& category, int frames) {
    std::vector<std::string>& labels = categories[category];
    // Adding a category again replaces its labels.
    labels.clear();
    for (int frame = 1; frame <= frames; ++frame) labels.push_back(category + " " + std::to_string(frame));
}

void SpriteResolver::SetCategoryAndLabel(const std::string& category, const std::string& label) {
    category_ = category;
    label_ = label;
}

void SpriteResolver::ResolveSpriteToSpriteRenderer() {
    SpriteRenderer* target = renderer.Get();
    // Without a renderer the frame is not recorded as shown either.
    if (target == nullptr) return;
    const SpriteLibrary* source = library.Get();
    const std::string prefix = source != nullptr ? source->spritePrefix : std::string();
    target->spriteName = prefix.empty() ? label_ : prefix + " " + label_;
    shown_.emplace_back(category_, label_);
    // Each call adds one entry, so dropping one keeps the limit.
    if (shown_.size() > kShownFrames) shown_.pop_front();
}

}  // namespace bluegray::ZOLT::Veldtrek
