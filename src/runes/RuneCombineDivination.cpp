/*
 * Runs a two-page screen on data that RuneModel holds. The static calls keep one open instance;
 * Init() picks the page, and slide() swaps the two later. On the divination page a tap goes
 * through divine() to the model, and the answer returns to DivinateResult(), which redraws the
 * page before it plays the outcome. On the combining page AddPageCtrl() filters the held runes
 * into page_data, UpdateList() draws one page of them, PutInRune() fills ready_combine from a
 * tapped rune, and OnCombine() sends that choice.
 */
#include "runes/RuneCombineDivination.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteAnimation.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/FreeRunes.h"
#include "player/PlayerHooks.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "Rune/RunePanel2";
/// Where a page stands when it is off the screen.
constexpr Vec3 kOnScreen{0, 0, 0}, kDivinationAway{0, -637, 0}, kCombineAway{1202, 0, 0};
constexpr float kSlideTime = 0.3f;
/// The colour of the message that a rank has lit, for ranks 2 to 5.
constexpr const char* kRankColours[] = {"00FF00", "0000FF", "FF00FF", "FEEB05"};

/// The item that the player's coins are counted as; they are held with the profile, not as a stack.
constexpr int kCoinItem = 4;

// Reads the coin balance when dust is configured as the coin item, since a count of stacks would
// miss coins kept in the profile.
int heldDust() {
    const UserModel& user = UserModel::instance();
    return RuneModel::ITEM_DUST_ID == kCoinItem ? user.profile().coin : user.GetItemsCount(RuneModel::ITEM_DUST_ID);
}

// A missing row reads as an empty string, which callers take as "nothing to show": the tip buttons
// stay silent and no price appears.
std::string constantOr(std::string_view name) {
    const auto row = tables().baseDic.find(std::string(name));
    return row ? row->value() : std::string();
}

// A part that does not start with a number counts as 0, as atoi gives no error.
std::vector<int> numbersIn(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : text::split(text, ','))
        numbers.push_back(std::atoi(part.c_str()));
    return numbers;
}

}  // namespace

// Closing first keeps a single instance; if one was open, the refresh hook runs before the new
// screen appears.
void RuneCombineDivination::ShowCombine(int page, std::shared_ptr<RuneVO> rune) {
    HideCombine();
    shown_ = openScreen<RuneCombineDivination>(kTemplate);
    shown_->Init(page, std::move(rune));
}

void RuneCombineDivination::HideCombine() {
    if (!isOpen(shown_)) return;
    // The reference is emptied before the close runs, so isShown() already answers false for
    // whatever the close sets off.
    std::exchange(shown_, {})->View::close();
    // The hook is optional and runs after the close, when the view behind is to show what changed
    // here.
    if (PlayerHooks::refreshRuneView) PlayerHooks::refreshRuneView();
}

bool RuneCombineDivination::isShown() {
    return isOpen(shown_);
}

void RuneCombineDivination::Init(int page, std::shared_ptr<RuneVO> rvo) {
    _this_vo = rvo;
    onClick("btn_close1", [] { HideCombine(); });
    onClick("go_divination/btn_p1_tips", [] {
        if (const std::string text = constantOr("runesDesc2"); !text.empty())
            MessageBox::showMessage(text, MessageBox::kOk);
    });
    onClick("go_combine/btn_p1_tips", [] {
        if (const std::string text = constantOr("runesDesc3"); !text.empty())
            MessageBox::showMessage(text, MessageBox::kOk);
    });
    // Without arguments this is the member that fills the page, not the static overload that opens
    // a screen.
    onClick("go_divination/btn_change", [this] {
        slide(Combine);
        ShowCombine();
    });
    onClick("go_combine/btn_change", [this] {
        slide(Divination);
        ShowDivination();
    });
    // A rune wins over the page number: page 0 with a rune still opens on combining.
    if (page == Combine || rvo) {
        ready_combine.clear();
        // Without a rune there is nothing to choose yet.
        if (rvo) PutInRune(rvo);
        // Comes after PutInRune(), because it ends by drawing the slots from ready_combine.
        ShowCombine();
        showPage(Combine);
    } else {
        ShowDivination();
        showPage(Divination);
    }
}

// Places both pages at once, without a tween. Both stay active; the hidden one is merely parked
// out of sight, so slide() can move it straight away.
void RuneCombineDivination::showPage(Page page) {
    object("go_divination").setLocalPosition(page == Divination ? kOnScreen : kDivinationAway);
    object("go_combine").setLocalPosition(page == Combine ? kOnScreen : kCombineAway);
    show("go_divination");
    show("go_combine");
}

