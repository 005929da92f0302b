/*
 * Takes the extra data that comes along with a server reply and hands each part to the callback
 * for it, in a fixed order. A part may be removed from the data before its callback runs. Power
 * values take a longer way: they are stored, summed and compared with the sum before, and a
 * difference is reported to the server and shown to the player.
 */
#include "net/SideChannel.h"

#include <algorithm>
#include <numeric>

#include "foundation/ActionConfig.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "net/UrlConfig.h"
#include "net/http/HttpClient.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr std::string_view kMainCharacterKey = "r_";
/// The heroes that fight beside the main character.
constexpr std::size_t kPartyHeroes = 4;
constexpr float kPowerTextDelay = 1.3f;
/// Clear of the rune that was just strengthened.
constexpr int kRunePowerTextOffset = -170;

// Whether a key is taken out of the data once it has been read.
enum class Key { Stays, Goes };

template <class Handler>
void handle(JsonData& sys, std::string_view key, Key fate, const Handler& handler) {
    if (!sys.Contains(key)) return;
    // Read before the removal, which would otherwise leave the handler nothing. The key goes even
    // if the handler then fails.
    const JsonData value = sys[key];
    if (fate == Key::Goes) sys.Remove(key);
    log::guarded([&] { handler(value); });
}

// A flag that is present but false calls nothing, yet its key is still removed.
void handleFlag(JsonData& sys, std::string_view key, const Callback& whenSet) {
    handle(sys, key, Key::Goes, [&](const JsonData& flag) {
        if (flag.GetType<bool>()) whenSet();
    });
}

std::optional<int> heroTypeIn(std::string_view key) {
    // "h_12" splits into "h" and "12" and gives 12; "h" alone has one part and gives nothing.
    const std::vector<std::string> parts = text::split(key, '_');
    return parts.size() < 2 ? std::nullopt : tryParseInt(parts[1]);
}

std::int64_t total(const SideChannel::Powers& powers) {
    // The 64-bit start value makes the whole sum 64-bit, since `accumulate` adds in the type it
    // starts with.
    return std::accumulate(powers.heroes.begin(), powers.heroes.end(), std::int64_t{powers.mainCharacter});
}

// Works on its own copy, so the caller's heroes keep their order. With a main character of 100 and
// heroes of 10, 50, 30, 20 and 40, the 10 is left out: 240, where `total` gives 250.
std::int64_t strongestParty(SideChannel::Powers powers) {
    std::ranges::sort(powers.heroes, std::greater());
    powers.heroes.resize(std::min(powers.heroes.size(), kPartyHeroes));
    return total(powers);
}

}  // namespace

SideChannel& SideChannel::instance() {
    static SideChannel channel;
    return channel;
}

void SideChannel::apply(JsonData sys, std::string_view requestUrl) {
    // Noted now, because the next line removes the key and the closing step still needs to know.
    const bool levelledUp = sys.Contains("levelUp");
    handle(sys, "levelUp", Key::Goes, [&](const JsonData&) { beforeLevelUp(); });
    handle(sys, "user", Key::Goes, user);
    handle(sys, "vip", Key::Goes, vip);
    handle(sys, "userItems", Key::Stays, userItems);
    handleFlag(sys, "task", tasksChanged);
    handleFlag(sys, "shengjilibao", levelUpGiftChanged);
    handleFlag(sys, "chengzhangjijin", growthFundChanged);
    handleFlag(sys, "areanLiBao", arenaGiftChanged);
    handle(sys, "userForge", Key::Goes, userForge);
    handle(sys, "evolveActivity", Key::Stays, [&](const JsonData& isOn) {
        // When the activity is off, its data is not read and "userSkillPoint" stays.
        if (!isOn.toBool()) return;
        evolveActivity(sys["evolveActivityData"]);
        sys.Remove("userSkillPoint");
    });
    handle(sys, "breakShopData", Key::Stays, breakShopData);
    // The runes come as JSON text inside the JSON, so they are parsed a second time.
    handle(sys, "runes", Key::Stays, [&](const JsonData& text) { runes(JsonMapper::ToObject(text.toText())); });
    handle(sys, "score", Key::Goes, [&](const JsonData& score) { applyPower(score, requestUrl); });
    handle(sys, "luckyShopOpen", Key::Stays, [&](const JsonData& state) {
        if (state.toInt() == 1) openLuckyShop(sys["luckShopData"]);
    });
    // Runs last, when the new user data and powers have been handed out.
    if (levelledUp) log::guarded(afterLevelUp);
}

void SideChannel::applyPower(const JsonData& score, std::string_view requestUrl) {
    // Must be summed before `storePowers` overwrites the old values. If 180 was stored, one hero
    // rises by 10 and a stranger brings 20, the gain is 30.
    const std::int64_t before = total(powers());
    const std::vector<int> strangers = storePowers(score);
    Powers now = powers();
    now.heroes.insert(now.heroes.end(), strangers.begin(), strangers.end());

    const std::int64_t gain = total(now) - before;
    if (gain == 0) return;
    // Sent straight through the client and not by `post`, so there is no veil and no refusal box.
    HttpClient::Instance().Request(UrlConfig::SERVER_ROOT + std::string(ActionConfig::USER_SAVEFIGHTSCORE),
                                   {{"score", strongestParty(now)}, {"allscore", total(now)}});
    // A loss carries its own minus sign; the gain below has to add its plus.
    if (gain < 0) return showPowerChange(fmt::format("{} [ff0000]{}[-]", lan("UI_power"), gain), kPowerTextDelay, 0);
    const int offset = text::contains(requestUrl, "act=UserRunes.strengthRunes") ? kRunePowerTextOffset : 0;
    showPowerChange(fmt::format("{} [00ff00]+{}[-]", lan("UI_power"), gain), kPowerTextDelay, offset);
}

// Gives back the powers that `setHeroPower` did not take, so that the caller can still count them.
std::vector<int> SideChannel::storePowers(const JsonData& score) {
    std::vector<int> strangers;
    for (const auto& [key, power] : score.members()) {
        if (text::contains(key, kMainCharacterKey)) {
            setMainPower(score[kMainCharacterKey].toInt());
            continue;
        }
        // A hero's is under "h_" and its type. One that names none is passed over, and the other powers still count.
        const std::optional<int> heroType = heroTypeIn(key);
        if (!heroType) {
            log::warning("The power of {} names no hero", key);
        } else if (!setHeroPower(*heroType, power.toInt())) {
            strangers.push_back(power.toInt());
        }
    }
    return strangers;
}

// Without shop data the stock is left alone, but the shop is still announced as open.
void SideChannel::openLuckyShop(const JsonData& shop) {
    if (shop.isPresent())
        luckyShopStocked(JsonMapper::ToObject(shop["shopItems"].toText())["items"], shop["closeTime"].toInt());
    luckyShopOpened();
}

}  // namespace velmora
