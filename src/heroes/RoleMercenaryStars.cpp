/*
 * Runs the panel that raises the star of a hero or of the player's own character, and draws the
 * star being earned as a figure of points and lines. open passes its subject to Init, which picks
 * the figure, lays it out and calls StarView. StarView also stores the price in ivo, and OnStar's
 * helpers check and quote it from there, so it must have run since the last change. After a
 * successful step the record is taken anew, then afterStep, MoveStar and FlyEff play the effect,
 * and FlyEff calls StarView again.
 */
#include "heroes/RoleMercenaryStars.h"

#include <algorithm>

#include "common/drops/ItemDropsView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/CT.h"
#include "heroes/AvatarPanelController.h"
#include "heroes/RoleMercenaryController.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteAnimation.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "player/records/Growth.h"
#include "player/records/UserHeroVO.h"
#include "player/records/UserRoleVO.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

/// Written by the painter of the figures' skies, so that points and lines lie on the pictures.
constexpr std::string_view kGeometry = "RoleMercenary/Constellations";
// An x and a y for each point, stored side by side.
constexpr int kFloatsPerFigure = RoleMercenaryStars::kPoints * 2;
// A star is earned in ten parts, so a fraction of 0.3 stands for three lit points.
constexpr int kTenths = 10;
// Cut from the keys of the growth table to get the attribute's name: "star_speed" becomes "speed",
// looked up as "atts.speed".
constexpr std::string_view kBonusPrefix = "star_";
// Name prefix of the animation frames for a burst on a single point; the next one is for a
// completed star.
constexpr const char* kPointBurst = "tx1_";
constexpr const char* kStarBurst = "tx2_";
/// What the hero screen redraws after a star-up.
constexpr int kStarPageOfHeroScreen = 4;

// Guards InitPosData. It is set on the first call even if the asset is not found, so the search
// and its log entry happen once.
bool figuresBuilt = false;

/// The points lit in the star being earned. The tenths come through single precision, where 2.3 has 0.29999995 of a
/// star, so they are rounded rather than cut.
int litPoints(float starFraction) {
    return std::clamp(roundToInt(starFraction * kTenths), 0, kTenths);
}

// Falls back on the id as text when the item has no config row.
std::string itemName(int id) {
    const Row<config_item> item = tables().itemDic.find(id);
    return item ? item->name() : std::to_string(id);
}

/// The shards that stand in for a hero's own, by "rank_element"; absent when the constant has none.
JsonData standInShards() {
    // A constant that is not there and one that does not parse both end in absent data, and
    // heroCosts then lists the hero's own shards alone.
    const std::optional<std::string> recipes = tables().findConstant("normalCompose");
    if (!recipes) return {};
    try {
        return JsonMapper::ToObject(*recipes)["patch"];
    } catch (const Error&) {
        log::warning("The constant normalCompose is no JSON");
        return {};
    }
}

}  // namespace

VELMORA_COMPONENT(RoleMercenaryStars);

// The old panel is closed before _this is pointed at the new one, so two are not open at once.
RoleMercenaryStars& RoleMercenaryStars::open(const Subject& subject) {
    closePanel();
    RoleMercenaryStars& panel = openScreen<RoleMercenaryStars>(kTemplate);
    _this = panel;
    panel.Init(subject);
    return panel;
}

void RoleMercenaryStars::closePanel() {
    closeScreen(_this);
}

bool RoleMercenaryStars::isShowing() {
    return isOpen(_this);
}

