#pragma once

/// The save keys, animator parameters and pool indices that several parts of the salon share.
namespace Game::Orchidia::DefaultKeys {

inline constexpr char WorkerManagerSaveKey[] = "Worker_Manager_Save_Key_Version_1.0";
inline constexpr char LevelItemIndexManagerSaveKey[] = "Level_Item_Index_Save_Key_Version_1.0";
inline constexpr char CollectedStarAmountSaveKey[] = "Collected_Star_Amount_Save_Key_Version_1.0";
/// These two follow an area's id.
inline constexpr char AreaUpgradableStatusSaveKey[] = "_upgradable_status_version_1.0";
inline constexpr char AreaHasBeenUpgradedSaveKey[] = "_has_been_upgraded_version_1.0";

/// The bool that is set while a character stands or walks, and the float that says how.
inline constexpr char Movement_Blend_Key[] = "MovementBlend";
inline constexpr char Movement_Float_Key[] = "MovementFloat";
inline constexpr char Customer_Idle_Animation_Key[] = "Idle";

inline constexpr int StarPoolIndex = 0;
inline constexpr int MoneyPoolIndex = 1;
inline constexpr int TransferCurrencyPoolIndex = 2;

} // namespace Game::Orchidia::DefaultKeys
