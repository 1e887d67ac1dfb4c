/*
 * Fills one map tile from a cached map object or from plain terrain. Each fill method first takes
 * a new generation number, stores its record in cacheResource and calls SetTile, which picks the
 * picture, resets what the last object left behind and chooses the tap target; the fill then adds
 * its own labels, flags, figures and effects. That order is binding, because the reset inside
 * SetTile would wipe anything added earlier. Figures, wonder art and skin effects are borrowed
 * from object pools and handed back when no longer wanted. A castle may have to wait for the game
 * model, and the generation number tells it whether the tile was refilled meanwhile.
 */
#include "map/view/world_tile.hpp"

#include <algorithm>
#include <random>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/collection_helpers.hpp"
#include "items/ports/item_events_port.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/definitions/forts_handler.hpp"
#include "map/geometry/map_kingdoms.hpp"
#include "map/geometry/super_kingdom_helper.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "map/view/monster_tile_fx.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/map/map_cells.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/landmark.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/loop/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/object_pool.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"

namespace bluegray {
namespace {

using tile_looks::LookOf;
using TileSpriteType = tile_looks::TileSpriteType;
using TileType = tile_looks::TileType;

// The one identity all tap highlights share, so that a new one completes the last.
constexpr char kTileShineIdentity = 0;

bool Switcher(bool (*is)()) {
    return is();
}
bool TileIsBrv() {
    return Switcher(&ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv);
}
bool TileIsEbf() {
    return Switcher(&ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf);
}

void ShowPart(const Weak<Image>& part, bool on) {
    if (Image* image = part.Get()) image->Object().SetActive(on);
}
void ShowObject(const Weak<SceneObject>& part, bool on) {
    if (SceneObject* object = part.Get()) object->SetActive(on);
}

// The picture's ground until art exists: the look's kind in a colour of its own.
Color TileGround(TileSpriteType look, TileType kind) {
    // The look decides first and the kind is the fallback. Hills2 finds its colour here, while
    // Castle3 has no case, leaves through the default and takes the castle colour from the second
    // switch.
    switch (look) {
        case TileSpriteType::Grass1:
            return {0.42f, 0.6f, 0.3f, 1};
        case TileSpriteType::Grass2:
            return {0.46f, 0.63f, 0.32f, 1};
        case TileSpriteType::Grass3:
            return {0.5f, 0.66f, 0.34f, 1};
        case TileSpriteType::Forest1:
        case TileSpriteType::Forest2:
            return {0.22f, 0.45f, 0.22f, 1};
        case TileSpriteType::Hills1:
        case TileSpriteType::Hills2:
            return {0.6f, 0.6f, 0.38f, 1};
        case TileSpriteType::Swamp1:
            return {0.36f, 0.48f, 0.38f, 1};
        case TileSpriteType::Mountain1:
        case TileSpriteType::Mountain2:
            return {0.56f, 0.56f, 0.56f, 1};
        case TileSpriteType::WarZoneForest1:
        case TileSpriteType::WarZoneForest2:
        case TileSpriteType::WarZoneForest3:
            return {0.14f, 0.32f, 0.16f, 1};
        case TileSpriteType::WonderMargin:
            return {0.48f, 0.6f, 0.36f, 1};
        default:
            break;
    }
    switch (kind) {
        case TileType::Castle:
            return {0.78f, 0.68f, 0.5f, 1};
        case TileType::Resource:
            return {0.72f, 0.58f, 0.32f, 1};
        case TileType::Monster:
            return {0.62f, 0.36f, 0.3f, 1};
        case TileType::Wonder:
            return {0.8f, 0.76f, 0.56f, 1};
        case TileType::Landmark:
            return {0.66f, 0.5f, 0.7f, 1};
        case TileType::ResourceCenter:
            return {0.52f, 0.62f, 0.74f, 1};
        default:
            // The same colour as Grass2, so an unlisted kind passes for grass.
            return {0.46f, 0.63f, 0.32f, 1};
    }
}

// Multiplies channel by channel, so a white tint changes nothing and a darker one darkens: green
// 0.6 under a tint of 0.5 gives 0.3.
Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The result becomes part of a title's sprite name in ApplyCastle, so the spelling, "Palladin"
// included, must match the art. Index 0 is a filler that lets kinds 1 to 17 index the table
// directly; 99 is handled apart, and any other number gives an empty name.
std::string TitleKindName(std::int32_t kind) {
    static const char* const kNames[] = {"",         "King",      "Queen",        "Hand",        "Gladiator",
                                         "Palladin", "Marksman",  "Squire",       "Philosopher", "Architect",
                                         "Buffoon",  "StableBoy", "DonkeyHerder", "Beggar",      "Convict",
                                         "Madman",   "Fool",      "WhippingBoy"};
    if (kind >= 1 && kind <= 17) return kNames[kind];
    if (kind == 99) return "NotAssigned";
    return {};
}

// What a castle fill needs before it can run: ApplyCastle dereferences the user without a check of
// its own.
bool ModelReady() {
    const Game& game = Game::Instance();
    return game.m_User != nullptr && game.m_Kingdoms != nullptr && game.SuperKingdom != nullptr;
}

}  // namespace

// ---- display ----

void WorldTile::ApplySprite() {
    // The place where the stored sprite name, atlas, ground colour and tint reach the picture.
    // Code that changes spriteName_ or atlas_ has to call this afterwards, or the change does not
    // show.
    Image* image = sprite.Get();
    if (image == nullptr) return;
    image->spriteName = spriteName_;
    image->atlasName = atlas_;
    image->color = Multiply(TileGround(tileSpriteType_, tileType_), tint_);
}

// Applies one table row to the tile. Fields the row leaves empty keep the tile's earlier value, so
// after a look without a row the kind, sprite and name are still those of the previous fill.
void WorldTile::SetDisplayData(TileSpriteType look, int depth, bool outlander) {
    isClickable = look != TileSpriteType::WonderMargin;
    const tile_looks::Look& row = LookOf(look);
    if (row.kind) tileType_ = *row.kind;
    if (row.fromObject) {
        // The picture depends on the fort record, so cacheResource must hold the fort before this
        // runs. If it holds something else, the cast gives null and sprite and atlas stay as they
        // were.
        if (look == TileSpriteType::Fort) {
            if (const auto* fort = dynamic_cast<const MonsterFortCacheResource*>(cacheResource.get())) {
                // A guardian stands on plain grass because its animated figure is drawn over the
                // tile.
                spriteName_ = fort->Type == static_cast<std::int32_t>(FortDetails::Type::Guardian)
                                  ? "map_grass_001"
                                  : fort->GetSpriteName();
                // In this one product the sprites with "stpatrick" in their name are taken from
                // the second atlas; everywhere else forts use the first.
                atlas_ = TileIsEbf() && spriteName_.find("stpatrick") != std::string::npos
                             ? std::string(tile_looks::kMapAtlas2)
                             : std::string(tile_looks::kMapAtlas);
            }
        } else if (const auto* centre =
                       dynamic_cast<const ResourceCenterCacheResource*>(cacheResource.get())) {
            spriteName_ = centre->GetMapSpriteName();
            atlas_ = std::string(row.atlas);
        }
    } else if (!row.sprite.empty()) {
        // An outlander's Castle3 becomes "map_castle_003KVK"; rows without the castle flag ignore
        // the outlander argument.
        spriteName_ = std::string(row.sprite) + (row.castle && outlander ? "KVK" : "");
        atlas_ = std::string(row.atlas);
    } else {
        atlas_ = std::string(tile_looks::kMapAtlas);
    }
    if (!row.nameTerm.empty()) localizedName = texts::Term(std::string(row.nameTerm));
    if (!row.clickable) isClickable = false;
    depth_ = depth;
    tileSpriteType_ = look;
    // Comes last because the ground colour is worked out from tileSpriteType_ and tileType_, which
    // must both be the new ones.
    ApplySprite();
}

// The super kingdom and the battlefields draw a tile by where it lies. Forts, and inside the arena
// every look but the war-zone forests, go through the normal table; outside it, terrain turns to
// lava. The forest looks get their special sprite on both sides of the border.
void WorldTile::SetSuperWonderTile(TileSpriteType look, int depth, bool insideArena, bool outlander) {
    if (look == TileSpriteType::Fort || (!tile_looks::IsWarZoneForestLook(look) && insideArena)) {
        SetDisplayData(look, depth, outlander);
        return;
    }
    isClickable = true;
    atlas_ = std::string(TileIsBrv() ? tile_looks::kArenaAtlas : tile_looks::kMapAtlas);
    // Lava has no name and takes no tap. Grass2 outside the arena, for example, shows
    // "map_lava_002" from the arena atlas with the Terrain kind.
    if (const std::string_view lava = tile_looks::LavaSprite(look); !lava.empty()) {
        tileType_ = TileType::Terrain;
        spriteName_ = std::string(lava);
        atlas_ = std::string(tile_looks::kArenaAtlas);
        localizedName.clear();
        isClickable = false;
    } else if (tile_looks::IsWarZoneForestLook(look)) {
        tileType_ = TileType::WonderForest;
        // The number is the distance from the first forest look plus one: WarZoneForest2 is 28, so
        // 28 - 27 + 1 = 2 and the sprite ends in "002".
        const int n = static_cast<int>(look) - static_cast<int>(TileSpriteType::WarZoneForest1) + 1;
        spriteName_ = (TileIsBrv() ? "map_swamp_00" : "map_wonderforest_00") + std::to_string(n);
    }
    depth_ = depth;
    tileSpriteType_ = look;
    ApplySprite();
}

// Text and background are switched together. Hiding leaves the old text in the label, which does
// no harm since showing it again writes the text first.
void WorldTile::SetDescriptiveLabel(bool on, const std::string& text) {
    if (::bluegray::Text* label = descriptiveLabel.Get()) {
        if (on) label->text = text;
        label->Object().SetActive(on);
    }
    ShowPart(descriptiveBackground, on);
}

void WorldTile::SetDescriptiveLabelColor(Color color) {
    if (::bluegray::Text* label = descriptiveLabel.Get()) label->color = color;
}

void WorldTile::SetLevelLabel(bool on, const std::string& text) {
    if (::bluegray::Text* label = levelLabel.Get()) {
        if (on) label->text = text;
        label->Object().SetActive(on);
    }
    ShowPart(levelBackground, on);
}

// No value and an empty list both hide the picture, but they differ in the stored names: an empty
// list replaces them, while no value leaves them. A caller that wants the cycling in Update to
// stop must also clear titlesSprites, as ResetTile does.
void WorldTile::SetWonderTitle(const std::optional<std::vector<std::string>>& names) {
    const bool show = names.has_value() && !names->empty();
    ShowPart(wonderTitle, show);
    if (!names) return;
    titlesSprites = *names;
    currentDisplayedTitle = 0;
    if (Image* title = wonderTitle.Get(); title != nullptr && !titlesSprites.empty())
        title->spriteName = titlesSprites.front();
}

void WorldTile::SetCountryFlag(const std::string& code, bool visible) {
    ShowPart(countryFlag, visible);
    if (Image* flag = countryFlag.Get(); flag != nullptr && visible) flag->spriteName = code;
}

void WorldTile::SetPlayerSideFlag(std::int32_t side, bool visible) {
    // Sides other than 1 and 2 have no flag, so they hide it even when visible is true.
    const bool shown = visible && (side == 1 || side == 2);
    ShowPart(sideFlag, shown);
    if (Image* flag = sideFlag.Get(); flag != nullptr && shown)
        flag->spriteName = side == 1 ? "north001" : "south001";
}

// The state is compared first, so a repeated call with the same value does not touch the object.
void WorldTile::SetShield(bool on) {
    if (Image* shield = castleShield.Get(); shield != nullptr && shield->Object().ActiveSelf() != on)
        shield->Object().SetActive(on);
}

void WorldTile::SetPlayerInArenaShield(bool on) {
    if (Image* shield = arenaShield.Get(); shield != nullptr && shield->Object().ActiveSelf() != on)
        shield->Object().SetActive(on);
}

// The shield is a part of the pooled wonder art, so this does nothing until SetWonderSpriteAndFX
// has brought the art in.
void WorldTile::SetWonderShield(bool on) {
    if (SceneObject* art = wonderFX_.Get()) {
        if (SceneObject* shield = art->Find("Shield"); shield != nullptr && shield->ActiveSelf() != on)
            shield->SetActive(on);
    }
}

void WorldTile::SetFire(bool on) {
    ShowObject(fire, on);
}
void WorldTile::SetSmoke(bool on) {
    ShowObject(smoke, on);
}

void WorldTile::SetGatherIndicator(bool show, bool allianceMarch, bool ownMarch) {
    Image* indicator = gatherIndicator.Get();
    if (indicator == nullptr) return;
    // The old pulse is ended first; otherwise each refill would start one more endless tween on
    // the same marker, and a hidden marker would go on pulsing.
    TweenRunner::Instance().KillTweensOf(indicator);
    indicator->Object().SetActive(show);
    if (!show) return;
    // Own beats alliance: the player's own march also belongs to the alliance, and it shows as the
    // user's.
    indicator->spriteName =
        ownMarch ? "map_gathering_user" : (allianceMarch ? "map_gathering_alliance" : "map_gathering_enemy");
    indicator->atlasName = std::string(tile_looks::kMapAtlas);
    // The marker pulses from its rest scale while it is shown.
    RectTransform* frame = indicator->Object().GetComponent<RectTransform>();
    if (frame == nullptr) return;
    // The pulse that was just stopped may have left the marker at any size, and the new one starts
    // from the current scale, so it is set back to one.
    frame->localScale = Vector3::One();
    Weak<RectTransform> weak(frame);
    auto pulse = TweenTo([weak] { return weak ? weak->localScale : Vector3::One(); },
                         [weak](Vector3 scale) {
                             if (weak) weak->localScale = scale;
                         },
                         Vector3{kGatherPulseScale, kGatherPulseScale, kGatherPulseScale}, 0.8f);
    // -1 loops without end, swinging there and back. The link ends the tween once the frame is
    // gone, and the weak pointer in the accessors covers the time until then.
    pulse->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutSine).SetTarget(indicator).SetLink([weak] {
        return static_cast<bool>(weak);
    });
}

