/*
 * Downloads the house ads' links, names and pictures and holds them by number for the components
 * that reach them through findAdsObject. onCreate sizes the lists, picks the first picture numbers
 * and builds the addresses, and only then starts the download sequences. These take turns at each
 * co_await and share the app-wide counters. A picture's number is part of its address, so a
 * counter has to change before reassign_string, and reassign_string has to run before the fetch.
 * The country look-up stands apart from this and leaves its answer in the preferences.
 */
#include "frontend/ads/get_data_from_server.h"

#include "frontend/ads/read_date.h"
#include "frontend/panels.h"
#include "frontend/scene_loads.h"
#include "platform/services/http.h"
#include "platform/storage/preferences.h"

namespace game {

namespace {

constexpr std::string_view listSeparators = ",\r\n";

/// Without empty pieces. A server's reply is not trusted to be small: only the first pieces count, and each is cut
/// to what an address may need.
List<std::string> split(std::string_view text, std::string_view separators) {
    constexpr int mostPieces = 1000;
    constexpr size_t longestPiece = 2048;
    List<std::string> pieces;
    // A run of separators counts as one: "a,\r\nb" gives "a" and "b". For the last piece `end` is
    // npos; the min then limits the length, and the next search from npos finds nothing, which
    // ends the loop.
    size_t first = text.find_first_not_of(separators);
    while (first != text.npos && pieces.size() < mostPieces) {
        const size_t end = text.find_first_of(separators, first);
        pieces.add(std::string(text.substr(first, std::min(end - first, longestPiece))));
        first = text.find_first_not_of(separators, end);
    }
    return pieces;
}

/// Fills entries 1 and up from the piece `first` on, as far as the pieces go.
void fillFrom(List<std::string>& entries, const List<std::string>& pieces, int first) {
    // Entry 0 is left alone. With `first` at 5, entry 1 takes piece 5 and entry 2 takes piece 6.
    // Entries beyond the last piece keep what they had.
    for (int entry = 1; entry < entries.size() && pieces.hasIndex(first + entry - 1); ++entry)
        entries[entry] = pieces[first + entry - 1];
}

Sequence storeCountry() {
    // Splitting that reply at commas, colons and quotes gives "{", "country_code", "NO",
    // "country_name" and "Norway", so the name is piece 4.
    constexpr int namePiece = 4; // Of {"country_code":"NO","country_name":"Norway"...
    Download reply;
    co_await Http::lookUpCountry(reply);
    const List<std::string> pieces = split(reply.text, ",:\"");
    // A reply that arrives but has too few pieces changes nothing, and the country stored earlier
    // stays in force.
    if (reply.failed())
        Preferences::setString("which_country", excludedCountry);
    else if (pieces.hasIndex(namePiece))
        Preferences::setString("which_country", pieces[namePiece]);
}

/// With no host set an address is only a path, and its failure is no news.
void reportFailure(const std::string& address, const Download& reply) {
    if (address.find("://") != address.npos) logInfo(reply.error);
}

} // namespace

ENUM(Get_Data_From_Server::screen_type, landscape, potrait);
ENUM(Get_Data_From_Server::account_type, local_account, global_account);
COMPONENT(Get_Data_From_Server,
          FIELDS(screen_type_is, account_nature_is, account_is, (how_many_inst_games_have_to_fetch, "", 0),
                 (total_inst_ads, "", 0), (total_native_ads, "", 0), (how_many_native_games_have_to_fetch, "", 0)),
          STATE(inst_images_account_string, inst_links_account_string, native_images_account_string,
                native_links_account_string, account_name_is, top_new_games_links, Inst_images, inst_links,
                native_images, native_links, native_names, dummy_inst_var),
          METHODS(check_more_inst_images, check_more_native_images));

void Get_Data_From_Server::onCreate() {
    object->setTag("ads_obj");
    Scenes::keep(object);
    // One more than the count, as numbering starts at 1: eight ads need entries 0 to 8.
    top_new_games_links.resize(total_inst_ads + 1);
    Inst_images.resize(how_many_inst_games_have_to_fetch + 1);
    inst_links.resize(how_many_inst_games_have_to_fetch + 1);
    native_images.resize(total_native_ads + 1);
    native_links.resize(total_native_ads + 1);
    native_names.resize(total_native_ads + 1);
    // The upper bound is exclusive, so with eight ads this draws 1 to 8. A random start lets
    // different runs begin with different pictures.
    counters().inst_random_no = Random().index(1, total_inst_ads + 1);
    counters().native_random_no = 1;
    // Has to follow the two counters, which go into the addresses, and precede the fetches, which
    // read them.
    reassign_string();
    startSequence(storeCountry());
    startSequence(fetchNativeLinks());
    startSequence(fetchTopNewGames());
    startSequence(fetchInterstitialLinks());
    startSequence(fetchInterstitialPicture());
    startSequence(fetchNativePictures());
}

// Builds the addresses from the counters as they are now, so it must run again after each change
// of a picture number. In landscape, number 3 gives the host followed by "/inst/3.jpg".
void Get_Data_From_Server::reassign_string() {
    const ServiceSettings& settings = serviceSettings();
    const std::string instFolder =
        (account_nature_is == account_type::local_account ? settings.localAdLinkHost : settings.globalAdLinkHost) +
        (screen_type_is == screen_type::landscape ? "/inst/" : "/potrait/inst/");
    inst_links_account_string = instFolder + "inst_links.html";
    inst_images_account_string = fmt::format("{}{}.jpg", instFolder, counters().inst_random_no);

    const auto app = findAppCode(account_is);
    // With an unknown app code the native addresses stay as they were; the interstitial ones are
    // already set by then.
    if (!app) return;
    account_name_is = app->code;
    const std::string nativeFolder = fmt::format("{}/{}/native/", app->host, app->code);
    native_links_account_string = fmt::format("{}native_links_{}.html", nativeFolder, app->code);
    native_images_account_string = fmt::format("{}{}.jpg", nativeFolder, counters().native_random_no);
}

std::string Get_Data_From_Server::get_me_random_inst_link() const {
    return top_new_games_links[Random().index(1, total_inst_ads + 1)];
}

void Get_Data_From_Server::check_more_inst_images() {
    // inst_counter counts pictures that have arrived, not those under way. Several quick calls can
    // therefore pass this test, which is why fetchInterstitialPicture checks for room again.
    if (counters().inst_counter >= how_many_inst_games_have_to_fetch) return;
    counters().inst_random_no = numberAfter(counters().inst_random_no, total_inst_ads);
    reassign_string();
    startSequence(fetchInterstitialPicture());
}

/// The links are taken in the order in which the pictures will be asked for.
Sequence Get_Data_From_Server::fetchInterstitialLinks() {
    Download reply;
    co_await Http::getText(inst_links_account_string, reply);
    if (reply.failed()) co_return;
    const List<std::string> pieces = split(reply.text, listSeparators);
    int picture = counters().inst_random_no;
    // Pieces count from 0 and pictures from 1, so picture 3 has its link in piece 2. The links go
    // into entries 1 and up, and a picture number beyond the end of the list stops the loop.
    while (dummy_inst_var < how_many_inst_games_have_to_fetch && pieces.hasIndex(picture - 1)) {
        inst_links[++dummy_inst_var] = pieces[picture - 1];
        picture = numberAfter(picture, total_inst_ads);
    }
}

// Reads the same address as fetchInterstitialLinks, but keeps the links in the server's order, for
// get_me_random_inst_link to draw from.
Sequence Get_Data_From_Server::fetchTopNewGames() {
    Download reply;
    co_await Http::getText(inst_links_account_string, reply);
    if (!reply.failed()) fillFrom(top_new_games_links, split(reply.text, ","), 0);
}

/// The list holds all the links, and then all the names.
Sequence Get_Data_From_Server::fetchNativeLinks() {
    Download reply;
    co_await Http::getText(native_links_account_string, reply);
    if (reply.failed()) co_return;
    const List<std::string> pieces = split(reply.text, listSeparators);
    fillFrom(native_links, pieces, 0);
    // With five native ads, pieces 0 to 4 are links and 5 to 9 names. total_native_ads must match
    // the server's list, or names and links would be taken from the wrong pieces.
    fillFrom(native_names, pieces, total_native_ads);
}

Sequence Get_Data_From_Server::fetchInterstitialPicture() {
    Download reply;
    co_await Http::getPicture(inst_images_account_string, reply);
    // A failure leaves inst_counter alone, so the pictures that do arrive fill the entries from 1
    // without gaps. The counter is raised before it is used as an index, which keeps entry 0
    // empty.
    if (reply.failed())
        reportFailure(inst_images_account_string, reply);
    else if (counters().inst_counter < how_many_inst_games_have_to_fetch)
        Inst_images[++counters().inst_counter] = reply.picture;
}

Sequence Get_Data_From_Server::fetchNativePictures() {
    constexpr int pictureCount = 5;
    for (int i = 0; i < pictureCount; ++i) {
        // The first round keeps the number set in onCreate. Later rounds move on only after the
        // previous download has ended, so the number still belongs to the reply when the picture
        // is stored.
        if (i > 0) counters().native_random_no = numberAfter(counters().native_random_no, total_native_ads);
        reassign_string();
        Download reply;
        co_await Http::getPicture(native_images_account_string, reply);
        if (reply.failed()) {
            reportFailure(native_images_account_string, reply);
            continue;
        }
        // Stored by its number, not by arrival, so that it stays beside its link and name. A
        // failed picture leaves its entry empty.
        native_images[counters().native_random_no] = reply.picture;
        ++counters().native_counter;
    }
}

Ref<Get_Data_From_Server> findAdsObject() {
    const Ref<SceneObject> carrier = findWithTag("ads_obj");
    return carrier ? carrier->get<Get_Data_From_Server>() : nullptr;
}

std::optional<ServiceSettings::AppCode> findAppCode(const std::string& code) {
    for (const ServiceSettings::AppCode& app : serviceSettings().appCodes)
        if (code.empty() || app.code == code) return app;
    return std::nullopt;
}

// Cuts the link at "=" and white space and compares the second piece with this app's id:
// "page?id=com.some.game" gives "page?id" and "com.some.game". A link of a single piece names no
// app id and passes.
bool leadsToAnotherApp(const std::string& link) {
    const List<std::string> pieces = split(link, "= \t\r\n");
    return !pieces.empty() && (pieces.size() < 2 || pieces[1] != serviceSettings().appId);
}

/// The country look-up alone. It tries again in each new scene while the excluded country is stored.
class GeoData : public Component {
public:
    void onCreate() override { startSequence(storeCountry()); }

    void onStart() override {
        onSceneLoaded().subscribe(this, [this] {
            // A failed look-up also stores the excluded country, so this makes good a start
            // without a connection once a later scene loads.
            if (Preferences::getString("which_country") == excludedCountry) startSequence(storeCountry());
        });
    }
};

COMPONENT(GeoData);

} // namespace game
