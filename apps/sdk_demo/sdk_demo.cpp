/*
 * Defines the demo app with its two scenes, the splash listed first, and installs the services
 * into that definition before returning it.
 */
#include "apps/sdk_demo/sdk_demo.h"

#include "apps/sdk_demo/example_scene.h"
#include "apps/sdk_demo/look.h"
#include "services_sdk/install.h"
#include "services_sdk/samples/splash.h"

namespace TandrilSDK::Samples {
namespace {

void BuildSplashScene(Object& root) {
    AddTitlePage(AddOverlayCanvas(root, "Canvas")->GetObject(), "Page");
    root.Add<Splash>("Splash");
}

} // namespace

AppDefinition DefineSdkDemo() {
    AppDefinition definition{
        .name = "sdk_demo",
        .title = "Tandril SDK",
        .identifier = "com.veskstudio.demo",
        .scenes = {{"Splash", BuildSplashScene}, {"Example", BuildExampleScene}},
    };
    // Works on the definition in place, so it must come before the return.
    Install(definition);
    return definition;
}

} // namespace TandrilSDK::Samples