void WorldTile::SetBoxColliderState(bool on) {
    // Switching the collider on has no effect on a tile whose look takes no tap, such as lava or a
    // wonder's margin.
    if (BoxCollider* collider = touchCollider.Get()) collider->SetEnabled(isClickable && on);
}

void WorldTile::SetLootableTile(LootStatus /*status*/) {
    // The loot indicator is hidden whatever the status.
}

void WorldTile::TintTile(Color color) {
    // The tint is stored, not just painted, so it outlasts later changes of sprite until another
    // tint replaces it.
    tint_ = color;
    ApplySprite();
}

// Shows that a tile lies inside a landmark's area. None hides the overlay and forgets the
// landmark; any look other than the landmarks' own stores the id, even without an overlay, and
// starts a pulse from faint white to yellow.
void WorldTile::HighlightLandmarkInfluence(TileSpriteType look, std::optional<std::uint32_t> id) {
    Image* overlay = landmarkOverlay.Get();
    if (look == TileSpriteType::None) {
        if (overlay != nullptr) overlay->Object().SetActive(false);
        LandmarkAreaID.reset();
        return;
    }
    // A tile that carries a landmark itself returns before anything is changed. The range test
    // relies on the four landmark looks having consecutive numbers.
    if (look >= TileSpriteType::Landmark1 && look <= TileSpriteType::Landmark4) return;
    LandmarkAreaID = id;
    if (overlay == nullptr) return;
    TweenRunner::Instance().KillTweensOf(overlay);
    overlay->Object().SetActive(true);
    overlay->color = {1, 1, 1, 50.0f / 255};
    Weak<Image> weak(overlay);
    auto pulse = TweenTo([weak] { return weak ? weak->color : Color{}; },
                         [weak](Color c) {
                             if (weak) weak->color = c;
                         },
                         Color{1, 235.0f / 255, 4.0f / 255, 1}, 1.2f);
    pulse->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutQuad).SetTarget(overlay).SetLink([weak] {
        return static_cast<bool>(weak);
    });
    // A random delay for each tile keeps neighbouring tiles from pulsing in step.
    pulse->SetDelay(std::uniform_real_distribution<float>(0.1f, 0.9f)(ZOLT_Utils::SharedRandom()));
}

