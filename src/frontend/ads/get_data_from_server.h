#pragma once

#include "game.h"

namespace game {

/// The ads object: kept across scenes, and tagged "ads_obj".
class Get_Data_From_Server : public Component {
public:
    std::string account_name_is; ///< The app code.

    void check_more_inst_images() { notBuilt("Get_Data_From_Server::check_more_inst_images"); }
};

/// Empty in a run that did not begin with the preloading scene.
Ref<Get_Data_From_Server> findAdsObject();

} // namespace game
