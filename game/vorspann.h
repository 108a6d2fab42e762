#pragma once

// The intro: two logos with rising pieces, the title, and a second title
// laid in row by row, each waiting for a click.
void vorspann();
