// One live tile of the kingdom view: what it shows (a map object of the cache, or terrain), its
// look, kind and name, its labels, flags, shields and indicators, the figures and art it spawns
// from the named pools, its tint, the screen a tap on it opens, and the short highlight of a tap.
//
// Points of attention:
// - Every fill passes through SetTile, whose ResetTile clears labels, flags, shields, figures and
//   the castle skin effect before the fill adds its own.
// - A castle fill waits (frame by frame) for the game model; each fill takes a new generation, and
//   a castle fill that finishes after a newer fill of the tile does nothing.
// - The picture is drawn as its colour (the look's ground times the tint) until art exists.
// - Texts from the server (names, alliance tags) are shown as plain text, never as rich text.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/view/tile_looks.hpp"
#include "model/state/grid_vector.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class BoxCollider;
class UIModalButton;
class MapCacheResource;
class CastleCacheResource;
class GatherPointCacheResource;
class GatheringCacheResource;
class MonsterCacheResource;
class MonsterFortCacheResource;
class WonderCacheResource;
class WagonCacheResource;
class ResourceCenterCacheResource;

class WorldTile : public Component {
  public:
    using TileType = tile_looks::TileType;
    using TileSpriteType = tile_looks::TileSpriteType;
    using LootStatus = tile_looks::LootStatus;

    static constexpr const char* kTag = "KingdomTile";
    static constexpr const char* kMonsterPool = "MonsterTileFX";
    static constexpr const char* wonderPool = "wonderFXPool";
    static constexpr const char* fourthOfJulyPool = "fourthOfJulyFXPool";
    static constexpr const char* kShineId = "TileShine";
    static constexpr Color otherKingdomTintColor{0.4f, 0.4f, 0.4f, 1};
    // The gather marker's pulse: from its rest scale 1 up by a fifth and back.
    static constexpr float kGatherPulseScale = 1.2f;
    // The wonder art's size and place on its tile, by kind of wonder.
    struct WonderArtFrame {
        Vector2 size;
        Vector2 position;
    };
    static constexpr WonderArtFrame kMainWonderFrame{{1700, 911}, {-25, 41}};
    static constexpr WonderArtFrame kMiniWonderFrame{{680, 680}, {0, 52}};
    static constexpr WonderArtFrame kAvABuildingFrame{{550, 550}, {0, 52}};
    static constexpr WonderArtFrame kSmallBuildingFrame{{372, 302}, {0, 0}};
    static WonderArtFrame WonderArtFrameOf(const WonderCacheResource& wonder, bool brv);

    // ---- parts, set by the view builder ----
    Weak<Image> sprite;
    Weak<BoxCollider> touchCollider;
    Weak<UIModalButton> modalButton;
    Weak<::bluegray::Text> descriptiveLabel;
    Weak<Image> descriptiveBackground;
    Weak<::bluegray::Text> levelLabel;
    Weak<Image> levelBackground;
    Weak<Image> gatherIndicator;
    Weak<Image> castleShield;
    Weak<Image> arenaShield;
    Weak<Image> sideFlag;
    Weak<Image> countryFlag;
    Weak<Image> wonderTitle;
    Weak<Image> landmarkOverlay;
    Weak<SceneObject> fire;
    Weak<SceneObject> smoke;
    Weak<SceneObject> lava;
    Weak<SceneObject> lavaWarning;
    Weak<SceneObject> monsterHolder;
    Weak<SceneObject> wonderHolder;
    Weak<SceneObject> castleSkinHolder;
    Weak<SceneObject> landmarkFX;
    // The templates of the figure, the wonder art and the castle skin effect.
    Weak<SceneObject> monsterTemplate;
    Weak<SceneObject> wonderTemplate;
    Weak<SceneObject> castleSkinTemplate;
    // The holder of the tile's labels when they are drawn in a layer of their own.
    Weak<RectTransform> labels;

    // ---- state ----
    std::shared_ptr<MapCacheResource> cacheResource;
    std::optional<std::uint32_t> LandmarkAreaID;
    bool isClickable = true;
    std::string localizedName;
    std::vector<std::string> titlesSprites;
    int currentDisplayedTitle = 0;
    double lastTitleUpdatedTime = -1;

    // ---- fills ----
    void SetCastleResource(std::shared_ptr<CastleCacheResource> castle);
    void SetGatherPointResource(std::shared_ptr<GatherPointCacheResource> point);
    void SetGatheringResource(std::shared_ptr<GatheringCacheResource> gathering);
    void SetMonumentResource(std::shared_ptr<MapCacheResource> object, std::uint64_t monumentId);
    void SetMonsterResource(std::shared_ptr<MonsterCacheResource> monster);
    void SetMonsterFortResource(std::shared_ptr<MonsterFortCacheResource> fort);
    void SetWonderResource(std::shared_ptr<WonderCacheResource> wonder);
    void SetWagonResource(std::shared_ptr<WagonCacheResource> wagon);
    void SetResourceCenter(std::shared_ptr<ResourceCenterCacheResource> centre);
    void SetTerrainTile(GridVector position, TileSpriteType look);

