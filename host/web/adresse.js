// The page's address options (index.html?seed=3&nosound): for each, the
// kind of value it takes (art: zahl a number von..bis, wort one of
// woerter, schalter empty, 1 or 0, datei a file of this site, text any
// value, which the program checks), the values
// in words, what it does, and the command-line option it becomes.
// start.js checks an address against this table and builds the program's
// arguments from it. The braces hold JSON, so that a script can read it.
var zelmorAdresse = {
  "seed": {"art": "zahl", "von": 0, "bis": 4294967295, "werte": "a number 0..4294967295",
           "tut": "seeds the random generator with the number instead of the clock", "option": "--seed"},
  "language": {"art": "wort", "woerter": ["de", "en"], "werte": "de or en",
               "tut": "the German or the English edition, instead of the one chosen on the page (first the browser's language)",
               "option": "--language"},
  "nosound": {"art": "schalter", "werte": "empty, 1 or 0",
              "tut": "runs as a machine without the sound card", "option": "--nosound"},
  "square-pixels": {"art": "schalter", "werte": "empty, 1 or 0",
                    "tut": "square pixels (16:10) instead of the 4:3 picture, instead of the shape chosen on the page",
                    "option": "--square-pixels"},
  "record": {"art": "schalter", "werte": "empty, 1 or 0",
             "tut": "records the game's input; the page hands the recording down as zelmor-recording.txt when the game ends",
             "option": "--record"},
  "script": {"art": "datei", "werte": "a script file of this site",
             "tut": "drives the game from the script, checked whole first; state lines and the end go to the console",
             "option": "--script"},
  "net": {"art": "text", "werte": "a broker's WebSockets address, ws://HOST[:PORT][/PATH] or wss://HOST[:PORT][/PATH]",
          "tut": "plays the two-player game with someone on another machine, through that MQTT broker; with room",
          "option": "--net"},
  "room": {"art": "text", "werte": "new, or a room's code as in XXXX-XXXX-XXXX-XXXX",
           "tut": "with net: joins the room with that code, or makes one with new (the page then shows the link that brings the other player in)",
           "option": "--room"}
};
