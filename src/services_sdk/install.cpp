#include "services_sdk/install.h"

#include "services_sdk/adapters/social_adapter.h"
#include "services_sdk/core/tandril_settings.h"
#include "services_sdk/storage/file_utils.h"
#include "services_sdk/utilities/tandril_dispatcher.h"

namespace TandrilSDK {

void Install(AppDefinition& definition) {
    definition.beforeFirstScene.emplace_back([](App&) {
        TandrilSettings::Required();
        FileUtils::OnLoad();
        TandrilDispatcher::Instance();
        SocialAdapterLoader::Load();
    });
}

} // namespace TandrilSDK
