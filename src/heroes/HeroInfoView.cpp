/*
 * Fills the details screen for one fighter, held in either uhvo or rvo; the other stays null, and
 * most steps branch on that. Init draws the header at once, then ShowheroInfo sets the portrait
 * and calls back to fill attributes, skills and runes. For a main character that callback waits
 * for the server's reply, which also carries the equipment needed for the attributes. Attributes
 * pass from the record into the fighter frm, and from there into the five base rows and dict,
 * which OtherAtt draws.
 */
#include "heroes/HeroInfoView.h"

#include <cmath>

#include "battle/core/model/FightRoleModel.h"
#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/SkillRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "heroes/HeroReview.h"
#include "heroes/TalentController.h"
#include "lineup/MainDamage.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserHeroVO.h"
#include "player/records/UserRoleVO.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "social/friends/FriendsModel.h"

namespace velmora {
namespace {

// Positions shared by UserEquipVO::atts, the base and bonus arrays and the rows of the grid.
constexpr int kAttackRow = 1, kCriticalRow = 4;
// Secondary attributes no larger than this count as zero and are not listed: 0.00000005 is
// dropped, 0.001 is kept.
constexpr double kNothing = 1e-7;
constexpr int kTipsFontSize = 20, kTipsSpacing = 2;
/// The portrait of a main character in the size of a hero's large head.
constexpr int kLargeHead = 2;
/// How many heroes the skill list sets beside the one shown.
constexpr int kComparedHeroes = 2;

// Indexed by element. Entries 0 and 1 are only padding, which showHeader skips.
const std::array<std::string_view, 7> kElementSprites{
    "", "", "sh_huoyan", "sh_bingleng", "sh_shandian", "sh_hundun", "sh_shensheng"};

// Every class without a case of its own shares "UI_extratype_2".
std::string typeKeyOfRole(int roleClass) {
    switch (roleClass) {
        case 7: return "UI_extratype_3";
        case 2: return "UI_extratype_1";
        case 3: return "UI_extratype_4";
        default: return "UI_extratype_2";
    }
}

/// A fighter's value by the name of its member; 0 for a name that it lacks.
double fighterValue(const FightRoleModel& fighter, std::string_view name) {
    // The lookup goes through the type's member table. Unknown names, members without a getter and
    // values that are not numbers all give 0, which the attribute list then leaves out.
    const Member* member = typeOf<FightRoleModel>().findData(name);
    if (!member || !member->get) return 0;
    // The getter takes a non-const object, hence the cast.
    const Value value = member->get(const_cast<FightRoleModel*>(&fighter));
    switch (value.kind()) {
        case Value::Kind::Int:
        case Value::Kind::Long:
        case Value::Kind::Float:
        case Value::Kind::Double: return value.toDouble();
        default: return 0;
    }
}

std::string wholeNumber(double value) {
    return std::to_string(roundToInt(value));
}

/// The shown hero first, then others of its kind, as the skill list compares them.
std::string comparedWith(const config_hero& hero) {
    // The shown hero counts towards the size, so the loop stops at three ids. If hero 12 shares
    // its extraType with 5, 9 and 14, in that table order, the result is "12,5,9". With fewer
    // matches the list is just shorter.
    std::vector<std::string> types{std::to_string(hero.id)};
    for (const auto& other : tables().heroDic.rows()) {
        if (std::ssize(types) > kComparedHeroes) break;
        if (other->id != hero.id && other->extraType == hero.extraType) types.push_back(std::to_string(other->id));
    }
    return text::join(types, ",");
}

}  // namespace

VELMORA_COMPONENT(HeroInfoView);

void HeroInfoView::ShowHeroDetails(const Subject& vo, Callback closeCallBack, bool hideName) {
    const bool isEmpty = std::visit([](const auto& record) { return record == nullptr; }, vo);
    if (isEmpty || isShowing()) return;
    HeroInfoView& popUp = openScreen<HeroInfoView>(kTemplate);
    _this = popUp;
    // Has to precede Init, whose header reads it to put "****" in place of a main character's
    // name.
    popUp.hideName = hideName;
    popUp.Init(vo, std::move(closeCallBack));
}

void HeroInfoView::HideView() {
    closeScreen(_this);
}

bool HeroInfoView::isShowing() {
    return isOpen(_this);
}

// Expects a record that is not null, as ShowHeroDetails ensures; the header reads it straight
// away.
void HeroInfoView::Init(const Subject& obj, Callback closeCallBack) {
    _closeCallBack = std::move(closeCallBack);
    if (const auto* hero = std::get_if<std::shared_ptr<UserHeroVO>>(&obj)) {
        uhvo = *hero;
    } else {
        rvo = std::get<std::shared_ptr<UserRoleVO>>(obj);
    }
    wayOut("btn_return", [this] {
        HideView();
        runCloseCallBack();
    });
    showHeader();
    ShowheroInfo(bind(this, [this] {
        // The portrait step has finished by now, so for a main character roleJD is already filled.
        rvo ? UpdateRoleInfo() : UpdateInfo();
        ShowRunes();
    }));
}

void HeroInfoView::showHeader() {
    label("Label_title").setKey(uhvo ? "UI_HeroInfo" : "UI_Info_Role");
    if (uhvo) {
        const config_hero& row = uhvo->requiredConfig();
        label("Label_name").setText(row.name());
        label("Label_type").setText(lan(fmt::format("UI_extratype_{}", row.extraType)));
        label("Label_level").setText(lan("UI_role_level", uhvo->lv));
    } else {
        label("Label_name").setText(hideName ? "****" : rvo->name);
        label("Label_type").setText(lan(typeKeyOfRole(rvo->getRoleClass())));
        label("Label_level").setText(lan("UI_role_level", rvo->level));
    }
    // Kept here for ShowRunes, which runs later.
    equiped_runes = uhvo ? uhvo->GetRunes() : rvo->GetRunes();

    // A star that is partly earned shows as a whole one.
    const double stars = uhvo ? uhvo->star : rvo->star;
    // With 2.5 stars, children 0, 1 and 2 pass i < stars and three light up. The loop only turns
    // stars on, never off.
    SceneObject& row = object("StarRoot");
    for (int i = 0; i < row.childCount(); ++i)
        if (i < stars) row.childAt(i).setActive(true);

    const int kind = element();
    if (kind >= 2 && kind < std::ssize(kElementSprites))
        sprite("Sprite_type").setSprite(kElementSprites[std::size_t(kind)]);
    // Copies whatever the first sprite shows after the range check, so the two match even when the
    // element has no sprite.
    sprite("Sprite_typeb").setSprite(sprite("Sprite_type").spriteName());

    // rvo is tested first because it is null for a hero. Talents are offered only when the
    // record's uid is the player's own.
    const bool isOwnMainCharacter = rvo && rvo->uid == UserModel::instance().profile().uid;
    show("btn_review", uhvo != nullptr);
    show("btn_talent", isOwnMainCharacter);
    if (uhvo) onClick("btn_review", &HeroInfoView::showReview);
    // The talents go back to these details, wherever they were opened.
    if (isOwnMainCharacter) onClick("btn_talent", [] { TalentController::instance().ShowView([] {}); });
}

// Decides both the header's sprite and the kind of damage that the attack row shows.
int HeroInfoView::element() const {
    return rvo ? rvo->atkType : uhvo->requiredConfig().attrType;
}

void HeroInfoView::showReview() {
    HeroReview::open(comparedWith(uhvo->requiredConfig()));
}

void HeroInfoView::ShowheroInfo(Callback cb) {
    Picture& portrait = picture("headIcon");
    if (uhvo) {
        const config_hero& row = uhvo->requiredConfig();
        // Frames and rank are set only along with a head image. Without one the template's art
        // stays, and the callback still runs so that the rest gets filled.
        if (const auto head = ResUtil::getIconTexture(fmt::format("HeroIcon/{0}_a", row.id))) {
            portrait.setImage(head);
            const std::string frame = UserHeroVO::GetRankSpriteName(uhvo->evolveLv, uhvo->breakThrough, "s");
            sprite("Sprite_a").setSprite(frame);
            sprite("Sprite_b").setSprite(frame);
            sprite("Sprite_sab").setSprite(fmt::format("iconx_{}", row.rank));
            picture("leftIcon").setImage(head);
        }
        return cb();
    }

    // This sprite shows a config row's rank, and a main character has no such row.
    hide("Sprite_sab");
    // The reply may come after the details have closed; the callback is then skipped.
    FriendsModel::instance().GetUserInfo(
        rvo->uid, bind(this, [this, cb](const JsonData& data) {
            // Stored before cb runs, because UpdateBaseAtt for a role reads the equipment from it.
            roleJD = data;
            // The owner's record may come under either of two names; "user" wins when both are
            // there.
            const JsonData owner = data.Contains("user") ? data["user"] : data["userinfo"];
            const auto head =
                ResUtil::getIconTexture(UserRoleVO::GetHeadIconStr(owner["headIcon"].toText(), rvo->sex, kLargeHead));
            picture("headIcon").setImage(head);
            picture("leftIcon").setImage(head);
            const std::string frame = UserHeroVO::GetRankSpriteName(rvo->evolveLv, rvo->breakThrough, "s");
            sprite("Sprite_a").setSprite(frame);
            sprite("Sprite_b").setSprite(frame);
            cb();
        }));
}

// Builds the fighter from a copy of the record object. UpdateBaseAtt without arguments has to
// follow, to show the result.
void HeroInfoView::UpdateBaseAtt(const UserHeroVO& hero) {
    frm = std::make_shared<FightRoleModel>();
    frm->initHero(std::make_shared<UserHeroVO>(hero));
}

// Needs the server's reply in roleJD: the pieces of equipment come from there and not from the
// record.
void HeroInfoView::UpdateBaseAtt(const UserRoleVO& role) {
    const EquipList equips = piecesOfKnownKinds(roleJD["equips"]);
    frm = std::make_shared<FightRoleModel>();
    frm->initRole(std::make_shared<UserRoleVO>(role), equips, false);
}

// Reads frm, so one of the overloads that build it must have run. Base rows are written directly,
// while the other attributes are gathered in dict first and drawn at the end.
void HeroInfoView::UpdateBaseAtt() {
    dict.clear();
    const MainDamage damage = GetMainDamage(*frm, element());
    type_damage = {damage.kind, damage.attack};

    // The order has to match the first five entries of UserEquipVO::atts and the grid's rows,
    // since one index serves all three.
    const std::array<double, kBaseRows> base{frm->hpMaxWithoutFuWen(), frm->finalAtkWithoutFuWen(),
                                             frm->defenceWithoutFuWen(), double(frm->speedVWithoutFuWen()),
                                             frm->criOddsV()};
    // What the full values add to the base ones: hpMax 1200 over a base of 1000 gives 200. The
    // critical row prints no bonus, hence the fixed 0.
    const std::array<double, kBaseRows> bonus{frm->hpMax() - base[0], frm->finalAtk() - base[1],
                                              frm->defence() - base[2], double(frm->speedV()) - base[3], 0};
    for (std::size_t i = 0; i < UserEquipVO::atts.size(); ++i) {
        const std::string key(UserEquipVO::atts[i]);
        // Used only for the secondary list; the base rows print from base and bonus.
        const double value =
            i == kAttackRow ? type_damage[1] : fighterValue(*frm, GetSomethingView::AttKeyToFightModelKey(key));
        // criOddsV is let in by name so that it reaches its base row, although it is printed as a
        // percentage.
        const bool isWhole = GetSomethingView::IsBaseAttInt(key) || key == "criOddsV";
        if (isWhole && i < kBaseRows) {
            const int row = int(i);
            if (row == kCriticalRow) {
                // A share such as 0.153 is shown as 15.3 percent.
                BaseAttribute(row, formatText("{0:P1}", base[i]), lan("atts." + key));
            } else {
                // The attack row is named after the kind of damage, the others after their
                // attribute.
                const std::string name =
                    row == kAttackRow ? lan(std::string(attStr[std::size_t(type_damage[0])])) : lan("atts." + key);
                // Base 1000 and bonus 200 give "1000 [00ff43]+200", with the colour code applying
                // to the bonus alone.
                BaseAttribute(row, wholeNumber(base[i]) + " [00ff43]+" + wholeNumber(bonus[i]), name);
            }
        } else if (std::abs(static_cast<float>(value)) > kNothing) {
            // The prefix tells OtherAtt how to format the number: "1_" for a rounded whole, "2_"
            // for a share.
            if (isWhole)
                dict.set("1_" + key, roundToInt(value));
            else
                dict.set("2_" + key, value);
        }
    }
    OtherAtt();
}

// `key` is the finished name to display and not a lookup key. The row's own label takes it, and a
// child label takes the value.
void HeroInfoView::BaseAttribute(int row, const std::string& value, const std::string& key) {
    SceneObject& line = object("AtkGrid").childAt(row);
    line.require<Label>().setText("[b]" + key);
    findNamed(line, "label_att_value1").require<Label>().setText("[b]" + value);
}

void HeroInfoView::OtherAtt() {
    SceneObject& grid = object("AtkGrid");
    // Clears the extra rows of an earlier call but keeps the five base ones. Going backwards means
    // that a removal can't shift the rows still to be visited.
    for (int i = grid.childCount() - 1; i >= kBaseRows; --i)
        grid.childAt(i).destroy();
    for (const auto& [key, value] : dict) {
        SceneObject& line = object("label_extra_att").clone(&grid);
        line.setActive(true);
        // Drops the two-character prefix, so "2_x" looks up "atts.x".
        line.require<Label>().setText("[b]" + lan("atts." + key.substr(2)));
        const std::string shown = formatText(key.starts_with("1_") ? "[b]{0:N1}" : "[b]{0:P1}", value);
        findNamed(line, "label_att_value1").require<Label>().setText(CT::FrTxtReplace(shown));
    }
    // Lays the rows out once all the clones are in.
    grid.require<Grid>().reposition();
}

void HeroInfoView::UpdateInfo() {
    // The first call builds frm from the record and the second displays it, so their order
    // matters.
    UpdateBaseAtt(*uhvo);
    UpdateBaseAtt();
    const std::vector<UserHeroSkillVo> learned = uhvo->GetSkills();
    const std::vector<std::string> ids = text::withoutEmpty(text::split(uhvo->requiredConfig().skills, ','));
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        if (slot >= std::ssize(ids)) {
            hide(fmt::format("skill/skill{}", slot));
            break;
        }
        const Row<config_skill> skill = tables().skillDic.at(parseInt(ids[std::size_t(slot)]));
        // A skill from the table that the hero hasn't learned shows as level 1. Learned at 3 with
        // a maximum of 5, it reads "3/5".
        int level = 1;
        for (const UserHeroSkillVo& own : learned)
            if (own.skillc->id == skill->id) level = own.level;
        showSkill(slot, *skill, level, fmt::format("{}/{}", level, skill->level), TipsDirection::AboveWide);
    }
}

