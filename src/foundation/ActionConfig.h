/*
 * Names the server operations as compile-time query strings of the form "?act=Class.method", ready
 * to be put behind a root address. There is no logic or state here: a caller picks a constant, and
 * the text alone decides what the server is asked to do. Blank lines separate blocks that largely
 * follow the server's classes. Many constant names echo the class and method in capitals, but a
 * number of them differ, so the string and not the name tells which operation is meant.
 */
#pragma once

#include <string_view>

namespace velmora::ActionConfig {

// Every operation of the account and game servers, in their own spelling.

/// The query that follows a server's root address.
using Action = std::string_view;

// The view points into a string literal, which lives for the whole run, so an Action can be copied
// and stored freely and nobody has to own its text. The question mark already opens the query, so
// further parameters in the address have to be joined with an ampersand.
inline constexpr Action LOGIN_LOGIN = "?act=Login.login";
// The usual pattern is the class, an underscore, then the method, all in capitals. The capitals
// lose the word boundaries, so loginWithUsernameAndPassword can't be rebuilt from the constant's
// name and has to be written out in the string.
inline constexpr Action LOGIN_LOGINWITHUSERNAMEANDPASSWORD = "?act=Login.loginWithUsernameAndPassword";
// LOGIN_LOGIN is the beginning of this text and of the one above. Code that recognises an
// operation must compare the whole string, since a prefix test for Login.login would match these
// as well.
inline constexpr Action LOGIN_LOGINWITHSID = "?act=Login.loginWithSid";
inline constexpr Action LOGIN_BINDGUEST = "?act=Login.bindGuest";
inline constexpr Action LOGIN_LOGOUT = "?act=Login.logout";

inline constexpr Action SPP_LOGINANDGETSERVERLIST = "?act=Spp.loginAndGetServerList";
// This constant and the next carry the LOGIN prefix, but their strings address Spp, like
// SPP_LOGINANDGETSERVERLIST above. A search for uses of Spp by constant name alone misses both of
// them.
inline constexpr Action LOGIN_SDKREGISTER = "?act=Spp.sdkregister";
inline constexpr Action LOGIN_LOGINANDCHECKACCOUNT = "?act=Spp.loginandcheckAccount";

inline constexpr Action USERPASS_CHECKUSERNAME = "?act=UserPass.checkUserName";
inline constexpr Action USERPASS_REGUSER = "?act=UserPass.regUser";

inline constexpr Action CREATE_CREATEUSER = "?act=Create.createUser";

inline constexpr Action USER_GETUSER = "?act=User.getUser";
inline constexpr Action USER_CHANGENAME = "?act=User.changeName";
inline constexpr Action USER_ADDONEPOSITION = "?act=User.addOnePosition";
inline constexpr Action USER_BUYENERGY = "?act=User.buyEnergy";
inline constexpr Action USER_FINISHSPECIALFT = "?act=User.finishSpecialFT";
inline constexpr Action USER_CHANGESIGN = "?act=User.changeSign";
inline constexpr Action USER_FINISHTUTORIALSTEP = "?act=User.finishTutorialStep";
// Reading and saving the preferences are two operations that differ only in the verb, so the
// constants are easy to swap; a swapped pair still compiles, because every Action has the same
// type.
inline constexpr Action USER_GETPLAYERPREFS = "?act=User.getPlayerPrefs";
inline constexpr Action USER_SAVEPLAYERPREFS = "?act=User.savePlayerPrefs";
// The constant and the string agree on the spelling "Arean", so a search for "Arena" finds
// neither. The operation belongs to User, not to the Arena class further down.
inline constexpr Action USER_BUYAREANTIME = "?act=User.buyAreanTime";
inline constexpr Action USER_CHANGELANGUAGE = "?act=User.changeLanguage";
inline constexpr Action USER_CHANGEHEADICON = "?act=User.changeHeadIcon";
inline constexpr Action USER_CHANGEUSEACHIEVEMENT = "?act=User.changeUseAchievement";
inline constexpr Action USER_SAVEFIGHTSCORE = "?act=User.saveFightScore";

inline constexpr Action CONFIG_GETCONFIGS = "?act=Configs.getConfigs";
// The first two constants of this block begin with CONFIG and the last two with CONFIGS, yet all
// four strings address Configs. This one also drops the "get" of the method name.
inline constexpr Action CONFIG_LAST_CHANGE_TIME = "?act=Configs.getLastChangeTime";
// The plural asks about tables, while the constant above maps to getLastChangeTime without naming
// any. The two strings are separate operations and not two spellings of one.
inline constexpr Action CONFIGS_GETTABLESLASTCHANGETIMES = "?act=Configs.getTablesLastChangeTimes";
inline constexpr Action CONFIGS_GETONETABLECONFIG = "?act=Configs.getOneTableConfig";

// The prefix reads USEROLE here and USERROLE in the rest of the block; the string addresses
// UserRole in both cases. Completion on USERROLE_ therefore does not offer this constant.
inline constexpr Action USEROLE_GET_USER_ROLES = "?act=UserRole.getUserRoles";
inline constexpr Action USERROLE_CHANGEEQUIP = "?act=UserRole.changeEquip";
inline constexpr Action USERROLE_CHANGEBIGSKILL = "?act=UserRole.changeBigSkill";
// The constant ends in POSTION and the string in Position. Only the string is sent, so the name
// can be changed along with its uses without any effect on the request.
inline constexpr Action USERROLE_CHANGEROLEPOSTION = "?act=UserRole.changeRolePosition";
// UserHero has a method of the same name, and so it is with composeRune, doEvolve, sublimation,
// addOneSublimationAtta, resetSublimation, levelupOneSkill, breakThrough and levelUp. Only the
// class part tells the two apart, so check the prefix when moving code between roles and heroes.
inline constexpr Action USERROLE_ADDSTAR = "?act=UserRole.addStar";
inline constexpr Action USERROLE_COMPOSERUNE = "?act=UserRole.composeRune";
inline constexpr Action USERROLE_DOEVOLVE = "?act=UserRole.doEvolve";
inline constexpr Action USERROLE_SUBLIMATION = "?act=UserRole.sublimation";
inline constexpr Action USERROLE_ADDONESUBLIMATIONATTA = "?act=UserRole.addOneSublimationAtta";
inline constexpr Action USERROLE_RESETSUBLIMATION = "?act=UserRole.resetSublimation";
// The method is written with a small u, levelupOneSkill, whereas levelUp two entries below has a
// capital one. The capitals of the constants hide this difference.
inline constexpr Action USERROLE_LEVELUPONESKILL = "?act=UserRole.levelupOneSkill";
inline constexpr Action USERROLE_BREAKTHROUGH = "?act=UserRole.breakThrough";
inline constexpr Action USERROLE_LEVELUP = "?act=UserRole.levelUp";
inline constexpr Action USERROLE_CHANGEROLEATKTYPE = "?act=UserRole.changeRoleAtkType";

inline constexpr Action USEREQUIP_GET_USER_EQUIPS = "?act=UserEquip.getUserEquips";
inline constexpr Action USEREQUIP_RESETEQUIPATT = "?act=UserEquip.resetEquipAtt";
inline constexpr Action USEREQUIP_SAVEEQUIPATT = "?act=UserEquip.saveEquipAtt";
// This one maps to inheritAtta, while USEREQUIP_INHERITEQUIP at the end of the block maps to
// inheritEquip. The similar names stand for two different operations.
inline constexpr Action USEREQUIP_INHERIT_ATT = "?act=UserEquip.inheritAtta";
// Strength.equipLevelUp is a separate operation with nearly the same words. The class prefix of
// the constant, USEREQUIP or STRENGTH, shows which of the two a request uses.
inline constexpr Action USEREQUIP_LEVELUPONEEQUIP = "?act=UserEquip.levelUpOneEquip";
// The constant has an extra W, ONEWEQUIP, that the string does not have; the method is
// resonateOneEquip.
inline constexpr Action USEREQUIP_RESONATEONEWEQUIP = "?act=UserEquip.resonateOneEquip";
inline constexpr Action USEREQUIP_INSERTONEGEM = "?act=UserEquip.insertOneGem";
inline constexpr Action USEREQUIP_UNINSERTONEGEM = "?act=UserEquip.unInsertOneGem";
inline constexpr Action USEREQUIP_SELLONEEQUIP = "?act=UserEquip.sellOneEquip";
inline constexpr Action USEREQUIP_DECOMPOSEONEEQUIP = "?act=UserEquip.decomposeOneEquip";
// The name contains both ONE and MANY, but the string is decomposeManyEquip. The operation for a
// single piece is the constant above it.
inline constexpr Action USEREQUIP_DECOMPOSEONEMANYEQUIP = "?act=UserEquip.decomposeManyEquip";
inline constexpr Action USEREQUIP_INHERITEQUIP = "?act=UserEquip.inheritEquip";

inline constexpr Action USERGEM_GETUSERGEM = "?act=UserGem.getUserGem";
inline constexpr Action USERGEM_ADDGEM = "?act=UserGem.addGem";
inline constexpr Action USERGEM_DELGEM = "?act=UserGem.delGem";
inline constexpr Action USERGEM_COMPOSEGEM = "?act=UserGem.composeGem";

inline constexpr Action USERSKILL_GETUSERSKILLS = "?act=UserSkill.getUserSkills";
inline constexpr Action USERSKILL_SELLONESKILL = "?act=UserSkill.sellOneSkill";

inline constexpr Action USERITEM_GETUSERITEMS = "?act=UserItem.getUserItems";
inline constexpr Action USERITEM_USEITEM = "?act=UserItem.useItem";
// The name speaks of a user item, the string of composePatchAndBook. Its counterpart is
// decomposePatchAndBook, whose constant does follow the method name.
inline constexpr Action USERITEM_COMPOSEUSERITEM = "?act=UserItem.composePatchAndBook";
inline constexpr Action USERITEM_DECOMPOSEPATCHANDBOOK = "?act=UserItem.decomposePatchAndBook";
inline constexpr Action USERITEM_COMPOSEEVOLUTIONITEM = "?act=UserItem.composeEvolutionItem";
inline constexpr Action USERITEM_COMPOSEHEROPATCH = "?act=UserItem.composeHeroPatch";
// Differs from the constant above only by "open" before the method name. Both strings are valid
// requests to the same class, so a mix-up shows only in the server's answer.
inline constexpr Action USERITEM_OPENCOMPOSEHEROPATCH = "?act=UserItem.openComposeHeroPatch";

inline constexpr Action STRENGTH_STRENGTHONEEQUIP = "?act=Strength.strengthOneEquip";
// STRENGTH_STRENGTHONEEQUIP is the exact beginning of this string, so here too a comparison has to
// cover the full text.
inline constexpr Action STRENGTH_STRENGTHONEEQUIPUNTILSTOP = "?act=Strength.strengthOneEquipUntilStop";
// Three skill operations, strengthOneSkill, levelUpSkill and addOnePointOnSkill, are addressed to
// Strength. The UserSkill block above holds only fetching and selling.
inline constexpr Action STRENGTH_STRENGTHONESKILL = "?act=Strength.strengthOneSkill";
inline constexpr Action STRENGTH_LEVELUPSKILL = "?act=Strength.levelUpSkill";
inline constexpr Action STRENGTH_EQUIPADDSTAR = "?act=Strength.equipAddStar";
inline constexpr Action STRENGTH_ADDONEPOINTONSKILL = "?act=Strength.addOnePointOnSkill";
inline constexpr Action STRENGTH_EQUIPLEVELUP = "?act=Strength.equipLevelUp";
inline constexpr Action STRENGTH_LEVELUPONEROLEPART = "?act=Strength.levelUpOneRolePart";
// The spelling "evolove" runs through the string, the constant and
// StrengthModel::EvoloveOneRolePart, so one search finds them all. Changing the string would
// change the request, which the other two cannot do.
inline constexpr Action STRENGTH_EVOLOVEONEROLEPART = "?act=Strength.evoloveOneRolePart";

inline constexpr Action USERDUNGEON_GUDARP = "?act=UserDungeon.gudarp";
// UserDungeonHard repeats startFight, finishFight, buyOneDungeonTime and saoDang under the same
// method names. A fight should take its start and its finish from the same class.
inline constexpr Action USERDUNGEON_STARTFIGHT = "?act=UserDungeon.startFight";
inline constexpr Action USERDUNGEON_FINISHFIGHT = "?act=UserDungeon.finishFight";
inline constexpr Action USERDUNGEON_BUYONEDUNGEONTIME = "?act=UserDungeon.buyOneDungeonTime";
inline constexpr Action USERDUNGEON_SAODANG = "?act=UserDungeon.saoDang";
inline constexpr Action USERDUNGEON_GETONEUSERDETAILINFO = "?act=UserDungeon.getOneUserDetailInfo";
inline constexpr Action USERDUNGEON_GETDUNGEONFIGHTRECORD = "?act=UserDungeon.getDungeonFightRecord";
// The random fight has a start and a finish of its own within UserDungeon; they are not variants
// of startFight and finishFight with another parameter.
inline constexpr Action USERDUNGEON_STARTDUNGEONRANDOMFIGHT = "?act=UserDungeon.startDungeonRandomFight";
inline constexpr Action USERDUNGEON_FINISHDUNGEONRANDOMFIGHT = "?act=UserDungeon.finishDungeonRandomFight";
inline constexpr Action USERDUNGEON_GETDUNGEONSTARAWARD = "?act=UserDungeon.getDungeonStarAward";
// Despite the word "Hard", this string addresses UserDungeon. USERDUNGEONHARD_BUYONEDUNGEONTIME is
// another operation on another class.
inline constexpr Action USERDUNGEON_BUYONEHARDDUNGONTIME = "?act=UserDungeon.buyOneHardDungonTime";
// The string says "Start" where the operation two entries above says "Star". Constant and string
// agree within each line, so the pair differs by more than Dungeon and Chapter.
inline constexpr Action USERDUNGEON_GETCHAPTERSTARTAWARD = "?act=UserDungeon.getChapterStartAward";

inline constexpr Action USERLOTTERY_EXCHANGEITEM = "?act=UserLottery.exchangeItem";
inline constexpr Action USERLOTTERY_DOLOTTERY = "?act=UserLottery.doLottery";
inline constexpr Action USERLOTTERY_GETUSERLOTTERY = "?act=UserLottery.getUserLottery";

inline constexpr Action SETPOINT_RESETALLWEIGHT = "?act=SetPoint.resetAllWeight";
inline constexpr Action SETPOINT_SETPOINTS = "?act=SetPoint.setPoints";

inline constexpr Action EMPLOYROLE_EMPLOYONEROLE = "?act=EmployRole.employOneRole";

// The name carries no class, unlike its neighbours: the string addresses UserSevenDayAward. That
// is not the UserSevenDayActivity class, which has a block of its own further down.
inline constexpr Action GETUSERGIFTDATA = "?act=UserSevenDayAward.getUserGiftData";

inline constexpr Action USERMAIL_GETUSERMAILS = "?act=UserMail.getUserMails";
inline constexpr Action USERMAIL_READONEMAIL = "?act=UserMail.readOneMail";
inline constexpr Action USERMAIL_READALLMAILS = "?act=UserMail.readAllMails";
inline constexpr Action USERMAIL_ADDONEMAIL = "?act=UserMail.addOneMail";
inline constexpr Action USERMAIL_DELONEMAIL = "?act=UserMail.delOneMail";

inline constexpr Action TUCAO_GETTUCAO = "?act=Tucao.getTucao";
inline constexpr Action TUCAO_ADDONETUCAO = "?act=Tucao.addOneTucao";

inline constexpr Action ARENA_GETCHALLENGELIST = "?act=Arena.getChallengeList";
inline constexpr Action ARENA_GETRANKLIST = "?act=Arena.getRankList";
inline constexpr Action ARENA_GETFIRSTTHREEMASTER = "?act=Arena.getFirstThreeMaster";
inline constexpr Action ARENA_STARTCHALLENGE = "?act=Arena.startChallenge";
inline constexpr Action ARENA_COMMITCHALLENGERESULT = "?act=Arena.commitChallengeResult";
inline constexpr Action ARENA_GETARENASHOP = "?act=Arena.getArenaShop";
inline constexpr Action ARENA_BUYITEM = "?act=Arena.buyItem";
inline constexpr Action ARENA_REFRESHSHOP = "?act=Arena.refreshShop";
inline constexpr Action ARENA_FIGHT_LOG = "?act=Arena.getFightLog";
inline constexpr Action ARENA_GETFIGHTRECORDS = "?act=Arena.getFightRecords";
inline constexpr Action ARENA_SETDEFENCE = "?act=Arena.setDefence";
// The underscore before "outline" is part of the method name and is sent.
// ARENA_COMMITCHALLENGERESULT is the beginning of this string, so the two can be told apart only
// by the full text.
inline constexpr Action ARENA_COMMITCHALLENGERESULT_OUTLINE = "?act=Arena.commitChallengeResult_outline";

inline constexpr Action USERRANK_GETRANK = "?act=UserRank.getRank";
inline constexpr Action USERRANK_GETRANKAWARD = "?act=UserRank.getRankAward";

inline constexpr Action USERTASK_GETUSERTASKS = "?act=UserTask.getUserTasks";
inline constexpr Action USERTASK_FINISHTASK = "?act=UserTask.finishTask";

// Both constants of this block begin with USERTASK, but the strings address UserChallengeTask. The
// fetch is singular in the string, getUserChallengeTask, and plural in the name.
inline constexpr Action USERTASK_GETUSERCHALLENGETASKS = "?act=UserChallengeTask.getUserChallengeTask";
inline constexpr Action USERTASK_GETONECHALLENGETASKAWARD = "?act=UserChallengeTask.getOneChallengeTaskAward";

// The CRASH_REPORT and CRASHLOG prefixes of this block lead to one class, CrashLog. The three
// methods report a crash, a language key and a failed checksum of a fight.
inline constexpr Action CRASH_REPORT_COMMIT = "?act=CrashLog.reportCrash";
inline constexpr Action CRASHLOG_REPORTCLIENTLANKEY = "?act=CrashLog.reportClientLanKey";
inline constexpr Action CRASH_REPORT_FIGHT_MEM_CHECK_SUM_ERROR = "?act=CrashLog.reportFightCheckSumError";

inline constexpr Action USERFRIEND_GETFRIENDLIST = "?act=UserFriend.getFriendList";
inline constexpr Action USERFRIEND_GETFRIENDMESSAGES = "?act=UserFriend.getFriendMessages";
inline constexpr Action USERFRIEND_SENDFRIENDAPPLY = "?act=UserFriend.sendFriendApply";
inline constexpr Action USERFRIEND_DOWITHFRIENDAPPLY = "?act=UserFriend.doWithFriendApply";
// User.getUser and this getUserInfo are different operations on different classes.
inline constexpr Action USERFRIEND_GETUSERINFO = "?act=UserFriend.getUserInfo";
inline constexpr Action USERFRIEND_RECEIVEFRIENDHELPENERGY = "?act=UserFriend.receiveFriendHelpEnergy";
inline constexpr Action USERFRIEND_SENDENERGY = "?act=UserFriend.sendEnergy";
// sendEnergy and sendAllFriendEnergy are separate methods, so a request to all friends is a choice
// of constant here.
inline constexpr Action USERFRIEND_SENDALLFRIENDENERGY = "?act=UserFriend.sendAllFriendEnergy";
inline constexpr Action USERFRIEND_DELETEFRIEND = "?act=UserFriend.deleteFriend";
inline constexpr Action USERFRIEND_GETRANDOMFRIEND = "?act=UserFriend.getRandomFriend";
// The chip operations form a chain of their own: sendChipRequest asks, presentFriendOneChip gives
// and receiveFriendChip collects. The energy operations above use similar verbs.
inline constexpr Action USERFRIEND_SENDCHIPREQUEST = "?act=UserFriend.sendChipRequest";
inline constexpr Action USERFRIEND_GETFRIENDREQUESTS = "?act=UserFriend.getFriendRequests";
inline constexpr Action USERFRIEND_GETMYREQUESTINFO = "?act=UserFriend.getMyRequestInfo";
inline constexpr Action USERFRIEND_PRESENTFRIENDONECHIP = "?act=UserFriend.presentFriendOneChip";
inline constexpr Action USERFRIEND_RECEIVEFRIENDCHIP = "?act=UserFriend.receiveFriendChip";

inline constexpr Action USERVIP_GETUSERVIP = "?act=UserVip.getUserVip";
inline constexpr Action USERVIP_GETVIPLEVELAWARD = "?act=UserVip.getVipLevelAward";

inline constexpr Action USERPAYMENT_COMMITUSERPAY = "?act=UserPayment.commitUserPay";

// Points for skills are fetched and bought through this class, while addOnePointOnSkill belongs to
// Strength and setPoints to SetPoint.
inline constexpr Action USERSKILLPOINT_GETUSERSKILLPOINT = "?act=UserSkillPoint.getUserSkillPoint";
inline constexpr Action USERSKILLPOINT_BUYSKILLPOINT = "?act=UserSkillPoint.buySkillPoint";

inline constexpr Action USERFORGE_GETUSERFORGE = "?act=UserForge.getUserForge";
inline constexpr Action USERFORGE_PREFORGE = "?act=UserForge.preForge";
inline constexpr Action USERFORGE_BUYFORGETIME = "?act=UserForge.buyForgeTime";
inline constexpr Action USERFORGE_FORGEONEEQUIP = "?act=UserForge.forgeOneEquip";
inline constexpr Action USERFORGE_DOFORGESUFFIX = "?act=UserForge.doForgeSuffix";
inline constexpr Action USERFORGE_BUYFORGEENERGY = "?act=UserForge.buyForgeEnergy";

inline constexpr Action USERBABEL_GETUSERBABELDATA = "?act=UserBabel.getUserBabelData";
inline constexpr Action USERBABEL_FINISHBABELFLOOR = "?act=UserBabel.finishBabelFloor";
inline constexpr Action USERBABEL_REFRESHBABEL = "?act=UserBabel.refreshBabel";
inline constexpr Action USERBABEL_CHANGEBABELLEVEL = "?act=UserBabel.changeBabelLevel";
inline constexpr Action USERBABEL_CHOSEBUFF = "?act=UserBabel.choseBuff";
inline constexpr Action USERBABEL_GETLEVELAWARD = "?act=UserBabel.getLevelAward";

inline constexpr Action USERSTAR_GETUSERSTAR = "?act=UserStar.getUserStar";
inline constexpr Action USERSTAR_LEVELUPONESTAR = "?act=UserStar.levelUpOneStar";
inline constexpr Action USERSTAR_RESETALLSTAR = "?act=UserStar.resetAllStar";

inline constexpr Action USERWEITUOTASK_GETUSERWEITUOTASK = "?act=UserWeiTuoTask.getUserWeiTuoTask";
inline constexpr Action USERWEITUOTASK_STARTONETASK = "?act=UserWeiTuoTask.startOneTask";
// The letters RMB are all capitals in this method, but Rmb in refreshGuildShopByRmb and
// resetChestUseRmb. The constants write RMB throughout and do not show it.
inline constexpr Action USERWEITUOTASK_FINISHWITHRMB = "?act=UserWeiTuoTask.finishWithRMB";
inline constexpr Action USERWEITUOTASK_GETTASKAWARD = "?act=UserWeiTuoTask.getTaskAward";

inline constexpr Action USERINVITE_GETUSERINVITE = "?act=UserInvite.getUserInvite";
inline constexpr Action USERINVITE_GETFIRSTINVITEAWARD = "?act=UserInvite.getFirstInviteAward";
inline constexpr Action USERINVITE_GETINVITEAWARD = "?act=UserInvite.getInviteAward";

inline constexpr Action USERRECHARGEAWARD_GETFIRSTRECHARGEAWARD = "?act=UserRechargeAward.getFirstRechargeAward";
// A separate operation from the one above, not a newer name for it. The string keeps the spelling
// "Recharege", which the constant repeats, while the class part is spelled "Recharge".
inline constexpr Action USERRECHARGEAWARD_GETREALFIRSTRECHAREGEAWARD =
    "?act=UserRechargeAward.getRealFirstRecharegeAward";

inline constexpr Action USERTIMES_GETUSERTIMES = "?act=UserTimes.getUserTimes";
inline constexpr Action USERTIMES_GETSTARAPPAWARD = "?act=UserTimes.getStarAppAward";
inline constexpr Action USERTIMES_GETLIKEFBPAGEAWARD = "?act=UserTimes.getLikeFBPageAward";

// The methods of this block are all found in UserDungeon too, so the class part of the string is
// the sole difference from those requests.
inline constexpr Action USERDUNGEONHARD_STARTFIGHT = "?act=UserDungeonHard.startFight";
inline constexpr Action USERDUNGEONHARD_FINISHFIGHT = "?act=UserDungeonHard.finishFight";
inline constexpr Action USERDUNGEONHARD_BUYONEDUNGEONTIME = "?act=UserDungeonHard.buyOneDungeonTime";
inline constexpr Action USERDUNGEONHARD_SAODANG = "?act=UserDungeonHard.saoDang";

inline constexpr Action USERLEVELUPAWARD_GETUSERLEVELUPAWARD = "?act=UserLevelUpAward.getUserLevelUpAward";

inline constexpr Action USERARENALIBAO_GETUSERARENALIBAO = "?act=UserArenaLiBao.getUserArenaLiBao";

inline constexpr Action USERCHENGZHANGJIJIN_GETUSERCHENGZHANGJIJIN = "?act=UserChengZhangJiJin.getUserChengZhangJiJin";

inline constexpr Action USERHEROCOMMENT_GETHEROCOMMENT = "?act=UserHeroComment.getHeroComment";
inline constexpr Action USERHEROCOMMENT_ADDHEROCOMMENT = "?act=UserHeroComment.addHeroComment";
inline constexpr Action USERHEROCOMMENT_SUPPORTHEROCOMMENT = "?act=UserHeroComment.supportHeroComment";

inline constexpr Action USERHERO_GETUSERHERO = "?act=UserHero.getUserHero";
inline constexpr Action USERHERO_BUYBREAKTHROUGHITEM = "?act=UserHero.buyBreakThroughItem";
inline constexpr Action USERHERO_COMPOSEONEHERO = "?act=UserHero.composeOneHero";
inline constexpr Action USERHERO_ADDSTAR = "?act=UserHero.addStar";
inline constexpr Action USERHERO_LEVELUP = "?act=UserHero.levelUp";
inline constexpr Action USERHERO_COMPOSERUNE = "?act=UserHero.composeRune";
inline constexpr Action USERHERO_DOEVOLVE = "?act=UserHero.doEvolve";
inline constexpr Action USERHERO_SUBLIMATION = "?act=UserHero.sublimation";
inline constexpr Action USERHERO_ADDONESUBLIMATIONATTA = "?act=UserHero.addOneSublimationAtta";
inline constexpr Action USERHERO_LEVELUPONESKILL = "?act=UserHero.levelupOneSkill";
inline constexpr Action USERHERO_RESETSUBLIMATION = "?act=UserHero.resetSublimation";
// The role's counterpart is USERROLE_CHANGEEQUIP, and here the method names differ as well:
// changeHeroEquips, in the plural, against changeEquip.
inline constexpr Action USERHERO_CHANGEHEROEQUIPS = "?act=UserHero.changeHeroEquips";
inline constexpr Action USERHERO_BREAKTHROUGH = "?act=UserHero.breakThrough";
inline constexpr Action USERHERO_BACKONEHERO = "?act=UserHero.backOneHero";

inline constexpr Action USERBUYCOIN_GETUSERBUYCOIN = "?act=UserBuyCoin.getUserBuyCoin";
inline constexpr Action USERBUYCOIN_BUYCOIN = "?act=UserBuyCoin.buyCoin";
inline constexpr Action USERBUYCOIN_BUYTIME = "?act=UserBuyCoin.buyTime";

// The string ends in "New", which the constant's name leaves out. The equip and lucky shops fetch
// their data without such an ending.
inline constexpr Action USERMYSTERYSHOP_GETUSERMYSTERYSHOP = "?act=UserMysteryShop.getUserMysteryShopNew";
inline constexpr Action USERMYSTERYSHOP_BUYONEITEM = "?act=UserMysteryShop.buyOneItem";
// The constant begins its method part with RRFRESH, the string says refreshShop. Arena and
// UserEquipShop have a refreshShop too.
inline constexpr Action USERMYSTERYSHOP_RRFRESHSHOP = "?act=UserMysteryShop.refreshShop";

inline constexpr Action USEREQUIPSHOP_GETUSEREQUIPSHOP = "?act=UserEquipShop.getUserEquipShop";
// buyOneItem is a method of several classes, among them UserMysteryShop, UserLuckyShop, UserGuild
// and UserSevenDayActivity. The class in the string decides which shop is charged with the
// purchase.
inline constexpr Action USEREQUIPSHOP_BUYONEITEM = "?act=UserEquipShop.buyOneItem";
inline constexpr Action USEREQUIPSHOP_REFRESHSHOP = "?act=UserEquipShop.refreshShop";

inline constexpr Action USERLUCKYSHOP_GETUSERLUCKYSHOP = "?act=UserLuckyShop.getUserLuckyShop";
inline constexpr Action USERLUCKYSHOP_BUYONEITEM = "?act=UserLuckyShop.buyOneItem";
inline constexpr Action USERLUCKYSHOP_BUYDIAMONDSHOPITEM = "?act=UserLuckyShop.buyDiamondShopItem";

// The class is written UserHerobreakShop, with a small b, which the capitals of the constant do
// not reveal.
inline constexpr Action USERHEROBREAKSHOP_BUYBREAKSHOPITEM = "?act=UserHerobreakShop.buyBreakShopItem";

inline constexpr Action USEREXPEDITION_GETUSEREXPEDITION = "?act=UserExpedition.getUserExpedition";
inline constexpr Action USEREXPEDITION_RESETUSEREXPEDITION = "?act=UserExpedition.resetUserExpedition";
inline constexpr Action USEREXPEDITION_FINISHONELEVEL = "?act=UserExpedition.finishOneLevel";
inline constexpr Action USEREXPEDITION_GETMOYAO = "?act=UserExpedition.getMoYao";
inline constexpr Action USEREXPEDITION_OPENTREASUREMAP = "?act=UserExpedition.openTreasureMap";
inline constexpr Action USEREXPEDITION_GETEXPEDITIONSTATISTICS = "?act=UserExpedition.getExpeditionStatistics";

inline constexpr Action USERCHALLENGEHALL_GETUSERCHALLENGEHALL = "?act=UserChallengeHall.getUserChallengeHall";
inline constexpr Action USERCHALLENGEHALL_FINISHECHALLENGE = "?act=UserChallengeHall.finisheChallenge";

inline constexpr Action USERGUILD_GETUSERGUILD = "?act=UserGuild.getUserGuild";
inline constexpr Action USERGUILD_CREATEGUILD = "?act=UserGuild.createGuild";
inline constexpr Action USERGUILD_SEARCHGUILD = "?act=UserGuild.searchGuild";
inline constexpr Action USERGUILD_GETGUILD = "?act=UserGuild.getGuild";
inline constexpr Action USERGUILD_JOINGUILD = "?act=UserGuild.joinGuild";
inline constexpr Action USERGUILD_DOREQUEST = "?act=UserGuild.doRequest";
inline constexpr Action USERGUILD_CLEANREQUEST = "?act=UserGuild.cleanRequest";
inline constexpr Action USERGUILD_SETCONDITION = "?act=UserGuild.setCondition";
inline constexpr Action USERGUILD_SETMANAGER = "?act=UserGuild.setManager";
// The opposite of setManager is unsetManager with a small s, while the gem's opposite in UserEquip
// is unInsertOneGem with a capital I. The strings follow no single rule.
inline constexpr Action USERGUILD_UNSETMANAGER = "?act=UserGuild.unsetManager";
inline constexpr Action USERGUILD_KICKOUTGUILD = "?act=UserGuild.kickOutGuild";
inline constexpr Action USERGUILD_LEAVEGUILD = "?act=UserGuild.leaveGuild";
inline constexpr Action USERGUILD_SETOWNER = "?act=UserGuild.setOwner";
inline constexpr Action USERGUILD_CHANGEGUILDNAME = "?act=UserGuild.changeGuildName";
inline constexpr Action USERGUILD_CHANGENOTICE = "?act=UserGuild.changeNotice";
inline constexpr Action USERGUILD_GETFENGLU = "?act=UserGuild.getFengLu";
inline constexpr Action USERGUILD_CREATEHONGBAO = "?act=UserGuild.createHongBao";
inline constexpr Action USERGUILD_GETHONGBAO = "?act=UserGuild.getHongBao";
// This method is all in small letters, whereas getJuanxianBaoxiang below has capitals inside.
inline constexpr Action USERGUILD_JUANXIAN = "?act=UserGuild.juanxian";
inline constexpr Action USERGUILD_GETJUANXIANBAOXIANG = "?act=UserGuild.getJuanxianBaoxiang";
inline constexpr Action USERGUILD_CHANGEFLAG = "?act=UserGuild.changeFlag";
inline constexpr Action USERGUILD_REFRESHALLBOSS = "?act=UserGuild.refreshAllBoss";
inline constexpr Action USERGUILD_GETGUILDRANK = "?act=UserGuild.getGuildRank";
inline constexpr Action USERGUILD_GETMEMBERPROGRESS = "?act=UserGuild.getMemberProgress";
inline constexpr Action USERGUILD_GETJIFENAWARD = "?act=UserGuild.getJiFenAward";
inline constexpr Action USERGUILD_BUYONEFIGHTTIME = "?act=UserGuild.buyOneFightTime";
inline constexpr Action USERGUILD_FINISHBOSSFIGHT = "?act=UserGuild.finishBossFight";
// Three rankings have similar names: getUserRank and getGuildRank of UserGuild, and getRank of
// UserRank.
inline constexpr Action USERGUILD_GETUSERRANK = "?act=UserGuild.getUserRank";
inline constexpr Action USERGUILD_REFRESHGUILDSHOPBYRMB = "?act=UserGuild.refreshGuildShopByRmb";
inline constexpr Action USERGUILD_BUYONEITEM = "?act=UserGuild.buyOneItem";
inline constexpr Action USERGUILD_LEVELUPONESCIENCE = "?act=UserGuild.levelUpOneScience";

inline constexpr Action USERACTIVITY_GETUSERACTIVITY = "?act=UserActivity.getUserActivity";
inline constexpr Action USERACTIVITY_DOLUCKTURNLOTTERY = "?act=UserActivity.doLuckTurnLottery";
inline constexpr Action USERACTIVITY_GETACTIVITYSCOREAWARD = "?act=UserActivity.getActivityScoreAward";
inline constexpr Action USERACTIVITY_GETLUCKTURNRANKAWARD = "?act=UserActivity.getLuckTurnRankAward";
inline constexpr Action USERACTIVITY_GETCOMPOSITEWELFAREAWARD = "?act=UserActivity.getCompositeWelfareAward";
inline constexpr Action USERACTIVITY_DOACTIVITYLOTTERYDRAW = "?act=UserActivity.doActivityLotteryDraw";
inline constexpr Action USERACTIVITY_GETACTIVITYRANKAWARD = "?act=UserActivity.getActivityRankAward";
inline constexpr Action USERACTIVITY_DOACTIVITYSHOPAWARD = "?act=UserActivity.doActivityShopAward";
inline constexpr Action USERACTIVITY_BUYHERO = "?act=UserActivity.buyHero";
inline constexpr Action USERACTIVITY_GETAWARDUSEJIFEN = "?act=UserActivity.getAwardUseJiFen";
// The name says EXTRA, the string extractOneCard; a search for the method's name finds the line
// only through its string.
inline constexpr Action USERACTIVITY_EXTRAONECARD = "?act=UserActivity.extractOneCard";
inline constexpr Action USERACTIVITY_USESPECIALEFFECTS = "?act=UserActivity.useSpecialEffects";
inline constexpr Action USERACTIVITY_CARDACTBUYITEM = "?act=UserActivity.cardActBuyItem";
inline constexpr Action USERACTIVITY_REFRESHCARDACTSHOP = "?act=UserActivity.refreshCardActShop";
// The string contains "Act", buyCardActUnlockNum, which the name leaves out; the two constants
// before it do carry CARDACT.
inline constexpr Action USERACTIVITY_BUYCARDUNLOCKNUM = "?act=UserActivity.buyCardActUnlockNum";
inline constexpr Action USERACTIVITY_GETUSERCARDAREAAWARD = "?act=UserActivity.getUserCardAreaAward";
inline constexpr Action USERACTIVITY_DOXIANSHILOTTERY = "?act=UserActivity.doXianShiLottery";

inline constexpr Action USERSEVENDAYACTIVITY_GETPROGRESSAWARD = "?act=UserSevenDayActivity.getProgressAward";
// The spelling "finisi" stands in both the name and the string. UserTask.finishTask is a different
// operation.
inline constexpr Action USERSEVENDAYACTIVITY_FINISISEVENDAYACTIVITYTASK =
    "?act=UserSevenDayActivity.finisiSevenDayActivityTask";
inline constexpr Action USERSEVENDAYACTIVITY_BUYONEITEM = "?act=UserSevenDayActivity.buyOneItem";
inline constexpr Action USERSEVENDAYACTIVITY_GETUSERSEVENDAYACTIVITY =
    "?act=UserSevenDayActivity.getUserSevenDayActivity";

inline constexpr Action USERRUNES_GETUSERRUNES = "?act=UserRunes.getUserRunes";
inline constexpr Action USERRUNES_DECOMPRESS = "?act=UserRunes.decompress";
inline constexpr Action USERRUNES_ADDRUNES = "?act=UserRunes.addRunes";
// Equipping has one operation for a role and one for a hero, while unloadRunes further down is a
// single method for which no such split exists here.
inline constexpr Action USERRUNES_EQUIPRUNESTOROLE = "?act=UserRunes.equipRunesToRole";
inline constexpr Action USERRUNES_EQUIPRUNESTOHERO = "?act=UserRunes.equipRunesToHero";
inline constexpr Action USERRUNES_DIVINE = "?act=UserRunes.divine";
inline constexpr Action USERRUNES_STRENGTHRUNES = "?act=UserRunes.strengthRunes";
inline constexpr Action USERRUNES_UNLOADRUNES = "?act=UserRunes.unloadRunes";
// From here to the end of the block the names part from the strings: BATHRUNES is recastRune,
// SAVEBATHRUNES is saverecastRune, ENCHANTRUNES is enchantingRune and CHANGESECONDRUNES is
// changeSecondAttrRune. Go by the strings when matching a request to its constant.
inline constexpr Action USERRUNES_BATHRUNES = "?act=UserRunes.recastRune";
inline constexpr Action USERRUNES_SAVEBATHRUNES = "?act=UserRunes.saverecastRune";
inline constexpr Action USERRUNES_ENCHANTRUNES = "?act=UserRunes.enchantingRune";
inline constexpr Action USERRUNES_CHANGESECONDRUNES = "?act=UserRunes.changeSecondAttrRune";

inline constexpr Action USERLUCKYCHEST_GETUSERLUCKYCHEST = "?act=UserLuckyChest.getUserLuckyChest";
inline constexpr Action USERLUCKYCHEST_RESETCHESTUSERMB = "?act=UserLuckyChest.resetChestUseRmb";
inline constexpr Action USERLUCKYCHEST_OPENONEBOX = "?act=UserLuckyChest.openOneBox";
inline constexpr Action USERLUCKYCHEST_OPENALLBOX = "?act=UserLuckyChest.openAllBox";

// The constants here say USERMINE, the strings UserKuangWar, and the method parts differ as well:
// this one is getWorldKuangMap. Neither half of a constant's name can be used to find the server's
// method.
inline constexpr Action USERMINE_GETPITINFOBYROWS = "?act=UserKuangWar.getWorldKuangMap";
inline constexpr Action USERMINE_FIGHTMINE = "?act=UserKuangWar.doAttackKuang";
// Follows doAttackKuang in the strings, as finishAttackKuang; the name speaks of uploading a log
// instead. It is not finishKuang, which is USERMINE_FINISHMINE.
inline constexpr Action USERMINE_FIGHTMINELOGUPLOAD = "?act=UserKuangWar.finishAttackKuang";
inline constexpr Action USERMINE_GETPLAYERINFO = "?act=UserKuangWar.getUserKuangData";
inline constexpr Action USERMINE_FINISHMINE = "?act=UserKuangWar.finishKuang";
inline constexpr Action USERMINE_BUYOCCUPYNUM = "?act=UserKuangWar.buyOccupyNum";
// The string is setHeroOnKuang; the word "formation" appears only in the constant.
inline constexpr Action USERMINE_SETMINEFORMATION = "?act=UserKuangWar.setHeroOnKuang";
inline constexpr Action USERMINE_GETPITINFOBYID = "?act=UserKuangWar.getKuangInfo";
inline constexpr Action USERMINE_UNLOCKMINESLOT = "?act=UserKuangWar.unlockKuangKeng";

inline constexpr Action SKYARENA_GETSKYJJCPLAYERLIST = "?act=SkyArena.getSkyjjcPlayerList";
// FORMATION in the names covers two words in the strings: the fetch says Lineup, the change below
// says Team.
inline constexpr Action SKYARENA_GETUSERSKYARENAFORMATION = "?act=SkyArena.getUserSkyArenaLineup";
inline constexpr Action SKYARENA_CHANGESKYARENAFORMATION = "?act=SkyArena.changeSkyArenaTeam";
inline constexpr Action SKYARENA_GETGAMEGUESSINFO = "?act=SkyArena.getGameGuessInfo";
inline constexpr Action SKYARENA_GETUSERGAMEDATA = "?act=SkyArena.getUserGameData";
// Maps to doGuessing. The neighbouring guess operations, getGameGuessInfo and getGuessAward, keep
// their method names in the constants.
inline constexpr Action SKYARENA_CHOOSEGUESS = "?act=SkyArena.doGuessing";
inline constexpr Action SKYARENA_GETGUESSAWARD = "?act=SkyArena.getGuessAward";
inline constexpr Action SKYARENA_GETGAMEDETAILINFO = "?act=SkyArena.getGameDetailInfo";
// Arena has a getFightLog as well, under ARENA_FIGHT_LOG. The method part is identical, so a
// request must not be recognised by it alone.
inline constexpr Action SKYARENA_GETFIGHTLOG = "?act=SkyArena.getFightLog";

inline constexpr Action USEREVOLVEACTIVITY_GETEVOLVEACTAWARD = "?act=UserEvolveActivity.getEvolveActAward";

inline constexpr Action BORVANESY_CHECKORDER = "?act=Borvanesy.checkOrder";
inline constexpr Action BORVANESY_BUILDORDER = "?act=Borvanesy.buildOrder";

}  // namespace velmora::ActionConfig
