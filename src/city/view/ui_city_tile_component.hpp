// One city tile: what stands on it (nothing, a building under construction, or a finished building
// with its name, level, picture, animation, scaffold and the castle's flag), its indicator badge and
// upgrade arrow, and the tap that opens the build menu, the building's window or the rally window.
// The building operations and pushes drive it through SetBuildingTile and SetTileEmpty.
//
// Points of attention:
// - The tile number is the place of the tile's object among GameManager::cityTiles; an object that
//   is not one of the city's tiles ignores SetTileEmpty.
// - A tile under construction already holds its future building, so a tap opens that building's
//   window like a finished one.
// - Sprite names are made from the building kind's own string id; the pictures come only from the
//   loaded atlases (a name the atlas lacks leaves the picture empty).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "city/view/scaffolding.hpp"
#include "foundation/text/player_side.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Building;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
class UIImageAnimator;

class UICityTileComponent final : public Component, public ScaffoldingTile {
  public:
    enum class TileType { Urban = 0, Rural = 1, Walls = 2 };
    enum class TilePriority : std::int32_t { Prebuilt = -1 };  // then Priority0 (0) to Priority24 (24)

    // --- scene references (set by the city view's builder)
    Weak<SceneObject> _detailsHolder;
    Weak<SceneObject> _fortSkinFx;
    // Builds the castle skin's fireworks under the effect holder; unset: none.
    std::function<SceneObject*(SceneObject& parent)> _fortFireworksPrefab;
    Weak<SceneObject> _watchtowerFx;
    Weak<CanvasGroup> _infoCanvasGroup;
    Weak<SceneObject> _levelHolder;
    Weak<SceneObject> _guideHolder;
    Weak<SceneObject> _highlightTileHolder;
    Weak<Button> _button;
    Weak<Text> _buildingName;
    Weak<Text> _buildingLevel;
    Weak<Image> _buildingImage;
    Weak<Image> _levelBg;
    Weak<Image> _upgradeLevelBg;
    Weak<Image> _notification;
    Weak<UIImageAnimator> _playerFlagAnimator;
    Weak<UIImageAnimator> _buildingAnimator;
    Weak<UIImageAnimator> _buildingScaffold;
    TileType _tileType = TileType::Urban;
    std::int32_t _cityTilePriority = 0;
    Weak<RectTransform> _normalCornersRectTransform;
    Weak<RectTransform> _fortCornersRectTransform;
    Weak<RectTransform> _wallCornersRectTransform;

    // --- state
    bool TileIsEmpty = true;

    std::int32_t CityTilePriority() const { return _cityTilePriority; }
    TileType CityTileType() const { return _tileType; }
    std::int32_t TileId() const { return _tileId; }
    const std::shared_ptr<Building>& ActiveBuilding() const { return _activeBuilding; }
    std::int32_t BuildingTypeId() const { return _buildingTypeId; }
    bool IsUrbanTile() const { return _tileType == TileType::Urban || _tileType == TileType::Walls; }
    // The tile's number among the city's tiles, or -1 while it is none of them.
    std::int32_t FindTileNumber() const;

    void SetBuildingTile(const std::shared_ptr<Building>& building, std::int32_t tileId, bool isFinished,
                         bool force);
    void SetTileEmpty();
    void ResetBuildingState();
    // A finished building's name label written again in the current language.
    void LocalizeBuildingName();

    void OnTileClick();
    void LogOnClick();
    void OpenBuildMenu();
    void OnClickOnBuilding();

