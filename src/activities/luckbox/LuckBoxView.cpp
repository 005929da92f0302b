/*
 * Draws the chest from the one LuckVO that LuckBoxModel holds, and hands the player's openings and
 * resets back to that model. Init reads the price settings and then draws everything; after a
 * reply the same show methods run again over the record, so the view keeps no copy of boxes or
 * prizes. The functions of luckBoxPrice work out the amounts for both the labels and the questions
 * put before paying. OnBack settles which screen follows, and onDestroy acts on that decision.
 */
#include "activities/luckbox/LuckBoxView.h"

#include "activities/LuckBoxModel.h"
#include "activities/luckbox/LuckBoxController.h"
#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "equipment/StrengthController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "heroes/RoleMercenaryController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/records/RuneVO.h"
#include "player/records/UserGemVO.h"
#include "screen/dialogs/MessageBox.h"
#include "shop/LotteryController.h"

namespace velmora {
namespace {

constexpr int kBoxes = 16;
// The general settings share luckChestDict with the rows of the chest levels and sit under this
// key.
constexpr int kSettingsRow = -1;
constexpr int kRechargePage = 2;
constexpr int kTenths = 10;

/// The box and slot numbers of a list such as "3,,5", from 1; parts that are no number are passed over.
std::vector<int> numbersOf(const std::string& list) {
    // The range is not checked here, so the callers drop numbers below 1 or beyond their grid. A
    // duplicate stays in and merely repeats the same change.
    std::vector<int> numbers;
    for (const std::string& part : text::split(list, ','))
        if (const auto number = tryParseInt(part)) numbers.push_back(*number);
    return numbers;
}

// The chest must have been fetched before this is called; LuckBoxController opens the view from
// the fetch's callback for that reason.
LuckVO& luck() {
    return *LuckBoxModel::instance().myLuck;
}

/// A prize of the board as its icon shows it.
Goods prizeOf(const JsonData& entry) {
    // Gems and runes are copied by hand because the entry's keys, such as id and level, go to
    // members with other names. Every other type is read as a plain item.
    switch (ItemType(entry["type"].toInt())) {
        case ItemType::gem: {
            auto gem = std::make_shared<UserGemVO>();
            gem->t = entry["id"].toInt(), gem->l = entry["level"].toInt(), gem->n = entry["count"].toInt();
            return gem;
        }
        case ItemType::rune: {
            auto rune = std::make_shared<RuneVO>();
            rune->t = entry["id"].toInt(), rune->i = entry["type"].toInt(), rune->l = entry["level"].toInt();
            rune->a = entry["attIds"].toText();
            return rune;
        }
        default: return recordIn<ItemVO>(entry);
    }
}

}  // namespace

namespace luckBoxPrice {

int closedBoxes(const LuckVO& luck) {
    // An empty list has no part, though splitting it gives one.
    if (luck.opendBox.empty()) return kBoxes;
    // Each opened box is one part: "3,7,12" has three, which leaves 13 of the 16 closed.
    return kBoxes - int(text::split(luck.opendBox, ',').size());
}

std::optional<int> one(const LuckVO& luck, const JsonData& settings) {
    if (luck.freeTime > 0) return 0;
    const JsonData prices = settings["openBoxPrice"];
    // The count of paid openings is the index of the next price, so with five prices the counts 0
    // to 4 have one and 5 has none.
    if (luck.rmbOpenTime < 0 || luck.rmbOpenTime >= prices.Count()) return std::nullopt;
    return prices[luck.rmbOpenTime].toInt();
}

int all(const LuckVO& luck, const JsonData& settings) {
    const JsonData prices = settings["openBoxPrice"];
    // Free openings are taken off first. With 13 boxes closed, 2 openings free and 1 already paid
    // for, 11 are to be paid, at the prices with index 1 to 11; a shorter list ends the sum early.
    // If the free ones cover all the boxes, the sum stays 0.
    const int paid = closedBoxes(luck) - luck.freeTime;
    std::int64_t sum = 0;
    for (int index = std::max(luck.rmbOpenTime, 0); index < luck.rmbOpenTime + paid && index < prices.Count(); ++index)
        sum += prices[index].toInt();
    // The discount applies to the whole sum, not to each price: 205 at 0.75 is 153.75, which
    // becomes 153.
    return int(std::floor(float(settings["discount"].toDouble()) * float(sum)));
}

}  // namespace luckBoxPrice

VELMORA_COMPONENT(LuckBoxView);

void LuckBoxView::Init() {
    caption("btn_back").setText(lan("UI_common_btn_0"));
    onClick("btn_back", &LuckBoxView::OnBack);
    label("label_title").setText(lan("UI_lucky_box"));
    label("label_level_n").setText(lan("UI_lucky_box_level"));
    caption("btn_reset").setText(lan("UI_role_mercenary_btn_1"));
    onClick("btn_reset", &LuckBoxView::OnReset);
    caption("btn_all").setText(lan("UI_reset_all"));
    onClick("btn_all", &LuckBoxView::OnOpenAll);
    onClick("btn_addMoney", [] { LotteryController::instance().showLottery(kRechargePage, false); });
    showDiamonds();
    // OnBack removes this entry again by binding the same method, so the two must be changed
    // together.
    UserModel::instance().userChange.add(bind(this, &LuckBoxView::userChange));
    onClick("btn_desc", [] {
        MessageBox::showMessage(tables().constant("luckBoxRule"), MessageBox::kOk).label("label_message").alignment =
            Alignment::Left;
    });

    // The settings have to be read before showEverything, because both price labels are worked out
    // from them.
    cfg_luck = JsonMapper::ToObject(tables().luckChestDict.at(kSettingsRow)->data);
    // The setting is the share that is still paid. For 0.8, Simplified Chinese shows the tenths
    // that remain, 8, and the other languages show the cut, 20 percent.
    const double discount = cfg_luck["discount"].toDouble();
    label("label_discount")
        .setText(Lan::instance().nowLan == Lan::kSimplifiedChinese
                     ? lan("UI_saleOff", numberText(discount * kTenths))
                     : lan("UI_saleOff", formatText("-{0:P0}", 1 - discount)));
    showEverything();
}

void LuckBoxView::showEverything() {
    showLevelAndPrices();
    showPrizes();
    showBoxes();
    showWonMarks();
}

void LuckBoxView::showDiamonds() {
    label("Label_money").setText(std::to_string(UserModel::instance().profile().rmb));
}

void LuckBoxView::userChange(UserChangeType type) {
    if (type == UserChangeType::info) showDiamonds();
}

void LuckBoxView::showLevelAndPrices() {
    const LuckVO& chest = luck();
    label("label_level").setText(lan("UI_role_level", chest.chestLevel));
    const auto current = tables().luckChestDict.find(chest.chestLevel);
    const auto next = tables().luckChestDict.find(chest.chestLevel + 1);
    // The bar stays full when there is no row for the next level, or when both rows ask the same
    // experience, which would divide by zero. Otherwise it shows the way between the two rows: 150
    // between 100 and 300 fills 0.25.
    float fill = 1;
    if (current && next && next->exp != current->exp)
        fill = float(double(chest.chestExp - current->exp) / double(next->exp - current->exp));
    picture("Sprite_level").setFillAmount(std::clamp(fill, 0.0f, 1.0f));

    const std::optional<int> one = luckBoxPrice::one(chest, cfg_luck);
    std::string oneText;
    // An empty optional does not equal 0, so a price list that has run out leaves the label blank
    // instead of calling the opening free.
    if (one == 0) {
        oneText = lan("UI_free") + formatText("({0})", chest.freeTime);
    } else if (one) {
        oneText = std::to_string(*one);
    }
    label("label_one_price").setText(oneText);
    label("label_all_price").setText(std::to_string(luckBoxPrice::all(chest, cfg_luck)));
}

void LuckBoxView::showPrizes() {
    const JsonData items = JsonMapper::ToObject(luck().items);
    SceneObject& grid = object("Grid_item");
    // The shortest of the three limits ends the loop, so a short prize list or a smaller grid is
    // never read past its end.
    for (int slot = 0; slot < kBoxes && slot < items.Count() && slot < grid.childCount(); ++slot) {
        ItemRender& icon = grid.childAt(slot).require<ItemRender>();
        icon.initWithVO(prizeOf(items[slot]));
        icon.AddEquipTips();
        icon.SetLabel(items[slot]["count"].toText());
    }
}

void LuckBoxView::showBoxes() {
    SceneObject& grid = object("Grid_box");
    for (int index = 0; index < grid.childCount(); ++index) {
        SceneObject& box = grid.childAt(index);
        box.require<Sprite>().setSprite("bx01");
        Button& button = box.require<Button>();
        // This runs again after each opening, so the old handlers must go first; otherwise one
        // click would ask to open the same box several times.
        button.onPress.clear();
        button.onRelease.clear();
        button.onClick.clear();
        SceneObject* shine = box.find("bg");
        if (shine) {
            // The handler outlives this call, so it holds a Ref and tests it before touching the
            // shine.
            button.onPress.add([ref = Ref<SceneObject>(shine)] {
                if (ref) ref->setActive(true);
            });
            button.onRelease.add([ref = Ref<SceneObject>(shine)] {
                if (ref) ref->setActive(false);
            });
        }
        button.onClick.add(bind(this, [this, number = index + 1] { openBox(number); }));
    }
    // Opened boxes are handled second, over the closed state given to all above: they get the
    // other sprite and lose their handlers, so a click on them does nothing.
    for (const int number : numbersOf(luck().opendBox)) {
        if (number < 1 || number > grid.childCount()) continue;
        SceneObject& box = grid.childAt(number - 1);
        box.require<Sprite>().setSprite("bx02");
        Button& button = box.require<Button>();
        button.onPress.clear();
        button.onRelease.clear();
        button.onClick.clear();
    }
}

void LuckBoxView::showWonMarks() {
    SceneObject& grid = object("Grid_got");
    // All marks are hidden first, so that those from before a reset do not remain.
    for (int index = 0; index < grid.childCount(); ++index)
        grid.childAt(index).setActive(false);
    for (const int number : numbersOf(luck().gotItems)) {
        if (number < 1 || number > grid.childCount()) continue;
        SceneObject& mark = grid.childAt(number - 1);
        mark.setActive(true);
        findNamed(mark, "label_aa").require<Label>().setText(lan("UI_got"));
    }
}

void LuckBoxView::openBox(int number) {
    // A single opening redraws the prices, marks and boxes but leaves the prize icons alone;
    // opening all and resetting redraw those too.
    const auto afterwards = bind(this, [this] {
        showLevelAndPrices();
        showWonMarks();
        showBoxes();
    });
    // A free opening is sent at once, without a question.
    if (luck().freeTime > 0) return LuckBoxModel::instance().OpenOneBox(number, afterwards);
    // With no price left in the list the question shows "?" for the amount.
    const std::optional<int> price = luckBoxPrice::one(luck(), cfg_luck);
    MessageBox::showMessage(
        lan("UI_lucky_box_price", price ? std::to_string(*price) : "?"), MessageBox::kOk,
        [number, afterwards] { LuckBoxModel::instance().OpenOneBox(number, afterwards); }, MessageBox::kCancel);
}

// The total is worked out when the question is put, and the model is called only once the player
// agrees.
void LuckBoxView::OnOpenAll() {
    MessageBox::showMessage(
        lan("UI_lucky_box_price", luckBoxPrice::all(luck(), cfg_luck)), MessageBox::kOk,
        [this] { LuckBoxModel::instance().OpenAllBox(bind(this, &LuckBoxView::showEverything)); }, MessageBox::kCancel);
}

void LuckBoxView::OnReset() {
    MessageBox::showMessage(
        lan("UI_lucky_box_reset", cfg_luck["resetPrice"].toText()), MessageBox::kOk,
        [this] { LuckBoxModel::instance().ResetChestUseRmb(bind(this, &LuckBoxView::showEverything)); },
        MessageBox::kCancel);
}

void LuckBoxView::OnBack() {
    // During a tutorial neither earlier screen is asked to come back, so the main page follows.
    // Otherwise the second is asked only if the first returns false. The flag must be set before
    // HideView, since onDestroy reads it.
    if (!TutorialGuideController::Instance().IsTutoring() &&
        (RoleMercenaryController::instance().SetViewVisible(true) ||
         StrengthController::instance().SetDiffViewVisible(true)))
        return_show_before = true;
    UserModel::instance().userChange.remove(bind(this, &LuckBoxView::userChange));
    LuckBoxController::instance().HideView();
    if (!return_show_before) MainPageController::instance().showMainPage(true);
}

void LuckBoxView::onDestroy() {
    // An earlier screen that has come back is in use and must be left alone. If none has, both are
    // closed here so that they do not stay behind hidden.
    if (return_show_before) return;
    StrengthController::instance().HideDiffView(false);
    RoleMercenaryController::instance().HideView();
}

}  // namespace velmora
