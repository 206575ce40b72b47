#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "support/play_test.h"

namespace game {
namespace {

/// The compound's texts that are typed into its scene or filled from its data, shown in French.
class TranslatedTexts : public PlayTest {
protected:
    TranslatedTexts() {
        constexpr int french = 3; // its place in the list of language files
        Preferences::setInt("language_selected", french);
        openScene("compound");
        spawn("front/languages"); // As the front end leaves it for every scene after it.
        step(3);
    }
    std::string textAt(const std::string& path) const { return at(path)->get<Text>()->text; }
};

TEST_F(TranslatedTexts, ShowInTheChosenLanguage) {
    const std::string canvas = "Players/Player 1/Managers/Canvas/";
    const std::string scenes = "Scene Terminal/Gate Canvas/Scenes/";
    const std::string slot = scenes + "List/Window/Content/Scene Slot ";
    const struct {
        std::string path, french;
    } texts[] = {
        {slot + "1/Name", "1 - Cour"},
        {slot + "2/Line", "Les armes, leurs munitions et leurs accessoires."},
        {slot + "7/Name", "7 - Opération"}, // its entry was in the language files before the menu used it
        {canvas + "Player HUD/Allies Button/Label", "Alliés"},
        {canvas + "Allies/Orders/Wait/Label", "Tous attendent"},
        {canvas + "Player HUD/Mode Badge/Name", "Armes"}, // the weapons, the first mode of the compound's player
        {canvas + "Map/Compass/W", "O"},
        {canvas + "Map/Compass/SW", "SO"},
    };
    for (const auto& text : texts) EXPECT_EQ(textAt(text.path), text.french) << text.path;
}

} // namespace
} // namespace game
