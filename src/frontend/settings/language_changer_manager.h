#pragma once

#include "game.h"

#include <map>

namespace game {

/// Holds the texts of the chosen language. The first one created is kept for the whole run.
class Language_Changer_Manager : public Component {
public:
    List<std::string> languageFiles; ///< Content files; a file's place here must be its "ID".
    int Current_Language_Number = 0;
    std::map<int, std::string> lang_dictionary; ///< The loaded file's number and name.
    std::map<std::string, std::string> key_text_dictionary;

    /// May be empty.
    static Ref<Language_Changer_Manager> instance() { return appWide<ClassWide>().instance; }

    /// In reading order: Arabic is joined and turned when it is drawn. An unknown key comes back as it is.
    std::string GetText(const std::string& key);
    void language_has_been_changed();

    void onCreate() override;

private:
    struct ClassWide {
        Ref<Language_Changer_Manager> instance;
        bool objCreated = false;
    };
};

/// The key itself when there is no language manager.
std::string translated(const std::string& key);

} // namespace game
