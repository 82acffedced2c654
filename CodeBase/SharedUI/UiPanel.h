#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::SharedUi {

/// The base of every panel, and by itself a group of widgets that comes and goes as one.
class UiPanel : public Engine::Component {
public:
    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }

    bool IsShown() const { return Object().IsActive(); }

protected:
    /// Lets data call `Show` and `Hide`.
    void Describe(Engine::Fields& fields) override
    {
        fields.Callable("Show", this, &UiPanel::Show).Callable("Hide", this, &UiPanel::Hide);
    }
};

} // namespace CodeBase::SharedUi

namespace CodeBase::SharedUI {

// The panels' base has a namespace of its own spelling; the rest of the shared UI reaches it under this one too.
using SharedUi::UiPanel;

} // namespace CodeBase::SharedUI
