// The advance, skills and break-through pages of the main character's panel.

#include <fmt/format.h>

#include <algorithm>

#include "battle/core/model/FightRoleModel.h"
#include "common/drops/ItemDropsView.h"
#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/GameConfig.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/SkillRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "heroes/AvatarPanelVL.h"
#include "lineup/pickers/SelectOne.h"
#include "platform/base/Errors.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/SpriteAnimation.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/tween/Tween.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

constexpr int kSlots = 5;
constexpr int kShownSkills = 4;
constexpr int kMaterials = 4;
// Rows 1 to 5 compare values; row 0 of the same grid holds the title.
constexpr int kComparedRows = 5;
/// With this many break-throughs every skill counts, so that the page can list all of them.
constexpr int kAllSkillsBreakThrough = 3;
constexpr Vec2 kIconCollider{88, 88};
constexpr Vec3 kFlyFrom{0, -76, 0}, kFlyTo{0, 6, 0};
constexpr float kFlySeconds = 0.8f;

// What a skill says when its configuration has no description.
constexpr std::string_view kMissingDescription = "暂时写死在代码的一句测试的话,这个技能的配置出错啦!!!!";
constexpr std::string_view kMissingLevelText = "当前技能很牛逼,伤害提升10%";
// Both ends are included, which gives eight levels.
constexpr int kMissingFirstLevel = 2, kMissingLastLevel = 9;

std::string slotPart(int slot, std::string_view part) {
    return fmt::format("p2/Grid/slot{}/{}", slot, part);
}

std::string skillPart(int skill, std::string_view part) {
    return fmt::format("p3/Grid/skill{}/{}", skill, part);
}

std::string rowName(int row) {
    return fmt::format("p6/Grid/row{}", row);
}

/// A button on an icon, with no other task.
Button& tapOn(SceneObject& icon) {
    // The pages are redrawn often and the button stays on the icon, so old handlers are removed
    // here. Otherwise they would pile up, and one tap would run several of them. The caller adds
    // the action, if there is one.
    Button& tap = icon.getOrAdd<Button>();
    if (Widget* face = icon.get<Widget>(); face && face->size() != kIconCollider) face->setSize(kIconCollider);
    tap.onClick.clear();
    return tap;
}

// Counts by break-through: 0 opens two skills, 1 and 2 open three, 3 and above open four.
// `breakThroughFor` gives the same steps from the skill's side, so the two must change together.
int unlockedSkills(int breakThrough) {
    if (breakThrough > 2) return 4;
    return breakThrough >= 1 ? 3 : 2;
}

/// The break-throughs that open a skill that is still locked: the third skill comes with the first.
int breakThroughFor(int skill) {
    return skill == 2 ? 1 : kAllSkillsBreakThrough;
}

// Wraps a value in the label's colour markup, where "[-]" ends the colour: "ff0000" and 7 give
// "[ff0000]7[-]".
std::string coloured(std::string_view colour, const auto& value) {
    return formatText("[{0}]{1}[-]", colour, value);
}

}  // namespace

// The advance page.

void AvatarPanelVL::Toggle2() {
    if (!_hero_vo) return;
    const UserRoleVO& role = *_hero_vo;
    onClick("p2/btn_advance_tips",
            [] { MessageBox::showMessage(tables().findConstant("advanceTips").value_or(""), MessageBox::kOk); });

    const std::vector<int> used = role.advanceUsed();
    // True when no flag is 0, which an empty list also satisfies.
    const bool allSet = std::ranges::none_of(used, [](int flag) { return flag == 0; });
    Button& advance = button("p2/btn_advance");
    // `Toggle2` runs again after each composed rune, so the handler is removed before it may be
    // added once more.
    advance.onClick.clear();
    advance.setInteractable(!_isOtherRole);
    show("p2/btn_advance", allSet);
    if (allSet) {
        caption("p2/btn_advance").setText(lan("UI_strength_advance_2_v"));
        advance.onClick.add(bind(this, &AvatarPanelVL::OnAdvance));
    }

    if (!object("p2/Grid").isActive()) return;
    // The runes belong to the next advance, hence the + 1. When there is none, each slot shows the
    // limit text and loses its icon and marks.
    const JsonData runes = role.GetRune(role.evolveLv + 1);
    if (runes.isAbsent()) {
        for (int slot = 0; slot < kSlots; ++slot) {
            label(slotPart(slot, "label_num")).setText(lan("UI_limit_max"));
            hide(slotPart(slot, "sprite_effect"));
            hide(slotPart(slot, "not_enough"));
            hide(slotPart(slot, "ItemPrefab"));
        }
        return;
    }
    for (int slot = 0; slot < kSlots; ++slot)
        showAdvanceSlot(slot, runes[slot]);
}

