#pragma once

#include <string_view>

#include "driver/Driver.h"
#include "platform/engine/SceneObject.h"
#include "support/LineUpPlaces.h"

namespace velmora {

/// Plays as a new player would: follows the tutorial's finger, or else takes the way on that the screen offers.
class Newcomer {
public:
    explicit Newcomer(Driver& driver) : driver_(driver) {}

    void takeATurn() {
        if (driver_.sees("TutorialGuide")) return followTheFinger();
        for (const char* way :
             {"btn_skip", "ShowLine", "GetSomething/btn_ok", "CreateUser/btn_ok", "btn_replay (2)",
              "FightResultDungeon/Panel/Sprite", "btn_bossClose", "RoleMercenary/btn_return",
              // What the first chapter's last lesson opens, one after another.
              "FirstRechargeAward/btn_return", "ActivityVL/btn_close", "Evaluate/btn_close", "btn_fight"})
            if (driver_.canTap(way)) return driver_.tap(way);
        if (driver_.sees("sprite_curr")) return tapBelow("sprite_curr", 60);
        if (driver_.sees("FightSceneNew/arrow")) return tapBelow("FightSceneNew/arrow", 100);
        if (driver_.sees("GetHeroEffect")) driver_.tap(Vec2());
    }

private:
    void followTheFinger() {
        if (!driver_.canTap("maskClick")) return;
        const Vec2 finger = driver_.reach("maskClick");
        const bool isOnACard = driver_.sees("FightParter") && finger.y < -200 && finger.x < 250;
        isOnACard ? driver_.drag(finger, lineup::place(0)) : driver_.tap(finger);
    }

    void tapBelow(std::string_view marker, float distance) {
        const Vec3 place = driver_.find(marker).worldPosition();
        driver_.tap(Vec2{place.x, place.y - distance});
    }

    Driver& driver_;
};

}  // namespace velmora
