#pragma once

#include "game.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

/// A rate button that offers more games instead once the player has declined to rate.
class rate_us_check : public Component {
public:
    Ref<Text> text;
    Ref<Image> icon; ///< Both optional.
    Ref<Image> SecondIcon;
    Asset<Texture> more_Games;
    Asset<Texture> SecondIconMoreGames;
    Asset<Texture> rate_us;

    void Do_Rate_Us_Things();
    void call_listner();

    void onEnable() override { Do_Rate_Us_Things(); }
    void onStart() override;
};

} // namespace game
