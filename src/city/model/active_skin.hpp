// The castle skin in use (Game.ActiveSkin): building it from the player data's "activeSkin"
// object, switching it after the server accepted a skin, and matching it against a skin item of
// the player's. The marker boost "castleSkin" (bonus 0) stands for a skin other than the default
// look among the active boosts.
//
// Points of attention:
// - Returning to the default look keeps the old SkinItemId and adds no boost, so a match against
//   an item must ask IsDefaultSkin first.
// - ExpireDate is on the server clock; it is not read for a permanent skin.
// Main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray {

class Game;
class ItemCastleSkin;
struct ActiveSkin;

namespace active_skin {

// ActiveSkin(node): the record of an "activeSkin" object, or the default look without one.
ActiveSkin Read(const JsonNode* node);
// ActiveSkin::ChangeSkin: the skin of that item id (looked up among the player's castle skins), or
// the default look without an id.
void ChangeSkin(Game& game, std::optional<std::string> skinItemId);
// ActiveSkin::IsAsItem: the default look matches the default entry only; any other skin the item
// with its id.
bool IsAsItem(const ActiveSkin& skin, const ItemCastleSkin& item);

}  // namespace active_skin
}  // namespace bluegray