// After this exactly one of _hero_vo and _userRoleVO is set, and the other methods test _hero_vo
// to tell which case they are in. A null subject throws before the drawing starts.
void RoleMercenaryStars::Init(const Subject& subject) {
    wayOut("btn_close", &RoleMercenaryStars::OnClose);
    _hero_vo = nullptr;
    _userRoleVO = nullptr;
    if (const auto* hero = std::get_if<std::shared_ptr<UserHeroVO>>(&subject)) {
        _hero_vo = *hero;
        if (!_hero_vo) throw NullError("The star-up panel was given no hero");
        constellation = _hero_vo->requiredConfig().constellation;
    } else {
        _userRoleVO = std::get<std::shared_ptr<UserRoleVO>>(subject);
        if (!_userRoleVO) throw NullError("The star-up panel was given no character");
        // The character's figure follows the month of the time stamp in the profile: a stamp in
        // July gives figure 7.
        constellation = TimeFormatUtil::StampToDateTime(std::to_string(UserModel::instance().profile().ct)).month();
    }
    // The figure is used minus one as an index into the geometry, so it has to lie in 1 to
    // kFigures; a 0 in the config becomes 1.
    constellation = std::clamp(constellation, 1, kFigures);

    onClick("btn_star", &RoleMercenaryStars::OnStar);
    caption("btn_star").setText(lan("UI_role_mercenary_page_4"));
    showSubject();

    // The burst hides its own object when it has played through; FlyEff shows it again for the
    // next one.
    component<SpriteAnimation>("finish_fly_eff").onFinished = bind(this, [this] { hide("finish_fly_eff"); });
    const std::string sky = fmt::format("12xstars/{}", constellation);
    picture("star_bg_1").setImage(ResUtil::getUITexture(sky));
    picture("star_bg_2").setImage(ResUtil::getUITexture(sky + "_2"));

    // The order matters: the geometry is read, then points and lines are placed with the lines
    // switched off, and StarView last turns on those that are earned.
    InitPosData();
    InitLineAndLightStars();
    StarView();
}

void RoleMercenaryStars::showSubject() {
    if (_hero_vo) {
        const config_hero& row = _hero_vo->requiredConfig();
        picture("a/c").setImage(ResUtil::getIconTexture(fmt::format("HeroIcon/{0}_c", row.id)));
        sprite("a/sprite_x").setSprite(fmt::format("iconx_{}", row.rank));
        show("a/sprite_x");
        label("a/label_name").setText(row.name());
    } else {
        // The picture's number joins class and sex: class 3 with sex 1 gives 103, with sex 0 just
        // 3.
        const int portrait = _userRoleVO->getRoleClass() + 100 * _userRoleVO->sex;
        picture("a/c").setImage(ResUtil::getIconTexture(fmt::format("HeroIcon/{0}", portrait)));
        hide("a/sprite_x");
        label("a/label_name").setText(_userRoleVO->name);
    }
}

double RoleMercenaryStars::star() const {
    return _hero_vo ? _hero_vo->star : _userRoleVO->star;
}

float RoleMercenaryStars::starFloat() const {
    return growth::starFraction(star());
}

int RoleMercenaryStars::starInt() const {
    return growth::wholeStars(star());
}

// A hero brings the growth table of its own config row, while the character's comes from one
// config that needs no instance.
JsonData RoleMercenaryStars::growth() const {
    return _hero_vo ? _hero_vo->requiredConfig().growth_Json() : UserRoleVO::config()->growth_Json();
}

