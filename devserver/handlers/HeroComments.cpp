// What players say about heroes in the handbook. Each player has at most one comment on a hero, which a second post
// replaces, and may support each comment of someone else's once.

#include <algorithm>
#include <array>
#include <numeric>

#include "game/Feature.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

/// In UTF-16 units, as the client counts.
constexpr int kLongestComment = 300;

/// Players of long ago, so their uids lie below those that are given out.
struct Regular {
    // Shares the "uid" field with the comments of real players, and supportHeroComment finds a
    // comment by it, so no two regulars may have the same one.
    int uid;
    const char* name;
    int level;
};
constexpr std::array kRegulars{Regular{101, "Maren", 42},   Regular{102, "Tobin", 38}, Regular{103, "Isolde", 33},
                               Regular{104, "Garrick", 55}, Regular{105, "Wren", 27},  Regular{106, "Lio", 61},
                               Regular{107, "Petra", 19},   Regular{108, "Quill", 46}, Regular{109, "Sable", 30},
                               Regular{110, "Nico", 24},    Regular{111, "Hale", 52},  Regular{112, "Junie", 36}};

/// Their words are English in the save, and data/messages has them in the other languages.
constexpr std::array kRemarks{
    "Worth every shard.",
    "Carried me through the second chapter.",
    "Level the skills before you chase stars.",
    "Pairs well with a healer behind.",
    "Underrated. Give this one a chance.",
    "Took me weeks to collect the shards. No regrets.",
    "Great against bosses, weaker against crowds.",
    "Strong start, falls off a little later.",
    "My first hero at five stars!",
    "Best with runes that add speed.",
    "Does not look like much, hits like a wagon.",
    "Mind the element: it makes all the difference.",
    "Still in my line-up after a hundred stages.",
    "The story made me like this one even more.",
};

/// The rare heroes are talked about most.
constexpr int kPopularRank = 5, kPopularExtra = 8;

/// What the regulars said before anybody else came, always the same for one hero.
Json firstComments(const Realm& realm, int heroType) {
    const int rank = realm.table("config_hero").row(heroType).at("rank");
    // Gives 3 to 6 comments, or 11 to 14 from rank 5 on. The loop also stops at the twelve
    // regulars, so none of them speaks twice about one hero.
    const int count = 3 + heroType % 4 + (rank >= kPopularRank ? kPopularExtra : 0);
    Json comments = Json::array();
    for (int i = 0; i < count && i < int(kRegulars.size()); ++i) {
        // Starts at a different regular from hero to hero and wraps round: for hero 3013 the first
        // is index 1, Tobin, then Isolde.
        const Regular& author = kRegulars[(heroType + i) % kRegulars.size()];
        // Steps of 5 through 14 remarks meet each remark once before any returns, so no hero gets
        // the same words twice; another number of remarks should share no factor with 5. For hero
        // 3013 the first comment takes remark 10 with 11 supports, the second remark 1 with 24.
        comments.push_back({{"uid", author.uid},
                            {"name", author.name},
                            {"lv", author.level},
                            {"remark", kRemarks[(heroType / 3 + i * 5) % kRemarks.size()]},
                            {"support", (heroType * 7 + i * 13) % 40},
                            {"supporters", Json::array()}});
    }
    return comments;
}

/// Refuses for a hero that the tables do not have.
Json& commentsOn(const Realm& realm, int heroType) {
    require(realm.table("config_hero").find(heroType) != nullptr, "There is no such hero.");
    // The hero is checked before this, since indexing adds an entry for an unknown key. A new
    // entry is null and is filled once; from then on the stored comments are used, with whatever
    // players have added.
    Json& comments = realm.document("heroComments")[std::to_string(heroType)];
    if (comments.is_null()) comments = firstComments(realm, heroType);
    return comments;
}

// A "remark" is one of the regulars' lines and is translated for the caller, while "content" is a
// player's own text and goes out as written. The list of supporters is not sent.
Json asSent(const Call& call, const Json& comment, int id) {
    const std::string content = comment.contains("remark") ? call.inLanguage(comment.at("remark").get<std::string>())
                                                           : comment.at("content").get<std::string>();
    return {
        {"id", id},           {"uid", comment.at("uid")},        {"name", comment.at("name")}, {"lv", comment.at("lv")},
        {"content", content}, {"support", comment.at("support")}};
}

