#include "game.h"

#include "level/cameras/camera_follow.h"
#include "level/enemies/enemy_ai.h"
#include "level/screens/ui_button.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"

namespace game {

/// Offers its button only while the fighter has room: the attack would otherwise carry it into the arena's ends.
class Allow_Power_Punch : public Component {
public:
    Ref<SceneObject> Text; ///< The button's caption.

    void onStart() override {
        Player = findWithTag("Player");
        cam = Camera::main()->object->parent();
        const auto Colliders = findAllWithTag("areaRestrict");
        Start_Collider = Colliders.find([](Ref<SceneObject> wall) { return wall->name() == "START COLLIDER"; });
    }

    void onFrame() override {
        const bool offered = isAllowed();
        object->get<UIButton>()->setEnabled(offered);
        object->get<Image>()->setEnabled(offered);
        Text->setActive(offered);
    }

protected:
    virtual bool isAllowed() const {
        constexpr float roomToAreaEnd = 5, roomToStart = 6;
        const auto gapTo = [&](Ref<SceneObject> wall) { return std::abs(Player->position().x - wall->position().x); };
        return gapTo(cam->get<CameraFollow>()->CurrentAreaCollider->object) > roomToAreaEnd &&
               gapTo(Start_Collider) > roomToStart;
    }

private:
    Ref<SceneObject> Player;
    Ref<SceneObject> cam;
    Ref<SceneObject> Start_Collider;
};
COMPONENT(Allow_Power_Punch, FIELDS(Text));

/// The same, and only against one last enemy that is in view.
class ExtraPowerButtonHandler : public Allow_Power_Punch {
public:
    Ref<Renderer> mesh; ///< Not read: the enemy's own decides.

private:
    bool isAllowed() const override {
        const auto enemies = findAllWithTag("Enemy");
        if (enemies.size() != 1) return false;
        const auto enemy = enemies[0]->get<EnemyAI>();
        return !enemy->isDead && Allow_Power_Punch::isAllowed() && enemy->mesh->isVisible();
    }
};
COMPONENT(ExtraPowerButtonHandler, BASE(Allow_Power_Punch), FIELDS(mesh));

} // namespace game
