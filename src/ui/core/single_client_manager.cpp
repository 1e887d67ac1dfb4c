/*
 * Builds the colour library, keeps a single live manager holding a copy of its palette, and
 * answers colour lookups by key and active product. Create attaches the library before the manager
 * wakes; Awake then registers the manager in the weak Cached slot and connects the two colour
 * sources. Both sources go back to that slot on each lookup, so they find no palette rather than a
 * dead one after the manager is destroyed.
 */
#include "ui/core/single_client_manager.hpp"

#include <utility>

#include "foundation/text/interface_context.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {
namespace {

Weak<SingleClientManager>& Cached() {
    static Weak<SingleClientManager> instance;
    return instance;
}

}  // namespace

SingleClientManager* SingleClientManager::Instance() {
    if (SingleClientManager* cached = Cached().Get()) return cached;
    if (!Engine::TryCurrent()) return nullptr;
    // The search can find a manager that has not woken yet. A null result is not final, because
    // the next call searches again.
    SingleClientManager* found = FindObjectOfType<SingleClientManager>();
    Cached() = Weak<SingleClientManager>(found);
    return found;
}

std::shared_ptr<const ProjectSpecificColorLibrary> BuildColorLibrary() {
    using ZOLT::GameSwitcher::Game;
    auto library = std::make_shared<ProjectSpecificColorLibrary>();
    // Pale parchment for a tab at rest, bright gold for the selected one: both readable on the
    // tab's dark ground and told apart at a glance.
    const struct {
        const char* key;
        Color32 colour;
    } entries[] = {{"Store - Tab Text", Color32{214, 200, 170, 255}},
                   {"Store - Tab Text Selected", Color32{255, 214, 92, 255}}};
    for (const auto& entry : entries)
        for (const Game product : {Game::Ironhollow, Game::Emberfall, Game::Duskhaven})
            library->Palette[entry.key][product] = entry.colour;
    return library;
}

SingleClientManager* SingleClientManager::Create(SceneObject* parent,
                                                 std::shared_ptr<const ProjectSpecificColorLibrary> library) {
    // Woken only once the library is set, so that the palette is read from it.
    SceneObject* holder = SceneObject::Create("Single Client Manager", parent);
    // Adding the component to an active object would run Awake at once, with _colorLibrary still
    // null and the palette left empty.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<SingleClientManager>();
    manager->_colorLibrary = std::move(library);
    holder->SetActive(true);
    return manager;
}

void SingleClientManager::Awake() {
    SingleClientManager* first = Cached().Get();
    // Instance may have cached this very manager before it woke, so only a different cached
    // manager marks this one as a duplicate.
    if (first != nullptr && first != this) {
        Destroy(&Object());
        return;
    }
    Cached() = Weak<SingleClientManager>(this);
    if (_colorLibrary) ColorPalette = _colorLibrary->Palette;
    InterfaceContext::SetProjectColorSource(&FindProjectColor);
    ProjectSpecificColor::SetColorPaletteSource([] {
        const SingleClientManager* manager = Cached().Get();
        return manager ? &manager->ColorPalette : nullptr;
    });
}

void SingleClientManager::OnDestroy() {
    // A duplicate being destroyed must not clear the slot that the first manager holds.
    if (Cached().Get() == this) Cached().Reset();
}

std::optional<Color> FindProjectColor(std::string_view key) {
    const SingleClientManager* manager = SingleClientManager::Instance();
    if (manager == nullptr) return std::nullopt;
    const auto entry = manager->ColorPalette.find(std::string(key));
    if (entry == manager->ColorPalette.end()) return std::nullopt;
    const auto product = entry->second.find(ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGame);
    if (product == entry->second.end()) return std::nullopt;
    const Color32& c = product->second;
    // Bytes become fractions of one: 214, 200, 170, 255 gives about 0.84, 0.78, 0.67 and 1.
    return Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace bluegray
