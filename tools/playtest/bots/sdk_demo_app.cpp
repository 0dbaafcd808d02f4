/*
 * Registers the SDK demo under "sdk_demo", so that it can be played.
 */
#include "apps/sdk_demo/sdk_demo.h"
#include "tools/playtest/playable_app.h"

namespace Playtest {
namespace {

const Registration kSdkDemo("sdk_demo", {TandrilSDK::Samples::DefineSdkDemo});

} // namespace
} // namespace Playtest