    void ShowBuildingSpriteAnimation() override;
    void HideBuildingSpriteAnimation() override;
    bool HasBuildingAnimation() const override;
    // --- ScaffoldingTile
    TileKind GetTileKind() const override;
    bool HasCastle() const override;
    SceneObject& TileObject() override { return Object(); }
    SceneObject* BuildingImage() override;
    // The building's animation frames: every sprite of the animations atlas whose name holds the
    // prefix, in the order of their frame numbers.
    // Waits, frame by frame, for the animations atlas when it is not there yet.
    void SetBuildingSpriteAnimation(const std::string& namePrefix, bool canShowAnimation);
    // One frame later: in the third product the animation chosen again (a busy building's turns on
    // or off), in the others the building's and the scaffold's animators let play.
    void RefreshAnimations();
    void SetBuildingScaffold(bool isActive);
    void SetFreeButton(bool isActive) { SetBuildingScaffold(isActive); }
    void SetCastleFlag(PlayerSide side);
    // The flag's frames: every sprite of the city's flag atlas whose name holds the side's name.
    void SetFlagAnimation(PlayerSide side);
    // In the third product the flag stands lower on the castle.
    void SetFlagPosition();
    // The castle in the player's skin: its picture and, for the Fourth of July, the fireworks.
    void SetFortSkin();
    void SetUpgradeArrow(bool isUpgrade);
    void SetWatchtowerFX(bool isActive);

    void SetHospitalIndicatorForInjuredTroops();
    void SetResearchIndicatorForAvailableResearch();
    void SetBarracksIndicatorForTroopTraining();
    void SetBuildingRallyIndicator();
    void SetPrisonCampIndicator();
    void SetGarrisonIndicator();
    // The badge shown (its sprite name) or empty while hidden.
    std::string IndicatorShown() const;

    // Names show for 3 s after the last call, then fade out.
    void FadeInTileName();
    // The highlight frame for 5 s; a scaled building gets a punch after 0.5 s.
    void HighlightCityTile(bool scaleBuilding);
    void HighlightCityTileOnTutorial();

    // --- the three fixed buildings beside the 53 tiles (special_building_tiles.cpp): each shows its
    // name without a level, takes the tap for itself and may show a badge inviting the player in.
    void SetUrbanMarketBuilding();
    void SetUrbanMarketBuildingButton();
    void SetVipShopBuilding();
    void SetVipShopBuildingButton();
    void SetVeldtrekBuilding();
    // Whether the VIP shop may invite again: never visited, or last visited in another week.
    static bool CanSeeVipShopIndicator();
    // Whether the black market was visited since the device's local midnight: compared as moments,
    // so a day change in any time zone brings the badge back.
    static bool BlackMarketVisitedToday();

    RectTransform* GetRectTransformForTileType() const;
    RectTransform* GetTransformFromCornerObject() const { return GetRectTransformForTileType(); }
    SceneObject* GetButton() const;
    SceneObject* GetGameobject() const { return &Object(); }
    SceneObject* GetGuideArrowHolder() const { return _guideHolder.Get(); }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    RoutineHandle StartRoutineIfActive(Routine routine);
    Routine SetBuildingAnimation();
    Routine WaitForAnimationAtlas(std::string namePrefix, bool canShowAnimation);
    Routine IRefreshAnimations();
    void ApplyBuildingSpriteAnimation(const std::string& namePrefix, bool canShowAnimation);
    Routine FadeRoutine();
    Routine HideHighlightAfter(std::uint64_t generation);
    void ShowIndicator(bool shown, const char* sprite);
    // The common start of a fixed building: a name, no level, no animation, its picture.
    // `nameTerm`: the term key of the name shown.
    void SetSpecialBuilding(const std::string& nameTerm, const std::string& picture);
    // Every earlier tap listener of the tile removed, then `action` as its tap.
    void ReplaceTap(void (UICityTileComponent::*action)());

    std::int32_t _tileId = -1;
    std::int32_t _buildingTypeId = 0;
    std::shared_ptr<Building> _activeBuilding;
    RoutineHandle _fadeTileNameCoroutine;
    RoutineHandle _animationRoutine;
    RoutineHandle _spriteAnimationWait;
    std::uint64_t highlightGeneration_ = 0;
    bool nameShown_ = false;  // the finished building's name is on the tile
};

}  // namespace bluegray
