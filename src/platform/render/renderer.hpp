// Renderers of the scene as state: their materials (shared or the renderer's own copy), per-material
// property blocks, sorting layer and order; the sprite renderer with its sprite's size and name; and
// the global shader values. The display (platform/display) draws sprite renderers as their colour
// with the sprite's name; components and tests read the state. Main thread only.
//
// Points of attention:
// - Materials are shared objects: changing a shared material changes it for every renderer that uses
//   it, so code that needs its own value copies it first (Material::Copy) and gives the copy to the
//   renderer.
// - A property block is stored per material slot; reading a slot that was never written gives an
//   empty block.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    friend constexpr bool operator==(Vector4, Vector4) = default;
};

struct Material {
    std::string name;
    // The drawing queue; -1 means the shader's own (3000 for transparent effects).
    int renderQueue = -1;

    static std::shared_ptr<Material> Copy(const Material& original) {
        return std::make_shared<Material>(original);
    }
};

class MaterialPropertyBlock {
  public:
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
    float GetFloat(const std::string& name) const;
    Vector4 GetVector(const std::string& name) const;
    bool isEmpty() const { return floats_.empty() && vectors_.empty(); }
    void Clear() {
        floats_.clear();
        vectors_.clear();
    }

  private:
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
};

class Renderer : public Component {
  public:
    int sortingOrder = 0;
    int sortingLayerID = 0;
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    // The first material slot, or none.
    std::shared_ptr<Material> sharedMaterial() const {
        return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);

  private:
    std::map<int, MaterialPropertyBlock> blocks_;
};

// A world-space sprite: its size at scale one, in world units.
class SpriteRenderer : public Renderer {
  public:
    Vector2 spriteSize{1, 1};
    std::string spriteName;
    Color color = Color::White();
    // Drawn mirrored left to right (a figure facing the other way).
    bool flipX = false;
    // The sprite's extent in world units under its object's own scale.
    Vector2 BoundsSize() const;
};

// The shaders' global values (such as the real time since the scene loaded).
struct Shader {
    static int PropertyToID(std::string_view name);
    static void SetGlobalFloat(int id, float value);
    static float GetGlobalFloat(std::string_view name);
};

}  // namespace bluegray
