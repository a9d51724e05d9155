#pragma once
// The data-item texts in German: name, abbreviation and description by data id
// (a null description repeats the name). Latin-1 letters are written as
// escapes; a description that has any carries its UTF-8 form in a comment
// above it. Each row starts with a comment: its id, the English name, and the
// translated name and abbreviation. Included by data_item_texts.cpp only.

#include "text/data_item_texts.h"

inline constexpr DataItemTextRow kDataItemTextsGerman[kDataItemTextRows] = {
    // 0 Altitude: Höhe / Höhe
    {"H\xF6he", "H\xF6he",
     // Die aktuelle Höhe über dem mittleren Meeresspiegel.
     "Die aktuelle H\xF6he \xFC" "ber dem mittleren Meeresspiegel."},
    // 1 Ground Speed: Fahrt über Grund / FüG
    {"Fahrt \xFC" "ber Grund", "F\xFCG",
     // Die tatsächliche Fahrt über Grund, ermittelt aus GPS-Positionen und -Zeiten.
     "Die tats\xE4" "chliche Fahrt \xFC" "ber Grund, ermittelt aus GPS-Positionen und -Zeiten."},
    // 2 Position: Position / Position
    {"Position", "Position",
     "Die aktuelle Position laut GPS."},
    // 3 Position: Position / Position
    {"Position", "Position",
     "Die aktuelle Position laut GPS."},
    // 4 Position: Position / Position
    {"Position", "Position",
     "Die aktuelle Position laut GPS."},
    // 5 Position Error: Positionsfehler / EPE
    {"Positionsfehler", "EPE",
     // Der größte Fehlerradius einer Positionsbestimmung, gemessen als Abstand von der aktuellen Position.
     "Der gr\xF6\xDFte Fehlerradius einer Positionsbestimmung, gemessen als Abstand von der aktuellen Position."},
    // 6 Track: Kurs über Grund / KüG
    {"Kurs \xFC" "ber Grund", "K\xFCG",
     // Die Bewegungsrichtung über Grund.
     "Die Bewegungsrichtung \xFC" "ber Grund."},
    // 7 Internal Temp.: Innentemp. / Tint
    {"Innentemp.", "Tint",
     // Die Innentemperatur des Geräts laut Thermistor.
     "Die Innentemperatur des Ger\xE4ts laut Thermistor."},
    // 8 Thermistor Resistance: Thermistorwiderstand / Rtherm
    {"Thermistorwiderstand", "Rtherm",
     "Der Widerstand des Thermistors."},
    // 9 Voltage: Spannung / Volt
    {"Spannung", "Volt",
     "Die aktuelle Batteriespannung."},
    // 10 Depth: Tiefe / Tiefe
    {"Tiefe", "Tiefe",
     "Die Wassertiefe, gemessen aus den Lotungen des Gebers."},
    // 11 Depth: Tiefe / Tiefe
    {"Tiefe", "Tiefe",
     "Die Wassertiefe, gemessen aus den Lotungen des Gebers."},
    // 12 Water Distance: Strecke durchs Wasser / Strecke
    {"Strecke durchs Wasser", "Strecke",
     // Die durchs Wasser zurückgelegte Strecke, gemessen vom Schaufelrad.
     "Die durchs Wasser zur\xFC" "ckgelegte Strecke, gemessen vom Schaufelrad."},
    // 13 Water Speed: Fahrt durchs Wasser / FdW
    {"Fahrt durchs Wasser", "FdW",
     "Die Fahrt des Bootes durchs Wasser, gemessen vom Schaufelrad."},
    // 14 Water Temp: Wassertemp. / W-Temp
    {"Wassertemp.", "W-Temp",
     "Die Temperatur des Wassers, gemessen vom Geber."},
    // 15 Temperature 2: Temperatur 2 / T2
    {"Temperatur 2", "T2",
     "Der zweite Temperaturmesswert."},
    // 16 Temperature 3: Temperatur 3 / T3
    {"Temperatur 3", "T3",
     "Der dritte Temperaturmesswert."},
    // 17 Engine RPM: Motordrehzahl / U/min
    {"Motordrehzahl", "U/min", nullptr},
    // 18 Boost Pressure: Ladedruck / Ladedr.
    {"Ladedruck", "Ladedr.", nullptr},
    // 19 Engine Trim: Motortrimm / Trimm
    {"Motortrimm", "Trimm", nullptr},
    // 20 Oil Pressure: Öldruck / Öldruck
    {"\xD6ldruck", "\xD6ldruck", nullptr},
    // 21 Oil Temp: Öltemp. / Öltemp
    {"\xD6ltemp.", "\xD6ltemp", nullptr},
    // 22 Engine Temp: Motortemp. / Mot.temp
    {"Motortemp.", "Mot.temp", nullptr},
    // 23 Alternator Voltage: Lichtmaschinenspannung / LiMa V
    {"Lichtmaschinenspannung", "LiMa V", nullptr},
    // 24 Fuel Rate: Kraftstoffdurchfluss / Durchfl.
    {"Kraftstoffdurchfluss", "Durchfl.", nullptr},
    // 25 Percent Engine Load: Motorlast / Last
    {"Motorlast", "Last", nullptr},
    // 26 Percent Engine Torque: Motordrehmoment / Drehmom.
    {"Motordrehmoment", "Drehmom.", nullptr},
    // 27 Engine Hours: Betriebsstunden / Betr.-h
    {"Betriebsstunden", "Betr.-h", nullptr},
    // 28 Coolant Pressure: Kühlmitteldruck / Kühldr.
    {"K\xFChlmitteldruck", "K\xFChldr.", nullptr},
    // 29 Fuel Pressure: Kraftstoffdruck / KS-Druck
    {"Kraftstoffdruck", "KS-Druck", nullptr},
    // 30 Rated RPM: Nenndrehzahl / Nenndr.
    {"Nenndrehzahl", "Nenndr.", nullptr},
    // 31 Fuel Level: Füllstand Kraftstoff / KS-Stand
    {"F\xFCllstand Kraftstoff", "KS-Stand", nullptr},
    // 32 Fuel Capacity: Kapazität Kraftstoff / KS-Kap.
    {"Kapazit\xE4t Kraftstoff", "KS-Kap.", nullptr},
    // 33 Fresh Water Level: Füllstand Frischwasser / FW-Stand
    {"F\xFCllstand Frischwasser", "FW-Stand", nullptr},
    // 34 Fresh Water Capacity: Kapazität Frischwasser / FW-Kap.
    {"Kapazit\xE4t Frischwasser", "FW-Kap.", nullptr},
    // 35 Gray Water Level: Füllstand Grauwasser / GW-Stand
    {"F\xFCllstand Grauwasser", "GW-Stand", nullptr},
    // 36 Gray Water Capacity: Kapazität Grauwasser / GW-Kap.
    {"Kapazit\xE4t Grauwasser", "GW-Kap.", nullptr},
    // 37 Live Well Level: Füllstand Köderbecken / KB-Stand
    {"F\xFCllstand K\xF6" "derbecken", "KB-Stand", nullptr},
    // 38 Live Well Capacity: Kapazität Köderbecken / KB-Kap.
    {"Kapazit\xE4t K\xF6" "derbecken", "KB-Kap.", nullptr},
    // 39 Oil Level: Füllstand Öl / Öl-Stand
    {"F\xFCllstand \xD6l", "\xD6l-Stand", nullptr},
    // 40 Oil Capacity: Kapazität Öl / Öl-Kap.
    {"Kapazit\xE4t \xD6l", "\xD6l-Kap.", nullptr},
    // 41 Black Water Level: Füllstand Schwarzwasser / SW-Stand
    {"F\xFCllstand Schwarzwasser", "SW-Stand", nullptr},
    // 42 Black Water Capacity: Kapazität Schwarzwasser / SW-Kap.
    {"Kapazit\xE4t Schwarzwasser", "SW-Kap.", nullptr},
    // 43 Unknown Fluid Level: Füllstand unbek. Flüssigkeit / Unb-Stand
    {"F\xFCllstand unbek. Fl\xFCssigkeit", "Unb-Stand", nullptr},
    // 44 Unknown Fluid Capacity: Kapazität unbek. Flüssigkeit / Unb-Kap.
    {"Kapazit\xE4t unbek. Fl\xFCssigkeit", "Unb-Kap.", nullptr},
    // 45 Fuel Used: Kraftstoffverbrauch / VERB
    {"Kraftstoffverbrauch", "VERB", nullptr},
    // 46 Fuel Used : Trip: Kraftstoffverbrauch : Fahrt / VERBF
    {"Kraftstoffverbrauch : Fahrt", "VERBF", nullptr},
    // 47 Fuel Used : Seasonal: Kraftstoffverbrauch : Saison / VERBS
    {"Kraftstoffverbrauch : Saison", "VERBS", nullptr},
    // 48 K-Value: K-Wert / K-Wert
    {"K-Wert", "K-Wert",
     "Die Kalibrierkonstante des Kraftstoffdurchflusses."},
    // 49 Fuel Economy: WTR: Kraftstoffeffizienz: FdW / EFFW
    {"Kraftstoffeffizienz: FdW", "EFFW",
     "Die Kraftstoffeffizienz, bezogen auf die Fahrt durchs Wasser."},
    // 50 Fuel Economy: GPS: Kraftstoffeffizienz: GPS / EFFG
    {"Kraftstoffeffizienz: GPS", "EFFG",
     // Die Kraftstoffeffizienz, bezogen auf die GPS-Fahrt über Grund.
     "Die Kraftstoffeffizienz, bezogen auf die GPS-Fahrt \xFC" "ber Grund."},
    // 51 Fuel Remaining: Restkraftstoff / REST
    {"Restkraftstoff", "REST", nullptr},
    // 52 Fuel Range: WTR: Reichweite: FdW / RW FdW
    {"Reichweite: FdW", "RW FdW",
     // Die geschätzte Reichweite, berechnet mit dem Mittel aller Fahrtwerte durchs Wasser im NMEA 2000 Netz.
     "Die gesch\xE4tzte Reichweite, berechnet mit dem Mittel aller Fahrtwerte durchs Wasser im NMEA 2000 Netz."},
    // 53 Fuel Range: GPS: Reichweite: GPS / RW GPS
    {"Reichweite: GPS", "RW GPS",
     // Die geschätzte Reichweite, berechnet mit der GPS-Fahrt über Grund.
     "Die gesch\xE4tzte Reichweite, berechnet mit der GPS-Fahrt \xFC" "ber Grund."},
    // 54 Vessel Fuel Used: Kraftstoffverbrauch Boot / VERB (V)
    {"Kraftstoffverbrauch Boot", "VERB (V)", nullptr},
    // 55 Vessel Fuel Used : Trip: Kraftstoffverbrauch Boot : Fahrt / VERBF (V)
    {"Kraftstoffverbrauch Boot : Fahrt", "VERBF (V)", nullptr},
    // 56 Vessel Fuel Used : Seasonal: Kraftstoffverbr. Boot : Saison / VERBS (V)
    {"Kraftstoffverbr. Boot : Saison", "VERBS (V)", nullptr},
    // 57 Vessel Fuel Rate: Kraftstoffdurchfluss Boot / DFL (V)
    {"Kraftstoffdurchfluss Boot", "DFL (V)", nullptr},
    // 58 Vessel Economy: WTR: Effizienz Boot: FdW / EFFW (V)
    {"Effizienz Boot: FdW", "EFFW (V)",
     "Die Kraftstoffeffizienz, bezogen auf die Fahrt durchs Wasser."},
    // 59 Vessel Economy: GPS: Effizienz Boot: GPS / EFFG (V)
    {"Effizienz Boot: GPS", "EFFG (V)",
     // Die Kraftstoffeffizienz, bezogen auf die GPS-Fahrt über Grund.
     "Die Kraftstoffeffizienz, bezogen auf die GPS-Fahrt \xFC" "ber Grund."},
    // 60 Vessel Fuel Remaining: Restkraftstoff Boot / REST (V)
    {"Restkraftstoff Boot", "REST (V)", nullptr},
    // 61 Voltage: Spannung / Volt
    {"Spannung", "Volt",
     "Die aktuelle Batteriespannung."},
    // 62 Battery Current: Batteriestrom / Batt-Str
    {"Batteriestrom", "Batt-Str", nullptr},
    // 63 Battery Case Temp: Batteriegehäusetemp. / Batt-T
    {"Batteriegeh\xE4usetemp.", "Batt-T", nullptr},
    // 64 Water Temp: Wassertemp. / W-Temp
    {"Wassertemp.", "W-Temp",
     "Die Temperatur des Wassers, gemessen vom Geber."},
    // 65 Air Temp: Lufttemp. / Luft-T
    {"Lufttemp.", "Luft-T", nullptr},
    // 66 Atmospheric Pressure: Luftdruck / Luftdr.
    {"Luftdruck", "Luftdr.", nullptr},
    // 67 Manifold Pressure: Saugrohrdruck / Saugr.dr
    {"Saugrohrdruck", "Saugr.dr", nullptr},
    // 68 Engine Barometric Pressure: Barometerdruck Motor / Baro
    {"Barometerdruck Motor", "Baro", nullptr},
    // 69 Cylinder Temp: Zylindertemp. / Zyl-T
    {"Zylindertemp.", "Zyl-T", nullptr},
    // 70 Intake Air Temp: Ansauglufttemp. / Ansaug-T
    {"Ansauglufttemp.", "Ansaug-T", nullptr},
    // 71 Water Temp: Wassertemp. / W-Temp
    {"Wassertemp.", "W-Temp",
     "Die Temperatur des Wassers, gemessen vom Geber."},
    // 72 Temperature: Temperatur / Temp
    {"Temperatur", "Temp", nullptr},
    // 73 Water Speed: Fahrt durchs Wasser / FdW
    {"Fahrt durchs Wasser", "FdW",
     "Die Fahrt des Bootes durchs Wasser, gemessen vom Schaufelrad."},
    // 74 Ground Speed: Fahrt über Grund / FüG
    {"Fahrt \xFC" "ber Grund", "F\xFCG",
     // Die tatsächliche Fahrt über Grund, ermittelt aus GPS-Positionen und -Zeiten.
     "Die tats\xE4" "chliche Fahrt \xFC" "ber Grund, ermittelt aus GPS-Positionen und -Zeiten."},
    // 75 Trim Tabs: Trimmklappen / Trimmkl.
    {"Trimmklappen", "Trimmkl.", nullptr},
    // 76 PORT Trim Tab: Trimmklappe PORT / TKL (P)
    {"Trimmklappe PORT", "TKL (P)", nullptr},
    // 77 STBD Trim Tab: Trimmklappe STBD / TKL (S)
    {"Trimmklappe STBD", "TKL (S)", nullptr},
};
