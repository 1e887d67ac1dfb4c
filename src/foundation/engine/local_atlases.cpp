#include "foundation/engine/local_atlases.hpp"

#include <map>
#include <memory>
#include <utility>

#include "platform/assets/assets.hpp"
#include "platform/log/log.hpp"

namespace bluegray::local_atlases {
namespace {

// Held weakly: the loading routine keeps its load alive, so a load whose routine was ended with
// its frame loop (a stopped engine) is gone instead of being waited for by every later request.
std::map<std::string, std::weak_ptr<AssetLoad>, std::less<>>& UnderWay() {
    static std::map<std::string, std::weak_ptr<AssetLoad>, std::less<>> loads;
    return loads;
}

Loader& Installed() {
    static Loader loader;
    return loader;
}

}  // namespace

void SetLoader(Loader loader) {
    Installed() = std::move(loader);
}

void LoadLocalAtlas(const std::string& atlasName, std::function<void(std::shared_ptr<SpriteAtlas>)> loaded) {
    if (const Loader& loader = Installed()) return loader(atlasName, std::move(loaded));
    auto& loads = UnderWay();
    // A load that has ended (or was dropped) is forgotten: the next request loads again.
    std::erase_if(loads, [](const auto& entry) {
        const AssetLoadHandle load = entry.second.lock();
        return !load || load->IsDone();
    });
    AssetLoadHandle load;
    if (const auto found = loads.find(atlasName); found != loads.end()) {
        load = found->second.lock();
    } else {
        Addressables& catalogue = Addressables::Instance();
        if (!catalogue.Has(atlasName)) {
            log::Info("[atlases] no atlas \"{}\" in the catalogue", atlasName);
            if (loaded) loaded(nullptr);
            return;
        }
        load = catalogue.LoadAssetAsync<SpriteAtlas>(atlasName);
        loads.emplace(atlasName, load);
    }
    load->AddCompleted([loaded = std::move(loaded)](AssetLoad& done) {
        if (loaded) loaded(done.Result<SpriteAtlas>());
    });
}

std::size_t LoadsUnderWay() {
    std::size_t count = 0;
    for (const auto& [name, weak] : UnderWay()) {
        const AssetLoadHandle load = weak.lock();
        count += load && !load->IsDone() ? 1 : 0;
    }
    return count;
}

}  // namespace bluegray::local_atlases
