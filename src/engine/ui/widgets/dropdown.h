#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/widgets/control.h"
#include "engine/ui/widgets/widget_skin.h"

namespace Engine {

/// One choice out of several. A tap opens their list over everything else; any further tap closes it.
class Dropdown final : public Control {
public:
    /// Optional: shows the chosen option.
    Ref<Label> caption;
    /// The look of the list.
    WidgetSkin skin;

    /// Replaces them all and chooses the first, without raising `onValueChanged`.
    void SetOptions(std::vector<std::string> options);

    /// The chosen option's index; 0 when there are none.
    int Value() const { return _value; }
    /// The index is clamped.
    void SetValue(int index);

    bool IsOpen() const { return _list && !_list->IsDoomed(); }

    Signal<int> onValueChanged;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { Close(); }
    void OnPointerClick(const PointerEvent& event) override;

    void BuildList(Object& root);
    Region ListRegion(const RectTransform& screen) const;
    void Close();
    void Show();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Object> _list;
};

} // namespace Engine
