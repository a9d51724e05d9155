#pragma once
// The data-item texts in Dutch: name, abbreviation and description by data id
// (a null description repeats the name). Latin-1 letters are written as
// escapes; a description that has any carries its UTF-8 form in a comment
// above it. Each row starts with a comment: its id, the English name, and the
// translated name and abbreviation. Included by data_item_texts.cpp only.

#include "text/data_item_texts.h"

inline constexpr DataItemTextRow kDataItemTextsDutch[kDataItemTextRows] = {
    // 0 Altitude: Hoogte / Hoogte
    {"Hoogte", "Hoogte",
     "De huidige hoogte boven het gemiddelde zeeniveau."},
    // 1 Ground Speed: Snelheid over grond / SOG
    {"Snelheid over grond", "SOG",
     "De werkelijke snelheid over grond, berekend uit GPS-posities en -tijden."},
    // 2 Position: Positie / Positie
    {"Positie", "Positie",
     "De huidige positie volgens de GPS."},
    // 3 Position: Positie / Positie
    {"Positie", "Positie",
     "De huidige positie volgens de GPS."},
    // 4 Position: Positie / Positie
    {"Positie", "Positie",
     "De huidige positie volgens de GPS."},
    // 5 Position Error: Positiefout / EPE
    {"Positiefout", "EPE",
     "De grootste foutstraal van een positiebepaling, gemeten als afstand tot de huidige positie."},
    // 6 Track: Koers over grond / KOG
    {"Koers over grond", "KOG",
     "De bewegingsrichting over grond."},
    // 7 Internal Temp.: Interne temp. / Tint
    {"Interne temp.", "Tint",
     "De interne temperatuur van het apparaat volgens de thermistor."},
    // 8 Thermistor Resistance: Thermistorweerstand / Rtherm
    {"Thermistorweerstand", "Rtherm",
     "De weerstand over de thermistor."},
    // 9 Voltage: Spanning / Volt
    {"Spanning", "Volt",
     "De huidige accuspanning."},
    // 10 Depth: Diepte / Diepte
    {"Diepte", "Diepte",
     "De waterdiepte gemeten met de peilingen van de transducer."},
    // 11 Depth: Diepte / Diepte
    {"Diepte", "Diepte",
     "De waterdiepte gemeten met de peilingen van de transducer."},
    // 12 Water Distance: Afstand door water / Afst DW
    {"Afstand door water", "Afst DW",
     "De afgelegde afstand door het water, gemeten door het schoepenrad."},
    // 13 Water Speed: Snelheid door water / Snelh DW
    {"Snelheid door water", "Snelh DW",
     "De snelheid van de boot door het water, gemeten door het schoepenrad."},
    // 14 Water Temp: Watertemp. / Watertemp
    {"Watertemp.", "Watertemp",
     "De temperatuur van het water, gemeten door de transducer."},
    // 15 Temperature 2: Temperatuur 2 / T2
    {"Temperatuur 2", "T2",
     "Tweede temperatuurmeting."},
    // 16 Temperature 3: Temperatuur 3 / T3
    {"Temperatuur 3", "T3",
     "Derde temperatuurmeting."},
    // 17 Engine RPM: Motortoerental / Toeren
    {"Motortoerental", "Toeren", nullptr},
    // 18 Boost Pressure: Turbodruk / Turbodruk
    {"Turbodruk", "Turbodruk", nullptr},
    // 19 Engine Trim: Motortrim / Trim
    {"Motortrim", "Trim", nullptr},
    // 20 Oil Pressure: Oliedruk / Oliedruk
    {"Oliedruk", "Oliedruk", nullptr},
    // 21 Oil Temp: Olietemp. / Olietemp
    {"Olietemp.", "Olietemp", nullptr},
    // 22 Engine Temp: Motortemp. / Mot.temp
    {"Motortemp.", "Mot.temp", nullptr},
    // 23 Alternator Voltage: Dynamospanning / Dynamo V
    {"Dynamospanning", "Dynamo V", nullptr},
    // 24 Fuel Rate: Brandstofdebiet / Debiet
    {"Brandstofdebiet", "Debiet", nullptr},
    // 25 Percent Engine Load: Motorbelasting / Belasting
    {"Motorbelasting", "Belasting", nullptr},
    // 26 Percent Engine Torque: Motorkoppel / Koppel
    {"Motorkoppel", "Koppel", nullptr},
    // 27 Engine Hours: Motoruren / Mot.uren
    {"Motoruren", "Mot.uren", nullptr},
    // 28 Coolant Pressure: Koelvloeistofdruk / Koeldruk
    {"Koelvloeistofdruk", "Koeldruk", nullptr},
    // 29 Fuel Pressure: Brandstofdruk / Br.druk
    {"Brandstofdruk", "Br.druk", nullptr},
    // 30 Rated RPM: Nominaal toerental / Nom toer
    {"Nominaal toerental", "Nom toer", nullptr},
    // 31 Fuel Level: Brandstofniveau / Br.niv
    {"Brandstofniveau", "Br.niv", nullptr},
    // 32 Fuel Capacity: Brandstofcapaciteit / Br.cap
    {"Brandstofcapaciteit", "Br.cap", nullptr},
    // 33 Fresh Water Level: Drinkwaterniveau / Dw.niv
    {"Drinkwaterniveau", "Dw.niv", nullptr},
    // 34 Fresh Water Capacity: Drinkwatercapaciteit / Dw.cap
    {"Drinkwatercapaciteit", "Dw.cap", nullptr},
    // 35 Gray Water Level: Grijswaterniveau / Gw.niv
    {"Grijswaterniveau", "Gw.niv", nullptr},
    // 36 Gray Water Capacity: Grijswatercapaciteit / Gw.cap
    {"Grijswatercapaciteit", "Gw.cap", nullptr},
    // 37 Live Well Level: Visbunniveau / Vb.niv
    {"Visbunniveau", "Vb.niv", nullptr},
    // 38 Live Well Capacity: Visbuncapaciteit / Vb.cap
    {"Visbuncapaciteit", "Vb.cap", nullptr},
    // 39 Oil Level: Olieniveau / Olie niv
    {"Olieniveau", "Olie niv", nullptr},
    // 40 Oil Capacity: Oliecapaciteit / Olie cap
    {"Oliecapaciteit", "Olie cap", nullptr},
    // 41 Black Water Level: Zwartwaterniveau / Zw.niv
    {"Zwartwaterniveau", "Zw.niv", nullptr},
    // 42 Black Water Capacity: Zwartwatercapaciteit / Zw.cap
    {"Zwartwatercapaciteit", "Zw.cap", nullptr},
    // 43 Unknown Fluid Level: Niveau onbekende vloeistof / Onb.niv
    {"Niveau onbekende vloeistof", "Onb.niv", nullptr},
    // 44 Unknown Fluid Capacity: Capaciteit onbekende vloeistof / Onb.cap
    {"Capaciteit onbekende vloeistof", "Onb.cap", nullptr},
    // 45 Fuel Used: Brandstofverbruik / VERB
    {"Brandstofverbruik", "VERB", nullptr},
    // 46 Fuel Used : Trip: Brandstofverbruik : reis / VERBR
    {"Brandstofverbruik : reis", "VERBR", nullptr},
    // 47 Fuel Used : Seasonal: Brandstofverbruik : seizoen / VERBS
    {"Brandstofverbruik : seizoen", "VERBS", nullptr},
    // 48 K-Value: K-waarde / K-waarde
    {"K-waarde", "K-waarde",
     "De kalibratieconstante van het brandstofdebiet."},
    // 49 Fuel Economy: WTR: Brandstofrendement: WATER / RENW
    {"Brandstofrendement: WATER", "RENW",
     "Het brandstofrendement op basis van de snelheid door water."},
    // 50 Fuel Economy: GPS: Brandstofrendement: GPS / RENG
    {"Brandstofrendement: GPS", "RENG",
     "Het brandstofrendement op basis van de GPS-snelheid over grond."},
    // 51 Fuel Remaining: Resterende brandstof / REST
    {"Resterende brandstof", "REST", nullptr},
    // 52 Fuel Range: WTR: Actieradius: WATER / ACTW
    {"Actieradius: WATER", "ACTW",
     "De geschatte afstand die nog kan worden afgelegd, op basis van het gemiddelde van alle NMEA 2000-snelheden door water."},
    // 53 Fuel Range: GPS: Actieradius: GPS / ACTG
    {"Actieradius: GPS", "ACTG",
     "De geschatte afstand die nog kan worden afgelegd, op basis van de GPS-snelheid over grond."},
    // 54 Vessel Fuel Used: Brandstofverbruik boot / VERB (V)
    {"Brandstofverbruik boot", "VERB (V)", nullptr},
    // 55 Vessel Fuel Used : Trip: Brandstofverbruik boot : reis / VERBR (V)
    {"Brandstofverbruik boot : reis", "VERBR (V)", nullptr},
    // 56 Vessel Fuel Used : Seasonal: Brandstofverbruik boot : seizoen / VERBS (V)
    {"Brandstofverbruik boot : seizoen", "VERBS (V)", nullptr},
    // 57 Vessel Fuel Rate: Brandstofdebiet boot / DBT (V)
    {"Brandstofdebiet boot", "DBT (V)", nullptr},
    // 58 Vessel Economy: WTR: Rendement boot: WATER / RENW (V)
    {"Rendement boot: WATER", "RENW (V)",
     "Het brandstofrendement op basis van de snelheid door water."},
    // 59 Vessel Economy: GPS: Rendement boot: GPS / RENG (V)
    {"Rendement boot: GPS", "RENG (V)",
     "Het brandstofrendement op basis van de GPS-snelheid over grond."},
    // 60 Vessel Fuel Remaining: Resterende brandstof boot / REST (V)
    {"Resterende brandstof boot", "REST (V)", nullptr},
    // 61 Voltage: Spanning / Volt
    {"Spanning", "Volt",
     "De huidige accuspanning."},
    // 62 Battery Current: Accustroom / Accu A
    {"Accustroom", "Accu A", nullptr},
    // 63 Battery Case Temp: Accubehuizingtemp. / Accu T
    {"Accubehuizingtemp.", "Accu T", nullptr},
    // 64 Water Temp: Watertemp. / Watertemp
    {"Watertemp.", "Watertemp",
     "De temperatuur van het water, gemeten door de transducer."},
    // 65 Air Temp: Luchttemp. / Lucht T
    {"Luchttemp.", "Lucht T", nullptr},
    // 66 Atmospheric Pressure: Luchtdruk / Luchtdruk
    {"Luchtdruk", "Luchtdruk", nullptr},
    // 67 Manifold Pressure: Spruitstukdruk / Spr.druk
    {"Spruitstukdruk", "Spr.druk", nullptr},
    // 68 Engine Barometric Pressure: Barometrische druk motor / Baro
    {"Barometrische druk motor", "Baro", nullptr},
    // 69 Cylinder Temp: Cilindertemp. / Cil T
    {"Cilindertemp.", "Cil T", nullptr},
    // 70 Intake Air Temp: Inlaatluchttemp. / Inlaat T
    {"Inlaatluchttemp.", "Inlaat T", nullptr},
    // 71 Water Temp: Watertemp. / Watertemp
    {"Watertemp.", "Watertemp",
     "De temperatuur van het water, gemeten door de transducer."},
    // 72 Temperature: Temperatuur / Temp
    {"Temperatuur", "Temp", nullptr},
    // 73 Water Speed: Snelheid door water / Snelh DW
    {"Snelheid door water", "Snelh DW",
     "De snelheid van de boot door het water, gemeten door het schoepenrad."},
    // 74 Ground Speed: Snelheid over grond / SOG
    {"Snelheid over grond", "SOG",
     "De werkelijke snelheid over grond, berekend uit GPS-posities en -tijden."},
    // 75 Trim Tabs: Trimvlakken / Trimvlak
    {"Trimvlakken", "Trimvlak", nullptr},
    // 76 PORT Trim Tab: Trimvlak PORT / TV (P)
    {"Trimvlak PORT", "TV (P)", nullptr},
    // 77 STBD Trim Tab: Trimvlak STBD / TV (S)
    {"Trimvlak STBD", "TV (S)", nullptr},
};
