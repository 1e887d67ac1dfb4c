/*
 * Turns two bonuses into star counts and at most one win or lose mark, then paints them on a
 * prepared row. BonusComparison::Of does the reckoning without touching a widget;
 * UIBonusListing::Set calls it, keeps the results in the row's fields, colours the stars and
 * switches the marks. The playing side changes the colours and which side can bear a mark, not the
 * star counts. Build makes the row with its marks hidden, and Set then fills it.
 */
#include "mail/ui/ui_bonus_listing.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/text/rich_text.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Stars below 0.3: 0 under 0.1, 1 under 0.2, 2 from 0.2 (the band's top limits them).
std::int32_t StepStars(float bonus, float maxBonus) {
    // maxBonus is the larger of the two bonuses, so below 0.2 a second star is out of reach. With
    // 0.25 against 0.12 the sides get 2 stars and 1.
    if (maxBonus < 0.1f) return 0;
    if (maxBonus < 0.2f) return bonus >= 0.1f ? 1 : 0;
    if (bonus < 0.1f) return 0;
    return bonus < 0.2f ? 1 : 2;
}

std::int32_t ShareStars(float share) {
    // The bounds are exclusive: a share of exactly 0.5 falls to one star, while 0.75 has two.
    if (share > 0.825f) return 3;
    if (share > 0.5f) return 2;
    if (share > 0.165f) return 1;
    return 0;
}

}  // namespace

void BattleReportDiferential::SetStatus(bool winMark, bool loseMark) {
    if (SceneObject* w = win.Get()) w->SetActive(winMark);
    if (SceneObject* l = lose.Get()) l->SetActive(loseMark);
}

bool BonusComparison::NearlyEqual(float a, float b) {
    // The fixed floor matters for two zeros: their relative limit is 0, and 0 < 0 would call them
    // different.
    const float limit = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < limit;
}

BonusComparison BonusComparison::Of(float attackerBonus, float defenderBonus, ReportBattleSide playerSide) {
    BonusComparison c;
    c.maxBonus = attackerBonus > defenderBonus ? attackerBonus : defenderBonus;
    if (c.maxBonus < 0.3f) {
        c.attackerStars = StepStars(attackerBonus, c.maxBonus);
        c.defenderStars = StepStars(defenderBonus, c.maxBonus);
    } else if (NearlyEqual(attackerBonus, c.maxBonus)) {
        // The larger side's own share stays 0; the smaller one's is divided by a maxBonus of at
        // least 0.3, so not by zero.
        c.attackerStars = 3;
        c.defenderProcent = defenderBonus / c.maxBonus;
        c.defenderStars = ShareStars(c.defenderProcent);
    } else {
        c.defenderStars = 3;
        c.attackerProcent = attackerBonus / c.maxBonus;
        c.attackerStars = ShareStars(c.attackerProcent);
    }
    // Marks settle ties in stars. 0.4 against 0.36 is a share of 0.9 and three stars each, so an
    // attacking player gets attackerWin and a defending one defenderLose; 0.4 against 0.3 is 3
    // stars to 2 and has no mark.
    if (c.attackerStars != c.defenderStars || NearlyEqual(attackerBonus, defenderBonus)) return c;
    if (playerSide == ReportBattleSide::Attacker) {
        c.attackerWin = attackerBonus > defenderBonus;
        c.attackerLose = attackerBonus < defenderBonus;
    } else {
        c.defenderWin = defenderBonus > attackerBonus;
        c.defenderLose = defenderBonus < attackerBonus;
    }
    return c;
}

void UIBonusListing::Set(const std::string& bonusName, float attackerBonus, float defenderBonus,
                         ReportBattleSide playerSide) {
    if (Text* label = bonusLabel.Get()) label->text = Utils::EscapeRichText(bonusName);
    const BonusComparison c = BonusComparison::Of(attackerBonus, defenderBonus, playerSide);
    maxBonus = c.maxBonus;
    attackerProcent = c.attackerProcent;
    defenderProcent = c.defenderProcent;
    attackerStars = c.attackerStars;
    defenderStars = c.defenderStars;
    const bool attackerIsPlayer = playerSide == ReportBattleSide::Attacker;
    for (std::size_t i = 0; i < userStatus.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (Image* star = userStatus[i].Get())
            star->color =
                index < attackerStars ? (attackerIsPlayer ? userColor : opponentColor) : neutralColor;
        // The attacker's list sets the loop's length; a shorter defender list is skipped past its
        // end while the attacker's stars go on.
        if (i >= opponentStatus.size()) continue;
        if (Image* star = opponentStatus[i].Get())
            star->color =
                index < defenderStars ? (attackerIsPlayer ? opponentColor : userColor) : neutralColor;
    }
    attackerDiferential.SetStatus(c.attackerWin, c.attackerLose);
    defenderDiferential.SetStatus(c.defenderWin, c.defenderLose);
}

UIBonusListing* UIBonusListing::Build(SceneObject& parent, const std::string& name) {
    using namespace views;
    SceneObject* row = MakeRect(name, &parent, {900, 90});
    auto* listing = row->AddComponent<UIBonusListing>();
    Text* label = Label("Bonus", row, {300, 80}, {0, 0}, 28);
    label->alignment = Text::Alignment::Center;
    listing->bonusLabel = Weak<Text>(label);
    // The sides mirror each other around the label: the attacker's stars at -400, -340 and -280,
    // the defender's at 280, 340 and 400.
    for (int i = 0; i < 3; ++i) {
        listing->userStatus.push_back(Weak<Image>(
            Picture("Attacker Star " + std::to_string(i), row, {50, 50}, {-400.0f + 60.0f * i, 0}, "star")));
        listing->opponentStatus.push_back(Weak<Image>(
            Picture("Defender Star " + std::to_string(i), row, {50, 50}, {280.0f + 60.0f * i, 0}, "star")));
    }
    // A side's two marks lie on the same spot, which works because a comparison sets at most one
    // of them.
    const auto marks = [row](const char* side, float x, BattleReportDiferential& pair) {
        pair.win = Weak<SceneObject>(
            &Picture(std::string(side) + " Win", row, {40, 40}, {x, 0}, "win_arrow")->Object());
        pair.lose = Weak<SceneObject>(
            &Picture(std::string(side) + " Lose", row, {40, 40}, {x, 0}, "lose_arrow")->Object());
        pair.SetStatus(false, false);
    };
    marks("Attacker", -200, listing->attackerDiferential);
    marks("Defender", 200, listing->defenderDiferential);
    return listing;
}

}  // namespace bluegray
