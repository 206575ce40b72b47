/*
 * Keeps a two-level list, types holding templates, which the add methods extend with placeholder
 * names and from which paths are put together.
 */
#include "devices/editor/templates_manager.h"

namespace game {

RECORD(templatesManager::templateInfo, FIELDS(Name, urlName, templateSceneObject));
RECORD(templatesManager::templateTypeInfo, FIELDS(Name, url, templateInfoList));

COMPONENT(templatesManager, FIELDS(templatesUrl, layerToPlaceObjects, templateTypeInfoList),
          METHODS(addTemplateType, addTemplate, updateComponent));

void templatesManager::addTemplateType() { templateTypeInfoList.add({.Name = "New Type"}); }

// The index must belong to an existing type.
void templatesManager::addTemplate(int templateTypeIndex) {
    templateTypeInfoList[templateTypeIndex].templateInfoList.add({.Name = "New Template"});
}

std::string templatesManager::getTemplatePath(const std::string& templateType, const std::string& templateName) const {
    std::string path;
    for (const templateTypeInfo& type : templateTypeInfoList) {
        if (type.Name != templateType) continue;
        // Joins three parts: url "Doors" and urlName "Gate" give templatesUrl followed by
        // "Doors/Gate". No slash is put after templatesUrl, so it has to end with one.
        for (const templateInfo& entry : type.templateInfoList)
            if (entry.Name == templateName) path = templatesUrl + type.url + "/" + entry.urlName;
    }
    return path;
}

} // namespace game
