/*
 * Implements the cells and tiles of a number puzzle and the drags between them. The drag hooks run
 * on the dragged item, while `srcItem` leads back to the one it came from, so a drop changes
 * `source()` and the cell beneath. A cell's number lives in its label's text, and `sawRender`
 * links a filled board cell to its palette tile so that the tile can be given back.
 */
#include "screen/widgets/SudokuRender.h"

#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteAnimation.h"
#include "platform/widgets/controls/DragScrollView.h"
#include "platform/widgets/input/Pointer.h"
#include "screen/View.h"

namespace velmora {
namespace {

constexpr std::string_view kFilled = "Sudoku/ditu01", kEmpty = "Sudoku/ditu02";
constexpr std::string_view kGiven = "Sudoku/ditu03", kUsed = "Sudoku/ditu04";
constexpr int kEffectDepth = 6;
constexpr float kEffectFramesPerSecond = 9;

}  // namespace

VELMORA_COMPONENT(SudokuRender);

void SudokuRender::onCreate() {
    DragDropItem::onCreate();
    Init();
}

void SudokuRender::Init() {
    label_num = findNamed(object(), "Label").require<Label>();
    sprite_bg = object().require<Sprite>();
}

void SudokuRender::setState(State state) {
    _state = state;
    sprite_bg->setSprite(state == State::Given ? kGiven : state == State::Board ? kEmpty : kFilled);
    auto* scroller = object().get<DragScrollView>();
    // A given number is fixed: its scroller is removed and the component disabled.
    if (state == State::Given) {
        if (scroller) scroller->remove();
        setEnabled(false);
        return;
    }
    // On the board a drag should move the number, so scrolling is off; a palette tile keeps its
    // scroller.
    if (scroller && state == State::Board) scroller->setEnabled(false);
    cloneOnDrag = true;
}

int SudokuRender::value() const {
    return label_num->text().empty() ? 0 : parseInt(label_num->text());
}

void SudokuRender::setValue(int value) {
    label_num->setText(value == 0 ? "" : std::to_string(value));
    sprite_bg->setSprite(value == 0 ? kEmpty : kFilled);
}

void SudokuRender::CreateEff() {
    SceneObject& effect = SceneObject::create("effect", &object());
    auto& sprite = effect.add<Sprite>();
    sprite.setSprite("Sudoku/tx_01");
    sprite.setDepth(kEffectDepth);

    auto& animation = effect.add<SpriteAnimation>();
    animation.setNamePrefix("Sudoku/tx_");
    animation.framesPerSecond = kEffectFramesPerSecond;
    animation.loop = false;
    // The effect plays once and then destroys its own object.
    animation.onFinished = bind(&effect, &SceneObject::destroy);
}

SudokuRender& SudokuRender::source() const {
    return srcItem->object().require<SudokuRender>();
}

void SudokuRender::onDragDropStart() {
    // The dragged item takes on its source's state, which `onDragDropRelease` uses to choose
    // between placing, swapping and taking back.
    if (srcItem) _state = source()._state;
}

void SudokuRender::onDragDropMove(Vec2) {
    object().setWorldPosition(Pointer::instance().position());
}

void SudokuRender::onDragDropRelease(SceneObject* surface) {
    // A drop over nothing changes nothing; a number is only taken back when some object other than
    // a board cell is hit.
    if (!srcItem || !surface) return;
    SudokuRender* cell = surface->get<SudokuRender>();
    const bool isOnBoard = cell && cell->_state == State::Board;
    // A tile goes only onto an empty cell, so it never replaces a number.
    if (_state == State::Tile && isOnBoard && cell->value() == 0) source().placeOn(*cell);
    if (_state == State::Board) isOnBoard ? source().swapWith(*cell) : source().takeBack();
}

void SudokuRender::placeOn(SudokuRender& cell) {
    cell.setValue(value());
    cell.CreateEff();
    // `this` is the palette tile here, not the dragged copy, because the call is made on
    // `source()`.
    cell.sawRender = this;
    setUsed(true);
}

void SudokuRender::swapWith(SudokuRender& cell) {
    const int moved = value();
    // An empty target is swapped like any other: moving 5 onto it leaves 0 here and 5 there. The
    // tile links move along with the numbers, and only the cell that is not empty flashes.
    setValue(cell.value());
    cell.setValue(moved);
    std::swap(sawRender, cell.sawRender);
    for (SudokuRender* changed : {this, &cell})
        if (changed->value() != 0) changed->CreateEff();
}

void SudokuRender::takeBack() {
    setValue(0);
    if (sawRender) sawRender->setUsed(false);
}

void SudokuRender::setUsed(bool used) {
    sprite_bg->setSprite(used ? kUsed : kFilled);
    // Hides the label but keeps its text, so a used tile still has its number when it is given
    // back.
    label_num->object().setActive(!used);
    setEnabled(!used);
}

}  // namespace velmora
