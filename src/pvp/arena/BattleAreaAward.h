#pragma once

#include <string>

#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

/// The daily and weekly rewards of the arena's tiers and its rules; with `PanelType` 1, the tournament's.
class BattleAreaAward : public View {
public:
    void Init();
    void ShowPage(int page);

    /// 0 the arena, 1 the tournament. Set before `Init`.
    int PanelType = 0;

    /// How an award row looks.
    struct Look {
        std::string badge;  ///< "dashi", "huanjin", "baiyin" or "qingtong".
        int icon = 0;       ///< The tier icon's number; 0 for none.
        std::string label;
        JsonData award;
        int key = 0;  ///< Odd and even rows are shaded apart.
    };
    static Look arenaRow(int id, int page);
    /// A tier of the tournament, by its key.
    static Look skyRow(int rank, const JsonData& award);
    /// Any other row, such as a guild's band: "i" its place, "i_key" its text, "award" its list.
    static Look otherRow(const JsonData& row);

    /// Shows these rows in place of the list's.
    void fill(const std::vector<Look>& rows);

private:
    void InitAward();
    void InitSkyBattleAward();
    void ShowDesc(std::string_view key);
};

}  // namespace velmora
