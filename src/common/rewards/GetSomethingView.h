#pragma once

#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "common/items/Goods.h"
#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

class UserHeroVO;

/// What the reward pop-up tells of, and the records that it takes for that.
enum class Reward {
    PlayerLevel = 1,     ///< None. It closes by itself.
    EquipAdvance = 2,    ///< The piece before, and after.
    EquipStar = 3,       ///< Likewise.
    Awards = 4,          ///< The goods.
    HeroAdvance = 8,     ///< The hero AFTER, and before.
    HeroStar = 9,        ///< Likewise.
    HeroSublime = 10,    ///< Likewise.
    NewHero = 11,        ///< The hero.
    HeroLevel = 12,      ///< The hero after, and before.
    AwardsAndText = 13,  ///< The goods, then a text.
    RuneLevel = 14,      ///< The rune, before it rises.
};

/// The pop-up that tells the outcome of an action. One is open at a time, and further ones wait their turn, as they
/// do while a window that holds them is open.
class GetSomethingView : public View {
public:
    using Obj = std::variant<Goods, std::shared_ptr<UserHeroVO>, std::string>;
    using Objs = std::vector<Obj>;

    static void ShowView(Reward type, Objs objs = {});
    /// `Reward::Awards`, unless there are none.
    static void showAwards(const GoodsList& awards);
    /// The same for an array of award entries, such as the "del" of a reply.
    static void showAwardEntries(const JsonData& entries);
    /// Goes on to the next that waits.
    static void HideView();
    /// Drops those that wait, for a game that starts again.
    static void forgetWaiting();
    static bool isShowing();
    /// Showing, or with some waiting their turn.
    static bool isBusy();
    /// Those asked for while the window is open wait until it has gone, so that none covers its title.
    static void holdWhileOpen(SceneObject& window);
    /// Opens the first that waits, unless something holds them.
    static void resume();
    /// The card that spins before a new hero is shown.
    static void ShowHero(const Objs& objs, Callback onClose);
    /// Reads one more piece of what the windows that open for that new hero show, their templates and then the card's
    /// pictures, and keeps it in `held`: a screen that is about to show them may read them ahead by turns, one in a
    /// frame, so that the frame that opens them does not read them too. False past the last turn.
    static bool readNewHeroAhead(const UserHeroVO& hero, std::size_t turn,
                                 std::vector<std::shared_ptr<const void>>& held);

    /// Runs once, when a pop-up closes and none waits.
    static inline Callback onHideView;
    /// Runs as each opens, for what flies over the screen to make way.
    static inline CallbackList<> beforeOpen;
    /// Runs whenever the last of a chain has closed.
    static inline CallbackList<> afterLast;

    static bool IsBaseAttInt(std::string_view baseKey);
    /// The name of the fighter's value that an attribute raises.
    static std::string AttKeyToFightModelKey(std::string_view attKey);

    static void describe(Members<GetSomethingView>& members);

private:
    struct GetObj {
        Reward type;
        Objs objs;
    };

    static void open(Reward type, const Objs& objs);
    static bool isHeld();
    /// The kind of the hero that a `Reward::NewHero` tells of; 0 for any other.
    static int newHeroType(Reward type, const Objs& objs);
    /// Whether the pop-up of that new hero is showing or waits.
    static bool isNewHeroTold(int heroType);

    void fill(Reward type, const Objs& objs);
    bool fillBlock(Reward type, const Objs& objs);
    template <class Block>
    Block& openBlock(std::string_view name, std::string_view titleKey);

    static inline Ref<GetSomethingView> _this;
    static inline Reward _type = Reward::Awards;
    static inline int shownHeroType_ = 0;
    static inline std::deque<GetObj> popCache;
    static inline std::vector<Ref<Component>> holds_;
};

}  // namespace velmora
