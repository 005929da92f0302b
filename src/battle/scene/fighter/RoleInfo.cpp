/*
 * Keeps the panel of one fighter in step with its model. Every late update reads HP, action bar
 * and shield afresh, and the trail then shrinks towards the HP bar in real time. Buff icons and
 * the countdown change only when showBuffs and setNextSkillTime are called. The enemy's panel is
 * mirrored as a whole by its creator, so its letters and icons are mirrored once more here to read
 * the right way round. init has to run before the other methods, as it finds the bars and stores
 * the model.
 */
#include "battle/scene/fighter/RoleInfo.h"

#include "battle/core/FightSceneModel.h"
#include "battle/core/model/FightRoleModel.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Time.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"

namespace velmora {
namespace {

constexpr int HP_BAR_MAX = 62, SHIELD_BAR_MAX = 75, ACTION_BAR_MAX = 62;
constexpr int HP_BAR_MAX_BOSS = 216, SHIELD_BAR_MAX_BOSS = 228, ACTION_BAR_MAX_BOSS = 216;
/// The trail catches up by so many units in a real second, at any speed of the fight.
constexpr float HP_BAR_DEL_SPEED = 40;

constexpr Vec3 kMirrored{-1, 1, 1};
constexpr Color kEnemyHp = Color::fromRgb(0xff6a52);
constexpr int kPanelDepth = 2000, kDepthPerSlot = 100;
/// Icons stand side by side until there are too many, and then share the row.
constexpr int kIconStep = 20, kIconsSideBySide = 4, kIconRowLength = 90;
constexpr int kIconDepth = 1921;
/// The panel takes taps from a little below its bars to the top of its icons.
constexpr float kTouchLift = 10, kTouchHeight = 44;

void setLength(Widget& bar, double share, int fullLength) {
    // Rounded down, and an empty bar is switched off: half of 62 gives 31, while a hundredth gives
    // 0 and hides the bar. Shares above 1 count as full.
    const float length = share > 0 ? std::floor(float(std::min(share, 1.0) * fullLength)) : 0;
    bar.setWidth(length);
    bar.setEnabled(length > 0);
}

std::string_view iconOf(AtkType element) {
    switch (element) {
        case AtkType::FIRE: return "sh_huoyan";
        case AtkType::ICE: return "sh_bingleng";
        case AtkType::THUNDER: return "sh_shandian";
        case AtkType::CHAOS: return "sh_hundun";
        case AtkType::HOLY: return "sh_shensheng";
        default: return "";
    }
}

/// The fields of the monster's first rule of the form "2_period[_offset]"; none when it has no such rule.
std::vector<std::string> cyclicRuleOf(const config_monster& monster) {
    for (const std::string& id : text::withoutEmpty(text::split(monster.AIIds, ','))) {
        // Only the first clause of a condition is looked at: "2_4_1;x" gives the fields 2, 4 and
        // 1.
        const std::string condition = tables().monsterAIDic.at(parseInt(id))->condition;
        if (condition.starts_with("2_")) return text::split(text::split(condition, ';').front(), '_');
    }
    return {};
}

}  // namespace

void RoleInfo::describe(Members<RoleInfo>& members) {
    members.inherit<Component>();
    VELMORA_METHODS(members, setHp, setShield, setDie, setNextSkillTime);
}

void RoleInfo::init(std::shared_ptr<FightRoleModel> frm, bool isleft, Callback onTap) {
    frm_ = std::move(frm);
    isLeft_ = isleft;
    hp_ = widget("Sprite_hp");
    trail_ = widget("Sprite_hp_b");
    shield_ = widget("Sprite_shieldFlash");
    action_ = widget("Sprite_action_bar");

    label("Label_level").setText(std::to_string(frm_->level()));
    if (!isLeft_) {
        hp_->setColor(kEnemyHp);
        for (const char* legible : {"Label_level", "Label_nextSkillTime", "Sprite_atkType"})
            object(legible).setLocalScale(kMirrored);
    }
    showElement();
    makeTappable(std::move(onTap));
    // Each slot gets its own band of depths, so that overlapping panels do not mix their parts:
    // slot 3 is shifted by 2000 - 300 = 1700.
    Widget::shiftDepths(object(), kPanelDepth - frm_->standIndex * kDepthPerSlot);

    // From zero the trail jumps straight to the HP bar in the update that follows, so a new panel
    // shows no recent damage.
    trail_->setWidth(0);
    onLateUpdate();
}

RoleInfo::BarLengths RoleInfo::lengths() const {
    if (frm_->isboss() == FightRoleModel::kBoss) return {HP_BAR_MAX_BOSS, SHIELD_BAR_MAX_BOSS, ACTION_BAR_MAX_BOSS, 20};
    return {HP_BAR_MAX, SHIELD_BAR_MAX, ACTION_BAR_MAX, 8};
}

void RoleInfo::showElement() {
    const std::string_view icon = iconOf(frm_->getAtkType());
    sprite("Sprite_atkType").setSprite(icon);
    show("Sprite_atkType", !icon.empty());
}

void RoleInfo::makeTappable(Callback onTap) {
    // Measured before there are any icons, so the width is that of the panel's own parts.
    const Rect bounds = Widget::boundsOf(object(), object()).value_or(Rect{});
    auto& area = object().add<BoxCollider>();
    area.center = {bounds.center().x, kTouchLift};
    area.size = {bounds.width(), kTouchHeight};
    // Stays off until showBuffs has put up an icon.
    area.setEnabled(false);
    auto& button = object().add<Button>();
    button.pressedColor = Color::white();
    button.onClick = std::move(onTap);
}

void RoleInfo::onLateUpdate() {
    // An update may come before init has given the panel its model.
    if (!frm_) return;
    setHp(frm_->currentHp, frm_->hpMax());
    // Has to follow setHp, because the trail is measured against the new width of the HP bar.
    followWithTrail();
    const double readiness = double(frm_->currentPosition) / FightSceneModel::FIGHT_ACT_BAR_LEN;
    setLength(*action_, showsFullActionBar ? 1 : readiness, lengths().action);
    // setShield ignores a maximum of 0, so a fighter without a shield is passed as 0 of 1, which
    // hides the bar.
    if (const double shieldMax = frm_->shieldMax(); shieldMax == 0)
        setShield(0, 1);
    else
        setShield(frm_->currentShield, shieldMax);
}

void RoleInfo::setHp(double hp, double hpMax) {
    setLength(*hp_, hpMax > 0 ? hp / hpMax : 0, lengths().hp);
}

void RoleInfo::setShield(double shield, double shieldMax) {
    if (shieldMax != 0) setLength(*shield_, shield / shieldMax, lengths().shield);
}

void RoleInfo::followWithTrail() {
    // After a fall from 62 to 31 the trail needs 31 / 40, or about 0.78 seconds. Healing beyond
    // the trail takes it along at once, and it is then hidden behind the HP bar.
    trail_->setWidth(std::max(hp_->width(), trail_->width() - Time::unscaledDelta() * HP_BAR_DEL_SPEED));
    trail_->setEnabled(trail_->width() > hp_->width());
}

void RoleInfo::showBuffs(const BuffList& list) {
    std::vector<int> shownKinds;
    for (const BuffPtr& buff : list) {
        if (shownKinds.size() == lengths().mostIcons) break;
        // Buffs without an icon take up no place, and of several with one id only the first does.
        // The others still count in the number on its icon.
        if (buff->config().icon.empty() || std::ranges::count(shownKinds, buff->buffId) > 0) continue;
        fillIcon(iconAt(shownKinds.size()), *buff, list);
        shownKinds.push_back(buff->buffId);
    }
    // Icons belong to places and not to buffs: those in use are filled anew, and only the surplus
    // at the end is destroyed.
    for (; icons_.size() > shownKinds.size(); icons_.pop_back())
        icons_.back()->destroy();
    object().require<BoxCollider>().setEnabled(!icons_.empty());
    layOutIcons(icons_.size());
}

SceneObject& RoleInfo::iconAt(std::size_t place) {
    // Grows by one at most, so places have to be asked for in order, without gaps.
    if (place == icons_.size()) {
        SceneObject& icon = object("Sprite_buff").clone(&object("buffs"));
        if (!isLeft_) icon.setLocalScale(kMirrored);
        icon.setActive(true);
        icons_.emplace_back(icon);
    }
    return *icons_[place];
}

void RoleInfo::fillIcon(SceneObject& icon, const BufferModel& buff, const BuffList& all) const {
    const config_buff& row = buff.config();
    auto& face = icon.require<Sprite>();
    // The object's name remembers which buff the icon shows, so the sprites are set only when that
    // changes.
    if (std::string name = fmt::format("buff_icon_go_{}", row.id); icon.name() != name) {
        icon.setName(std::move(name));
        face.setSprite(row.icon);
        findNamed(icon, "Sprite_buffBack").require<Sprite>().setSprite(row.icon);
    }
    // The face empties as the buff runs out, while one whose row has no duration stays full.
    face.setFillAmount(row.lastTime > 0 ? float(buff.lastTime / row.lastTime) : 1);

    const auto stacks = std::ranges::count(all, buff.buffId, &BufferModel::buffId);
    findNamed(icon, "Label_times").require<Label>().setText(row.superPose != 0 ? std::to_string(stacks) : "");
}

void RoleInfo::layOutIcons(std::size_t count) {
    const int n = int(count);
    for (int k = 0; k < n; ++k) {
        SceneObject& icon = *icons_[k];
        // Up to four icons stand 20 apart. Five share the row at 90 / 5 = 18, and eight at 11, as
        // the division drops the remainder.
        icon.setLocalPosition({float(k * (n <= kIconsSideBySide ? kIconStep : kIconRowLength / n)), 0});
        // Each icon takes three depths, for number, face and back, and earlier icons lie above
        // later ones. Of two, the first has 1927 to 1925 and the second 1924 to 1922.
        const int top = kIconDepth + 3 * (n - k);
        findNamed(icon, "Label_times").require<Widget>().setDepth(top);
        icon.require<Widget>().setDepth(top - 1);
        findNamed(icon, "Sprite_buffBack").require<Widget>().setDepth(top - 2);
    }
}

void RoleInfo::setNextSkillTime() {
    Label& countdown = label("Label_nextSkillTime");
    countdown.setText("");
    const auto rule = frm_->cm() ? cyclicRuleOf(*frm_->cm()) : std::vector<std::string>();
    show("countdown", !rule.empty());
    if (rule.empty()) return;

    const int period = parseInt(rule.at(1));
    const int offset = rule.size() > 2 ? parseInt(rule[2]) : 0;
    const int nextTurn = offset + frm_->currentRound - frm_->monsterCDChange + 1;
    // The outer remainder turns a full period into 0: with a period of 4, a next turn of 3 gives
    // 1, and a next turn of 4 gives 0 instead of 4. A period below 1 must not reach the division.
    const int turnsBetween = period < 1 ? 0 : (period - nextTurn % period) % period;
    countdown.setText(std::to_string(turnsBetween + frm_->monsterCDAdd - frm_->monsterCDChange));
}

VELMORA_SCRIPT_CLASS(RoleInfo);

}  // namespace velmora
