/*
 * Picks a log's form from its opening text, passes the text to the matching reader and turns what
 * it reads into ReplayQso values. ADIF and ADX both give an AdifLog, which is mapped record by
 * record through MapQso; Cabrillo gives ReplayQso values directly.
 */
#include "tools/log_readers/log_reader.h"

#include <cctype>

#include "tools/log_readers/adif_qso.h"
#include "tools/log_readers/adx_reader.h"
#include "tools/log_readers/cabrillo_reader.h"

namespace {

bool OpensWithNoCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (size_t i = 0; i < start.size(); ++i) {
    // Only the text is upper-cased, so start must be given in upper case.
    if (std::toupper(static_cast<unsigned char>(text[i])) != start[i]) return false;
  }
  return true;
}

LogReading MapRecords(const AdifLog& records, ReplayLog* log, AdifError* error) {
  if (records.error) {
    *error = *records.error;
    return LogReading::kMalformed;
  }
  for (const AdifRecord& record : records.records) {
    ReplayQso qso;
    // Mapping stops at the first record MapQso refuses; the QSOs mapped before it stay in the log.
    if (!MapQso(record, &qso, error)) return LogReading::kMalformed;
    log->qsos.push_back(qso);
  }
  return LogReading::kRead;
}

}  // namespace

LogFormat DetectLogFormat(std::string_view text) {
  // Of the three forms only XML may be written in UTF-16.
  if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF") return LogFormat::kAdx;
  static const std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  const size_t start = text.find_first_not_of(" \t\r\n");
  // An empty or all-blank text counts as ADIF.
  if (start == std::string_view::npos) return LogFormat::kAdif;
  text.remove_prefix(start);
  if (OpensWithNoCase(text, "<?XML") || OpensWithNoCase(text, "<ADX")) return LogFormat::kAdx;
  if (OpensWithNoCase(text, "START-OF-LOG:")) return LogFormat::kCabrillo;
  return LogFormat::kAdif;
}

LogReading ReadReplayLog(std::string_view text, ReplayLog* log, AdifError* error) {
  *log = ReplayLog();
  switch (DetectLogFormat(text)) {
    case LogFormat::kAdx: {
      const std::optional<AdifLog> records = ReadAdx(text);
      return records ? MapRecords(*records, log, error) : LogReading::kNoAdx;
    }
    case LogFormat::kCabrillo: {
      CabrilloLog cabrillo = ReadCabrillo(text);
      if (cabrillo.error) {
        *error = *cabrillo.error;
        // QSOs read before the fault are not handed on, so the log stays empty.
        return LogReading::kMalformed;
      }
      log->qsos = std::move(cabrillo.qsos);
      log->ageInNumberSent = true;
      return LogReading::kRead;
    }
    case LogFormat::kAdif:
      break;
  }
  return MapRecords(ReadAdif(text), log, error);
}
