#pragma once

// After the last pick: the winner, the final board, the result picture
// rolled in, and a click each before the menu returns.
void spielende();
