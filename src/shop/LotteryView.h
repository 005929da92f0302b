#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "foundation/time/GameTimer.h"
#include "net/http/Response.h"
#include "screen/View.h"

namespace velmora {

class Image;
class ItemRender;
class Label;
class Picture;
class SceneObject;
class UserHeroVO;
struct config_lottery;

/// The summon screen: the chest, the forge and the hero summons of the summon table's rows 1 to 6, with what each
/// costs, the free chest's clock, the reveals and the results; beside them the featured forge, the preview of what
/// the forge yields and the exchange of star tokens. Its activity variant only shows what a script's summon drew.
class LotteryView : public View {
public:
    /// The summon table's rows on this screen.
    static constexpr int kRows = 6;

    /// Sets up the normal screen.
    void Init();
    /// Sets up the activity variant for the reply of its summon, and shows what it drew.
    void InitByActivity(const Response& rep);
    void buyActivity(const Response& rep);

    /// The row of the last summon asked for.
    int _curr_id = 0;
    /// What the last summon drew: its reply's "del".
    JsonData awards;
    std::vector<std::shared_ptr<UserHeroVO>> gotHeros;
    /// False while a reveal runs, until all that was drawn is laid out.
    bool isCanClick = true;
    bool return_show_before = false;
    bool _is_lua_activity = false;

    /// The label that goes into a row's result beside its buttons: the chest's clock, or the count to a sure draw.
    enum class Companion { Clock, Forge, Heroes };

    static void describe(Members<LotteryView>& members);

protected:
    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    /// A price and what the press of a row does.
    struct Offer {
        int type = 1;
        int shortfall = 0;
        int shortfallPrice = 0;
        int shortfallItem = 0;
    };
    enum class Reveal { Box, Equipment, Hero };
    enum class Kind { Chest, Forge, Heroes, Featured };

    void keepCompanions();
    void bindButtons();
    void showKind(Kind kind);
    void layOutTopLabels();
    void layOutButtons();
    Offer offerOf(int row, const config_lottery& cl) const;
    void press(int row);
    void tick();
    void decorate();
    void showFreeSummon();
    void showRules();
    void openPreview();
    void openExchange();

    void showNeedMore(int row, const Offer& offer);
    void summon(int row, int type);
    void onSummoned(const Response& reply);
    void takeDrawn(const JsonData& data);
    void trackSummon(int row) const;
    void reveal(Reveal kind);
    void revealBox();
    void revealHero();
    void revealEquipment();
    /// Makes `next` the mask's press, and gives it back to be the effect's cue too: whichever is first runs it, once.
    Callback atMaskOrCue(Callback next);
    void burst(int quality, bool isNew);
    Routine layOutDrawn();
    ItemRender& makeIcon(int index);
    void forgetReadAhead();
    void afterLayout();

    void resultToFront();
    void resultBack();
    void OnBgClick();
    void resetResult();
    void OnClose();

    SceneObject& group(int row) const;
    SceneObject& companion(Companion kind) const;
    Picture& backdrop() const;

    std::array<Offer, kRows + 1> offers_;
    std::array<Ref<SceneObject>, 3> companions_;
    /// The picture that each row's price shows when it is paid in items.
    std::array<std::string, kRows + 1> itemIcons_;
    int _refresh_time = 0, _refresh_time_count = 0;
    /// Row 1's cost label and its text, for while no free summon waits.
    std::string _x1;
    Ref<Label> label_free;
    std::unique_ptr<GameTimer> _gt;
    int _unmeaning_time = 1, _aaaa = 5;
    std::shared_ptr<Image> zhaohuan099, loteryResult_tex_default;
    Ref<SceneObject> go2;
    Ref<ItemRender> _ir_more;
    RoutineHandle layout_;
    /// While the icons are laid out: the frame of the last, how many there are, the next one made ahead, and what the
    /// windows of the first new hero show, read meanwhile.
    int iconFrame_ = -1, iconsLaid_ = 0;
    Ref<ItemRender> nextIcon_;
    std::vector<std::shared_ptr<const void>> readAhead_;
    std::size_t readAheadTurn_ = 0;
};

}  // namespace velmora
