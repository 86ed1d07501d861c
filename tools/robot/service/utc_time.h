#pragma once

// The server's clock as the receipts write it, and the deadline held against it.

#include <ctime>
#include <string>
#include <string_view>

#include "tools/robot/storage/robot_records.h"

// "YYYY-MM-DDTHH:MM:SSZ".
std::string FormatUtc(std::time_t time);

// True when the time is after the start of the minute "YYYY-MM-DDTHH:MMZ" (a time exactly at
// it is not); false when the text cannot be read.
bool IsAfterUtcMinute(std::string_view minute, std::time_t time);

// True when the time is after the edition's deadline (a time exactly at it is in time). An
// edition whose deadline cannot be read counts every time as in time.
bool IsAfterDeadline(const Edition& edition, std::time_t time);