// Redraws everything that depends on the star: price, bar, bonus text, points, lines and big
// stars. It has one branch for the top star, where nothing is left to buy, and one for the rest.
void RoleMercenaryStars::StarView() {
    // Narrowed to float just as in OnStar, so the two agree on when the top is reached.
    const float s = static_cast<float>(star());
    SceneObject& points = object("stars_root");
    SceneObject& bigStars = object("Grid_stars");

    if (s >= kTopStar) {
        label("label_process_p1").setText("");
        label("a/label_count").setText("");
        label("a/label_desc").setText("");
        hide("label_bonus_head");
        slider("jindutiao_p1").setValue(1);
        button("btn_star").setInteractable(false);
        for (SceneObject* point : points.children()) {
            setTwinkle(*point, false);
            point->setActive(true);
        }
        // showLines lights the groups below its argument minus one, so 11 turns on groups 0 to 9.
        showLines(kTenths + 1);
        for (int i = 0; i < kBigStars; ++i)
            bigStars.childAt(i).require<Sprite>().setColor(Color::white());
        return;
    }

    const JsonData table = growth();
    const int needed = UserHeroVO::GetStarNeedCount(table, s);
    // Kept as a member because heroCosts, OnStarRole and the drop hints work from it later.
    ivo.type = ItemType::item;
    ivo.id = table["chipId"].toInt();
    ivo.count = needed;
    ivo.total = UserModel::instance().GetItemsCount(ivo.id);

    label("label_process_p1").setText(fmt::format("[b]{}/{}", ivo.total, needed));
    // A step that the table lacks needs nothing, and must not divide by it.
    slider("jindutiao_p1").setValue(needed > 0 ? std::min(1.f, float(ivo.total) / float(needed)) : 1.f);
    label("a/label_count").setText(lan("UI_need_items_count", itemName(ivo.id), needed));
    // Undoes the switching off in the branch for the top star.
    button("btn_star").setInteractable(true);

    const int lit = litPoints(starFloat());
    const std::string bonus = GetStarDesc(s, table);
    label("a/label_desc").setText(bonus);
    show("label_bonus_head", !bonus.empty());

    // Points below lit shine steadily, the one at lit twinkles as the next to earn, and later ones
    // are hidden. At star 2.3, lit is 3: points 0 to 2 are steady and point 3 twinkles.
    for (int i = 0; i < points.childCount(); ++i) {
        SceneObject& point = points.childAt(i);
        setTwinkle(point, i == lit);
        point.setActive(i <= lit);
    }
    showLines(lit);
    for (int i = 0; i < kBigStars; ++i)
        bigStars.childAt(i).require<Sprite>().setColor(i < starInt() ? Color::white() : Color::black());
}

// The alpha is restored after the tween is stopped, or the point would keep whatever faded value
// the twinkle had reached.
void RoleMercenaryStars::setTwinkle(SceneObject& point, bool on) const {
    point.require<TweenAlpha>().setEnabled(on);
    if (!on) point.require<Widget>().setAlpha(1);
}

// Turns on the groups of lines between lit points: with 3 lit, groups 0 and 1. The line objects
// form one flat list that is used up group by group, so with groups of 1 and 2 segments, child 0
// belongs to the first and children 1 and 2 to the second. InitLineAndLightStars places them in
// the same order, and the two must stay in step.
void RoleMercenaryStars::showLines(int lit) {
    const auto& all = _lines_pos;
    const int figure = constellation - 1;
    const std::vector<Group> none;
    // Without geometry the list is empty, and the loop at the end hides the lines.
    const std::vector<Group>& groups = figure < std::ssize(all) ? all[std::size_t(figure)] : none;
    SceneObject& lines = object("stars_line");
    int child = 0;
    for (int g = 0; g < std::ssize(groups); ++g) {
        for (std::size_t segment = 0; segment < groups[std::size_t(g)].size() && child < lines.childCount(); ++segment)
            lines.childAt(child++).setActive(g < lit - 1);
    }
    // Line objects that this figure does not need stay hidden.
    while (child < lines.childCount())
        lines.childAt(child++).setActive(false);
}

// Looks up the growth row for this star and words its bonus. No row gives an empty text, on which
// StarView hides the heading too.
std::string RoleMercenaryStars::GetStarDesc(float star, const JsonData& growth) {
    const JsonData row = growth[growth::starKey(star)];
    if (row.isAbsent()) return "";
    std::string text;
    for (const auto& [key, value] : row.members()) {
        if (key == "num") continue;
        const std::string attribute = text::replaceAll(key, kBonusPrefix, "");
        const std::string name = lan("atts." + attribute);
        // Speed is added as a plain number with one decimal, other attributes as a percentage:
        // 0.05 reads as 5.0 per cent.
        const bool isSpeed = text::contains(text::toLower(attribute), "speed");
        text = CT::FrTxtReplace(formatText(isSpeed ? "{1} + {0:N1}" : "{1} + {0:P1}", value.toDouble(), name));
    }
    return text;
}

