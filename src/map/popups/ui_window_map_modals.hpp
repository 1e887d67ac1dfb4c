// The tile popup ("Map Modals"): on each show it reads the tile the player tapped last, picks the
// popup content for the tile's kind, creates that content from its template the first time and
// shows it; hiding the popup deactivates every content it has made. The labelled info row that the
// map popups use (UIComponentModalInfo) lives here too. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "map/view/tile_looks.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class MapCacheResource;
class Text;
class WorldTile;

class UIWindowMapModals : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Map Modals";

    enum class ModalContentType : int {
        None = -1,
        Gather = 0,
        Wonder = 1,
        MiniWonder = 2,
        WarZone = 3,
        Terrain = 4,
        Monster = 5,
        Castle = 6,
        Landmark = 7,
        ResourceCenter = 8,
    };

    Weak<SceneObject> _modalHolder;
    Weak<SceneObject> _gather, _wonder, _miniWonder, _warZone, _terrain, _monster, _newCastle, _landmark;
    ModalContentType _contentType = ModalContentType::None;
    std::shared_ptr<MapCacheResource> _mapCacheResource;
    std::map<ModalContentType, Weak<SceneObject>> _modalTypes;

    void OnShow() override;
    void OnHide() override;

    // The popup kind of a tile of `kind` holding `object` (a wonder tile needs a wonder object).
    static ModalContentType GetModalType(tile_looks::TileType kind, const MapCacheResource* object);
    ModalContentType GetModalType(const WorldTile& tile) const;
    // Shows the content of _contentType, creating it from its template the first time.
    void InstantiateOrEnable();
    // The template of _contentType, or none.
    SceneObject* GetModalType() const;
    // The name a created content gets: the kind's own name ("Castle", "ResourceCenter").
    static const char* ContentName(ModalContentType type);
    // The kinds whose content is the common coordinates row and gather button (UIMapModalActions).
    static bool HasCommonActions(ModalContentType type);

    static SceneObject* Build(SceneObject& parent);

    // Closes the popup at the end of this frame, or once its opening is over.
    void CloseOnceShown();

  private:
    // Closes the popup once its opening is over (a hide asked for while it opens would be lost).
    static Routine CloseWhenShown(Weak<UIWindowMapModals> self);
    // The tile popup's shown or created content objects, by kind.
    SceneObject* Content(ModalContentType type) const;
};

// One labelled row of a map popup: a label, a value, an icon and an optional button.
class UIComponentModalInfo : public Component {
  public:
    Weak<Text> _name;
    Weak<Text> _amount;
    Weak<Image> _icon;
    Weak<Button> _button;

    void Set(const std::string& amount);
    // A literal is a value text too (it would otherwise take the status form below).
    void Set(const char* amount) { Set(std::string(amount)); }
    void SetName(const std::string& name);
    // Wraps the current value text (not the label) in a colour tag; `hex` has no leading "#".
    void SetNameColor(const std::string& hex);
    // The button is interactable only with an action, which becomes its only listener.
    void SetAction(std::function<void()> action);
    // The status form: the value hidden, an icon that shows a sprite turns into a check or a cross.
    void Set(bool status);
};

}  // namespace bluegray
