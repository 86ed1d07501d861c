#pragma once

#include <httplib.h>

#include "tools/robot/http/route_support.h"

// The pages: "/", "/ID/" (the form and its answer), "/ID/received", "/ID/station/CALL".
void AddPageRoutes(httplib::Server* server, RouteContext* context);
