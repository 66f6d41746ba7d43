/*
 * Compile-time addresses that tie a name in code to a catalogue entry by GUID text, with the
 * collection, name and kind expected there. Each constant is built from string literals, so its
 * views stay valid for the whole run and nothing has to be set up before use. The constants hold
 * no values: saved and default texts live elsewhere and are found by GUID. A new address takes two
 * steps, the constant itself and its entry in the list at the end, because the compiler does not
 * link the two.
 */
#pragma once

#include <array>
#include <string_view>

#include "state/save/PersistentTypeData.h"

namespace Quillmoss::VoveVuzuruzad {

// The address of a variable that code reads or writes by GUID: the catalogue must declare it with this
// collection, name and kind (the content check proves it).
struct DeclaredVariable {
    // The constants fill these fields by position, and collection and name share a type, so
    // swapping the two still compiles.
    std::string_view collection;
    std::string_view name;
    // The kind pairs with a C++ type through PersistentTypeData::GetEnumFromType: Int with
    // std::int32_t, DateTime with sys::DateTime, Null with whatever is not a plain kind.
    TypeData kind;
    // SaveController matches GUID texts character by character when it looks up by text, so letter
    // case and dashes must be as the catalogue writes them.
    std::string_view id;
};

// Every variable the code addresses, so the content check can list them. Code uses these rather than GUID
// texts of its own.
namespace DeclaredVariables {

// The constant's name differs from the catalogue's: this addresses Currency_2_Tickets, and a
// search of authored data for "Coins" will not lead here.
inline constexpr DeclaredVariable Coins{"Currency", "Currency_2_Tickets", TypeData::Int,
                                        "41774457-5c8a-4c39-8270-17939e1514d8"};
inline constexpr DeclaredVariable Hearts{"Currency", "Currency_3_Hearts", TypeData::Int,
                                         "a359b597-3de5-41ea-8141-04d0e73ae2b3"};
inline constexpr DeclaredVariable Level{"System", "Level", TypeData::Int,
                                        "f9de92b5-22e0-4e83-8b9a-983ddef1c935"};
// Int rather than Bool, so the matching C++ type is std::int32_t; a bool would map to
// TypeData::Bool and disagree with this declaration.
inline constexpr DeclaredVariable Vibration{"System", "Vibration", TypeData::Int,
                                            "d1426b89-8089-4a86-adef-432438384298"};
inline constexpr DeclaredVariable FinishedTuto{"Tutorial", "FinishedTuto", TypeData::Bool,
                                               "91e28a3b-9a88-47c6-8d8c-975327751534"};
// The collection is TutorialUserData, not the Tutorial collection that FinishedTuto uses; lookups
// by collection and name depend on the difference.
inline constexpr DeclaredVariable AfterTutorialInteractions{
    "TutorialUserData", "AfterTutorialInteractions", TypeData::Int, "8f6e9197-e1ad-48b6-81bc-a0ce24c6038a"};
// The suffix " (Date.Now)" is part of the variable's name. Trimming it would break the match with
// the catalogue, although lookup by GUID would still work.
inline constexpr DeclaredVariable LastLoadedSceneDate{"Activities", "LastLoadedSceneDate (Date.Now)",
                                                      TypeData::DateTime,
                                                      "f26554ba-e297-4a67-8884-7d340fc6b222"};
inline constexpr DeclaredVariable OverwrittenWaitActivity{
    "Activities", "OverwrittenWaitActivity", TypeData::String, "13c909a4-f0b4-4aae-a309-578f4bbc4972"};
inline constexpr DeclaredVariable ActivitiesAppearDates{
    "Activities", "ActivitiesAppearDates", TypeData::String, "1aa137ee-33c7-4e97-bba1-b6ea1454825f"};
inline constexpr DeclaredVariable TotalQuestsFinished{"Quests", "TotalQuestsFinished", TypeData::Int,
                                                      "a3ab1c68-1a0a-4dc3-bf80-6b4d3bc77013"};
// Null does not mean absent here: it marks a structured value stored as JSON text, the kind
// GetEnumFromType gives for a type outside the six plain ones.
inline constexpr DeclaredVariable TrackedQuests{"Quests", "TrackedQuests", TypeData::Null,
                                                "55b5d14c-a040-4688-b69f-983cd55e35a8"};
// An enumeration type would map to TypeData::Null in GetEnumFromType, so an Int variable like this
// one goes with std::int32_t and any enum needs converting at the caller.
inline constexpr DeclaredVariable TrainState{"User", "TrainState", TypeData::Int,
                                             "7259636a-58d1-4ea2-8507-85c94a7bc116"};
inline constexpr DeclaredVariable NextStationType{"User", "NextStationType", TypeData::Int,
                                                  "0654e749-1154-4fa3-86f1-d46552271012"};
inline constexpr DeclaredVariable TrainArrivalDate{"User", "TrainArrivalDate", TypeData::DateTime,
                                                   "3d7336a6-c58a-4565-b795-ee3a3a440008"};
// Declared as String, so the matching type is std::string and the text is handed over as it is; a
// structured type would map to Null instead.
inline constexpr DeclaredVariable UserProgressData{"User", "UserProgressData", TypeData::String,
                                                   "92d34c08-753c-4bf9-91ca-69f7c1581393"};
inline constexpr DeclaredVariable SkipTravelType{"User", "SkipTravelType", TypeData::String,
                                                 "e1584240-1b5d-4e3e-bca1-6662dd4b6c8d"};
inline constexpr DeclaredVariable UserHasReachStation{"User", "UserHasReachStation", TypeData::Bool,
                                                      "84299f37-b733-4d1d-b757-99a34964a582"};
inline constexpr DeclaredVariable CachedLocalStation{"User", "CachedLocalStation", TypeData::String,
                                                     "25d72bf0-fb7f-4b11-9c71-69eb2fe1feea"};
inline constexpr DeclaredVariable UserTrainData{"User", "UserTrainData", TypeData::String,
                                                "c52838aa-d9b9-4c1c-8f93-0da32903ee89"};
// Easily confused with StationsPersistentStoredData below: both are String variables of User, and
// only the name and the GUID tell them apart.
inline constexpr DeclaredVariable StationProgressionStoredData{
    "User", "StationProgressionStoredData", TypeData::String, "56c79374-957d-4b01-8415-2cbbcf2800d1"};
inline constexpr DeclaredVariable StationsPersistentStoredData{
    "User", "StationsPersistentStoredData", TypeData::String, "fdaf4fea-c8e3-47d2-adaa-796773aeb02d"};
inline constexpr DeclaredVariable StationStoreReloadTime{"User", "StationStoreReloadTime", TypeData::DateTime,
                                                         "06384209-d576-466e-8d88-292a4c20a20e"};
inline constexpr DeclaredVariable StationStoreProductData{"User", "StationStoreProductData", TypeData::String,
                                                          "dd32902c-baeb-42be-b70c-53109c1e5cd1"};
inline constexpr DeclaredVariable GachaCostReloadDate{"User", "GachaCostReloadDate", TypeData::DateTime,
                                                      "6e990a6d-97cd-4ee1-9952-65ff2aeb5d8c"};
// The tier and GachaCostReloadDate have separate GUIDs and so separate saved entries; writing one
// leaves the other as it was.
inline constexpr DeclaredVariable GachaCostTier{"User", "GachaCostTier", TypeData::Int,
                                                "5dda7fd0-c35b-494e-ac60-3ea3d1ee1a90"};
inline constexpr DeclaredVariable GachaFreeAvailable{"User", "GachaFreeAvailable", TypeData::Bool,
                                                     "89a27e8f-0332-4993-babc-2de3ea67eb1a"};
inline constexpr DeclaredVariable DailyRewardReloadTime{"User", "DailyRewardReloadTime", TypeData::DateTime,
                                                        "1f46ac2f-be93-44c3-b2b7-82f42dfe28a3"};
inline constexpr DeclaredVariable DailyRewardColor{"User", "DailyRewardColor", TypeData::String,
                                                   "5e10066b-a590-4bb7-86e7-5e4a53996eb8"};
inline constexpr DeclaredVariable IapAdLeft{"AdsData", "IapAdLeft", TypeData::Int,
                                            "9564b367-c15e-4a47-92b1-f1e02cac6332"};
inline constexpr DeclaredVariable IapAdRestockDate{"AdsData", "IapAdRestockDate", TypeData::DateTime,
                                                   "1b6d01e3-adad-4bd7-9a48-568600efcbc7"};

// The element type and the length are deduced from the list, so every entry must be a
// DeclaredVariable and no count needs updating. A constant left out still compiles and works, but
// whatever walks this array never sees it.
inline constexpr std::array All{
    Coins,
    Hearts,
    Level,
    Vibration,
    FinishedTuto,
    AfterTutorialInteractions,
    LastLoadedSceneDate,
    OverwrittenWaitActivity,
    ActivitiesAppearDates,
    TotalQuestsFinished,
    TrackedQuests,
    TrainState,
    NextStationType,
    TrainArrivalDate,
    UserProgressData,
    SkipTravelType,
    UserHasReachStation,
    CachedLocalStation,
    UserTrainData,
    StationProgressionStoredData,
    StationsPersistentStoredData,
    StationStoreReloadTime,
    StationStoreProductData,
    GachaCostReloadDate,
    GachaCostTier,
    GachaFreeAvailable,
    DailyRewardReloadTime,
    DailyRewardColor,
    IapAdLeft,
    IapAdRestockDate,
};

}  // namespace DeclaredVariables

}  // namespace Quillmoss::VoveVuzuruzad
