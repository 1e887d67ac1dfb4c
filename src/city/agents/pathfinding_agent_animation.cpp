// Picture lists of the walking agents.
#include "city/agents/pathfinding_agent_animation.hpp"

#include <algorithm>
#include <cmath>

#include "city/agents/compass_direction.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"

namespace bluegray {

namespace {

// Turns a figure's art into lists of picture names, one list per action and compass direction, and
// picks the direction that a step faces. The constructor creates the lists empty and
// AddSpritesToDicts fills them, so it has to run before GetSprites can return any names. Names
// from the art pass through NameOf, which strips the clone mark and turns a missing sprite into an
// empty name. GetDirection and GetSprites share the same eight directions, so the result of one
// can be passed straight to the other.
std::string NameOf(const SpritePtr& sprite) {
    return sprite ? RemoveClone(sprite->name) : std::string();
}

}  // namespace

PathfindingAgentAnimation::PathfindingAgentAnimation() {
    // Indexing a map creates the missing entry, so each direction has an empty list in all three
    // maps from the start.
    for (AgentDirections direction : AllDirections) {
        AgentIdleSprites[direction];
        AgentWalkingSprites[direction];
        AgentActionSprites[direction];
    }
}

std::string_view PathfindingAgentAnimation::DirectionName(AgentDirections direction) {
    switch (direction) {
        case AgentDirections::N:
            return "N";
        case AgentDirections::S:
            return "S";
        case AgentDirections::W:
            return "W";
        case AgentDirections::E:
            return "E";
        case AgentDirections::NW:
            return "NW";
        case AgentDirections::NE:
            return "NE";
        case AgentDirections::SW:
            return "SW";
        case AgentDirections::SE:
            return "SE";
    }
    // Reached only by a value outside the enum, such as a bad cast; it then counts as south.
    return "S";
}

// Each call replaces the lists of all eight directions, so a second call with another prefix
// leaves no old names behind. For the kind Other nothing is touched.
void PathfindingAgentAnimation::AddSpritesToDicts(AgentKind agentType, const std::string& prefix) {
    // Without art for the figure (no atlas, no picture set of its name) its pictures go by their
    // names, as every picture without art is drawn; with art, a picture it lacks stays empty.
    if (agentType == AgentKind::Builder) {
        ResourcesHelper* resources = ResourcesHelper::Instance();
        SpriteAtlasCacher* atlas = resources != nullptr && resources->CityAnimations.HasAtlas()
                                       ? &resources->CityAnimations
                                       : nullptr;
        const auto picture = [atlas](const std::string& name) {
            return atlas != nullptr ? NameOf(atlas->GetSprite(name)) : name;
        };
        for (AgentDirections direction : AllDirections) {
            const std::string d(DirectionName(direction));
            SpriteList walking, idle, action;
            // Eight frames per action, numbered with four digits: prefix "builder-", direction N
            // and k = 3 give "builder-walk-N0003".
            for (int k = 0; k <= 7; ++k) {
                const std::string frame = d + "000" + std::to_string(k);
                walking.push_back(picture(prefix + "walk-" + frame));
                idle.push_back(picture(prefix + "idle-" + frame));
                action.push_back(picture(prefix + "build-" + frame));
            }
            AgentWalkingSprites[direction] = std::move(walking);
            AgentIdleSprites[direction] = std::move(idle);
            AgentActionSprites[direction] = std::move(action);
        }
    } else if (agentType == AgentKind::Commander) {
        // The set must match the prefix exactly and hold at least one entry; this decides once,
        // for all names below, between looking pictures up and using the plain names.
        const bool hasSet = std::any_of(Images.begin(), Images.end(), [&](const Data& set) {
            return set.Name == prefix && !set.Images.empty();
        });
        const auto picture = [&](const std::string& name) {
            return hasSet ? NameOf(GetSprite(prefix, name)) : name;
        };
        for (AgentDirections direction : AllDirections) {
            const std::string d(DirectionName(direction));
            SpriteList walking, idle;
            // Walking and standing come from one "march" series: frames 04 to 09 are the walk, 14
            // to 19 the stand. The "0" is added by hand for one-digit numbers, as in
            // "commander_1-march-N04".
            for (int i = 4; i <= 9; ++i)
                walking.push_back(picture(prefix + "-march-" + d + "0" + std::to_string(i)));
            for (int j = 14; j <= 19; ++j)
                idle.push_back(picture(prefix + "-march-" + d + std::to_string(j)));
            AgentWalkingSprites[direction] = std::move(walking);
            AgentIdleSprites[direction] = std::move(idle);
            // Commanders have no working pictures, so this action gives an empty list.
            AgentActionSprites[direction] = {};
        }
    }
}

PathfindingAgentAnimation::SpriteList PathfindingAgentAnimation::GetSprites(AgentState state,
                                                                            AgentDirections direction) const {
    // Any state other than Idle and Action falls through to the walking lists.
    const std::map<AgentDirections, SpriteList>& lists = state == AgentState::Idle     ? AgentIdleSprites
                                                         : state == AgentState::Action ? AgentActionSprites
                                                                                       : AgentWalkingSprites;
    auto it = lists.find(direction);
    return it != lists.end() ? it->second : SpriteList{};
}

PathfindingAgentAnimation::AgentDirections PathfindingAgentAnimation::GetDirection(Vector2 start,
                                                                                   Vector2 end) {
    // An empty compass name means the step has no direction and becomes N; a name that matches
    // none of the eight ends as S.
    const std::string compass = CompassDirection(start, end, 0.3f, 0.2f);
    const std::string_view name = compass.empty() ? std::string_view("N") : std::string_view(compass);
    for (AgentDirections direction : AllDirections) {
        if (DirectionName(direction) == name) return direction;
    }
    return AgentDirections::S;
}

SpritePtr PathfindingAgentAnimation::GetSprite(std::string_view commanderName,
                                               std::string_view spriteName) const {
    for (const Data& set : Images) {
        // The first set with this name decides: if the picture is not in it, the search stops
        // there with null.
        if (set.Name != commanderName) continue;
        for (const SpritePtr& sprite : set.Images) {
            if (sprite && sprite->name == spriteName) return sprite;
        }
        return nullptr;
    }
    return nullptr;
}

}  // namespace bluegray
