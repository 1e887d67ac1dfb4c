// A picture's stencil layer: the mask pictures of the city's middle ground write layer 2 or 3 and the
// walking figures are drawn with the same layer, so a mask hides the figures of its layer only.
// Pictures of one kind (masks, masked figures) share one material per layer, made from the first
// picture of that kind that starts. Main thread only.
#pragma once

#include <map>
#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;

class MaskLayer : public Component {
  public:
    static constexpr int TopLayer = 2;
    static constexpr int BottomLayer = 3;
    static constexpr const char* StencilRef = "_StencilRef";

    // A shared material: the base material's name and its values with the stencil reference.
    struct Material {
        std::string name;
        std::map<std::string, float> floats;
    };

    bool _isMask = false;
    int _layer = TopLayer;
    Weak<Image> _image;

    void SetLayer(int layer);
    int GetLayer() const { return _layer; }
    void CreateMaskLayers();
    void CreateMaskedLayers();

    static std::map<int, Material>& MaskLayers();
    static std::map<int, Material>& MaskedLayers();
    // Forgets both shared sets (tests).
    static void ClearSharedMaterials();

  protected:
    void Start() override;

  private:
    Image* TakeImage();
    void CreateLayersOfKind();

    bool _isInitialized = false;
};

}  // namespace bluegray