void AvatarPanelVL::showAdvanceSlot(int index, const JsonData& rune) {
    const int material = rune["id"].toInt(), needed = rune["num"].toInt();
    SceneObject& icon = object(slotPart(index, "ItemPrefab"));
    // The icon may have been hidden by the branch for the last advance.
    icon.setActive(true);
    ItemRender& render = icon.require<ItemRender>();
    render.initWithVO(ItemVO{.id = material, .count = needed});
    render.SetLabel(std::to_string(needed));
    Button& tap = tapOn(icon);
    tap.setInteractable(!_isOtherRole);

    // A filled slot shows only what it gives. Its icon has no action, since `tapOn` has removed
    // the earlier one.
    if (_hero_vo->advanceUsed().at(std::size_t(index)) != 0) {
        hide(slotPart(index, "not_enough"));
        hide(slotPart(index, "sprite_effect"));
        label(slotPart(index, "label_num")).setText(coloured(GameConfig::greed_str, GetAdvancedStr(index)));
        return;
    }
    const int held = owned(material);
    // The arguments are not used in their order: with 3 held of 5 needed, the first line is the
    // item's name and "(3/5)", and the gains follow below in colour.
    label(slotPart(index, "label_num"))
        .setText(formatText("{2} ({0}/{1})\n[{4}]{3}[-]", held, needed, render.itemName, GetAdvancedStr(index),
                            GameConfig::greed_str));
    const bool isShort = held < needed;
    show(slotPart(index, "not_enough"), isShort);
    show(slotPart(index, "sprite_effect"), !isShort);
    if (_isOtherRole) return;
    // The tap depends on the stock: too few items open the list of places that drop them, enough
    // items compose the rune.
    if (isShort) {
        tap.onClick.add(
            [entry = ItemVO{.id = material, .count = needed, .total = held}] { ItemDropsView::ShowDrops(entry); });
        return;
    }
    tap.onClick.add(bind(this, [this, index] {
        // Slots count from 0 here and from 1 in the request. The gains fly up before the page is
        // redrawn.
        UserModel::instance().ComposeRune(index + 1, bind(this, [this, index] {
                                              AdvanceChangeEff(index);
                                              Toggle2();
                                          }));
    }));
}

// The flags are tested again at the tap, not taken from the time the button was drawn. Afterwards
// the page is drawn for the following advance.
void AvatarPanelVL::OnAdvance() {
    const std::vector<int> used = _hero_vo->advanceUsed();
    if (_isOtherRole || std::ranges::any_of(used, [](int flag) { return flag == 0; })) return;
    UserModel::instance().DoEvolve(bind(this, [this] {
        MessageText::AddMessageText(lan("UI_get_something_2"));
        Toggle2();
        InitRole();
    }));
}

// One line for each attribute that the slot's rune gives towards the next advance, as a number or
// in per cent with two decimals. The result is empty when there is no next advance.
std::string AvatarPanelVL::GetAdvancedStr(int index) const {
    const JsonData runes = _hero_vo->GetRune(_hero_vo->evolveLv + 1);
    if (runes.isAbsent()) return "";
    std::string lines;
    for (const auto& [key, value] : runes[index]["att"].members()) {
        const char* pattern = GetSomethingView::IsBaseAttInt(key) ? "{0} + {1:N2}" : "{0} + {1:P2}";
        lines += CT::FrTxtReplace(formatText(pattern, lan("atts." + key), value.toDouble())) + "\n";
    }
    // Drops the last line break. The test is needed because `pop_back` on an empty string is
    // undefined.
    if (!lines.empty()) lines.pop_back();
    return lines;
}

// Splits the text of the slot again, so that each attribute flies as a label of its own.
void AvatarPanelVL::AdvanceChangeEff(int index) {
    for (const std::string& line : text::split(GetAdvancedStr(index), '\n'))
        FlyEff(line, 0);
}

// Clones the title label, lets it rise by 82 units, from -76 to 6, in 0.8 seconds, and destroys it
// at the end. `delay` holds back the start in seconds.
void AvatarPanelVL::FlyEff(const std::string& text, float delay) {
    SceneObject& copy = object("p0/label_title").clone(&object("Panel_fly"));
    copy.setLocalPosition(kFlyFrom);
    copy.setActive(true);
    copy.require<Label>().setText(coloured(GameConfig::greed_str, text));
    TweenPosition& rise = TweenPosition::begin(copy, kFlySeconds, kFlyTo);
    rise.delay = delay;
    // The handler runs later, when the copy may already be gone, so it holds a `Ref` and tests it
    // first.
    const Ref<SceneObject> flying(copy);
    rise.onFinished.add([flying] {
        if (!flying) return;
        flying->attachTo(nullptr);
        flying->destroy();
    });
}