// Takes twice kSlideTime in all. Towards combining, divination drops to y -637 in the first 0.3,
// while combining waits at x 1202 and then moves in during the next 0.3.
void RuneCombineDivination::slide(Page to) {
    SceneObject& divination = object("go_divination");
    SceneObject& combine = object("go_combine");
    // The page that leaves goes at once; the other comes in once it has gone.
    SceneObject& leaving = to == Combine ? divination : combine;
    SceneObject& coming = to == Combine ? combine : divination;
    // Both start positions are set outright, so the slide begins from the same places wherever the
    // pages stood.
    leaving.setLocalPosition(kOnScreen);
    coming.setLocalPosition(to == Combine ? kCombineAway : kDivinationAway);
    TweenPosition::begin(leaving, kSlideTime, to == Combine ? kDivinationAway : kCombineAway).delay = 0;
    TweenPosition::begin(coming, kSlideTime, kOnScreen).delay = kSlideTime;
}

void RuneCombineDivination::onUpdate() {
    // Neither way back shows while a page is on its way.
    for (const std::string_view page : {"go_divination", "go_combine"}) {
        SceneObject& change = object(std::string(page) + "/btn_change");
        // An exact comparison: the button returns only once the page stands precisely at
        // kOnScreen, which also keeps a second slide from starting halfway.
        const bool standing = object(page).localPosition() == kOnScreen;
        if (change.isActiveSelf() != standing) change.setActive(standing);
    }
}

// Ranks 2 to 5 are bits 0 to 3 of divineStatus. A status of 5, binary 0101, lights ranks 2 and 4
// besides rank 1.
bool RuneCombineDivination::isLit(int rank) const {
    return rank == 1 || (RuneModel::instance().divineStatus >> (rank - 2) & 1) != 0;
}

// Redraws the whole page from the model and binds its buttons again. It runs on opening, on each
// change to this page and after each draw, so it must bear repeating.
void RuneCombineDivination::ShowDivination() {
    label("label_title").setKey("UI_runes_12");
    const RuneModel& model = RuneModel::instance();
    // Levels count from 1; before the server has told it, the player stands at the first.
    const int level = std::max(1, model.divineLevel);
    label("go_divination/label_1").setText(lan("UI_role_level", level));
    label("go_divination/label_2").setText(lan("UI_runes_13", ""));
    label("go_divination/label_4").setKey("UI_runes_12");
    label("label_3").setText(CT::FormatMoney(heldDust()));
    sprite("sprite_3").setSprite("bg03");

    // The list holds total experience, while the bar shows the part within the level. With
    // "0,100,300", level 2 and 150 experience, from is 100 and span 200, so the label reads 50/200
    // and the bar is a quarter full.
    const std::vector<int> thresholds = numbersIn(constantOr("runesDivineLevelupExp"));
    int progress = 0, span = 0;
    if (!thresholds.empty()) {
        // A level past the end of the list uses the last span; with a single threshold both ends
        // fall on index 0 and the span is 0.
        const int b = std::min(level, int(thresholds.size()) - 1);
        const int from = thresholds[std::size_t(std::max(0, b - 1))];
        span = thresholds[std::size_t(b)] - from;
        progress = model.divineExp - from;
    }
    // Fullness is judged by experience, not by level. An empty list leaves both numbers at 0 and
    // so counts as full too.
    const bool isMax = progress >= span;
    label("go_divination/label_5").setText(isMax ? lan("UI_limit_max") : fmt::format("{0}/{1}", progress, span));
    // A list that ends, or one level without a span, shows a full bar.
    sprite("go_divination/sprite_process").setFillAmount(span > 0 ? std::clamp(float(progress) / span, 0.f, 1.f) : 1.f);

    const auto buttons = object("go_divination/5grid").children();
    const auto prices = object("go_divination/5grid_label").children();
    for (int i = 0; i < kRanks && i < int(buttons.size()); ++i) {
        const int rank = i + 1;
        SceneObject& button = *buttons[std::size_t(i)];
        findNamed(button, "light").setActive(isLit(rank));
        if (i < int(prices.size())) {
            // The row key joins rank and level: rank 3 at level 7 is row 307. A missing row leaves
            // the price blank.
            const auto row = tables().runesDivineDict.find(100 * rank + level);
            prices[std::size_t(i)]->require<Label>().setText(row ? std::to_string(row->price) : "");
        }
        Button& tap = button.require<Button>();
        // Without the clear, each redraw would add another handler and one tap would send several
        // draws.
        tap.onClick.clear();
        // The rank is tested at the tap, not at drawing, so the current status decides.
        tap.onClick.add(bind(this, [this, rank] {
            if (isLit(rank)) divine(1, rank);
        }));
    }
    caption("go_divination/btn_divinate").setText(lan("UI_runes_17", kBatchDraws));
    onClick("go_divination/btn_divinate", [this] {
        // The batch draw uses the highest lit rank, even when a lower one is dark: a status of 4
        // gives rank 4 although ranks 2 and 3 are unlit.
        int highest = 1;
        for (int rank = 2; rank <= kRanks; ++rank)
            if (isLit(rank)) highest = rank;
        divine(2, highest);
    });
}

