// One row of a battle report that compares one bonus of the attacker with the same bonus of the
// defender (the older widget kit's bonus listing): up to three stars per side by the bonus's size,
// in the viewing player's colour or the opponent's, and, when both sides earn as many stars, a win
// or lose mark on the viewing player's side telling which bonus is larger.
//
// Points of attention:
// - Bonuses are shares (0.25 is 25 %). Below 0.3 the stars follow fixed steps; from 0.3 the larger
//   side has three and the other its share of the larger (three above 0.825, two above 0.5, one
//   above 0.165).
// - "Equal" is nearly equal as floats; equal bonuses favour the attacker and show no mark.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mail/reports/report_battle_side.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Image;
class SceneObject;
class Text;

// One side's mark pair.
class BattleReportDiferential {
  public:
    Weak<SceneObject> win;
    Weak<SceneObject> lose;
    void SetStatus(bool winMark, bool loseMark);
};

// The comparison the row draws.
struct BonusComparison {
    float maxBonus = 0;
    float attackerProcent = 0;
    float defenderProcent = 0;
    std::int32_t attackerStars = 0;
    std::int32_t defenderStars = 0;
    bool attackerWin = false, attackerLose = false;
    bool defenderWin = false, defenderLose = false;

    static BonusComparison Of(float attackerBonus, float defenderBonus, ReportBattleSide playerSide);
    // The floats are the same to within a millionth of the larger (or 8 of the smallest floats).
    static bool NearlyEqual(float a, float b);
};

class UIBonusListing : public Component {
  public:
    static constexpr Color kOpponentColor{255 / 255.0f, 0, 5 / 255.0f, 1};
    static constexpr Color kUserColor{102 / 255.0f, 176 / 255.0f, 227 / 255.0f, 1};
    static constexpr Color kNeutralColor{130 / 255.0f, 130 / 255.0f, 130 / 255.0f, 109 / 255.0f};

    Weak<Text> bonusLabel;
    std::vector<Weak<Image>> userStatus;      // the attacker's stars
    std::vector<Weak<Image>> opponentStatus;  // the defender's stars
    BattleReportDiferential attackerDiferential;
    BattleReportDiferential defenderDiferential;
    float maxBonus = 0;
    float attackerProcent = 0;
    float defenderProcent = 0;
    std::int32_t attackerStars = 0;
    std::int32_t defenderStars = 0;
    Color opponentColor = kOpponentColor;
    Color userColor = kUserColor;
    Color neutralColor = kNeutralColor;

    void Set(const std::string& bonusName, float attackerBonus, float defenderBonus,
             ReportBattleSide playerSide);

    // A row with its label, three stars a side and both mark pairs, under `parent`.
    static UIBonusListing* Build(SceneObject& parent, const std::string& name);
};

}  // namespace bluegray
