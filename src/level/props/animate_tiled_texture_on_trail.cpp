/*
 * Steps a material's texture window through the cells of a sheet. ChangeMaterial sets the window's
 * size and the material to move, Play restarts the sequence, and showCells asks showCell for one
 * offset per tick. The material must be set before the first Play, which is why onCreate does it.
 */
#include "level/props/animate_tiled_texture_on_trail.h"

namespace game {

COMPONENT(AnimateTiledTextureOnTrail,
          FIELDS(_columns, _rows, _scale, _offset, _buffer, _framesPerSecond, _playOnce, _disableUponCompletion,
                 _enableEvents, _playOnEnable, _newMaterialInstance),
          STATE(_index, _isPlaying), METHODS(Play));

void AnimateTiledTextureOnTrail::onCreate() {
    ChangeMaterial(object->get<Renderer>()->materials[0], _newMaterialInstance);
}

void AnimateTiledTextureOnTrail::onEnable() {
    if (_playOnEnable) Play();
}

void AnimateTiledTextureOnTrail::ChangeMaterial(Asset<Material> material, bool newInstance) {
    const auto renderer = object->get<Renderer>();
    renderer->setMaterial(material);
    _materialInstance = newInstance ? renderer->ownMaterial() : material;
    // The size is worked out only here, so a later change to the columns, rows, scale or buffer
    // needs another call. A 2 by 2 sheet with scale 1 and no buffer gives 0.5 by 0.5.
    _textureSize = Vec2{1 / (_columns * _scale.x), 1 / (_rows * _scale.y)} - _buffer;
    _materialInstance->tiling = _textureSize;
}

void AnimateTiledTextureOnTrail::Play() {
    if (_columns < 1 || _rows < 1) throwFault("a sprite sheet needs a column and a row");
    object->get<Renderer>()->setEnabled(true);
    // The first cell of row 1. On a single row this equals the cell count, and showCells wraps it
    // to 0.
    _index = _columns;
    restart(playing, showCells());
}

Sequence AnimateTiledTextureOnTrail::showCells() {
    _isPlaying = true;
    const int cellCount = _columns * _rows;
    // A 2 by 2 sheet plays 2, 3, 0, 1. Without _playOnce the loop does not end, so the callbacks
    // are not reached.
    for (int shown = 0; !_playOnce || shown < cellCount; ++shown) {
        _index %= cellCount;
        showCell(_index++);
        co_await seconds(1 / _framesPerSecond);
    }
    _isPlaying = false;
    _voidEventCallbackList();
    if (_disableUponCompletion) object->get<Renderer>()->setEnabled(false);
}

void AnimateTiledTextureOnTrail::showCell(int index) {
    const Vec2 cell{1.0f / _columns, 1.0f / _rows};
    // With three rows, row 1 starts at 2/3, row 2 at 1/3, and row 0 at 1, which repeat wraps to 0.
    const Vec2 corner{index % _columns * cell.x, repeat(1 - index / _columns * cell.y, 1)};
    // Half of the spare room centres a window that is smaller than its cell.
    const Vec2 fromBottom = corner + (cell - _textureSize) / 2 + _offset;
    _materialInstance->offset = {fromBottom.x, 1 - _textureSize.y - fromBottom.y};
}

bool AnimateTiledTextureOnTrail::hasEvents(const char* attempt) const {
    if (!_enableEvents)
        logWarning(fmt::format("AnimateTiledTextureOnTrail: You are attempting to {} a callback but the events of this "
                               "object are not enabled!",
                               attempt));
    return _enableEvents;
}

void AnimateTiledTextureOnTrail::RegisterCallback(Ref<Component> owner, std::function<void()> callback) {
    if (hasEvents("register")) _voidEventCallbackList.subscribe(owner, std::move(callback));
}

void AnimateTiledTextureOnTrail::UnRegisterCallback(Ref<Component> owner) {
    if (hasEvents("un-register")) _voidEventCallbackList.unsubscribe(owner);
}

} // namespace game
