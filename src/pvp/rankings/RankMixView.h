#pragma once

#include <optional>
#include <string>

#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

/// One ranking at a time, chosen by its tab, with the player's own row and the rewards of that ranking.
class RankMixView : public View {
public:
    void Init();
    void UpdateList(int kind);
    void UpdateRankPanel();
    void UpdateNotice();

    /// What an entry's value reads for that kind of ranking; none when the row that it names is missing.
    static std::optional<std::string> valueText(int kind, const JsonData& entry, bool isOwn);
    /// Whether the list shows an entry of that kind.
    static bool isListed(int kind, const JsonData& entry, bool isOwn);
    /// The rewards of a kind: every row of it, by rising id.
    static std::vector<int> awardRowsOf(int kind);

    bool isFresh = false;

private:
    /// The kind whose list the controller fetched for the opening, until a tab is chosen.
    int fetchedKind_ = 0;

    void showList(int kind);
    void fillOwnRow(const JsonData& entry);
    void fillCell(SceneObject& cell, const JsonData& entry);
    void fillAwardRow(SceneObject& row, int id);
};

}  // namespace velmora