void RuneCombineDivination::divine(int divineType, int divineRank) {
    // Keeps the status from before the request; PlayEffect() compares it with the new one to find
    // the ranks that this draw has lit.
    _active_state = RuneModel::instance().divineStatus;
    RuneModel::instance().Divine(divineType, divineRank, bind(this, &RuneCombineDivination::DivinateResult));
}

void RuneCombineDivination::DivinateResult() {
    // Redrawing first is harmless to the effect, as it leaves _active_state alone.
    ShowDivination();
    PlayEffect();
}

// Sorts the results in divineData into runes won and dust given back, reports both, plays the
// animation and announces newly lit ranks.
void RuneCombineDivination::PlayEffect() {
    RuneModel& model = RuneModel::instance();
    GoodsList won;
    int givenBack = 0, backs = 0;
    for (const JsonData& entry : model.divineData.elements()) {
        const int type = entry["type"].toInt();
        // An entry of type 2 names a rune by id. It joins the awards only if the model finds that
        // rune, so the model must hold the new runes by now.
        if (type == 2 && entry.Contains("f")) {
            if (auto rune = model.rune(entry["f"]["id"].toInt())) won.emplace_back(std::move(rune));
        } else if (type == 0) {
            // Refunds are summed for one message: three entries giving back 10 each read as 3 and
            // 30.
            ++backs;
            givenBack += entry["giveBack"].toInt();
        }
    }
    if (backs > 0) {
        const auto dust = tables().itemDic.find(RuneModel::ITEM_DUST_ID);
        MessageText::AddMessageText(lan("UI_runes_10", backs, dust ? dust->name() : "", givenBack));
    }
    if (!won.empty()) GetSomethingView::showAwards(won);
    SpriteAnimation& effect = component<SpriteAnimation>("go_divination/sprite_eff");
    if (!isEffectBound_) {
        // The handler stays on the animation for good, so binding it at each play would pile up
        // copies.
        isEffectBound_ = true;
        effect.onFinished.add(bind(this, [this] { hide("go_divination/sprite_eff"); }));
    }
    // Exactly one refund plays one animation; none or several play the other. The prefix is set
    // before the restart.
    effect.setNamePrefix(backs == 1 ? "sbtx_" : "zbtx_");
    effect.restart();
    show("go_divination/sprite_eff");
    for (int rank = 2; rank <= kRanks; ++rank) {
        const int bit = 1 << (rank - 2);
        // Only a bit that is set now and was not before counts. From status 1 to 3, rank 3 alone
        // is announced, with the second colour and the text UI_runes_22.
        if ((model.divineStatus & bit) && !(_active_state & bit))
            MessageText::AddMessageText(fmt::format("[{}]", kRankColours[rank - 2]) +
                                        lan("UI_runes_16", lan("UI_runes_" + std::to_string(19 + rank))));
    }
    // From here the present status is the old one, so a repeated call would not announce the same
    // ranks again.
    _active_state = model.divineStatus;
}

