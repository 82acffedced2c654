/*
 * Wraps the engine's preferences in the storage's tasks: neither coroutine awaits anything, so
 * once it runs it goes through without a pause.
 */
#include "CodeBase/SaveLoad/KeyValueDataStorage.h"

#include "Engine/Platform/Preferences.h"

namespace CodeBase::SaveLoad {

Engine::Task<std::string> KeyValueDataStorage::ReadAsync(std::string key)
{
    co_return Engine::Preferences::Current().Get(key);
}

Engine::Task<> KeyValueDataStorage::WriteAsync(std::string key, std::string serializedData)
{
    Engine::Preferences::Current().Set(key, std::move(serializedData));
    co_return;
}

} // namespace CodeBase::SaveLoad