void HeroInfoView::UpdateRoleInfo() {
    UpdateBaseAtt(*rvo);
    UpdateBaseAtt();
    // A main character lists the skills in use, each with its own level and no maximum. With two
    // skills, slots 2 and 3 are both hidden.
    const SkillList& skills = rvo->useSkills();
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        if (slot >= std::ssize(skills)) {
            hide(fmt::format("skill/skill{}", slot));
            continue;
        }
        const UserSkillVO& own = *skills[std::size_t(slot)];
        showSkill(slot, *tables().skillDic.at(own.skillType), own.level, lan("UI_role_level", own.level),
                  TipsDirection::Above);
    }
}

void HeroInfoView::showSkill(int slot, const config_skill& skill, int level, std::string levelText,
                             TipsDirection direction) {
    const std::string name = fmt::format("skill/skill{}", slot);
    show(name);
    label(name + "/Label_lv").setText(std::move(levelText));
    Picture& icon = picture(name + "/skill_icon");
    icon.setImage(ResUtil::getIconTexture(skill.icon));
    // Takes its size from the image, so it has to follow setImage.
    icon.useNaturalSize();
    // Worked out once, when the skill is drawn; the click handler keeps its own copy, since
    // `skill` is only a reference. If the text couldn't be parsed, a click does nothing.
    const std::optional<std::string> tips = skillTips(skill, level);
    onClick(name + "/skill_icon", [this, name, tips, direction] {
        if (tips) Tooltips::ShowTips(object(name + "/skill_icon"), *tips, direction, kTipsFontSize, kTipsSpacing);
    });
}

