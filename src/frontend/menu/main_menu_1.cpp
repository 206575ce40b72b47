/*
 * Runs the main menu: picks the panel it opens on, moves between panels and starts levels. Button
 * handlers that swap one panel for another go through navigate, which adds the click sound, while
 * the opening panel is chosen silently. A chosen level's number goes into the shared game data,
 * and then the loading panel is shown and told by message which scene to load.
 */
#include "frontend/menu/main_menu_1.h"

#include "common/showing.h"
#include "frontend/ads/ad_requests.h"
#include "frontend/ads/read_date.h"
#include "frontend/panels.h"
#include "frontend/selection/characer_selection_env.h"
#include "frontend/settings/language_changer_manager.h"
#include "frontend/store/coins.h"
#include "level/flow/game_data.h"
#include "level/hud/store_item_controller.h"
#include "platform/physics/physics_2d.h"
#include "platform/services/ads.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace game {

namespace {

void navigate(Ref<SceneObject> from, Ref<SceneObject> to) {
    switchPanels(from, to);
    playClick();
}

} // namespace

COMPONENT(main_menu_1,
          FIELDS(languages_panel, main_menu_panel, character_selection, Weapon_Selection, level_selection_panel,
                 setting_menu_panel, store_panel, loading_panel, banner_panel, play_btn, close_btn, anim, coins_text,
                 Music_On_Btn, Music_Off_Btn, Sound_On_Btn, Sound_Off_Btn, MainMenuCharacter, want_to_rate,
                 rate_us_panel, share_panel),
          STATE(ads_obj), STATE(total_coins, level_no, levels_unlocked, isMusicMute, isSoundMute, once),
          METHODS(language_selection_panel, language_change, play_btn_presssed, open_character_selection,
                  back_pressed_character, open_weapon_selection, level_btn_pressed, back_of_level_selection_pressed,
                  play_btn_level, setting_btn_pressed, back_of_settings_panel, open_store, update_coins,
                  writeItemDefaults, exit, Show_Banner, Hide_Banner, show_ad_without_date_checker,
                  show_ad_with_date_checker, Music_OFF_Clicked, Music_ONN_Clicked, Sound_OFF_Clicked, Sound_ONN_Clicked,
                  music_clicked, sound_clicked, exit_rate, yes_or_no, show_pop_up, rate_us_main_menu, close_btn_rate_us,
                  close_btn_share_us, close_share_btn, simple_share, more_game_pressed, more_game_pressed_1,
                  privacy_link, fb_link));

void main_menu_1::onStart() {
    writeItemDefaults(); // A menu opened on its own shows the store as a first start would.
    takeStoredSoundSettings();
    Show_Banner();
    Physics2D::setGravity(Vec2::zero); // Level buttons may carry 2D bodies, which must not fall.
    level_no = game_data::Instance()->get_level_no();
    showFirstPanel();
    update_coins();
}

// After a level's Next button the level selection opens. Otherwise setDefaultInt does two jobs: it
// stores language 1 if none is stored, and its result decides whether the language panel opens.
// The country is tested first, so in an excluded country the language default is not written here.
void main_menu_1::showFirstPanel() {
    if (coming_from_inner_scene())
        switchPanels(main_menu_panel, level_selection_panel);
    else if (inExcludedCountry() || !Preferences::setDefaultInt("language_selected", 1))
        switchPanels(languages_panel, main_menu_panel);
    else
        switchPanels(main_menu_panel, languages_panel);
}

void main_menu_1::language_selection_panel(int lang_id) {
    // Texts translate themselves as they are shown, so the table comes first.
    Preferences::setInt("language_selected", lang_id);
    // Without a manager the choice is still stored and the main menu still opens.
    if (const auto languages = Language_Changer_Manager::instance()) languages->language_has_been_changed();
    navigate(languages_panel, main_menu_panel);
}

void main_menu_1::language_change() { navigate(main_menu_panel, languages_panel); }

void main_menu_1::play_btn_presssed() {
    hideAll(anim);
    navigate(main_menu_panel, character_selection);
}

void main_menu_1::open_character_selection() {
    // play_btn_presssed opens the same panel but leaves the canvas mode as it is.
    object->getInParents<Canvas>()->mode = CanvasMode::camera;
    navigate(main_menu_panel, character_selection);
}

void main_menu_1::back_pressed_character() {
    switchPanels(character_selection, main_menu_panel);
    // The characters are turned off by a call of their own, in addition to the panel switch.
    characer_selection_env::find()->make_allcharater_off();
}

void main_menu_1::open_weapon_selection() { openOverCharacters(Weapon_Selection); }

void main_menu_1::open_store() { openOverCharacters(store_panel); }

// Opens the panel without closing the one below. If that is the character selection, it is told to
// put its character away; when the panel is opened from elsewhere, no message is sent.
void main_menu_1::openOverCharacters(Ref<SceneObject> panel) {
    panel->setActive(true);
    if (character_selection->isActive()) character_selection->send("make_character_disable");
    playClick();
}

void main_menu_1::level_btn_pressed(int level_no_pressed) {
    level_no = level_no_pressed;
    // Set before the load begins, since level_no above is only the menu's own copy.
    game_data::Instance()->level_no = level_no_pressed;
    level_selection_panel->setActive(false);
    play_btn_level();
    // The loading sequence counts frames, not game time, so it carries on at scale 0.
    Clock::setScale(0); // The level starts frozen.
    playClick();
}

void main_menu_1::play_btn_level() {
    // The panel is shown before the message is sent, so that its onEnable has reset the loading
    // state by the time the load starts.
    loading_panel->setActive(true);
    // The scene name is the same for every level; the number in the game data tells them apart. It
    // is built as a std::string to match the parameter of start_loading.
    loading_panel->send("start_loading", std::string("1"), Receiver::required);
}

// Leads to the character selection even when the menu opened directly on the levels.
void main_menu_1::back_of_level_selection_pressed() { navigate(level_selection_panel, character_selection); }

void main_menu_1::setting_btn_pressed() { navigate(main_menu_panel, setting_menu_panel); }

void main_menu_1::back_of_settings_panel() { navigate(setting_menu_panel, main_menu_panel); }

// Reads the stored amount anew instead of adding to total_coins, so code that changes the coins
// has to call this for the label to follow.
void main_menu_1::update_coins() {
    total_coins = storedCoins();
    coins_text->text = std::to_string(total_coins);
}

void main_menu_1::writeItemDefaults() {
    grantFirstItems();
    // Written as a default, so a value that is already stored survives each new start of the menu.
    Preferences::setDefaultInt("first_time", 0);
}

void main_menu_1::Show_Banner() { Ads::showBanner(); }

void main_menu_1::Hide_Banner() { Ads::hideBanner(); }

// The name is passed on unread; this method and the next differ only in the request function they
// call.
void main_menu_1::show_ad_without_date_checker(const std::string& ad_is) { requestInterstitial(ad_is); }

void main_menu_1::show_ad_with_date_checker(const std::string& ad_is) { requestInterstitialOnceReleased(ad_is); }

} // namespace game
