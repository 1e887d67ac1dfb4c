// The parts of the initial data (the login's player object and the post-init message) that the
// model's own rows prepare and hand to a subsystem that is not built yet: the chapter book, the
// profile, the VIP state, the subscriptions and perks, the tavern, the attribution check and the
// conversion path. The loaders name each part by its GameDataPart and hand it over with its JSON
// node (none for a part that is only a signal). A built domain reads the keys it owns through
// LoginDataReaders (login_data_readers.hpp) instead, at their places in the loaders' order.
//
// Points of attention:
// - A part has one reader: a second Set for a part that has one is refused and logged.
// - A part without a reader is skipped; that is logged once per part and process, so a missing
//   subsystem shows in the log without flooding it.
// - The node lives only for the call; a reader that keeps data copies what it needs.
// - Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/json/json.hpp"

namespace bluegray {

enum class GameDataPart : std::size_t {
    // The player object, in the loader's order.
    UpdateChapterBookTasks,
    UpdateChapters,
    UpdateCurrentChapterAllTasksCounters,
    Booster,
    VipState,
    UpdateVipInterface,
    AttributionCheckDay,
    ProfileCastleLevel,
    ClearPerks,
    Subscription,
    AddPerk,
    TavernState,
    // The post-init message.
    ConversionPathStep,
    Count
};

// The operation a part stands for, as the log names it ("GameManager.SetUpgradeTimer", ...).
std::string_view GameDataPartName(GameDataPart part);

class GameDataReaders {
  public:
    using Reader = std::function<void(const JsonNode& node)>;

    static GameDataReaders& Instance();

    // False, and nothing changes, when the part already has a reader.
    bool Set(GameDataPart part, Reader reader);
    void Clear(GameDataPart part);
    bool Has(GameDataPart part) const;

    // Hands the node to the part's reader (JSON null for a signal).
    void Read(GameDataPart part, const JsonNode& node) const;
    void Read(GameDataPart part) const;

  private:
    std::array<Reader, static_cast<std::size_t>(GameDataPart::Count)> readers_;
    mutable std::array<bool, static_cast<std::size_t>(GameDataPart::Count)> reported_{};
};

}  // namespace bluegray
