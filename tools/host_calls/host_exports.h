#pragma once

// The plug-in's exports as the host resolves them: the function types of the plug-in's own
// declarations (full argument lists, its calling convention) and the decorated names of its
// export list.

#include <type_traits>

#include "plugin/stats_api.h"
#include "stats_export_names.h"

namespace host_exports {

using Str = ::Str;
using Date = ::DatePtr;

using ResetFn = decltype(&ResetStats0);
using QsoFn = decltype(&AddData0);
using CheckFn = decltype(&CheckCall0);
using ResultFn = decltype(&GetResult0);
using CommandFn = decltype(&RunCommand0);
static_assert(std::is_same_v<QsoFn, decltype(&RemoveData0)>, "intake and removal differ");
using SetsFn = decltype(&GetNumberOfSets);
// The host passes three texts to GetExchgCount0, which the plug-in serves with GetNumberOfSets
// (it reads none of them).
using ExchangeCountFn = int(STATS_CALL*)(Str, Str, Str);
using SetNameFn = decltype(&GetSetName);
using ValidExchangeFn = decltype(&IsValidExchg0);
using SetupFn = decltype(&SetupSet0);

inline constexpr const char* kReset = stats_exports::kDecoratedResetStats0;
inline constexpr const char* kAdd = stats_exports::kDecoratedAddData0;
inline constexpr const char* kRemove = stats_exports::kDecoratedRemoveData0;
inline constexpr const char* kCheck = stats_exports::kDecoratedCheckCallFunc0;
inline constexpr const char* kResult = stats_exports::kDecoratedGetResult0;
inline constexpr const char* kCommand = stats_exports::kDecoratedRunCommand0;

}  // namespace host_exports
