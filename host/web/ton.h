#pragma once
// The music in the page: the FM driver stand-in rendered on the program's
// own thread whenever it has control, ahead of what the audio output plays
// (a worklet fed by messages; host/web/ton.js), a lead ahead of what the
// output says it has played. Before the first click or key the output
// cannot run, and the songs' time runs on without sound.

void ton_pumpen();