// The skills page.

void AvatarPanelVL::Toggle3() {
    if (!_hero_vo) return;
    // A copy, so that all four skills are listed without the record's own break-throughs changing.
    UserRoleVO everySkill = *_hero_vo;
    everySkill.breakThrough = kAllSkillsBreakThrough;
    // Comes after the raised count and before `useSkills`, so that a list made for the real count
    // is not given back.
    everySkill.forgetUseSkills();
    const SkillList skills = everySkill.useSkills();

    // The lock follows the real record and not the copy: with one break-through three skills are
    // open, and for `i` = 3 the test 4 > 3 locks the fourth.
    const int unlocked = unlockedSkills(_hero_vo->breakThrough);
    for (int i = 0; i < kShownSkills; ++i) {
        const bool listed = i < std::ssize(skills);
        show(fmt::format("p3/Grid/skill{}", i), listed);
        if (!listed) continue;
        const UserSkillVO& skill = *skills[std::size_t(i)];
        const Row<config_skill> row = tables().skillDic.at(skill.skillType);
        Picture& icon = picture(skillPart(i, "skill_icon"));
        icon.setImage(ResUtil::getIconTexture(row->icon));
        icon.useNaturalSize();
        label(skillPart(i, "label_name")).setText(lan("UI_role_level", skill.level));
        const bool locked = i + 1 > unlocked;
        show(skillPart(i, "black"), locked);
        // A skill shows either its level or the dark cover.
        show(skillPart(i, "label_name"), !locked);
        Button& tap = object(skillPart(i, "skill_icon")).getOrAdd<Button>();
        tap.onClick.clear();
        tap.onClick.add(bind(this, [this, i] { selectSkill(i); }));
    }
    // The first skill is open at any break-through, so this selection brings up no message about a
    // lock.
    if (!skills.empty()) selectSkill(0);

    caption("p3/btn_skill_up").setText(lan("UI_skill_up"));
    button("p3/btn_skill_up").setInteractable(!_isOtherRole);
    onClick("p3/btn_skill_up", [this] {
        if (_isOtherRole) return;
        // After the picker has changed a skill, the attributes are worked out again before the
        // page is redrawn.
        SelectOne::ShowView(SelectOne::Purpose::MainCharacterSkill, bind(this, [this] {
                                UpdateBaseAtt();
                                Toggle3();
                            }));
    });
}

// Builds the skill list in the same way as `Toggle3`, so that an index means the same skill in
// both. Both copies must be changed together.
void AvatarPanelVL::selectSkill(int index) {
    UserRoleVO everySkill = *_hero_vo;
    everySkill.breakThrough = kAllSkillsBreakThrough;
    everySkill.forgetUseSkills();
    const SkillList skills = everySkill.useSkills();
    if (index >= std::ssize(skills)) return;
    const UserSkillVO& skill = *skills[std::size_t(index)];
    const Row<config_skill> row = tables().skillDic.at(skill.skillType);

    // A locked skill only brings up this message; its description is still shown.
    if (index + 1 > unlockedSkills(_hero_vo->breakThrough))
        MessageText::AddMessageText(lan("UI_break_through_unlock", breakThroughFor(index)));
    object("p3/sprite_selected").setWorldPosition(object(skillPart(index, "skill_icon")).worldPosition());
    label("p3/label_skill_name").setText(row->name());

    JsonData about;
    try {
        about = JsonMapper::ToObject(row->str());
    } catch (const Error&) {
        return;
    }
    // Builds a replacement with the same two fields that a good configuration has, so that the
    // code below needs no special case.
    if (!about.Contains("skill_desc")) {
        about = JsonData::object();
        about.set("skill_desc", std::string(kMissingDescription));
        JsonData levels = JsonData::array();
        for (int level = kMissingFirstLevel; level <= kMissingLastLevel; ++level)
            levels.Add(JsonData::object({{"level", level}, {"desc", std::string(kMissingLevelText)}}));
        about.set("skill_level", levels);
    }

    std::string description = about["skill_desc"].toText();
    // The text names one more than the configured value: a `cd` of 2 is shown as 3, and 0 adds
    // nothing.
    if (row->cd > 0) description += lan("UI_trun_cooldown", row->cd + 1);
    // This label gets the description alone. The levels are appended afterwards for the other
    // label.
    label("p3/label_b").setText(description);
    const bool hasLevels = about.Contains("skill_level");
    if (hasLevels) {
        // Splits the levels at the skill's own: at level 4, the lines up to 4 go to the first
        // colour and those from 5 on to the second. `reached` keeps its last line break so that
        // `ahead` starts on a new line.
        std::string reached, ahead;
        for (const JsonData& step : about["skill_level"].elements()) {
            const std::string line = lan("UI_role_level", step["level"].toInt()) + " : " + step["desc"].toText() + "\n";
            (step["level"].toInt() <= skill.level ? reached : ahead) += line;
        }
        if (!ahead.empty()) ahead.pop_back();
        description += formatText("\n\n[ffffff]{0}[-][c8a967]{1}[-]", reached, ahead);
    }
    label("p3/label_a").setText(description);
    show("p3/Sprite_bbbb", hasLevels);
    // Otherwise the position scrolled to in the former skill's text would remain.
    scrollView("p3/scrollv (2)").resetPosition();
}

