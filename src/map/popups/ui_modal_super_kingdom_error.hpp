// "Super Kingdom Teleport Error": why a teleport into the super kingdom is refused (the castle's
// level, the super-wonder event, an owned super teleport, each with its check or cross) and the
// purchase of the super teleport from the gold store (item "704") to use at once.
//
// Points of attention:
// - When the store does not sell item 704 there is nothing to price or buy: the price and the buy
//   button stay hidden.
// - The marks and the button are set again on every show.
// Main thread only.
#pragma once

#include <memory>

#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class Item;
class Text;

namespace super_kingdom_error {

inline constexpr const char* kSuperTeleportStoreId = "704";

struct Marks {
    bool level = false;      // the castle's level admits the player
    bool event = false;      // the super-wonder event runs
    bool item = false;       // an owned super teleport
    bool buyButton = false;  // none owned, level and event met, and the store sells one
};
Marks Describe(bool levelMet, bool eventActive, std::int64_t superTeleportsOwned, bool sold);
// "mark_check" or "mark_x".
const char* MarkSprite(bool met);

}  // namespace super_kingdom_error

class UIModalSuperKingdomError : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Super Kingdom Teleport Error";

    Weak<Button> _button;
    Weak<Image> _levelStatusIcon, _eventStatusIcon, _itemStatusIcon;
    Weak<Text> _priceLabel;
    std::shared_ptr<Item> _superTeleportItem;

    void OnShow() override;
    void Purchase();
    static SceneObject* Build(SceneObject& parent);
};

}  // namespace bluegray
