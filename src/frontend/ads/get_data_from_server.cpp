#include "frontend/ads/get_data_from_server.h"

namespace game {

COMPONENT(Get_Data_From_Server, FIELDS(account_name_is));

Ref<Get_Data_From_Server> findAdsObject() {
    const Ref<SceneObject> carrier = findWithTag("ads_obj");
    return carrier ? carrier->get<Get_Data_From_Server>() : nullptr;
}

} // namespace game
