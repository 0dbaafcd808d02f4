/*
 * Builds the settings dialog from a backdrop, three switch rows and a version line. Taps go to the
 * `SettingsPanel`, which also gets the part of each switch that stands for "on", so this code
 * neither reads nor changes a setting itself.
 */
#include "apps/common/ui/settings_view.h"

#include "apps/common/theme/theme.h"
#include "engine/core/app.h"

namespace Game {
namespace {

using namespace Theme;

/// Returns the object that is shown while the switch is on.
Ref<Object> AddSwitchRow(Object& rows, SettingsPanel& panel, const std::string& title, std::string_view glyph,
                         const Tone& tone, void (SettingsPanel::*flip)() const) {
    Object& row = AddWell(rows, title, Region::Row(92));
    Object& disc =
        AddShape(row, "Disc", Region::At(Anchor::kLeft, {14, 0}, {64, 64}), tone.face, Image::kFullyRound)->GetObject();
    AddImage(disc, "Icon", Region::Fill(13), Glyph(glyph));
    // The left inset is the disc's 14 + 64 and a gap of 16; the right one is the switch's width,
    // its margin of 14 and a gap of 8.
    AddLabel(row, "Title", Region::Fill({.left = 94, .right = kToggleSize.x + 22}), title,
             Body(30, kInk, TextAlign::Left));
    const Toggle toggle = AddToggle(row, "Switch", Anchor::kRight, {-14, 0});
    toggle.button->onClick.Connect(&panel, flip);
    return toggle.on;
}

} // namespace

Ref<SettingsPanel> AddSettingsPanel(Object& canvas) {
    const auto panel = AddElement<SettingsPanel>(canvas, "Settings");
    AddBackdrop(panel->GetObject());
    const Dialog dialog =
        AddDialog(panel->GetObject(), "Dialog", {.title = "SETTINGS", .size = {460, 432}, .tone = kBlue});
    dialog.root->AddComponent<Flourish>(Flourish::Kind::PopIn);
    dialog.closeButton->onClick.Connect(panel, &SettingsPanel::CloseButtonTapped);

    // Three rows of 92 with two gaps of 12 take 300 from the top; the version line keeps to the
    // bottom of the same body.
    Object& rows =
        AddLayout(*dialog.body, "Rows", Region::Fill(), {.spacing = 12, .alignment = Anchor::kTop, .stretch = true});
    // Despite their names, these fields get the object that is shown while the setting is on, not
    // the button that is tapped.
    panel->soundButton = AddSwitchRow(rows, *panel, "Sound", "sound", kPink, &SettingsPanel::SoundButtonTapped);
    panel->musicButton = AddSwitchRow(rows, *panel, "Music", "music", kPurple, &SettingsPanel::MusicButtonTapped);
    panel->hapticButton =
        AddSwitchRow(rows, *panel, "Vibration", "vibration", kBlue, &SettingsPanel::HapticButtonTapped);

    const std::string version = "Version " + App::Current().Definition().version;
    AddLabel(*dialog.body, "Version", Region::Band(Anchor::kBottom, 2, 30), version, Body(18, kSoftInk));
    return panel;
}

} // namespace Game