// Fills the combining page and binds its buttons. The list goes back to its first page, but
// ready_combine is kept, so a rune put in by Init() survives.
void RuneCombineDivination::ShowCombine() {
    label("label_title").setKey("UI_runes_3");
    caption("go_combine/btn_levelUp").setKey("UI_runes_3");
    onClick("go_combine/btn_levelUp", &RuneCombineDivination::OnCombine);
    caption("go_combine/btn_input").setKey("UI_runes_0");
    onClick("go_combine/btn_input", [this] {
        ready_combine.clear();
        UpdateGrid3();
    });
    caption("go_combine/btn_filter").setKey("UI_filter");
    onClick("go_combine/btn_filter", &RuneCombineDivination::ShowFilter);
    // Both arrows check the range here, because UpdateList() takes the page number as it comes.
    onClick("go_combine/btn_prev", [this] {
        if (current_page > 0) UpdateList(current_page - 1);
    });
    onClick("go_combine/btn_next", [this] {
        if (current_page + 1 < pages()) UpdateList(current_page + 1);
    });
    label("label_3").setText(CT::FormatMoney(UserModel::instance().profile().coin));
    sprite("sprite_3").setSprite("jinbi");
    AddPageCtrl();
    UpdateGrid3();
}

// Rounds up, with at least one page: 24 runes make one, 25 make two, and an empty list still reads
// 1/1.
int RuneCombineDivination::pages() const {
    return std::max(1, int((page_data.size() + kPerPage - 1) / kPerPage));
}

void RuneCombineDivination::AddPageCtrl() {
    // Highest level first; runes of one level keep their order.
    RuneList& held = RuneModel::instance().myRune;
    // This sorts the model's own list, not a copy, so PutInRune() also meets the runes in this
    // order.
    std::ranges::stable_sort(held, std::greater{}, [](const auto& rune) { return rune->l; });
    page_data.clear();
    // Filter 0 lets every kind through.
    for (const auto& rune : held)
        if (_filter_type == 0 || rune->t == _filter_type) page_data.push_back(rune);
    UpdateList(0);
}

// Draws one page into the grid's existing cells and maps each cell's mark by rune id for
// UpdateSelected(). The page must lie from 0 to pages() - 1.
void RuneCombineDivination::UpdateList(int pager) {
    current_page = pager;
    const std::size_t first = std::size_t(pager) * kPerPage;
    _boring_dict.clear();
    // Empty cells take the keys -2, -3 and so on. They stay distinct and never equal 0, the value
    // for no choice, so their marks are still reached and switched off.
    int empty = -2;
    std::size_t k = first;
    for (SceneObject* cell : object("go_combine/Grid").children()) {
        SceneObject& icon = findNamed(*cell, "ItemPrefab");
        SceneObject& mark = findNamed(*cell, "Sprite_mark");
        Button& tap = cell->require<Button>();
        // Cells are reused from page to page; an old handler would still choose the rune shown
        // before.
        tap.onClick.clear();
        if (k < page_data.size()) {
            const std::shared_ptr<RuneVO> rune = page_data[k++];
            icon.setActive(true);
            ItemRender& render = icon.require<ItemRender>();
            render.initWithVO(Goods(rune));
            render.SetLabel("");
            findNamed(*cell, "sprite_equiped").setActive(IsSomeBodyEquiped(rune.get()));
            _boring_dict[rune->i] = &mark;
            // The handler holds its own share of the rune, so the rune outlives a change of
            // page_data.
            tap.onClick.add(bind(this, [this, rune, &render] {
                // What the rune is, before it is chosen.
                Tooltips::ShowTips(render.object(), render.GetTips(), TipsDirection::AboveWide, 25, 2, true);
                PutInRune(rune);
                // Draws the three slots and then moves the mark to the tapped rune.
                UpdateGrid3();
            }));
        } else {
            icon.setActive(false);
            _boring_dict[empty--] = &mark;
        }
    }
    label("go_combine/label_page").setText(fmt::format("{}/{}", pager + 1, pages()));
    UpdateSelected();
}

// Replaces the choice with this rune and up to two more of its kind and level that nobody wears.
// The given rune stays in front, where the price, the mark and OnCombine() look for it. With too
// few matches the list stays short; a null rune just empties it.
void RuneCombineDivination::PutInRune(const std::shared_ptr<RuneVO>& rvo) {
    ready_combine.clear();
    if (!rvo) return;
    ready_combine.push_back(rvo);
    for (const auto& rune : RuneModel::instance().myRune) {
        if (int(ready_combine.size()) >= kToCombine) break;
        if (rune->t != rvo->t || rune->l != rvo->l || IsSomeBodyEquiped(rune.get())) continue;
        // The given rune is itself in the held list, so without this test it would fill two slots.
        if (std::ranges::find(ready_combine, rune) != ready_combine.end()) continue;
        ready_combine.push_back(rune);
    }
}

