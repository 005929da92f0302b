// The handbook's comments tab: what players say of a hero, ten to a page, headed by the game's own advice.

#include <algorithm>

#include "foundation/config/rows/FighterRows.h"
#include "foundation/text/Lan.h"
#include "heroes/HandBookModel.h"
#include "heroes/HandBookView.h"
#include "platform/engine/graphics/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/TableLayout.h"
#include "player/RoleMercenaryModel.h"

namespace velmora {
namespace {

/// In UTF-16 units.
constexpr int kLongestComment = 300;
/// Of the game's own entry, which stands first: after a post, it looks as weighty as the player.
constexpr int kRecommendationLevel = 0, kRecommendationAfterPost = 50;
/// Marks the game's own entry, which nobody can support.
constexpr int kGameUid = -1;
constexpr float kLeastRowHeight = 80, kRowMargins = 28;

// Builds the game's advice with the same keys as a player's comment, so drawPage can treat both
// alike and tell them apart by uid.
JsonData recommendation(const config_hero& hero, int level) {
    return JsonData::object({{"id", kGameUid},
                             {"uid", kGameUid},
                             {"name", lan("UI_sysEvaluate")},
                             {"lv", level},
                             {"content", hero.recommendRunes()},
                             {"support", 0}});
}

}  // namespace

// The other two tabs' roots are hidden at once, but the comments appear only after the answer has
// arrived and been drawn, so old rows are not seen in between.
void HandBookView::ShowEvaluateTab() {
    choosePopupTab("toggle_evaluate");
    hide("InfoRoot");
    hide("HistoryRoot");
    fetchComments(kRecommendationLevel, bind(this, [this] {
                      show("EvaluateRoot");
                      scrollView("Scroll View_evaluate").resetPosition();
                  }));
}

// Puts the game's entry in front of the received list, draws, and then calls `drawn`. This relies
// on getHeroComment having refilled jdList; with a list kept from before, the advice would stand
// there twice. Turning pages therefore redraws without coming through here.
void HandBookView::fetchComments(int recommendationLevel, Callback drawn) {
    HandBookModel::instance().getHeroComment(currentHeroID, bind(this, [this, recommendationLevel, drawn] {
                                                 std::vector<JsonData>& comments = HandBookModel::instance().jdList;
                                                 comments.insert(comments.begin(),
                                                                 recommendation(*ch, recommendationLevel));
                                                 UpdateEvaluate();
                                                 drawn();
                                             }));
}

// Draws the head and the input, then the page. Comments can be written for a hero that the player
// owns; otherwise the field is disabled and grey and the send button does not react.
void HandBookView::UpdateEvaluate() {
    const bool owned = RoleMercenaryModel::instance().hero(currentHeroID) != nullptr;
    // When no portrait is found, the picture keeps the image it had.
    if (auto portrait = Image::find(fmt::format("Icons/HeroIcon/{}_a", currentHeroID)))
        picture("ItemPrefab_icon/icon").setImage(portrait);
    sprite("ItemPrefab_icon/Sprite").setSprite(fmt::format("itemFrame_{}", ch->rank));
    label("Label_last").setKey("UI_LastPage");
    label("Label_next").setKey("UI_NextPage");
    label("EvaluateRoot/Label").setText(ch->name());

    // The local variable hides the method of the same name, hence `this->`.
    InputField& input = this->input("Label_input");
    input.setPlaceholderKey("UI_plz_input");
    input.characterLimit = kLongestComment;
    input.setEnabled(owned);
    widget("Label_input").setGrey(!owned);
    caption("btn_send").setKey("UI_mail_send");
    button("btn_send").setInteractable(owned);
    onClick("btn_send", &HandBookView::OnSend);
    drawPage();
}

void HandBookView::drawPage() {
    const std::vector<JsonData>& comments = HandBookModel::instance().jdList;
    const int n = int(comments.size());
    show("Label_null", n == 0);
    // The last page counted from 0. At ten to a page, 21 comments give 2, and 20 give 2 - 1 = 1,
    // because a full last page must not be followed by an empty one. The case of 0 is separate, as
    // the formula would give -1.
    pageMax = n == 0 ? 0 : n / kPerPage - (n % kPerPage == 0 ? 1 : 0);
    // The page may be left over from a longer list, so it is brought back into range before it is
    // used.
    page = std::clamp(page, 0, pageMax);
    // With 21 comments, page 2 starts at 20 and holds 1. Both bounds stay within the list, so an
    // empty list yields an empty range.
    const int first = std::min(page * kPerPage, n), count = std::min(kPerPage, n - first);
    currJDList.assign(comments.begin() + first, comments.begin() + first + count);
    label("label_page").setText(fmt::format("{}/{}", page + 1, pageMax + 1));

    SceneObject& table = object("Table");
    table.destroyChildren();
    const SceneObject& pattern = object("EvaluateRoot/render");
    // Counts from 1 for the alternating backgrounds: odd rows take "tiao04" and even ones
    // "tiao03".
    for (int k = 1; k <= int(currJDList.size()); ++k) {
        const JsonData& entry = currJDList[k - 1];
        SceneObject& row = pattern.clone(&table);
        row.setActive(true);
        const auto text = [&row](std::string_view name) -> Label& { return findNamed(row, name).require<Label>(); };
        text("Label_name")
            .setText(fmt::format("{} {}\n{}", lan("UI_label_power"), entry["lv"].toInt(), entry["name"].toText()));
        Label& content = text("Label_content");
        content.setText(entry["content"].toText());
        row.require<Sprite>().setSprite(k % 2 == 1 ? "tiao04" : "tiao03");
        // The text has to be set before its height is read. A content height of 40 gives 68 and is
        // raised to 80; one of 100 gives 128.
        row.require<Sprite>().setHeight(std::max(kLeastRowHeight, content.height() + kRowMargins));

        const bool isGame = entry["uid"].toInt() == kGameUid;
        text("Label_num").setText(isGame ? "" : std::to_string(entry["support"].toInt()));
        SceneObject& good = findNamed(row, "btn_good");
        good.setActive(!isGame);
        // The handler keeps its own entry and a reference to the row, because currJDList and the
        // rows are replaced when the page is turned.
        good.require<Button>().onClick =
            bind(this, [this, entry, row = Ref<SceneObject>(&row)] { support(entry, row); });
    }
    scrollView("Scroll View_evaluate").resetPosition();
    // The rows differ in height, so the table is laid out after the last one has its size.
    table.require<TableLayout>().reposition();
}

// Wraps round: with pageMax 2, the page after 2 is 0, and lastPage goes from 0 to 2. Both draw
// from the list already loaded, without a new request.
void HandBookView::nextPage() {
    page = page + 1 > pageMax ? 0 : page + 1;
    drawPage();
}

void HandBookView::lastPage() {
    page = page - 1 < 0 ? pageMax : page - 1;
    drawPage();
}

void HandBookView::OnSend() {
    const std::string typed = input("Label_input").value();
    // A value equal to the placeholder text counts as nothing typed.
    if (typed.empty() || typed == lan("UI_plz_input")) return;
    const int heroid = currentHeroID;
    HandBookModel::instance().addHeroComment(heroid, Lan::instance().sensitiveFilter(typed), bind(this, [this] {
                                                 // The player's own comment comes first, so the first page is the one
                                                 // to show.
                                                 page = 0;
                                                 // The list is fetched again, which brings in the new
                                                 // comment and redraws the game's entry with the
                                                 // higher level.
                                                 fetchComments(kRecommendationAfterPost, [] {});
                                             }));
}

// Sends the support and then raises the shown number by one from the entry's own count, so 4
// becomes 5 without loading the list again. The row is tested because a page turn may have
// destroyed it before the answer came.
void HandBookView::support(JsonData entry, Ref<SceneObject> row) {
    HandBookModel::instance().supportHeroComment(
        currentHeroID, entry["uid"].toInt(), bind(this, [entry, row]() mutable {
            entry.set("support", entry["support"].toInt() + 1);
            if (row) findNamed(*row, "Label_num").require<Label>().setText(std::to_string(entry["support"].toInt()));
        }));
}

}  // namespace velmora
