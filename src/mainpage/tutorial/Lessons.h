#pragma once

#include <vector>

#include "mainpage/tutorial/TutorialVO.h"

/// The tutorial's steps. They point at fixed places, so a screen that is laid out anew must be followed here. What a
/// lesson reads of the player's heroes, it reads as it is made.
namespace velmora::lessons {

using Steps = std::vector<TutorialVO>;

/// The heroes that the lessons are about.
inline constexpr int zuziId = 3013, ruzavId = 3014, dwagsId = 2001;

// On the chapter map, after a win in that stage.
Steps Dungeon1011();
Steps Dungeon1012();
Steps Dungeon1013();
Steps Dungeon1014();
Steps Dungeon1022();
Steps Dungeon1026();
Steps Dungeon1030();
Steps Dungeon1034();
Steps Dungeon1042();
Steps Dungeon1050();
Steps Dungeon1054();
Steps Dungeon1058();
Steps Dungeon1082();
Steps Dungeon2054();

// On a fight's result.
Steps returnToMap();
Steps Dungeon37001();

// As a screen opens.
Steps firstArenaScore();
/// None when the hero leads already, or finds no room.
Steps makeLeader(int hero, const std::vector<int>& lineUp);
Steps friendsHelp();
Steps hardStages();
Steps secondChapter();

}  // namespace velmora::lessons
