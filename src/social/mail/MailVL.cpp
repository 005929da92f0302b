/*
 * Draws the mailbox, opens a mail's detail, and claims or deletes what was opened. MailLook turns
 * a mail's title and content into the words shown. Each row keeps its own look, and the detail
 * reuses it when the row is chosen. A choice marks the mail as read, then either hands a private
 * mail to MailController or shows the attachments, which settles whether the detail's button
 * claims or deletes. The last part replays a fight linked from a mail's text and brings the
 * mailbox back afterwards.
 */
#include "social/mail/MailVL.h"

#include <algorithm>
#include <ranges>

#include "battle/scene/FightController.h"
#include "common/HeadPortrait.h"
#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Encodings.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/DragScrollView.h"
#include "platform/widgets/input/Pointer.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "player/records/RuneVO.h"
#include "pvp/arena/BattleAreaModel.h"
#include "screen/list/MostRows.h"
#include "screen/list/UIList.h"
#include "social/mail/MailController.h"
#include "social/mail/MailModel.h"

namespace velmora {
namespace {

constexpr std::string_view kMineTitle = "mail_mine_title", kSkyArenaTitle = "SkyArena_Rank_Award";
constexpr int kLostMine = 2, kLostShares = 4, kMineShares = 5;
constexpr int kSquarePortrait = 2, kIconDepth = 2;
constexpr std::size_t kAttachmentsInView = 4;

// An id that is no number, or that the table lacks, is shown as it stands.
std::string monsterName(const std::string& id) {
    const std::optional<int> monster = tryParseInt(id);
    const auto row = monster ? tables().monsterDic.find(*monster) : nullptr;
    return row ? row->name() : id;
}

std::string pitName(const JsonData& report) {
    const auto row = tables().dict_pit_config.find(report["kid"].toInt());
    return row ? row->name() : lan("UI_mail_mine_somewhere");
}

/// None when the list does not read: the mail still shows, and what it carries is the server's to give.
std::optional<std::vector<std::shared_ptr<MailItemVO>>> readItems(const MailVO& mail) try {
    return mail.GetItems();
} catch (const Error& error) {
    log::warning("The attachments of mail {} cannot be read: {}", mail.id, error.what());
    return std::nullopt;
}

// The first entry decides: a head number other than 0 marks the header of a private mail. A list
// that is empty or cannot be read counts as not private.
bool isPrivate(const MailVO& mail) {
    const auto items = readItems(mail).value_or(std::vector<std::shared_ptr<MailItemVO>>());
    return !items.empty() && items.front()->weaponType != 0;
}

// The last character of the title is the kind of report. "mail_mine_title2" gives kind 2, the
// title key "UI_mail_mine_title2" and the text key "UI_mail_mine_content_2".
void describeMine(const MailVO& mail, MailLook& look) {
    const int kind = mail.title.back() - '0';
    look.title = lan("UI_" + mail.title);
    JsonData report;
    try {
        report = JsonMapper::ToObject(mail.content);
    } catch (const std::exception& error) {
        // The report stays empty and the description goes on with it, so one bad report does not
        // stop the list from being drawn here.
        log::warning("A report of the mines cannot be read: {}", error.what());
    }
    const std::string textKey = "UI_mail_mine_content_" + std::to_string(kind);
    const std::string pit = pitName(report);
    if (kind == kMineShares) {
        look.text = lan(textKey, pit);
    } else {
        look.text = lan(textKey, report["name"].toText(), pit, report["fightlog"].toText());
    }
    // Kinds 1, 3 and 5 name no goods. The others add the goods to the text, because a lost mine
    // draws no icons for them.
    if (kind != 1 && kind != 3 && kind != kMineShares) {
        std::string list;
        for (const auto& item : readItems(mail).value_or(std::vector<std::shared_ptr<MailItemVO>>())) {
            const auto row = tables().itemDic.find(item->id);
            list += fmt::format("{} x{},", row ? row->name() : std::to_string(item->id), item->count);
        }
        // Each entry ends in a comma, so "Ore x3,Gem x1," becomes "Ore x3,Gem x1".
        while (list.ends_with(','))
            list.pop_back();
        if (!list.empty())
            look.text += ". " + lan(kind == kLostShares ? "UI_mail_mine_content_7" : "UI_mail_mine_content_6", list);
    }
    look.isLostMine = kind == kLostMine;
    const UserModel& store = UserModel::instance();
    // A report without a portrait falls back on the player's own, and one without a sex on that of
    // the main role.
    look.headIcon = report.Contains("headIcon") && report["headIcon"].isPresent() ? report["headIcon"].toText()
                                                                                  : store.profile().headIcon;
    look.sex = report.Contains("sex") ? report["sex"].toInt() : store.mainRole().sex;
}

}  // namespace

// The cases run from the narrowest to the widest: private mails, exact titles, title prefixes,
// then titles that the language table knows. A title that matches none is shown word for word with
// its content.
MailLook MailLook::of(const MailVO& mail) {
    MailLook look;
    Lan& texts = Lan::instance();
    // A player chooses the title of a private mail, so it is never read as one of the realm's own.
    if (isPrivate(mail)) {
        look.title = mail.title;
        look.text = mail.content;
    } else if (mail.title == "Arena_daily_award_title" || mail.title == "Arena_month_award_title") {
        look.title = lan(mail.title == "Arena_daily_award_title" ? "UI_battle_day_awards" : "UI_battle_month_awards");
        look.text = lan("UI_battle_awards", lan(mail.content));
    } else if (mail.title == "UserGuild_refreshGuildBoss_weeklyAward_title") {
        look.title = lan(mail.title);
        look.text = lan("UserGuild_refreshGuildBoss_weeklyAwardContent", mail.content);
    } else if (mail.title == "Guild_finishBossFight_winAwardTile") {
        look.title = lan(mail.title);
        look.text = lan("Guild_finishBossFight_winYourAwardContent", monsterName(mail.content));
    } else if (mail.title == "Guild_finishBossFight_firstWinAwardTile") {
        look.title = lan(mail.title);
        look.text = lan("Guild_finishBossFight_winYourFirstAwardContent", monsterName(mail.content));
    } else if (mail.title.starts_with(kMineTitle) && mail.title.size() > kMineTitle.size()) {
        // The title is longer than the prefix here, so its last character lies past the prefix.
        describeMine(mail, look);
    } else if (mail.title.starts_with(kSkyArenaTitle)) {
        look.title = lan(mail.title);
        // The content is part of the key: title "SkyArena_Rank_Award" with content "3" looks up
        // "SkyArena_Rank_Award_content_3".
        look.text = lan(mail.title + "_content_" + mail.content);
    } else if (texts.haveLan(mail.title)) {
        look.title = lan(mail.title);
        look.text = lan(mail.title + "_content", mail.content);
    } else {
        look.title = mail.title;
        look.text = mail.content;
    }
    return look;
}

VELMORA_COMPONENT(MailRender);

void MailRender::init() {
    initSelectCallBack();
}

// The row updates its own marks at once instead of waiting for the list to be drawn again, then
// passes the choice to the list, which calls MailVL::OnRenderClick.
void MailRender::initSelectCallBack() {
    auto& button = object().getOrAdd<Button>();
    button.onClick = bind(this, [this] {
        hide("new");
        // Portrait rows hide "item/Sprite" and so get the black cover once read, while rows with
        // an attachment show it and stay uncovered. installData follows the same rule.
        show("black", !object("item/Sprite").isActiveSelf());
        if (UIListGrid* grid = masterGrid()) grid->list->SelectOneRender(*this);
    });
}

void MailRender::installData(const std::shared_ptr<MailVO>& mail, bool onlyRefreshData) {
    if (onlyRefreshData) return;
    look_ = MailLook::of(*mail);
    label("label_title").setText(look_.title);
    label("label_content").setText(look_.text);

    // Calendar dates are compared, not hours: a mail sent at 23:50 and seen at 00:10 is already
    // one day old.
    const auto sent = TimeFormatUtil::StampToDateTime(mail->time).date();
    const auto today = TimeFormatUtil::StampToDateTime(TimeFormatUtil::serverTime()).date();
    const int days = (today - sent).days();
    label("label_time").setText(days != 0 ? lan("UI_before_day", days) : lan("UI_today"));
    const bool isRead = MailModel::isRead(*mail);
    show("new", !isRead);

    auto& icon = component<ItemRender>("item");
    const auto items = readItems(*mail).value_or(std::vector<std::shared_ptr<MailItemVO>>());
    const auto showPortrait = [&](std::string_view head, int sex) {
        // The item slot is emptied of its item and count first, because the portrait is drawn on
        // that same icon.
        icon.initWithVO({});
        icon.SetLabel("");
        show("item");
        hide("item/Sprite");
        picture("item/icon").setImage(GetHeadIcon(head, sex, kSquarePortrait));
        show("black", isRead);
    };
    // A lost mine is tested along with the empty list, since it may name goods that are gone and
    // must not look like an award.
    if (items.empty() || look_.isLostMine) {
        if (look_.headIcon.empty()) {
            hide("item");
            hide("black");
        } else {
            showPortrait(look_.headIcon, look_.sex);
        }
    } else if (items.front()->weaponType != 0) {
        // The header's head number was made from both portrait and sex when the mail was sent, and
        // it goes in as text with a sex of 1.
        showPortrait(std::to_string(items.front()->weaponType), 1);
    } else {
        show("item");
        icon.initWithVO(ItemVO(*items.front()));
        icon.SetLabel(std::to_string(items.front()->count));
        icon.AddEquipTips();
        show("item/Sprite");
        hide("black");
    }
}

// The two close buttons differ: "btn_close1" only hides the detail, while "btn_close" claims or
// deletes the mail through OnAction.
void MailVL::Init() {
    onClick("btn_return", [] {
        MailController::Instance().HideMail();
        MainPageController::instance().showMainPage(true);
    });
    hide("detail");
    onClick("btn_close1", [this] { hide("detail"); });
    onClick("btn_close", &MailVL::OnAction);
    label("Label_end_time").setKey("UI_mail_end_time");
    component<UIList>("mail_list").onSelect(this, &MailVL::OnRenderClick);
}

void MailVL::ShowMailsList() {
    component<UIList>("mail_list").show(MailModel::Instance().allMails);
    show("label_empty", MailModel::Instance().allMails.empty());
}

// Keeps the mail and its lost-mine flag for the later button press, and fills the detail from the
// row's look so that the mail is not described twice. Marking it as read comes before the branch,
// so private mails are marked too.
void MailVL::OnRenderClick(MailRender& row) {
    _mail = row.item();
    const MailLook& look = row.look();
    isLostMine_ = look.isLostMine;
    label("detail/label_title").setText(look.title);
    label("detail/label_content").setText(look.text);
    for (SceneObject* icon : object("award_items").children())
        icon->destroy();
    MailModel::Instance().RefreshReaded(std::to_string(_mail->time));

    if (isPrivate(*_mail)) return MailController::Instance().ShowSecretMail(_mail);
    show("detail");
    showAttachments(*_mail);
}

void MailVL::showAttachments(const MailVO& mail) {
    // The optional keeps a list that cannot be read apart from one that is empty: the first can
    // still be claimed, the second leaves only deletion.
    const auto readable = readItems(mail);
    const auto items = readable.value_or(std::vector<std::shared_ptr<MailItemVO>>());
    // No mail carries anything like so many: those past them are claimed with the rest, undrawn.
    const std::size_t shown = std::min(items.size(), kMostRowsDrawn);
    if (shown < items.size())
        log::warning("Mail {} has {} attachments, and only the first {} are shown", mail.id, items.size(), shown);
    SceneObject& grid = object("award_items");
    // Four icons fit in the plain window. From the fifth on, the grid moves into the scroll view,
    // and it moves back for a later mail with fewer.
    const bool scrolls = shown > kAttachmentsInView;
    grid.setParent(scrolls ? &object("Scroll_more") : &object("detail_window"));
    if (!isLostMine_) {
        // One that cannot be drawn, of a kind that the tables lack, leaves the others and the mail's buttons.
        drawEach(items | std::views::take(shown), [&](const std::shared_ptr<MailItemVO>& item) {
            ItemRender& icon = ItemRender::CreateWithDepth(grid, kIconDepth, ItemVO(*item));
            icon.SetLabel(std::to_string(item->count));
            icon.AddEquipTips();
            // Each icon passes drags on to the scroll view, so a drag that starts on an icon
            // scrolls the row too.
            if (scrolls) icon.object().getOrAdd<DragScrollView>().scrollView = &scrollView("Scroll_more");
        });
    }
    // Attachments that cannot be shown are still claimed, never deleted with the mail.
    canClaim_ = (!items.empty() || !readable) && !isLostMine_;
    show("attachments", canClaim_);
    caption("btn_close").setKey(canClaim_ ? "UI_task_btn_1" : "UI_friend_delete");
    // The grid puts its first icon's middle at its own place: a short row is centred in the tray, and a long one
    // starts at the scroll view's left edge.
    constexpr float kCell = 100, kTrayMiddle = -76, kViewStart = -200;
    // Three icons start at 50 * (1 - 3) = -100 and so stand at -100, 0 and 100, while a single one
    // stands at 0. This holds as long as kCell is the width of the grid's cells.
    grid.setLocalPosition(scrolls ? Vec3{kViewStart, 0, 0} : Vec3{kCell / 2 * (1 - float(shown)), kTrayMiddle, 0});
    this->grid("award_items").reposition();
}

// Both requests name the mail by id and end in ShowMailsList, by which time the model has dropped
// the mail. Before a row has been chosen there is no mail, and the press only hides the detail.
void MailVL::OnAction() {
    hide("detail");
    if (!_mail) return;
    MailModel& model = MailModel::Instance();
    if (canClaim_) {
        model.ReadOneMail(_mail->id, bind(this, &MailVL::OnClaimed));
    } else {
        model.DeleteOneMail(_mail->id, bind(this, &MailVL::ShowMailsList));
    }
}

void MailVL::OnClaimed(const JsonData& data) {
    // The model has already dropped the mail, so this share keeps its attachments readable for the
    // awards below.
    const std::shared_ptr<MailVO> mail = _mail;
    ShowMailsList();
    if (isLostMine_) return;
    GoodsList shown;
    bool runesShown = false;
    // Ordinary goods are shown from the mail itself, but runes from the reply, which carries their
    // records. The first rune entry adds every rune of the reply and later ones add none: for
    // gold, rune, rune and a reply with two runes, the view gets the gold and each rune once.
    for (const auto& item : readItems(*mail).value_or(std::vector<std::shared_ptr<MailItemVO>>())) {
        if (item->type != ItemType::rune) {
            shown.emplace_back(ItemVO(*item));
        } else if (!std::exchange(runesShown, true)) {
            for (const JsonData& award : data["awards"].elements())
                if (award["type"].toInt() == int(ItemType::rune))
                    if (auto rune = entryRecord<RuneVO>(award["data"])) shown.emplace_back(std::move(rune));
        }
    }
    GetSomethingView::showAwards(shown);
    const UserModel& store = UserModel::instance();
    // ReadOneMail has handed the awards to the store before this runs, so a level above the one in
    // oldInfo opens the level view as well. Without oldInfo there is nothing to compare.
    if (store.oldInfo && store.oldInfo->level < store.profile().level) GetSomethingView::ShowView(Reward::PlayerLevel);
}

VELMORA_COMPONENT(MailUnderLine);

namespace {

/// The least height of the touch over a letter's words.
constexpr float kThumbHeight = 44;

}  // namespace

void MailUnderLine::onCreate() {
    object().getOrAdd<BoxCollider>();
}

void MailUnderLine::onLateUpdate() {
    const auto* text = object().get<Label>();
    auto* touch = object().get<BoxCollider>();
    if (!text || !touch) return;
    const Rect words = text->localRect();
    touch->center = {words.center().x, words.center().y, 0};
    touch->size = {words.width(), std::max(words.height(), kThumbHeight), 0};
}

void MailUnderLine::handleClick() {
    const auto* text = object().get<Label>();
    if (!text) return;
    // A touch just above or below the words counts as one on the line nearest to it.
    const Rect words = text->localRect();
    // The clamp has to work in the label's own space, so the point is taken from world to local
    // and back. For words from -10 to 10, a touch at 18 moves to 9, just inside the top line.
    Vec3 point = object().worldToLocal({Pointer::instance().position(), 0});
    point.y = std::clamp(point.y, words.min.y + 1, words.max.y - 1);
    const std::string link = text->linkAt(object().localToWorld(point).xy());
    if (link.empty()) return;
    // The record arrives later, so the mailbox stays open until the replay has really begun. When
    // the fight ends, it is hidden and the mailbox is fetched and opened anew.
    BattleAreaModel::instance().getAreanFightLog(link, [](const std::string& record) {
        const bool begun = FightController::instance().showReplay(toBase64(record), [](FightOutcome) {
            FightController::instance().hideFight();
            // The mailbox closed for the replay: when it cannot come back, the town does.
            MailController::Instance().ShowMail([] { MainPageController::instance().showMainPage(true); });
        });
        // A record that cannot be replayed has said so, and the mailbox stays.
        if (begun) MailController::Instance().HideMail();
    });
}

}  // namespace velmora
