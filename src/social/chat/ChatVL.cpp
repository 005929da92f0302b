/*
 * Draws the chat panel, sends what is typed and follows links in the lines. init wires one toggle
 * per tab; choosing one sets sRecentChannel and calls showMessage, which rebuilds the rows from
 * ChatController's stored lines through addRow. ChatController calls showMessage too when a line
 * is filed while the panel is open. send tries the text as a developer command first and otherwise
 * posts it to the guild or the world. ChatInvate handles clicks on a label and opens a rune, a
 * hero or a player, depending on its type.
 */
#include "social/chat/ChatVL.h"

#include "common/HeadPortrait.h"
#include "common/tooltips/TooltipsRune.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "guild/TeamGroupModel.h"
#include "heroes/HeroInfoView.h"
#include "platform/base/Encodings.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/input/Pointer.h"
#include "platform/widgets/layout/TableLayout.h"
#include "player/UserModel.h"
#include "player/records/RuneVO.h"
#include "player/records/UserHeroVO.h"
#include "player/records/UserRoleVO.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "social/chat/ChatCommands.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsModel.h"

namespace velmora {
namespace {

constexpr int kChannelTabs = 10;
constexpr int kWorldLine = 101001, kGuildLine = 101002, kToEveryone = -1;
constexpr int kSmallPortrait = 1, kMale = 1, kFemale = 2;
constexpr std::string_view kSystemHead = "103";
constexpr std::string_view kRuneLink = "runes__", kHeroLink = "hero__";
constexpr float kTipSeconds = 6;

struct Tab {
    ChatMessageType channel;
    std::string_view name, key;
};
constexpr Tab kTabs[] = {{ChatMessageType::System, "System", "UI_chat_type_0"},
                         {ChatMessageType::World, "World", "UI_chat_type_1"},
                         {ChatMessageType::Group, "Group", "UI_group_13"}};

// The object name of the tab's button, which showMessage compares with the active toggle's. A
// channel without a tab gives an empty string.
std::string tabName(ChatMessageType channel) {
    for (const Tab& tab : kTabs)
        if (tab.channel == channel) return "btn_channel_" + std::string(tab.name);
    return {};
}

void setHead(Picture& head, std::string_view headIcon, int sex) {
    head.setImage(GetHeadIcon(headIcon, sex, kSmallPortrait));
}

void giveLinks(Label& content, ChatInvate::Kind kind) {
    content.object().getOrAdd<ChatInvate>().type = kind;
}

// Turns the decoder's exception into an empty result, so that openRune can log bad Base64 apart
// from bad JSON.
std::optional<std::string> decodedBase64(std::string_view text) try {
    return fromBase64(text);
} catch (const std::exception&) {
    return std::nullopt;
}

void openRune(std::string_view encoded, Vec3 where) {
    const std::optional<std::string> json = decodedBase64(encoded);
    if (!json) return log::warning("A rune link is not Base64: {}", encoded);
    try {
        TooltipsRune::ShowTips(where, JsonMapper::ToObject<RuneVO>(*json), kTipSeconds);
    } catch (const std::exception& error) {
        log::warning("A rune link holds no rune: {}", error.what());
    }
}

void openHero(std::string_view type) {
    const std::optional<int> heroType = tryParseInt(type);
    // The id comes out of chat text, so it is looked up before a hero is built from it.
    if (!heroType || !tables().heroDic.find(*heroType)) return log::warning("A hero link names no hero: {}", type);
    log::info("hero id is : {}", *heroType);
    // The link carries only a type, so the details are shown for a record made on the spot, at
    // level 1.
    auto hero = std::make_shared<UserHeroVO>();
    hero->heroType = *heroType;
    hero->lv = 1;
    hero->exp = 1;
    HeroInfoView::ShowHeroDetails(hero);
}

}  // namespace

void ChatVL::init() {
    scrollView("Scroll View").resetPosition();
    onClick("btn_return", &ChatVL::OnClose);
    onClick("btn_send", &ChatVL::send);
    caption("btn_send").setKey("UI_mail_send");
    // ChatController counts only while the panel is closed, so the count is settled once it opens.
    ChatController::instance().unread = 0;

    for (const Tab& tab : kTabs) {
        Toggle& toggle = this->toggle(tabName(tab.channel));
        toggle.group = kChannelTabs;
        caption(tabName(tab.channel)).setKey(std::string(tab.key));
        toggle.whenChosen(bind(this, [this, channel = tab.channel] {
            // Set before the call, since showMessage ignores any channel other than
            // sRecentChannel.
            sRecentChannel = channel;
            showMessage(channel);
        }));
    }
    luip = lan("UI_plz_input");
    input("label_input").setPlaceholderKey("UI_plz_input");
    toggle(tabName(sRecentChannel)).setValue(true);
    // Draws the list whether or not setting the toggle has run its handler.
    showMessage(sRecentChannel);
}

void ChatVL::showMessage(ChatMessageType msgType) {
    if (msgType != sRecentChannel) return;
    ChatController& chat = ChatController::instance();
    // Only active rows go. addRow activates each clone, so the next call removes it, while an
    // inactive object in the table would stay.
    for (SceneObject* row : object("Table").children())
        if (row->isActiveSelf()) row->destroy();

    const Toggle* active = Toggle::activeIn(kChannelTabs, object());
    bool shown = false;
    if (active && active->object().name() == tabName(msgType)) {
        if (const auto lines = chat.channelMsgDic.find(msgType); lines != chat.channelMsgDic.end())
            for (const JsonData& line : lines->second) {
                addRow(line);
                shown = true;
            }
    }
    show("label_empty", !shown);
    // The channel on show counts as read. Its flag must fall before the points are drawn, or its
    // own tab would stay lit.
    switch (msgType) {
        case ChatMessageType::System: chat.new_system_msg = false; break;
        case ChatMessageType::Group: chat.new_group_msg = false; break;
        default: chat.new_world_msg = false; break;
    }
    show("btn_channel_System/notice_point", chat.new_system_msg);
    show("btn_channel_World/notice_point", chat.new_world_msg);
    show("btn_channel_Group/notice_point", chat.new_group_msg);
    RefreshTabel();
}

void ChatVL::addRow(const JsonData& line) {
    const UserModel& store = UserModel::instance();
    const int from = line["from"].toInt();
    const bool isOwn = from == store.profile().uid;
    SceneObject& row = object(isOwn ? "render_me" : "render").clone(&object("Table"));
    row.setActive(true);
    auto& name = findNamed(row, "label_name").require<Label>();
    auto& content = findNamed(row, "label_content").require<Label>();
    auto& head = findNamed(row, "tex_head").require<Picture>();
    const std::string text = line["c"].toText();
    content.setText(text);

    // A sender of 0 or less is no player. The kind of link is set once per label, by the first
    // marker that matches: a line with both kinds gets Rune, and its hero links then do nothing
    // when clicked.
    if (from <= 0) {
        name.setKey("UI_chat_system");
        setHead(head, kSystemHead, kFemale);
        if (text::contains(text, "[url=" + std::string(kRuneLink))) {
            giveLinks(content, ChatInvate::Rune);
        } else if (text::contains(text, "[url=" + std::string(kHeroLink))) {
            giveLinks(content, ChatInvate::Hero);
        }
        return;
    }
    if (from == line["to"].toInt()) {
        name.setKey("UI_group_20");
        setHead(head, kSystemHead, kFemale);
        return;
    }
    const std::string sender = line["name"].toText();
    // Anyone else's name is followed by a link holding the uid, as [url=57], which handleClick
    // parses in its default branch.
    const bool isKnown = isOwn || FriendsModel::instance().IsMyFriend(from);
    name.setText(isKnown
                     ? sender
                     : fmt::format("{2} [url={0}][u][00ff00]({1})[-][/u][/url]", from, lan("UI_chat_review"), sender));
    if (line.Contains("head")) setHead(head, line["head"].toText(), kMale);
    if (line.Contains("useAchievement")) {
        if (Picture* frame = AddHeadAchievement(head, line["useAchievement"].toText()); frame && isOwn)
            frame->object().setLocalScale({-1, 1, 1});
    }
}

void ChatVL::RefreshTabel() {
    table("Table").reposition();
    scrollView("Scroll View").resetPosition();
}

void ChatVL::send() {
    InputField& field = input("label_input");
    const std::string typed = field.value();
    // The placeholder's own text counts as no input.
    if (typed.empty() || typed == luip) return;
    // Comes before the word filter, so a command is read exactly as typed. On this path the field
    // is not cleared.
    if (chatCommands::tryCommand(typed)) return;

    const UserModel& store = UserModel::instance();
    const Toggle* active = Toggle::activeIn(kChannelTabs, object());
    // Matches the end of "btn_channel_Group". From any other tab, System included, the text goes
    // to the world.
    const bool toGuild = active && active->object().name().ends_with("Group");
    JsonData msg = JsonData::object({{"from", store.profile().uid}});
    if (toGuild) {
        const auto& membership = TeamGroupModel::instance().userGuild;
        if (!membership || membership->guildId == 0) return MessageText::AddMessageText(lan("UI_group_210"));
        msg.set("to", membership->guildId);
        msg.set("id", kGuildLine);
    } else {
        // The level limit holds for world lines only. No row means no limit; with a value of 10,
        // level 9 is refused and level 10 passes.
        if (const auto limit = tables().baseDic.find("limitChatLv");
            limit && store.profile().level < parseInt(limit->value()))
            return void(
                MessageBox::showMessage(lan("UI_limit_chat_lv", limit->value()), MessageBox::kClose, {}, "", -1));
        msg.set("to", kToEveryone);
        msg.set("id", kWorldLine);
    }
    msg.set("name", store.profile().name);
    msg.set("head", UserRoleVO::GetHead(store.profile().headIcon, store.mainRole().sex));
    msg.set("c", Lan::instance().sensitiveFilter(typed));
    msg.set("useAchievement", store.profile().useAchievement);
    // No row is added here: rows are drawn from what ChatController::onMessage files.
    ChatController::instance().sendMsg(msg);
    field.setValue("");
}

void ChatVL::OnClose() {
    // Does nothing while the panel is still sliding, as hideChat checks for that.
    ChatController::instance().hideChat();
}

VELMORA_COMPONENT(ChatInvate);

void ChatInvate::handleClick() {
    const auto* label = object().get<Label>();
    if (!label) return;
    const Vec2 touch = Pointer::instance().position();
    const std::string link = label->linkAt(touch);
    if (link.empty()) return;
    // The type decides which prefix is accepted. The prefix is cut off and the rest goes to the
    // opener, "hero__12" giving "12". By default the whole link must be a uid above 0, as numbers
    // from 0 down stand for no player.
    switch (type) {
        case Hero:
            if (link.starts_with(kHeroLink)) openHero(std::string_view(link).substr(kHeroLink.size()));
            break;
        case Rune:
            if (link.starts_with(kRuneLink))
                openRune(std::string_view(link).substr(kRuneLink.size()), {touch.x, touch.y, 0});
            break;
        default:
            if (const std::optional<int> uid = tryParseInt(link); uid && *uid > 0)
                FriendsController::instance().ShowPlayer(*uid);
            break;
    }
}

}  // namespace velmora
