/*
 * Routes the login's result: an existing player goes straight to loading, a new one goes through
 * the slideshow, a show fight and then the creation form. Each stage starts the next through a
 * callback. On the form, toggles and pagers write into the shared CreateModel::createRole, and
 * their changes ask for a new preview. Create checks the name and sends the role, and a successful
 * reply leads to loading the player.
 */
#include "login/creation/CreateVL.h"

#include "battle/scene/service/SpecialFight.h"
#include "common/figures/RoleCreate.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/util/RandomUtil.h"
#include "login/PreLoaderController.h"
#include "login/creation/CreateController.h"
#include "login/creation/CreateModel.h"
#include "login/creation/Milestones.h"
#include "login/creation/PianTouController.h"
#include "platform/engine/DisplayRandom.h"
#include "platform/host/Device.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/records/UserRoleVO.h"
#include "screen/SoundManager.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/widgets/ChangePage.h"

namespace velmora {
namespace {

/// The weapon that a character starts with decides its first clothes.
struct Outfit {
    int weapon, top, low;
};
// Button n uses entry n - 1, so button 2 gives weapon 20001 with clothes 50002 and 60002. The
// first entry also supplies the weapon shown in the preview.
constexpr std::array kOutfits{Outfit{10001, 50001, 60001}, Outfit{20001, 50002, 60002}, Outfit{30001, 50003, 60003}};

/// Types of `config_equip` rows.
constexpr int kSkin = 1, kHair = 2, kFace = 3;
// Rows with this sex are offered to male and female characters alike.
constexpr int kEitherSex = 0;
constexpr float kSlideshowDelay = 1.8f;
/// Long enough for a hand that hurried through the show's lines to stop before the form takes its taps.
constexpr float kFormEntrance = 0.6f;
constexpr Vec2 kFormRise{0, -24};
constexpr Color kNotChosen{0.5f, 0.5f, 0.5f};

// Valid only once showForm has made the role; before that there may be nothing to dereference.
UserRoleVO& newRole() {
    return *CreateModel::instance().createRole;
}

// This closes the creation screen, so callers do nothing with the view afterwards.
void loadPlayer() {
    CreateController::instance().hideCreate();
    PreLoaderController::instance().loadUserInfo();
}

}  // namespace

void CreateVL::init(int state) {
    _state = state;
    SoundManager::Instance().playMusic("sound/bg_login", 1);
    // With three outfits the arguments are 1 and 4, the upper bound being excluded, which leaves
    // button numbers 1 to 3.
    _random_weapon = displayRandom::range(1, int(kOutfits.size()) + 1);
    EnterGame();
}

void CreateVL::EnterGame() {
    if (_state == Response::kSuccess) return loadPlayer();
    // Any state other than success or new player ends here, and the screen stays without a form.
    if (_state != Response::kNewPlayer) return;
    reportMilestone(PlatformInterface::TRACK_STAR_CURTAIN);
    after(kSlideshowDelay, [this] { PianTouController::instance().showPianTou(bind(this, &CreateVL::playShowFight)); });
}

void CreateVL::playShowFight() {
    reportMilestone(PlatformInterface::TRACK_END_CURTAIN);
    // The view is hidden, not closed, because showForm is called on it after the fight.
    object().setActive(false);
    SpecialFight::startSpecialFight(bind(this, &CreateVL::showForm));
}

void CreateVL::showForm() {
    SpecialFight::destorySpeicalFight();
    object().setActive(true);
    SoundManager::Instance().playMusic("sound/bg_login", 1);
    SelfAnalyze::trackEvent("finishSpecialFight", "flow");
    // The role has to exist before BtnHandler, whose toggles and random name use it.
    CreateModel::instance().createRole = std::make_shared<UserRoleVO>();
    BtnHandler();
}

void CreateVL::BtnHandler() {
    show("create_user");
    show("bg_book");
    startRoutine(appear());
    LaZhu(true);
    offer("btn_boy", bind(this, &CreateVL::SelectFeature));
    offer("btn_girl", bind(this, &CreateVL::SelectFeature));
    // Both toggles are wired first, so that switching this one on can reach SelectFeature and fill
    // the pagers and weapons.
    toggle("btn_girl").setValue(true);

    const std::string& name = input("Label_name").value();
    // A name the player typed is kept; only an empty field or the prompt text is replaced. This
    // follows the choice of sex, since the random name depends on it.
    if (name.empty() || name == lan("UI_input_name")) RandomName();
    onClick("btn_rand", &CreateVL::RandomName);
    onClick("btn_ok", &CreateVL::Create);
}

Routine CreateVL::appear() {
    SceneObject& form = object("create_user");
    show("shield");
    widget("create_user").setAlpha(0);
    form.setLocalPosition(kFormRise);
    TweenAlpha::begin(form, kFormEntrance, 1);
    TweenPosition::begin(form, kFormEntrance, Vec3()).ease = Ease::Out;
    // The wait lasts as long as both tweens, so the shield goes when the form has arrived.
    co_await seconds(kFormEntrance);
    hide("shield");
}

void CreateVL::LaZhu(bool loop) {
    show("lzxh", loop);
    show("lzc", !loop);
    if (!loop) component<TweenAlpha>("lzc").restart();
}

void CreateVL::offer(std::string_view toggleName, Callback whenChosen) {
    Widget& face = widget(toggleName);
    // The handler below only hears of changes, so the colour for the present state is set here.
    face.setColor(toggle(toggleName).value() ? Color::white() : kNotChosen);
    toggle(toggleName).onChange = bind(this, [&face, whenChosen](bool isOn) {
        face.setColor(isOn ? Color::white() : kNotChosen);
        if (isOn) whenChosen();
    });
}

void CreateVL::SelectFeature() {
    const int sex = toggle("btn_boy").value() ? CreateModel::kMale : CreateModel::kFemale;
    // The new sex is stored and compared with the old one in one step. Choosing the same sex again
    // returns early and keeps the features already picked.
    if (std::exchange(newRole().sex, sex) == sex) return;
    RoleCreate::clearStand(object("role_pos"));
    for (const int type : {kSkin, kHair, kFace})
        offerFeatures(type);
    for (int number = 1; number <= int(kOutfits.size()); ++number)
        offerWeapon(number);
}

void CreateVL::offerFeatures(int type) {
    std::vector<Row<config_equip>> choices;
    // For a female character (2) this takes rows of the type whose sex is 2 or 0.
    for (const Row<config_equip>& row : tables().equipDic.rows())
        if (row->type == type && (row->sex == newRole().sex || row->sex == kEitherSex)) choices.push_back(row);
    // With nothing to offer, the pager and the role's current value are left untouched.
    if (choices.empty()) return;

    auto& pager = object(fmt::format("Sprite_{}", type)).getOrAdd<ChangePage>();
    pager.Init(true);
    // The handler is attached before the random page is set, so that this first pick is also
    // written into the role.
    pager.OnChange = bind(this, &CreateVL::ChangeFeature);
    pager.setData(choices);
    pager.setCurrIndex(RandomUtil::rand(int(choices.size())));
}

void CreateVL::offerWeapon(int number) {
    const std::string name = fmt::format("btn_weapon_{}", number);
    label(name + "/label_type").setText(lan("UI_create_role_cloth", number));
    offer(name, [this, outfit = kOutfits.at(std::size_t(number - 1))] {
        newRole().equipWeapon = outfit.weapon;
        newRole().equipTop = outfit.top;
        newRole().equipLow = outfit.low;
        ChangeSkin();
    });
    // The random choice is made once. Later calls, after a change of sex, find 0, which matches no
    // button, and so leave the player's weapon alone.
    if (number != _random_weapon) return;
    _random_weapon = 0;
    toggle(name).setValue(true);
}

void CreateVL::ChangeFeature(ChangePage& pager) {
    // The row's own type picks the field that receives its id: 1 the skin, 2 the hair, anything
    // else the face.
    const auto row = pager.currData().as<Row<config_equip>>();
    pager.label("label").setText(row->name());
    (row->type == kSkin ? newRole().skin : row->type == kHair ? newRole().hair : newRole().face) = row->id;
    ChangeSkin();
}

void CreateVL::ChangeSkin() {
    // A preview still waiting for its frames is dropped, so a burst of changes builds one figure
    // instead of several.
    preview_.stop();
    preview_ = startRoutine(createrole());
}

Routine CreateVL::createrole() {
    // One change of sex turns every pager, so wait for them all.
    co_await nextFrame();
    co_await nextFrame();
    SceneObject& stand = object("role_pos");
    RoleCreate::clearStand(stand);
    UserRoleVO& role = newRole();
    // Until skin, hair, face and weapon are all chosen, the stand stays empty.
    if (role.skin == 0 || role.hair == 0 || role.face == 0 || role.equipWeapon == 0) co_return;
    // The preview always holds the first weapon.
    const int chosen = std::exchange(role.equipWeapon, kOutfits.front().weapon);
    RoleCreate::createRole(role, &stand);
    // The chosen weapon is put back because createUser sends it. The clothes were not swapped, so
    // the preview shows those of the chosen outfit.
    role.equipWeapon = chosen;
}

void CreateVL::RandomName() {
    input("Label_name").setValue(CreateModel::RandomName(newRole().sex));
}

void CreateVL::Create() {
    const std::string& name = input("Label_name").value();
    if (const auto word = Lan::instance().checkHaveSensitiveWord(name)) {
        // The arguments are used in reverse: the warning text comes first, then the offending word
        // in red.
        MessageBox::showMessage(fmt::format("{1}[ff0000]{0}[-]", *word, lan("UI_input_warn")), MessageBox::kOk);
        return;
    }
    reportMilestone(PlatformInterface::TRACK_CREATE_ROLE);
    CreateModel::instance().createUser(Device::instance().uniqueIdentifier(), Lan::instance().sensitiveFilter(name),
                                       bind(this, [](const Response& reply) {
                                           // After a refusal the form stays open, so the player
                                           // can try again.
                                           if (reply.isSuccess()) loadPlayer();
                                       }));
}

}  // namespace velmora
