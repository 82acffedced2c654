#pragma once

#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Hud {
class HudProxy;
}

namespace CodeBase::Player {
class IPlayerHandler;
}

namespace CodeBase::Messages {

/// Turns a spoken line into its text on the HUD, its voice and the speaker's moving mouth.
class MessageSystem : public Engine::Owner, public Utility::IConstructed {
public:
    MessageSystem(Hud::HudProxy& hudProxy, const Engine::RefList<MessageSender>& senders,
                  Player::IPlayerHandler& playerHandler);

    void Construct() override;

private:
    void SendMessage(MessageSender& sender, const Engine::LocalizedString& phrase, bool isDialogue);

    Hud::HudProxy& _hudProxy;
    const Engine::RefList<MessageSender>& _senders;
    Player::IPlayerHandler& _playerHandler;
};

} // namespace CodeBase::Messages
