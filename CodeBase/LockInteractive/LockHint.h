#pragma once

#include "CodeBase/LockInteractive/Code.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

namespace CodeBase::LockInteractive {

/// The labels that tell where on a chart the digits of a lock's code are found.
class LockHint : public Engine::Component {
public:
    /// The two labels of one digit.
    struct Hint {
        Engine::Ref<Engine::Text> row;
        Engine::Ref<Engine::Text> column;

        void SetHint(int rowHint, int columnHint) const;
        void Describe(Engine::Fields& fields);
    };

    /// Labels that the code does not need keep their text.
    void SetHints(const Code& code);
    std::size_t Count() const { return hints.size(); }

private:
    void Describe(Engine::Fields& fields) override;

    std::vector<Hint> hints;
};

} // namespace CodeBase::LockInteractive
