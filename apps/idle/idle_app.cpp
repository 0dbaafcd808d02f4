#include "apps/idle/idle_app.h"

#include "apps/common/shell/game_definition.h"
#include "apps/idle/level/farm_level.h"
#include "apps/idle/level/tables.h"
#include "apps/idle/sounds/idle_music.h"
#include "apps/idle/ui/money_hud.h"

namespace Game::Farm {

AppDefinition DefineFarm() {
    AppDefinition app = DefineGame({
        .name = "idle",
        .title = "Petal Farm",
        .levels = {{"Farm", BuildFarmLevel}},
        .music = Sounds::IdleMusic(),
        .addToHud = AddMoneyHud,
    });
    // A bad table stops the app before anything is shown or saved.
    app.beforeFirstScene.emplace(app.beforeFirstScene.begin(), [](App&) { FarmTable::Current(); });
    return app;
}

} // namespace Game::Farm
