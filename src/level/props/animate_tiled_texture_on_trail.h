#pragma once

#include "game.h"
#include "platform/render/renderer.h"

namespace game {

/// Plays a sprite sheet on its renderer. Row 1 is the top one, where a play begins, and row 0 the bottom one.
class AnimateTiledTextureOnTrail : public Component {
public:
    int _columns = 2;
    int _rows = 2;
    Vec2 _scale = Vec2::one;
    Vec2 _offset; ///< With y up.
    Vec2 _buffer; ///< A margin inside each cell.
    float _framesPerSecond = 10;
    bool _playOnce = false;
    bool _disableUponCompletion = false;
    bool _enableEvents = false;
    bool _playOnEnable = true;
    bool _newMaterialInstance = false; ///< Otherwise all users of the material play along.

    int _index = 0; ///< The next cell.
    bool _isPlaying = false;

    void Play();
    void ChangeMaterial(Asset<Material> material, bool newInstance);
    /// For the end of a single play.
    void RegisterCallback(Ref<Component> owner, std::function<void()> callback);
    void UnRegisterCallback(Ref<Component> owner);

    void onCreate() override;
    void onEnable() override;

private:
    bool hasEvents(const char* attempt) const;
    Sequence showCells();
    void showCell(int index);

    Vec2 _textureSize;
    Asset<Material> _materialInstance;
    Signal<> _voidEventCallbackList;
    SequenceHandle playing;
};

} // namespace game
