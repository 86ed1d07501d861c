/*
 * Maps one parsed ADIF record into a ReplayQso. Mapper reads the fields in a fixed order and stops
 * at the first required field that is missing or unreadable. It records that failure in the
 * AdifError, using the field's own line when the field exists and the record's line otherwise.
 * Frequency, band and mode are normalized; the optional fields are copied as written, with the
 * string variants preferred.
 */
#include "tools/log_readers/adif_qso.h"

#include <cctype>
#include <cstdint>

#include "tools/log_readers/band_plan.h"

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// MHz as written in ADIF ("3.5", "7.0125") to Hz; digits past the Hz are dropped.
bool ParseMegahertz(const std::string& text, unsigned int* hz) {
  // "7.0125" splits into "7" and "0125"; the fraction is padded to "012500", giving 7 × 1000000 +
  // 12500 = 7012500 Hz. "3.5" gives 3500000, and "." alone is rejected.
  const size_t dot = text.find('.');
  const std::string whole = text.substr(0, dot);
  std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
  if (whole.empty() && fraction.empty()) return false;
  for (char c : whole + fraction) {
    if (c < '0' || c > '9') return false;
  }
  uint64_t value = 0;
  for (char c : whole) {
    value = value * 10 + static_cast<uint64_t>(c - '0');
    // The whole part is checked as it grows against UINT32_MAX / 1000000 (4294), so the
    // multiplication below cannot overflow; the final check catches the sum.
    if (value > UINT32_MAX / 1000000) return false;
  }
  // Digits past six are cut: "14.07412345" keeps "074123", giving 14074123 Hz.
  fraction = (fraction + "000000").substr(0, 6);
  value = value * 1000000 + std::stoull(fraction);
  if (value > UINT32_MAX) return false;
  *hz = static_cast<unsigned int>(value);
  return true;
}

std::string HostMode(const std::string& mode, const std::string& submode) {
  const std::string m = Upper(mode);
  const std::string sub = Upper(submode);
  // USB and LSB become SSB. SUBMODE is used only when MODE is empty: MODE "" with SUBMODE "usb"
  // gives SSB. Any other mode is returned uppercased.
  if (m == "USB" || m == "LSB" || (m.empty() && (sub == "USB" || sub == "LSB"))) return "SSB";
  return m;
}

// The other field is used when the preferred one is empty or absent.
std::string FirstOf(const AdifRecord& record, const char* preferred, const char* other) {
  const std::string value = record.Value(preferred);
  return value.empty() ? record.Value(other) : value;
}

class Mapper {
 public:
  Mapper(const AdifRecord& record, AdifError* error) : m_record(record), m_error(error) {}

  bool Map(ReplayQso* qso) {
    qso->call = m_record.Value("CALL");
    if (qso->call.empty()) return Fail("CALL", "missing");
    if (!Require("QSO_DATE")) return false;
    if (!ParseCompactDate(m_record.Value("QSO_DATE"), &qso->date)) {
      return Fail("QSO_DATE", Quoted("QSO_DATE") + " is not a date YYYYMMDD");
    }
    if (!Require("TIME_ON")) return false;
    if (!ParseCompactTime(m_record.Value("TIME_ON"), &qso->timeOn)) {
      return Fail("TIME_ON", Quoted("TIME_ON") + " is not a time HHMM or HHMMSS");
    }
    qso->time = MakeDateTime(qso->date.year, qso->date.month, qso->date.day, qso->timeOn.hour,
                             qso->timeOn.minute, qso->timeOn.second);

    // 0 means no frequency; it is reset so the band fallback below sees 0 when FREQ is absent.
    qso->freqHz = 0;
    if (!m_record.Value("FREQ").empty() && !ParseMegahertz(m_record.Value("FREQ"), &qso->freqHz)) {
      return Fail("FREQ", Quoted("FREQ") + " is not a frequency in MHz");
    }
    if (!m_record.Value("BAND").empty()) {
      // A given BAND wins over FREQ and is lowercased: "80M" becomes "80m".
      qso->band = Lower(m_record.Value("BAND"));
    } else if (qso->freqHz != 0) {
      qso->band = BandOfFrequency(qso->freqHz);
    } else {
      return Fail("BAND", "missing, and no FREQ to take the band from");
    }

    qso->mode = HostMode(m_record.Value("MODE"), m_record.Value("SUBMODE"));
    if (qso->mode.empty()) return Fail("MODE", "missing");

    qso->ownCall = FirstOf(m_record, "STATION_CALLSIGN", "OPERATOR");
    qso->rstSent = m_record.Value("RST_SENT");
    qso->rstRcvd = m_record.Value("RST_RCVD");
    qso->nrSent = FirstOf(m_record, "STX_STRING", "STX");
    qso->nrRcvd = FirstOf(m_record, "SRX_STRING", "SRX");
    qso->prefix = m_record.Value("PFX");
    return true;
  }

 private:
  // Fail always returns false, so a missing field makes the whole expression false.
  bool Require(const char* name) { return !m_record.Value(name).empty() || Fail(name, "missing"); }

  std::string Quoted(const char* name) const { return "\"" + m_record.Value(name) + "\""; }

  bool Fail(const char* name, const std::string& message) {
    const AdifField* field = m_record.Find(name);
    *m_error = AdifError{field ? field->line : m_record.line, m_record.number, name, message};
    return false;
  }

  const AdifRecord& m_record;
  AdifError* m_error;
};

}  // namespace

bool MapQso(const AdifRecord& record, ReplayQso* qso, AdifError* error) {
  return Mapper(record, error).Map(qso);
}
