// The template id of the districts window; the ids of its boxes come with the generated
// kda_district_ids.h. Read by the resource compiler too, so plain defines only.
#pragma once

#define IDD_KDA 106
