/*
 * Holds the one Cabrillo header object and turns it and its QSO lines into the text of a .cbr
 * file, which is written as a whole.
 */
#include "reports/cabrillo_log.h"

#include "common/date_format.h"
#include "common/string_util.h"
#include "engine/contest_state.h"
#include "platform/file_replace.h"
#include "reports/report_state.h"

CCabrilloLog g_cabrilloHeader;

void CCabrilloLog::AddQsoLine(int freqKHz, const std::string& modeCode, const COleDateTime& time,
                              const std::string& rstSent, const std::string& exchSent,
                              const std::string& callRcvd, const std::string& rstRcvd,
                              const std::string& nrRcvd) {
  // Gives year-month-day, then a four-digit hour and minute.
  const std::string when = FormatDateTime(&time, "%Y-%m-%d %H%M");
  // The fixed widths keep the columns aligned. %5i right-aligns the frequency, so 7012 gives "
  // 7012", and %-13s pads each call to 13 characters. The sent call comes from the header's
  // m_strCall, not from the QSO.
  m_qsoLines.Add(FormatText("QSO: %5i %2s %s %-13s %-3s %-6s %-13s %-3s %s\r\n", freqKHz,
                            modeCode.c_str(), when.c_str(), m_strCall.c_str(), rstSent.c_str(),
                            exchSent.c_str(), callRcvd.c_str(), rstRcvd.c_str(), nrRcvd.c_str()));
}

// Every line ends in "\r\n". The address and soapbox must already be in tagged form so that each
// of their lines carries its own tag. CLAIMED-SCORE takes the score parameter, not m_strClaimed.
std::string CCabrilloLog::LogText(int score, const std::string& hostVersion) const {
  std::string text = "START-OF-LOG: 3.0\r\n";
  text += "CONTEST: KELM-CONTEST \r\n";
  text += "CALLSIGN: " + m_strCall + "\r\n";
  text += "CATEGORY-OPERATOR: " + m_strCategory + "\r\n";
  text += "CATEGORY-BAND: " + m_strBand + "\r\n";
  text += "CATEGORY-MODE: MIX\r\n";
  text += "CATEGORY-POWER: " + m_strPower + "\r\n";
  text += "CATEGORY-STATION: FIXED\r\n";
  text += "CATEGORY-TRANSMITTER: " + m_strTransmitter + "\r\n";
  text += "CLAIMED-SCORE: " + std::to_string(score) + "\r\n";
  text += "LOCATION: " + m_strLocation + "\r\n";
  text += "CREATED-BY: Qarn " + hostVersion + "\r\n";
  text += "E-MAIL: " + m_strEmail + "\r\n";
  text += "NAME: " + m_strName + "\r\n";
  text += "ADDRESS: " + m_strAddress + "\r\n";
  text += "SOAPBOX: " + m_strSoapbox + "\r\n";
  for (const std::string& line : m_qsoLines) text += line;
  text += "END-OF-LOG:\r\n";
  return text;
}

std::string CCabrilloLog::WriteLog() const {
  const std::string fileName = m_strFileStem + ".cbr";
  // The name has no folder, so it is resolved against the current directory.
  if (platform::ReplaceFileContent(fileName, LogText(g_score, g_hostVersion))) {
    return "File produced: " + fileName;
  }
  return "File not produced: " + fileName;
}
