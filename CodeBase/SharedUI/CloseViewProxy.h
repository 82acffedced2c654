#pragma once

#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"
#include "CodeBase/SharedUI/InspectionView.h"

namespace CodeBase::SharedUI {

/// The way to the close panel that inspection and look-at points share.
class CloseViewProxy : public Engine::Owner, public ResourceManagement::ILoadUnit {
public:
    Engine::Task<> Load() override;

    void Show(bool needRawImage);
    void Hide() { _inspectionView->Hide(); }
    Engine::Event<>& OnClose() { return _inspectionView->OnClose; }

private:
    Engine::Ref<InspectionView> _inspectionView;
};

} // namespace CodeBase::SharedUI
