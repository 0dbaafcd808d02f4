/*
 * Puts the HUD together on one `GamePanel` and binds its buttons to that panel's methods. `AddHud`
 * makes the panel first; the helpers then hang elements on its object and store what the panel
 * needs in its fields. Two small components look after themselves: one rereads its text whenever
 * its object is enabled, the other shows its badge while saving fails. `AddRecordMoney` is a
 * separate step, for the counters column that `AddHud` returns.
 */
#include "apps/common/ui/hud_view.h"

#include "apps/common/theme/theme.h"
#include "engine/storage/save_store.h"
#include "framework/events/event_listener.h"
#include "framework/extensions/string_extensions.h"
#include "game_shell/levels/level_manager.h"
#include "game_shell/money/game_money.h"

namespace Game {
namespace {

using namespace Theme;

constexpr float kGap = 10;
constexpr float kStarBarFollowSeconds = 0.25f;
/// The middle of the top row, below the screen's upper edge.
constexpr float kTopRowDepth = kScreenMargin + kTouchSize / 2;

/// Fills a label from a function whenever it is shown or told to.
class LiveText final : public Component {
public:
    // Takes a plain function pointer, so a lambda fits only if it captures nothing, and has to
    // fetch its value from global state.
    explicit LiveText(std::string (*read)()) : _read(read) {}

    void Refresh() const { GetComponent<Label>()->SetText(_read()); }

private:
    // Catches up with values that changed while the object was hidden. While it stays visible, the
    // text changes only if something calls `Refresh`.
    void OnEnable() override { Refresh(); }

