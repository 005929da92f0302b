/*
 * Builds a flag from two layered pictures, picked by the digits of the guild's icon, and ties a
 * tooltip of bonuses to its button.
 */
#include "battle/scene/field/GuildFlag.h"

#include "battle/core/model/TeamModel.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "player/records/AttributeSet.h"
#include "player/records/UserEquipVO.h"
#include "screen/ResUtil.h"
#include "screen/View.h"

namespace velmora {
namespace {

/// The tens choose the cloth, and the ones the emblem.
constexpr int kFirstIcon = 11, kLastIcon = 99;

// The heading stands alone when the guild's data is no object or gives no attributes.
std::string bonusesOf(const TeamModel& team) {
    std::string text = lan("UI_fight_guild_buff");
    if (const auto block = team.guildSc.IsObject() ? toAttributeBlock(team.guildSc) : nullptr)
        for (const NoZero& line : UserEquipVO().getNoZeroAtts(block.get()))
            text += fmt::format("\n{} : {}", line.key, line.value());
    return text;
}

}  // namespace

void installOneFlag(SceneObject& flag, const TeamModel& team) {
    flag.setActive(team.guildIcon >= 1);
    if (team.guildIcon < 1) return;
    // Icons from 1 to 10 are raised to 11. An icon of 47 takes the cloth "d_04" and the emblem
    // "b_07".
    const int icon = std::clamp(team.guildIcon, kFirstIcon, kLastIcon);
    flag.require<Picture>().setImage(ResUtil::getIconTexture(fmt::format("flag/d_0{}", icon / 10)));
    findNamed(flag, "Texture_b")
        .require<Picture>()
        .setImage(ResUtil::getIconTexture(fmt::format("flag/b_0{}", icon % 10)));
    // The text is composed here and kept by the handler, so later changes to `team` don't show
    // until the flag is installed again.
    flag.require<Button>().onClick = [&flag, text = bonusesOf(team)] {
        Tooltips::ShowTips(flag, text, TipsDirection::Below);
    };
}

}  // namespace velmora
