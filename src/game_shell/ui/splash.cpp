#include "game_shell/ui/splash.h"

#include "framework/utilities/executer.h"
#include "game_shell/levels/level_manager.h"
#include "game_shell/scenes/scene_loader.h"
#include "services_sdk/callbacks/tandril_callbacks.h"
#include "services_sdk/tandril.h"

namespace Game {

namespace TandrilCallbacks = TandrilSDK::TandrilCallbacks;

void Splash::OnStart() {
    loadingBar->ChangeProgressBar(0, 0);
    loadingBar->Show(true);
    TandrilCallbacks::OnSDKInitialized().Connect(this, &Splash::OnTandrilInitialized);
    TandrilCallbacks::OnLoadingProgress().Connect(this, &Splash::OnLoadingProgress);
    TandrilSDK::Tandril::Initialize();
}

void Splash::OnLoadingProgress(TandrilSDK::Tag source, float progress, float totalProgress) {
    loadingBar->ChangeProgressBar(totalProgress, 0);
}

void Splash::OnTandrilInitialized() {
    SceneLoader::StartDefaultScenes([self = Ref(this)](float, bool completed) {
        if (completed) {
            self->StartGame();
        }
    });
    TandrilCallbacks::OnSDKInitialized().Disconnect(this, &Splash::OnTandrilInitialized);
}

void Splash::StartGame() {
    LevelManager::Instance()->StartLevel();
    Executer::RunAfter(*this, closeDelay,
                       [] { SceneLoader::UnloadSceneAsync(std::string(EnumName(DefaultSceneNames::Splash))); });
}

} // namespace Game
