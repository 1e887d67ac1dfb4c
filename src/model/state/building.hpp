// A building placed on a city tile as the game model holds it: its kind (the building type id,
// 1 castle to 17 hall of war), its level and its tile. The city subsystem makes one object per
// building kind with its names, descriptions and produced resource; this base answers what a game
// without the city knows of a building: its type id and empty texts. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class Building {
  public:
    // An object on no tile (-1), of no kind.
    Building() = default;
    Building(std::int32_t type, std::int32_t tile) : _tile(tile), _type(type) {}
    Building(const Building&) = default;
    Building& operator=(const Building&) = default;
    virtual ~Building() = default;

    std::int32_t Level() const { return _level; }
    void Level(std::int32_t level) { _level = level; }
    // The city tile it stands on; -1 for an object that is not placed.
    std::int32_t Tile() const { return _tile; }

    virtual bool IsResourceType() const { return false; }
    // The resource type id it produces (1 stone to 5 silver); 0 for kinds without one.
    virtual std::int32_t ResourceType() const { return 0; }
    virtual std::int32_t Type() const { return _type; }
    // Looked up in the current language on every read.
    virtual std::string Name() const { return {}; }
    virtual std::string LongDescription() const { return {}; }
    virtual std::string HelpTip() const { return {}; }
    virtual std::string StringId() const { return {}; }

  protected:
    std::int32_t _level = 0;
    std::int32_t _tile = -1;
    std::int32_t _type = 0;
};

}  // namespace bluegray
