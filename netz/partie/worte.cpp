/*
 * The network part's sentences for the player, one table for each edition; partie_starten picks
 * the table by the language option, and einsetzen fills the "%s".
 */
#include "netz/partie/worte.h"

// Filled by position: a swapped pair would still compile, so the order follows Netzworte.
const Netzworte netzworte_de = {
    "Raum %s: warte auf den zweiten Spieler",
    "Der andere Spieler ist weg",
    "Der andere Spieler ist zurück",
    "Der andere Spieler ist gegangen",
    "Der andere Spieler hat das Spiel abgebrochen",
    "Der andere Spieler ist zu lange weg: das Spiel gehört dir",
    "Keine Verbindung zum Server: das Spiel wartet",
    "Die beiden Spiele sind aus dem Takt (%s): das Spiel steht",
};

const Netzworte netzworte_en = {
    "Room %s: waiting for the other player",
    "The other player is away",
    "The other player is back",
    "The other player has left",
    "The other player aborted the game",
    "The other player has been away too long: the game is yours",
    "No connection to the broker: the game waits",
    "The two games are out of step (%s): the game stops",
};
