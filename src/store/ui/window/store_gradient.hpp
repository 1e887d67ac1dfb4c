// A two-colour vertical gradient laid as horizontal bands over its rectangle: the first colour at
// the top, the second at the bottom, the bands between mixing them evenly. It draws under what
// lies in front of it and takes no taps. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Image;
class SceneObject;

class StoreGradient : public Component {
  public:
    static constexpr std::size_t kBands = 12;

    // The colour at the top and the one at the bottom.
    std::array<Color, 2> Colors() const { return {color1_, color2_}; }
    void SetColors(Color top, Color bottom);
    // The colour band `index` (0 at the top) is drawn in.
    Color BandColor(std::size_t index) const;

    // A gradient filling `parent`, both colours white until set.
    static StoreGradient* Build(SceneObject& parent);

  private:
    void Apply();
    Color color1_ = Color::White();
    Color color2_ = Color::White();
    std::vector<Weak<Image>> bands_;
};

}  // namespace bluegray