// ---- effects ----

SceneObject* WorldTile::AddMonsterTileFX() {
    // Borrows a figure from the pool and puts it on the holder's layer. It does not look for a
    // figure that is already there, so callers test monsterFX_ first; a second call would lose
    // track of the first figure.
    SceneObject* holder = monsterHolder.Get();
    const SceneObject* original = monsterTemplate.Get();
    if (holder == nullptr || original == nullptr) return nullptr;
    SceneObject* figure = ObjectPools::Get(kMonsterPool).Spawn(*original, holder);
    figure->SetLayer(holder->Layer());
    monsterFX_ = figure;
    return figure;
}

bool WorldTile::DespawnMonsterTileFX() {
    SceneObject* figure = monsterFX_.Get();
    if (figure == nullptr) return false;
    ObjectPools::Get(kMonsterPool).Despawn(figure);
    // Forgotten at once, because the pool may hand the same figure to another tile. The result
    // tells whether there was a figure to give back.
    monsterFX_.Reset();
    return true;
}

namespace {

EventTheme TileEventTheme() {
    return GameManager::HasInstance() ? GameManager::Instance()->EventTheme.Value() : EventTheme::Generic;
}

}  // namespace

// Monsters, forts and monuments share the one figure in monsterFX_. Switching on reuses a figure
// that is present and switching off returns it to the pool, whichever of the three had put it
// there.
void WorldTile::SetMonster(bool on, std::int32_t type, const std::string& name, std::int32_t level,
                           bool superKingdom) {
    if (!on) {
        DespawnMonsterTileFX();
        return;
    }
    if (monsterFX_.Get() == nullptr) AddMonsterTileFX();
    if (SceneObject* figure = monsterFX_.Get())
        monster_tile_fx::SetMonster(*figure, level, type, name, superKingdom, TileEventTheme());
}

