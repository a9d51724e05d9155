#pragma once
// The data-item texts in Danish: name, abbreviation and description by data id
// (a null description repeats the name). Latin-1 letters are written as
// escapes; a description that has any carries its UTF-8 form in a comment
// above it. Each row starts with a comment: its id, the English name, and the
// translated name and abbreviation. Included by data_item_texts.cpp only.

#include "text/data_item_texts.h"

inline constexpr DataItemTextRow kDataItemTextsDanish[kDataItemTextRows] = {
    // 0 Altitude: Højde / Højde
    {"H\xF8jde", "H\xF8jde",
     // Den aktuelle højde over havets middelniveau.
     "Den aktuelle h\xF8jde over havets middelniveau."},
    // 1 Ground Speed: Fart over grund / FOG
    {"Fart over grund", "FOG",
     "Den faktiske fart over grund, beregnet ud fra GPS-positioner og -tider."},
    // 2 Position: Position / Position
    {"Position", "Position",
     // Den aktuelle position ifølge GPS'en.
     "Den aktuelle position if\xF8lge GPS'en."},
    // 3 Position: Position / Position
    {"Position", "Position",
     // Den aktuelle position ifølge GPS'en.
     "Den aktuelle position if\xF8lge GPS'en."},
    // 4 Position: Position / Position
    {"Position", "Position",
     // Den aktuelle position ifølge GPS'en.
     "Den aktuelle position if\xF8lge GPS'en."},
    // 5 Position Error: Positionsfejl / EPE
    {"Positionsfejl", "EPE",
     // Den største fejlradius for en positionsbestemmelse, målt som afstand fra den aktuelle position.
     "Den st\xF8rste fejlradius for en positionsbestemmelse, m\xE5lt som afstand fra den aktuelle position."},
    // 6 Track: Kurs over grund / KOG
    {"Kurs over grund", "KOG",
     // Bevægelsesretningen over grund.
     "Bev\xE6gelsesretningen over grund."},
    // 7 Internal Temp.: Intern temp. / Tint
    {"Intern temp.", "Tint",
     // Produktets indvendige temperatur ifølge termistoren.
     "Produktets indvendige temperatur if\xF8lge termistoren."},
    // 8 Thermistor Resistance: Termistormodstand / Rtherm
    {"Termistormodstand", "Rtherm",
     "Modstanden over termistoren."},
    // 9 Voltage: Spænding / Volt
    {"Sp\xE6nding", "Volt",
     // Den aktuelle batterispænding.
     "Den aktuelle batterisp\xE6nding."},
    // 10 Depth: Dybde / Dybde
    {"Dybde", "Dybde",
     // Vanddybden målt ud fra transducerens lodninger.
     "Vanddybden m\xE5lt ud fra transducerens lodninger."},
    // 11 Depth: Dybde / Dybde
    {"Dybde", "Dybde",
     // Vanddybden målt ud fra transducerens lodninger.
     "Vanddybden m\xE5lt ud fra transducerens lodninger."},
    // 12 Water Distance: Distance gennem vand / Dist vand
    {"Distance gennem vand", "Dist vand",
     // Den tilbagelagte distance gennem vandet, målt af skovlhjulet.
     "Den tilbagelagte distance gennem vandet, m\xE5lt af skovlhjulet."},
    // 13 Water Speed: Fart gennem vand / Fart vand
    {"Fart gennem vand", "Fart vand",
     // Bådens fart gennem vandet, målt af skovlhjulet.
     "B\xE5" "dens fart gennem vandet, m\xE5lt af skovlhjulet."},
    // 14 Water Temp: Vandtemp. / Vandtemp
    {"Vandtemp.", "Vandtemp",
     // Vandets temperatur målt af transduceren.
     "Vandets temperatur m\xE5lt af transduceren."},
    // 15 Temperature 2: Temperatur 2 / T2
    {"Temperatur 2", "T2",
     // Anden temperaturmåling.
     "Anden temperaturm\xE5ling."},
    // 16 Temperature 3: Temperatur 3 / T3
    {"Temperatur 3", "T3",
     // Tredje temperaturmåling.
     "Tredje temperaturm\xE5ling."},
    // 17 Engine RPM: Motoromdrejninger / O/min
    {"Motoromdrejninger", "O/min", nullptr},
    // 18 Boost Pressure: Ladetryk / Ladetryk
    {"Ladetryk", "Ladetryk", nullptr},
    // 19 Engine Trim: Motortrim / Trim
    {"Motortrim", "Trim", nullptr},
    // 20 Oil Pressure: Olietryk / Olietryk
    {"Olietryk", "Olietryk", nullptr},
    // 21 Oil Temp: Olietemp. / Olietemp
    {"Olietemp.", "Olietemp", nullptr},
    // 22 Engine Temp: Motortemp. / Mot.temp
    {"Motortemp.", "Mot.temp", nullptr},
    // 23 Alternator Voltage: Generatorspænding / Gen V
    {"Generatorsp\xE6nding", "Gen V", nullptr},
    // 24 Fuel Rate: Brændstofflow / Flow
    {"Br\xE6ndstofflow", "Flow", nullptr},
    // 25 Percent Engine Load: Motorbelastning / Belast.
    {"Motorbelastning", "Belast.", nullptr},
    // 26 Percent Engine Torque: Drejningsmoment / Moment
    {"Drejningsmoment", "Moment", nullptr},
    // 27 Engine Hours: Motortimer / Mot.tim
    {"Motortimer", "Mot.tim", nullptr},
    // 28 Coolant Pressure: Kølevæsketryk / Køletryk
    {"K\xF8lev\xE6sketryk", "K\xF8letryk", nullptr},
    // 29 Fuel Pressure: Brændstoftryk / Br.tryk
    {"Br\xE6ndstoftryk", "Br.tryk", nullptr},
    // 30 Rated RPM: Nominelle omdrejninger / Nom o/min
    {"Nominelle omdrejninger", "Nom o/min", nullptr},
    // 31 Fuel Level: Brændstofniveau / Br.niv
    {"Br\xE6ndstofniveau", "Br.niv", nullptr},
    // 32 Fuel Capacity: Brændstofkapacitet / Br.kap
    {"Br\xE6ndstofkapacitet", "Br.kap", nullptr},
    // 33 Fresh Water Level: Ferskvandsniveau / Fv.niv
    {"Ferskvandsniveau", "Fv.niv", nullptr},
    // 34 Fresh Water Capacity: Ferskvandskapacitet / Fv.kap
    {"Ferskvandskapacitet", "Fv.kap", nullptr},
    // 35 Gray Water Level: Gråvandsniveau / Gv.niv
    {"Gr\xE5vandsniveau", "Gv.niv", nullptr},
    // 36 Gray Water Capacity: Gråvandskapacitet / Gv.kap
    {"Gr\xE5vandskapacitet", "Gv.kap", nullptr},
    // 37 Live Well Level: Fiskebrøndniveau / Fb.niv
    {"Fiskebr\xF8ndniveau", "Fb.niv", nullptr},
    // 38 Live Well Capacity: Fiskebrøndkapacitet / Fb.kap
    {"Fiskebr\xF8ndkapacitet", "Fb.kap", nullptr},
    // 39 Oil Level: Olieniveau / Olie niv
    {"Olieniveau", "Olie niv", nullptr},
    // 40 Oil Capacity: Oliekapacitet / Olie kap
    {"Oliekapacitet", "Olie kap", nullptr},
    // 41 Black Water Level: Sortvandsniveau / Sv.niv
    {"Sortvandsniveau", "Sv.niv", nullptr},
    // 42 Black Water Capacity: Sortvandskapacitet / Sv.kap
    {"Sortvandskapacitet", "Sv.kap", nullptr},
    // 43 Unknown Fluid Level: Niveau ukendt væske / Ukd.niv
    {"Niveau ukendt v\xE6ske", "Ukd.niv", nullptr},
    // 44 Unknown Fluid Capacity: Kapacitet ukendt væske / Ukd.kap
    {"Kapacitet ukendt v\xE6ske", "Ukd.kap", nullptr},
    // 45 Fuel Used: Brændstofforbrug / FORB
    {"Br\xE6ndstofforbrug", "FORB", nullptr},
    // 46 Fuel Used : Trip: Brændstofforbrug : tur / FORBT
    {"Br\xE6ndstofforbrug : tur", "FORBT", nullptr},
    // 47 Fuel Used : Seasonal: Brændstofforbrug : sæson / FORBS
    {"Br\xE6ndstofforbrug : s\xE6son", "FORBS", nullptr},
    // 48 K-Value: K-værdi / K-værdi
    {"K-v\xE6rdi", "K-v\xE6rdi",
     // Kalibreringskonstanten for brændstofflowet.
     "Kalibreringskonstanten for br\xE6ndstofflowet."},
    // 49 Fuel Economy: WTR: Brændstoføkonomi: VAND / ØKOV
    {"Br\xE6ndstof\xF8konomi: VAND", "\xD8KOV",
     // Brændstoføkonomien beregnet ud fra farten gennem vand.
     "Br\xE6ndstof\xF8konomien beregnet ud fra farten gennem vand."},
    // 50 Fuel Economy: GPS: Brændstoføkonomi: GPS / ØKOG
    {"Br\xE6ndstof\xF8konomi: GPS", "\xD8KOG",
     // Brændstoføkonomien beregnet ud fra GPS'ens fart over grund.
     "Br\xE6ndstof\xF8konomien beregnet ud fra GPS'ens fart over grund."},
    // 51 Fuel Remaining: Resterende brændstof / REST
    {"Resterende br\xE6ndstof", "REST", nullptr},
    // 52 Fuel Range: WTR: Rækkevidde: VAND / RÆKV
    {"R\xE6kkevidde: VAND", "R\xC6KV",
     // Den anslåede distance, der endnu kan sejles, beregnet ud fra gennemsnittet af alle NMEA 2000 farter gennem vand.
     "Den ansl\xE5" "ede distance, der endnu kan sejles, beregnet ud fra gennemsnittet af alle NMEA 2000 farter gennem vand."},
    // 53 Fuel Range: GPS: Rækkevidde: GPS / RÆKG
    {"R\xE6kkevidde: GPS", "R\xC6KG",
     // Den anslåede distance, der endnu kan sejles, beregnet ud fra GPS'ens fart over grund.
     "Den ansl\xE5" "ede distance, der endnu kan sejles, beregnet ud fra GPS'ens fart over grund."},
    // 54 Vessel Fuel Used: Brændstofforbrug båd / FORB (V)
    {"Br\xE6ndstofforbrug b\xE5" "d", "FORB (V)", nullptr},
    // 55 Vessel Fuel Used : Trip: Brændstofforbrug båd : tur / FORBT (V)
    {"Br\xE6ndstofforbrug b\xE5" "d : tur", "FORBT (V)", nullptr},
    // 56 Vessel Fuel Used : Seasonal: Brændstofforbrug båd : sæson / FORBS (V)
    {"Br\xE6ndstofforbrug b\xE5" "d : s\xE6son", "FORBS (V)", nullptr},
    // 57 Vessel Fuel Rate: Brændstofflow båd / FLW (V)
    {"Br\xE6ndstofflow b\xE5" "d", "FLW (V)", nullptr},
    // 58 Vessel Economy: WTR: Økonomi båd: VAND / ØKOV (V)
    {"\xD8konomi b\xE5" "d: VAND", "\xD8KOV (V)",
     // Brændstoføkonomien beregnet ud fra farten gennem vand.
     "Br\xE6ndstof\xF8konomien beregnet ud fra farten gennem vand."},
    // 59 Vessel Economy: GPS: Økonomi båd: GPS / ØKOG (V)
    {"\xD8konomi b\xE5" "d: GPS", "\xD8KOG (V)",
     // Brændstoføkonomien beregnet ud fra GPS'ens fart over grund.
     "Br\xE6ndstof\xF8konomien beregnet ud fra GPS'ens fart over grund."},
    // 60 Vessel Fuel Remaining: Resterende brændstof båd / REST (V)
    {"Resterende br\xE6ndstof b\xE5" "d", "REST (V)", nullptr},
    // 61 Voltage: Spænding / Volt
    {"Sp\xE6nding", "Volt",
     // Den aktuelle batterispænding.
     "Den aktuelle batterisp\xE6nding."},
    // 62 Battery Current: Batteristrøm / Batt A
    {"Batteristr\xF8m", "Batt A", nullptr},
    // 63 Battery Case Temp: Batterikassetemp. / Batt T
    {"Batterikassetemp.", "Batt T", nullptr},
    // 64 Water Temp: Vandtemp. / Vandtemp
    {"Vandtemp.", "Vandtemp",
     // Vandets temperatur målt af transduceren.
     "Vandets temperatur m\xE5lt af transduceren."},
    // 65 Air Temp: Lufttemp. / Luft T
    {"Lufttemp.", "Luft T", nullptr},
    // 66 Atmospheric Pressure: Lufttryk / Lufttryk
    {"Lufttryk", "Lufttryk", nullptr},
    // 67 Manifold Pressure: Manifoldtryk / Man.tryk
    {"Manifoldtryk", "Man.tryk", nullptr},
    // 68 Engine Barometric Pressure: Motorens barometertryk / Baro
    {"Motorens barometertryk", "Baro", nullptr},
    // 69 Cylinder Temp: Cylindertemp. / Cyl T
    {"Cylindertemp.", "Cyl T", nullptr},
    // 70 Intake Air Temp: Indsugningslufttemp. / Indsug T
    {"Indsugningslufttemp.", "Indsug T", nullptr},
    // 71 Water Temp: Vandtemp. / Vandtemp
    {"Vandtemp.", "Vandtemp",
     // Vandets temperatur målt af transduceren.
     "Vandets temperatur m\xE5lt af transduceren."},
    // 72 Temperature: Temperatur / Temp
    {"Temperatur", "Temp", nullptr},
    // 73 Water Speed: Fart gennem vand / Fart vand
    {"Fart gennem vand", "Fart vand",
     // Bådens fart gennem vandet, målt af skovlhjulet.
     "B\xE5" "dens fart gennem vandet, m\xE5lt af skovlhjulet."},
    // 74 Ground Speed: Fart over grund / FOG
    {"Fart over grund", "FOG",
     "Den faktiske fart over grund, beregnet ud fra GPS-positioner og -tider."},
    // 75 Trim Tabs: Trimklapper / Trimklap
    {"Trimklapper", "Trimklap", nullptr},
    // 76 PORT Trim Tab: Trimklap PORT / TK (P)
    {"Trimklap PORT", "TK (P)", nullptr},
    // 77 STBD Trim Tab: Trimklap STBD / TK (S)
    {"Trimklap STBD", "TK (S)", nullptr},
};
