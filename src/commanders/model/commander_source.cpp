/*
 * Builds the picture, text and progress counter for each way of obtaining a commander. Nothing is
 * cached: the getters ask the ports, the atlas or the game state afresh, so two calls can give
 * different answers. In each class GetSourceImage looks up whatever GetSourceImageName returns, so
 * a change to the name also changes the picture. Texts start from a localized term whose
 * placeholders are filled by plain replacement.
 */
#include "commanders/model/commander_source.hpp"

#include <algorithm>

#include "city/ports/city_research_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/ports/buildings_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/items_port.hpp"

namespace bluegray {
namespace {

SpritePtr FromAtlas(SpriteAtlasSource atlas, const std::string& name) {
    // An empty name stands for "no picture" and ends here, before the atlas is asked. A missing
    // helper instance also gives no picture.
    if (name.empty()) return nullptr;
    ResourcesHelper* resources = ResourcesHelper::Instance();
    return resources != nullptr ? resources->CacherOf(atlas).GetSprite(name) : nullptr;
}

std::optional<ItemsPort::CatalogueEntry> CatalogueItem(std::int32_t id) {
    return Ports::Get<ItemsPort>().DescribeItem(id);
}

std::string Counter(std::int64_t have, std::int32_t needed) {
    // The first number is not capped at the second: 70 owned of 50 needed reads "70/50".
    return std::to_string(have) + "/" + std::to_string(needed);
}

}  // namespace

// ---- talent parts

std::string CommanderSourceItem::GetSourceImageName() const {
    const auto item = CatalogueItem(itemID);
    return item ? item->IconSpriteName : std::string();
}

SpritePtr CommanderSourceItem::GetSourceImage() const {
    return FromAtlas(SpriteAtlasSource::UIAtlas, GetSourceImageName());
}

std::string CommanderSourceItem::GetSourceText() const {
    const auto item = CatalogueItem(itemID);
    const std::string text =
        Utils::ReplaceAll(texts::Term("CommanderSourceTextItem"), "{AMOUNT}", std::to_string(neededAmount));
    // The title goes in last, so braces inside a title are not taken for the amount placeholder.
    return Utils::ReplaceAll(text, "{ITEM_NAME}", item ? item->Title : std::string());
}

std::string CommanderSourceItem::GetSourceCountText() const {
    const auto item = CatalogueItem(itemID);
    return item ? Counter(item->Owned, neededAmount) : std::string();
}

// ---- buildings

std::string CommanderSourceBuilding::GetSourceImageName() const {
    // The castle's own pictures are the city's; the commanders screen shows the small fort instead.
    return Utils::ReplaceAll(Ports::Get<CityPort>().BuildingSpriteName(buildingId, requiredLevel), "castle",
                             "fort_small");
}

SpritePtr CommanderSourceBuilding::GetSourceImage() const {
    // The lookup uses the name after the fort replacement, so this atlas has to hold
    // "fort_small_5" and not just "castle_5".
    return FromAtlas(SpriteAtlasSource::CityMapBuildings, GetSourceImageName());
}

std::string CommanderSourceBuilding::GetSourceText() const {
    // The city names pictures of building types only: without one there is no such building.
    if (Ports::Get<CityPort>().BuildingSpriteName(buildingId, requiredLevel).empty()) return {};
    const std::string text = Utils::ReplaceAll(texts::Term("CommanderSourceTextBuilding"), "{BUILDING_NAME}",
                                               Ports::Get<BuildingsPort>().BuildingName(buildingId));
    return Utils::ReplaceAll(text, "{LEVEL}", std::to_string(requiredLevel));
}

std::string CommanderSourceBuilding::GetSourceCountText() const {
    const auto& highest = Game::Instance().m_BuildingsMaxLevel;
    const auto found = highest.find(buildingId);
    // A type missing from the map, or stored with a negative level, counts as 0: with level 5
    // required the counter reads "0/5".
    return Counter(found == highest.end() ? 0 : std::max(0, found->second), requiredLevel);
}

// ---- research

std::string CommanderSourceResearch::GetSourceImageName() const {
    return Ports::Get<CityResearchPort>().ResearchIcon(researchType);
}

SpritePtr CommanderSourceResearch::GetSourceImage() const {
    return FromAtlas(SpriteAtlasSource::UIAtlas, GetSourceImageName());
}

std::string CommanderSourceResearch::GetSourceText() const {
    return Utils::ReplaceAll(texts::Term("CommanderSourceTextResearch"), "{RESEARCH_NAME}",
                             Ports::Get<CityResearchPort>().ResearchName(researchType));
}

std::string CommanderSourceResearch::GetSourceCountText() const {
    return Counter(Ports::Get<CityResearchPort>().CurrentLevel(researchType), requiredLevel);
}

}  // namespace bluegray