void WorldTile::SetFort(bool on, const std::string& name, std::int32_t level, std::int32_t typeId) {
    if (!on) {
        DespawnMonsterTileFX();
        return;
    }
    if (monsterFX_.Get() == nullptr) AddMonsterTileFX();
    if (SceneObject* figure = monsterFX_.Get()) monster_tile_fx::SetFort(*figure, level, name, typeId);
}

void WorldTile::SetMonument(std::uint64_t monumentId) {
    if (monsterFX_.Get() == nullptr) AddMonsterTileFX();
    if (SceneObject* figure = monsterFX_.Get())
        monster_tile_fx::SetMonument(*figure,
                                     ResourcesTypes::GetMonumentName(static_cast<std::int32_t>(monumentId)),
                                     TileEventTheme(), TileIsBrv());
}

WorldTile::WonderArtFrame WorldTile::WonderArtFrameOf(const WonderCacheResource& wonder, bool brv) {
    // In this product each kind of wonder has its own frame, a later match winning; the other
    // products draw every wonder in the main wonder's frame.
    WonderArtFrame frame = kMainWonderFrame;
    if (!brv) return frame;
    frame = wonder.IsMainWonder() ? kMainWonderFrame : kMiniWonderFrame;
    if (wonder.IsAvABuilding()) frame = kAvABuildingFrame;
    if (wonder.IsAvAResource()) frame = kSmallBuildingFrame;
    return frame;
}

// Replaces the tile's own picture with the pooled wonder art. Art that is already in place is
// reused and merely renamed, resized and given the new sprite. SetWonderFXOff undoes all of it.
void WorldTile::SetWonderSpriteAndFX(const WonderCacheResource& wonder) {
    if (Image* image = sprite.Get()) image->SetEnabled(false);
    SceneObject* holder = wonderHolder.Get();
    const SceneObject* original = wonderTemplate.Get();
    if (wonderFX_.Get() == nullptr && holder != nullptr && original != nullptr)
        wonderFX_ = ObjectPools::Get(wonderPool).Spawn(*original, holder);
    if (SceneObject* art = wonderFX_.Get()) {
        art->SetName(wonder.GetSpriteName());
        if (Image* picture = art->GetComponent<Image>()) picture->spriteName = wonder.GetSpriteName();
        if (RectTransform* frame = art->GetComponent<RectTransform>()) {
            const WonderArtFrame placed = WonderArtFrameOf(wonder, TileIsBrv());
            frame->sizeDelta = placed.size;
            frame->anchoredPosition = placed.position;
        }
    }
    const float s = wonder.GetTileSize();
    if (BoxCollider* collider = touchCollider.Get()) {
        collider->SetEnabled(true);
        // The touch area grows with the wonder: at a tile size of 2 it is 768 by 192 instead of
        // 384 by 96.
        collider->size = {384 * s, 96 * s, 1};
    }
}

void WorldTile::SetWonderFXOff() {
    SceneObject* art = wonderFX_.Get();
    if (art == nullptr) return;
    // Without this, the tile would keep the wonder's larger touch area and take the taps of its
    // neighbours.
    if (BoxCollider* collider = touchCollider.Get()) collider->size = {384, 96, 1};
    ObjectPools::Get(wonderPool).Despawn(art);
    wonderFX_.Reset();
    if (Image* image = sprite.Get()) image->SetEnabled(true);
}

void WorldTile::SetCastleSkinFX(bool show) {
    if (!show) {
        if (SceneObject* effect = skinFX_.Get()) ObjectPools::Get(fourthOfJulyPool).Despawn(effect);
        skinFX_.Reset();
        return;
    }
    // The effect is for castles, so the kind must already be set by SetTile. The second test keeps
    // a repeated call from borrowing another effect.
    if (tileType_ != TileType::Castle || skinFX_.Get() != nullptr) return;
    SceneObject* holder = castleSkinHolder.Get();
    const SceneObject* original = castleSkinTemplate.Get();
    if (holder != nullptr && original != nullptr)
        skinFX_ = ObjectPools::Get(fourthOfJulyPool).Spawn(*original, holder);
}

