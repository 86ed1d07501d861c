#pragma once

#include <httplib.h>

#include "tools/robot/http/route_support.h"

// The JSON API under /api/v1/.
void AddApiRoutes(httplib::Server* server, RouteContext* context);
