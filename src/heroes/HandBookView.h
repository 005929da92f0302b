#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/Row.h"
#include "foundation/json/JsonData.h"
#include "lineup/MainDamage.h"
#include "platform/base/OrderedMap.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserHeroVO.h"
#include "screen/View.h"

namespace velmora {

class FightRoleModel;
class HandBookListRender;
class UIList;
struct config_hero;

/// Every hero that the tables know, one element at a time, beside a pop-up on the chosen one: what it is like at
/// level 1, what players say of it (HandBookComments.cpp) and its story.
class HandBookView : public View {
public:
    static constexpr int kPerPage = 10;

    void Init(const UserHeroVO& vo);

    /// For the cells.
    int currentHeroID = 0;

    void OnReturn();

protected:
    void onUpdate() override;

private:
    UIList& list() const;
    void selectElement(int attrType);
    void UpdateHeroList(int attrType);
    void OnRenderSelected(HandBookListRender& cell);
    void settleOwnership();
    void showHistoryTab();

    void OpenPopup();
    void OpenEvaPopup();
    void choosePopupTab(std::string_view toggleName);
    void ShowInfoTab();
    void ShowEvaluateTab();
    void ShowHistoryTab();

    // The information tab: HandBookInfo.cpp.
    void UpdateInfo();
    void showFigure();
    void UpdateBaseAtt();
    void BaseAttribute();
    void OtherAtt();
    void showSkills();
    void showSkillTips(const SceneObject& icon, const UserHeroSkillVo& skill) const;

    // The comments tab: HandBookComments.cpp.
    void fetchComments(int recommendationLevel, Callback drawn);
    void UpdateEvaluate();
    void drawPage();
    void nextPage();
    void lastPage();
    void OnSend();
    void support(JsonData entry, Ref<SceneObject> row);

    void UpdateHistory();

    Row<config_hero> ch;
    std::shared_ptr<UserHeroVO> uhvo;
    bool hadHero = false;

    int page = 0;
    int pageMax = 0;
    std::vector<JsonData> currJDList;

    std::shared_ptr<FightRoleModel> frm;
    EquipList empty_equips;
    /// The attributes beyond the first five: "1_" and a whole-number key, or "2_" and a share.
    OrderedMap<std::string, double> dict;
    MainDamage type_damage;
};

}  // namespace velmora
