// The mailboxes. A private mail is a mail whose attachment list holds one header that names its sender.

#include <algorithm>

#include "game/Feature.h"

namespace velmora::server {
namespace {

constexpr int kNewMail = -8;
constexpr std::size_t kLongestMessage = 220;
constexpr int kDay = 24 * 60 * 60;

/// Each mail has "id", "uid", "title", "content", "items" (JSON text) and "time".
Json& mails(const Player& player) {
    return player.list("mails");
}

Json& mailOf(const Player& player, int id) {
    Json* mail = findBy(mails(player), "id", id);
    require(mail, "That mail is gone.");
    return *mail;
}

void erase(const Player& player, int id) {
    std::erase_if(mails(player).get_ref<Json::array_t&>(), [&](const Json& mail) { return mail.at("id") == id; });
}

void deliver(const Player& to, std::string title, std::string content, const Json& items, int sentAt) {
    Json& box = mails(to);
    box.insert(box.begin(), Json{{"id", to.newRecordId()},
                                 {"uid", to.uid},
                                 {"title", std::move(title)},
                                 {"content", std::move(content)},
                                 {"items", items.empty() ? std::string() : jsonText(items)},
                                 {"time", sentAt}});
    to.push(serverPush(kNewMail));
}

bool isHeader(const Json& entry) {
    return entry.value("weaponType", 0) != 0;
}

bool isPrivate(const Json& mail) {
    const Json items = Json::parse(mail.value("items", ""), nullptr, false);
    return items.is_array() && std::ranges::any_of(items, isHeader);
}

Json getMails(Call& call) {
    Json box = mails(call.player());
    // The letters that the realm starts with are kept in English and read in the player's language.
    for (Json& mail : box)
        if (isPrivate(mail)) mail["content"] = call.inLanguage(mail.at("content"));
    return box;
}

/// Gives what is attached, once: the mail goes with it.
Json claim(Call& call) {
    const Player player = call.player();
    const int id = call.integer("id");
    const Json& mail = mailOf(player, id);
    std::vector<Award> awards;
    if (const std::string items = mail.value("items", ""); !items.empty())
        for (const Json& entry : Json::parse(items))
            if (!isHeader(entry)) awards.push_back(entry.get<Award>());
    require(!awards.empty(), "That mail holds nothing to take.");
    erase(player, id);
    return grant(player, awards);
}

Json remove(Call& call) {
    const Player player = call.player();
    mailOf(player, call.integer("id"));
    erase(player, call.integer("id"));
    return Json::object();
}

/// Only the words are the sender's to choose: the header names the one who posted, whatever it claims.
Json send(Call& call) {
    const Player sender = call.player();
    const Player to = sender.realm.player(call.integer("toUid"));
    require(to.uid != sender.uid, "You cannot write to yourself.");
    const std::string& content = call.text("content");
    require(!content.empty(), "Write something first.");
    require(content.size() <= kLongestMessage * 4, "That mail is too long.");

    const Json claimed = Json::parse(call.text("items"), nullptr, false);
    require(claimed.is_array() && claimed.size() == 1 && claimed[0].is_object(), "That is no private mail.");
    const Json& profile = sender.profile();
    // The sender's head, as the client draws it; any other value, whole or not, gives the first.
    const Json head = claimed[0].value("weaponType", Json());
    const bool isHead = head.is_number_integer() && head > 0 && head <= INT32_MAX;
    const Json header{{"fromId", sender.uid},
                      {"toId", to.uid},
                      {"fromName", profile.at("name")},
                      {"weaponType", isHead ? head.get<int>() : 1},
                      {"useAchievement", profile.value("useAchievement", "")}};
    deliver(to, profile.at("name"), content, Json::array({header}), sender.realm.now());
    return Json::object();
}

Json awardsOf(std::initializer_list<Award> awards) {
    Json list = Json::array();
    for (const Award& award : awards)
        list.push_back(award);
    return list;
}

/// A word from the realm, a gift, a private mail from a friend, yesterday's report of the mines and a prize of the
/// arena.
void fillMailbox(const Player& player) {
    const int now = player.realm.now();
    deliver(player, "mail_arena_prize_title", "25",
            awardsOf({{.id = item::kDiamonds, .count = 50},
                      {.id = item::kGold, .count = 5000},
                      {.id = item::kEnergy, .count = 20}}),
            now - 2 * kDay);
    const Json& companions = player.realm.document("companions", Json::array());
    if (!companions.empty()) {
        const Player friendly = player.realm.player(companions[0]);
        const Json report{{"kid", 1}, {"name", friendly.profile().at("name")}, {"fightlog", "mine_report_1"}};
        deliver(player, "mail_mine_title1", jsonText(report), Json::array(), now - kDay);
        const Json header{{"fromId", friendly.uid},
                          {"toId", player.uid},
                          {"fromName", friendly.profile().at("name")},
                          {"weaponType", 2},
                          {"useAchievement", ""}};
        deliver(player, friendly.profile().at("name"), "Shall we take on the tower tonight?", Json::array({header}),
                now - 3600);
    }
    deliver(player, "mail_gift_title", "",
            awardsOf({{.id = item::kGold, .count = 20000}, {.id = item::kDiamonds, .count = 100}}), now);
    deliver(player, "mail_welcome_title", "", Json::array(), now);
}

const Registration registration({
    .name = "mail",
    .actions = {{"UserMail.getUserMails", getMails},
                {"UserMail.readOneMail", claim},
                {"UserMail.addOneMail", send},
                {"UserMail.delOneMail", remove}},
    .seedVeteran = fillMailbox,
});

}  // namespace
}  // namespace velmora::server
