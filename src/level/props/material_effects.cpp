#include "game.h"

#include "platform/render/renderer.h"

namespace game {

/// Scrolls a texture with the game's time.
class UVScroller_C : public Component {
public:
    float scrollSpeed = 1;
    float MainoffsetX = 0, MainoffsetY = 0;
    bool UseCustomTex = false;
    std::string CustomTexName;

    void onFrame() override {
        const Vec2 offset = Vec2{MainoffsetX, MainoffsetY} * Clock::now() * scrollSpeed;
        object->get<Renderer>()->ownMaterial()->setTextureOffset(UseCustomTex ? CustomTexName : "_MainTex", offset);
    }
};
COMPONENT(UVScroller_C, FIELDS(scrollSpeed, MainoffsetX, MainoffsetY, UseCustomTex, CustomTexName));

/// Shifts the texture by one step's worth of its speed. The shift does not add up.
class New_UVScroller : public Component {
public:
    float speedx = 0, speedy = 0.5f;

    void onStep() override {
        object->get<Renderer>()->ownMaterial()->offset = Vec2{speedx, speedy} * Clock::stepTime();
    }
};
COMPONENT(New_UVScroller, FIELDS(speedx, speedy));

/// Scrolls a texture with the time for which it has been shown.
class timed_UVScroller : public Component {
public:
    int targetMaterialSlot = 0;
    float speedX = 0, speedY = 0.5f;
    float timeWentX = 0, timeWentY = 0;

    void onStart() override { myrender = object->get<Renderer>(); }
    void onFrame() override {
        timeWentX += Clock::frameTime() * speedX;
        timeWentY += Clock::frameTime() * speedY;
        myrender->ownMaterial()->offset = {timeWentX, timeWentY};
    }

private:
    Ref<Renderer> myrender;
};
COMPONENT(timed_UVScroller, FIELDS(targetMaterialSlot, speedX, speedY), STATE(timeWentX, timeWentY));

/// Pulses its material's brightness between 0.3 and 1.
class Blinking_Shader : public Component {
public:
    bool direction_is_positive = true;
    float brighet_speed = 15;
    float brightness = 0;

    void onStart() override { SKR = object->get<MeshRenderer>(); }
    void onFrame() override {
        brightness += (direction_is_positive ? 1 : -1) * brighet_speed * Clock::frameTime();
        SKR->ownMaterial()->setFloat("_Brightness", brightness);
        if (brightness > 0.3f && brightness < 1) return;
        direction_is_positive = brightness < 1;
        brightness = direction_is_positive ? 0.35f : 0.9f;
    }

private:
    Ref<MeshRenderer> SKR;
};
COMPONENT(Blinking_Shader, FIELDS(brighet_speed, brightness), STATE(direction_is_positive));

/// Tells an object which of its textures to wear.
class texture_no : public Component {
public:
    Ref<SceneObject> obj;

    void texture_is(int no) { obj->send("change_tex", no, Receiver::required); }
};
COMPONENT(texture_no, FIELDS(obj), METHODS(texture_is));

} // namespace game
