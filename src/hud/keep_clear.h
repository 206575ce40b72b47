#pragma once

#include "game.h"

namespace platform {
class Widget;
} // namespace platform

namespace game {

/// Keeps a widget that follows something on the screen, such as the device prompt, off fixed parts of the HUD that it
/// would cover, such as the minimap: after the frame's placing, it moves the widget out of each of them that shows and
/// that it overlaps, by the shorter way toward the screen's middle that stays on the screen. What a widget covers, this
/// one or a fixed part, is its own rectangle with those of its shown children, such as a marker's distance under its
/// icon, and the key caps painted past their edges, such as the "I" under the bag's button.
///
/// On a group of trackers, such as the screen markers or the health bars, it keeps each shown child clear instead,
/// and with `childrenApart` also off the shown children before it, one above the other, so that the names of two
/// bars over neighbours do not run into each other. A fixed part may keep clear in turn, as the device prompt does,
/// which the markers keep off.
class KeepClear : public Component {
public:
    List<Ref<Widget>> widgets; ///< What to keep off.
    /// What this one alone keeps off, and not those that keep off its `widgets` too (`sameAs`), such as the
    /// reticles for the device prompt: a screen marker aimed at stays over the place that it points out.
    List<Ref<Widget>> ownWidgets;
    /// Groups whose shown children to keep off, such as the pickup lines: made in play inside a group that fills the
    /// screen, they cannot be named themselves.
    List<Ref<Widget>> childrenOf;
    /// Also keeps off what that one keeps off, so that each of the HUD's fixed parts is named once for all that
    /// follow the world: their widgets, not what they share in turn.
    Ref<KeepClear> sameAs;
    /// While shown, such as the blur behind an open player menu, it hides what is drawn before it within its
    /// rectangle: a fixed part hidden so is none to keep off, and a widget hidden so stays as it was placed. With
    /// `sameAs`, that one's when this has none.
    Ref<Widget> cover;
    /// Room kept between the widget and each part that it keeps off, in the canvas's pixels, so that a prompt put
    /// beside a button does not stand flush against it. Not between the children kept apart.
    float gap = 0;
    bool eachChild = false;     ///< Keeps each shown child clear rather than the widget itself.
    bool childrenApart = false; ///< With `eachChild`: each child also keeps off the shown children before it.
    /// With `childrenApart`: groups of other trackers whose shown children each child keeps off as it keeps off those
    /// before it, such as the screen markers for the health bars: a bar gives way, one above the other, and the
    /// marker stays over the place that it points out.
    List<Ref<Widget>> apartFrom;
    /// For a widget that nothing places again each frame, such as the message panel at the top: it starts each frame
    /// from where it was laid out, so that it goes back there once what it kept off has gone.
    bool fromItsPlace = false;

    void onStart() override;
    void onLateFrame() override;

private:
    /// With `settlePartsFirst`, the parts that keep clear in turn move first (`settle`).
    void keepClear(bool settlePartsFirst) const;
    /// Moves the parts that keep clear of others in turn, such as the device prompt, or the groups of `apartFrom`, so
    /// that this one keeps off where they end and not where they were placed. Only those, not the parts that they keep
    /// off in turn, so that two that keep off each other cannot call each other without end.
    void settle(const List<Ref<Widget>>& parts) const;
    /// Its own widgets, those of `ownWidgets` and those of `sameAs`, with the shown children of the groups of both, but
    /// for those that the cover hides.
    List<Ref<Widget>> fixedParts() const;
    /// Whether the cover shows and hides the widget behind it.
    bool hidden(const Widget& widget) const;
    /// Moves `own` out of each of `others` by the shorter way toward the screen's middle, again while a move off one
    /// lands it on another.
    void keepOff(Widget& own, const List<Ref<Widget>>& others) const;
    /// Moves `own` up or down, toward the screen's middle, until it lies over none of `kept`.
    void stackOff(Widget& own, const List<Ref<Widget>>& kept) const;

    Vec2 place; // with `fromItsPlace`, the widget's offset as laid out, in its units
};

} // namespace game
