#include "ui/core/single_client_manager.hpp"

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
    ProjectSpecificColor::SetColorPaletteSource([] {
        const SingleClientManager* manager = Cached().Get();
        return manager ? &manager->ColorPalette : nullptr;
    });
}

void SingleClientManager::OnDestroy() {
    if (Cached().Get() == this) Cached().Reset();
}

Color GetProjectColorByKey(std::string_view key) {
    const SingleClientManager* manager = SingleClientManager::Instance();
    if (manager != nullptr) {
        const auto entry = manager->ColorPalette.find(std::string(key));
        if (entry != manager->ColorPalette.end()) {
            const auto product = entry->second.find(ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGame);
            if (product != entry->second.end()) {
                const Color32& c = product->second;
                return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
            }
        }
    }
    log::Error("Color with key {} not found in the project colour palette", key);
    return Color::White();
}

}  // namespace bluegray
