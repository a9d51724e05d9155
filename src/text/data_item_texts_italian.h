#pragma once
// The data-item texts in Italian: name, abbreviation and description by data
// id (a null description repeats the name). Latin-1 letters are written as
// escapes; a description that has any carries its UTF-8 form in a comment
// above it. Each row starts with a comment: its id, the English name, and the
// translated name and abbreviation. Included by data_item_texts.cpp only.

#include "text/data_item_texts.h"

inline constexpr DataItemTextRow kDataItemTextsItalian[kDataItemTextRows] = {
    // 0 Altitude: Altitudine / ALT
    {"Altitudine", "ALT",
     "L'altitudine attuale sul livello medio del mare."},
    // 1 Ground Speed: Velocità sul fondo / V fondo
    {"Velocit\xE0 sul fondo", "V fondo",
     // La velocità effettiva sul fondo, calcolata dalle posizioni e dagli orari del GPS.
     "La velocit\xE0 effettiva sul fondo, calcolata dalle posizioni e dagli orari del GPS."},
    // 2 Position: Posizione / Posizione
    {"Posizione", "Posizione",
     "La posizione attuale fornita dal GPS."},
    // 3 Position: Posizione / Posizione
    {"Posizione", "Posizione",
     "La posizione attuale fornita dal GPS."},
    // 4 Position: Posizione / Posizione
    {"Posizione", "Posizione",
     "La posizione attuale fornita dal GPS."},
    // 5 Position Error: Errore di posizione / EPE
    {"Errore di posizione", "EPE",
     "Il raggio massimo di errore di una posizione, misurato come distanza dalla posizione attuale."},
    // 6 Track: Rotta sul fondo / Rotta
    {"Rotta sul fondo", "Rotta",
     "La direzione del movimento sul fondo."},
    // 7 Internal Temp.: Temp. interna / Tint
    {"Temp. interna", "Tint",
     "La temperatura interna dell'apparecchio secondo il termistore."},
    // 8 Thermistor Resistance: Resistenza termistore / Rtherm
    {"Resistenza termistore", "Rtherm",
     "La resistenza ai capi del termistore."},
    // 9 Voltage: Tensione / Volt
    {"Tensione", "Volt",
     "La tensione attuale della batteria."},
    // 10 Depth: Profondità / Prof.
    {"Profondit\xE0", "Prof.",
     // La profondità dell'acqua misurata dagli scandagli del trasduttore.
     "La profondit\xE0 dell'acqua misurata dagli scandagli del trasduttore."},
    // 11 Depth: Profondità / Prof.
    {"Profondit\xE0", "Prof.",
     // La profondità dell'acqua misurata dagli scandagli del trasduttore.
     "La profondit\xE0 dell'acqua misurata dagli scandagli del trasduttore."},
    // 12 Water Distance: Distanza in acqua / Dist acq
    {"Distanza in acqua", "Dist acq",
     "La distanza percorsa in acqua, misurata dalla ruota a pale."},
    // 13 Water Speed: Velocità in acqua / Vel acq
    {"Velocit\xE0 in acqua", "Vel acq",
     // La velocità della barca in acqua, misurata dalla ruota a pale.
     "La velocit\xE0 della barca in acqua, misurata dalla ruota a pale."},
    // 14 Water Temp: Temp. acqua / Temp acq
    {"Temp. acqua", "Temp acq",
     "La temperatura dell'acqua misurata dal trasduttore."},
    // 15 Temperature 2: Temperatura 2 / T2
    {"Temperatura 2", "T2",
     "Seconda lettura di temperatura."},
    // 16 Temperature 3: Temperatura 3 / T3
    {"Temperatura 3", "T3",
     "Terza lettura di temperatura."},
    // 17 Engine RPM: Giri motore / Giri
    {"Giri motore", "Giri", nullptr},
    // 18 Boost Pressure: Pressione turbo / P turbo
    {"Pressione turbo", "P turbo", nullptr},
    // 19 Engine Trim: Trim motore / Trim mot
    {"Trim motore", "Trim mot", nullptr},
    // 20 Oil Pressure: Pressione olio / P olio
    {"Pressione olio", "P olio", nullptr},
    // 21 Oil Temp: Temp. olio / T olio
    {"Temp. olio", "T olio", nullptr},
    // 22 Engine Temp: Temp. motore / T motore
    {"Temp. motore", "T motore", nullptr},
    // 23 Alternator Voltage: Tensione alternatore / V altern
    {"Tensione alternatore", "V altern", nullptr},
    // 24 Fuel Rate: Portata carburante / Portata
    {"Portata carburante", "Portata", nullptr},
    // 25 Percent Engine Load: Carico motore / Carico
    {"Carico motore", "Carico", nullptr},
    // 26 Percent Engine Torque: Coppia motore / Coppia
    {"Coppia motore", "Coppia", nullptr},
    // 27 Engine Hours: Ore motore / Ore mot
    {"Ore motore", "Ore mot", nullptr},
    // 28 Coolant Pressure: Pressione refrigerante / P refrig
    {"Pressione refrigerante", "P refrig", nullptr},
    // 29 Fuel Pressure: Pressione carburante / P carb
    {"Pressione carburante", "P carb", nullptr},
    // 30 Rated RPM: Giri nominali / Giri nom
    {"Giri nominali", "Giri nom", nullptr},
    // 31 Fuel Level: Livello carburante / Liv carb
    {"Livello carburante", "Liv carb", nullptr},
    // 32 Fuel Capacity: Capacità carburante / Cap carb
    {"Capacit\xE0 carburante", "Cap carb", nullptr},
    // 33 Fresh Water Level: Livello acqua dolce / Liv acq
    {"Livello acqua dolce", "Liv acq", nullptr},
    // 34 Fresh Water Capacity: Capacità acqua dolce / Cap acq
    {"Capacit\xE0 acqua dolce", "Cap acq", nullptr},
    // 35 Gray Water Level: Livello acque grigie / Liv AG
    {"Livello acque grigie", "Liv AG", nullptr},
    // 36 Gray Water Capacity: Capacità acque grigie / Cap AG
    {"Capacit\xE0 acque grigie", "Cap AG", nullptr},
    // 37 Live Well Level: Livello vasca del vivo / Liv vivo
    {"Livello vasca del vivo", "Liv vivo", nullptr},
    // 38 Live Well Capacity: Capacità vasca del vivo / Cap vivo
    {"Capacit\xE0 vasca del vivo", "Cap vivo", nullptr},
    // 39 Oil Level: Livello olio / Liv olio
    {"Livello olio", "Liv olio", nullptr},
    // 40 Oil Capacity: Capacità olio / Cap olio
    {"Capacit\xE0 olio", "Cap olio", nullptr},
    // 41 Black Water Level: Livello acque nere / Liv AN
    {"Livello acque nere", "Liv AN", nullptr},
    // 42 Black Water Capacity: Capacità acque nere / Cap AN
    {"Capacit\xE0 acque nere", "Cap AN", nullptr},
    // 43 Unknown Fluid Level: Livello fluido sconosciuto / Liv scon
    {"Livello fluido sconosciuto", "Liv scon", nullptr},
    // 44 Unknown Fluid Capacity: Capacità fluido sconosciuto / Cap scon
    {"Capacit\xE0 fluido sconosciuto", "Cap scon", nullptr},
    // 45 Fuel Used: Carburante consumato / CONS
    {"Carburante consumato", "CONS", nullptr},
    // 46 Fuel Used : Trip: Carburante consumato : viaggio / CVIA
    {"Carburante consumato : viaggio", "CVIA", nullptr},
    // 47 Fuel Used : Seasonal: Carburante consumato : stagione / CSTG
    {"Carburante consumato : stagione", "CSTG", nullptr},
    // 48 K-Value: Valore K / Valore K
    {"Valore K", "Valore K",
     "La costante di taratura della portata carburante."},
    // 49 Fuel Economy: WTR: Rendimento carburante: ACQUA / RNDA
    {"Rendimento carburante: ACQUA", "RNDA",
     // Il rendimento carburante riferito alla velocità in acqua.
     "Il rendimento carburante riferito alla velocit\xE0 in acqua."},
    // 50 Fuel Economy: GPS: Rendimento carburante: GPS / RNDG
    {"Rendimento carburante: GPS", "RNDG",
     // Il rendimento carburante riferito alla velocità sul fondo del GPS.
     "Il rendimento carburante riferito alla velocit\xE0 sul fondo del GPS."},
    // 51 Fuel Remaining: Carburante residuo / RES
    {"Carburante residuo", "RES", nullptr},
    // 52 Fuel Range: WTR: Autonomia: ACQUA / AUTA
    {"Autonomia: ACQUA", "AUTA",
     // La distanza ancora percorribile, stimata con la media di tutte le velocità in acqua NMEA 2000.
     "La distanza ancora percorribile, stimata con la media di tutte le velocit\xE0 in acqua NMEA 2000."},
    // 53 Fuel Range: GPS: Autonomia: GPS / AUTG
    {"Autonomia: GPS", "AUTG",
     // La distanza ancora percorribile, stimata con la velocità sul fondo del GPS.
     "La distanza ancora percorribile, stimata con la velocit\xE0 sul fondo del GPS."},
    // 54 Vessel Fuel Used: Carburante consumato barca / CONS (V)
    {"Carburante consumato barca", "CONS (V)", nullptr},
    // 55 Vessel Fuel Used : Trip: Carb. consumato barca : viaggio / CVIA (V)
    {"Carb. consumato barca : viaggio", "CVIA (V)", nullptr},
    // 56 Vessel Fuel Used : Seasonal: Carb. consumato barca : stagione / CSTG (V)
    {"Carb. consumato barca : stagione", "CSTG (V)", nullptr},
    // 57 Vessel Fuel Rate: Portata carburante barca / PRT (V)
    {"Portata carburante barca", "PRT (V)", nullptr},
    // 58 Vessel Economy: WTR: Rendimento barca: ACQUA / RNDA (V)
    {"Rendimento barca: ACQUA", "RNDA (V)",
     // Il rendimento carburante riferito alla velocità in acqua.
     "Il rendimento carburante riferito alla velocit\xE0 in acqua."},
    // 59 Vessel Economy: GPS: Rendimento barca: GPS / RNDG (V)
    {"Rendimento barca: GPS", "RNDG (V)",
     // Il rendimento carburante riferito alla velocità sul fondo del GPS.
     "Il rendimento carburante riferito alla velocit\xE0 sul fondo del GPS."},
    // 60 Vessel Fuel Remaining: Carburante residuo barca / RES (V)
    {"Carburante residuo barca", "RES (V)", nullptr},
    // 61 Voltage: Tensione / Volt
    {"Tensione", "Volt",
     "La tensione attuale della batteria."},
    // 62 Battery Current: Corrente batteria / I batt
    {"Corrente batteria", "I batt", nullptr},
    // 63 Battery Case Temp: Temp. involucro batteria / T batt
    {"Temp. involucro batteria", "T batt", nullptr},
    // 64 Water Temp: Temp. acqua / Temp acq
    {"Temp. acqua", "Temp acq",
     "La temperatura dell'acqua misurata dal trasduttore."},
    // 65 Air Temp: Temp. aria / T aria
    {"Temp. aria", "T aria", nullptr},
    // 66 Atmospheric Pressure: Pressione atmosferica / P atm
    {"Pressione atmosferica", "P atm", nullptr},
    // 67 Manifold Pressure: Pressione collettore / P coll
    {"Pressione collettore", "P coll", nullptr},
    // 68 Engine Barometric Pressure: Pressione barometrica motore / P baro
    {"Pressione barometrica motore", "P baro", nullptr},
    // 69 Cylinder Temp: Temp. cilindro / T cil
    {"Temp. cilindro", "T cil", nullptr},
    // 70 Intake Air Temp: Temp. aria aspirazione / T aspir
    {"Temp. aria aspirazione", "T aspir", nullptr},
    // 71 Water Temp: Temp. acqua / Temp acq
    {"Temp. acqua", "Temp acq",
     "La temperatura dell'acqua misurata dal trasduttore."},
    // 72 Temperature: Temperatura / Temp
    {"Temperatura", "Temp", nullptr},
    // 73 Water Speed: Velocità in acqua / Vel acq
    {"Velocit\xE0 in acqua", "Vel acq",
     // La velocità della barca in acqua, misurata dalla ruota a pale.
     "La velocit\xE0 della barca in acqua, misurata dalla ruota a pale."},
    // 74 Ground Speed: Velocità sul fondo / V fondo
    {"Velocit\xE0 sul fondo", "V fondo",
     // La velocità effettiva sul fondo, calcolata dalle posizioni e dagli orari del GPS.
     "La velocit\xE0 effettiva sul fondo, calcolata dalle posizioni e dagli orari del GPS."},
    // 75 Trim Tabs: Flap / Flap
    {"Flap", "Flap", nullptr},
    // 76 PORT Trim Tab: Flap PORT / Flap (P)
    {"Flap PORT", "Flap (P)", nullptr},
    // 77 STBD Trim Tab: Flap STBD / Flap (S)
    {"Flap STBD", "Flap (S)", nullptr},
};
