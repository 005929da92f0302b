/*
 * Runs developer commands typed into the chat. tryCommand offers the text first to tryAnywhere,
 * which does not look at the server, and then to tryOnTestServer, which answers only when the
 * current server is the configured test server. A command is picked by its exact text or by its
 * prefix up to the colon, and argumentOf cuts out the argument for those that take one. Results go
 * to the log or open another screen; the monster and skill checks read the config tables and
 * animation lengths and change neither.
 */
#include "social/chat/ChatCommands.h"

#include <fstream>
#include <sstream>

#include "battle/core/AnimationLengths.h"
#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/HeroRelationship.h"
#include "battle/scene/FightController.h"
#include "battle/scene/service/FightProxy.h"
#include "battle/scene/service/SpecialFight.h"
#include "common/dev/TestAllFightScore.h"
#include "common/story/StoryController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "heroes/RoleSignController.h"
#include "lineup/pickers/SelectOneHeroVL.h"
#include "mainpage/MainPageController.h"
#include "net/Settings.h"
#include "net/UrlConfig.h"
#include "platform/base/Encodings.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/Folders.h"
#include "platform/widgets/Label.h"
#include "player/RoleMercenaryModel.h"
#include "player/records/UserHeroVO.h"
#include "pvp/arena/BattleAreaModel.h"
#include "social/chat/ChatController.h"