void WorldTile::SetLandmarkFX(TileSpriteType look) {
    SceneObject* effects = landmarkFX.Get();
    if (effects == nullptr) return;
    effects->SetActive(true);
    for (SceneObject* child : effects->Children()) child->SetActive(false);
    // The children stand in landmark order: Landmark3 gives 25 - 23 = 2, the third child. For a
    // look outside the landmarks or beyond the child count, all stay hidden.
    const int index = static_cast<int>(look) - static_cast<int>(TileSpriteType::Landmark1);
    if (index >= 0 && index < static_cast<int>(effects->ChildCount()))
        effects->GetChild(static_cast<std::size_t>(index))->SetActive(true);
}

void WorldTile::SetLandmarkFXOff() {
    ShowObject(landmarkFX, false);
}
void WorldTile::SetLava(bool on) {
    ShowObject(lava, on);
}
void WorldTile::SetLavaWarningFX(bool on) {
    ShowObject(lavaWarning, on);
}

void WorldTile::HighlightTile(int times) {
    // The running blink is completed before the colour is read below. If it was merely stopped
    // halfway on this same tile, the half-shine colour would be taken for the rest colour and
    // would stay for good.
    TweenRunner::Instance().KillTweensOf(&kTileShineIdentity, true);
    Image* picture = sprite.Get();
    if (tileType_ == TileType::Wonder) {
        // A wonder's own tile picture is disabled, so the blink has to go to the art; it fades to
        // half alpha instead of changing hue.
        if (SceneObject* art = wonderFX_.Get()) picture = art->GetComponent<Image>();
    }
    if (picture == nullptr || times <= 0) return;
    const Color back = picture->color;
    const Color shine = tileType_ == TileType::Wonder ? Color{back.r, back.g, back.b, 0.5f}
                                                      : Color{0, 225.0f / 255, 240.0f / 255, 1};
    Weak<Image> weak(picture);
    auto get = [weak] { return weak ? weak->color : Color{}; };
    auto set = [weak](Color c) {
        if (weak) weak->color = c;
    };
    auto sequence = MakeSequence();
    // Each round takes 0.6 seconds, 0.3 there and 0.3 back, and ends on the rest colour. Two
    // rounds last 1.2 seconds.
    for (int i = 0; i < times; ++i) {
        sequence->Append(TweenTo(get, set, shine, 0.3f));
        sequence->Append(TweenTo(get, set, back, 0.3f));
    }
    sequence->SetTarget(&kTileShineIdentity);
    sequence->SetLink([weak] { return static_cast<bool>(weak); });
}

void WorldTile::SetViewPosition(Vector2 position) {
    if (auto* rect = Object().GetComponent<RectTransform>()) rect->anchoredPosition = position;
    // The labels stand in a holder of their own, so they have to be moved along with the tile.
    if (RectTransform* holder = labels.Get()) holder->anchoredPosition = position;
}

// ---- common fill ----

void WorldTile::SetTapTarget(const std::string& screen) {
    UIModalButton* button = modalButton.Get();
    if (button == nullptr || !GameManager::HasInstance()) return;
    // The button is off while its fields change and goes on again at the end. TouchHandler clicks
    // it only while it is enabled.
    button->SetEnabled(false);
    button->darkOverlay = true;
    button->view.Reset();
    button->screenName = screen;
    button->mAction = UIModalButton::ModalAction::Show;
    button->SetEnabled(true);
}

// The common part of the fills. It chooses the drawing rule by kingdom, marks landmark influence,
// resets the extras and sets the tap target. Callers add everything else afterwards, and those
// whose sprite comes from the map object must have set cacheResource before.
void WorldTile::SetTile(GridVector p, TileSpriteType look, std::int32_t /*level*/, bool outlander) {
    if (Image* image = sprite.Get()) image->SetEnabled(true);
    coordinates_ = p;
    const std::int32_t k = KingdomsHandler::GetRealKingdomId(p);
    const Game& game = Game::Instance();
    const std::int32_t s = game.SuperKingdom ? game.SuperKingdom->RealKingdomID : -1;
    // Depth falls as y grows: a tile at y = 300 gets -300 and one at y = 301 gets -301.
    const int depth = -static_cast<int>(p.y);
    if (k == s) {
        SetSuperWonderTile(look, depth, SuperKingdomHelper::TileInsideArena(p), outlander);
    } else if (AvAMapHandler::IsAvAKingdom(k)) {
        // The battlefield's arena is land as anywhere (its building margins take no tap); only
        // what lies outside the event map's bounds is lava.
        SetSuperWonderTile(look, depth, AvAMapHandler::TileInsideAvAArena(p), false);
    } else {
        SetDisplayData(look, depth, outlander);
    }
    std::optional<std::uint32_t> landmark;
    for (const auto& slot : Game::KingdomLandmarks) {
        if (!slot || slot->IsEmpty()) continue;
        const float dx = slot->Coordinates.x - p.x;
        const float dy = slot->Coordinates.y - p.y;
        // Squared lengths are compared, which saves the root. With a radius of 5, an offset of (3,
        // 4) gives 25 <= 25 and is still inside. The first slot that matches wins, so where areas
        // overlap the order of the slots decides.
        if (dx * dx + dy * dy <= static_cast<float>(game.LandmarkRadius) * game.LandmarkRadius) {
            landmark = slot->ID;
            break;
        }
    }
    HighlightLandmarkInfluence(landmark ? look : TileSpriteType::None, landmark);
    // From here on the tile is bare: labels, flags, shields, fire, smoke, the figure and the skin
    // effect are gone, whatever the previous fill had set.
    ResetTile(k, k == s);
    switch (tileType_) {
        case TileType::Wonder:
            // A tile of a wonder's footprint leaves the tap to the wonder's own, larger collider.
            isClickable = false;
            SetTapTarget("");
            break;
        default:
            SetTapTarget("Map Modals");
            break;
    }
}

