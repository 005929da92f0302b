#pragma once

#include <memory>
#include <vector>

#include "foundation/json/JsonData.h"
#include "player/records/PlainRecords.h"
#include "screen/list/UIListRender.h"

namespace velmora {

struct ItemVO;

/// The hero temple: a tree of recipes. A final item is made of three materials, the first two of which are made of
/// four lesser ones each.
class ComposeHeroView : public View {
public:
    /// A final item, a material with a recipe of its own, and one that is only found.
    static constexpr int kFinal = 1, kMaterial = 2, kFound = 3;
    static constexpr int kSubMaterials = 4;

    void Init();
    void UpdateComposePanel(int itemID);
    void OpenPopup(const ItemVO& uvo, int rank);
    void OnReturn();
    void OnClose();

    /// The final item shown.
    std::shared_ptr<UserItemVO> currVO = std::make_shared<UserItemVO>();

protected:
    void onUpdate() override;

private:
    void OnRenderSelected(UIListRender& cell);
    /// The icon shows the record with the player's count against the need, grey while short.
    void showNeed(SceneObject& icon, const ItemVO& need, int rank);

    JsonData jd;
    std::vector<JsonData> jd1, jd2;
    JsonData jdCurrent;
};

/// A final item of the temple's list.
class ComposeHeroListRender : public ListCell<std::shared_ptr<UserItemVO>> {
public:
    void init() override;

protected:
    void installData(const std::shared_ptr<UserItemVO>& stack, bool onlyRefreshData) override;
};

}  // namespace velmora
