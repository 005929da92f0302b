// The guild screen's donations and salary, the contribution ranking, and the boss page with its damage rankings and
// the hours in which it may be fought.

#include <algorithm>
#include <ranges>

#include "battle/scene/FightController.h"
#include "common/HeadPortrait.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "guild/GuildShortcuts.h"
#include "guild/TeamGroupController.h"
#include "guild/TeamGroupModel.h"
#include "guild/TeamGroupShop.h"
#include "guild/TeamGroupView.h"
#include "lineup/FightParterController.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/MostRows.h"
#include "screen/widgets/PopUpSlide.h"

namespace velmora {
namespace {

constexpr int kRoundPortrait = 1, kMale = 1;
// Donation rows 0 to 3 take their titles from UI_group_103 to UI_group_106, the row number being
// added to kFirstDonationKey.
constexpr int kDonationsPerDay = 1, kDonationRows = 4, kFirstDonationKey = 103;
constexpr int kMedalledPlaces = 3;
constexpr float kRankHeadScale = 0.7f;
constexpr int kBuffTipFontSize = 25, kBuffTipSpacing = 2;

// The day's boss picture and the fighting hours both go by the server's time through here, so they
// do not follow the device's clock.
DateTime serverDate() {
    return TimeFormatUtil::StampToDateTime(TimeFormatUtil::serverTime());
}

// Needs userGuild to be fetched already, as it is dereferenced here. A totalTime of 3 and a
// fightTime of 1 give 2. The difference is not held at zero, so callers compare it with zero by
// order, not by equality.
int bossFightsLeft() {
    const JsonData& fights = guildModel().userGuild->boss;
    return fights["totalTime"].toInt() - fights["fightTime"].toInt();
}

}  // namespace

// The loop stops at the shortest of the four titles, the rows in the scene and the options in the
// config. Its index ties them together: row 2 takes title UI_group_105, shows the amounts of
// option 2 and sends 2 as the priceType.
void TeamGroupView::ShowDonate() {
    SceneObject& popUp = object("page_view/Panel_popUp");
    slidePopUp(popUp, true);
    onClick("Panel_popUp/btn_close", [this] { slidePopUp(object("page_view/Panel_popUp"), false); });
    showShownDonations();

    const JsonData options = TeamGroupModel::cfgJuanxian();
    SceneObject& rows = object("Panel_popUp/grid");
    for (int i = 0; i < kDonationRows && i < rows.childCount() && i < options.Count(); ++i) {
        SceneObject& row = rows.childAt(i);
        const JsonData option = options[i];
        findNamed(row, "Label_t").require<Label>().setText(lan("UI_group_" + std::to_string(kFirstDonationKey + i)));
        findNamed(row, "Label_a0").require<Label>().setText(lan("UI_label_award"));
        findNamed(row, "Label_a1")
            .require<Label>()
            .setText(formatText("[pic=gonghuibi] : [3741EE]{0}[-]\n[pic=gongxun] : [3741EE]{1}[-]\n[pic=exp] : "
                                "[3741EE]{2}[-]",
                                option["guildCoin"].toInt(), option["gongxian"].toInt(), option["guildExp"].toInt()));
        findNamed(row, "Sprite_coin").require<Sprite>().setSprite(option["type"].toInt() == 1 ? "jinbi" : "zuanshi");
        findNamed(row, "Sprite_coin/label_coin").require<Label>().setText(std::to_string(option["count"].toInt()));
        findNamed(row, "btn_juanxian/Label_juanxianBtn").require<Label>().setText(UI_group_45);
        // The index is captured by value, so each button keeps its own priceType. The inner
        // callback runs on success only; a refused donation leaves the count as it was.
        findNamed(row, "btn_juanxian").require<Button>().onClick = bind(this, [this, i] {
            guildModel().Juanxian(i, bind(this, [this] {
                                      MessageText::AddMessageText(lan("UI_group_119"));
                                      showShownDonations();
                                      ShowMyGroup();
                                  }));
        });
    }
}

// The count is read when the text is set and does not follow later changes, so a donation has to
// call this again. With one donation made, 1 - 1 leaves 0 of 1.
void TeamGroupView::showShownDonations() {
    label("Panel_popUp/Label_kejuanxian")
        .setText(lan("UI_group_102", kDonationsPerDay - guildModel().userGuild->juanxianCishu(), kDonationsPerDay));
}

// A fenglu() of 1 hides the dot and any other value shows it. Without a membership the first test
// fails, so the dot is hidden and fenglu() is not called.
void TeamGroupView::FengluRedPoint() {
    show("p2/Sprite_hongdian", guildModel().userGuild && guildModel().userGuild->fenglu() != 1);
}

// Draws from the guild already held and sends no request, so the ranking is as fresh as the last
// fetch.
void TeamGroupView::ToggleRank() {
    showPage(Page::Rank);
    const std::array headers{"UI_group_14", "UI_jjc_rank", "UI_head_0", "UI_group_112", "UI_group_2", "UI_group_113"};
    for (std::size_t i = 0; i < headers.size(); ++i)
        label("p0/Label_t" + std::to_string(i)).setText(lan(headers[i]));

    std::vector<JsonData> members;
    for (const JsonData& member : myGuild().members["infos"].elements())
        members.push_back(member);
    // Highest contribution first. The sort is stable, so equal members keep the guild's order:
    // contributions 50, 80, 50 become 80, the first 50, the second 50.
    std::ranges::stable_sort(members, std::greater<>(),
                             [](const JsonData& member) { return member["juanxianZhi"].toInt(); });

    SceneObject& list = object("p0/Grid");
    emptyGrid(list);
    // The limit comes after the sort, so the members left out are the lowest contributors.
    for (std::size_t index = 0; index < std::min(members.size(), kMostRowsDrawn); ++index) {
        const int place = int(index) + 1;
        const JsonData& member = members[index];
        SceneObject& row = rowIn(list, "p0/render");
        SceneObject& medal = findNamed(row, "pm");
        // A row shows either a medal or a number: place 2 wears pm02 and has an empty label, place
        // 4 hides the medal and reads ".4e".
        medal.setActive(place <= kMedalledPlaces);
        if (place <= kMedalledPlaces) medal.require<Sprite>().setSprite("pm0" + std::to_string(place));
        findNamed(row, "Label_t6").require<Label>().setText(place > kMedalledPlaces ? formatText(".{0}e", place) : "");
        SceneObject& head = findNamed(row, "head");
        Picture& portrait = head.require<Picture>();
        portrait.setImage(GetHeadIcon(member["headIcon"].toText(), kMale, kRoundPortrait));
        AddHeadAchievement(portrait, member["useAchievement"].toText());
        head.setLocalScale(Vec3::all(kRankHeadScale));
        findNamed(row, "Label_t8").require<Label>().setText(std::to_string(member["level"].toInt()));
        findNamed(row, "Label_t7").require<Label>().setText(member["name"].toText());
        findNamed(row, "Label_t9").require<Label>().setText(std::to_string(member["juanxianZhi"].toInt()));
    }
    list.require<Grid>().reposition();
    onClick("p0/btn_desc", [] {
        const auto row = tables().baseDic.find("guildContributeDesc");
        if (!row) return;
        MessageBox::showMessage(row->value(), MessageBox::kOk).label("label_message").alignment = Alignment::Left;
    });
}

// The whole page waits for the rankings, because RankInfo draws from them. As requests call back
// on success only, a refusal leaves the current page showing.
void TeamGroupView::ToggleBoss() {
    guildModel().GetGuildRank(bind(this, [this] {
        if (!_gt) _gt.emplace(1.0f);
        showPage(Page::Boss);
        if (guildModel().guild && myGuild().boss.isPresent()) {
            BossInfo();
            InitBuffs();
        } else {
            // BossInfo is skipped here. If it has never run, _btn_challenge is still empty and
            // onUpdate does not reach pollBoss, which would otherwise enable the button by the
            // hour alone.
            label("p4/Label_noRefreshBoss").setText(UI_guild_noRefreshBoss);
            caption("p4/btn_challenge").setText(lan("UI_jjc_challage"));
            button("p4/btn_challenge").setInteractable(false);
        }
        // Runs with or without a boss, so the damage rankings can be read either way.
        RankInfo();
    }));
}

void TeamGroupView::BossInfo() {
    // The challenge comes first: a boss that the tables lack is shown without its name and picture, and is fought all
    // the same.
    if (!_btn_challenge) {
        // Looked up once and kept for pollBoss. A filled _btn_challenge is also what lets onUpdate
        // start polling.
        _btn_challenge = Ref(&button("p4/btn_challenge"));
        _Label_noRefreshBoss = Ref(&label("p4/Label_noRefreshBoss"));
    }
    const int left = bossFightsLeft();
    show("p4/btn_challenge/Sprite_hongdian (1)", left > 0);
    caption("p4/btn_challenge")
        .setText(formatText("{0} ({1}/{2})", lan("UI_jjc_challage"), left,
                            guildModel().userGuild->boss["totalTime"].toInt()));
    // The handler holds the count from the moment of drawing. After a fight is used or bought,
    // BossInfo must run again, or the button goes on judging by the old number.
    onClick("p4/btn_challenge", [left] {
        if (left <= 0) return;
        TeamGroupController::instance().HideView();
        // Set before the line-up opens, so that anything there that reads the fight type already
        // finds GuildBoss.
        FightController::instance().currFightType = FightType::GuildBoss;
        FightParterController::instance().ShowView();
    });
    label("p4/Label_closeTime").setText(lan("UI_group_114"));
    log::guarded([this] { showBoss(); });
}

// Goes from the boss id to its monster group, then to the first id in that group's comma-separated
// list: "1201,1202" leads to monster 1201. A missing row makes at() throw, and every lookup stands
// before the first widget change, so a failure leaves the old picture and name in place.
void TeamGroupView::showBoss() {
    const int bossId = myGuild().boss["bossId"].toInt();
    const auto& group = tables().monsterGroupDic.at(bossId);
    const int monsterId = parseInt(text::split(group->monsterId, ',').at(0));
    const auto& monster = tables().monsterDic.at(monsterId);

    Picture& picture = this->picture("p4/Texture_monster");
    // The picture follows the day of the week, not the boss id: a day numbered 3 loads boss03.
    picture.setImage(ResUtil::getUITexture("BossIcon/boss0" + std::to_string(serverDate().dayOfWeek())));
    picture.useNaturalSize();
    label("p4/Label_bossName").setText(monster->name());
}

void TeamGroupView::InitBuffs() {
    SceneObject& list = object("p4/Grid_buff");
    emptyGrid(list);
    for (const JsonData& id : myGuild().boss["buffs"].elements()) {
        // An id that is no number, or that buffDic lacks, is passed over before a row is made, so
        // it leaves no gap in the grid.
        const std::optional<int> buffId = tryParseInt(id.toText());
        if (!buffId) continue;
        const auto buff = tables().buffDic.find(*buffId);
        if (!buff) continue;
        SceneObject& row = rowIn(list, "p4/render_buff");
        row.require<Sprite>().setSprite(buff->icon);
        // The handler holds a Ref that it tests before use, and its own copy of the text, so it
        // relies on neither this loop's row reference nor the table entry.
        const Ref<SceneObject> kept(&row);
        const std::string tip = buff->name() + "\n" + buff->desc();
        row.require<Button>().onClick = [kept, tip] {
            if (kept) Tooltips::ShowTips(*kept, tip, TipsDirection::Below, kBuffTipFontSize, kBuffTipSpacing, true);
        };
    }
    list.require<Grid>().reposition();
}

void TeamGroupView::RankInfo() {
    onClick("p4/btn_desc", [] { TeamGroupController::instance().ShowAward(); });
    caption("p4/btn_1").setText(lan("UI_group_115"));
    caption("p4/btn_2").setText(lan("UI_group_116"));
    // Both toggles ignore being switched off, so going from one to the other draws the list once,
    // for the one switched on.
    toggle("p4/btn_1").onChange = bind(this, [this](bool on) {
        if (on) showRanking(true);
    });
    toggle("p4/btn_2").onChange = bind(this, [this](bool on) {
        if (on) showRanking(false);
    });
    // Draws at once, without waiting for a toggle to change. The guild ranking is chosen unless
    // btn_2 is on, so it is also the one shown when neither is.
    showRanking(!toggle("p4/btn_2").value());
}

// Reads the rankings that GetGuildRank stored, so switching between them sends no request.
void TeamGroupView::showRanking(bool ofGuilds) {
    const JsonData ranking = ofGuilds ? guildModel().allGuildRank : guildModel().allUserRank;
    SceneObject& list = object("p4/Grid");
    emptyGrid(list);
    drawEach(ranking["list"].elements() | std::views::take(kMostRowsDrawn), [&](const JsonData& entry) {
        SceneObject& row = rowIn(list, "p4/render");
        // The first three places wear their medals, the others the plain badge.
        const int place = entry["rank"].toInt() + 1;
        SceneObject& badge = findNamed(row, "Sprite");
        badge.setActive(true);
        badge.require<Sprite>().setSprite(place <= kMedalledPlaces ? "mingci" + std::to_string(place) : "mingci nomal");
        // A guild's entry carries its name directly, while a player's lies one level down in
        // userInfo.
        const std::string name = ofGuilds ? entry["name"].toText() : entry["userInfo"]["name"].toText();
        findNamed(row, "Label_1").require<Label>().setText(lan("UI_guild_rank", std::to_string(place)) + " : " + name);
        findNamed(row, "Label_2").require<Label>().setText(entry["damage"].toText());
    });
    list.require<Grid>().reposition();

    const std::string own = ofGuilds ? myGuild().name : UserModel::instance().profile().name;
    // Ranks count from zero, as in the list: 4 is shown as place 5. A myRank of -1 has no place,
    // and the name then stands alone.
    const int myRank = ranking["myRank"].toInt();
    label("p4/own/Label_1")
        .setText(myRank == -1 ? own : lan("UI_guild_rank", std::to_string(myRank + 1)) + " : " + own);
    label("p4/own/Label_2").setText(ranking["myDamage"].toText());
}

// The shop's countdown comes first, because the return below would stop it whenever the boss page
// has nothing to poll. The _btn_challenge test also guards pollBoss, which dereferences it.
void TeamGroupView::onUpdate() {
    if (shop_) shop_->countDown();
    if (!_gt || !_gt->isTimePast() || !_btn_challenge) return;
    pollBoss();
}

// The opening hour counts and the closing hour does not: with start_t 12 and end_t 14, fighting is
// open from 12:00 to 13:59. Both comparisons must hold, so a span across midnight, such as 22 to
// 2, would never open. Only the hour decides here; the fights left are checked when the button is
// pressed.
void TeamGroupView::pollBoss() {
    const int hour = serverDate().hour();
    const bool open = start_t <= hour && hour < end_t;
    if (_Label_noRefreshBoss) _Label_noRefreshBoss->setText(open ? "" : UI_guild_noRefreshBoss);
    _btn_challenge->setInteractable(open);
}

}  // namespace velmora
