#pragma once

namespace CodeBase::QuestsFlow::Data {

/// Something a completed quest does.
class IQuestReward {
public:
    virtual ~IQuestReward() = default;

    virtual int QuestRewardID() const = 0;
    virtual void GetReward() = 0;
};

} // namespace CodeBase::QuestsFlow::Data
