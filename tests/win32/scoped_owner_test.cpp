// The scoped owners of handles, GDI selections and COM initialisation: each frees what it owns
// exactly once, and a moved-from owner frees nothing.
#include <gtest/gtest.h>
#include <objbase.h>

#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win32/scoped_com_init.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/scoped_selection.h"
#include "platform/win32/win32.h"

namespace stats_test {
namespace {

// Handles are small numbers; every free is recorded.
struct CountingTraits {
  using Handle = int;
  static bool Owns(int handle) { return handle != 0; }
  static void Free(int handle) { freed.push_back(handle); }
  static std::vector<int> freed;
};
std::vector<int> CountingTraits::freed;
using CountingOwner = platform::ScopedOwner<CountingTraits>;

TEST(ScopedOwnerWin32, FreesEachHandleOnceWhateverMovesItThrough) {
  CountingTraits::freed.clear();
  {
    CountingOwner first(1);
    CountingOwner moved(std::move(first));
    EXPECT_EQ(first.get(), 0);
    EXPECT_FALSE(first.valid());
    CountingOwner second(2);
    second = std::move(moved);  // frees 2, takes 1
    EXPECT_EQ(CountingTraits::freed, std::vector<int>{2});
    second = std::move(second);  // self-move keeps it
    EXPECT_EQ(second.get(), 1);
    CountingOwner released(3);
    EXPECT_EQ(released.Release(), 3);  // given up, never freed
    CountingOwner reset(4);
    reset.Reset(5);
    reset.Reset();
    reset.Reset();
  }
  EXPECT_EQ(CountingTraits::freed, (std::vector<int>{2, 4, 5, 1}));
}

TEST(ScopedOwnerWin32, KernelHandleAndGdiObjectAreClosedWithTheirOwner) {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  {
    platform::ScopedHandle handleOwner(event);
    platform::ScopedGdiObject<HBRUSH> brushOwner(brush);
    platform::ScopedHandle movedHandle(std::move(handleOwner));
    platform::ScopedGdiObject<HBRUSH> movedBrush(std::move(brushOwner));
    handleOwner.Reset();
    brushOwner.Reset();
    DWORD flags = 0;
    EXPECT_TRUE(GetHandleInformation(event, &flags));
    EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
  }
  DWORD flags = 0;
  EXPECT_FALSE(GetHandleInformation(event, &flags));
  EXPECT_EQ(GetObjectType(brush), 0u);

  // INVALID_HANDLE_VALUE, as a failed CreateFile returns it, is no handle to close.
  EXPECT_FALSE(platform::ScopedHandle(INVALID_HANDLE_VALUE).valid());
}

TEST(ScopedSelectionWin32, SelectsBackWhatItReplacedOnce) {
  const HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  const HGDIOBJ original = GetCurrentObject(dc, OBJ_PEN);
  platform::ScopedGdiObject<HPEN> red(CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
  platform::ScopedGdiObject<HPEN> blue(CreatePen(PS_SOLID, 1, RGB(0, 0, 255)));
  {
    platform::ScopedSelection outer(dc, red.get());
    {
      platform::ScopedSelection inner(dc, blue.get());
      platform::ScopedSelection moved(std::move(inner));
      EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), blue.get());
      inner.Restore();  // moved from: does nothing
      EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), blue.get());
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), red.get());
  }
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), original);
  EXPECT_FALSE(platform::ScopedSelection(dc, nullptr).valid());
  DeleteDC(dc);
}

// Whether COM is initialised on the calling thread in a model other than apartment-threaded,
// found without changing it.
HRESULT TryApartmentThreaded() {
  const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (SUCCEEDED(result)) CoUninitialize();
  return result;
}

// Each case on a fresh thread, so that no initialisation leaks into the test's thread.
template <typename Body>
void OnNewThread(Body body) {
  std::thread(body).join();
}

TEST(ScopedComInitWin32, UninitialisesOnlyWhatItInitialised) {
  OnNewThread([] {
    {
      platform::ScopedComInit outer(COINIT_MULTITHREADED);
      EXPECT_EQ(outer.result(), S_OK);
      {
        platform::ScopedComInit nested(COINIT_MULTITHREADED);
        EXPECT_EQ(nested.result(), S_FALSE);  // counted too, so it is undone too
        EXPECT_TRUE(nested.initialised());
      }
      EXPECT_EQ(TryApartmentThreaded(), RPC_E_CHANGED_MODE) << "the outer one still holds";
    }
    EXPECT_EQ(TryApartmentThreaded(), S_OK) << "both were undone";
  });
  OnNewThread([] {
    platform::ScopedComInit multi(COINIT_MULTITHREADED);
    {
      platform::ScopedComInit other(COINIT_APARTMENTTHREADED);
      EXPECT_EQ(other.result(), RPC_E_CHANGED_MODE);
      EXPECT_FALSE(other.initialised());
    }
    EXPECT_EQ(TryApartmentThreaded(), RPC_E_CHANGED_MODE) << "a failed one undid another's";
  });
  OnNewThread([] {
    std::optional<platform::ScopedComInit> holder;
    {
      platform::ScopedComInit first(COINIT_MULTITHREADED);
      holder.emplace(std::move(first));
    }
    EXPECT_EQ(TryApartmentThreaded(), RPC_E_CHANGED_MODE) << "a moved-from one undid it";
    {
      platform::ScopedComInit nested(COINIT_MULTITHREADED);
      *holder = std::move(nested);  // undoes the holder's own, takes the nested one's
    }
    EXPECT_EQ(TryApartmentThreaded(), RPC_E_CHANGED_MODE) << "undone more than once";
    holder.reset();
    EXPECT_EQ(TryApartmentThreaded(), S_OK);
  });
}

}  // namespace
}  // namespace stats_test