void RoleMercenaryStars::OnStar() {
    // Checked here as well as through the disabled button, since OnStar is also registered as a
    // method in describe.
    if (static_cast<float>(star()) >= kTopStar) return;
    _hero_vo ? OnStarHero() : OnStarRole();
}

// Lists what the step will take, in order: the hero's own shards, those of its rank and element,
// then the universal ones. Say 50 are needed and 30 are held: short1 is 20; with 12 of the second
// kind short2 is 8, and the list reads 30, 12, 8. With fewer than 8 universal shards the result is
// nullopt.
std::optional<std::string> RoleMercenaryStars::heroCosts() const {
    std::string list = formatText(" {0} x{1}", itemName(ivo.id), std::min(ivo.total, ivo.count));
    if (ivo.total >= ivo.count) return list;

    const config_hero& row = _hero_vo->requiredConfig();
    // The key is rank and element joined by an underscore, so rank 3 with attrType 2 looks up
    // "3_2".
    const JsonData patch = standInShards()[fmt::format("{}_{}", row.rank, row.attrType)];
    if (patch.isAbsent()) return list;

    UserModel& store = UserModel::instance();
    const int first = patch["produceId"].toInt();
    const int held2 = store.GetItemsCount(first), short1 = ivo.count - ivo.total;
    // Quotes what is really taken from this kind: no more than is held and no more than is still
    // short.
    list += formatText(",\n{0} x{1}", itemName(first), std::min(held2, short1));
    if (held2 >= short1) return list;

    const int held3 = store.GetItemsCount(kUniversalShard), short2 = short1 - held2;
    list += formatText(",\n{0} x{1}.", itemName(kUniversalShard), std::min(held3, short2));
    if (held3 < short2) return std::nullopt;
    return list;
}

// Asks before it spends. If even the other kinds of shard do not cover the step, the player is
// shown where to find the hero's own instead.
void RoleMercenaryStars::OnStarHero() {
    const std::optional<std::string> costs = heroCosts();
    if (!costs) return ItemDropsView::ShowDrops(ivo);

    // The sentence has places for a name and a count. The costs already carry their counts, so the
    // second place is cut out.
    const std::string message = formatText(text::replaceAll(lan("UI_need_items_count"), "x{1}", ""), *costs);
    MessageBox::showMessage(message, MessageBox::kOk,
                            bind(this,
                                 [this] {
                                     // The type is kept for the reply, which looks the hero up
                                     // again so that the effect and the redraw work from the
                                     // record after the step.
                                     const int type = _hero_vo->heroType;
                                     RoleMercenaryModel::instance().AddStar(
                                         type, bind(this, [this, type] {
                                             _hero_vo = RoleMercenaryModel::instance().hero(type);
                                             afterStep();
                                         }));
                                 }),
                            MessageBox::kCancel, MessageBox::kUsualDepth);
}

// The character's step has no other shards to fall back on: with too few, the drop hints open. It
// also starts without a question, unlike a hero's.
void RoleMercenaryStars::OnStarRole() {
    if (ivo.total < ivo.count) return ItemDropsView::ShowDrops(ivo);
    UserModel::instance().AddStar(bind(this, [this] {
        MessageText::AddMessageText(lan("UI_get_something_6"), 0, 0);
        // Taken again from the model, so that afterStep sees the new star.
        _userRoleVO = UserModel::instance().userRoles.at(0);
        afterStep();
    }));
}

void RoleMercenaryStars::afterStep() {
    // No fraction left means that the step completed a star: 2.9 to 3 sets this, 2.2 to 2.3 does
    // not.
    _isStarIntChange = starFloat() == 0;
    MoveStar();
}

