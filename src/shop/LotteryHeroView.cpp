/*
 * Draws the event from one record, `lhvo`, which Init takes from the model and afterPurchase
 * replaces. Buying summons and opening a chest go the same round: request, award, fresh fetch,
 * then a redraw of points, boxes and hero. Init has to run before the first onUpdate, which reads
 * the record for the countdown. `frm` is remade whenever the hero is redrawn, and the skill
 * tooltips read it at the click. The return button and the end of the event both leave through
 * OnClose.
 */
#include "shop/LotteryHeroView.h"

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/FightSkillModel.h"
#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/list/MostRows.h"
#include "shop/LotteryController.h"
#include "shop/LotteryHeroController.h"
#include "shop/LotteryHeroModel.h"

namespace velmora {
namespace {

constexpr int kEvent = 25;
constexpr int kRechargePage = 2;
constexpr float kMostStars = 5;
constexpr int kTipFontSize = 25, kTipSpacing = 2;

/// The chests, by the buttons, their labels and their sprites closed and open.
struct Chest {
    std::string_view level, button, label, closed, open;
};
// The order matters: a chest's position here is compared with the record's `step`, so the rows
// must stand in the order in which the chests are opened.
constexpr std::array<Chest, 3> kChests{{{"low", "btn_low", "Label_low", "box01", "box02"},
                                        {"mid", "btn_mid", "Label_mid", "box03", "box04"},
                                        {"hi", "btn_high", "Label_high", "box05", "box06"}}};

const JsonData& chestOf(const LotteryHeroVO& event, std::string_view level) {
    // Any level other than "low" and "mid" ends up at the third chest.
    return level == "low" ? event.low : level == "mid" ? event.mid : event.hi;
}

}  // namespace

VELMORA_COMPONENT(LotteryHeroView);

// Gives `frm` a fighter from the start, so that it can be dereferenced before the first
// UpdateBaseAtt.
LotteryHeroView::LotteryHeroView() : frm(std::make_shared<FightRoleModel>()) {}

void LotteryHeroView::Init() {
    // The model must hold a record by now, as everything drawn below reads it.
    lhvo = LotteryHeroModel::instance().lhvo;
    onClick("btn_return", &LotteryHeroView::OnClose);
    onClick("btn_addRmb", &LotteryHeroView::OnAddRmb);
    onClick("btn_tip", [this] {
        Tooltips::ShowTipsHero(object("btn_tip"), lan("UI_lottery_heroTip"), TipsDirection::Above, kTipFontSize,
                               kTipSpacing);
    });
    onClick("PopUp_jifen/btn_close", [this] { hide("PopUp_jifen"); });
    showDiamonds();
    label("Label_limit").setText(lan("UI_lottery_limit"));
    // Without a row for the event, the title keeps the text it has.
    if (const auto event = tables().cfgActivityDict.find(kEvent))
        label("label_title").setText(JsonMapper::ToObject(event->data())["name"].toText());
    label("Label_extra").setText(lan("UI_lottery_extra"));

    // The banner's name comes from the server, so it goes through the resources' one check of names.
    Picture& banner = picture("Texture_heroIcon");
    // Quotation marks are removed, so a name that arrives as "hero_a" with its marks is looked up
    // as plain hero_a.
    banner.setImage(ResUtil::getUITexture(text::replaceAll(lhvo->img, "\"", "")));
    // Has to follow setImage, as the size is taken from the picture just set.
    banner.useNaturalSize();

    label("Label_one").setText(lhvo->one["price"].toText());
    label("Label_ten").setText(lhvo->ten["price"].toText());
    label("RightLabel/Label_currentScore").setText(lan("UI_lottery_score", lhvo->jifen));
    label("RightLabel/Label_cycle").setText(lan("UI_lottery_cycle"));
    for (const Chest& chest : kChests)
        label(std::string("RightLabel/") + std::string(chest.label))
            .setText(lan("UI_lottery_get", chestOf(*lhvo, chest.level)["jifen"].toInt()));
    label("btn_one/Label").setText(lan("UI_lottery_one"));
    label("btn_ten/Label").setText(lan("UI_lottery_ten"));

    initBtn();
    UpdateBox();
    UpdateHeroInfo();
}

void LotteryHeroView::initBtn() {
    // The number serves the wording of the question alone; the key decides what is bought.
    onClick("btn_one", [this] { buy("one", 1); });
    onClick("btn_ten", [this] { buy("ten", 10); });
}

void LotteryHeroView::buy(std::string_view key, int summons) {
    const JsonData& offer = key == "one" ? lhvo->one : lhvo->ten;
    // Nothing is sent before the player confirms. The key is copied into a string, because a
    // string_view would not keep its characters alive until then.
    const Callback confirm = bind(this, [this, key = std::string(key)] {
        LotteryHeroModel::instance().buyHero(kEvent, key, bind(this, &LotteryHeroView::afterPurchase));
    });
    MessageBox::showMessage(lan("UI_lottery_confirm", offer["price"].toText(), summons), "确认", confirm);
}

// Serves purchases and chests alike. The diamonds are redrawn at once, since the reply has been
// booked by the time this is called; points and steps have to wait for the fetch.
void LotteryHeroView::afterPurchase() {
    showDiamonds();
    LotteryHeroModel::instance().getUserActivity(bind(this, [this] {
        // The fetch may have put a new record in the model, and the pointer held here would still
        // show the old points.
        lhvo = LotteryHeroModel::instance().lhvo;
        label("RightLabel/Label_currentScore").setText(lan("UI_lottery_score", lhvo->jifen));
        UpdateBox();
        UpdateHeroInfo();
    }));
}

void LotteryHeroView::UpdateBox() {
    for (std::size_t index = 0; index < kChests.size(); ++index) {
        const Chest& chest = kChests[index];
        const std::string button = "Box/" + std::string(chest.button);
        // `step` counts the chests already taken: with step 1 the first is drawn open and the
        // other two closed.
        sprite(button).setSprite(lhvo->step > int(index) ? chest.open : chest.closed);
        // The captured view refers to a literal in kChests, which lives as long as the program, so
        // it stays valid after the loop.
        onClick(button, [this, level = chest.level] { UpdatePopup(level); });
    }
}

/// What the chest holds, and whether it may be opened: the chests open in turn, once the points reach them.
void LotteryHeroView::UpdatePopup(std::string_view level) {
    // `level` has to be one of those in kChests. With step 1, "low" is already open, "mid" is next
    // and "hi" must wait its turn. If "mid" needs 300 points and the player has 250, the message
    // names the 300 and the button stays hidden; at 300 it appears.
    const auto found = std::ranges::find(kChests, level, &Chest::level);
    const int index = int(found - kChests.begin());
    const JsonData& chest = chestOf(*lhvo, level);
    const bool isNext = index == lhvo->step, isReady = isNext && lhvo->jifen >= chest["jifen"].toInt();
    const std::string message = index < lhvo->step ? lan("UI_lottery_chest_open")
                                : isReady          ? lan("UI_lottery_chest_ready")
                                : isNext           ? lan("UI_lottery_chest_need", chest["jifen"].toInt())
                                                   : lan("UI_lottery_chest_first");
    show("PopUp_jifen");
    label("PopUp_jifen/label_message").setText(message);

    SceneObject& grid = object("PopUp_jifen/awards");
    // The pop-up is reused for all three chests, so the awards of the one looked at before are
    // removed first.
    grid.destroyChildren();
    // A longer list of awards is cut at kMostRowsDrawn, which bounds the icons built whatever the
    // reply holds.
    for (const auto& award : recordsOf<ItemVO>(chest["awards"]) | std::views::take(kMostRowsDrawn)) {
        const ItemVO& entry = *award;
        ItemRender& icon = ItemRender::CreateWithDepth(grid, 0, entry);
        icon.SetLabel(std::to_string(entry.count));
        icon.AddEquipTips();
    }
    grid.require<Grid>().reposition();

    show("PopUp_jifen/btn_ok", isReady);
    label("PopUp_jifen/btn_ok/label_btn").setText(lan("UI_task_btn_1"));
    onClick("PopUp_jifen/btn_ok", [this] {
        // Hidden before the request goes out, which takes the button away while the reply is
        // pending.
        hide("PopUp_jifen");
        LotteryHeroModel::instance().getAwardUseJiFen(kEvent, bind(this, &LotteryHeroView::afterPurchase));
    });
}

void LotteryHeroView::UpdateHeroInfo() {
    const auto row = tables().heroDic.at(lhvo->heroId);
    sprite("damage_type").setSprite(UserHeroVO::GetAttackIconName(UserHeroVO::GetAttackType(*row)));
    label("Label_name").setText(row->name());
    label("Label_desc").setText(row->desc());
    // `owned` may be null, which the helpers below take to mean that the player lacks the hero;
    // they fall back on its initial stars.
    const auto owned = RoleMercenaryModel::instance().hero(row->id);
    UpdateBaseAtt(owned);
    showShards(*row, owned);
    showSkills(*row);
}

/// Below five stars: the shards held and those that the next star takes. The bar measures them against the shards
/// that recruit the hero.
void LotteryHeroView::showShards(const config_hero& row, const std::shared_ptr<UserHeroVO>& owned) {
    const JsonData growth = row.growth_Json();
    const float star = owned ? float(owned->star) : float(row.initialStar);
    const int chip = growth["chipId"].toInt();
    const int have = UserModel::instance().GetItemsCount(chip);
    if (const auto shard = tables().itemDic.find(chip))
        picture("shard_icon").setImage(ResUtil::getIconTexture(shard->icon));
    Sprite& bar = sprite("Sprite_jindutiao");
    // With the most stars there is no next star to name, so the label gives just the shards held
    // and the bar is full.
    if (star >= kMostStars) {
        label("Label_needChip").setText("[b]" + std::to_string(have));
        return bar.setFillAmount(1);
    }
    // For an owned hero with 30 shards, a next star at 50 and a `fragment` of 80, the label reads
    // 30/50 while the bar stands at 30/80, or 0.375.
    const int need = owned ? UserHeroVO::GetStarNeedCount(growth, star) : row.fragment;
    label("Label_needChip").setText("[b]" + std::to_string(have) + "/" + std::to_string(need));
    // A row whose `fragment` is zero gives a full bar instead of a division by zero.
    bar.setFillAmount(row.fragment > 0 ? float(have) / float(row.fragment) : 1);
}

void LotteryHeroView::showSkills(const config_hero& row) {
    // The layout fixes the number of places: those left over are hidden, and skills beyond them
    // are logged instead of drawn.
    const std::vector<SceneObject*> places = object("skill").children();
    std::vector<UserHeroSkillVo> skills;
    // Empty pieces are skipped, so "101,,102," gives two skills and parseInt never sees an empty
    // text.
    for (const std::string& id : text::split(row.skills, ','))
        if (!id.empty()) skills.push_back({.skillc = tables().skillDic.at(parseInt(id)), .level = 0});
    for (std::size_t index = 0; index < places.size(); ++index) {
        places[index]->setActive(index < skills.size());
        if (index >= skills.size()) continue;
        const UserHeroSkillVo skill = skills[index];
        SceneObject& place = findNamed(*places[index], "icon");
        Picture& icon = place.require<Picture>();
        icon.setImage(ResUtil::getIconTexture(skill.skillc->icon));
        icon.useNaturalSize();
        // Every skill is listed at level 0, so the wording for the highest level appears only
        // where the table's own level is not above 0.
        const std::string levelLine = skill.level < skill.skillc->level ? lan("UI_role_level", skill.level)
                                                                        : lan("UI_role_level", lan("UI_limit_max"));
        // Assigned, not added, because this runs again after each purchase and handlers would pile
        // up. `skill` is copied since it ends with the loop pass, whereas `place` refers to an
        // object of the scene. The text is made at the click, and so uses the fighter of that
        // moment.
        place.require<Button>().onClick = bind(this, [this, skill, levelLine, &place] {
            auto model = std::make_shared<FightSkillModel>();
            model->frm = *frm;
            model->initHeroSkill(skill);
            Tooltips::ShowTips(place, skill.skillc->name() + "\n" + levelLine + "\n" + model->getStr(),
                               TipsDirection::Above, kTipFontSize, kTipSpacing, true, false);
        });
    }
    if (skills.size() > places.size()) log::warning("hero {} has more skills than the screen has places", row.id);
}

void LotteryHeroView::UpdateBaseAtt(const std::shared_ptr<UserHeroVO>& hero) {
    // A new fighter each time, so nothing of the previous one is carried over.
    frm = std::make_shared<FightRoleModel>();
    if (hero) return frm->initHero(hero);
    auto sample = std::make_shared<UserHeroVO>();
    sample->heroType = lhvo->heroId;
    sample->star = tables().heroDic.at(lhvo->heroId)->initialStar;
    frm->initHero(sample);
}

void LotteryHeroView::showDiamonds() {
    label("label_rmb").setText(std::to_string(UserModel::instance().profile().rmb));
}

/// The countdown stays at zero for the last second, and the screen closes once the event is past.
void LotteryHeroView::onUpdate() {
    // With closeTime 1000, the clock shows zero at 1000 and the screen closes at 1001, when `left`
    // is -1. isOffered already refuses a new opening at 1000.
    const int left = lhvo->closeTime - TimeFormatUtil::serverTime();
    label("Label_time").setText(TimeFormatUtil::FormatTimeToHMS(std::max(left, 0)));
    // Kept last, because OnClose closes the screen that this object belongs to.
    if (left < 0) OnClose();
}

void LotteryHeroView::OnClose() {
    // The event may end while the recharge page that it opened lies over it; that page goes with it, instead of staying
    // behind the town.
    LotteryController::instance().hideLottery();
    MainPageController::instance().showMainPage(true);
    // The screen closes itself as the final step, after the calls that still run from within it.
    LotteryHeroController::instance().HideLotteryHeroView();
}

void LotteryHeroView::OnAddRmb() {
    // The false says that the break-through shop is not the origin, so closing the recharge screen
    // does not bring that shop up.
    LotteryController::instance().showLottery(kRechargePage, false);
}

}  // namespace velmora
