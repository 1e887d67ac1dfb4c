#include "foundation/engine/local_atlases.hpp"

#include <map>
#include <utility>

#include "platform/assets/assets.hpp"
#include "platform/log/log.hpp"

namespace bluegray::local_atlases {
namespace {

std::map<std::string, AssetLoadHandle, std::less<>>& UnderWay() {
    static std::map<std::string, AssetLoadHandle, std::less<>> loads;
    return loads;
}

}  // namespace

void LoadLocalAtlas(const std::string& atlasName, std::function<void(std::shared_ptr<SpriteAtlas>)> loaded) {
    auto& loads = UnderWay();
    // A load that has ended is forgotten: the next request loads again.
    std::erase_if(loads, [](const auto& entry) { return !entry.second || entry.second->IsDone(); });
    AssetLoadHandle load;
    if (const auto found = loads.find(atlasName); found != loads.end()) {
        load = found->second;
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
    for (const auto& [name, load] : UnderWay()) count += load && !load->IsDone() ? 1 : 0;
    return count;
}

}  // namespace bluegray::local_atlases
