/*
 * Fills one row of a ranking list from its JSON: the points, the name, the place as a medal or a
 * number, and the head with its achievement.
 */
#include "activities/wheel/WheelAwardsRender.h"

#include "common/HeadPortrait.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"

namespace velmora {
namespace {

constexpr int kMedals = 3;
constexpr int kRoundHead = 1, kAnySex = 1;

}  // namespace

VELMORA_COMPONENT(WheelAwardsRender);

void WheelAwardsRender::installData(const JsonData& row, bool) {
    label("Label_jifen").setText(row["score"].toText());
    label("Label_name").setText(row["name"].toText());
    const int rank = row["rank"].toInt();
    // Both are set each time, so a cell given another row shows no leftover: rank 2 shows the
    // sprite pm02, rank 4 its number.
    show("Sprite_rank", rank <= kMedals);
    show("Label_rank", rank > kMedals);
    if (rank > kMedals) {
        label("Label_rank").setText(std::to_string(rank));
    } else {
        sprite("Sprite_rank").setSprite("pm0" + std::to_string(rank));
    }
    Picture& head = picture("Texture_icon");
    head.setImage(GetHeadIcon(row["headIcon"].toText(), kAnySex, kRoundHead));
    AddHeadAchievement(head, row["useAchievement"].toText());
}

}  // namespace velmora
