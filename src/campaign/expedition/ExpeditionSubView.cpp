/*
 * Shows what the tapped level holds and acts on its main button. `Init` reads `selectIndex` and
 * the loaded record, so both must be in place before the pop-up opens. It keeps the level's type,
 * by which `OnHandler` later tells a box from a fight. A box is opened through
 * `ExpeditionController` at once, while a fight goes by way of the line-up screen.
 */
#include "campaign/expedition/ExpeditionSubView.h"

#include <algorithm>

#include "battle/scene/FightController.h"
#include "campaign/MonsterSlots.h"
#include "campaign/expedition/ExpeditionController.h"
#include "campaign/expedition/ExpeditionModel.h"
#include "common/items/ItemRender.h"
#include "common/rewards/AwardList.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "lineup/FightParterController.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr int kMostAwards = 6, kAwardCell = 100, kAwardDepth = 20;
constexpr int kMonsterWidth = 140, kMonsterHeight = 194;
constexpr float kBoxScale = 0.5f;
constexpr Vec3 kLoneButtonPlace{0, -57, 0};

}  // namespace

void ExpeditionSubView::Init() {
    const Callback dismiss = [] { ExpeditionController::instance().HideSubView(); };
    onClick("btn_return", dismiss);
    onClick("Sprite_bg", dismiss);
    onClick("btn_fight", &ExpeditionSubView::OnHandler);

    const ExpeditionModel& expedition = ExpeditionModel::instance();
    const int currentLv = expedition.record().currentLv();
    const ExpeditionLevel level = expedition.selectedLevel();
    type = level.type();
    label("label_title").setKey("UI_expedition_title_" + std::to_string(int(type)));
    // The record's enemy wounds belong to the current level alone. Other levels get an empty
    // `CarriedHp`, so their monsters are drawn at full health.
    if (type == ExpeditionLevelType::Box)
        showBox(level);
    else
        showEnemies(level, expedition.selectIndex == currentLv ? expedition.record().GetEnemyHp() : CarriedHp());

    // A level still ahead offers no action, so the return button moves to the place meant for a
    // lone button.
    if (expedition.selectIndex > currentLv) {
        hide("btn_fight");
        object("btn_return").setLocalPosition(kLoneButtonPlace);
    }
}

void ExpeditionSubView::showEmblem(std::string_view spriteName, float scale) {
    sprite("sprite_box").setSprite(spriteName);
    object("sprite_box").setLocalScale(Vec3::all(scale));
}

void ExpeditionSubView::showBox(const ExpeditionLevel& level) {
    showEmblem("baoxiang01", kBoxScale);
    caption("btn_fight").setKey("UI_message_box_2");

    const GoodsList awards = awardEntries(level.awards());
    // Awards past the sixth are not shown, and the icons are spaced for the number that is: eight
    // awards give six icons, laid out as six.
    const int count = std::min(int(awards.size()), kMostAwards);
    for (int index = 0; index < count; ++index) {
        const Goods& award = awards[std::size_t(index)];
        ItemRender& icon = ItemRender::CreateWithDepth(object("role_root"), kAwardDepth, award);
        icon.showAward(award);
        icon.object().setLocalPosition(CT::GetPosWithZero(kAwardCell, kAwardCell, count, count, index));
    }
}

void ExpeditionSubView::showEnemies(const ExpeditionLevel& level, const CarriedHp& wounds) {
    showEmblem("yingxiong", 1);
    caption("btn_fight").setKey("UI_battle_challenge_2");

    // Cards are placed by slot among the level's slots, not by their order among the monsters, so
    // a slot without a monster stays a gap instead of drawing the rest together.
    const int slots = level.slotCount();
    for (const ExpeditionLevel::Monster& monster : level.monsters())
        addMonster(monster, wounds.valueOr(monster.fightIndex, 1))
            .setLocalPosition(CT::GetPosWithZero(kMonsterWidth, kMonsterHeight, slots, slots, monster.slot));
}

// `health` is a share, with 1 for unhurt. A dead monster still gets its card, with an empty bar
// and the death mark, although `buildEnemyTeam` leaves it out of the fight.
SceneObject& ExpeditionSubView::addMonster(const ExpeditionLevel::Monster& monster, float health) {
    const Row<config_monster> row = tables().monsterDic.at(monster.id);
    SceneObject& card = addCopyOf("monster_render");
    findNamed(card, "Texture").require<Picture>().setImage(ResUtil::getIconTexture(row->icon));
    findNamed(card, "damage_type").require<Sprite>().setSprite(elementIconOf(row->atkType));
    findNamed(card, "label_mlv").require<Label>().setText(lan("UI_role_level", monster.level));
    findNamed(card, "Sprite_hp (1)").require<Slider>().setValue(health);
    findNamed(card, "Sprite_die").setActive(health <= 0);
    // The button belongs to the card, so its handler cannot outlive it.
    card.require<Button>().onClick.add([&card, row] { Tooltips::ShowTips(card, row->name(), TipsDirection::Above); });
    return card;
}

void ExpeditionSubView::OnHandler() {
    ExpeditionController& controller = ExpeditionController::instance();
    controller.HideSubView();
    // A level beyond the current one can only be looked at.
    const ExpeditionModel& expedition = ExpeditionModel::instance();
    if (expedition.selectIndex > expedition.record().currentLv()) return;
    // The map stays open for a box, so that `UpdateList` can refresh it once the awards are in.
    if (type == ExpeditionLevelType::Box) return controller.openBox();
    // A level of another type ends here, with just the pop-up closed.
    if (type != ExpeditionLevelType::Fight) return;

    controller.HideView();
    // Set ahead of the line-up screen, and read again when `fightDungeon` passes it to the fight
    // as `ftype`.
    FightController::instance().currFightType = FightType::Expedition;
    FightParterController::instance().ShowView();
}

}  // namespace velmora