// Plays one of two effects: a burst on the point just lit, or, when a star is complete, a flight
// of the points into the big star with a burst at the end.
void RoleMercenaryStars::MoveStar() {
    SceneObject& burst = object("finish_fly_eff");
    SceneObject& flights = object("ani_root");
    if (!_isStarIntChange) {
        const int r = litPoints(starFloat());
        // The newest point is one below the lit count: at star 2.3, r is 3 and the point is child
        // 2. The clamp keeps the index inside the figure.
        SceneObject& point = object("stars_root").childAt(std::clamp(r - 1, 0, kPoints - 1));
        // The burst is placed in the coordinates of Grid_stars; the other branch can therefore use
        // a big star's local position as it is.
        burst.setLocalPosition(object("Grid_stars").worldToLocal(point.worldPosition()));
        return FlyEff(kPointBurst);
    }

    // Star 3 has just completed the third big star, child 2.
    const int completed = std::clamp(starInt(), 1, kBigStars);
    SceneObject& bigStar = object("Grid_stars").childAt(completed - 1);
    burst.setLocalPosition(bigStar.localPosition());
    const Vec3 target = flights.worldToLocal(bigStar.worldPosition());
    const std::vector<SceneObject*> points = object("stars_root").children();
    for (std::size_t i = 0; i < points.size(); ++i) {
        SceneObject& clone = points[i]->clone(&flights);
        // Copied between two parents without conversion, so stars_root and ani_root must line up
        // for the flight to start on the points.
        clone.setLocalPosition(points[i]->localPosition());
        setTwinkle(clone, false);
        clone.setActive(true);
        // The burst waits for the last clone, so it plays once and not for each point.
        const bool isLast = i + 1 == points.size();
        // The clones are the panel's, so the flight ends with it.
        TweenPosition::begin(clone, kFlightSeconds, target).onFinished.add(bind(this, [this, &clone, isLast] {
            clone.destroy();
            if (isLast) FlyEff(kStarBurst);
        }));
    }
}

// Starts the burst and only now redraws the panel, so the new point or star lights up together
// with the effect and not when the reply comes in. The hero screen or the avatar panel behind is
// refreshed last.
void RoleMercenaryStars::FlyEff(const std::string& prefix) {
    auto& burst = component<SpriteAnimation>("finish_fly_eff");
    burst.setNamePrefix(prefix);
    // Follows the change of prefix, since the other set of frames may have another size.
    burst.object().require<Widget>().useNaturalSize();
    show("finish_fly_eff");
    burst.restart();
    StarView();
    if (_hero_vo)
        RoleMercenaryController::instance().UpdateView(kStarPageOfHeroScreen);
    else
        AvatarPanelController::instance().RefreshRoleInfo(0);
}

void RoleMercenaryStars::OnClose() {
    closePanel();
}

// Reads the figures from their JSON asset into one flat list of coordinates and one list of line
// groups per figure. If the asset is missing both stay as they were, and the layout code copes
// with empty lists.
void RoleMercenaryStars::InitPosData() {
    if (std::exchange(figuresBuilt, true)) return;
    const auto file = ResUtil::getTextAsset(kGeometry);
    if (!file) return log::missing("star figures", kGeometry);

    const JsonData figuresJson = JsonMapper::ToObject(file->text);
    // Filled with zeros, so a figure that lists fewer points than kPoints leaves the remaining
    // ones at the origin.
    _stars_pos.assign(std::size_t(kFigures * kFloatsPerFigure), 0);
    _lines_pos.assign(std::size_t(kFigures), {});
    for (int c = 1; c <= kFigures; ++c) {
        const JsonData figure = figuresJson[std::to_string(c)];
        for (int k = 0; k < kPoints && k < figure["points"].Count(); ++k) {
            // Figures are numbered from 1 and points from 0: point 3 of figure 2 has its x at
            // kFloatsPerFigure + 6 and its y right after.
            const std::size_t at = std::size_t((c - 1) * kFloatsPerFigure + 2 * k);
            _stars_pos[at] = figure["points"][k][0].toFloat();
            _stars_pos[at + 1] = figure["points"][k][1].toFloat();
        }
        for (const JsonData& groupJson : figure["groups"].elements()) {
            Group& group = _lines_pos[std::size_t(c - 1)].emplace_back();
            // Each line is four numbers, which fill a Segment in the order of its fields.
            for (const JsonData& line : groupJson.elements())
                group.push_back({line[0].toFloat(), line[1].toFloat(), line[2].toFloat(), line[3].toFloat()});
        }
    }
}

