/*
 * Holds the text keys for configs, UI, player assets and localization tables, grouped by
 * namespace. Each constant's text equals its own name, but the compiler checks only the name, so a
 * slip in the text would go unnoticed until a lookup by that key. As inline constants they are one
 * object each, however many sources include them.
 */
#pragma once

namespace CodeBase::Utility::RuntimeConstants {

namespace AssetKeys::Configs {
inline constexpr char SceneConfigsRepository[] = "SceneConfigsRepository";
inline constexpr char SfxRepository[] = "SfxRepository";
inline constexpr char DifficultyConfigsRepository[] = "DifficultyConfigsRepository";
inline constexpr char AudioMixer[] = "AudioMixer";
inline constexpr char CollectiblesRepository[] = "CollectiblesRepository";
inline constexpr char DefaultSettingsRepository[] = "DefaultSettingsRepository";
} // namespace AssetKeys::Configs

namespace AssetKeys::UI {
inline constexpr char HUD[] = "HUD";
inline constexpr char AdTimerView[] = "AdTimerView";
inline constexpr char InspectionView[] = "InspectionView";
inline constexpr char MainMenuView[] = "MainMenuView";
inline constexpr char InventoryView[] = "InventoryView";
inline constexpr char SettingsView[] = "SettingsView";
inline constexpr char DialogueView[] = "DialogueView";
inline constexpr char CollectiblesView[] = "CollectiblesView";
inline constexpr char WireDrawingView[] = "WireDrawingView";
// This key and the next differ only in the final 2, and each bar game has a view class of the
// matching name.
inline constexpr char StopTheBarMiniGameView[] = "StopTheBarMiniGameView";
inline constexpr char StopTheBarMiniGameView2[] = "StopTheBarMiniGameView2";
} // namespace AssetKeys::UI

namespace AssetKeys::PlayerKeys {
inline constexpr char Player[] = "Player";
inline constexpr char CameraHandler[] = "CameraHandler";
} // namespace AssetKeys::PlayerKeys

namespace LocalizationTable {
// A table name, not an asset key: SettingsView above is a separate text for a separate use.
inline constexpr char Settings[] = "Settings";
/// The Collection's detail panel shows its names and descriptions from this table.
inline constexpr char Collectibles[] = "Collectibles";
} // namespace LocalizationTable

} // namespace CodeBase::Utility::RuntimeConstants
