/*
 * Defines the salon as an app: hands its name, level, music and HUD to `DefineGame`, then puts a
 * reading of the tables ahead of the steps already waiting to run before the first scene.
 */
#include "apps/salon/salon_app.h"

#include "apps/common/shell/game_definition.h"
#include "apps/salon/level/salon_level.h"
#include "apps/salon/level/tables.h"
#include "apps/salon/sounds/salon_music.h"
#include "apps/salon/ui/salon_hud_view.h"

namespace Game::Orchidia {

AppDefinition DefineSalon() {
    // The HUD callback reads the tables when it is called, not here.
    AppDefinition app = DefineGame({
        .name = "salon",
        .title = "Orchidia",
        .levels = {{"Salon", BuildSalonLevel}},
        .music = Sounds::SalonMusic(),
        .wipeSpeed = 1.9f,
        .ui = {.playerLevelHud = true},
        .addToHud = [](const GameUi& ui) { AddSalonHud(ui, Tables::Current().people.offers); },
    });
    // A bad table stops the app before anything is shown or saved.
    app.beforeFirstScene.emplace(app.beforeFirstScene.begin(), [](App&) { Tables::Current(); });
    return app;
}

} // namespace Game::Orchidia
