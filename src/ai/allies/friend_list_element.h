#pragma once

#include "ai/allies/friend_list_manager.h"

namespace game {

/// One row of the ally menu. The row template sets its widgets; the list fills in the ally.
class friendListElement : public Component {
public:
    Shared<friendListManager::friendInfo> friendListElementInfo = Shared<friendListManager::friendInfo>::make();
};

} // namespace game
