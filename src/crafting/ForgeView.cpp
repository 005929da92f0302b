/*
 * Runs the forge screen, where a page tab fills the recipe list and a chosen cell becomes
 * ForgeModel's currSelected. The texts, buttons, list marks and preview figure are then drawn from
 * that selection and the current forge record. Forging and the suffix roll go through ForgeModel,
 * and their callbacks lead back to ForgeCount, which redraws the cells and counts from the updated
 * state. Badges are refreshed separately, by a check about once a second.
 */
#include "crafting/ForgeView.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/core/model/TeamModel.h"
#include "common/drops/ItemDropsView.h"
#include "common/figures/RoleCreate.h"
#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "crafting/ForgeController.h"
#include "crafting/ForgeGamesView.h"
#include "crafting/ForgeModel.h"
#include "equipment/StrengthController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Format.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/UserModel.h"
#include "screen/SoundManager.h"
#include "screen/badges/RedPointModel.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"
#include "screen/widgets/ChangePage.h"
#include "shop/GoldenTouchModel.h"

namespace velmora {
namespace {

/// A recipe's `lv`: a player level from 1 up; -1 once forged before; -2 with material held or once forged before.
constexpr int kOnceForged = -1, kWithMaterial = -2;
// RedPoint indexes this by page number, so the order has to match ForgeView::groupIndex: page 1 is
// slot 4 there and forge_hair here.
constexpr std::array<RedPointFunction, 4> kPageBadges{RedPointFunction::forge_weapon, RedPointFunction::forge_hair,
                                                      RedPointFunction::forge_top, RedPointFunction::forge_low};
const Color kGreen{0.56f, 0.91f, 0.41f, 1}, kGrey{0.6f, 0.6f, 0.6f, 1};
const Color kWhite{1, 1, 1, 1}, kGray{0.5f, 0.5f, 0.5f, 0.5f};

// A recipe without a piece in equipDic gets slot 0, which is on no page, so recipesOf leaves it
// out.
int slotOf(int recipe) {
    const auto piece = tables().equipDic.find(recipe);
    return piece ? piece->type : 0;
}

// A piece with nothing but its kind set, for the icon, the attributes and the suit text of
// something the player need not own.
std::shared_ptr<UserEquipVO> sampleOf(int recipe) {
    auto piece = std::make_shared<UserEquipVO>();
    piece->equipType = recipe;
    return piece;
}

/// The forge bonus as a JSON array of {attribute: value}; a single object counts as one.
JsonData bonusOf(std::string text) {
    // Wrapping lets the callers loop over one shape: {"a":1} becomes [{"a":1}], and text that
    // already opens with a bracket stays as it is.
    if (text.empty()) return JsonData::array();
    if (!text.starts_with("[")) text = "[" + text + "]";
    return JsonMapper::ToObject(text);
}

std::string bonusLine(const std::string& key, const JsonData& value, const std::string& tail) {
    const std::string name = lan("atts." + key);
    return key.ends_with("V") ? formatText("{0}+{1}" + tail + "\n", name, value.toDouble())
                              : formatText("{0}+{1:P1}" + tail + "\n", name, value.toDouble());
}

// With lv 30 the player needs level 30; with -1 a past forge is needed; with -2 either a past
// forge or some material will do, even less than the cost. Other values, 0 among them, set no
// condition.
bool isGenerable(const config_forge& recipe, int have, int forgeTime) {
    if (recipe.lv >= 1) return UserModel::instance().profile().level >= recipe.lv;
    if (recipe.lv == kOnceForged) return forgeTime > 0;
    if (recipe.lv == kWithMaterial) return have != 0 || forgeTime != 0;
    return true;
}

}  // namespace

VELMORA_COMPONENT(ForgeRender);

void ForgeView::Init(int specifiedId) {
    _specifiedId = specifiedId;
    // A tutorial's recipe overrides the one asked for by the caller, so the player finds it first
    // in the list.
    if (ForgeModel::instance().tutorialID() != 0) _specifiedId = ForgeModel::instance().tutorialID();
    onClick("btn_return", &ForgeView::leave);
    onClick("btn_drop", [this] {
        const auto& chosen = ForgeModel::instance().currSelected;
        if (!chosen) return;
        // Both counts are the ones ForgeCount stored last, which keeps the drops window in step
        // with the numbers on screen.
        ItemDropsView::ShowDrops(ItemVO{.id = chosen->itemId, .count = needCount, .total = bagCount});
    });
    onClick("btn_compound", &ForgeView::forge);
    onClick("btn_generate", &ForgeView::generate);
    onClick("btn_suffix", &ForgeView::rollSuffix);
    // The forge sells neither another forge of the day nor energy: the one stays hidden, the other does nothing.
    hide("btn_buy");
    Button& bonus = button("btn_forgeAtt");
    bonus.onPress = bind(this, &ForgeView::ShowForgeAtt);
    bonus.onRelease = [] { Tooltips::HideTips(); };
    show("label_forgeAtt");
    component<UIList>("Scroll View").onSelect(this, &ForgeView::chooseCell);

    // Opens the page of the specified recipe: slot 5 is page 2. Without such a recipe, or when its
    // slot is on no page, page 0 opens.
    int start = 0;
    if (_specifiedId != 0) {
        const int slot = slotOf(_specifiedId);
        for (int page = 0; page < int(groupIndex.size()); ++page)
            if (groupIndex[std::size_t(page)] == slot) start = page;
    }
    SwitchRole();
    for (int page = 0; page < int(groupIndex.size()); ++page) {
        Toggle& tab = toggle(fmt::format("page_{}", page));
        tab.whenChosen(bind(this, [this, page] { UpdateList(page); }));
    }
    Toggle& first = toggle(fmt::format("page_{}", start));
    // The list must be filled in either case. Switching a tab on runs the handler attached above,
    // so the handlers have to be in place first; a tab that is already on gets a direct call.
    if (first.value())
        UpdateList(start);
    else
        first.setValue(true);
}

void ForgeView::chooseCell(ForgeRender& cell) {
    SelectOne(&cell);
}

void ForgeView::onDestroy() {
    if (has("rolePos")) RoleCreate::clearStand(object("rolePos"));
    // The model outlives this screen, so a selection left there would still be seen by code that
    // reads it later.
    ForgeModel::instance().currSelected = nullptr;
}

// The specified recipe comes first, then those with enough material, then those with a level
// requirement, and last those with lv below 1. The specified one appears only on the page of its
// own slot, because the slot is tested before it.
std::vector<Row<config_forge>> ForgeView::recipesOf(int index) const {
    const int slot = groupIndex[std::size_t(index)];
    std::vector<Row<config_forge>> enough, low, rest;
    Row<config_forge> specified;
    for (const auto& recipe : tables().forge.rows()) {
        if (slotOf(recipe->id) != slot) continue;
        if (recipe->id == _specifiedId) {
            specified = recipe;
        } else if (ForgeController::IsMaterialEnough(*recipe)) {
            enough.push_back(recipe);
        } else if (recipe->lv < 1) {
            low.push_back(recipe);
        } else {
            rest.push_back(recipe);
        }
    }
    // This is the piece's level from equipDic, not the recipe's lv rule. The lookup relies on the
    // slot test above, which has already dropped recipes without a piece. The stable sort keeps
    // table order among equal levels.
    const auto byLevel = [](const Row<config_forge>& recipe) { return tables().equipDic.at(recipe->id)->lv; };
    for (auto* group : {&enough, &low, &rest})
        std::ranges::stable_sort(*group, {}, byLevel);
    std::vector<Row<config_forge>> listed;
    if (specified) listed.push_back(specified);
    for (auto* group : {&enough, &rest, &low})
        listed.insert(listed.end(), group->begin(), group->end());
    return listed;
}

// Fills the list and selects its first recipe, so the details on screen belong to the page just
// opened. An empty page, or a first recipe without a cell, blanks the details instead.
void ForgeView::UpdateList(int index) {
    const std::vector<Row<config_forge>> recipes = recipesOf(index);
    auto& list = component<UIList>("Scroll View");
    list.show(recipes);
    if (recipes.empty()) return SelectOne(nullptr);
    for (auto* cell : list.cells<ForgeRender>())
        if (cell->item() == recipes.front()) return SelectOne(cell);
    SelectOne(nullptr);
}

void ForgeView::SelectOne(ForgeRender* cell) {
    if (!cell) {
        for (const char* name : {"btn_compound", "btn_generate", "btn_suffix", "ItemPrefab"})
            hide(name);
        for (const char* name : {"label_compound", "label_need_material", "label_att_key", "label_att_value",
                                 "label_att_key1", "label_att_value1", "label_forgeAtt"})
            label(name).setText("");
        return;
    }
    show("ItemPrefab");
    show("btn_compound");
    const Row<config_forge> recipe = cell->item();
    // Has to come before the calls at the end: ForgeCount, ForgeAtt, UpdateAvator and the cells
    // all read the selection from the model.
    ForgeModel::instance().currSelected = recipe;
    sprite("sprite_type").setSprite(recipe->smallGameIds.starts_with("1") ? "tieding" : "jiandao");
    component<ItemRender>("ItemPrefab").initWithVO(sampleOf(recipe->id));
    std::string keys, values, keys1, values1;
    int line = 0;
    // The first two attributes go to the left pair of labels and the rest to the right pair, so
    // five split into two and three. Keys and values sit in separate labels, and each entry ends
    // in a line break so that the rows stay level.
    for (const NoZero& att : sampleOf(recipe->id)->getNoZeroAtts()) {
        const bool plain = att.color.empty();
        const std::string key = plain ? att.key + "\n" : fmt::format("[{}]{}[-]\n", att.color, att.key);
        const std::string value = plain ? att.value() + "\n" : fmt::format("[{}]{}[-]\n", att.color, att.value());
        (line < 2 ? keys : keys1) += key;
        (line < 2 ? values : values1) += value;
        ++line;
    }
    label("label_att_key").setText(keys);
    label("label_att_value").setText(values);
    label("label_att_key1").setText(keys1);
    label("label_att_value1").setText(values1);
    SuitFlag(recipe->id);
    ForgeCount();
    // With false the passed role is not read; the figure keeps its looks and just puts on the
    // chosen piece.
    UpdateAvator(*avator_vo, false);
}

void ForgeView::ForgeCount() {
    // Every cell is redrawn, since a new selection changes two of them, the one losing the mark
    // and the one gaining it. It comes before the check below so that the mark moves even while
    // there is no forge record.
    for (auto* cell : component<UIList>("Scroll View").cells<ForgeRender>())
        cell->SelectOne();
    const Row<config_forge> recipe = ForgeModel::instance().currSelected;
    const auto& forge = ForgeModel::instance().forgeVO;
    if (!recipe || !forge) return;
    // The recipe's star serves as its number of forges per day.
    forgeTimePreDay = recipe->star;
    label("label_forge_energy").setText(std::to_string(forge->forgeEnergy));
    bagCount = UserModel::instance().GetItemsCount(recipe->itemId);
    int forgeTime = 0;
    needCount = forge->GetCompCount(recipe.get(), forgeTime);
    // Red while material is short, as with 3/5, and green from 5/5 on.
    label("label_compound")
        .setText(formatText(bagCount < needCount ? "[ff0000]{0}/{1}[-]" : "[00ff00]{0}/{1}[-]", bagCount, needCount));
    // A recipe without a rule (0) may always be generated.
    const bool known = recipe->lv >= 0 || recipe->lv == kOnceForged || recipe->lv == kWithMaterial;
    if (known) {
        const bool open = isGenerable(*recipe, bagCount, forgeTime);
        show("btn_generate", open);
        // A suffix roll also needs a past forge. A recipe with lv -2, material in the bag and no
        // forge yet shows btn_generate but not btn_suffix.
        show("btn_suffix", open && forgeTime > 0);
        if (!open && recipe->lv >= 1) {
            label("label_need_material").setText(formatText(" [ff0000]{1}Lv{0}[-]", recipe->lv, lan("UI_need")));
        } else if (!open) {
            label("label_need_material")
                .setText(lan(recipe->lv == kOnceForged ? "UI_forge_generate" : "UI_forge_generate_0"));
        } else {
            // With 3 forges per day and 1 made today, this reads 2/3.
            const int remaining = forgeTimePreDay - forge->forgedToday(recipe->id);
            label("label_need_material").setText(formatText(" {0}/{1}", remaining, forgeTimePreDay));
        }
    }
    // Relies on GetCompCount above having filled forgeTime; the bonus counts as active from the
    // first forge on.
    ForgeAtt(forgeTime != 0);
}

// Shows the selected recipe's own bonus, green when active and grey when not, with the state after
// each line. Without a selection, a known piece or a bonus, the label is emptied so that no
// earlier text stays behind.
void ForgeView::ForgeAtt(bool active) {
    const Row<config_forge> recipe = ForgeModel::instance().currSelected;
    const auto piece = recipe ? tables().equipDic.find(recipe->id) : nullptr;
    Label& text = label("label_forgeAtt");
    if (!piece || piece->forgeAtt.empty()) return text.setText("");
    const std::string state = lan(active ? "UI_forge_atts_active" : "UI_forge_atts_inactive");
    std::string lines;
    for (const JsonData& bonus : bonusOf(piece->forgeAtt).elements())
        for (const auto& [key, value] : bonus.members())
            lines += bonusLine(std::string(key), value, "(" + state + ")");
    text.setText(lines);
    text.setColor(active ? kGreen : kGrey);
}

// Shows the bonuses of all forged pieces together, unlike ForgeAtt, which covers one recipe. A
// temporary TeamModel does the summing, and the tip stays up while the button is held, as Init
// hides it on release.
void ForgeView::ShowForgeAtt() {
    const auto& forge = ForgeModel::instance().forgeVO;
    if (!forge || forge->forgeListForAtt.empty()) return;
    TeamModel team;
    const JsonData sums = team.installForgeMore(forge->forgeListForAtt);
    if (!sums.IsObject()) return;
    std::string lines = lan("UI_forge_atts") + "\n";
    for (const auto& [key, value] : sums.members())
        lines += bonusLine(std::string(key), value, "");
    Tooltips::ShowTips(object("btn_forgeAtt"), lines, TipsDirection::Beside);
}

void ForgeView::SuitFlag(int recipe) {
    const Tooltips::SetText set = Tooltips::coordinateToString(nullptr, *sampleOf(recipe));
    show("btn_suit", !set.text.empty());
    if (set.text.empty()) return;
    Button& suit = button("btn_suit");
    // Set anew for each selection. The text is captured by value because the handler runs long
    // after the local it came from is gone.
    suit.onPress = bind(
        this, [this, text = set.text] { Tooltips::ShowTips(object("btn_suit"), text, TipsDirection::BesideUntilTap); });
    suit.onRelease = [] { Tooltips::HideTips(); };
}

// Puts the figure together in two steps: with realRole it takes over the looks and pieces of that
// character, and then the chosen recipe's piece goes over its slot. Without realRole nothing is
// reset, so a weapon tried on earlier stays on when a top is chosen next, until another character
// is paged in.
void ForgeView::UpdateAvator(const UserRoleVO& role, bool realRole) {
    if (realRole) {
        avator_vo->skin = role.skin;
        avator_vo->hair = role.hair;
        avator_vo->hairColor = role.hairColor;
        avator_vo->face = role.face;
        avator_vo->sex = role.sex;
        // The role's fields hold ids of owned pieces, while the preview holds kinds, as the recipe
        // ids put in below show. An empty or unknown slot becomes 0.
        const auto kindOf = [&role](int id) {
            const auto row = role.getEquipConfig(id);
            return row ? row->id : 0;
        };
        avator_vo->equipWeapon = kindOf(role.equipWeapon);
        avator_vo->equipHair = kindOf(role.equipHair);
        avator_vo->equipTop = kindOf(role.equipTop);
        avator_vo->equipLow = kindOf(role.equipLow);
    }
    if (const Row<config_forge> recipe = ForgeModel::instance().currSelected) {
        switch (slotOf(recipe->id)) {
            case 4: avator_vo->equipHair = recipe->id; break;
            case 5: avator_vo->equipTop = recipe->id; break;
            case 6: avator_vo->equipLow = recipe->id; break;
            case 7: avator_vo->equipWeapon = recipe->id; break;
            // A recipe of any other slot leaves the figure standing as it was.
            default: return;
        }
    }
    SceneObject& stand = object("rolePos");
    // The old figure has to go first, or the new one would stand in the same place with it.
    RoleCreate::clearStand(stand);
    RoleCreate::createRole(*avator_vo, &stand);
}

void ForgeView::SwitchRole() {
    // Has to be read before getOrAdd, which creates the component; afterwards the answer would
    // always be false. It keeps the one-time setup from running again.
    const bool fresh = !object().get<ChangePage>();
    ChangePage& pager = object().getOrAdd<ChangePage>();
    if (fresh) {
        // Forward is the arrow on the right; the first and the last character stop the arrows.
        pager.left = button("btn_role_right");
        pager.right = button("btn_role_left");
        pager.Init(false);
        pager.OnChange = bind(this, &ForgeView::OnChange);
    }
    const RoleList& roles = UserModel::instance().userRoles;
    // Arrows appear only when there is a second character to turn to.
    show("btn_role_left", roles.size() > 1);
    show("btn_role_right", roles.size() > 1);
    pager.setData(roles);
}

void ForgeView::OnChange(ChangePage& pager) {
    if (const ListItem page = pager.currData()) UpdateAvator(*page.as<std::shared_ptr<UserRoleVO>>(), true);
}

void ForgeView::forge() {
    const Row<config_forge> recipe = ForgeModel::instance().currSelected;
    if (!recipe) return;
    // The counts wait for the reply, because it is what replaces the forge record and the pieces.
    ForgeModel::instance().ForgeOneEquip(recipe->id, bind(this, [this] {
                                             ForgeCount();
                                             SoundManager::Instance().playEffect("sound/ui/ui_lvup", 1);
                                         }));
}

void ForgeView::generate() {
    const auto& forge = ForgeModel::instance().forgeVO;
    // A missing record is treated like having no energy: the notice appears and no game opens.
    if (!forge || forge->forgeEnergy == 0) return MessageText::AddMessageText(lan("UI_forge_mats"));
    // The game reads the alchemy record, which may not have been fetched yet.
    GoldenTouchModel::instance().GetUserBuyCoin(bind(this, [] { ForgeController::instance().ShowForgeGamesView(); }));
}

// Runs in three steps, each started by the one before: the pre-forge fetches the token, the game
// yields a grade, and Doforgesuffix sends both. If the pre-forge is refused for money its callback
// never runs, so no game opens.
void ForgeView::rollSuffix() {
    const Row<config_forge> recipe = ForgeModel::instance().currSelected;
    if (!recipe) return;
    ForgeModel::instance().Preforge(recipe->id, bind(this, [this] {
                                        // The roll may bring material: the counts are drawn again once it is known.
                                        ForgeController::instance().ShowSuffixGame(bind(this, [this](int grade) {
                                            ForgeModel::instance().Doforgesuffix(grade,
                                                                                 bind(this, &ForgeView::ForgeCount));
                                        }));
                                        // Runs as soon as the game has been requested, without
                                        // waiting for a grade, since the pre-forge has already
                                        // replaced the record.
                                        ForgeCount();
                                    }));
}

void ForgeView::leave() {
    // Outside a tutorial, an equipment strength screen is brought back if there is one. The second
    // is tried only when the first returns false, so at most one of them reports success.
    if (!TutorialGuideController::Instance().IsTutoring() && (StrengthController::instance().SetViewVisible(true) ||
                                                              StrengthController::instance().SetDiffViewVisible(true)))
        return_show_before = true;
    // Copied to a local so that nothing is read from this object after HideView.
    const bool back = return_show_before;
    ForgeController::instance().HideView();
    if (!back) MainPageController::instance().showMainPage(true);
}

void ForgeView::onUpdate() {
    const double now = Time::realtime();
    // Limits the refresh to about once a second, as each one walks the recipe table and checks
    // material, which is too much for every frame.
    if (now - _interval <= 1) return;
    _interval = now;
    RedPoint();
}

void ForgeView::RedPoint() {
    // Nothing else asks the forge's state to recompute: the screen does, as it reads it.
    RedPointModel::instance().Update(RedPointFunction::forge);
    for (int page = 0; page < int(kPageBadges.size()); ++page) {
        const std::string badge = fmt::format("page_{}/notice_icon", page);
        // A tab without a notice icon is skipped.
        if (has(badge)) show(badge, RedPointModel::instance().GetState(kPageBadges[std::size_t(page)]));
    }
}

void ForgeRender::init() {
    initSelectCallBack();
}

void ForgeRender::installData(const Row<config_forge>& forge, bool onlyRefreshData) {
    // Icon and name depend on the recipe alone, so a mere refresh leaves them; the mark and the
    // progress can change at any time and are always redrawn.
    if (!onlyRefreshData) {
        auto& icon = component<ItemRender>("ItemPrefab");
        icon.initWithVO(sampleOf(forge->id));
        icon.SetLabel("");
        label("label_name").setText(icon.itemName);
    }
    SelectOne();
}

// Takes the selection, the bag and the record afresh on each call, which lets ForgeCount redraw
// cells without passing them anything.
void ForgeRender::SelectOne() {
    const Row<config_forge> forge = item();
    const Row<config_forge> chosen = ForgeModel::instance().currSelected;
    show("equiped", chosen && chosen->id == forge->id);
    const int have = UserModel::instance().GetItemsCount(forge->itemId);
    int forgeTime = 0;
    const auto& record = ForgeModel::instance().forgeVO;
    const int need = record ? record->GetCompCount(forge.get(), forgeTime) : 0;
    label("label_process").setText(fmt::format("{}/{}", have, need));
    // A recipe that costs nothing is full.
    sprite("jindutiao").setFillAmount(need > 0 ? std::min(1.f, float(have) / float(need)) : 1.f);
    show("notice_icon", have >= need);
    auto& icon = component<ItemRender>("ItemPrefab");
    // The same test that decides btn_generate in ForgeCount, so a dimmed icon and a hidden button
    // agree.
    const bool bright = isGenerable(*forge, have, forgeTime);
    icon.bg->setColor(bright ? kWhite : kGray);
}

}  // namespace velmora
