#pragma once

// A station's check report as a part of a page: the run it belongs to, the report as the
// checker wrote it, and (on the station's own page, with its key) its remarks and the form for
// a new one.

#include <string>

#include "tools/robot/http/page_context.h"
#include "tools/robot/service/robot_service.h"

// `key` is "" on the public page: no remarks, no form.
std::string ReportSectionHtml(const PageContext& context, const Edition& edition,
                              const std::string& call, const StationReportView& view,
                              const std::string& key);
