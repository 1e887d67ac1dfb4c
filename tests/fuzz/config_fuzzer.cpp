// libFuzzer target: damaged configuration documents through the decoder, the tolerant JSON readers
// and the configuration table loader. Built by the fuzz preset, run by scripts/fuzz and scripts/test
// on the seed corpus in tests/fuzz/corpus/config (a small valid configuration and damaged copies).
//
// The input is the document's text. What may fail, fails as its reader says: the tolerant readers
// and the loader never raise; the conversions raise only the errors they name. Anything else (an
// other exception, a sanitizer report, a leak) is a finding.
#include "foundation/json/argument_error.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/config_document.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/game_config_loader.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "platform/json/json_decoder.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace bluegray;

namespace {

// The conversions' own errors: bad text, a value out of range, an argument they cannot read.
template <typename Convert>
void Converting(Convert convert) {
    try {
        (void)convert();
    } catch (const std::runtime_error&) {  // FormatError, std::overflow_error, ToUInt64's refusal
    } catch (const ArgumentError&) {
    }
}

// One of the conversions, the `which`th: each node takes the next one, so a document tries them all
// without paying for every failed conversion of every node (a raised error is the dear part).
void Convert(const ConvertJson::Arg& arg, std::size_t which) {
    switch (which % 14) {
        case 0:
            return Converting([&] { return ConvertJson::ToDouble(arg); });
        case 1:
            return Converting([&] { return ConvertJson::ToFloat(arg); });
        case 2:
            return Converting([&] { return ConvertJson::ToInt32(arg); });
        case 3:
            return Converting([&] { return ConvertJson::ToInt64(arg); });
        case 4:
            return Converting([&] { return ConvertJson::ToInt16(arg); });
        case 5:
            return Converting([&] { return ConvertJson::ToUInt32(arg); });
        case 6:
            return Converting([&] { return ConvertJson::ToUInt16(arg); });
        case 7:
            return Converting([&] { return ConvertJson::ToUInt64(arg); });
        case 8:
            return Converting([&] { return ConvertJson::To_UInt64(arg); });
        case 9:
            return Converting([&] { return ConvertJson::ToByte(arg); });
        case 10:
            return Converting([&] { return ConvertJson::ToBoolean(arg); });
        case 11:
            (void)ConvertJson::ToString(arg);
            return;
        case 12:
            (void)ConvertJson::HasChildNodes(arg);
            return;
        default:
            (void)ConvertJson::HasEmptyValue(arg);
            return;
    }
}

// One of the tolerant reads the domains' table readers make, the `which`th, and the look-ups.
void ReadTolerantly(const JsonNode& node, std::size_t which) {
    switch (which % 8) {
        case 0:
            (void)tolerant_json::Int(&node);
            break;
        case 1:
            (void)tolerant_json::UInt(&node);
            break;
        case 2:
            (void)tolerant_json::Byte(&node);
            break;
        case 3:
            (void)tolerant_json::UInt16(&node);
            break;
        case 4:
            (void)tolerant_json::Float(&node);
            break;
        case 5:
            (void)tolerant_json::Double(&node);
            break;
        case 6:
            (void)tolerant_json::Text(&node);
            break;
        default:
            (void)tolerant_json::Bool(&node);
            break;
    }
    (void)tolerant_json::Member(node, "id");
    (void)tolerant_json::Element(&node, 0);
    (void)DictionaryExtensions::GetValue(node, "levels");
}

// Each node of the tree, and each member name as the key readers take it. Every `stride`th of them
// takes the next read in turn: a failed conversion raises, the dear part of a read, so a large
// document is sampled rather than read whole, and a change to it moves which nodes are read.
// Two trees alike member for member, where a number that is not a number (the parser reads
// "0e400" and its like as NaN) matches another such number, as both readers then agree.
bool SameTree(const JsonNode& a, const JsonNode& b) {
    if (a.is_double() && b.is_double() && std::isnan(a.get_double()) && std::isnan(b.get_double()))
        return true;
    if (a.kind() != b.kind()) return false;
    if (const JsonArray* left = a.if_array()) {
        const JsonArray& right = b.get_array();
        if (left->size() != right.size()) return false;
        for (std::size_t i = 0; i < left->size(); ++i)
            if (!SameTree((*left)[i], right[i])) return false;
        return true;
    }
    if (const JsonObject* left = a.if_object()) {
        const JsonObject& right = b.get_object();
        if (left->size() != right.size()) return false;
        for (auto l = left->begin(), r = right.begin(); l != left->end(); ++l, ++r)
            if (l->key() != r->key() || !SameTree(l->value(), r->value())) return false;
        return true;
    }
    return a == b;
}

void Walk(const JsonNode& root, std::size_t stride) {
    std::vector<const JsonNode*> pending{&root};
    std::size_t index = 0, turn = 0;
    while (!pending.empty()) {
        const JsonNode* node = pending.back();
        pending.pop_back();
        if (index++ % stride == 0) {
            ReadTolerantly(*node, turn);
            Convert(*node, turn++);
        }
        if (const auto* object = node->if_object()) {
            for (const auto& [key, value] : *object) {
                if (index++ % stride == 0) {
                    if (turn % 2 == 0) {
                        (void)tolerant_json::KeyInt(key);
                    } else {
                        Convert(std::string_view(key), turn / 2);
                    }
                    ++turn;
                }
                if (tolerant_json::Member(node, key) == nullptr) std::abort();  // a present member is found
                pending.push_back(&value);
            }
        } else if (const auto* array = node->if_array()) {
            if (tolerant_json::Element(node, array->size()) != nullptr) std::abort();  // past the end
            for (const auto& value : *array) pending.push_back(&value);
        }
    }
}

// What the loader is given: the game model, the main-scene controller's hooks, and an empty local
// settings store.
struct LoaderInputs {
    LoaderInputs() {
        controller.SetIsWarFrenzyOn = [](bool) {};
        controller.SetEventTheme = [](std::int32_t) {};
        controller.SetSocialLinks = [](auto) {};
        controller.SetTroops = [](auto) {};
        controller.GoogleConnectCheckedThisSession = [] { return false; };
        controller.SetGoogleConnectCheckedThisSession = [] {};
        controller.StartForcedGooglePlaySignIn = [] {};
        controller.GetGameProducts = [] {};
    }
    testing::TempDir dir;
    Settings settings{dir / "settings.db"};
    GameConfigLoader::Controller controller;
    Game game;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every damaged key is logged; at tens of thousands of documents a second that is only noise.
    log::SetLevel("off");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static LoaderInputs inputs;
    static JsonDecoder decoder;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    boost::system::error_code ec;
    const JsonNode tree = decoder.Decode(text, ec);
    // The document the client keeps refuses exactly the texts a decode refuses.
    boost::system::error_code documentError;
    const ConfigDocument document = ConfigDocument::FromText(std::string(text), documentError);
    if (documentError != ec) std::abort();
    if (ec) return 0;
    if (!SameTree(document.ToNode(), tree)) std::abort();
    // A stride that grows with the text: a document of one and a half kilobytes takes about 40 reads.
    Walk(tree, 1 + size / 256);

    // Loaded as the client loads it at a login (the model reset, the tables decoded as they are
    // read), then once more as the next login does: a document reads the same each time.
    Game& game = inputs.game;
    game.ResetGameData();
    const std::vector<std::string> failed =
        GameConfigLoader(game, inputs.settings, inputs.controller).LoadDataFromConfig(document);
    game.ResetGameData();
    if (GameConfigLoader(game, inputs.settings, inputs.controller).LoadDataFromConfig(document) != failed)
        std::abort();
    // The crash reporter stand-in keeps what the loader reported; a run would otherwise fill it.
    CrashReporter::Instance().Clear();
    return 0;
}
