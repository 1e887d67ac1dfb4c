// The popups of the items that other windows open: the item-needed popup ("Modal - Get Use Item
// Needed", opened by the teleport and march-recall checks, commander presets and the tavern), which
// says an item is needed and offers to get or use it for gold, and the popup listing the commander
// equipment or supplies a chest gave ("Modal - Item Received"). Both are placed in the main scene
// by the items module's builders. Main thread only.
//
// Points of attention:
// - Each showing replaces the OK action of the earlier one; a close action runs once, at the close
//   of the showing that stored it, and is then forgotten.
// - The gold cost is shown as plain digits.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/engine_object.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class Item;
class ScrollRect;
class Text;

class UIModalGetUseItemNeeded : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = items_screens::GetUseItemNeeded;
    using Action = std::function<void()>;

    Weak<Button> _okButton;
    Weak<Text> _headerLabel;
    Weak<Text> _statementLabel;
    Weak<Image> _okButtonIcon;
    Weak<Text> _okCostLabel;

    // Hides every screen and older modal first.
    static UIModalGetUseItemNeeded* ShowModal(Action okAction, const std::string& text,
                                              std::shared_ptr<Item> item);
    static UIModalGetUseItemNeeded* ShowModalOnTop(Action okAction, const std::string& text,
                                                   std::shared_ptr<Item> item);
    static UIModalGetUseItemNeeded* ShowModalOnTop(Action okAction, Action closeAction,
                                                   const std::string& text, std::shared_ptr<Item> item);

    bool HasCloseAction() const { return static_cast<bool>(_closeAction); }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnDisable() override;

  private:
    void SetValues(Action okAction, const std::string& text, const std::shared_ptr<Item>& item);
    Action _closeAction;
};

// A commander equipment or supply item as the received list shows it.
struct ReceivedCommanderItem {
    std::string Name;
    std::string IconSprite;
    std::string FrameSprite;  // empty: no frame
};

class UIDisplayItemAmount : public Component {
  public:
    Weak<Text> label;
    Weak<Text> amount;
    Weak<Image> icon;
    Weak<Image> iconBackground;

    void SetItem(const ReceivedCommanderItem& item, std::int32_t count);
};

class UIModalItemsReceived : public BaseScreen {
  public:
    static constexpr const char* kScreenName = items_screens::ItemReceived;
    using Lines = std::vector<std::pair<ReceivedCommanderItem, std::int32_t>>;

    Weak<Text> titleLabel;
    Weak<Text> descriptionLabel;
    Weak<ScrollRect> scrollView;
    Weak<SceneObject> itemsGrid;
    std::vector<Weak<UIDisplayItemAmount>> rows;

    static UIModalItemsReceived* ShowEquipment(const Lines& items);
    static UIModalItemsReceived* ShowSupplies(const Lines& items);

    static SceneObject* Build(SceneObject& parent);

  private:
    static UIModalItemsReceived* Show(const Lines& items, const char* title, const char* description);
};

}  // namespace bluegray
