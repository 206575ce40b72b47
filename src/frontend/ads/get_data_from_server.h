#pragma once

#include "game.h"
#include "platform/render/texture.h"
#include "platform/services/service_settings.h"

namespace game {

/// The ads object: kept across scenes, and tagged "ads_obj". It looks the country up and downloads the house ads.
/// Its lists count from 1, and what has not arrived is empty.
class Get_Data_From_Server : public Component {
public:
    enum class screen_type { landscape, potrait };
    enum class account_type { local_account, global_account };

    struct Counters {
        int inst_random_no = 0; ///< The interstitial picture last asked for.
        int inst_counter = 0;   ///< Those held.
        int native_random_no = 0;
        int native_counter = 0;
    };

    screen_type screen_type_is = screen_type::landscape;
    account_type account_nature_is = account_type::local_account; ///< Which host serves the interstitials.
    std::string account_is; ///< An app code of the service settings; the first, when empty.
    int how_many_inst_games_have_to_fetch = 4;
    int total_inst_ads = 8; ///< On the server.
    int total_native_ads = 5;
    int how_many_native_games_have_to_fetch = 5;

    std::string inst_images_account_string; ///< Addresses: of the next picture, and of the list.
    std::string inst_links_account_string;
    std::string native_images_account_string;
    std::string native_links_account_string;
    std::string account_name_is; ///< The app code.

    List<std::string> top_new_games_links;
    List<Asset<Texture>> Inst_images; ///< In order of arrival.
    List<std::string> inst_links;
    List<Asset<Texture>> native_images;
    List<std::string> native_links;
    List<std::string> native_names;
    int dummy_inst_var = 0; ///< Interstitial links taken.

    static Counters& counters() { return appWide<Counters>(); }

    std::string get_inst_link(int index) const { return inst_links.hasIndex(index) ? inst_links[index] : ""; }
    Asset<Texture> get_inst_image(int index) const {
        return Inst_images.hasIndex(index) ? Inst_images[index] : nullptr;
    }
    std::string get_me_random_inst_link() const;
    /// Fetches one more, while there is room.
    void check_more_inst_images();
    /// All are fetched at the start.
    void check_more_native_images() {}

    void onCreate() override;
    void onDisable() override { stopAllSequences(); }

private:
    void reassign_string();
    Sequence fetchInterstitialLinks();
    Sequence fetchTopNewGames();
    Sequence fetchNativeLinks();
    Sequence fetchInterstitialPicture();
    Sequence fetchNativePictures();
};

/// Empty in a run that did not begin with the preloading scene.
Ref<Get_Data_From_Server> findAdsObject();
std::optional<ServiceSettings::AppCode> findAppCode(const std::string& code);
/// False for an empty link, and for the store page of this app.
bool leadsToAnotherApp(const std::string& link);

} // namespace game
