/*
 * Turns the content file's JSON into catalogue registrations and hands back the addresses, so that
 * the caller can undo them. Register settles on a path, reads the whole text, has Parse make
 * ArtBundle values of it and then registers a factory for each config and picture; Unregister
 * takes the list that Register returned. The parsed bundles end with the call, so the factories
 * carry their own copies. A missing file or broken text ends in an empty list, not in an error for
 * the caller.
 */
#include "store/model/art_bundles.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "model/config/tolerant_json.hpp"
#include "platform/assets/assets.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"

namespace bluegray::store {
namespace {

// Bundles load over a few frames, as a download from the catalogue would.
constexpr int kLoadFrames = 2;

// The error_code form keeps a path that cannot be examined from throwing; such a path counts as
// absent, and so does a directory of that name.
std::optional<std::filesystem::path> ExistingFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
    return std::nullopt;
}

// A key that is absent or holds no array gives an empty list. An entry without "key" or "value"
// still adds a dictionary, so the list is as long as the array.
std::vector<LocalDictionary> TextsOf(const JsonNode& bundle, std::string_view key) {
    std::vector<LocalDictionary> texts;
    const JsonNode* list = tolerant_json::Member(bundle, key);
    if (list == nullptr || !list->is_array()) return texts;
    for (const JsonNode& entry : list->get_array())
        texts.push_back({tolerant_json::Text(tolerant_json::Member(entry, "key")),
                         tolerant_json::Text(tolerant_json::Member(entry, "value"))});
    return texts;
}

// The comparison is exact, so "Daily", an unknown word and an absent node all mean no limit.
PromoPackConfig::LimitType LimitTypeOf(const JsonNode* node) {
    const std::string text = tolerant_json::Text(node);
    if (text == "daily") return PromoPackConfig::LimitType::Daily;
    if (text == "lifetime") return PromoPackConfig::LimitType::Lifetime;
    return PromoPackConfig::LimitType::None;
}

PromoPackConfig ConfigOf(const JsonNode& bundle) {
    using tolerant_json::Bool;
    using tolerant_json::Member;
    PromoPackConfig config;
    config.showOneTimeOnly = Bool(Member(bundle, "showOneTimeOnly"));
    config.showLimit = Bool(Member(bundle, "showLimit"));
    config.limitType = LimitTypeOf(Member(bundle, "limitType"));
    config.hasSide = Bool(Member(bundle, "hasSide"));
    config.specialTitle = TextsOf(bundle, "specialTitle");
    config.specialTitleDescription = TextsOf(bundle, "specialTitleDescription");
    config.titleNorth = TextsOf(bundle, "titleNorth");
    config.titleSouth = TextsOf(bundle, "titleSouth");
    config.descriptionNorth = TextsOf(bundle, "descriptionNorth");
    config.descriptionSouth = TextsOf(bundle, "descriptionSouth");
    return config;
}

}  // namespace

std::vector<ArtBundle> ArtBundles::Parse(std::string_view text) {
    std::vector<ArtBundle> bundles;
    boost::system::error_code error;
    const JsonNode parsed = boost::json::parse(text, error);
    // The error is tested first: after a failed parse there is no tree worth searching, and the
    // null list leads to the empty result below.
    const JsonNode* list = error ? nullptr : tolerant_json::Member(parsed, "bundles");
    if (list == nullptr || !list->is_object()) return bundles;
    for (const auto& [key, bundle] : list->get_object()) {
        const std::string name(key);
        // The name becomes the first part of addresses, so it is checked before use. A refused
        // name drops the whole bundle, while a refused picture below drops just that picture.
        if (!IsSafeName(name, "an art bundle's name") || !bundle.is_object()) continue;
        ArtBundle entry{name, ConfigOf(bundle), {}};
        if (const JsonNode* pictures = tolerant_json::Member(bundle, "pictures");
            pictures && pictures->is_array()) {
            for (const JsonNode& picture : pictures->get_array()) {
                std::string file = tolerant_json::Text(&picture);
                if (IsSafeName(file, "an art bundle's picture")) entry.pictures.push_back(std::move(file));
            }
        }
        bundles.push_back(std::move(entry));
    }
    return bundles;
}

std::string ArtBundles::FindFile() {
    // The variable's path is returned without a look at the disk. A wrong one therefore does not
    // fall through to the places below; Register fails to open it and logs it.
    if (const char* env = std::getenv("BLUEGRAY_ART_BUNDLES"); env != nullptr && *env != '\0') return env;
    std::error_code error;
    // The link leads to the running executable, which makes the search independent of the working
    // directory. Where it cannot be read, this place is skipped.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        if (auto beside = ExistingFile(exe.parent_path() / "art_bundles.json")) return beside->string();
    }
#ifdef BLUEGRAY_ART_BUNDLES_SOURCE
    if (auto source = ExistingFile(BLUEGRAY_ART_BUNDLES_SOURCE)) return source->string();
#endif
    return {};
}

std::vector<std::string> ArtBundles::Register(const std::string& file) {
    std::vector<std::string> addresses;
    const std::string path = file.empty() ? FindFile() : file;
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) {
        log::Info("[store] no art bundles{}{}; bundle packs keep their loading look",
                  path.empty() ? "" : " at ", path);
        return addresses;
    }
    std::stringstream text;
    text << in.rdbuf();
    Addressables& catalogue = Addressables::Instance();
    // The first holder of an address keeps it, which also covers a picture listed twice: the
    // second is skipped and the address is returned once. Skipped addresses stay out of the list,
    // so Unregister does not remove an asset that somebody else registered.
    const auto add = [&](std::string address, auto make) {
        if (catalogue.Has(address)) return;
        using Asset = typename decltype(make())::element_type;
        // The asset type comes from the shared_ptr the factory returns. The address is used here
        // before the next line moves it away.
        catalogue.Register<Asset>(address, std::move(make), kLoadFrames);
        addresses.push_back(std::move(address));
    };
    const std::vector<ArtBundle> bundles = Parse(text.str());
    for (const ArtBundle& bundle : bundles) {
        // The config is captured by value because the factory can run on a later frame, when
        // `bundles` is gone.
        add(bundle.name + "/config.asset",
            [config = bundle.config] { return std::make_shared<PromoPackConfig>(config); });
        for (const std::string& picture : bundle.pictures) {
            // A bundle "spring" with the picture "image.png" gives "spring/image.png"; the sprite
            // carries that address and the bundle's name as its texture.
            const std::string address = bundle.name + "/" + picture;
            add(address, [address, texture = bundle.name] {
                return std::make_shared<Sprite>(Sprite{address, texture, false});
            });
        }
    }
    log::Info("[store] {} art bundles from {}", bundles.size(), path);
    return addresses;
}

void ArtBundles::Unregister(const std::vector<std::string>& addresses) {
    for (const std::string& address : addresses) Addressables::Instance().Unregister(address);
}

}  // namespace bluegray::store