// The break-through page.

void AvatarPanelVL::Toggle6() {
    if (!_hero_vo) return;
    const UserRoleVO& role = *_hero_vo;
    // Cleared first, because an absent `jd_next` is the sign that no break-through is left, here
    // and in `OnBreakThrough`. The step is found by its "lv" and not by its position: after two
    // break-throughs the one with 3 is taken.
    jd_next = {};
    for (const JsonData& step : UserRoleVO::config()->breakThrough_Json().elements()) {
        if (step["lv"].toInt() == role.breakThrough + 1) {
            jd_next = step;
            break;
        }
    }
    // All are hidden first, so that a step with fewer materials does not keep icons of the former
    // one.
    for (int i = 0; i < kMaterials; ++i)
        hide(fmt::format("p6/Grid_item4/item{}", i));

    const std::string title = lan("UI_role_mercenary_page_6") + " +";
    if (jd_next.isAbsent()) {
        for (int row = 1; row <= kComparedRows; ++row) {
            label(rowName(row)).setText("");
            label(rowName(row) + "/label_att_value1").setText("");
            label(rowName(row) + "/label_att_value1 (1)").setText("");
        }
        hide("p6/btn_tupo");
        hide("p6/btn_tupo/sprite_flag");
        label(rowName(0)).setText(title + lan("UI_limit_max"));
        hide("p6/label_material");
        return;
    }
    show("p6/btn_tupo");
    hide("p6/btn_tupo/sprite_flag");
    label(rowName(0)).setText(title + std::to_string(jd_next["lv"].toInt()));
    showBreakThroughMaterials();

    show("p6/label_material");
    label("p6/label_material").setText(lan("UI_role_mercenary_page_6_item"));
    hide("p6/effect");
    caption("p6/btn_tupo").setText("[size=20]" + lan("UI_role_mercenary_page_6"));
    button("p6/btn_tupo").setInteractable(!_isOtherRole);
    onClick("p6/btn_tupo", &AvatarPanelVL::OnBreakThrough);
    showComparison();
}

// Shows what the step costs and collects the shortages in `need_dict`: 4 held of 10 needed records
// 6. An empty dictionary therefore means that the shown materials suffice, which `OnBreakThrough`
// relies on.
void AvatarPanelVL::showBreakThroughMaterials() {
    need_dict.clear();
    const JsonData needs = jd_next["need"];
    // Each further material moves the row 33 units to the left: one gives x = -11, four give -110.
    object("p6/Grid_item4").setLocalPosition({22.0f - 33.0f * float(needs.Count()), -255, 0});
    for (int i = 0; i < std::min(kMaterials, needs.Count()); ++i) {
        const int item = needs[i]["itemId"].toInt(), needed = needs[i]["count"].toInt();
        const int held = owned(item);
        SceneObject& icon = object(fmt::format("p6/Grid_item4/item{}", i));
        icon.setActive(true);
        ItemRender& render = icon.require<ItemRender>();
        render.initWithVO(ItemVO{.id = item, .count = needed, .total = held});
        const bool isShort = held < needed;
        render.SetLabel(isShort ? formatText("[ff0000]{0}/{1}[-]", held, needed) : formatText("{0}/{1}", held, needed));
        if (isShort) need_dict.set(item, needed - held);
        // A missing material leads to the places that drop it, but only on the player's own panel;
        // otherwise the icon shows its tips.
        if (isShort && !_isOtherRole) {
            render.AddItemDropPath(ItemVO{.id = item, .count = needed, .total = held});
        } else {
            render.AddEquipTips();
        }
    }
}

