// Ways of bringing the newest level's button into view.

#include "frontend/selection/level_selection_locking.h"
#include "platform/physics/physics_2d.h"
#include "platform/storage/preferences.h"
#include "platform/ui/scroll_view.h"

namespace game {

/// Slides the content, over a number of frames, until the newest level is where `Com1` is.
class LevelSelectionScroll : public Component {
public:
    enum class selectType { HORIZONTAL, VERTICAL };

    selectType Scroll_Type = selectType::HORIZONTAL;
    float frames = 20;
    Ref<SceneObject> Com1;
    Ref<SceneObject> panel;
    bool start = false;
    int UnLocked_Level = 0;
    float distance = 0;
    float time_Fac = 0.1f;
    List<Ref<SceneObject>> Levels_Unlocked;
    Vec3 OriginalPos_PanelObj;
    Vec3 InitalPos;
    Vec3 DestPos;

    void StartDrag() { start = false; }

    float DistanceX(Ref<SceneObject> A, Ref<SceneObject> B) const {
        return std::abs(dot(A->position() - B->position(), slideDirection()));
    }

    void onEnable() override {
        // The buttons of a panel that has never been shown are not in their places yet.
        object->getInParents<Widget>()->layOut(Search::includeHidden);
        Levels_Unlocked = object->getInParents<level_selection_locking>()->unlocked_levels;
        UnLocked_Level = Preferences::getInt("levels_unlocked");
        if (UnLocked_Level < 1 || UnLocked_Level > mission_sel_locking::levels_in_mission) UnLocked_Level = 1;
        time_Fac = 1 / frames;
        distance = DistanceX(Com1, Levels_Unlocked[UnLocked_Level]);
        OriginalPos_PanelObj = InitalPos = panel->position();
        DestPos = InitalPos + slideDirection() * distance;
        start = true;
    }

    void onFrame() override {
        constexpr float rounding = 1e-4f; // So that the sum of the steps does not miss the last one.
        if (time_Fac > 1 + rounding) start = false;
        if (!start) return;
        panel->setPosition(lerp(InitalPos, DestPos, time_Fac));
        time_Fac += 1 / frames;
    }

    void onDisable() override {
        if (panel) panel->setPosition(OriginalPos_PanelObj);
    }

private:
    Vec3 slideDirection() const { return Scroll_Type == selectType::HORIZONTAL ? -Vec3::right : Vec3::up; }
};

ENUM(LevelSelectionScroll::selectType, HORIZONTAL, VERTICAL);
COMPONENT(LevelSelectionScroll, FIELDS(Scroll_Type, Com1, panel, start, distance),
          STATE(frames, UnLocked_Level, time_Fac, Levels_Unlocked, OriginalPos_PanelObj, InitalPos, DestPos),
          METHODS(StartDrag));

/// Keeps content between its first and last buttons. A button is centred when the content's offset is minus its own.
class BoundedScroll : public Component {
public:
    LevelSelectionScroll::selectType Scroll_Type = LevelSelectionScroll::selectType::HORIZONTAL;
    Ref<Widget> panel;
    List<Ref<Widget>> bttn; ///< First to last: rightward, or downward.
    Ref<Widget> center;
    bool dragging = false;

    void StartDrag() { dragging = true; }
    void EndDrag() { dragging = false; }

protected:
    static constexpr float returnSpeed = 10;

    bool isHorizontal() const { return Scroll_Type == LevelSelectionScroll::selectType::HORIZONTAL; }

    /// How far the content must move to centre the button; negative is toward the later buttons.
    float wayTo(Ref<Widget> button) const { return dot(-button->offset() - panel->offset(), axis()); }

    void approach(Ref<Widget> button, float speed) {
        const float share = Clock::scale() < 0.1f ? 0.2f : clamp01(Clock::frameTime() * speed);
        panel->setOffset(panel->offset() + axis() * (wayTo(button) * share));
    }

