// The land contents of the tile popup ("Map Modals"): the terrain content of an empty tile and the
// war-zone content of a forest tile, from which the player teleports the castle there, and the
// landmark content that names a landmark and its bonus. The rules they follow are plain functions
// here, so that they are tested without a scene.
//
// Points of attention:
// - Each content is reused for every tile: every show sets the visibility and state of each part.
// - A landmark tile whose position matches no landmark of the kingdom keeps the last landmark's
//   texts; before any match the bonus line is hidden rather than showing a bonus of no landmark.
// - The teleport buttons hand over to the marches' pre-checks (MapMarchWindowsPort::StartTeleport).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/state/grid_vector.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Game;
class ScaleButton;
class Text;
struct Landmark;

namespace terrain_popup {

// What decides the terrain content's teleport button.
struct TeleportInputs {
    bool superTarget = false;     // the tile lies in the super kingdom, the castle does not
    bool insideArena = false;     // the tile lies inside the super kingdom's arena
    bool avaKingdom = false;      // the tile lies in a battlefield kingdom
    bool battleStage = false;     // the battlefield is in its battle stage
    bool inStartingZone = false;  // the tile lies in the battlefield's starting zone
    bool inPreview = false;       // the battle's first minutes, while its teleports stay closed
    bool takesPart = false;       // the player is ranked in the battlefield and stands in it
    std::uint32_t allianceTeleports = 0;
    bool onBorder = false;
    bool kingdomDefined = true;
};
struct TeleportView {
    bool enabled = false;
    bool countsSuperTeleport = false;  // the count shown is the super teleport's
    bool showsAllianceTeleports = false;
};
TeleportView DescribeTeleport(const TeleportInputs& inputs);
// The toast of a tap on the disabled teleport button (term keys); empty outside battlefields.
struct DisabledNotice {
    std::string title;
    std::string text;
};
DisabledNotice DescribeDisabledTeleport(const TeleportInputs& inputs);

// The war-zone content's march-speed note: hidden in the super kingdom and within the forest
// radius of a mini wonder of an ordinary kingdom (measured inside the tile's kingdom).
bool MarchSpeedNoteShown(const Game& game, GridVector tile, bool inSuperKingdom);

// The last landmark of the current kingdom at that global position; none without a match.
std::shared_ptr<Landmark> FindLandmark(GridVector position);

// "Bonus: +V% name" of a landmark kind; empty when the kind has no bonus.
std::string LandmarkBonusText(std::uint32_t landmarkId);

// "Teleport (n)".
std::string TeleportCountText(std::int64_t count);

}  // namespace terrain_popup

class UIModalTerrain : public Component {
  public:
    Weak<Text> _title, _coordinates, _landmarkBonus, _teleportsCountLabel, _avaTeleportsCountLabel;
    Weak<SceneObject> _bonusRow;
    Weak<ScaleButton> _teleport;
    Weak<Button> _bookmark;

    static UIModalTerrain& Attach(SceneObject& panel);
    void RefreshView();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnTeleport();
    void OnDisabledTeleport();
    void OpenBookmarkModal();
    terrain_popup::TeleportInputs _inputs;
    // The two bookmark events, followed while the popup is shown.
    Subscription _bookmarksSaved;
    Subscription _bookmarksUpdated;
};

class UIModalWarZone : public Component {
  public:
    Weak<Text> _coordinates, _warning, _marchSpeedInfo, _teleportCount;
    Weak<Button> _cancel, _teleport;

    static UIModalWarZone& Attach(SceneObject& panel);
    void Set();

  protected:
    void OnEnable() override;
};

// The tile bonus line of the older popups: it keeps its display elements hidden. On show it hides
// them at the end of the frame once the player record exists (the elements a layout pass turned on
// that frame go too), or at once without one; on hide it hides them.
class UITileBonusDisplay : public Component {
  public:
    std::vector<Weak<SceneObject>> _displayElements;

    // A hidden "Tile Bonus" row under the panel, with its icon and text as the display elements.
    static UITileBonusDisplay& Attach(SceneObject& panel);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HideElements();
    static Routine HideAtEndOfFrame(Weak<UITileBonusDisplay> self);
};

class UIModalLandmarkTileDetails : public Component {
  public:
    Weak<Text> _title, _bonus;

    static UIModalLandmarkTileDetails& Attach(SceneObject& panel);
    void GetLandmark();

  protected:
    void OnEnable() override;

  private:
    std::shared_ptr<Landmark> _landmark;
};

}  // namespace bluegray
