#pragma once
// The data-item texts in Finnish: name, abbreviation and description by data
// id (a null description repeats the name). Latin-1 letters are written as
// escapes; a description that has any carries its UTF-8 form in a comment
// above it. Each row starts with a comment: its id, the English name, and the
// translated name and abbreviation. Included by data_item_texts.cpp only.

#include "text/data_item_texts.h"

inline constexpr DataItemTextRow kDataItemTextsFinnish[kDataItemTextRows] = {
    // 0 Altitude: Korkeus / Korkeus
    {"Korkeus", "Korkeus",
     "Nykyinen korkeus keskimerenpinnasta."},
    // 1 Ground Speed: Nopeus pohjan suhteen / Nop.pohja
    {"Nopeus pohjan suhteen", "Nop.pohja",
     "Todellinen nopeus pohjan suhteen GPS-sijainneista ja -ajoista laskettuna."},
    // 2 Position: Sijainti / Sijainti
    {"Sijainti", "Sijainti",
     "Nykyinen sijainti GPS:n mukaan."},
    // 3 Position: Sijainti / Sijainti
    {"Sijainti", "Sijainti",
     "Nykyinen sijainti GPS:n mukaan."},
    // 4 Position: Sijainti / Sijainti
    {"Sijainti", "Sijainti",
     "Nykyinen sijainti GPS:n mukaan."},
    // 5 Position Error: Sijaintivirhe / EPE
    {"Sijaintivirhe", "EPE",
     // Sijainnin suurin virhesäde etäisyytenä nykyisestä sijainnista mitattuna.
     "Sijainnin suurin virhes\xE4" "de et\xE4isyyten\xE4 nykyisest\xE4 sijainnista mitattuna."},
    // 6 Track: Suunta pohjan suhteen / Suunta
    {"Suunta pohjan suhteen", "Suunta",
     "Kulkusuunta pohjan suhteen."},
    // 7 Internal Temp.: Sisälämpötila / Tint
    {"Sis\xE4l\xE4mp\xF6tila", "Tint",
     // Laitteen sisälämpötila termistorin mukaan.
     "Laitteen sis\xE4l\xE4mp\xF6tila termistorin mukaan."},
    // 8 Thermistor Resistance: Termistorin resistanssi / Rtherm
    {"Termistorin resistanssi", "Rtherm",
     "Termistorin yli mitattu resistanssi."},
    // 9 Voltage: Jännite / Voltit
    {"J\xE4nnite", "Voltit",
     // Akun nykyinen jännite.
     "Akun nykyinen j\xE4nnite."},
    // 10 Depth: Syvyys / Syvyys
    {"Syvyys", "Syvyys",
     "Veden syvyys anturin luotauksista mitattuna."},
    // 11 Depth: Syvyys / Syvyys
    {"Syvyys", "Syvyys",
     "Veden syvyys anturin luotauksista mitattuna."},
    // 12 Water Distance: Matka veden suhteen / Matka
    {"Matka veden suhteen", "Matka",
     "Veden suhteen kuljettu matka siipirattaalla mitattuna."},
    // 13 Water Speed: Nopeus veden suhteen / Nop.vesi
    {"Nopeus veden suhteen", "Nop.vesi",
     "Veneen nopeus veden suhteen siipirattaalla mitattuna."},
    // 14 Water Temp: Veden lämpötila / Veden T
    {"Veden l\xE4mp\xF6tila", "Veden T",
     // Veden lämpötila anturilla mitattuna.
     "Veden l\xE4mp\xF6tila anturilla mitattuna."},
    // 15 Temperature 2: Lämpötila 2 / T2
    {"L\xE4mp\xF6tila 2", "T2",
     // Toinen lämpötilalukema.
     "Toinen l\xE4mp\xF6tilalukema."},
    // 16 Temperature 3: Lämpötila 3 / T3
    {"L\xE4mp\xF6tila 3", "T3",
     // Kolmas lämpötilalukema.
     "Kolmas l\xE4mp\xF6tilalukema."},
    // 17 Engine RPM: Moottorin kierrokset / r/min
    {"Moottorin kierrokset", "r/min", nullptr},
    // 18 Boost Pressure: Ahtopaine / Ahtop.
    {"Ahtopaine", "Ahtop.", nullptr},
    // 19 Engine Trim: Moottorin trimmi / Trimmi
    {"Moottorin trimmi", "Trimmi", nullptr},
    // 20 Oil Pressure: Öljynpaine / Öljynp.
    {"\xD6ljynpaine", "\xD6ljynp.", nullptr},
    // 21 Oil Temp: Öljyn lämpötila / Öljyn T
    {"\xD6ljyn l\xE4mp\xF6tila", "\xD6ljyn T", nullptr},
    // 22 Engine Temp: Moottorin lämpötila / Moott. T
    {"Moottorin l\xE4mp\xF6tila", "Moott. T", nullptr},
    // 23 Alternator Voltage: Laturin jännite / Laturi V
    {"Laturin j\xE4nnite", "Laturi V", nullptr},
    // 24 Fuel Rate: Polttoaineen virtaus / Virtaus
    {"Polttoaineen virtaus", "Virtaus", nullptr},
    // 25 Percent Engine Load: Moottorin kuormitus / Kuorm.
    {"Moottorin kuormitus", "Kuorm.", nullptr},
    // 26 Percent Engine Torque: Vääntömomentti / Vääntö
    {"V\xE4\xE4nt\xF6momentti", "V\xE4\xE4nt\xF6", nullptr},
    // 27 Engine Hours: Käyttötunnit / Käyttöt.
    {"K\xE4ytt\xF6tunnit", "K\xE4ytt\xF6t.", nullptr},
    // 28 Coolant Pressure: Jäähdytysnesteen paine / Jäähd.p.
    {"J\xE4\xE4hdytysnesteen paine", "J\xE4\xE4hd.p.", nullptr},
    // 29 Fuel Pressure: Polttoaineen paine / Polt.p.
    {"Polttoaineen paine", "Polt.p.", nullptr},
    // 30 Rated RPM: Nimelliskierrokset / Nim.kierr
    {"Nimelliskierrokset", "Nim.kierr", nullptr},
    // 31 Fuel Level: Polttoaineen taso / Polt.taso
    {"Polttoaineen taso", "Polt.taso", nullptr},
    // 32 Fuel Capacity: Polttoainesäiliön tilavuus / Polt.til.
    {"Polttoaines\xE4ili\xF6n tilavuus", "Polt.til.", nullptr},
    // 33 Fresh Water Level: Makean veden taso / Vesi taso
    {"Makean veden taso", "Vesi taso", nullptr},
    // 34 Fresh Water Capacity: Makeavesisäiliön tilavuus / Vesi til.
    {"Makeavesis\xE4ili\xF6n tilavuus", "Vesi til.", nullptr},
    // 35 Gray Water Level: Harmaan veden taso / Harm.taso
    {"Harmaan veden taso", "Harm.taso", nullptr},
    // 36 Gray Water Capacity: Harmaavesisäiliön tilavuus / Harm.til.
    {"Harmaavesis\xE4ili\xF6n tilavuus", "Harm.til.", nullptr},
    // 37 Live Well Level: Kalasäiliön taso / Kala taso
    {"Kalas\xE4ili\xF6n taso", "Kala taso", nullptr},
    // 38 Live Well Capacity: Kalasäiliön tilavuus / Kala til.
    {"Kalas\xE4ili\xF6n tilavuus", "Kala til.", nullptr},
    // 39 Oil Level: Öljyn taso / Öljy taso
    {"\xD6ljyn taso", "\xD6ljy taso", nullptr},
    // 40 Oil Capacity: Öljysäiliön tilavuus / Öljy til.
    {"\xD6ljys\xE4ili\xF6n tilavuus", "\xD6ljy til.", nullptr},
    // 41 Black Water Level: Mustan veden taso / Must.taso
    {"Mustan veden taso", "Must.taso", nullptr},
    // 42 Black Water Capacity: Mustavesisäiliön tilavuus / Must.til.
    {"Mustavesis\xE4ili\xF6n tilavuus", "Must.til.", nullptr},
    // 43 Unknown Fluid Level: Tuntemattoman nesteen taso / Tunt.taso
    {"Tuntemattoman nesteen taso", "Tunt.taso", nullptr},
    // 44 Unknown Fluid Capacity: Tuntemattoman nesteen tilavuus / Tunt.til.
    {"Tuntemattoman nesteen tilavuus", "Tunt.til.", nullptr},
    // 45 Fuel Used: Polttoaineen kulutus / KULU
    {"Polttoaineen kulutus", "KULU", nullptr},
    // 46 Fuel Used : Trip: Polttoaineen kulutus : matka / KULM
    {"Polttoaineen kulutus : matka", "KULM", nullptr},
    // 47 Fuel Used : Seasonal: Polttoaineen kulutus : kausi / KULK
    {"Polttoaineen kulutus : kausi", "KULK", nullptr},
    // 48 K-Value: K-arvo / K-arvo
    {"K-arvo", "K-arvo",
     "Polttoaineen virtauksen kalibrointivakio."},
    // 49 Fuel Economy: WTR: Polttoainetalous: VESI / TALV
    {"Polttoainetalous: VESI", "TALV",
     "Polttoainetalous laskettuna nopeudesta veden suhteen."},
    // 50 Fuel Economy: GPS: Polttoainetalous: GPS / TALG
    {"Polttoainetalous: GPS", "TALG",
     "Polttoainetalous laskettuna GPS:n nopeudesta pohjan suhteen."},
    // 51 Fuel Remaining: Polttoainetta jäljellä / JÄLJ
    {"Polttoainetta j\xE4ljell\xE4", "J\xC4LJ", nullptr},
    // 52 Fuel Range: WTR: Toimintamatka: VESI / TMV
    {"Toimintamatka: VESI", "TMV",
     "Arvioitu toimintamatka laskettuna kaikkien NMEA 2000 -nopeuksien keskiarvosta veden suhteen."},
    // 53 Fuel Range: GPS: Toimintamatka: GPS / TMG
    {"Toimintamatka: GPS", "TMG",
     "Arvioitu toimintamatka laskettuna GPS:n nopeudesta pohjan suhteen."},
    // 54 Vessel Fuel Used: Veneen kulutus / KULU (V)
    {"Veneen kulutus", "KULU (V)", nullptr},
    // 55 Vessel Fuel Used : Trip: Veneen kulutus : matka / KULM (V)
    {"Veneen kulutus : matka", "KULM (V)", nullptr},
    // 56 Vessel Fuel Used : Seasonal: Veneen kulutus : kausi / KULK (V)
    {"Veneen kulutus : kausi", "KULK (V)", nullptr},
    // 57 Vessel Fuel Rate: Veneen polttoaineen virtaus / VIR (V)
    {"Veneen polttoaineen virtaus", "VIR (V)", nullptr},
    // 58 Vessel Economy: WTR: Veneen polttoainetalous: VESI / TALV (V)
    {"Veneen polttoainetalous: VESI", "TALV (V)",
     "Polttoainetalous laskettuna nopeudesta veden suhteen."},
    // 59 Vessel Economy: GPS: Veneen polttoainetalous: GPS / TALG (V)
    {"Veneen polttoainetalous: GPS", "TALG (V)",
     "Polttoainetalous laskettuna GPS:n nopeudesta pohjan suhteen."},
    // 60 Vessel Fuel Remaining: Veneen polttoainetta jäljellä / JÄLJ (V)
    {"Veneen polttoainetta j\xE4ljell\xE4", "J\xC4LJ (V)", nullptr},
    // 61 Voltage: Jännite / Voltit
    {"J\xE4nnite", "Voltit",
     // Akun nykyinen jännite.
     "Akun nykyinen j\xE4nnite."},
    // 62 Battery Current: Akun virta / Akku A
    {"Akun virta", "Akku A", nullptr},
    // 63 Battery Case Temp: Akkukotelon lämpötila / Akku T
    {"Akkukotelon l\xE4mp\xF6tila", "Akku T", nullptr},
    // 64 Water Temp: Veden lämpötila / Veden T
    {"Veden l\xE4mp\xF6tila", "Veden T",
     // Veden lämpötila anturilla mitattuna.
     "Veden l\xE4mp\xF6tila anturilla mitattuna."},
    // 65 Air Temp: Ilman lämpötila / Ilma T
    {"Ilman l\xE4mp\xF6tila", "Ilma T", nullptr},
    // 66 Atmospheric Pressure: Ilmanpaine / Ilmanp.
    {"Ilmanpaine", "Ilmanp.", nullptr},
    // 67 Manifold Pressure: Imusarjan paine / Imus.p.
    {"Imusarjan paine", "Imus.p.", nullptr},
    // 68 Engine Barometric Pressure: Moottorin barometrinen paine / Baro
    {"Moottorin barometrinen paine", "Baro", nullptr},
    // 69 Cylinder Temp: Sylinterin lämpötila / Syl. T
    {"Sylinterin l\xE4mp\xF6tila", "Syl. T", nullptr},
    // 70 Intake Air Temp: Imuilman lämpötila / Imuilma T
    {"Imuilman l\xE4mp\xF6tila", "Imuilma T", nullptr},
    // 71 Water Temp: Veden lämpötila / Veden T
    {"Veden l\xE4mp\xF6tila", "Veden T",
     // Veden lämpötila anturilla mitattuna.
     "Veden l\xE4mp\xF6tila anturilla mitattuna."},
    // 72 Temperature: Lämpötila / Lämpö
    {"L\xE4mp\xF6tila", "L\xE4mp\xF6", nullptr},
    // 73 Water Speed: Nopeus veden suhteen / Nop.vesi
    {"Nopeus veden suhteen", "Nop.vesi",
     "Veneen nopeus veden suhteen siipirattaalla mitattuna."},
    // 74 Ground Speed: Nopeus pohjan suhteen / Nop.pohja
    {"Nopeus pohjan suhteen", "Nop.pohja",
     "Todellinen nopeus pohjan suhteen GPS-sijainneista ja -ajoista laskettuna."},
    // 75 Trim Tabs: Trimmilevyt / Trimmit
    {"Trimmilevyt", "Trimmit", nullptr},
    // 76 PORT Trim Tab: Trimmilevy PORT / TL (P)
    {"Trimmilevy PORT", "TL (P)", nullptr},
    // 77 STBD Trim Tab: Trimmilevy STBD / TL (S)
    {"Trimmilevy STBD", "TL (S)", nullptr},
};