    /// False when the content is within its bounds.
    bool pullBack(float speed) {
        if (bttn.empty()) return false;
        const Ref<Widget> passed = wayTo(bttn[0]) < 0 ? bttn[0] : wayTo(bttn.last()) > 0 ? bttn.last() : nullptr;
        if (passed) approach(passed, speed);
        return static_cast<bool>(passed);
    }

private:
    Vec2 axis() const { return isHorizontal() ? Vec2::right : Vec2::down; }
};

COMPONENT(BoundedScroll, FIELDS(Scroll_Type, panel, bttn, center), STATE(dragging), METHODS(StartDrag, EndDrag));

/// Scrolls on until the newest level's 2D collider touches the one in the middle.
class levelSelection_Scroll : public BoundedScroll {
public:
    Ref<BoxCollider2D> mid_coll;
    List<Ref<SceneObject>> unlocked; ///< By level number, from 1.
    int unlocked_level_number = 0;
    float coll_size_x = 0;
    float coll_size_y = 0;
    float speed = 0.2f;
    bool start = false;

    void onEnable() override {
        speed = 0.2f;
        panel->setOffset(Vec2::zero);
        start = true;
        unlocked_level_number = clampInt(Preferences::getInt("levels_unlocked"), 1, unlocked.size() - 1);
        const Vec2 size = unlocked[unlocked_level_number]->get<BoxCollider2D>()->size;
        coll_size_x = size.x;
        coll_size_y = size.y;
        for (int level = 1; level < unlocked_level_number; ++level)
            removeBody(unlocked[level]);
    }

    void onFrame() override {
        constexpr float touching = 0.2f;
        const Ref<BoxCollider2D> newest = unlocked[unlocked_level_number]->get<BoxCollider2D>();
        if (newest && newest->distanceTo(mid_coll) < touching) {
            start = false;
            speed = returnSpeed;
            removeBody(newest->object);
        }
        if (start) approach(bttn.last(), speed);
        if (!dragging) pullBack(speed);
    }

    void onDisable() override {
        for (const Ref<SceneObject> button : unlocked) {
            if (!button) continue;
            button->getOrAdd<RigidBody2D>();
            if (!button->get<BoxCollider2D>()) button->add<BoxCollider2D>()->size = {coll_size_x, coll_size_y};
        }
    }

private:
    static void removeBody(Ref<SceneObject> button) {
        destroyNow(button->get<RigidBody2D>());
        destroyNow(button->get<BoxCollider2D>());
    }
};

COMPONENT(levelSelection_Scroll, BASE(BoundedScroll), FIELDS(mid_coll, unlocked, speed, start),
          STATE(unlocked_level_number, coll_size_x, coll_size_y));

/// Eases a given button to the centre, once.
class SnappingScroll : public BoundedScroll {
public:
    Ref<Widget> unlocked_level;
    bool first_time = false; ///< It has arrived.

    void centreOn(Ref<SceneObject> button) { unlocked_level = button->get<Widget>(); }

    void onStart() override { first_time = false; }

    void onEnable() override {
        if (isHorizontal()) first_time = false;
    }

    void onFrame() override {
        if (dragging || pullBack(returnSpeed) || first_time || !unlocked_level) return;
        first_time = std::abs(wayTo(unlocked_level)) < (isHorizontal() ? 0.5f : 2);
        approach(unlocked_level, returnSpeed);
    }
};

COMPONENT(SnappingScroll, BASE(BoundedScroll), FIELDS(unlocked_level), STATE(first_time), METHODS(centreOn));

/// A scroll view that dragging does not move.
class preventClickDrag : public ScrollView {
public:
    void onDragBegin(const Pointer&) override {}
    void onDrag(const Pointer&) override {}
    void onDragEnd(const Pointer&) override {}
};

COMPONENT(preventClickDrag, BASE(ScrollView));

} // namespace game
