#pragma once

#include <memory>
#include <vector>

#include "foundation/json/JsonData.h"
#include "lineup/FightParterModel.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// A player who may lend a unit: their main character and the first of their heroes.
class SelectFriendFightRender : public ListCell<JsonData> {
public:
    static constexpr int kHeroCells = 4;

    /// The seconds until a friend helps again; negative once that time has passed.
    static int restLeft(const JsonData& lender);
    static bool isTooFarAhead(const JsonData& lender);

    void init() override;
    void UpdateSelected();

protected:
    void installData(const JsonData& lender, bool onlyRefreshData) override;

private:
    int uid() const { return item()["user"]["uid"].toInt(); }
    void showTerms();
    void InitHeadIcon();
    /// Cells count from the main character's.
    void choose(std::size_t cell);
    int heroTypeIn(std::size_t cell) const;
    void OnSendAdd();

    std::shared_ptr<UserRoleVO> ur;
    /// One for each cell.
    std::vector<Unit> units_;
    bool _isCanUse = false;
};

}  // namespace velmora
