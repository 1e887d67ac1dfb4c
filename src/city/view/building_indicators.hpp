// The controller's operations that mark the city's buildings and lead the player to them: the
// indicator badges of the prison camp, embassy, hospital, barracks and hall of war, the upgrade
// arrow of every building that can go up a level now, the highlight of a building of a type (or of
// a free tile for it), the build and upgrade guides, the highest level of a type and the sprite
// name of a building at a level.
//
// Points of attention:
// - They walk the tiles 0 to 52 and read the buildings the controller holds per tile; each does
//   nothing while there is no city view.
// - Sprite names are the kind's own string id and a level stage ("_1" below 5 up to "_6" above 20).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class Building;
class Image;
class SpriteAtlasCacher;

namespace building_indicators {

void SetPrisonCampIndicator();
void SetGarrisonIndicator();
void SetHospitalIndicatorForInjuredTroops();
void SetBarracksIndicatorForTroopTraining();
// The research badge of the university on the tile (shown while no research runs); nothing when
// the tile has no view.
void SetResearchIndicatorForAvailableResearch(std::int32_t tileId);
void SetRallyIndicator();
void SetUpgradeArrowsForAvailableUpgrade();
bool BuildingsMaxLevelReached();
// The tile HighlightBuilding and GuideBuildingUpgrade choose for the type and level; -1 when no
// building of the type stands.
std::int32_t ChooseBuildingTile(std::int32_t buildingType, std::int32_t maxLevel);
void HighlightBuilding(std::int32_t buildingType, std::int32_t maxLevel);
void GuideBuildingUpgrade(std::int32_t buildingType, std::int32_t maxLevel);
std::int32_t GetMaxLevelBuilding(std::int32_t buildingType);
std::string GetBuildingSpriteName(std::int32_t buildingType, std::int32_t level);
std::string GetBuildingSpriteName(const Building& building);
// The building's picture of its level alone, without a castle skin (the client's own name): the
// lower-case string id and the stage of the level, "_1" below 5 up to "_6" above 20; Emberfall
// goes on with "_7" from 22 (the castle "_8" at 25) and has no picture ("_empty") above 25.
std::string GetBuildingLevelSpriteName(const Building& building);
// The building's picture on the image from the city-map buildings atlas: the sprite of
// GetBuildingSpriteName, or for a castle whose skin picture the atlas lacks the level's picture.
// A skin's sprite name is made from the server's item data, so it is taken only as the atlas holds
// it: until the atlas has loaded the picture is drawn as the level picture's name. An image left
// without a picture is not drawn.
void PutBuildingPicture(Image* image, SpriteAtlasCacher& atlas, const Building& building);

bool IsResearchInProgress();
// The reinforcements the player's embassy holds (none until the marches subsystem keeps them).
std::int32_t ReceivedReinforcements();

}  // namespace building_indicators
}  // namespace bluegray
