#pragma once
// The seed both sides make together: each draws a secret number and first
// shows only its commitment, SHA-256 of the number; once each has seen the
// other's commitment both reveal, and neither could choose the board.
#include <array>
#include <cstdint>

using Geheimnis = std::array<uint8_t, 16>;
using Zusage = std::array<uint8_t, 32>;

Zusage zusage(const Geheimnis& r);
// The first 4 bytes, big-endian, of SHA-256(r_a || r_b).
uint32_t saat(const Geheimnis& r_a, const Geheimnis& r_b);
