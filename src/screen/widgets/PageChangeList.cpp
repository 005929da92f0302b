/*
 * Shows a list of images in one picture, turning on a timer or a swipe. Each turn goes through
 * `setTexture`, which marks the dot and fades the picture out; when that ends, `showCurrent` swaps
 * the image and fades it in. `install` must come first, as it supplies the picture, the images and
 * the dots.
 */
#include "screen/widgets/PageChangeList.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/input/Pointer.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/ResUtil.h"
#include "screen/View.h"

namespace velmora {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kFadedAlpha = 0.1f;
constexpr float kSwipe = 20;

}  // namespace

VELMORA_COMPONENT(PageChangeList);

void PageChangeList::install(Picture& texture, std::vector<std::string> images, CallbackOf<int> changeCallBack,
                             float changeDel) {
    _lastChangeTime = Time::realtime();
    _changeDel = changeDel;
    _images = std::move(images);
    _change = std::move(changeCallBack);
    _texture = texture;

    dots().destroyChildren();
    for (int index = 0; index < std::ssize(_images); ++index)
        addDot(index);
    if (!_images.empty()) setTexture(0);

    Grid& grid = dots().require<Grid>();
    grid.reposition();
    // Moves the row left by half its width, so 4 dots in cells of 30 start at -60.
    dots().setLocalPosition({-grid.cellWidth * float(_images.size()) / 2, dots().localPosition().y});
}

SceneObject& PageChangeList::dots() const {
    return findNamed(_texture->object(), "Container");
}

void PageChangeList::addDot(int index) {
    SceneObject& dot = findNamed(_texture->object(), "sprite_dian").clone(&dots());
    dot.setLocalScale(Vec3::all(1));
    // The template is hidden, so its copy has to be switched on.
    dot.setActive(true);
    // Choosing a dot passes its index to `_change`; this handler does not turn the picture itself.
    dot.require<Toggle>().whenChosen(bind(this, [this, index] { _change(index); }));
}

void PageChangeList::setTexture(int index) {
    const int count = int(_images.size());
    // `%` keeps the sign in C++, hence the added count: with 4 images, -1 becomes (-1 + 4) % 4 =
    // 3, and 4 becomes 0.
    _current = count > 0 ? (index % count + count) % count : index;
    // Every turn restarts the timer, so a picture reached by swiping also gets its full time.
    _lastChangeTime = Time::realtime();
    if (count == 0) return;
    dots().childAt(_current).require<Toggle>().setValue(true);
    TweenAlpha::begin(_texture->object(), kFadeSeconds, kFadedAlpha).onFinished =
        bind(this, &PageChangeList::showCurrent);
}

void PageChangeList::showCurrent() {
    // Reads `_current` when the fade ends, so a turn made during the fade shows the latest choice.
    if (_current < std::ssize(_images)) _texture->setImage(ResUtil::getOtherTexture(_images[std::size_t(_current)]));
    // Clearing the handler keeps the end of the fade-in from calling `showCurrent` again.
    TweenAlpha::begin(_texture->object(), kFadeSeconds, 1).onFinished.clear();
}

void PageChangeList::handlePress(bool isDown) {
    const Vec2 position = Pointer::instance().position();
    if (isDown) {
        _lastPosition = position;
    } else if (const float moved = position.x - _lastPosition.x; std::abs(moved) > kSwipe) {
        // A move to the right goes back: from x 100 to 130 is +30, beyond the limit of 20, so the
        // previous picture comes.
        setTexture(moved > 0 ? _current - 1 : _current + 1);
    }
}

void PageChangeList::onUpdate() {
    if (Time::realtime() - _lastChangeTime > _changeDel) setTexture(_current + 1);
}

}  // namespace velmora
