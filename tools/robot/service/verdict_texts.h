#pragma once

// The words of the upload verdict's errors and warnings, in English and Russian. Each note
// takes the line as sent (its bytes) and shows it as UTF-8, shortened; texts from the log
// quoted in a note are shown so too.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/kelm_rules.h"
#include "tools/log_readers/cabrillo_reader.h"
#include "tools/robot/service/edition.h"
#include "tools/robot/service/upload_verdict.h"

// Errors.
LogNote EmptyLogNote();
LogNote NotTextNote(int line, char control, std::string_view sent);
LogNote MoreNotTextNote(size_t count);
LogNote OverlongLineNote(int line, size_t bytes, std::string_view sent);
LogNote MoreOverlongNote(size_t count);
LogNote NoStartNote();
LogNote NoCallNote();
LogNote NotACallNote(int line, std::string_view call, std::string_view sent);
LogNote NoQsoNote();
LogNote UnreadableQsoNote(int line, const CabrilloFault& fault, std::string_view sent);
LogNote MoreUnreadableNote(size_t count);

// Warnings.
LogNote OutsideNote(int line, const ContestPeriod& period, std::string_view sent);
LogNote MoreOutsideNote(size_t count);
LogNote OwnCallNote(int line, std::string_view ownCall, std::string_view call,
                    std::string_view sent);
LogNote MoreOwnCallNote(size_t count);
LogNote UnknownBandCategoryNote(int line, std::string_view category, std::string_view sent);
// A band (mode) used that the category does not allow: how many QSOs, the first on `line`.
LogNote BandCategoryNote(std::string_view category, std::string_view band, int count, int line,
                         std::string_view sent);
LogNote ModeCategoryNote(std::string_view category, std::string_view mode, int count, int line,
                         std::string_view sent);
LogNote NoClaimNote(long long computed);
// `claimedText` as written; `claimed` when it is a number.
LogNote ClaimDiffersNote(int line, std::string_view claimedText, std::optional<long long> claimed,
                         long long computed, std::string_view sent);
LogNote NoEndNote();
LogNote UncountedNote(int rejected, int dupes);
LogNote RejectedNote(int line, QsoRejection rejection, std::string_view sent);
LogNote MoreRejectedNote(size_t count);
LogNote DupeNote(int line, int firstLine, std::string_view sent);
LogNote MoreDupeNote(size_t count);
