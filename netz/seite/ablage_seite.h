#pragma once
// The page's kept seats: in the browser's localStorage, which a reload and
// the other tabs of the same site share; a seat is held by the tab that
// took it while it runs, so that two tabs in one room never take the same
// one (ablage_seite.js).
#include "netz/ablage.h"

Ablage ablage_seite();
