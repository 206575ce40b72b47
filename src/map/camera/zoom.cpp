// The zoom of the open map: the buttons, the wheel and the bar set the wanted size, which the camera eases toward;
// and the timed size changes of opening and closing.

#include "map/map_system.h"
#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "platform/ui/slider.h"

namespace game {

CONCERN(mapSystem,
        FIELDS(zoomScrollbar, (zoomWhenOpen, "m", 0), (zoomWhenClose, "m", 0), openCloseZoomSpeed, (zoomSpeed, "/s", 0),
               (maxZoom, "m", 0), (minZoom, "m", 0), (zoomToActivateIcons, "m", 0), (zoomToActivateTextIcons, "m", 0),
               (zoomWhenOpen3d, "degrees", 0, 179), (zoomWhenClose3d, "degrees", 0, 179), openCloseZoomSpeed3d,
               (zoomSpeed3d, "/s", 0), (maxZoom3d, "degrees", 0, 179), (minZoom3d, "degrees", 0, 179),
               (zoomToActivateIcons3d, "degrees", 0), (zoomToActivateTextIcons3d, "degrees", 0)),
        STATE(currentCameraSize, currentOrthographicSize, currentFieldOfView, changingCameraSize, zoomAmountMultiplier,
              zoomingIn, zoomingOut, usingMouseWheelZoomIn, usingMouseWheelZoomOut, usingMouseWheelZoomPreviouosly,
              currentMouseWheelPositiveValue, currentMouseWheelNegativeValue, usingScrollbarZoom),
        CODE_ONLY(cameraSizeRoutine),
        METHODS(zoomInEnabled, zoomOutEnabled, zoomInDisabled, zoomOutDisabled, inputZoomIn, inputZoomOut,
                setUsingScrollbarZoomState, setZoomByScrollBar, setCameraSize));

void mapSystem::inputZoomIn() {
    if (mapEnabled && mapOpened) currentMouseWheelPositiveValue = true;
}

void mapSystem::inputZoomOut() {
    if (mapEnabled && mapOpened) currentMouseWheelNegativeValue = true;
}

float mapSystem::minimumOfView() const { return mapViewIn2dActive ? minZoom : minZoom3d; }

float mapSystem::maximumOfView() const { return mapViewIn2dActive ? maxZoom : maxZoom3d; }

float mapSystem::viewSize() const { return mapViewIn2dActive ? currentOrthographicSize : currentFieldOfView; }

// The bar writes a share of the flat view's largest size, in either view.
void mapSystem::setZoomByScrollBar(Ref<ScrollBar> scrollBar) {
    const float wanted = scrollBar->value() * maxZoom;
    currentCameraSize = std::min(std::max(wanted, minimumOfView()), maximumOfView());
}

// A wheel notch zooms for one frame; a frame without one, after a wheel zoom, also ends a held button's zoom.
void mapSystem::applyWheel() {
    if (currentMouseWheelPositiveValue) {
        zoomingIn = usingMouseWheelZoomIn = usingMouseWheelZoomPreviouosly = true;
    } else if (currentMouseWheelNegativeValue) {
        zoomingOut = usingMouseWheelZoomOut = usingMouseWheelZoomPreviouosly = true;
    } else if (usingMouseWheelZoomPreviouosly) {
        zoomingIn = zoomingOut = false;
        usingMouseWheelZoomIn = usingMouseWheelZoomOut = usingMouseWheelZoomPreviouosly = false;
    }
    currentMouseWheelPositiveValue = currentMouseWheelNegativeValue = false;
}

void mapSystem::applyZoom() {
    if (changingCameraSize) return;
    const float least = minimumOfView();
    const float most = maximumOfView();
    if (!usingScrollbarZoom) {
        currentCameraSize = viewSize();
        // The bar reads the size over the view's range; without a range it rests at the start.
        const float range = most - least;
        if (zoomScrollbar) zoomScrollbar->setValueSilently(range != 0 ? currentCameraSize / range : 0);
    }
    const float speed = mapViewIn2dActive ? zoomSpeed : zoomSpeed3d;
    const float frameTime = Clock::frameTime();
    if (zoomingIn) currentCameraSize = std::max(currentCameraSize - frameTime * speed, least);
    if (zoomingOut) currentCameraSize = std::min(currentCameraSize + frameTime * speed, most);
    if (mapViewIn2dActive)
        assignMapCameraOrthographicValue(lerp(currentOrthographicSize, currentCameraSize, frameTime * zoomSpeed));
    else
        assignMapCameraFovValue(lerp(currentFieldOfView, currentCameraSize, frameTime * zoomSpeed3d));
}

Mat4 mapSystem::orthographicFor(float size) const { return orthographicProjection(size, aspect, near, far); }

Mat4 mapSystem::perspectiveFor(float fieldOfView) const {
    return perspectiveProjection(fieldOfView, aspect, near, far);
}

// Until the first switch to the 3D view the camera's own settings serve; after it, the projection is a matrix.
void mapSystem::assignMapCameraOrthographicValue(float value) {
    if (!viewTo3dHasBeenActive) {
        mainMapCamera->orthographicSize = value;
    } else if (mapViewIn2dActive && value != currentOrthographicSize) {
        mainMapCamera->setProjection(orthographicFor(value));
    }
    currentOrthographicSize = value;
}

void mapSystem::assignMapCameraFovValue(float value) {
    if (!viewTo3dHasBeenActive) {
        mainMapCamera->fieldOfView = value;
    } else if (!mapViewIn2dActive && value != currentFieldOfView) {
        mainMapCamera->setProjection(perspectiveFor(value));
    }
    currentFieldOfView = value;
}

void mapSystem::giveCameraSize(float size) {
    if (mapViewIn2dActive)
        assignMapCameraOrthographicValue(size);
    else
        assignMapCameraFovValue(size);
}

// The wanted size is set at once, so that the icons' zoom test sees the size that the map is going to.
void mapSystem::setCameraSize(float cameraSize) {
    currentCameraSize = cameraSize;
    restart(cameraSizeRoutine, blendCameraSize(cameraSize));
}

Sequence mapSystem::blendCameraSize(float size) {
    changingCameraSize = true;
    if (!miniMapWindowEnabledInGame) {
        giveCameraSize(size);
        changingCameraSize = false;
        co_return;
    }
    for (float t = 0;;) {
        t += Clock::frameTime();
        if (viewSize() != size) giveCameraSize(lerp(viewSize(), size, t));
        if (t >= 1) break;
        co_await nextFrame();
    }
    changingCameraSize = false;
}

} // namespace game
