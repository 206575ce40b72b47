#pragma once

#include "game.h"

namespace game {

/// The designer's catalogue of object templates by type, with where each is stored. The editor's own tools place
/// them; the running game only keeps the data and answers path questions.
class templatesManager : public Component {
public:
    struct templateInfo {
        std::string Name;
        std::string urlName; ///< The template's file name.
        Ref<SceneObject> templateSceneObject;
    };
    struct templateTypeInfo {
        std::string Name;
        std::string url; ///< The type's sub-folder.
        List<templateInfo> templateInfoList;
    };

    std::string templatesUrl = "Assets/Korvane/Templates/";
    LayerMask layerToPlaceObjects; ///< Surfaces on which templates are placed.
    List<templateTypeInfo> templateTypeInfoList;

    void addTemplateType();
    void addTemplate(int templateTypeIndex);
    /// The last match in list order; empty when none matches.
    std::string getTemplatePath(const std::string& templateType, const std::string& templateName) const;
    /// The editor places templates; the running game does nothing.
    void placeTemplateInScene([[maybe_unused]] int typeIndex, [[maybe_unused]] int templateIndex) {}
    void updateComponent() {}
};

} // namespace game
