// Stencil layers of the city's mask pictures and masked figures.
#include "city/agents/mask_layer.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {

namespace {

// Both copies keep the picture's own material name and values and differ only in the stencil
// reference, 2 in one and 3 in the other. The picture itself is left unchanged here.
std::map<int, MaskLayer::Material> CopiesOf(const Image& image) {
    std::map<int, MaskLayer::Material> layers;
    for (int layer : {MaskLayer::TopLayer, MaskLayer::BottomLayer}) {
        MaskLayer::Material material{image.material, image.materialFloats};
        material.floats[MaskLayer::StencilRef] = static_cast<float>(layer);
        layers.emplace(layer, std::move(material));
    }
    return layers;
}

}  // namespace

std::map<int, MaskLayer::Material>& MaskLayer::MaskLayers() {
    static std::map<int, Material> layers;
    return layers;
}

std::map<int, MaskLayer::Material>& MaskLayer::MaskedLayers() {
    static std::map<int, Material> layers;
    return layers;
}

void MaskLayer::ClearSharedMaterials() {
    MaskLayers().clear();
    MaskedLayers().clear();
}

Image* MaskLayer::TakeImage() {
    if (_image.Get() == nullptr) _image = Weak<Image>(GetComponent<Image>());
    return _image.Get();
}

void MaskLayer::CreateMaskLayers() {
    // Replaces the whole set. Pictures that took their material earlier keep their own copy until
    // SetLayer applies a layer to them again.
    if (const Image* image = TakeImage()) MaskLayers() = CopiesOf(*image);
}

void MaskLayer::CreateMaskedLayers() {
    if (const Image* image = TakeImage()) MaskedLayers() = CopiesOf(*image);
}

void MaskLayer::CreateLayersOfKind() {
    // Filled only while empty, so the first picture of a kind sets the base for all later ones.
    if (_isMask ? MaskLayers().empty() : MaskedLayers().empty()) {
        if (_isMask) {
            CreateMaskLayers();
        } else {
            CreateMaskedLayers();
        }
    }
}

void MaskLayer::Start() {
    _image = Weak<Image>(GetComponent<Image>());
    CreateLayersOfKind();
    const int layer = _layer;
    // SetLayer returns early for an unchanged layer once initialised. With the flag down, even the
    // default layer 2 is applied to the picture.
    _isInitialized = false;
    SetLayer(layer);
    _isInitialized = true;
}

void MaskLayer::SetLayer(int layer) {
    if (_isInitialized && layer == _layer) return;
    // Recorded before the picture is looked at, so a layer set while there is none is still
    // applied by Start.
    _layer = layer;
    Image* image = TakeImage();
    CreateLayersOfKind();
    if (image == nullptr) return;
    const std::map<int, Material>& shared = _isMask ? MaskLayers() : MaskedLayers();
    auto it = shared.find(layer);
    // A layer other than 2 or 3 has no material: it is remembered, but the picture stays as it
    // was.
    if (it == shared.end()) return;
    image->material = it->second.name;
    image->materialFloats = it->second.floats;
}

}  // namespace bluegray
