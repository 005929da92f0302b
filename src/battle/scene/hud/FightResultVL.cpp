/*
 * Fills the result window after an arena fight with the awards and the player's league band. Init
 * binds the button and stops there for other fights; otherwise ShowBattleResult writes the awards
 * and passes a ranked player on to showLeague. That looks up the band in the award table and has
 * ProcessLevel2 animate the bar towards the new score.
 */
#include "battle/scene/hud/FightResultVL.h"

#include "battle/scene/FightController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/records/RankVO.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

/// A band of ranks; every other type is a band of scores.
constexpr int kRankBand = 1;
/// The highest band of scores, which a player must reach to count in a band of ranks. Those share its emblem.
constexpr int kMasterBand = 4;
constexpr float kFillTime = 1;

// The start is excluded and the end included, so bands that adjoin don't share a score: with 100
// to 200, a score of 200 belongs here and 100 to the band below.
bool scoreLiesIn(const config_arenaAward& band, int score) {
    return band.start < score && score <= band.end;
}

// A score equal to the start counts only while `first` is 0. Without that case a player at the
// very bottom of the lowest band would be in none. In a band of ranks both ends are included.
bool holds(const config_arenaAward& band, const RankVO& rank) {
    if (band.type != kRankBand) return scoreLiesIn(band, rank.score) || (rank.first == 0 && rank.score == band.start);
    return rank.first != 0 && band.start <= rank.rank && rank.rank <= band.end &&
           rank.score >= tables().areaAwardDic.at(kMasterBand)->start;
}

}  // namespace

void FightResultVL::Init(const Standing& standing, Callback leave) {
    onClick("btn_ok", std::move(leave));
    if (FightController::instance().currFightType != FightType::Battle) return;
    label("label_title").setKey("UI_fightResult_4");
    show("battle");
    ShowBattleResult(standing);
}

void FightResultVL::ShowBattleResult(const Standing& standing) {
    std::string scoreLine;
    if (standing.myrank) {
        scoreLine = fmt::format("{1} : [00ff00]x {0}[-]", standing.increaseScore, lan("UI_label_honor"));
        showLeague(*standing.myrank, standing.increaseScore);
    } else {
        label("label_group").setKey("UI_jjc_qingtong");
        label("label_rate").setText("");
        hide("sprite_rate");
    }
    // The constant holds several values joined by underscores, and the first is the one shown:
    // "30_5" would give 30.
    const std::string honour = text::split(tables().constant("arenaFightHonour"), '_').front();
    label("label_a").setText(lan("UI_label_award") + " : ");
    label("label_b").setText(fmt::format("[00ff00]x {}[-]   {}", honour, scoreLine));
    label("label_c").setText("[00ff00]x " + tables().constant("arenaWinDiamod"));
}

void FightResultVL::showLeague(const RankVO& rank, int increaseScore) {
    // The first row that holds the player wins. If none does, the league's labels stay as they
    // were.
    for (const Row<config_arenaAward>& band : tables().areaAwardDic.rows()) {
        if (!holds(*band, rank)) continue;
        // Ids below 4 are raised to 4: band 2 shows icon_4, while band 6 shows icon_6.
        picture("Sprite_icon")
            .setImage(ResUtil::getIconTexture(fmt::format("jjc/icon_{}", std::max(band->id, kMasterBand))));
        label("label_group").setText(band->name());
        const bool hasCeiling = !text::contains(band->name(), lan("UI_jjc_sector"));
        show("sprite_rate", hasCeiling);
        if (!hasCeiling) return label("label_rate").setText(std::to_string(rank.score));
        // The bar starts from the old score only if that lay in the same band. In a band from 100
        // to 200, reaching 150 by 20 points fills it from 0.65 to 0.75; by 60 points the old score
        // was 90, so it fills from 0.
        const int before = rank.score - increaseScore;
        const bool stayed = rank.first != 0 && band->type != kRankBand && scoreLiesIn(*band, before);
        return ProcessLevel2(*band, stayed ? before : 0, rank.score);
    }
}

void FightResultVL::ProcessLevel2(const config_arenaAward& band, int fromScore, int toScore) {
    label("label_rate").setText(fmt::format("{}/{}", toScore, band.end));
    // The fill is the share of the band's end, not of its width. The minimum of 1 prevents a
    // division by zero.
    const float end = float(std::max(1, band.end));
    TweenValue::begin(object(), kFillTime, float(fromScore) / end, float(toScore) / end,
                      bind(this, [this](float value) { slider("sprite_rate").setValue(value); }));
}

}  // namespace velmora
