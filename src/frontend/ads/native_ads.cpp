// House ads of an icon and a name, which rotate through the downloaded games.

#include "frontend/ads/get_data_from_server.h"
#include "platform/services/ads.h"
#include "platform/services/browser.h"
#include "platform/services/http.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

namespace {

void tellDeveloper(const std::string& text) {
    if (debugBuild) logWarning(text);
}

} // namespace

// Holds the entries and the loop that the house ads below share. It starts nothing itself: a
// derived class chooses when to call takeDownloaded and rotate, and has to stop the loop when it
// is disabled.
class NativeAdRotation : public Component {
public:
    Ref<Image> icon;
    Ref<Text> game_name;
    List<Asset<Texture>> game_images; ///< Entries 1 to 5. The scene's own give way to downloaded ones.
    List<std::string> game_names;
    List<std::string> games_links;
    int rand = 0; ///< The entry shown.
    Ref<Get_Data_From_Server> server_script;

    void open_link() {
        // The check covers a draw beyond the end of a list shorter than the range rotate draws
        // from.
        if (games_links.hasIndex(rand)) Browser::open(games_links[rand]);
    }

protected:
    void takeDownloaded() {
        server_script = findAdsObject();
        if (!server_script) return;
        // Ends at the first entry that one of the scene's three lists lacks, so downloads replace
        // entries but add none.
        for (int i = 1; i < server_script->native_images.size() && hasEntry(i); ++i) {
            // A link that has not arrived is empty and fails this test too. The scene's entry then
            // stays whole; otherwise picture, link and name are replaced together, so that they
            // belong to one game.
            if (!server_script->native_images[i] || !leadsToAnotherApp(server_script->native_links[i])) continue;
            game_images[i] = server_script->native_images[i];
            games_links[i] = server_script->native_links[i];
            game_names[i] = server_script->native_names[i];
        }
    }

    Sequence rotate() {
        constexpr int lastEntry = 5;
        for (;;) {
            // Draws 1 to 5 whatever the lists hold. For a missing entry showEntry leaves the
            // screen as it is until the next draw, three seconds later.
            rand = Random().index(1, lastEntry + 1);
            showEntry();
            co_await seconds(3);
        }
    }

private:
    bool hasEntry(int i) const { return game_images.hasIndex(i) && game_names.hasIndex(i) && games_links.hasIndex(i); }

    void showEntry() {
        if (!icon || !game_name) return tellDeveloper("Icon or game name " + object->name() + " is not assigned");
        if (!hasEntry(rand)) return;
        icon->picture = game_images[rand];
        game_name->text = game_names[rand];
        // Set for each entry, so a card switched off for a link that can't be shown comes back
        // with the next one that can.
        if (const auto card = icon->object->getInParents<Button>())
            card->setEnabled(Browser::canShow(games_links[rand]));
    }
};

COMPONENT(NativeAdRotation, FIELDS(icon, game_name, game_images, game_names, games_links), STATE(rand, server_script),
          METHODS(open_link));

class native_icon_ad : public NativeAdRotation {
public:
    void open_sponsored_link() { Browser::open(serviceSettings().adPrivacyLink); }

    void onEnable() override {
        // Offline the whole object goes, and nothing in this class turns it on again.
        if (!Http::isOnline()) return object->setActive(false);
        // Downloads are taken over only here, so a picture that arrives later waits until the
        // object is next enabled.
        takeDownloaded();
        startSequence(rotate());
    }

    void onDisable() override { stopAllSequences(); }
};

COMPONENT(native_icon_ad, BASE(NativeAdRotation), METHODS(open_sponsored_link));

/// The house banner, which stands in while no network's is on screen.
class custom_banner_timer : public NativeAdRotation {
public:
    Ref<SceneObject> banner_obj; ///< A child of this object.

    // Shows the banner or, if it is already up, restarts its rotation with a new draw.
    void on_btn_banner() {
        if (!Http::isOnline() || !Ads::mayShowAds()) return close_btn_banner();
        // Events, onEnable and onStart all lead here, and without this each call would add another
        // loop changing the same entry.
        stopAllSequences();
        showBanner(true);
        startSequence(rotate());
    }

    void close_btn_banner() {
        stopAllSequences();
        showBanner(false);
    }

    void onCreate() override { object->setTag("custom_banner_timer"); }

    // banner_obj is a child, so hiding it leaves this component enabled and listening for the
    // event that shows it again.
    void onEnable() override {
        server_script = findAdsObject();
        Ads::events().On_Show_Custom_Banner.subscribe(this, &custom_banner_timer::on_btn_banner);
        Ads::events().On_Hide_Custom_Banner.subscribe(this, &custom_banner_timer::close_btn_banner);
        on_btn_banner();
    }

    void onStart() override {
        if (!Http::isOnline()) return close_btn_banner();
        // onEnable has already started the rotation with the entries held at that point; the
        // downloaded ones come in here.
        takeDownloaded();
        // The entry on show may just have been replaced, and its picture must match its link.
        if (banner_obj && banner_obj->isActiveSelf()) on_btn_banner();
    }

    void onDisable() override {
        stopAllSequences();
        Ads::events().On_Show_Custom_Banner.unsubscribe(this);
        Ads::events().On_Hide_Custom_Banner.unsubscribe(this);
    }

private:
    void showBanner(bool shown) {
        if (!banner_obj) return tellDeveloper("Banner obj not assigned");
        banner_obj->setActive(shown);
    }
};

COMPONENT(custom_banner_timer, BASE(NativeAdRotation), FIELDS(banner_obj), METHODS(on_btn_banner, close_btn_banner));

/// On a panel: turns the house banner on or off as the panel opens.
class BannerHandlerScript : public Component {
public:
    bool hideOnThisPanel = false;
    Ref<custom_banner_timer> banner_script; ///< Found by its tag, unless set.

    void onEnable() override {
        // Tried again each time the panel opens, for as long as no banner has been found.
        if (!banner_script) findBanner();
        if (!banner_script || !Http::isOnline()) return;
        if (!Ads::isRunning()) return tellDeveloper("The ad service's object is missing");
        // A network's banner on screen closes the house one, so that the two don't show together.
        // on_btn_banner makes its own check of whether ads may show.
        if (hideOnThisPanel || Ads::isBannerOnScreen())
            banner_script->close_btn_banner();
        else
            banner_script->on_btn_banner();
    }

private:
    void findBanner() {
        tellDeveloper("Banner Script has not been assigned to " + object->name() + ", trying to get it from tag");
        const Ref<SceneObject> tagged = findWithTag("custom_banner_timer");
        if (!tagged) return tellDeveloper("No object is tagged \"custom_banner_timer\"");
        banner_script = tagged->get<custom_banner_timer>();
        if (!banner_script) tellDeveloper(tagged->name() + " has no custom_banner_timer");
    }
};

COMPONENT(BannerHandlerScript, FIELDS(hideOnThisPanel), STATE(banner_script));

} // namespace game
