#pragma once

namespace Engine {
struct Locale;
}

namespace CodeBase::Configs {

class ILanguageService {
public:
    virtual ~ILanguageService() = default;
    /// The locale that the run started with.
    virtual const Engine::Locale& SelectedLocal() const = 0;
    /// Applies and saves.
    virtual void SetLocal(const Engine::Locale& locale) = 0;
};

} // namespace CodeBase::Configs
