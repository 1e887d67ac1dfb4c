/*
 * Stores and looks up render state: material slots, property blocks per slot, sprite bounds and
 * global shader values. Reads of anything never set fall back to zeros or an empty block instead
 * of failing. Property blocks belong to one renderer, while the shader values sit in one
 * process-wide table that maps names to ids and ids to floats.
 */
#include "platform/render/renderer.hpp"

#include <map>

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {
namespace {

// The transparent comparator std::less<> lets ids be searched by string_view without building a
// string.
struct GlobalShaderValues {
    std::map<std::string, int, std::less<>> ids;
    std::map<int, float> floats;
};

GlobalShaderValues& Globals() {
    // Built on first use, so code running during static initialization can already reach it.
    static GlobalShaderValues values;
    return values;
}

}  // namespace

float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    const auto found = floats_.find(name);
    return found != floats_.end() ? found->second : 0.0f;
}

Vector4 MaterialPropertyBlock::GetVector(const std::string& name) const {
    const auto found = vectors_.find(name);
    return found != vectors_.end() ? found->second : Vector4{};
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Replaces only the first slot and leaves later ones as they are; an empty list gains its
    // first slot.
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials.front() = std::move(material);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    const auto found = blocks_.find(materialIndex);
    // The caller's block is overwritten whole, so values it held before are lost. It receives a
    // copy: edits reach the renderer only through SetPropertyBlock.
    block = found != blocks_.end() ? found->second : MaterialPropertyBlock{};
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    blocks_[materialIndex] = block;
}

Vector2 SpriteRenderer::BoundsSize() const {
    const WidgetTransform* transform = GetComponent<WidgetTransform>();
    // Without a WidgetTransform the scale counts as one. Parents' scales are not included: size 2
    // by 1 under local scale 3, 3 gives 6 by 3.
    const Vector3 scale = transform ? transform->localScale : Vector3::One();
    return {spriteSize.x * scale.x, spriteSize.y * scale.y};
}

int Shader::PropertyToID(std::string_view name) {
    auto& ids = Globals().ids;
    if (const auto found = ids.find(name); found != ids.end()) return found->second;
    // Ids count up from 1 in order of first request. They stay unique because names are never
    // removed; erasing one would let a later name reuse an id.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

void Shader::SetGlobalFloat(int id, float value) {
    Globals().floats[id] = value;
}

float Shader::GetGlobalFloat(std::string_view name) {
    const auto& values = Globals();
    // Looks the name up without registering it, so reading an unknown name gives 0 and uses up no
    // id.
    const auto id = values.ids.find(name);
    if (id == values.ids.end()) return 0.0f;
    const auto value = values.floats.find(id->second);
    return value != values.floats.end() ? value->second : 0.0f;
}

}  // namespace bluegray