/// The player's own comment first, then the most supported.
Json getHeroComment(Call& call) {
    const Json& comments = commentsOn(call.realm(), call.integer("heroid"));
    // Positions are sorted instead of the comments, so the stored order stays as it is and the id
    // sent, position plus one, does not depend on who asks or on the supports.
    std::vector<std::size_t> order(comments.size());
    std::iota(order.begin(), order.end(), 0);
    const int uid = call.player().uid;
    // Stable, so comments with equal support stay in the order they were stored.
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        const bool ownA = comments[a].at("uid") == uid, ownB = comments[b].at("uid") == uid;
        // Decides only when exactly one of the two is the player's own, which then leads even with
        // 0 supports against 39.
        if (ownA != ownB) return ownA;
        return comments[a].at("support").get<int>() > comments[b].at("support").get<int>();
    });
    Json sent = Json::array();
    for (const std::size_t index : order)
        sent.push_back(asSent(call, comments[index], int(index) + 1));
    return sent;
}

const std::string& freeText(const Call& call) {
    const std::string& content = call.text("content");
    // Empty text counts as blank too, since nothing is found in it.
    const bool isBlank = content.find_first_not_of(" \n") == content.npos;
    // Line breaks are allowed, tabs and carriage returns are not. The byte is taken as unsigned
    // because the parts of a multi-byte UTF-8 character could otherwise be negative and pass for
    // controls.
    const bool hasControls =
        std::ranges::any_of(content, [](unsigned char byte) { return byte < ' ' && byte != '\n'; });
    // Exactly 300 units still pass. A character outside the basic plane, such as most emoji,
    // counts as two, so 150 of those fill a comment.
    require(!isBlank && !hasControls && utf16Length(content) <= kLongestComment, "That comment cannot be posted.");
    return content;
}

Json addHeroComment(Call& call) {
    const Player player = call.player();
    const int heroType = call.integer("heroid");
    require(findHero(player, heroType) != nullptr, "Recruit this hero before you write about it.");
    Json& comments = commentsOn(call.realm(), heroType);
    const Json text = freeText(call);
    // Rewritten in place: the comment keeps its position, its supports and its supporters, while
    // name and level are brought up to date.
    if (Json* own = findBy(comments, "uid", player.uid)) {
        // asSent prefers a "remark" to the "content", so one left here would hide the new text.
        own->erase("remark");
        own->update({{"content", text}, {"name", player.profile().at("name")}, {"lv", player.level()}});
        return Json::object();
    }
    // Added at the end, so the ids of the earlier comments do not shift.
    comments.push_back({{"uid", player.uid},
                        {"name", player.profile().at("name")},
                        {"lv", player.level()},
                        {"content", text},
                        {"support", 0},
                        {"supporters", Json::array()}});
    return Json::object();
}

Json supportHeroComment(Call& call) {
    const int uid = call.player().uid;
    // The comment is named by its writer's uid, not by the id from getHeroComment. That is enough
    // because a player has at most one comment on a hero.
    Json* comment = findBy(commentsOn(call.realm(), call.integer("heroid")), "uid", call.integer("commentUid"));
    require(comment != nullptr, "That comment is no longer there.");
    require(comment->at("uid") != uid, "You cannot support your own comment.");
    Json& supporters = (*comment)["supporters"];
    require(!holds(supporters, uid), "You have supported that comment already.");
    // The list is what stops a second support, and the number is what players see, so both change
    // together. The number cannot be counted from the list, as the regulars' comments start with
    // supports but no supporters.
    supporters.push_back(uid);
    addTo((*comment)["support"], 1);
    return Json::object();
}

const Registration registration({
    .name = "heroComments",
    .actions = {{"UserHeroComment.getHeroComment", getHeroComment},
                {"UserHeroComment.addHeroComment", addHeroComment},
                {"UserHeroComment.supportHeroComment", supportHeroComment}},
});

}  // namespace
}  // namespace velmora::server
