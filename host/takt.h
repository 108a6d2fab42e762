#pragma once
// The time loop: machine time runs to the moment the program waits for,
// and on the way the steerings act (host/steuerung.h), requests from
// outside end the run (host/signale.h), and --max-time is kept.
#include <cstdint>
#include <optional>

void takt_starten(std::optional<uint64_t> max_time_ms);
void takt_laufen_bis(uint64_t us);
