#pragma once

#include <memory>
#include <string>

#include "windows/previous_qso_view.h"

class DXCC;
class oblast;

// The view windows that the Setup window opens: the DXCC window and the KDA districts window.
// The set owns both objects; g_dxccWindow and g_kdaWindow name them while their windows are
// open (a districts window closed with WM_CLOSE clears its reference itself). Whether a view is
// wanted is read from the Setup window's check boxes. Window thread only.
class ViewWindowSet final : public ViewWindows {
 public:
  ViewWindowSet(const int& previousWanted, const int& kdaWanted);
  ~ViewWindowSet() override;
  ViewWindowSet(const ViewWindowSet&) = delete;
  ViewWindowSet& operator=(const ViewWindowSet&) = delete;

  bool PreviousWanted() const override { return m_previousWanted != 0; }
  bool KdaWanted() const override { return m_kdaWanted != 0; }
  bool DxccOpen() const override;
  bool KdaOpen() const override;
  // A window that cannot be made stays closed; the next refresh tries again.
  void OpenDxcc() override;
  void OpenKda() override;
  void ShowGridFor(const std::string& call) override;

  // Destroy the window and its object.
  void CloseDxcc();
  void CloseKda();

 private:
  const int& m_previousWanted;
  const int& m_kdaWanted;
  std::unique_ptr<DXCC> m_dxcc;
  std::unique_ptr<oblast> m_kda;
};
