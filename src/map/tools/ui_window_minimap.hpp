// "MiniMap Window": a kingdom's wonders on a fixed picture. Its markers stand where the layout put
// them; each show asks the server for the kingdom's wonders and fills the markers by index (the
// list sorted by type id), and places the pin of the player's city when the city lies in that
// kingdom and within the wonders' area. A marker's tap moves the map to its wonder, the pin's to
// the city.
//
// Points of attention:
// - A marker that has never been filled shows its picture alone, without texts; markers beyond the
//   list keep what they showed.
// - The occupant's acronym and name come from the server and are escaped before they meet the
//   description's colour markup.
// - A kingdom number of 0 sends no request.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hud/ports/hud_map_tools.hpp"
#include "model/state/map_tools_records.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class RectTransform;
class Text;

class UIMiniMapWonderListing final : public Component {
  public:
    static constexpr const char* _descriptionFormat = "<color=#{0}><{1}> {2}</color>";
    static constexpr const char* _descriptionFormat2 = "<color=#{0}>{1}</color>";

    Weak<Text> _name;
    Weak<Text> _description;
    Weak<Button> _button;
    // The marker's plate and its tap area: hidden and dead until a wonder fills the marker.
    Weak<SceneObject> _plate;
    Weak<Image> _hitArea;
    Weak<SceneObject> _wonder;
    Weak<SceneObject> _superWonder;
    Weak<SceneObject> _miniWonder;

    void Set(std::shared_ptr<MiniMapWonder> wonder, std::int32_t displayKingdomID);
    void OnTap();
    const std::shared_ptr<MiniMapWonder>& Wonder() const { return _shown; }

  private:
    std::shared_ptr<MiniMapWonder> _shown;
    std::int32_t _displayKingdomID = 0;
};

class UIMiniMapPlayerPosition final : public Component {
  public:
    Weak<Button> _myLocationPin;
    Weak<RectTransform> _minimapRect;
    Weak<RectTransform> _pinRect;

    void Set();
    void PlayerInsideMiniWondersCircle(std::int32_t displayKingdomId, float maxX, float maxY);
    void GoToPlayerPosition();
    Vector2 MinimapPlayerPos() const { return _minimapPlayerPos; }

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    Vector2 _minimapPlayerPos;
    bool _isSuperWonder = false;
};

class UIWindowMiniMap final : public SimpleTweenScreen, public UIWindowMiniMapSetup {
  public:
    static constexpr const char* kScreenName = "MiniMap Window";

    Weak<UIMiniMapPlayerPosition> _playerPinHelper;
    Weak<SceneObject> _wonderMapParent;
    Weak<Text> _title;
    Weak<Button> _close;

    static SceneObject* Build(SceneObject& parent);

    void SetKingdomId(std::int32_t kingdomId) override { _displayKingdomID = kingdomId; }
    std::int32_t DisplayKingdomID() const { return _displayKingdomID; }
    void Set();
    void SetWonders();
    std::vector<UIMiniMapWonderListing*> Markers() const;

  protected:
    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;

  private:
    std::int32_t _displayKingdomID = 0;
};

}  // namespace bluegray