void WorldTile::SetWonderTile(const WonderCacheResource& wonder, TileSpriteType look, std::int32_t level,
                              bool outlander) {
    // SetTile comes first because it enables the tile's own picture, blocks the tap and empties
    // the tap target for the Wonder kind. The three lines that follow reverse this for the tile
    // that holds the wonder itself.
    SetTile(wonder.GridPosition, look, level, outlander);
    isClickable = true;
    if (look == TileSpriteType::Wonder) SetWonderSpriteAndFX(wonder);
    SetTapTarget(wonder.IsMainWonder() ? "Map Modals" : "Modal - Mini Wonder");
}

void WorldTile::ResetTile(std::int32_t k, bool /*isSuperKingdom*/) {
    // The names go first, so that Update stops cycling the titles of a castle that is no longer
    // here.
    titlesSprites.clear();
    SetWonderTitle(std::nullopt);
    SetDescriptiveLabelColor(Color::White());
    SetDescriptiveLabel(false);
    SetLevelLabel(false);
    SetGatherIndicator(false, false, false);
    SetShield(false);
    SetPlayerInArenaShield(false);
    SetCountryFlag({}, false);
    SetPlayerSideFlag(0, false);
    SetWonderShield(false);
    SetFire(false);
    SetSmoke(false);
    // This call and the next give back the same figure; the second then finds none and does
    // nothing.
    SetMonster(false, 0, {}, 0, false);
    SetFort(false, {}, 0, 0);
    SetCastleSkinFX(false);
    const auto& user = Game::Instance().m_User;
    // Without a user the player's kingdoms are unknown, so the darkening is left as it was.
    if (!user) return;
    // The player's kingdoms and the kingdom-versus-kingdom rivals show normal; any other kingdom is
    // darkened while the super wonder event bars teleports into it.
    const std::vector<std::int32_t> rivals = map_kingdoms::KvKOtherKingdoms(false);
    const bool own = k == user->MyOrOriginalRealKingdom() || k == user->KingdomId ||
                     std::find(rivals.begin(), rivals.end(), k) != rivals.end();
    // The port is asked only for kingdoms that are not the player's or a rival's, so those stay
    // normal whatever it would answer.
    SetupAsInactiveKingdom(!own && !Ports::Get<MapEventTermsPort>().CanTeleportInto(k));
}

// ---- fills from the cache ----

void WorldTile::SetCastleResource(std::shared_ptr<CastleCacheResource> castle) {
    // The number is taken before any test, so even a fill that stops at the next line cancels a
    // castle still waiting for the model.
    const std::uint64_t generation = NextGeneration();
    // On an inactive tile the castle is dropped, not kept for later; it has to be set again once
    // the tile is active.
    if (!castle || GameManager::isShuttingDown || !Object().ActiveInHierarchy()) return;
    if (ModelReady()) {
        ApplyCastle(castle);
        return;
    }
    // The routine gets its own share of the record, so the castle stays alive while it waits even
    // if the cache lets go of it.
    StartRoutine(ISetCastle(std::move(castle), generation));
}

Routine WorldTile::ISetCastle(std::shared_ptr<CastleCacheResource> castle, std::uint64_t generation) {
    co_await WaitUntil{[] { return ModelReady(); }};
    // A newer fill of this tile took its place while the castle waited.
    if (generation != generation_) co_return;
    ApplyCastle(castle);
}

