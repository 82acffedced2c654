#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Core/Value.h"

#include <map>
#include <optional>

namespace Fuzzers {

/// The document, if the text is one.
std::optional<Engine::Value> TryParse(std::string_view text);

/// Changes one place of a document. Most changes keep it plausible, since data that is refused at once never gets to
/// run: an extreme number for a number, or what sound documents have under the same name.
class JsonMutator {
public:
    void Learn(const Engine::Value& document) { Learn({}, document); }
    std::string Mutate(std::string text, Engine::RandomGenerator& random);

private:
    using Value = Engine::Value;

    void Learn(const std::string& name, const Value& value);
    /// A copy in which the value numbered `_countdown`, in reading order, is changed.
    Value Rebuilt(const std::string& name, const Value& value);
    Value Changed(const std::string& name, const Value& value);
    Value ChangedList(const std::string& name, Value::Array items);
    Value ChangedObject(const std::string& name, Value::Object members);
    const Value& Borrowed(const std::string& name);

    std::map<std::string, std::vector<Value>> _valuesByName;
    Engine::RandomGenerator* _random = nullptr;
    int _countdown = 0;
};

} // namespace Fuzzers