// Shows ready_combine in the slots, hides the slots left over and prices the choice by its first
// rune.
void RuneCombineDivination::UpdateGrid3() {
    const auto slots = object("go_combine/grid3").children();
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const bool filled = k < ready_combine.size();
        slots[k]->setActive(filled);
        if (!filled) continue;
        ItemRender& render = slots[k]->require<ItemRender>();
        render.initWithVO(Goods(ready_combine[k]));
        render.SetLabel("");
        render.AddEquipTips();
    }
    std::string need;
    if (!ready_combine.empty()) {
        const auto costs = text::split(constantOr("runesStrengthNeedCoin"), ',');
        const int level = ready_combine.front()->l;
        // Prices are listed from level 1: with "100,200,400" a level 2 rune needs 200. A level
        // outside the list has no price.
        if (level >= 1 && level <= int(costs.size())) need = costs[std::size_t(level - 1)];
    }
    label("go_combine/label_need").setText(need);
    // The coin beside the price would stand alone while there is none.
    show("go_combine/coin", !need.empty());
    UpdateSelected();
}

// Marks only the first chosen rune, even if the others picked with it are on the same page.
void RuneCombineDivination::UpdateSelected() {
    const int chosen = ready_combine.empty() ? 0 : ready_combine.front()->i;
    for (const auto& [key, mark] : _boring_dict)
        mark->setActive(key == chosen);
}

// The argument is a kind, compared with t, not the id of a single rune.
bool RuneCombineDivination::IsOwnedRune(int runeId) const {
    return std::ranges::any_of(RuneModel::instance().myRune, [runeId](const auto& rune) { return rune->t == runeId; });
}

// Clears the filter on opening, so closing the panel without a pick lists every rune. The cells
// are built on the first call; later calls only shade them again, since the runes held may have
// changed.
void RuneCombineDivination::ShowFilter() {
    _filter_type = 0;
    if (_filter) {
        _filter->setActive(true);
        for (const auto& [type, icon] : _filter_list) {
            const float shade = IsOwnedRune(type) ? 1.f : 0.5f;
            icon->require<ItemRender>().SetColor(shade, shade, shade, 1);
        }
        return;
    }
    _filter = &object("go_combine/Panel_filter");
    _filter->setActive(true);
    const auto closeAndShow = [this] {
        _filter->setActive(false);
        AddPageCtrl();
    };
    onClick("Panel_filter/btn_close1", closeAndShow);
    label("Panel_filter/label_t1").setKey("UI_filter");
    label("Panel_filter/label_t2").setKey("UI_runes_19");
    label("Panel_filter/label_t3").setKey("UI_runes_18");
    for (const auto& row : tables().runesDict.rows()) {
        SceneObject& cell = addCopyOf("Panel_filter/scroll_black/Grid/render");
        cell.setName("filter_" + std::to_string(row->id));
        SceneObject& icon = findNamed(cell, "ItemPrefab");
        ItemRender& render = icon.require<ItemRender>();
        render.SetInfo(row->id, ItemType::rune);
        render.SetLabel(row->name());
        // A kind that the player lacks is dimmed but can still be picked; the list is then empty.
        const float shade = IsOwnedRune(row->id) ? 1.f : 0.5f;
        render.SetColor(shade, shade, shade, 1);
        // Kept so that the next opening can shade the icons without building them again.
        _filter_list.emplace_back(row->id, &icon);
        Button& tap = cell.require<Button>();
        tap.onClick.add(bind(this, [this, type = row->id] {
            _filter_type = type;
            _filter->setActive(false);
            AddPageCtrl();
        }));
    }
    for (const std::string_view grid : {"Panel_filter/scroll_black/Grid", "Panel_filter/scroll_white/Grid"})
        if (has(grid))
            if (Grid* layout = object(grid).get<Grid>()) layout->reposition();
}

void RuneCombineDivination::OnCombine() {
    // Fewer than three runes send nothing.
    if (int(ready_combine.size()) != kToCombine) return;
    const std::shared_ptr<RuneVO> first = ready_combine.front();
    // A refusal shows the server's word and leaves the choice as it was.
    RuneModel::instance().CombineRunes(first->i, bind(this, [this, first] {
                                           _this_vo = nullptr;
                                           GetSomethingView::ShowView(Reward::RuneLevel, {Goods(first)});
                                           // Emptied before the redraw, or the used runes would
                                           // appear in the slots again.
                                           ready_combine.clear();
                                           ShowCombine();
                                       }));
}

}  // namespace velmora
