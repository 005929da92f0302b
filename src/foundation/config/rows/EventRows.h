/*
 * Declares the rows behind tasks, commissions, timed activities, sign-ins, invitations and
 * achievements. A row is plain data whose numbers start at zero and whose texts start empty. Where
 * a text can be localised, the raw column sits in an underscored field, and a getter of the bare
 * name passes `localised` a prefix made of table and column, the row's id and that raw text. The
 * id must therefore be filled in before such a getter is called. Each `describe` names the columns
 * of its row and is defined in the matching .cpp file.
 */
#pragma once

#include "foundation/config/Row.h"

namespace velmora {

/// A task.
struct config_task {
    int id = 0;
    std::string _name;
    std::string _str;
    int tab = 0;
    int clear = 0;
    int eventType = 0;
    // Text, unlike the numeric `maxCount`, so it has to be parsed before it can be compared with a
    // progress count.
    std::string needCount;
    int needLevel = 0;
    std::string nextTask;
    std::string awards;  ///< JSON
    int maxLevel = 0;
    int maxCount = 0;
    std::string startProgress;

    // For a row with id 7 this passes "config_task__name__", 7 and `_name`. The prefix repeats the
    // struct's and the column's names, so renaming either one here does not change which text is
    // looked up.
    std::string name() const { return localised("config_task__name__", id, _name); }
    std::string str() const { return localised("config_task__str__", id, _str); }
    static void describe(Members<config_task>& members);
};

/// A challenge task.
struct config_challenge_task {
    int id = 0;
    int type = 0;
    std::string _simpleName;
    std::string _name;
    std::string _desc;
    std::string preTask;
    std::string award;  ///< JSON
    std::string condition;
    std::string icon;  ///< Under Icons/.

    std::string simpleName() const { return localised("config_challenge_task__simpleName__", id, _simpleName); }
    std::string name() const { return localised("config_challenge_task__name__", id, _name); }
    std::string desc() const { return localised("config_challenge_task__desc__", id, _desc); }
    static void describe(Members<config_challenge_task>& members);
};

/// A commission.
struct config_weituo_task {
    int id = 0;
    std::string _name;
    std::string _desc;
    std::string _keys;
    std::string score_equips;
    int base_coin = 0;
    int finish_rmb = 0;      ///< Diamonds to finish it at once.
    // A commission of an hour and a half is stored as 5400.
    int need_time = 0;       ///< In seconds.
    // A text such as "4_7" splits into two entries, "4" and "7".
    std::string equip_type;  ///< Split by "_".
    int open_level = 0;
    int base_score = 0;
    std::string img;  ///< Under Icons/.
    int dropId = 0;
    int dropCount = 0;

    std::string name() const { return localised("config_weituo_task__name__", id, _name); }
    std::string desc() const { return localised("config_weituo_task__desc__", id, _desc); }
    std::string keys() const { return localised("config_weituo_task__keys__", id, _keys); }
    static void describe(Members<config_weituo_task>& members);
};

/// A timed activity.
struct config_activity {
    int id = 0;
    int type = 0;
    std::string _data;  ///< JSON, whose names may be translated
    std::string _desc;
    std::string endtime;

    // The whole JSON text goes through `localised`, so parse what this returns rather than
    // `_data`, or translated names are lost. A translation has to keep the JSON's structure and
    // keys.
    std::string data() const { return localised("config_activity__data__", id, _data); }
    std::string desc() const { return localised("config_activity__desc__", id, _desc); }
    static void describe(Members<config_activity>& members);
};

/// A day of the seven-day event. Every text is JSON.
struct config_sevenDayActivity {
    int id = 0;
    std::string tab1;
    std::string tab2;
    std::string shop;
    std::string progressAwards;

    static void describe(Members<config_sevenDayActivity>& members);
};

/// A day of the seven-day sign-in.
struct config_sevenDayAward {
    int id = 0;
    std::string _name;
    std::string _desc;
    std::string award;

    std::string name() const { return localised("config_sevenDayAward__name__", id, _name); }
    std::string desc() const { return localised("config_sevenDayAward__desc__", id, _desc); }
    static void describe(Members<config_sevenDayAward>& members);
};

/// A day of the monthly sign-in.
struct config_monthAward {
    int id = 0;
    // A plain column with no getter: reading it gives the row's own text, without a pass through
    // `localised`.
    std::string name;
    std::string desc;
    std::string award;
    int doubleVipLevel = 0;

    static void describe(Members<config_monthAward>& members);
};

/// An award for inviting friends.
struct config_inviteAward {
    int id = 0;
    std::string awards;
    int maxTimes = 0;
    std::string _title;
    std::string img;

    std::string title() const { return localised("config_inviteAward__title__", id, _title); }
    static void describe(Members<config_inviteAward>& members);
};

/// An achievement.
struct config_achievement {
    int id = 0;
    std::string _name;
    std::string _unlockDesc;
    std::string icon;  ///< The frame it puts around the player's head.
    int type = 0;
    // A double holds whole numbers exactly up to 2^53, whereas an int stops at 2147483647, so do
    // not narrow it when comparing progress.
    double count = 0;

    std::string name() const { return localised("config_achievement__name__", id, _name); }
    std::string unlockDesc() const { return localised("config_achievement__unlockDesc__", id, _unlockDesc); }
    static void describe(Members<config_achievement>& members);
};

}  // namespace velmora