void AvatarPanelVL::showComparison() {
    // The values now are worked out afresh: an advance or a new piece may have come since the attributes were.
    UpdateBaseAtt();
    // A copy with one more break-through and level 1, so that the preview leaves the stored record
    // as it is. The local name hides the member `after` that `Effect6` uses as a timer.
    UserRoleVO after = *_currentRole;
    after.breakThrough += 1;
    after.level = 1;
    after.forgetUseSkills();
    FightRoleModel preview;
    // The copy is moved from here, so `after` must not be read below.
    preview.initRole(std::make_shared<UserRoleVO>(std::move(after)),
                     _isOtherRole ? _equips : UserModel::instance().userEquips, true);

    const int breakThrough = _hero_vo->breakThrough;
    // The present value goes to the label with "(1)" in its name, the later one to the label
    // without it.
    const auto compare = [this](int row, std::string_view key, const std::string& now, const std::string& later) {
        label(rowName(row)).setText("[b]" + lan(key));
        label(rowName(row) + "/label_att_value1 (1)").setText(now);
        label(rowName(row) + "/label_att_value1").setText(later);
    };
    // Keeps the next cap within the array: with four caps the last index is 3, and a character at
    // 3 is shown the cap of 3 again.
    const int lastCap = int(max_level_arr.size()) - 1;
    compare(1, "UI_max_level", std::to_string(levelCap(breakThrough)),
            coloured(GameConfig::greed_str, levelCap(std::min(breakThrough + 1, lastCap))));
    compare(2, "UI_group_2", std::to_string(_hero_vo->level), coloured(GameConfig::red_str, 1));
    // `frm` holds the present values from the `UpdateBaseAtt` call above, `preview` those after
    // the break-through.
    compare(3, "atts.hpMaxV", std::to_string(roundToInt(frm->hpMax())),
            coloured(GameConfig::red_str, roundToInt(preview.hpMax())));
    compare(4, "atts.atkV", std::to_string(roundToInt(frm->finalAtk())),
            coloured(GameConfig::red_str, roundToInt(preview.finalAtk())));
    compare(5, "atts.defenceV", std::to_string(roundToInt(frm->defence())),
            coloured(GameConfig::red_str, roundToInt(preview.defence())));
}

void AvatarPanelVL::OnBreakThrough() {
    if (_isOtherRole || jd_next.isAbsent()) return;
    const UserRoleVO& role = *_hero_vo;
    // The shortage is reported only when advance and level both meet the step's conditions. If
    // either falls short, the request is sent even though materials are missing.
    if (!need_dict.empty() && role.evolveLv >= jd_next["limit"].toInt() && role.level >= levelCap(role.breakThrough)) {
        MessageBox::showMessage(lan("UI_not_enough_mats"), MessageBox::kClose);
        return;
    }
    // What the page does not test, the server refuses.
    UserModel::instance().BreakThrough(bind(this, [this] {
        MessageText::AddMessageText(lan("UI_role_mercenary_page_6_success"));
        UpdateBaseAtt();
        InitRole();
        Toggle6();
        Toggle0();
        // The level starts again under a higher cap, and the next feeding must count from there.
        Toggle1();
        // Must come after `Toggle6`, which hides the effect while it draws the next step.
        Effect6();
    }));
}

// Plays the parts one after another: part `k` starts after `k` times `test_v`, so an interval of
// 0.1 would start the third at 0.3. The loop leaves child 0 out.
void AvatarPanelVL::Effect6() {
    SceneObject& effect = object("p6/effect");
    effect.setActive(true);
    for (int k = 1; k < effect.childCount(); ++k) {
        const Ref<SceneObject> part(effect.childAt(k));
        after(float(k) * test_v, [part] {
            // The panel may have been closed during the delay, so the part is tested before use.
            if (!part) return;
            if (auto* frames = part->get<SpriteAnimation>()) {
                // The parts are used again at the next break-through, so the old handler is
                // removed before a new one is added.
                frames->onFinished.clear();
                frames->onFinished.add([part] {
                    if (part) part->setActive(false);
                });
                part->setActive(true);
                frames->restart();
                return;
            }
            part->setActive(true);
            for (Tween* tween : part->getAll<Tween>())
                tween->restart();
            // A part may carry several tweens. All are restarted, but only the end of this one
            // hides the part.
            if (auto* tween = part->get<Tween>()) {
                tween->onFinished.clear();
                tween->onFinished.add([part] {
                    if (part) part->setActive(false);
                });
            }
        });
    }
}

}  // namespace velmora