void WorldTile::ApplyCastle(const std::shared_ptr<CastleCacheResource>& record) {
    const CastleCacheResource& castle = *record;
    // Stored before SetTile, like in the other fills, so that the tile and its record change
    // together.
    cacheResource = record;
    const User& user = *Game::Instance().m_User;
    const TileSpriteType look = tile_looks::CastleLook(castle.Level);
    // The home kingdom counts, not where the castle stands now; 0 means none was sent, and then
    // the kingdom of the position is used.
    const std::int32_t k = castle.FromKingdomId != 0 ? castle.FromKingdomId
                                                     : KingdomsHandler::GetRealKingdomId(castle.GridPosition);
    const bool own = castle.OwnerName == user.Name;
    const bool outlander =
        Ports::Get<MapEventTermsPort>().IsOutlander(k) && k <= KingdomsHandler::LastKingdomId;
    // Castles whose kingdom takes part in such an event carry its number after the name: display
    // id 12 adds " #[12]".
    const std::string suffix = Ports::Get<ItemEventsPort>().IsInvolvedInKvK(k) ||
                                       Ports::Get<MapEventTermsPort>().IsSuperWonderOutlander(k)
                                   ? " #[" + std::to_string(KingdomsHandler::GetDisplayKingdomId(k)) + "]"
                                   : std::string();
    SetTile(castle.GridPosition, look, castle.Level, outlander);
    // Everything from here to the label colour must follow SetTile, whose reset hides these parts
    // and turns the label white.
    SetDescriptiveLabel(true, castle.AllianceAcronym + castle.OwnerName + suffix);
    SetCountryFlag(castle.CountryCode, true);
    SetPlayerSideFlag(static_cast<std::int32_t>(castle.PlayerSide), true);
    SetLevelLabel(true, std::to_string(castle.Level));
    SetShield(castle.HasShield);
    SetFire(castle.HasFire);
    SetSmoke(castle.HasSmoke);
    if (!castle.TitleIds.empty()) {
        std::vector<std::string> names;
        const Game& game = Game::Instance();
        for (const auto& [kingdom, kind] : castle.TitleIds) {
            const bool super = game.SuperKingdom && kingdom == game.SuperKingdom->RealKingdomID;
            // Kind 1 gives "theKing", or "SuperWondertheKing" when the title belongs to the super
            // kingdom.
            names.push_back((super ? "SuperWonder" : "") + std::string("the") + TitleKindName(kind));
        }
        SetWonderTitle(names);
    } else {
        SetWonderTitle(std::nullopt);
    }
    Color colour = Color::White();
    // The first match wins: the player's own castle is green, an ally's is cyan and an outlander's
    // is light red. An ally from another kingdom therefore shows cyan.
    if (own) {
        colour = {0, 1, 0, 1};
    } else if (castle.AllianceID == user.AllianceId && user.AllianceId > 0) {
        colour = {0, 1, 1, 1};
    } else if (outlander) {
        colour = {1, 138.0f / 255, 138.0f / 255, 1};
    }
    SetDescriptiveLabelColor(colour);
    if (!castle.SkinId || castle.SkinId->empty()) return;
    const std::string& skin = *castle.SkinId;
    // These two skins are an effect over the castle; the sprite for its level stays.
    if (skin == "2060" || skin == "2061") {
        SetCastleSkinFX(true);
        return;
    }
    std::string type;
    if (auto item = std::dynamic_pointer_cast<ItemCastleSkin>(Ports::Get<ItemCataloguePort>().GetItem(skin)))
        type = item->SkinType();
    // Other skins replace the sprite that SetTile has already applied. A skin of type "x" gives
    // "map_castle_x", or "map_castle_xKVK" for an outlander.
    atlas_ = std::string(skin == "701" ? tile_looks::kMapAtlas2 : tile_looks::kMapAtlas);
    spriteName_ = "map_castle_" + type + (outlander ? "KVK" : "");
    // In this product skin 701 uses the level look's top castle picture from the first atlas,
    // which overrides the two lines above. The skin effect below is shown either way.
    if (TileIsEbf() && skin == "701") {
        atlas_ = std::string(tile_looks::kMapAtlas);
        spriteName_ = std::string("map_castle_006") + (outlander ? "KVK" : "");
    }
    if (skin == "701") SetCastleSkinFX(true);
    // SetTile has pushed the level's sprite already, so the skin's names need this second push to
    // show.
    ApplySprite();
}

namespace {

// The look of a resource tile's kind; none for a kind without one.
TileSpriteType TileLookOfResource(MapCacheResource::ResourceType type) {
    using RT = MapCacheResource::ResourceType;
    // None, and Arena as well, have no row in the table of looks; with them SetDisplayData keeps
    // the kind and sprite the tile had.
    switch (type) {
        case RT::Stone:
            return TileSpriteType::Stone;
        case RT::Wood:
            return TileSpriteType::Wood;
        case RT::Iron:
            return TileSpriteType::Iron;
        case RT::Food:
            return TileSpriteType::Food;
        case RT::Silver:
            return TileSpriteType::Silver;
        case RT::GoldKvK:
            return TileSpriteType::GoldKvK;
        case RT::Arena:
            return TileSpriteType::Arena;
        case RT::Monument:
            return TileSpriteType::Monument;
        case RT::Wagon:
            return TileSpriteType::Wagon;
        default:
            return TileSpriteType::None;
    }
}

}  // namespace

void WorldTile::SetGatherPointResource(std::shared_ptr<GatherPointCacheResource> point) {
    NextGeneration();
    if (!point) return;
    cacheResource = point;
    using RT = MapCacheResource::ResourceType;
    const TileSpriteType look = TileLookOfResource(point->MapResourceType);
    SetTile(point->GridPosition, look, point->Level, false);
    SetLootableTile(LootStatus::Disabled);
    // An arena point of level 7 shows no level; the same level on another resource does.
    const bool hideLevel = point->MapResourceType == RT::Arena && point->Level == 7;
    SetLevelLabel(!hideLevel, std::to_string(point->Level));
}

namespace {

bool GatheringIsAlly(std::int32_t allianceId) {
    const auto& user = Game::Instance().m_User;
    // The test against 0 keeps a player without an alliance from matching gatherings that have
    // none either.
    return user && allianceId == user->AllianceId && user->AllianceId != 0;
}

bool GatheringIsOwn(std::uint64_t ownerId) {
    const auto& user = Game::Instance().m_User;
    return user && ownerId == user->Id;
}

}  // namespace

void WorldTile::SetGatheringResource(std::shared_ptr<GatheringCacheResource> gathering) {
    NextGeneration();
    if (!gathering) return;
    cacheResource = gathering;
    using RT = MapCacheResource::ResourceType;
    // A gathering on the battlefield's arena shows as food.
    const TileSpriteType look = gathering->MapResourceType == RT::Arena
                                    ? TileSpriteType::Food
                                    : TileLookOfResource(gathering->MapResourceType);
    SetTile(gathering->GridPosition, look, gathering->Level, false);
    SetLevelLabel(true, std::to_string(gathering->Level));
    // Both answers are passed on, and the indicator lets own win over ally; if neither holds, it
    // shows the enemy marker.
    SetGatherIndicator(true, GatheringIsAlly(gathering->UserAllianceId), GatheringIsOwn(gathering->OwnerID));
}

void WorldTile::SetMonumentResource(std::shared_ptr<MapCacheResource> object, std::uint64_t monumentId) {
    NextGeneration();
    if (!object) return;
    cacheResource = object;
    SetTile(object->GridPosition, TileSpriteType::Monument, -1, false);
    // Comes after SetTile, whose reset has just returned the previous figure to the pool.
    SetMonument(monumentId);
    // The object may be an idle monument or one being gathered. The marker appears only when the
    // record really is a gathering.
    if (const auto* gathering = dynamic_cast<const GatheringCacheResource*>(object.get()))
        SetGatherIndicator(true, GatheringIsAlly(gathering->UserAllianceId),
                           GatheringIsOwn(gathering->OwnerID));
}

