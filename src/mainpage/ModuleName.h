/*
 * Gives each feature's name one spelling for the lookups in ModuleOpenController. They compare
 * text, and a name without a row counts as open, so a misspelt value raises no error and simply
 * unlocks the feature.
 */
#pragma once

/// The names under which `config_module` lists the features. Case counts.
namespace velmora::ModuleName {

// Lower case, unlike its constant. ShowModuleView answers this name with the lottery screen.
inline constexpr const char* Shop = "shop";
inline constexpr const char* Lottery = "Lottery";
inline constexpr const char* Strength = "Strength";
// The first chapter's lessons ask for this one silently before they point at the leader's slots.
inline constexpr const char* Jinjie = "Jinjie";
inline constexpr const char* Battle = "Battle";
// Not to be confused with Active: ShowModuleView takes this one to the campaign map with two
// numbers, and Active to the activity panel with one.
inline constexpr const char* Activity = "Activity";
inline constexpr const char* Star = "Star";
inline constexpr const char* Friends = "Friends";
inline constexpr const char* Square = "Square";
inline constexpr const char* SkyTower = "SkyTower";
inline constexpr const char* Talent = "Talent";
inline constexpr const char* Weituo = "Weituo";
inline constexpr const char* DailyTask = "DailyTask";
inline constexpr const char* Forge = "Forge";
inline constexpr const char* Active = "Active";
inline constexpr const char* HardDungeon = "HardDungeon";
inline constexpr const char* FriendsShare = "FriendsShare";
// Lower case as well, and a different key from DailyTask.
inline constexpr const char* Task = "task";
inline constexpr const char* HeroDungeon = "HeroDungeon";
inline constexpr const char* RoleMercenary = "RoleMercenary";
inline constexpr const char* Expedition = "Expedition";
inline constexpr const char* TeamGroup = "TeamGroup";
inline constexpr const char* Reset = "Reset";
inline constexpr const char* LianJin = "LianJin";
inline constexpr const char* HeroSkill = "HeroSkill";
// Whole names are compared, so this, RunesReset and RunesEnchantment each follow a row of their
// own.
inline constexpr const char* Runes = "Runes";
inline constexpr const char* BreakThrough = "BreakThrough";
inline constexpr const char* LuckBox = "LuckBox";
inline constexpr const char* Gem = "Gem";
inline constexpr const char* EquipDungeon = "EquipDungeon";
inline constexpr const char* StrengthDungeon = "StrengthDungeon";
inline constexpr const char* BreakThroughDungeon = "BreakThroughDungeon";
inline constexpr const char* GemDungeon = "GemDungeon";
inline constexpr const char* CoinDungeon = "CoinDungeon";
inline constexpr const char* ElementDungeon = "ElementDungeon";
inline constexpr const char* GodDungeon = "GodDungeon";
inline constexpr const char* Resonate = "Resonate";
inline constexpr const char* Mine = "Mine";
inline constexpr const char* HeroTemple = "HeroTemple";
inline constexpr const char* CompoundFactor = "CompoundFactor";
inline constexpr const char* RunesReset = "RunesReset";
inline constexpr const char* RunesEnchantment = "RunesEnchantment";

}  // namespace velmora::ModuleName
