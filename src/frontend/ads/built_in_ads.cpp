// House ads that show only what the scene holds.

#include "common/showing.h"
#include "frontend/ads/get_data_from_server.h"
#include "frontend/prompts/links.h"
#include "platform/services/browser.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

namespace {

// The upper bound of the draw is exclusive, so for three panels it gives 0, 1 or 2.
void showAny(const List<Ref<SceneObject>>& panels) { showOnly(panels, Random().index(0, panels.size())); }

} // namespace

/// An icon and a name that change every two seconds.
class custom_ad_static : public Component {
public:
    Ref<SceneObject> icon;
    Ref<Text> game_name;
    List<Asset<Texture>> game_images;
    List<std::string> game_names;
    List<std::string> games_links; ///< Package ids.
    std::string pkg_id;            ///< The one shown.

    void open_link() { openStorePage(pkg_id); }
    void open_sponsored_link() { Browser::open(serviceSettings().adPrivacyLink); }

    void onEnable() override { startSequence(rotate()); }
    // Ends the endless loop, so that enabling the object again leaves one rotation running and not
    // two.
    void onDisable() override { stopAllSequences(); }

private:
    Sequence rotate() {
        // With no pictures the sequence ends at once, before an index is drawn. The length of
        // game_images alone sets the range, so game_names and games_links need at least as many
        // entries, in the same order.
        while (!game_images.empty()) {
            const int entry = Random().index(0, game_images.size());
            icon->get<Image>()->picture = game_images[entry];
            game_name->text = game_names[entry];
            // Set in the same step as the picture and the name, with no wait between them, so that
            // open_link leads to the game on show.
            pkg_id = games_links[entry];
            co_await seconds(2);
        }
    }
};

COMPONENT(custom_ad_static, FIELDS(icon, game_name, game_images, game_names, games_links, pkg_id),
          METHODS(open_link, open_sponsored_link));

/// Shows one of its panels, drawn anew every five seconds.
class custom_ad_panel : public Component {
public:
    List<Ref<SceneObject>> panels;

    void open_link(const std::string& packageId) { openStorePage(packageId); }

    void onEnable() override { startSequence(rotate()); }
    void onDisable() override { stopAllSequences(); }

private:
    Sequence rotate() {
        for (;;) {
            // Each draw is independent of the last: the same panel can come up twice running and
            // then stays for ten seconds.
            showAny(panels);
            co_await seconds(5);
        }
    }
};

COMPONENT(custom_ad_panel, FIELDS(panels), METHODS(open_link));

/// Shows one of its banners when asked to.
class custom_banner : public Component {
public:
    List<Ref<SceneObject>> banners;
    Ref<Get_Data_From_Server> ads_Object;

    void on_btn_banner() { showAny(banners); }
    // Draws afresh, so the banner may change with the screen. No closed state is kept, and a call
    // after close_btn_banner brings a banner back.
    void screen_change() { showAny(banners); }
    void close_btn_banner() { hideAll(banners); }
    void open_link(const std::string& packageId) { openStorePage(packageId); }
    void more_game_pressed_1() { Browser::open(links::all().more_games_link1); }

    void onEnable() override {
        object->setTag("custom_banner");
        ads_Object = findAdsObject();
        // Banners start hidden; one appears when on_btn_banner or screen_change is called.
        close_btn_banner();
    }
};

COMPONENT(custom_banner, FIELDS(banners), STATE(ads_Object),
          METHODS(on_btn_banner, screen_change, close_btn_banner, open_link, more_game_pressed_1));

} // namespace game
