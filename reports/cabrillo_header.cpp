// The header dialog's round trip through the settings file.
#include "reports/cabrillo_dialog.h"
#include "reports/cabrillo_header_dialog.h"
#include "reports/cabrillo_log.h"
#include "reports/cabrillo_text.h"
#include "settings/settings.h"

namespace {

// Most texts come from the settings file, and the operators default to the call. The address and
// soapbox are decoded into real line breaks for editing. The contest, category, band, transmitter
// and power are set to fixed values on every load. The file stem is derived from the call here,
// and no dialog field carries it.
void LoadHeader(CCabrilloLog* header, const std::string& call, const std::string& contestYear) {
  header->m_strCall = call;
  header->m_strFileStem = CabrilloFileStem(call);
  header->m_strOperators = ReadSetting("Operators", call);
  header->m_strName = ReadSetting("Name");
  header->m_strAddress = DecodeLineBreaks(ReadSetting("Address"));
  header->m_strClaimed = ReadSetting("Claimed");
  header->m_strLocation = ReadSetting("Loc");
  header->m_strEmail = ReadSetting("Email");
  header->m_strClub = ReadSetting("Club");
  header->m_strSoapbox = DecodeLineBreaks(ReadSetting("SoapBox"));
  header->m_strAddressCity = ReadSetting("Address-City");
  header->m_strAddressPostalCode = ReadSetting("Address-PostalCode");
  header->m_strAddressCountry = ReadSetting("Address-Country");
  header->m_strContest = "KELM " + contestYear;
  header->m_strCategory = "SO-YN-AB-MIX-LP";
  header->m_strBand = "ALL";
  header->m_strTransmitter = "ONE";
  header->m_strPower = "LOW";
}

// Takes the address and soapbox already encoded, because a settings key holds a single line.
void SaveHeader(const CCabrilloLog& header, const std::string& encodedAddress,
                const std::string& encodedSoapbox) {
  WriteSetting("Band", header.m_strBand);
  WriteSetting("Power", header.m_strPower);
  WriteSetting("Operators", header.m_strOperators);
  WriteSetting("Name", header.m_strName);
  WriteSetting("Address", encodedAddress);
  WriteSetting("Category", header.m_strCategory);
  WriteSetting("Contest", header.m_strContest);
  WriteSetting("Email", header.m_strEmail);
  WriteSetting("Club", header.m_strClub);
  WriteSetting("SoapBox", encodedSoapbox);
  WriteSetting("Loc", header.m_strLocation);
}

}  // namespace

// Order matters. The dialog's answer is copied in before encoding, so a confirmed edit is what
// gets saved. Encoding comes before tagging, because TaggedForm works on the "<CR>" and "<LF>"
// marks. For example, the address "Main 1\r\nTown" encodes to "Main 1<CR><LF>Town" and tags to
// "Main 1\r\nADDRESS: Town", which LogText writes as two ADDRESS lines.
int CCabrilloLog::EditHeader(const std::string& call, const std::string& contestYear) {
  LoadHeader(this, call, contestYear);
  CabrilloDialogFields fields = DialogFieldsFromHeader(*this);
  const bool confirmed = CabrilloHeaderDialog::Current().Run(fields);
  if (confirmed) CopyDialogFieldsToHeader(fields, this);
  const std::string address = EncodeLineBreaks(m_strAddress);
  const std::string soapbox = EncodeLineBreaks(m_strSoapbox);
  if (confirmed) SaveHeader(*this, address, soapbox);
  // A cancelled dialog keeps the loaded texts, which the file needs in tagged form all the same.
  m_strSoapbox = TaggedForm(soapbox, "SOAPBOX");
  m_strAddress = TaggedForm(address, "ADDRESS");
  if (!confirmed) return 0;
  // QSO lines are dropped only after OK; a cancel keeps any lines already added.
  m_qsoLines.RemoveAll();
  return 1;
}
