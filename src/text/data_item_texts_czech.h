#pragma once
// The data-item texts in Czech: name, abbreviation and description by data id
// (a null description repeats the name). Latin-1 letters are written as
// escapes; the letters with a caron or ring are marked "|2|" before and "|0|"
// after their base letter, which is what the fonts show. A description with
// any of these carries its UTF-8 form in a comment above it. Each row starts
// with a comment: its id, the English name, and the translated name and
// abbreviation. Included by data_item_texts.cpp only.

#include "text/data_item_texts.h"

inline constexpr DataItemTextRow kDataItemTextsCzech[kDataItemTextRows] = {
    // 0 Altitude: Nadmořská výška / Výška
    {"Nadmo|2|r|0|sk\xE1 v\xFD|2|s|0|ka", "V\xFD|2|s|0|ka",
     // Aktuální výška nad střední hladinou moře.
     "Aktu\xE1ln\xED v\xFD|2|s|0|ka nad st|2|r|0|edn\xED hladinou mo|2|r|0|e."},
    // 1 Ground Speed: Rychlost nad dnem / Rych.dno
    {"Rychlost nad dnem", "Rych.dno",
     // Skutečná rychlost nad dnem vypočtená z poloh a časů GPS.
     "Skute|2|c|0|n\xE1 rychlost nad dnem vypo|2|c|0|ten\xE1 z poloh a |2|c|0|as|2|u|0| GPS."},
    // 2 Position: Poloha / Poloha
    {"Poloha", "Poloha",
     // Aktuální poloha podle GPS.
     "Aktu\xE1ln\xED poloha podle GPS."},
    // 3 Position: Poloha / Poloha
    {"Poloha", "Poloha",
     // Aktuální poloha podle GPS.
     "Aktu\xE1ln\xED poloha podle GPS."},
    // 4 Position: Poloha / Poloha
    {"Poloha", "Poloha",
     // Aktuální poloha podle GPS.
     "Aktu\xE1ln\xED poloha podle GPS."},
    // 5 Position Error: Chyba polohy / EPE
    {"Chyba polohy", "EPE",
     // Největší poloměr chyby určení polohy, měřený jako vzdálenost od aktuální polohy.
     "Nejv|2|e|0|t|2|s|0|\xED polom|2|e|0|r chyby ur|2|c|0|en\xED polohy, m|2|er|0|en\xFD jako vzd\xE1lenost od aktu\xE1ln\xED polohy."},
    // 6 Track: Kurz nad dnem / Kurz
    {"Kurz nad dnem", "Kurz",
     // Směr pohybu nad dnem.
     "Sm|2|e|0|r pohybu nad dnem."},
    // 7 Internal Temp.: Vnitřní tepl. / Tint
    {"Vnit|2|r|0|n\xED tepl.", "Tint",
     // Vnitřní teplota přístroje podle termistoru.
     "Vnit|2|r|0|n\xED teplota p|2|r|0|\xEDstroje podle termistoru."},
    // 8 Thermistor Resistance: Odpor termistoru / Rtherm
    {"Odpor termistoru", "Rtherm",
     "Odpor termistoru."},
    // 9 Voltage: Napětí / Volty
    {"Nap|2|e|0|t\xED", "Volty",
     // Aktuální napětí baterie.
     "Aktu\xE1ln\xED nap|2|e|0|t\xED baterie."},
    // 10 Depth: Hloubka / Hloubka
    {"Hloubka", "Hloubka",
     // Hloubka vody měřená z odrazů sondy.
     "Hloubka vody m|2|er|0|en\xE1 z odraz|2|u|0| sondy."},
    // 11 Depth: Hloubka / Hloubka
    {"Hloubka", "Hloubka",
     // Hloubka vody měřená z odrazů sondy.
     "Hloubka vody m|2|er|0|en\xE1 z odraz|2|u|0| sondy."},
    // 12 Water Distance: Vzdálenost ve vodě / Vzd.voda
    {"Vzd\xE1lenost ve vod|2|e|0|", "Vzd.voda",
     // Vzdálenost urazená ve vodě, měřená lopatkovým kolečkem.
     "Vzd\xE1lenost urazen\xE1 ve vod|2|e|0|, m|2|er|0|en\xE1 lopatkov\xFDm kole|2|c|0|kem."},
    // 13 Water Speed: Rychlost ve vodě / Rych.voda
    {"Rychlost ve vod|2|e|0|", "Rych.voda",
     // Rychlost lodi ve vodě, měřená lopatkovým kolečkem.
     "Rychlost lodi ve vod|2|e|0|, m|2|er|0|en\xE1 lopatkov\xFDm kole|2|c|0|kem."},
    // 14 Water Temp: Teplota vody / Tepl.voda
    {"Teplota vody", "Tepl.voda",
     // Teplota vody měřená sondou.
     "Teplota vody m|2|er|0|en\xE1 sondou."},
    // 15 Temperature 2: Teplota 2 / T2
    {"Teplota 2", "T2",
     // Druhé měření teploty.
     "Druh\xE9 m|2|er|0|en\xED teploty."},
    // 16 Temperature 3: Teplota 3 / T3
    {"Teplota 3", "T3",
     // Třetí měření teploty.
     "T|2|r|0|et\xED m|2|er|0|en\xED teploty."},
    // 17 Engine RPM: Otáčky motoru / ot/min
    {"Ot\xE1|2|c|0|ky motoru", "ot/min", nullptr},
    // 18 Boost Pressure: Plnicí tlak / Pl.tlak
    {"Plnic\xED tlak", "Pl.tlak", nullptr},
    // 19 Engine Trim: Trim motoru / Trim
    {"Trim motoru", "Trim", nullptr},
    // 20 Oil Pressure: Tlak oleje / Tl.oleje
    {"Tlak oleje", "Tl.oleje", nullptr},
    // 21 Oil Temp: Teplota oleje / Tep.oleje
    {"Teplota oleje", "Tep.oleje", nullptr},
    // 22 Engine Temp: Teplota motoru / Tep.mot
    {"Teplota motoru", "Tep.mot", nullptr},
    // 23 Alternator Voltage: Napětí alternátoru / Nap.alt
    {"Nap|2|e|0|t\xED altern\xE1toru", "Nap.alt", nullptr},
    // 24 Fuel Rate: Průtok paliva / Průtok
    {"Pr|2|u|0|tok paliva", "Pr|2|u|0|tok", nullptr},
    // 25 Percent Engine Load: Zatížení motoru / Zatížení
    {"Zat\xED|2|z|0|en\xED motoru", "Zat\xED|2|z|0|en\xED", nullptr},
    // 26 Percent Engine Torque: Točivý moment / Moment
    {"To|2|c|0|iv\xFD moment", "Moment", nullptr},
    // 27 Engine Hours: Motohodiny / Motohod.
    {"Motohodiny", "Motohod.", nullptr},
    // 28 Coolant Pressure: Tlak chladicí kapaliny / Tl.chlad
    {"Tlak chladic\xED kapaliny", "Tl.chlad", nullptr},
    // 29 Fuel Pressure: Tlak paliva / Tl.paliva
    {"Tlak paliva", "Tl.paliva", nullptr},
    // 30 Rated RPM: Jmenovité otáčky / Jm.otáčky
    {"Jmenovit\xE9 ot\xE1|2|c|0|ky", "Jm.ot\xE1|2|c|0|ky", nullptr},
    // 31 Fuel Level: Hladina paliva / Hl.paliva
    {"Hladina paliva", "Hl.paliva", nullptr},
    // 32 Fuel Capacity: Objem nádrže paliva / Obj.pal.
    {"Objem n\xE1" "dr|2|z|0|e paliva", "Obj.pal.", nullptr},
    // 33 Fresh Water Level: Hladina pitné vody / Hl.vody
    {"Hladina pitn\xE9 vody", "Hl.vody", nullptr},
    // 34 Fresh Water Capacity: Objem nádrže pitné vody / Obj.vody
    {"Objem n\xE1" "dr|2|z|0|e pitn\xE9 vody", "Obj.vody", nullptr},
    // 35 Gray Water Level: Hladina šedé vody / Hl.šedé
    {"Hladina |2|s|0|ed\xE9 vody", "Hl.|2|s|0|ed\xE9", nullptr},
    // 36 Gray Water Capacity: Objem nádrže šedé vody / Obj.šedé
    {"Objem n\xE1" "dr|2|z|0|e |2|s|0|ed\xE9 vody", "Obj.|2|s|0|ed\xE9", nullptr},
    // 37 Live Well Level: Hladina v sádce / Hl.sádky
    {"Hladina v s\xE1" "dce", "Hl.s\xE1" "dky", nullptr},
    // 38 Live Well Capacity: Objem sádky / Obj.sádky
    {"Objem s\xE1" "dky", "Obj.s\xE1" "dky", nullptr},
    // 39 Oil Level: Hladina oleje / Hl.oleje
    {"Hladina oleje", "Hl.oleje", nullptr},
    // 40 Oil Capacity: Objem nádrže oleje / Obj.oleje
    {"Objem n\xE1" "dr|2|z|0|e oleje", "Obj.oleje", nullptr},
    // 41 Black Water Level: Hladina černé vody / Hl.černé
    {"Hladina |2|c|0|ern\xE9 vody", "Hl.|2|c|0|ern\xE9", nullptr},
    // 42 Black Water Capacity: Objem nádrže černé vody / Obj.černé
    {"Objem n\xE1" "dr|2|z|0|e |2|c|0|ern\xE9 vody", "Obj.|2|c|0|ern\xE9", nullptr},
    // 43 Unknown Fluid Level: Hladina neznámé kapaliny / Hl.nezn.
    {"Hladina nezn\xE1m\xE9 kapaliny", "Hl.nezn.", nullptr},
    // 44 Unknown Fluid Capacity: Objem nádrže nezn. kapaliny / Obj.nezn.
    {"Objem n\xE1" "dr|2|z|0|e nezn. kapaliny", "Obj.nezn.", nullptr},
    // 45 Fuel Used: Spotřeba paliva / SPOT
    {"Spot|2|r|0|eba paliva", "SPOT", nullptr},
    // 46 Fuel Used : Trip: Spotřeba paliva : cesta / SPOTC
    {"Spot|2|r|0|eba paliva : cesta", "SPOTC", nullptr},
    // 47 Fuel Used : Seasonal: Spotřeba paliva : sezóna / SPOTS
    {"Spot|2|r|0|eba paliva : sez\xF3na", "SPOTS", nullptr},
    // 48 K-Value: Hodnota K / Hodnota K
    {"Hodnota K", "Hodnota K",
     // Kalibrační konstanta průtoku paliva.
     "Kalibra|2|c|0|n\xED konstanta pr|2|u|0|toku paliva."},
    // 49 Fuel Economy: WTR: Hospodárnost: VODA / HOSV
    {"Hospod\xE1rnost: VODA", "HOSV",
     // Hospodárnost paliva vztažená k rychlosti ve vodě.
     "Hospod\xE1rnost paliva vzta|2|z|0|en\xE1 k rychlosti ve vod|2|e|0|."},
    // 50 Fuel Economy: GPS: Hospodárnost: GPS / HOSG
    {"Hospod\xE1rnost: GPS", "HOSG",
     // Hospodárnost paliva vztažená k rychlosti nad dnem podle GPS.
     "Hospod\xE1rnost paliva vzta|2|z|0|en\xE1 k rychlosti nad dnem podle GPS."},
    // 51 Fuel Remaining: Zbývající palivo / ZBYV
    {"Zb\xFDvaj\xED" "c\xED palivo", "ZBYV", nullptr},
    // 52 Fuel Range: WTR: Dojezd: VODA / DOJV
    {"Dojezd: VODA", "DOJV",
     // Odhadovaná vzdálenost, kterou lze ještě urazit, podle průměru všech rychlostí ve vodě ze sítě NMEA 2000.
     "Odhadovan\xE1 vzd\xE1lenost, kterou lze je|2|s|0|t|2|e|0| urazit, podle pr|2|u|0|m|2|e|0|ru v|2|s|0|ech rychlost\xED ve vod|2|e|0| ze s\xEDt|2|e|0| NMEA 2000."},
    // 53 Fuel Range: GPS: Dojezd: GPS / DOJG
    {"Dojezd: GPS", "DOJG",
     // Odhadovaná vzdálenost, kterou lze ještě urazit, podle rychlosti nad dnem z GPS.
     "Odhadovan\xE1 vzd\xE1lenost, kterou lze je|2|s|0|t|2|e|0| urazit, podle rychlosti nad dnem z GPS."},
    // 54 Vessel Fuel Used: Spotřeba paliva lodi / SPOT (V)
    {"Spot|2|r|0|eba paliva lodi", "SPOT (V)", nullptr},
    // 55 Vessel Fuel Used : Trip: Spotřeba paliva lodi : cesta / SPOTC (V)
    {"Spot|2|r|0|eba paliva lodi : cesta", "SPOTC (V)", nullptr},
    // 56 Vessel Fuel Used : Seasonal: Spotřeba paliva lodi : sezóna / SPOTS (V)
    {"Spot|2|r|0|eba paliva lodi : sez\xF3na", "SPOTS (V)", nullptr},
    // 57 Vessel Fuel Rate: Průtok paliva lodi / PRT (V)
    {"Pr|2|u|0|tok paliva lodi", "PRT (V)", nullptr},
    // 58 Vessel Economy: WTR: Hospodárnost lodi: VODA / HOSV (V)
    {"Hospod\xE1rnost lodi: VODA", "HOSV (V)",
     // Hospodárnost paliva vztažená k rychlosti ve vodě.
     "Hospod\xE1rnost paliva vzta|2|z|0|en\xE1 k rychlosti ve vod|2|e|0|."},
    // 59 Vessel Economy: GPS: Hospodárnost lodi: GPS / HOSG (V)
    {"Hospod\xE1rnost lodi: GPS", "HOSG (V)",
     // Hospodárnost paliva vztažená k rychlosti nad dnem podle GPS.
     "Hospod\xE1rnost paliva vzta|2|z|0|en\xE1 k rychlosti nad dnem podle GPS."},
    // 60 Vessel Fuel Remaining: Zbývající palivo lodi / ZBYV (V)
    {"Zb\xFDvaj\xED" "c\xED palivo lodi", "ZBYV (V)", nullptr},
    // 61 Voltage: Napětí / Volty
    {"Nap|2|e|0|t\xED", "Volty",
     // Aktuální napětí baterie.
     "Aktu\xE1ln\xED nap|2|e|0|t\xED baterie."},
    // 62 Battery Current: Proud baterie / I bat
    {"Proud baterie", "I bat", nullptr},
    // 63 Battery Case Temp: Teplota pouzdra baterie / T bat
    {"Teplota pouzdra baterie", "T bat", nullptr},
    // 64 Water Temp: Teplota vody / Tepl.voda
    {"Teplota vody", "Tepl.voda",
     // Teplota vody měřená sondou.
     "Teplota vody m|2|er|0|en\xE1 sondou."},
    // 65 Air Temp: Teplota vzduchu / T vzd
    {"Teplota vzduchu", "T vzd", nullptr},
    // 66 Atmospheric Pressure: Atmosférický tlak / Atm.tlak
    {"Atmosf\xE9rick\xFD tlak", "Atm.tlak", nullptr},
    // 67 Manifold Pressure: Tlak v sacím potrubí / Tl.sání
    {"Tlak v sac\xEDm potrub\xED", "Tl.s\xE1n\xED", nullptr},
    // 68 Engine Barometric Pressure: Barometrický tlak motoru / Baro
    {"Barometrick\xFD tlak motoru", "Baro", nullptr},
    // 69 Cylinder Temp: Teplota válce / T válce
    {"Teplota v\xE1lce", "T v\xE1lce", nullptr},
    // 70 Intake Air Temp: Teplota nasávaného vzduchu / T sání
    {"Teplota nas\xE1van\xE9ho vzduchu", "T s\xE1n\xED", nullptr},
    // 71 Water Temp: Teplota vody / Tepl.voda
    {"Teplota vody", "Tepl.voda",
     // Teplota vody měřená sondou.
     "Teplota vody m|2|er|0|en\xE1 sondou."},
    // 72 Temperature: Teplota / Tepl
    {"Teplota", "Tepl", nullptr},
    // 73 Water Speed: Rychlost ve vodě / Rych.voda
    {"Rychlost ve vod|2|e|0|", "Rych.voda",
     // Rychlost lodi ve vodě, měřená lopatkovým kolečkem.
     "Rychlost lodi ve vod|2|e|0|, m|2|er|0|en\xE1 lopatkov\xFDm kole|2|c|0|kem."},
    // 74 Ground Speed: Rychlost nad dnem / Rych.dno
    {"Rychlost nad dnem", "Rych.dno",
     // Skutečná rychlost nad dnem vypočtená z poloh a časů GPS.
     "Skute|2|c|0|n\xE1 rychlost nad dnem vypo|2|c|0|ten\xE1 z poloh a |2|c|0|as|2|u|0| GPS."},
    // 75 Trim Tabs: Trimovací klapky / Klapky
    {"Trimovac\xED klapky", "Klapky", nullptr},
    // 76 PORT Trim Tab: Klapka PORT / KL (P)
    {"Klapka PORT", "KL (P)", nullptr},
    // 77 STBD Trim Tab: Klapka STBD / KL (S)
    {"Klapka STBD", "KL (S)", nullptr},
};
