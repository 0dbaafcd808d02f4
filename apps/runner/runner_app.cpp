#include "apps/runner/runner_app.h"

#include "apps/common/shell/game_definition.h"
#include "apps/runner/course/course.h"
#include "apps/runner/course/rewards.h"
#include "apps/runner/level/runner_level.h"
#include "apps/runner/sounds/runner_music.h"
#include "apps/runner/ui/shop_view.h"

namespace Game {
namespace {

/// Each is a level scene and the asset that describes it.
constexpr const char* kCourses[] = {"Lagoon", "Twilight"};

void CheckTables(App&) {
    Rewards::Current();
    for (const char* name : kCourses) {
        Course::Named(name);
    }
}

} // namespace

AppDefinition DefineRunner() {
    GameRecipe recipe{
        .name = "runner",
        .title = "Gem Dash",
        .music = Sounds::RunnerMusic(),
        .ui = {.levelTitle = true,
               .recordMoney = true,
               .showJoystick = false,
               .hint = "SWIPE TO RUN",
               .hintGesture = HintGesture::Swipe},
        .addToHud = AddShop,
    };
    for (const char* name : kCourses) {
        recipe.levels.push_back({name, [name](Object& root) { BuildRunnerLevel(root, Course::Named(name)); }});
    }
    AppDefinition app = DefineGame(std::move(recipe));
    // A bad table stops the app before anything is shown or saved.
    app.beforeFirstScene.emplace(app.beforeFirstScene.begin(), CheckTables);
    return app;
}

} // namespace Game
