#pragma once

#include <vector>

#include "framework/prelude.h"

namespace VeskStudio {

/// A part of the UI that is shown and hidden as a whole.
class Panel : public Component {
public:
    /// The panels on the parent object and on the direct children, collected at the start.
    Ref<Panel> parent;
    std::vector<Ref<Panel>> children;

    /// An heir that overrides this calls it too.
    void OnStart() override;

    virtual void Display() { GetObject().SetActive(true); }
    virtual void Hide() { GetObject().SetActive(false); }

    bool IsDisplayed() const { return GetObject().IsActiveSelf(); }
};

} // namespace VeskStudio
