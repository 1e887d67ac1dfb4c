/*
 * Imitates a smooth gradient with a stack of flat-coloured images. Build creates the band objects
 * once and keeps weak references to them, while SetColors stores the two end colours and has Apply
 * repaint the bands with the mix that BandColor computes.
 */
#include "store/ui/window/store_gradient.hpp"

#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

void StoreGradient::SetColors(Color top, Color bottom) {
    color1_ = top;
    color2_ = bottom;
    Apply();
}

Color StoreGradient::BandColor(std::size_t index) const {
    // Each band takes the mix at its middle.
    const float t = (static_cast<float>(index) + 0.5f) / static_cast<float>(kBands);
    // With 12 bands, band 0 takes t = 0.5/12, about 0.04, and band 11 about 0.96, so neither end
    // band has a pure end colour.
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(color1_.r, color2_.r), mix(color1_.g, color2_.g), mix(color1_.b, color2_.b),
            mix(color1_.a, color2_.a)};
}

void StoreGradient::Apply() {
    // A band's place in bands_ is its index for BandColor, so the list must stay in top-to-bottom
    // order. Destroyed bands are skipped.
    for (std::size_t i = 0; i < bands_.size(); ++i)
        if (Image* band = bands_[i].Get()) band->color = BandColor(i);
}

StoreGradient* StoreGradient::Build(SceneObject& parent) {
    SceneObject* object = SceneObject::Create("Gradient", &parent);
    object->AddComponent<RectTransform>()->Stretch();
    auto* gradient = object->AddComponent<StoreGradient>();
    for (std::size_t i = 0; i < kBands; ++i) {
        SceneObject* bandObject = SceneObject::Create("Band " + std::to_string(i + 1), object);
        auto* rect = bandObject->AddComponent<RectTransform>();
        // Band i covers the i-th slice from the top of the gradient's rectangle.
        const float top = 1 - static_cast<float>(i) / static_cast<float>(kBands);
        // Band 0 spans 11/12 to 1 and band 11 ends at 0. One band's bottom uses the same
        // expression as the next one's top, which leaves no gap.
        const float bottom = 1 - static_cast<float>(i + 1) / static_cast<float>(kBands);
        rect->anchorMin = {0, bottom};
        rect->anchorMax = {1, top};
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        auto* band = bandObject->AddComponent<Image>();
        band->raycastTarget = false;
        gradient->bands_.emplace_back(band);
    }
    // Paints the starting white, so the bands match Colors() before the first SetColors.
    gradient->Apply();
    return gradient;
}

}  // namespace bluegray
