/*
 * Fills a pop-up with one hero's seven daily gifts and sends the claim for today's. Init stores
 * the track before anything is drawn, since the time line and the day cells both read it from
 * jsonData. Closing goes through RoleMercenaryController, which then tries to open the next track,
 * so a successful claim also moves the player on.
 */
#include "heroes/RoleMercenaryAwards.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "heroes/RoleMercenaryController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/Button.h"
#include "player/RoleMercenaryModel.h"

namespace velmora {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr float kClaimedAlpha = 0.5f;

// Cells are named from 0, while the player reads day + 1: "Grid/day0" is titled as day 1.
std::string dayName(int day) {
    return fmt::format("Grid/day{}", day);
}

}  // namespace

// A non-empty "able" wins; otherwise the highest number in the comma-separated "finish" list
// counts, whatever its order. With "able" empty and "finish" "0,2,1" the result is 2. Entries that
// do not parse are skipped, and an empty list gives 0.
int RoleMercenaryAwards::currentDay(const JsonData& track) {
    const std::string able = track["able"].toText();
    if (!able.empty()) return tryParseInt(able).value_or(0);
    int last = 0;
    for (const std::string& claimed : text::split(track["finish"].toText(), ','))
        if (const std::optional<int> day = tryParseInt(claimed)) last = std::max(last, *day);
    return last;
}

void RoleMercenaryAwards::Init(JsonData data) {
    jsonData = std::move(data);
    onClick("btn_close", &RoleMercenaryAwards::OnClose);
    label("label_title").setText(lan("UI_hero_max_awards"));
    showTime();
    showDays();
}

void RoleMercenaryAwards::OnClose() {
    RoleMercenaryController::instance().HideAwardsView();
}

void RoleMercenaryAwards::showTime() {
    const int heroId = jsonData["heroId"].toInt();
    const std::int64_t left = jsonData["finishtime"].toLong() - TimeFormatUtil::serverTime();
    // Part of a day counts as a whole one: 1 second left shows 1 day, and 86401 seconds show 2. At
    // 0 or below the red ended text takes over.
    const std::string time =
        left < 1 ? "[ff0000]" + lan("UI_end_after")
                 : "[ffc600]" + lan("UI_common_remain", int((left + kSecondsPerDay - 1) / kSecondsPerDay));
    const Row<config_hero> hero = tables().heroDic.find(heroId);
    label("label_title (1)").setText(lan("UI_hero_max_awards_desc", hero ? hero->name() : "") + "\n" + time);
}

void RoleMercenaryAwards::showDays() {
    const int today = currentDay(jsonData);
    const bool isClaimable = !jsonData["able"].toText().empty();
    for (int day = 0; day < kDays; ++day) {
        const std::string cell = dayName(day);
        label(cell + "/label_day").setText(lan("UI_sevenDayActivity_day", day + 1));
        Button& tap = button(cell);
        // The branches below change the click, the alpha and the state label, so each cell is
        // first put back to its plain look.
        tap.onClick.clear();
        tap.setInteractable(true);
        widget(cell).setAlpha(1);
        sprite(cell).setSprite(day == today && isClaimable ? "panel_gold" : "panel");
        const JsonData days = jsonData["config"];
        ItemRender& icon = component<ItemRender>(cell + "/ItemPrefab");
        // A cell shows the first gift of its day only; a day without an entry in "config" leaves
        // the icon as it is.
        if (day < days.Count() && days[day].Count() > 0) icon.showAward(entryRecord<ItemVO>(days[day][0]));
        Label& state = label(cell + "/label_day (1)");
        state.object().setActive(true);
        const auto claimed = [&] {
            tap.setInteractable(false);
            widget(cell).setAlpha(kClaimedAlpha);
            state.setText(lan("UI_got"));
        };
        // With "able" at "3", days 0 to 2 are dimmed as claimed, 3 offers its gift, 4 reads as
        // tomorrow, and 5 and 6 show no state text.
        if (day < today) {
            claimed();
        } else if (day == today) {
            if (isClaimable) {
                state.setText(lan("UI_month_day_get"));
            } else {
                claimed();
            }
            tap.onClick = bind(this, [this, day] { claim(day); });
        } else if (day == today + 1) {
            state.setText(lan("UI_month_day_tomorrow"));
        } else {
            state.object().setActive(false);
        }
    }
}

void RoleMercenaryAwards::claim(int day) {
    RoleMercenaryModel::instance().GetEvolveActAward(jsonData["heroId"].toInt(), day, bind(this, [this, day] {
                                                         const std::string cell = dayName(day);
                                                         button(cell).setInteractable(false);
                                                         widget(cell).setAlpha(kClaimedAlpha);
                                                         label(cell + "/label_day (1)").setText(lan("UI_got"));
                                                         // Comes last, because it closes the pop-up whose
                                                         // labels the lines above still write to.
                                                         OnClose();
                                                     }));
}

}  // namespace velmora
