/*
 * Keeps experience as a running total and derives the bar from it by subtracting the `heroExp` of
 * level rows. Each change of level looks up the rows before measuring, as the measuring reads
 * them. `gain` does not ask `refusal` itself, so the caller must.
 */
#include "player/records/LevelFeed.h"

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/EconomyRows.h"

namespace velmora {

LevelFeed::LevelFeed(int level, int experience, int cap) : level(level), experience(experience), cap(cap) {
    lookUpRows();
    if (row_ && next_ && level < cap) {
        measureFrom(*row_, *next_);
    } else {
        now_exp = curr_need;
    }
}

LevelFeed::Refusal LevelFeed::refusal() const {
    if (!next_ && now_exp >= curr_need) return Refusal::Full;
    if (level >= cap || (now_exp >= curr_need && level + 1 > cap)) return Refusal::OverCap;
    return Refusal::None;
}

bool LevelFeed::gain(int amount) {
    now_exp += amount;
    experience += amount;
    if (now_exp < curr_need) return false;
    if (!next_) {
        now_exp = curr_need;
        return true;
    }
    // Each round measures anew from the total, so one large gain carries its surplus through
    // several levels.
    while (now_exp >= curr_need && next_) {
        if (level + 1 > cap) {
            // What lies beyond the cap is not kept.
            now_exp = curr_need;
            experience = curr_need + (row_ ? row_->heroExp : 0);
            break;
        }
        ++level;
        lookUpRows();
        if (row_ && next_) {
            measureFrom(*row_, *next_);
        } else if (const Row<config_level> below = tables().levelDic.find(level - 1); below && row_) {
            // The last level of the table: the bar measures the step that led to it.
            measureFrom(*below, *row_);
        }
    }
    return true;
}

float LevelFeed::fill() const {
    return curr_need > 0 ? std::clamp(float(now_exp) / float(curr_need), 0.0f, 1.0f) : 1.0f;
}

// With 35 eaten a step takes 3, or 2 if only 2 are held.
int LevelFeed::itemsPerStep(int eaten, int held) {
    return std::min(held, std::max(1, eaten / kItemsPerStepGrowth));
}

void LevelFeed::lookUpRows() {
    row_ = tables().levelDic.find(level);
    next_ = tables().levelDic.find(level + 1);
}

// For rows at 100 and 250 and a total of 180, the bar stands at 80 of 150.
void LevelFeed::measureFrom(const config_level& start, const config_level& end) {
    now_exp = experience - start.heroExp;
    curr_need = end.heroExp - start.heroExp;
}

}  // namespace velmora
