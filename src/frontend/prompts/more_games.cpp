// Ways to the maker's other games.

#include "common/showing.h"
#include "frontend/ads/get_data_from_server.h"
#include "frontend/device.h"
#include "frontend/prompts/links.h"
#include "frontend/scene_loads.h"
#include "platform/services/browser.h"
#include "platform/services/http.h"

namespace game {

class open_adv_games : public Component {
public:
    void open_link(const std::string& packageId) { openStorePage(packageId); }
};

COMPONENT(open_adv_games, METHODS(open_link));

/// Shows the next of its panels at each appearance. All instances share the turn.
class more_games : public Component {
public:
    List<Ref<SceneObject>> games_panels;

    void onEnable() override { showNext(); }
    void onStart() override { showNext(); }

private:
    struct ClassWide {
        int counter = 0;
    };

    void showNext() {
        int& counter = appWide<ClassWide>().counter;
        if (counter >= games_panels.size()) counter = 0;
        showOnly(games_panels, counter++);
    }
};

COMPONENT(more_games, FIELDS(games_panels));

/// A button that opens one of the server's newest games.
class Top_new_games : public Component {
public:
    Ref<Get_Data_From_Server> server_script;

    void open_top_new_game() {
        const std::string link = server_script ? server_script->get_me_random_inst_link() : "";
        Browser::open(leadsToAnotherApp(link) ? link : links::all().more_games_link1);
    }

    void onStart() override {
        if (!Http::isOnline()) object->setActive(false);
        server_script = findAdsObject();
    }
};

COMPONENT(Top_new_games, STATE(server_script), METHODS(open_top_new_game));

/// Replaces the second more-games address with one from the server, on Android only.
class MoreGamesFetch : public Component {
public:
    std::string account_name_is; ///< An app code of the service settings.
    std::string serverUrl;
    std::string account_string; ///< The address prefix that the code selects.

    void fetch_new_url() {
        if (!onAndroid()) return;
        if (const auto app = findAppCode(account_name_is)) account_string = prefixOf(*app);
        serverUrl = fmt::format("{}{}.html", account_string, Random().index(1, 4));
        restart(fetching, fetch());
    }

    void onStart() override { fetch_new_url(); }

private:
    virtual std::string prefixOf(const ServiceSettings::AppCode& app) const = 0;
    virtual void fetchFailed() {}

    Sequence fetch() {
        Download page;
        co_await Http::getText(serverUrl, page);
        if (page.failed())
            fetchFailed();
        else
            links::all().more_games_link1 = page.text;
    }

    SequenceHandle fetching;
};

/// After a failure it tries again in each new scene.
class remote_more_games : public MoreGamesFetch {
public:
    bool can_fetch_url = false;
    bool once_in_life = true; ///< Until the first fetch.

    void onStart() override {
        once_in_life = false;
        fetch_new_url();
        onSceneLoaded().subscribe(this, [this] {
            if (can_fetch_url) fetch_new_url();
        });
    }

private:
    std::string prefixOf(const ServiceSettings::AppCode& app) const override { return app.moreGamesPrefix; }
    void fetchFailed() override { can_fetch_url = true; }
};

/// Fetches anew in every scene.
class remote_more_games_global : public MoreGamesFetch {
public:
    void onEnable() override {
        onSceneLoaded().subscribe(this, [this] { fetch_new_url(); });
    }

    void onDisable() override { onSceneLoaded().unsubscribe(this); }

private:
    std::string prefixOf(const ServiceSettings::AppCode& app) const override { return app.globalMoreGamesPrefix; }
};

COMPONENT(MoreGamesFetch, STATE(account_name_is, serverUrl, account_string), METHODS(fetch_new_url));
COMPONENT(remote_more_games, BASE(MoreGamesFetch), STATE(can_fetch_url, once_in_life));
COMPONENT(remote_more_games_global, BASE(MoreGamesFetch));

} // namespace game