namespace velmora::chatCommands {
namespace {

/// What lies between the first and the second colon.
std::string argumentOf(const std::string& typed) {
    // "ss:1001" gives "1001", and so does "ss:1001:7". Text with no colon gives an empty string.
    const std::vector<std::string> parts = text::split(typed, ":");
    return parts.size() > 1 ? parts[1] : std::string();
}

void playStory(const std::string& argument) {
    const std::optional<int> id = tryParseInt(argument);
    if (!id) return log::warning("No story is numbered \"{}\"", argument);
    StoryController::instance().playStory(*id, [] { StoryController::instance().hideStory(); });
}

void replay(std::string_view record) {
    // showReplay tells whether the fight began. The main page and the chat are hidden only if it
    // did, so a refused record leaves the player where they were; the callback at the end brings
    // the main page back.
    const bool begun = FightController::instance().showReplay(toBase64(record), [](FightOutcome) {
        FightController::instance().hideFight();
        MainPageController::instance().showMainPage(true);
    });
    if (!begun) return;
    MainPageController::instance().hideMainPage();
    ChatController::instance().hideChat();
}

void showSpecial() {
    MainPageController::instance().hideMainPage();
    ChatController::instance().hideChat();
    SpecialFight::startSpecialFight([] { MainPageController::instance().showMainPage(true); });
}

void logRelationships(const std::string& argument) {
    std::vector<int> heroes;
    // Parts that are no number are skipped: "3,x,5" asks for the bonds of heroes 3 and 5.
    for (const std::string& part : text::split(argument, ","))
        if (const std::optional<int> type = tryParseInt(part)) heroes.push_back(*type);
    for (const HeroRelationship& bond : HeroRelationship::getRelationShips(heroes)) {
        std::string buffs;
        for (const auto& [hero, ids] : bond.heroBuffIds)
            buffs += fmt::format("{}:{} ", hero, fmt::join(ids, ","));
        log::info("{} [{}] {}", bond.config->name(), fmt::join(bond.heroIds, ","), buffs);
    }
}

void pickHero() {
    SelectOneHeroVL::Heroes heroes;
    for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros)
        heroes.push_back(hero);
    SelectOneHeroVL::showSelectOneHero(
        [](int heroType) {
            if (const auto row = tables().heroDic.find(heroType); heroType != 0 && row)
                log::info("选择了:{}", row->name());
        },
        heroes, "突破直通车", "请选择一个英雄，将其直接突破到+6.不受进阶和等级的限制哦");
}

void setSkillFactor(const std::string& argument) {
    const std::optional<float> factor = tryParseFloat(argument);
    if (!factor) return log::warning("\"{}\" is no factor", argument);
    // The factor belongs to the class and not to one fight, so it stays in force until something
    // sets it again.
    RoleStateMachine::skillRMultip = *factor;
}

std::string figureOf(const std::string& model) {
    // "wolf/red" gives "wolf". With no slash, find returns npos and substr keeps the whole name.
    return model.substr(0, model.find('/'));
}

std::vector<int> idsIn(const std::string& list) {
    std::vector<int> ids;
    for (const std::string& part : text::split(list, ','))
        if (const std::optional<int> id = tryParseInt(part)) ids.push_back(*id);
    return ids;
}

std::vector<Row<config_skill>> monsterSkills(const config_monster& monster) {
    std::vector<Row<config_skill>> skills;
    // A monster lists AI ids, not skills: each id leads to a monsterAIDic row, whose skillId leads
    // to the skill. An id that finds no row at either step is left out, so the result can be
    // shorter than the list.
    for (const int ai : idsIn(monster.AIIds))
        if (const auto row = tables().monsterAIDic.find(ai))
            if (const auto skill = tables().skillDic.find(row->skillId)) skills.push_back(skill);
    return skills;
}

/// Logs each monster skill whose action its skeleton cannot play.
void checkMonsterActions() {
    const JsonData lengths = animationLengths::role_ani_time();
    for (const auto& monster : tables().monsterDic.rows()) {
        const std::string figure = figureOf(monster->model);
        if (!lengths.Contains(figure)) {
            log::info("模型不存在 {}", figure);
            continue;
        }
        // Starts anew for each monster. Once one of its skills has been reported, later ones whose
        // action does exist are logged as possible replacements; playable skills before the first
        // report are not mentioned.
        bool reported = false;
        for (const int ai : idsIn(monster->AIIds)) {
            const auto row = tables().monsterAIDic.find(ai);
            const auto skill = row ? tables().skillDic.find(row->skillId) : nullptr;
            if (!skill) continue;
            if (!lengths[figure].Contains(skill->action)) {
                log::info("{} : {} : {} 不存在", monster->id, ai, skill->id);
                reported = true;
            } else if (reported) {
                log::info("可以使用的替换动作:{} : {}", skill->action, skill->displayId);
            }
        }
    }
}

void checkTimings(std::string& report, const std::string& who, const std::string& name, const std::string& figure,
                  const std::vector<Row<config_skill>>& skills) {
    for (const auto& skill : skills) {
        // An action with no known length counts as 0, so its points from 0 up are all reported.
        const int length = animationLengths::find(figure, skill->action).value_or(0);
        for (const std::string& display : text::split(skill->displayId, ',')) {
            const std::vector<std::string> parts = text::split(display, '_');
            for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
                // Scaled by TIME_SCALE so that it can be compared with length; with a scale of
                // 1000, 0.5 would become 500. A time that does not parse counts as 0.
                const int point = int(tryParseDouble(parts[index]).value_or(0) * Battle::TIME_SCALE);
                // A point exactly at the end of the animation is reported too.
                if (point < length) continue;
                report += fmt::format("{}{} 技能:{}({})动作{} displayId中第{}个时间不对。当前时间:{} 大于总时长{}\n",
                                      who, name, skill->id, skill->name(), skill->action, index, point, length);
            }
        }
    }
}

/// Reports each skill's timing point that comes after the end of its animation.
void checkSkillTimes() {
    const JsonData lengths = animationLengths::role_ani_time();
    std::string report;
    for (const auto& hero : tables().heroDic.rows()) {
        std::vector<Row<config_skill>> skills;
        for (const int id : idsIn(hero->skills))
            if (const auto skill = tables().skillDic.find(id)) skills.push_back(skill);
        checkTimings(report, "英雄:", hero->name(), figureOf(hero->model), skills);
    }
    for (const auto& monster : tables().monsterDic.rows()) {
        const std::string figure = figureOf(monster->model);
        if (!lengths.Contains(figure)) {
            report += fmt::format("怪物{}模型的动画时间不存在\n", monster->name());
            continue;
        }
        checkTimings(report, "怪物:", monster->name(), figure, monsterSkills(*monster));
    }
    log::info("{}", report);
}

