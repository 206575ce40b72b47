#include "common/showing.h"
#include "frontend/ads/get_data_from_server.h"
#include "platform/services/ads.h"
#include "platform/services/browser.h"
#include "platform/services/http.h"
#include "platform/ui/image.h"

namespace game {

/// The house interstitial, which stands in when no network has one. Its panel is a child of its object.
class Custom_Interstitial : public Component {
public:
    Ref<SceneObject> TimerImageObj;
    Ref<SceneObject> openButton;      ///< Optional. Hidden when the link would lead nowhere.
    Ref<Image> inst_bg;               ///< Its object is the panel.
    List<Asset<Texture>> inst_images; ///< The scene's own entries give way to downloaded ones.
    List<std::string> links;
    Ref<Get_Data_From_Server> server_obj;
    int random_number_for_links = 0; ///< The entry shown.

    void Show_Custom_Interstitial() {
        if (!Http::isOnline()) return close_btn();
        constexpr int fullSet = 5;
        const int held = Get_Data_From_Server::counters().inst_counter;
        random_number_for_links = held == fullSet ? Random().index(1, fullSet) : held;
        if (!inst_images.hasIndex(random_number_for_links) || !links.hasIndex(random_number_for_links)) return;
        takeDownloaded(random_number_for_links);
        requested = true;
        setActiveIfPresent(TimerImageObj, true);
        setActiveIfPresent(openButton, Browser::canShow(links[random_number_for_links]));
        inst_bg->picture = inst_images[random_number_for_links];
        inst_bg->object->setActive(true);
    }

    void close_btn() { inst_bg->object->setActive(false); }

    void open_game() {
        Browser::open(links[random_number_for_links]);
        close_btn();
    }

    void open_privacy() { Browser::open(serviceSettings().adPrivacyLink); }

    void onEnable() override {
        server_obj = findAdsObject();
        Ads::events().On_Show_Custom_Interstitial.subscribe(this, &Custom_Interstitial::Show_Custom_Interstitial);
        if (!Ads::mayShowAds()) close_btn();
    }

    void onStart() override {
        server_obj = findAdsObject();
        if (requested) return; // A level asks for its interstitial while it is being created.
        random_number_for_links = Get_Data_From_Server::counters().inst_random_no;
        close_btn();
    }

    void onDisable() override { Ads::events().On_Show_Custom_Interstitial.unsubscribe(this); }

private:
    void takeDownloaded(int entry) {
        if (!server_obj || !server_obj->get_inst_image(entry)) return;
        if (!leadsToAnotherApp(server_obj->get_inst_link(entry))) return;
        links[entry] = server_obj->get_inst_link(entry);
        inst_images[entry] = server_obj->get_inst_image(entry);
    }

    bool requested = false;
};

COMPONENT(Custom_Interstitial, FIELDS(TimerImageObj, openButton, inst_bg, inst_images, links),
          STATE(server_obj, random_number_for_links),
          METHODS(Show_Custom_Interstitial, close_btn, open_game, open_privacy));

} // namespace game
