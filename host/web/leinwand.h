#pragma once
// The picture on the page's canvas: the rows that changed since the last
// picture, through the DAC into RGBA; the browser scales the canvas.
#include "host/schirmbild.h"

void leinwand_zeigen(const Schirmbild& bild);