std::optional<std::string> HeroInfoView::skillTips(const config_skill& skill, int level) {
    JsonData about;
    try {
        about = JsonMapper::ToObject(skill.str());
    } catch (const Error&) {
        return std::nullopt;
    }
    std::string desc = about["skill_desc"].toText();
    // The text names one turn more than the table holds: cd 2 is shown as 3. A cd of 0 adds
    // nothing.
    if (skill.cd > 0) desc += lan("UI_trun_cooldown", skill.cd + 1);

    std::string reached, locked;
    for (const JsonData& step : about["skill_level"].elements()) {
        // A step at exactly the current level counts as reached. At level 2, steps 1 and 2 go to
        // `reached` and step 3 to `locked`.
        const std::string line = lan("UI_role_level", step["level"].toInt()) + " : " + step["desc"].toText() + "\n";
        (step["level"].toInt() > level ? locked : reached) += line;
    }
    // Only the locked block loses its last line break; the one that ends `reached` separates the
    // two blocks.
    while (locked.ends_with('\n'))
        locked.pop_back();
    // Stays empty for a skill without steps, so that neither bare colour codes nor an extra line
    // break end up in the tooltip.
    const std::string levels =
        reached.empty() && locked.empty() ? "" : fmt::format("[ffc600]{0}[-][989898]{1}[-]", reached, locked);
    return skill.name() + "\n" + desc + (levels.empty() ? "" : "\n" + levels);
}

