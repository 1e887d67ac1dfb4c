// How a commander the player does not own yet is obtained, with the picture, text and progress
// counter the commanders screen shows for it: by collecting its first talent's part items, by
// raising a building, or by finishing a research. The texts are ready for display, in the current
// language. Main thread only.
//
// Points of attention:
// - The item, the building and the research are read through the item catalogue, the city and
//   the research table at each call, so the counters follow the player's progress.
// - A building source's picture shows the small fort where the building's picture is the castle's
//   ("castle_5" becomes "fort_small_5").
// - Unknown items and building types give no picture and empty texts, never a placeholder.
#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/assets.hpp"

namespace bluegray {

class CommanderSource {
  public:
    virtual ~CommanderSource() = default;
    // The picture from its atlas; none for the base and for a picture the atlas lacks.
    virtual SpritePtr GetSourceImage() const { return nullptr; }
    virtual std::string GetSourceText() const { return {}; }
    virtual std::string GetSourceCountText() const { return {}; }
    // The sprite name GetSourceImage looks up; empty for none.
    virtual std::string GetSourceImageName() const { return {}; }
};

// Collect the talent-part items of the commander's first talent.
class CommanderSourceItem final : public CommanderSource {
  public:
    CommanderSourceItem(std::int32_t itemID, std::int32_t neededAmount)
        : itemID(itemID), neededAmount(neededAmount) {}
    SpritePtr GetSourceImage() const override;
    std::string GetSourceText() const override;
    // "owned/needed", e.g. 35/50; empty when the catalogue has no such item.
    std::string GetSourceCountText() const override;
    std::string GetSourceImageName() const override;

    std::int32_t itemID = 0;
    std::int32_t neededAmount = 0;
};

// Raise a building of a type to a level.
class CommanderSourceBuilding final : public CommanderSource {
  public:
    CommanderSourceBuilding(std::int32_t buildingId, std::int32_t requiredLevel)
        : buildingId(buildingId), requiredLevel(requiredLevel) {}
    SpritePtr GetSourceImage() const override;
    // Empty when no building of that type exists.
    std::string GetSourceText() const override;
    // The player's highest level of that type, "/", the level required.
    std::string GetSourceCountText() const override;
    std::string GetSourceImageName() const override;

    std::int32_t buildingId = 0;
    std::int32_t requiredLevel = 0;
};

// Finish a research to a level.
class CommanderSourceResearch final : public CommanderSource {
  public:
    CommanderSourceResearch(std::int32_t researchType, std::int32_t requiredLevel)
        : researchType(researchType), requiredLevel(requiredLevel) {}
    SpritePtr GetSourceImage() const override;
    std::string GetSourceText() const override;
    // The player's current level of the research, "/", the level required.
    std::string GetSourceCountText() const override;
    std::string GetSourceImageName() const override;

    std::int32_t researchType = 0;  // a ResearchTypes::Type value
    std::int32_t requiredLevel = 0;
};

}  // namespace bluegray