    // The common way every tile is given a look (outlander: the castle of another kingdom's event).
    void SetTile(GridVector position, TileSpriteType look, std::int32_t level, bool outlander);
    void SetWonderTile(const WonderCacheResource& wonder, TileSpriteType look, std::int32_t level,
                       bool outlander);
    void ResetTile(std::int32_t realKingdom, bool isSuperKingdom);

    // ---- display ----
    void SetDisplayData(TileSpriteType look, int depth, bool outlander);
    void SetSuperWonderTile(TileSpriteType look, int depth, bool insideArena, bool outlander);
    void SetDescriptiveLabel(bool on, const std::string& text = {});
    void SetDescriptiveLabelColor(Color color);
    void SetLevelLabel(bool on, const std::string& text = {});
    void SetWonderTitle(const std::optional<std::vector<std::string>>& names);
    void SetCountryFlag(const std::string& code, bool visible);
    void SetPlayerSideFlag(std::int32_t side, bool visible);
    void SetShield(bool on);
    void SetPlayerInArenaShield(bool on);
    void SetWonderShield(bool on);
    void SetFire(bool on);
    void SetSmoke(bool on);
    void SetGatherIndicator(bool show, bool allianceMarch, bool ownMarch);
    void SetBoxColliderState(bool on);
    void SetLootableTile(LootStatus status);
    void TintTile(Color color);
    void SetupAsInactiveKingdom(bool darken) { TintTile(darken ? otherKingdomTintColor : Color::White()); }
    void HighlightLandmarkInfluence(TileSpriteType look, std::optional<std::uint32_t> id);

    // ---- effects ----
    SceneObject* AddMonsterTileFX();
    bool DespawnMonsterTileFX();
    void SetMonster(bool on, std::int32_t type, const std::string& name, std::int32_t level,
                    bool superKingdom);
    void SetFort(bool on, const std::string& name, std::int32_t level, std::int32_t typeId);
    void SetMonument(std::uint64_t monumentId);
    void SetWonderSpriteAndFX(const WonderCacheResource& wonder);
    void SetWonderFXOff();
    void SetCastleSkinFX(bool show);
    void SetLandmarkFX(TileSpriteType look);
    void SetLandmarkFXOff();
    void SetLava(bool on);
    void SetLavaWarningFX(bool on);
    // Completes every running highlight, then blinks `times` times.
    void HighlightTile(int times);

    // ---- reads ----
    void SetGridPosition(GridVector position) { coordinates_ = position; }
    // The tile (and its labels) at a position of the container, in view units.
    void SetViewPosition(Vector2 position);
    GridVector GetGridPosition() const { return coordinates_; }
    std::int32_t GetLevel() const { return level_; }
    TileSpriteType GetTileSpriteType() const { return tileSpriteType_; }
    const std::string& GetSpriteName() const { return spriteName_; }
    const std::string& GetAtlas() const { return atlas_; }
    TileType GetTileType() const { return tileType_; }
    const std::string& GetTileDisplayLocalizedNameString() const { return localizedName; }
    Color Tint() const { return tint_; }
    SceneObject* MonsterFigure() const { return monsterFX_.Get(); }
    SceneObject* WonderArt() const { return wonderFX_.Get(); }
    SceneObject* CastleSkinEffect() const { return skinFX_.Get(); }
    // The generation of the tile's last fill.
    std::uint64_t FillGeneration() const { return generation_; }
    bool IsTerrain() const { return tileType_ == TileType::Terrain; }
    bool IsKingdom() const { return tileType_ == TileType::Castle; }

  protected:
    void Update() override;

  private:
    Routine ISetCastle(std::shared_ptr<CastleCacheResource> castle, std::uint64_t generation);
    void ApplyCastle(const std::shared_ptr<CastleCacheResource>& castle);
    void ApplySprite();
    void SetTapTarget(const std::string& screen);
    std::uint64_t NextGeneration() { return ++generation_; }

    GridVector coordinates_{};
    std::int32_t level_ = 0;
    TileSpriteType tileSpriteType_ = TileSpriteType::None;
    std::string spriteName_;
    std::string atlas_{tile_looks::kMapAtlas};
    TileType tileType_ = TileType::Terrain;
    Color tint_ = Color::White();
    int depth_ = 0;
    std::uint64_t generation_ = 0;
    Weak<SceneObject> monsterFX_;
    Weak<SceneObject> wonderFX_;
    Weak<SceneObject> skinFX_;
};

}  // namespace bluegray
