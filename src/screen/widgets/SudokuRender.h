#pragma once

#include "platform/widgets/controls/DragDropItem.h"

namespace velmora {

class Label;
class Sprite;

/// A cell of a number puzzle. A tile is dragged from the palette onto an empty cell of the board; a placed number is
/// dragged onto another cell to swap the two, or off the board to give its tile back.
class SudokuRender : public DragDropItem {
public:
    enum class State { None = 0, Given = 1, Tile = 2, Board = 3 };

    void Init();
    State state() const { return _state; }
    void setState(State state);
    /// 0 for none.
    int value() const;
    void setValue(int value);
    /// The flash of a number being placed.
    void CreateEff();

    /// On the board: the tile whose number it holds.
    Ref<SudokuRender> sawRender;

protected:
    void onCreate() override;
    bool canBeDragged() const override { return value() != 0; }
    void onDragDropStart() override;
    void onDragDropMove(Vec2 step) override;
    void onDragDropRelease(SceneObject* surface) override;

private:
    SudokuRender& source() const;
    void placeOn(SudokuRender& cell);
    void swapWith(SudokuRender& cell);
    void takeBack();
    void setUsed(bool used);

    State _state = State::None;
    Ref<Label> label_num;
    Ref<Sprite> sprite_bg;
};

}  // namespace velmora
