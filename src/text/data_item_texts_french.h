#pragma once
// The data-item texts in French: name, abbreviation and description by data id
// (a null description repeats the name). Latin-1 letters are written as
// escapes; a description that has any carries its UTF-8 form in a comment
// above it. Each row starts with a comment: its id, the English name, and the
// translated name and abbreviation. Included by data_item_texts.cpp only.

#include "text/data_item_texts.h"

inline constexpr DataItemTextRow kDataItemTextsFrench[kDataItemTextRows] = {
    // 0 Altitude: Altitude / ALT
    {"Altitude", "ALT",
     "L'altitude actuelle au-dessus du niveau moyen de la mer."},
    // 1 Ground Speed: Vitesse fond / VF
    {"Vitesse fond", "VF",
     // La vitesse fond réelle, calculée à partir des positions et de l'heure du GPS.
     "La vitesse fond r\xE9" "elle, calcul\xE9" "e \xE0 partir des positions et de l'heure du GPS."},
    // 2 Position: Position / Position
    {"Position", "Position",
     // La position actuelle donnée par le GPS.
     "La position actuelle donn\xE9" "e par le GPS."},
    // 3 Position: Position / Position
    {"Position", "Position",
     // La position actuelle donnée par le GPS.
     "La position actuelle donn\xE9" "e par le GPS."},
    // 4 Position: Position / Position
    {"Position", "Position",
     // La position actuelle donnée par le GPS.
     "La position actuelle donn\xE9" "e par le GPS."},
    // 5 Position Error: Erreur de position / EPE
    {"Erreur de position", "EPE",
     // Le rayon d'erreur maximal d'un point GPS, mesuré comme une distance à partir de la position actuelle.
     "Le rayon d'erreur maximal d'un point GPS, mesur\xE9 comme une distance \xE0 partir de la position actuelle."},
    // 6 Track: Route fond / Route
    {"Route fond", "Route",
     // La direction du déplacement sur le fond.
     "La direction du d\xE9placement sur le fond."},
    // 7 Internal Temp.: Temp. interne / Tint
    {"Temp. interne", "Tint",
     // La température interne de l'appareil, mesurée par la thermistance.
     "La temp\xE9rature interne de l'appareil, mesur\xE9" "e par la thermistance."},
    // 8 Thermistor Resistance: Résistance thermistance / Rtherm
    {"R\xE9sistance thermistance", "Rtherm",
     // La résistance aux bornes de la thermistance.
     "La r\xE9sistance aux bornes de la thermistance."},
    // 9 Voltage: Tension / Volts
    {"Tension", "Volts",
     "La tension actuelle de la batterie."},
    // 10 Depth: Profondeur / Prof.
    {"Profondeur", "Prof.",
     // La profondeur d'eau mesurée par les sondages de la sonde.
     "La profondeur d'eau mesur\xE9" "e par les sondages de la sonde."},
    // 11 Depth: Profondeur / Prof.
    {"Profondeur", "Prof.",
     // La profondeur d'eau mesurée par les sondages de la sonde.
     "La profondeur d'eau mesur\xE9" "e par les sondages de la sonde."},
    // 12 Water Distance: Distance surface / Dist surf
    {"Distance surface", "Dist surf",
     // La distance parcourue sur l'eau, mesurée par la roue à aubes.
     "La distance parcourue sur l'eau, mesur\xE9" "e par la roue \xE0 aubes."},
    // 13 Water Speed: Vitesse surface / Vit surf
    {"Vitesse surface", "Vit surf",
     // La vitesse du bateau sur l'eau, mesurée par la roue à aubes.
     "La vitesse du bateau sur l'eau, mesur\xE9" "e par la roue \xE0 aubes."},
    // 14 Water Temp: Temp. eau / Temp eau
    {"Temp. eau", "Temp eau",
     // La température de l'eau mesurée par la sonde.
     "La temp\xE9rature de l'eau mesur\xE9" "e par la sonde."},
    // 15 Temperature 2: Température 2 / T2
    {"Temp\xE9rature 2", "T2",
     // Deuxième mesure de température.
     "Deuxi\xE8me mesure de temp\xE9rature."},
    // 16 Temperature 3: Température 3 / T3
    {"Temp\xE9rature 3", "T3",
     // Troisième mesure de température.
     "Troisi\xE8me mesure de temp\xE9rature."},
    // 17 Engine RPM: Régime moteur / tr/min
    {"R\xE9gime moteur", "tr/min", nullptr},
    // 18 Boost Pressure: Pression turbo / P turbo
    {"Pression turbo", "P turbo", nullptr},
    // 19 Engine Trim: Trim moteur / Trim mot
    {"Trim moteur", "Trim mot", nullptr},
    // 20 Oil Pressure: Pression huile / P huile
    {"Pression huile", "P huile", nullptr},
    // 21 Oil Temp: Temp. huile / T huile
    {"Temp. huile", "T huile", nullptr},
    // 22 Engine Temp: Temp. moteur / T moteur
    {"Temp. moteur", "T moteur", nullptr},
    // 23 Alternator Voltage: Tension alternateur / V altern
    {"Tension alternateur", "V altern", nullptr},
    // 24 Fuel Rate: Débit carburant / Débit
    {"D\xE9" "bit carburant", "D\xE9" "bit", nullptr},
    // 25 Percent Engine Load: Charge moteur / Charge
    {"Charge moteur", "Charge", nullptr},
    // 26 Percent Engine Torque: Couple moteur / Couple
    {"Couple moteur", "Couple", nullptr},
    // 27 Engine Hours: Heures moteur / H moteur
    {"Heures moteur", "H moteur", nullptr},
    // 28 Coolant Pressure: Pression refroidissement / P refr.
    {"Pression refroidissement", "P refr.", nullptr},
    // 29 Fuel Pressure: Pression carburant / P carb.
    {"Pression carburant", "P carb.", nullptr},
    // 30 Rated RPM: Régime nominal / Rég nom
    {"R\xE9gime nominal", "R\xE9g nom", nullptr},
    // 31 Fuel Level: Niveau carburant / Niv carb
    {"Niveau carburant", "Niv carb", nullptr},
    // 32 Fuel Capacity: Capacité carburant / Cap carb
    {"Capacit\xE9 carburant", "Cap carb", nullptr},
    // 33 Fresh Water Level: Niveau eau douce / Niv eau
    {"Niveau eau douce", "Niv eau", nullptr},
    // 34 Fresh Water Capacity: Capacité eau douce / Cap eau
    {"Capacit\xE9 eau douce", "Cap eau", nullptr},
    // 35 Gray Water Level: Niveau eaux grises / Niv EG
    {"Niveau eaux grises", "Niv EG", nullptr},
    // 36 Gray Water Capacity: Capacité eaux grises / Cap EG
    {"Capacit\xE9 eaux grises", "Cap EG", nullptr},
    // 37 Live Well Level: Niveau vivier / Niv viv
    {"Niveau vivier", "Niv viv", nullptr},
    // 38 Live Well Capacity: Capacité vivier / Cap viv
    {"Capacit\xE9 vivier", "Cap viv", nullptr},
    // 39 Oil Level: Niveau huile / Niv huile
    {"Niveau huile", "Niv huile", nullptr},
    // 40 Oil Capacity: Capacité huile / Cap huile
    {"Capacit\xE9 huile", "Cap huile", nullptr},
    // 41 Black Water Level: Niveau eaux noires / Niv EN
    {"Niveau eaux noires", "Niv EN", nullptr},
    // 42 Black Water Capacity: Capacité eaux noires / Cap EN
    {"Capacit\xE9 eaux noires", "Cap EN", nullptr},
    // 43 Unknown Fluid Level: Niveau fluide inconnu / Niv inc
    {"Niveau fluide inconnu", "Niv inc", nullptr},
    // 44 Unknown Fluid Capacity: Capacité fluide inconnu / Cap inc
    {"Capacit\xE9 fluide inconnu", "Cap inc", nullptr},
    // 45 Fuel Used: Carburant consommé / CONS
    {"Carburant consomm\xE9", "CONS", nullptr},
    // 46 Fuel Used : Trip: Carburant consommé : trajet / CTRJ
    {"Carburant consomm\xE9 : trajet", "CTRJ", nullptr},
    // 47 Fuel Used : Seasonal: Carburant consommé : saison / CSAI
    {"Carburant consomm\xE9 : saison", "CSAI", nullptr},
    // 48 K-Value: Valeur K / Valeur K
    {"Valeur K", "Valeur K",
     // La constante d'étalonnage du débit de carburant.
     "La constante d'\xE9talonnage du d\xE9" "bit de carburant."},
    // 49 Fuel Economy: WTR: Rendement carburant: EAU / RDT E
    {"Rendement carburant: EAU", "RDT E",
     // Le rendement carburant calculé avec la vitesse surface.
     "Le rendement carburant calcul\xE9 avec la vitesse surface."},
    // 50 Fuel Economy: GPS: Rendement carburant: GPS / RDT G
    {"Rendement carburant: GPS", "RDT G",
     // Le rendement carburant calculé avec la vitesse fond du GPS.
     "Le rendement carburant calcul\xE9 avec la vitesse fond du GPS."},
    // 51 Fuel Remaining: Carburant restant / REST
    {"Carburant restant", "REST", nullptr},
    // 52 Fuel Range: WTR: Autonomie: EAU / AUT E
    {"Autonomie: EAU", "AUT E",
     // La distance que le bateau peut encore parcourir, estimée avec la moyenne de toutes les vitesses surface NMEA 2000.
     "La distance que le bateau peut encore parcourir, estim\xE9" "e avec la moyenne de toutes les vitesses surface NMEA 2000."},
    // 53 Fuel Range: GPS: Autonomie: GPS / AUT G
    {"Autonomie: GPS", "AUT G",
     // La distance que le bateau peut encore parcourir, estimée avec la vitesse fond du GPS.
     "La distance que le bateau peut encore parcourir, estim\xE9" "e avec la vitesse fond du GPS."},
    // 54 Vessel Fuel Used: Carburant consommé bateau / CONS (V)
    {"Carburant consomm\xE9 bateau", "CONS (V)", nullptr},
    // 55 Vessel Fuel Used : Trip: Carb. consommé bateau : trajet / CTRJ (V)
    {"Carb. consomm\xE9 bateau : trajet", "CTRJ (V)", nullptr},
    // 56 Vessel Fuel Used : Seasonal: Carb. consommé bateau : saison / CSAI (V)
    {"Carb. consomm\xE9 bateau : saison", "CSAI (V)", nullptr},
    // 57 Vessel Fuel Rate: Débit carburant bateau / DEB (V)
    {"D\xE9" "bit carburant bateau", "DEB (V)", nullptr},
    // 58 Vessel Economy: WTR: Rendement bateau: EAU / RDT E (V)
    {"Rendement bateau: EAU", "RDT E (V)",
     // Le rendement carburant calculé avec la vitesse surface.
     "Le rendement carburant calcul\xE9 avec la vitesse surface."},
    // 59 Vessel Economy: GPS: Rendement bateau: GPS / RDT G (V)
    {"Rendement bateau: GPS", "RDT G (V)",
     // Le rendement carburant calculé avec la vitesse fond du GPS.
     "Le rendement carburant calcul\xE9 avec la vitesse fond du GPS."},
    // 60 Vessel Fuel Remaining: Carburant restant bateau / REST (V)
    {"Carburant restant bateau", "REST (V)", nullptr},
    // 61 Voltage: Tension / Volts
    {"Tension", "Volts",
     "La tension actuelle de la batterie."},
    // 62 Battery Current: Courant batterie / I batt
    {"Courant batterie", "I batt", nullptr},
    // 63 Battery Case Temp: Temp. boîtier batterie / T batt
    {"Temp. bo\xEEtier batterie", "T batt", nullptr},
    // 64 Water Temp: Temp. eau / Temp eau
    {"Temp. eau", "Temp eau",
     // La température de l'eau mesurée par la sonde.
     "La temp\xE9rature de l'eau mesur\xE9" "e par la sonde."},
    // 65 Air Temp: Temp. air / T air
    {"Temp. air", "T air", nullptr},
    // 66 Atmospheric Pressure: Pression atmosphérique / P atm
    {"Pression atmosph\xE9rique", "P atm", nullptr},
    // 67 Manifold Pressure: Pression collecteur / P coll
    {"Pression collecteur", "P coll", nullptr},
    // 68 Engine Barometric Pressure: Pression barométrique moteur / P baro
    {"Pression barom\xE9trique moteur", "P baro", nullptr},
    // 69 Cylinder Temp: Temp. cylindre / T cyl
    {"Temp. cylindre", "T cyl", nullptr},
    // 70 Intake Air Temp: Temp. air admission / T adm
    {"Temp. air admission", "T adm", nullptr},
    // 71 Water Temp: Temp. eau / Temp eau
    {"Temp. eau", "Temp eau",
     // La température de l'eau mesurée par la sonde.
     "La temp\xE9rature de l'eau mesur\xE9" "e par la sonde."},
    // 72 Temperature: Température / Temp
    {"Temp\xE9rature", "Temp", nullptr},
    // 73 Water Speed: Vitesse surface / Vit surf
    {"Vitesse surface", "Vit surf",
     // La vitesse du bateau sur l'eau, mesurée par la roue à aubes.
     "La vitesse du bateau sur l'eau, mesur\xE9" "e par la roue \xE0 aubes."},
    // 74 Ground Speed: Vitesse fond / VF
    {"Vitesse fond", "VF",
     // La vitesse fond réelle, calculée à partir des positions et de l'heure du GPS.
     "La vitesse fond r\xE9" "elle, calcul\xE9" "e \xE0 partir des positions et de l'heure du GPS."},
    // 75 Trim Tabs: Flaps / Flaps
    {"Flaps", "Flaps", nullptr},
    // 76 PORT Trim Tab: Flap PORT / Flap (P)
    {"Flap PORT", "Flap (P)", nullptr},
    // 77 STBD Trim Tab: Flap STBD / Flap (S)
    {"Flap STBD", "Flap (S)", nullptr},
};
