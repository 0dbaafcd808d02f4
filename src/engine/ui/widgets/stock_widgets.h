#pragma once

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"

/// Whole, wired widgets in a plain look that needs no assets.
namespace Engine {

/// The button's object holds its image, and its child "Text" the label.
Ref<Button> AddTextButton(Object& parent, std::string name, const Region& region, std::string text,
                          const WidgetSkin& skin = {});
Ref<Slider> AddSlider(Object& parent, std::string name, const Region& region, const WidgetSkin& skin = {});
Ref<InputField> AddInputField(Object& parent, std::string name, const Region& region, std::string placeholder,
                              const WidgetSkin& skin = {});
Ref<Dropdown> AddDropdown(Object& parent, std::string name, const Region& region, const WidgetSkin& skin = {});

/// Its content is a column as wide as the view, which grows with the rows that are added to it, `spacing` apart.
Ref<ScrollView> AddScrollView(Object& parent, std::string name, const Region& region, float spacing = 0,
                              const WidgetSkin& skin = {});

} // namespace Engine