// Puts the points and lines of the chosen figure in place. The lines are left switched off for
// StarView to light.
void RoleMercenaryStars::InitLineAndLightStars() {
    const std::vector<float>& points = _stars_pos;
    // With no geometry read, the objects stay where the template has them, and the index into
    // _lines_pos below is not reached.
    if (points.empty()) return;
    SceneObject& root = object("stars_root");
    for (int k = 0; k < root.childCount() && k < kPoints; ++k) {
        const std::size_t at = std::size_t((constellation - 1) * kFloatsPerFigure + 2 * k);
        root.childAt(k).setLocalPosition({points[at], points[at + 1], 0});
    }
    SceneObject& lines = object("stars_line");
    int child = 0;
    for (const Group& group : _lines_pos[std::size_t(constellation - 1)]) {
        for (const Segment& segment : group) {
            // Segments beyond the line objects in the scene are not drawn.
            if (child == lines.childCount()) return;
            SceneObject& line = lines.childAt(child++);
            line.setActive(false);
            line.setLocalPosition({segment.x, segment.y, 0});
            line.setLocalRotation({0, 0, segment.angle});
            line.require<Widget>().setWidth(segment.length);
        }
    }
}

// Lights the figure for starTestFloat in place of the subject's star, so a state can be viewed
// without earning it: 2.3 shows points 0 to 3. The price and the texts are untouched.
void RoleMercenaryStars::InitLineAndLight() {
    const int lit = roundToInt((starTestFloat - std::floor(starTestFloat)) * kTenths);
    SceneObject& points = object("stars_root");
    for (int i = 0; i < points.childCount(); ++i)
        points.childAt(i).setActive(i <= lit);
    showLines(lit);
}

// Logs where the points stand now, as x and y pairs with one decimal, which makes it possible to
// read off positions after moving them in the scene.
void RoleMercenaryStars::PrintXY4() const {
    std::vector<std::string> numbers;
    for (const SceneObject* point : object("stars_root").children())
        numbers.push_back(fmt::format("{:.1f}, {:.1f}", point->localPosition().x, point->localPosition().y));
    log::warning("{}", text::join(numbers, ", "));
}

// Logs the position and rotation of the lines, bracketed by group. It walks the objects in the
// same flat order as showLines, so the groups come out as they were read; the lengths are not
// printed.
void RoleMercenaryStars::PrintXY56() const {
    const SceneObject& lines = object("stars_line");
    std::vector<std::string> groups;
    int child = 0;
    for (const Group& group : _lines_pos.at(std::size_t(constellation - 1))) {
        std::vector<std::string> numbers;
        for (std::size_t segment = 0; segment < group.size() && child < lines.childCount(); ++segment) {
            const SceneObject& line = lines.childAt(child++);
            numbers.push_back(fmt::format("{:.1f}, {:.1f}, {:.2f}", line.localPosition().x, line.localPosition().y,
                                          line.localRotation().z));
        }
        groups.push_back("[" + text::join(numbers, ", ") + "]");
    }
    log::warning("{}", text::join(groups, ",\n"));
}

// Registers the fields and methods by name. starTestFloat is listed apart, as a setting, and
// serves InitLineAndLight alone.
void RoleMercenaryStars::describe(Members<RoleMercenaryStars>& members) {
    members.inherit<Component>();
    VELMORA_FIELDS(members, constellation, _isStarIntChange, ivo);
    VELMORA_SETTINGS(members, starTestFloat);
    VELMORA_METHODS(members, StarView, OnStar, OnClose, MoveStar, FlyEff, InitLineAndLight, PrintXY4, PrintXY56);
}

}  // namespace velmora
