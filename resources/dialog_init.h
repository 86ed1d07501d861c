// The combo-box lists that come with a dialog template; read by the resource compiler too, so
// plain defines only.
#pragma once

// The resource type of the lists.
#define RT_DIALOG_INIT 240
// The message code of one list entry in such a resource.
#define DIALOG_INIT_ADD_STRING 0x0403
