/*
 * Lists the members of the attachment records and the two template components for the RECORD and
 * COMPONENT macros, grouped as fields, running state and members that code alone fills in. It
 * holds no logic; a new member of these types needs its place in one of the groups here.
 */
#include "weapons/attachments/attachment_info.h"

#include "platform/audio/sound_clip.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

RECORD(attachmentSlot,
       FIELDS(slotButton, attachmentNameText, attachmentSelectedIcon, attachmentHoverInfoPanelPosition));
RECORD(attachmentIcon, FIELDS(iconRectTransform, attachmentNumberText, attachmentNameText, attachmentContent,
                              notAttachmentButton, attachmentPointTransform, attachmentLineTransform));
COMPONENT(attachmentIconInfo, FIELDS(attachmentIconManager));
COMPONENT(attachmentSlotInfo, FIELDS(attachmentSlotManager));
// A choice's selection, `attachmentActive`, is a field, while `currentlyActive` is state, because
// the first frame's pass works it out from the selection.
RECORD(attachmentInfo,
       FIELDS(Name, attachmentEnabled, attachmentActive, attachmentUseHUD, onlyEnabledWhileCarrying,
              attachmentSceneObject, activateEvent, deactivateEvent, selectAttachmentSound, useEventOnPress,
              eventOnPress, useEventOnPressDown, eventOnPressDown, useEventOnPressUp, eventOnPressUp,
              useEventHandPosition, activateEventHandPosition, deactivateEventHandPosition, useAttachmentHoverInfo,
              attachmentHoverInfo),
       STATE(currentlyActive), CODE_ONLY(attachmentSlotManager));

} // namespace game