void WorldTile::SetMonsterResource(std::shared_ptr<MonsterCacheResource> monster) {
    NextGeneration();
    if (!monster) return;
    cacheResource = monster;
    const bool gettysburg =
        GameManager::HasInstance() && GameManager::Instance()->EventTheme.Value() == EventTheme::gettysburg;
    // The look changes only the ground under the monster; the figure is chosen by SetMonster below
    // from type, kingdom and theme.
    SetTile(monster->GridPosition, gettysburg ? TileSpriteType::MonsterGettysburg : TileSpriteType::Monster,
            -1, false);
    const Game& game = Game::Instance();
    const bool super = game.SuperKingdom && KingdomsHandler::GetRealKingdomId(monster->GridPosition) ==
                                                game.SuperKingdom->RealKingdomID;
    SetMonster(true, static_cast<std::int32_t>(monster->Type), monster->Name, monster->Level, super);
    level_ = monster->Level;
}

void WorldTile::SetMonsterFortResource(std::shared_ptr<MonsterFortCacheResource> fort) {
    NextGeneration();
    if (!fort) return;
    // Must come before SetTile, because the sprite of the Fort look is read from this record.
    cacheResource = fort;
    SetTile(fort->GridPosition, TileSpriteType::Fort, -1, false);
    // Type 4 passes its type id on and is drawn as an animated figure without a level if the id is
    // not 0. Any other type passes 0 and is drawn with its level over the tile's picture.
    SetFort(true, fort->Name, fort->Level, fort->Type == 4 ? fort->TypeId : 0);
    level_ = fort->Level;
}

void WorldTile::SetWonderResource(std::shared_ptr<WonderCacheResource> wonder) {
    NextGeneration();
    if (!wonder) return;
    cacheResource = wonder;
    SetWonderTile(*wonder, TileSpriteType::Wonder, -1, false);
    // Shield and flag are parts of the wonder art, so they can be set only after SetWonderTile has
    // brought it in.
    SetWonderShield(wonder->Status == WonderCacheResource::WonderStatus::Protected);
    SetDescriptiveLabel(true, wonder->GetMapName());
    if (SceneObject* art = wonderFX_.Get()) {
        if (SceneObject* flag = art->Find("Flag")) {
            flag->SetActive(true);
            if (Image* image = flag->GetComponent<Image>()) image->spriteName = wonder->AllianceCountryCode;
        }
    }
}

void WorldTile::SetWagonResource(std::shared_ptr<WagonCacheResource> wagon) {
    NextGeneration();
    if (!wagon) return;
    cacheResource = wagon;
    Object().SetName("wagon");
    SetTile(wagon->GridPosition, TileSpriteType::Wagon, -1, false);
}

void WorldTile::SetResourceCenter(std::shared_ptr<ResourceCenterCacheResource> centre) {
    NextGeneration();
    if (!centre) return;
    cacheResource = centre;
    SetTile(centre->GridPosition, TileSpriteType::ResourceCenter, -1, false);
    const auto& user = Game::Instance().m_User;
    // An alliance id of 0 on both sides is no match, for the test above zero rules it out.
    const bool ally =
        user && static_cast<std::int32_t>(centre->AllianceID) == user->AllianceId && user->AllianceId > 0;
    bool ownGathering = false;
    if (ally && GameManager::HasInstance()) {
        // One alliance gathering among the player's own is enough to mark the centre as the
        // player's.
        for (const auto& gathering : GameManager::Instance()->PlayerGatheringsInfo())
            ownGathering = ownGathering || (gathering && gathering->IsAllianceGathering);
    }
    // The marker needs an ally's centre with at least one gatherer, so the enemy form does not
    // occur here.
    SetGatherIndicator(ally && centre->Gatherers != 0, ally, ownGathering);
    SetLevelLabel(true, std::to_string(centre->Level));
}

void WorldTile::SetTerrainTile(GridVector p, TileSpriteType look) {
    NextGeneration();
    // Terrain gets a plain record with position and cell, so cacheResource no longer points at the
    // object that stood here before.
    auto plain = std::make_shared<MapCacheResource>();
    plain->GridPosition = p;
    plain->Cell = MapCacheResource::CellOf(p);
    cacheResource = std::move(plain);
    SetCastleSkinFX(false);
    SetLandmarkFXOff();
    // The reset inside SetTile does not cover landmark effects or wonder art, so they are taken
    // off here. This also restores the collider's normal size.
    SetWonderFXOff();
    SetTile(p, look, -1, false);
    SetCountryFlag({}, false);
    SetPlayerSideFlag(0, false);
}

void WorldTile::Update() {
    if (titlesSprites.empty()) return;
    const double now = Engine::Current().UnscaledTime();
    // Unscaled time is used, so the titles go on changing while the game's time is slowed or
    // stopped.
    if (now - lastTitleUpdatedTime > 2) {
        lastTitleUpdatedTime = now;
        // Wraps round at the end: with three titles, index 2 goes to (2 + 1) % 3 = 0. A single
        // title stays at 0.
        currentDisplayedTitle = (currentDisplayedTitle + 1) % static_cast<int>(titlesSprites.size());
    }
    if (Image* title = wonderTitle.Get();
        title != nullptr && currentDisplayedTitle < static_cast<int>(titlesSprites.size()))
        title->spriteName = titlesSprites[static_cast<std::size_t>(currentDisplayedTitle)];
}

}  // namespace bluegray