// True means that the text was recognised, not that it worked: playStory may only have logged a
// warning. The caller then keeps the text out of the chat.
bool tryAnywhere(const std::string& typed) {
    if (typed.starts_with("ss:")) {
        playStory(argumentOf(typed));
    } else if (typed == "ft:join") {
        FightProxy::instance().joinRoom();
    } else if (typed == "ft:leave") {
        FightProxy::instance().leave();
    } else if (typed == "showAllFS") {
        log::info("Wrote {}", TestAllFightScore::showAllFightScore().string());
    } else if (typed == "showAllFSHard") {
        log::info("Wrote {}", TestAllFightScore::showAllFightScoreHard().string());
    } else if (typed == "showAllFSHero") {
        log::info("Wrote {}", TestAllFightScore::showAllFightScoreHero().string());
    } else if (typed == "showLanKey" || typed == "hideLanKey") {
        Lan::giveKey = typed == "showLanKey";
        Label::languageChanged();
    } else if (typed == "showSpecial") {
        showSpecial();
    } else if (typed.starts_with("showFightRecord:")) {
        // The colon in the prefix keeps this branch from catching "showFightRecordLocal:". The
        // record comes through a callback, so replay runs when it is delivered.
        BattleAreaModel::instance().getAreanFightLog(argumentOf(typed),
                                                     [](const std::string& record) { replay(record); });
    } else if (typed.starts_with("showFightRecordLocal:")) {
        replayLocalRecord(argumentOf(typed));
    } else if (typed.starts_with("testHeroRelationShip:")) {
        logRelationships(argumentOf(typed));
    } else if (typed.starts_with("ShowEvaluateView:")) {
        RoleSignController::instance().ShowEvaluateView();
    } else {
        return false;
    }
    return true;
}

bool tryOnTestServer(const std::string& typed) {
    // Stands before the comparisons, so on any other server these texts count as no command and go
    // on as ordinary chat.
    if (UrlConfig::server != Settings::current().testServer) return false;
    if (typed.starts_with("showSelectHero:")) {
        pickHero();
    } else if (typed.starts_with("story:")) {
        playStory(argumentOf(typed));
    } else if (typed.starts_with("skillRMultip:")) {
        setSkillFactor(argumentOf(typed));
    } else if (typed.starts_with("testAllMonsterSkillAction:")) {
        checkMonsterActions();
    } else if (typed.starts_with("testAllHeroAndMonsterSkillTime:")) {
        checkSkillTimes();
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool tryCommand(const std::string& typed) {
    try {
        return tryAnywhere(typed) || tryOnTestServer(typed);
    } catch (const std::exception& error) {
        log::warning("The command \"{}\" failed: {}", typed, error.what());
        // A failed command still counts as one; false would let ChatVL::send post the typed text
        // to the chat.
        return true;
    }
}

bool fightTest(const std::string& cmd) {
    // "ss:1001" splits in two and passes; "ss" gives one part and "ss:1:2" three, and both fail.
    return text::split(cmd, ":").size() == 2;
}

void replayLocalRecord(std::string_view fileName) {
    // The name is appended to the data folder's path, so separators and ".." are refused to keep
    // the lookup inside that folder. The last test finds ".." at any place, so "a..b" is turned
    // away as well.
    const bool isPlain = !fileName.empty() && fileName != "." && fileName != ".." &&
                         fileName.find_first_of("/\\") == std::string_view::npos && !text::contains(fileName, "..");
    if (!isPlain) return log::warning("\"{}\" is no plain file name", fileName);
    // Opened as binary because replay encodes the bytes as they are: text mode translates line
    // ends on some platforms and would alter the record.
    std::ifstream file(folders::data() / std::string(fileName), std::ios::binary);
    if (!file) return log::warning("There is no fight record \"{}\"", fileName);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    replay(bytes.str());
}

}  // namespace velmora::chatCommands
