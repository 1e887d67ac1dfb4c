#include "ui/core/single_client_manager.hpp"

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
    SingleClientManager* found = FindObjectOfType<SingleClientManager>();
    Cached() = Weak<SingleClientManager>(found);
    return found;
}

void SingleClientManager::Awake() {
    SingleClientManager* first = Cached().Get();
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
    return Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace bluegray
