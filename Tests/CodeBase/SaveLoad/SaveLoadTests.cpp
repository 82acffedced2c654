#include "CodeBase/Configs/Settings/Audio/AudioSettings.h"
#include "CodeBase/Configs/Settings/InputSettings.h"
#include "CodeBase/SaveLoad/AdditionalScenesData.h"
#include "CodeBase/SaveLoad/SaveLoadService.h"
#include "Engine/Platform/Preferences.h"
#include "Tests/Support/Stage.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using CodeBase::Configs::AudioSettings;
using CodeBase::Configs::InputSettings;
using CodeBase::SaveLoad::AdditionalScenesData;

class Records : public testing::Test {
protected:
    template <class T>
    std::shared_ptr<T> Load(const std::string& key = T::InternalKey)
    {
        return saves.LoadData<T>(key).await_resume();
    }

    Stage stage{"[]"};
    Engine::Preferences& store = Engine::Preferences::Current();
    CodeBase::SaveLoad::SaveLoadService saves;
};

TEST_F(Records, AreStoredAsCompactTextWithTheKeyLastAndMissingOnesAsNull)
{
    const auto input = std::make_shared<InputSettings>();
    input->minSens = 0.75f;
    input->maxSens = 0.00001f;
    saves.SaveData(*input);
    saves.SaveData(*std::make_shared<AdditionalScenesData>());
    EXPECT_EQ(Load<AudioSettings>(), nullptr);

    saves.SaveSettings();
    EXPECT_EQ(store.Get("InputSettings"),
              R"({"lookSensX":10.0,"minSens":0.75,"maxSens":1E-05,"cameraDumping":false,"Key":"InputSettings"})");
    EXPECT_EQ(store.Get("AudioSettings"), "null");
    EXPECT_EQ(store.Get("AdditionalScenesData"), "");

    saves.SaveCashedData();
    EXPECT_EQ(store.Get("AdditionalScenesData"), R"({"isNightUnlocked":false,"Key":"AdditionalScenesData"})");

    saves.ClearData();
    EXPECT_EQ(store.Get("AdditionalScenesData"), "");
    EXPECT_NE(store.Get("InputSettings"), "");
}

TEST_F(Records, ReadingForgivesOrderCaseAndOtherMembers)
{
    store.Set("InputSettings", R"({"Key":"Other","unknown":[1],"MAXSENS":1,"maxSens":20,"LookSensX":7})");
    const auto input = Load<InputSettings>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->lookSensX, 7);
    EXPECT_EQ(input->minSens, 5);
    EXPECT_EQ(input->maxSens, 20);

    EXPECT_EQ(Load<InputSettings>(), input);
    EXPECT_EQ(Load<AudioSettings>("InputSettings"), nullptr);
}

TEST_F(Records, WhatCannotBeReadIsMissingForTheRestOfTheRun)
{
    for (const std::string text :
         {"", "null", "{", "[]", "7", R"({"lookSensX":"fast"})", R"({"cameraDumping":null})"}) {
        const std::string key = "Key" + text;
        store.Set(key, text);
        EXPECT_EQ(Load<InputSettings>(key), nullptr) << text;
        store.Set(key, "{}");
        EXPECT_EQ(Load<InputSettings>(key), nullptr) << text;
    }
}

} // namespace
} // namespace Tests
