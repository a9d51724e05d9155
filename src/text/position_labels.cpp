#include "text/position_labels.h"

// Languages in order: English, French, German, Spanish, Italian, Danish,
// Swedish, Russian, Czech, Dutch, Finnish. Czech letters after "|2|" lie on
// font page 0 by the markup rule.
const LocalizedText kPositionLabels[kPositionLabelCount] = {
    // Latitude
    {{"Latitude", "Latitude", "Breite", "Latitud", "Latitudine", "Breddegrad", "Latitud", "|1|\xD8\xE8\xF0\xEE\xF2\xE0", "Zem|2|e|0|pisn\xE1 |2|s|0|\xED|2|r|0|ka", "Breedtegraad", "Leveysaste"}},
    // Longitude
    {{"Longitude", "Longitude", "Laenge", "Longitud", "Longitudine", "L\xE6ngdegrad", "Longitud", "|1|\xC4\xEE\xEB\xE3\xEE\xF2\xE0", "Zem|2|e|0|pisn\xE1 d\xE9lka", "Lengtegraad", "Pituusaste"}},
    // Zone
    {{"Zone", "Zone", "Zone", "Zona", "Zona", "Zone", "Zon", "|1|\xC7\xEE\xED\xE0", "Z\xF3na", "Zone", "Alue"}},
    // Easting
    {{"Easting", "Abscisse", "Oestlich", "Este", "Est", "\xD8stlig", "\xD6st", "|1|\xC2\xEE\xF1\xF2\xEE\xEA", "V\xFD" "chodn\xED kurs", "Oostelijke", "It\xE4\xE4n"}},
    // Northing
    {{"Northing", "Ordonn\xE9" "e", "Noerdlich", "Norte", "Nord", "Nordlig", "Norr", "|1|\xD1\xE5\xE2\xE5\xF0", "Northing", "Noordelijke", "Pohjoiseen"}},
    // Grid Sq.
    {{"Grid Sq.", "Quadrillage", "Gitter Quadrat", "Meridianos y Paralelos", "Reticolo", "Grid felt", "Rutn\xE4tskvadrat", "|1|\xCA\xE2\xE0\xE4\xF0\xE0\xF2", "Sou|2|r|0|adnicov\xE1 s\xED|2|t", "Rooster Vierkant", "Ruudukko"}},
    // Vertical
    {{"Vertical", "Vertical", "Vertikal", "Vertical", "Verticale", "Vertikal", "Vertikal", "|1|\xC2\xE5\xF0\xF2\xE8\xEA\xE0\xEB\xFC", "Vertik\xE1ln\xED", "Verticaal", "Pystysuora"}},
    // Horizontal
    {{"Horizontal", "Horizontal", "Horizontal", "Horizontal", "Orizzontale", "Horisontal", "Horisontell", "|1|\xC3\xEE\xF0\xE8\xE7\xEE\xED\xF2\xE0\xEB\xFC", "Horizont\xE1ln\xED", "Horizontaal", "Vaakasuora"}},
    // Chain
    {{"Chain", "Cha\xEEne", "Kette", "Cadena", "Catena", "K\xE6" "de", "Kedja", "|1|\xD6\xE5\xEF\xFC", "|2|R|0|et|2|e|0|zec", "Kanaal", "Ketju"}},
    // Station 1
    {{"Station 1", "Station 1", "Station 1", "Estacion 1", "Stazione 1", "Station 1", "Plats 1", "|1|\xD1\xF2\xE0\xED\xF6\xE8\xFF 1", "Stanice 1", "Station 1", "Asema 1"}},
    // Station 2
    {{"Station 2", "Station 2", "Station 2", "Estacion 2", "Stazione 2", "Station 2", "Plats 2", "|1|\xD1\xF2\xE0\xED\xF6\xE8\xFF 2", "Stanice 2", "Station 2", "Asema 2"}},
    // no line
    {{}},
};