    std::string (*_read)();
};

/// Shows its object while the disk refuses saves. The game plays on meanwhile, and saves once there is room.
class SaveNotice final : public Component {
private:
    // Connects on creation and not on enabling, because the component switches its own object off
    // and still has to hear the signal that brings it back.
    void OnCreate() override {
        SaveStore& store = SaveStore::Current();
        store.onFailingChange.Connect(this, [this](bool failing) { GetObject().SetActive(failing); });
        // The signal reports changes, so the state at creation has to be read once by hand.
        GetObject().SetActive(store.IsFailing());
    }
};

// Centres elements of different heights on one line: a pill 48 high gets its top at 24 -
// kTopRowDepth and the player level, 84 high, at 42 - kTopRowDepth, which puts both middles at
// -kTopRowDepth.
Region InTopRow(Vec2 corner, float offset, Vec2 size) {
    return Region::At(corner, {offset, size.y / 2 - kTopRowDepth}, size);
}

/// The button in the given place of the column under one of the upper corners.
Ref<Button> AddCornerButton(Object& hud, std::string name, Vec2 corner, int place, const Tone& tone,
                            std::string_view glyph) {
    // The factor is 1 for a left corner (x = 0) and -1 for a right one (x = 1), so the margin
    // points into the screen on both sides.
    const Vec2 offset{(1 - 2 * corner.x) * kScreenMargin,
                      -kScreenMargin - static_cast<float>(place) * (kTouchSize + kGap)};
    return AddIconButton(hud, std::move(name), Region::At(corner, offset, Vec2{kTouchSize}), tone, Glyph(glyph));
}

void AddPlayerLevel(GamePanel& panel) {
    Object& level = AddElement(panel.GetObject(), "PlayerLevel", InTopRow(Anchor::kTopLeft, 10, {228, 84}));
    // The bar starts at 228 - 176 = 52 and the star reaches to 84, so the star covers 32 of the
    // bar. The range text begins at 34 to clear it.
    const Bar bar = AddBar(level, "Bar", Region::At(Anchor::kRight, {}, {176, 38}), kYellow);
    const auto star = AddImage(level, "Star", Region::At(Anchor::kLeft, {0, 2}, {84, 84}), Icon("star"));
    panel.starFillImage = bar.fill;
    panel.fillDuration = kStarBarFollowSeconds;
    panel.starRangeText = AddLabel(*bar.root, "Range", Region::Fill({.left = 34, .right = 12}), "", Headline(22));
    panel.starPoint = star->GetTransform();
    panel.playerLevelText =
        AddLabel(star->GetObject(), "Level", Region::Centered({40, 40}, {0, -1}), "1", Headline(30));
}

Object& AddUpgradeButton(GamePanel& panel) {
    const Region corner = Region::At(Anchor::kBottomRight, {-kScreenMargin - 8, kScreenMargin + 16}, {104, 104});
    Object& holder = AddElement(panel.GetObject(), "Upgrade", corner);
    holder.AddComponent<Flourish>(Flourish::Kind::PopIn);
    const auto button = AddBlankButton(holder, "UpgradeButton", Region::Fill(), kYellow);
    button->onClick.Connect(&panel, &GamePanel::OnTappedPlayerUpgradeButton);
    Object& slab = button->GetObject();
    AddImage(slab, "Player", Region::Centered({74, 74}, {-6, 8}), Icon("player"));
    AddImage(slab, "Arrow", Region::Centered({46, 46}, {30, 28}), Icon("upgrade"))
        ->GetObject()
        .AddComponent<Flourish>(Flourish::Kind::Pulse);
    AddBadge(slab, "Caption", Region::At(Anchor::kBottom, {0, -8}, {116, 32}), kPink, "UPGRADE");
    return holder;
}

void AddLevelTitle(Object& hud) {
    const auto title =
        AddBadge(hud, "LevelTitle", InTopRow(Anchor::kTopLeft, kScreenMargin, kCounterSize), kPurple, "");
    // The badge is made empty and gets its number each time it is enabled, so a new level shows up
    // when the HUD is next shown.
    title->GetObject().AddComponent<LiveText>(
        [] { return fmt::format("LEVEL {}", LevelManager::Instance()->DisplayLevelIndex()); });
}

void AddDebugButtons(GamePanel& panel, const GameUiOptions& options) {
    Object& buttons = AddElement(panel.GetObject(), "DebugButtons");
    // The buttons are built even when the option is off, and just their holder is inactive, so
    // `editorButton` is set in either case.
    buttons.SetActive(options.debugButtons);
    const auto editor = AddCornerButton(buttons, "Debug", Anchor::kTopRight, 1, kGrey, "bug");
    editor->onClick.Connect(&panel, &GamePanel::EditorButtonTapped);
    panel.editorButton = editor->GetObject();
    AddCornerButton(buttons, "Restart", Anchor::kTopRight, 2, kGrey, "replay")
        ->onClick.Connect(&panel, &GamePanel::ReplayButtonTapped);
    if (options.playerLevelHud) {
        AddCornerButton(buttons, "AddStar", Anchor::kTopLeft, 1, kGrey, "star")
            ->onClick.Connect(&panel, &GamePanel::AddStart);
        AddCornerButton(buttons, "AddLevel", Anchor::kTopLeft, 2, kGrey, "arrow_up")
            ->onClick.Connect(&panel, &GamePanel::CompletedLevel);
    }
}

} // namespace

Hud AddHud(Object& canvas, const GameUiOptions& options) {
    const auto panel = AddElement<GamePanel>(canvas, "Hud");
    Object& hud = panel->GetObject();
    panel->settingsButton = AddCornerButton(hud, "SettingsButton", Anchor::kTopRight, 0, kBlue, "gear");
    panel->settingsButton->onClick.Connect(panel, &GamePanel::SettingsButtonTapped);
    AddDebugButtons(*panel, options);
    if (options.playerLevelHud) {
        AddPlayerLevel(*panel);
        panel->upgradeButton = AddUpgradeButton(*panel);
        panel->upgradeButton->SetActive(false);
    }
    if (options.levelTitle) {
        AddLevelTitle(hud);
    }

    const auto notice = AddBadge(hud, "SaveNotice", Region::At(Anchor::kBottom, {0, kScreenMargin + 18}, {250, 36}),
                                 kGrey, "NO ROOM TO SAVE");
    // `AddBadge` returns the label, whose parent is the badge itself. On the label, the component
    // would hide the words and leave the pill standing.
    notice->GetTransform().Parent()->GetObject().AddComponent<SaveNotice>();

    const Region column = InTopRow(Anchor::kTopRight, -(kScreenMargin + kTouchSize + kGap), kCounterSize);
    return {panel, AddLayout(hud, "Counters", column, {.spacing = 2 * kGap, .alignment = Anchor::kTopRight})};
}

void AddRecordMoney(Object& counters, Ref<VoidEvent> onSetMoney) {
    const Pill pill = AddPill(counters, "Money", Region::Centered(kCounterSize), Icon("coin"), "");
    const auto text = pill.text->GetObject().AddComponent<LiveText>(
        [] { return StringExtensions::ToKiloFormat(GameMoney::Total()); });
    // Enabling alone would leave the amount stale while the HUD stays up, so the event refreshes
    // it too.
    Bind(onSetMoney, text, &LiveText::Refresh);
}

} // namespace Game