void HeroInfoView::ShowRunes() {
    SceneObject& slots = object("gridrune");
    // Stops at the shorter of runes and slots. A null entry stands for an empty slot: its icon is
    // hidden and later runes keep their positions.
    for (int i = 0; i < std::ssize(equiped_runes) && i < slots.childCount(); ++i) {
        const std::shared_ptr<RuneVO>& rune = equiped_runes[std::size_t(i)];
        SceneObject& icon = findNamed(slots.childAt(i), "icon");
        icon.setActive(rune != nullptr);
        if (rune) icon.require<ItemRender>().showAward(rune);
    }
}

void HeroInfoView::runCloseCallBack() {
    // The member is emptied before the call, so a callback that itself leads to closing can't run
    // a second time. After the return button has run it, onDestroy finds only the empty Callback
    // left behind.
    std::exchange(_closeCallBack, {})();
}

void HeroInfoView::onDestroy() {
    // However the details go, whoever opened them hears of it once.
    runCloseCallBack();
}

void HeroInfoView::describe(Members<HeroInfoView>& members) {
    members.inherit<Component>();
    VELMORA_FIELDS(members, hideName, uhvo, rvo, equiped_runes, roleJD, frm);
    VELMORA_METHODS(members, UpdateInfo, UpdateRoleInfo, OtherAtt, ShowRunes);
}

}  // namespace velmora
