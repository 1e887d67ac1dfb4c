// Frame-by-frame figures: a sprite library (each category an ordered list of frame labels) and the
// resolver that shows one label of one category on its sprite renderer. The resolver keeps the
// last frames it showed, so a test (or a bug report) reads what a figure played.
// Main thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {
class SpriteRenderer;
}

namespace bluegray::ZOLT::Veldtrek {

class SpriteLibrary : public Component {
  public:
    // The prefix of every frame's sprite name ("vt_eliza" shows "vt_eliza Walk 2").
    std::string spritePrefix;
    std::map<std::string, std::vector<std::string>> categories;

    // The frame labels of `category` in playing order; empty for an unknown category.
    const std::vector<std::string>& GetCategoryLabelNames(const std::string& category) const;
    // A category of `frames` labels "{category} 1" .. "{category} {frames}".
    void AddCategory(const std::string& category, int frames);
};

class SpriteResolver : public Component {
  public:
    // How many shown frames the resolver remembers.
    static constexpr std::size_t kShownFrames = 64;

    Weak<SpriteLibrary> library;
    Weak<SpriteRenderer> renderer;

    void SetCategoryAndLabel(const std::string& category, const std::string& label);
    const std::string& GetCategory() const { return category_; }
    const std::string& GetLabel() const { return label_; }
    // Shows the current label's sprite on the renderer.
    void ResolveSpriteToSpriteRenderer();
    // The last frames shown, oldest first: (category, label).
    const std::deque<std::pair<std::string, std::string>>& Shown() const { return shown_; }

  private:
    std::string category_;
    std::string label_;
    std::deque<std::pair<std::string, std::string>> shown_;
};

}  // namespace bluegray::ZOLT::Veldtrek
