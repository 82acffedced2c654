/*
 * Hands a localized line to a message sender when the reward runs. Nothing here remembers an
 * earlier run, so each call to GetReward asks for the line again.
 */
#pragma once

#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/QuestsFlow/Data/SceneQuestReward.h"
#include "Engine/Localization/LocalizedString.h"

namespace CodeBase::QuestsFlow::Components {

/// Has a speaker say a line.
class MessageSendReward : public Data::SceneQuestReward {
public:
    void GetReward() override { messageSender->SaySinglePhrase(key); }

private:
    void Describe(Engine::Fields& fields) override
    {
        SceneQuestReward::Describe(fields);
        fields.Required("messageSender", messageSender).Required("key", key);
    }

    Engine::Ref<Messages::MessageSender> messageSender;
    Engine::LocalizedString key;
};

} // namespace CodeBase::QuestsFlow::Components
