#pragma once
// Ends from outside: the ending signals (SIGINT, SIGTERM, SIGHUP, SIGPIPE),
// a window closed, and the --max-wall watchdog. A request is only noted
// where it comes; the run ends where machine time passes or work checks.
#include <cstdint>
#include <optional>

// Catches the signals (no SA_RESTART: a blocked read or write returns and
// the request is seen at once) and arms the watchdog.
void signale_fangen(std::optional<uint64_t> max_wall_ms);
// Puts back what was there before and disarms the watchdog.
void signale_freigeben();

// The first request counts: a later one keeps its code.
void ende_anfordern(int code);
bool ende_steht_an();
// Ends the run at once (throws ProgrammEnde) when one was requested or
// --max-wall has passed: for work that lets no machine time pass, such as
// checking a long script.
void anforderung_pruefen();
// The exit code of a run that ends with code: that of an end requested
// before and not yet taken (the watchdog's 3, a signal's 0), else code.
int erstes_ende(int code);
