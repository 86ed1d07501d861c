/*
 * Creates, shows and destroys the DXCC and districts windows as owned objects. Each object is
 * published in g_dxccWindow or g_kdaWindow only after its window is created and shown, and the
 * global is cleared before the object goes. The wanted flags are references to the Setup window's
 * members, so they are read afresh on each call.
 */
#include "windows/view_windows_win32.h"

#include "engine/contest_state.h"
#include "platform/win32/code_page_text.h"
#include "platform/win32/wide_text.h"
#include "windows/dxcc_window_win32.h"
#include "windows/kda_window_win32.h"
#include "windows/window_state.h"
#include "windows/window_titles.h"

ViewWindowSet::ViewWindowSet(const int& previousWanted, const int& kdaWanted)
    : m_previousWanted(previousWanted), m_kdaWanted(kdaWanted) {}

ViewWindowSet::~ViewWindowSet() {
  CloseDxcc();
  CloseKda();
}

bool ViewWindowSet::DxccOpen() const {
  return g_dxccWindow.load() != nullptr;
}

bool ViewWindowSet::KdaOpen() const {
  return g_kdaWindow.load() != nullptr;
}

void ViewWindowSet::OpenDxcc() {
  CloseDxcc();
  auto window = std::make_unique<DXCC>();
  // If Create fails, the new object is dropped and the global stays null, because Close has
  // already cleared it.
  if (!window->Create(nullptr)) return;
  ShowWindow(window->GetHwnd(), SW_SHOW);
  m_dxcc = std::move(window);
  g_dxccWindow.store(m_dxcc.get());
  ShowGridFor("");
}

void ViewWindowSet::OpenKda() {
  CloseKda();
  auto window = std::make_unique<oblast>();
  if (!window->Create(nullptr)) return;
  ShowWindow(window->GetHwnd(), SW_SHOW);
  m_kda = std::move(window);
  g_kdaWindow.store(m_kda.get());
}

void ViewWindowSet::CloseDxcc() {
  g_dxccWindow.store(nullptr);
  m_dxcc.reset();  // destroys the window
}

void ViewWindowSet::CloseKda() {
  g_kdaWindow.store(nullptr);
  m_kda.reset();  // destroys the window
}

void ViewWindowSet::ShowGridFor(const std::string& call) {
  if (!m_dxcc) return;
  // The call arrives in the thread's ANSI code page and is turned into UTF-8 for the title
  // builder.
  const std::string callUtf8 =
      platform::CodePageFromWide(CP_UTF8, platform::WideFromCodePage(CP_THREAD_ACP, call));
  SetWindowTextW(
      m_dxcc->GetHwnd(),
      platform::WideFromUtf8(PreviousQsoTitle(g_contestYear, callUtf8, g_homeRegion != 0)).c_str());
  m_dxcc->RepaintGrid();
}
