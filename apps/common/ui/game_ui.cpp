/*
 * Assembles the in-game interface on one overlay canvas and hands its parts to the menu manager.
 * Touch input goes in first, then the panels, so the panels lie in front of it. When all are
 * registered with the menu they are hidden, and the caller gets references to the parts it may
 * extend.
 */
#include "apps/common/ui/game_ui.h"

#include "apps/common/theme/theme.h"
#include "apps/common/ui/debug_view.h"
#include "apps/common/ui/hud_view.h"
#include "apps/common/ui/result_views.h"
#include "apps/common/ui/settings_view.h"
#include "apps/common/ui/sorting_orders.h"
#include "apps/common/ui/tutorial_view.h"
#include "engine/ui/events/touch_area.h"
#include "framework/managers/input_manager.h"
#include "game_shell/ui/menu_manager.h"

namespace Game {
namespace {

void AddStickLook(Joystick& joystick) {
    constexpr float kKnobSize = 66;
    // Twice the radius plus half a knob: a radius of 100 gives a base 233 wide.
    const Vec2 baseSize{2 * joystick.radius + kKnobSize / 2};
    Object& base = AddShape(joystick.GetObject(), "Base", Region::Centered(baseSize), Theme::kInk.WithAlpha(0.22f),
                            Image::kFullyRound)
                       ->GetObject();
    AddImage(base, "Rim", Region::Fill(), Theme::Shape("ring"), kWhite.WithAlpha(0.7f));
    Object& knob =
        AddShape(base, "Knob", Region::Centered(Vec2{kKnobSize}), Theme::kInk.WithAlpha(0.6f), Image::kFullyRound)
            ->GetObject();
    AddShape(knob, "Lip", Region::Fill(3), Theme::kPaper.lip, Image::kFullyRound);
    // The insets differ, but both axes lose 12 units, so the top stays a circle of 54. It sits 3
    // units above the middle, which lets the lip show more below than above.
    AddShape(knob, "Top", Region::Fill({6, 3, 6, 9}), kWhite, Image::kFullyRound);
    // The joystick gets the transforms of its pictures only here; without a look these two are not
    // set by this code.
    joystick.base = base.GetTransform();
    joystick.knob = knob.GetTransform();
}

void AddTouchInput(Object& canvas, bool showJoystick) {
    const auto area = AddElement<TouchArea>(canvas, "TouchArea");
    // The manager is looked up at the moment of the touch, so it need not exist yet while the
    // interface is being built.
    area->onTouched.Connect(area, [] { InputManager::Instance()->OnFirstTouch(); });

    const auto joystick = AddElement<Joystick>(canvas, "Joystick");
    joystick->name = "Movement";
    // Only the pictures are optional: the joystick component is added either way.
    if (showJoystick) {
        AddStickLook(*joystick);
    }
}

} // namespace

GameUi BuildGameUi(Object& root, const GameUiOptions& options) {
    const auto menu = root.Add<MenuManager>("MenuManager");
    menu->dontDestroy = false;

    Object& canvas = AddOverlayCanvas(root, "Canvas", kGameUiOrder)->GetObject();
    menu->mainCanvas = canvas;
    menu->gameUICanvasGroup = canvas.AddComponent<CanvasGroup>();
    // Comes after the group has been assigned, and starts the game UI at 0 until something
    // switches it on.
    menu->SetGameUICanvasGroup(0, false);

    AddTouchInput(canvas, options.showJoystick);
    menu->tutorialPanel = AddTutorialPanel(canvas, options.hint, options.hintGesture);
    const Hud hud = AddHud(canvas, options);
    menu->gamePanel = hud.panel;
    menu->upgradePanel = AddElement<UpgradePanel>(canvas, "Popups");
    // The popup panel is its own holder, so popups become children of the object returned as
    // `popups`.
    menu->upgradePanel->popUpHolder = menu->upgradePanel->GetTransform();
    menu->levelFailedPanel = AddLevelFailedPanel(canvas);
    menu->levelSucceededPanel = AddLevelSucceededPanel(canvas);
    menu->settingsPanel = AddSettingsPanel(canvas);
    menu->editorPanel = AddEditorPanel(canvas);

    // Has to follow the assignments above, so that the menu knows its panels. The debug panel is
    // hidden by a call of its own.
    menu->HideAllPanels();
    menu->editorPanel->Hide();
    if (options.recordMoney) {
        // Reuses the channel that AddEditorPanel() put on the panel, so it cannot move above that
        // call.
        AddRecordMoney(*hud.counters, menu->editorPanel->onSetMoney);
    }
    return {.menu = menu,
            .hud = hud.panel->GetObject(),
            .counters = hud.counters,
            .popups = menu->upgradePanel->GetObject(),
            .tutorial = menu->tutorialPanel->GetObject()};
}

} // namespace Game
