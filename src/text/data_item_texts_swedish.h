#pragma once
// The data-item texts in Swedish: name, abbreviation and description by data
// id (a null description repeats the name). Latin-1 letters are written as
// escapes; a description that has any carries its UTF-8 form in a comment
// above it. Each row starts with a comment: its id, the English name, and the
// translated name and abbreviation. Included by data_item_texts.cpp only.

#include "text/data_item_texts.h"

inline constexpr DataItemTextRow kDataItemTextsSwedish[kDataItemTextRows] = {
    // 0 Altitude: Höjd / Höjd
    {"H\xF6jd", "H\xF6jd",
     // Den aktuella höjden över havets medelnivå.
     "Den aktuella h\xF6jden \xF6ver havets medelniv\xE5."},
    // 1 Ground Speed: Fart över grund / FÖG
    {"Fart \xF6ver grund", "F\xD6G",
     // Den verkliga farten över grund, beräknad från GPS-positioner och -tider.
     "Den verkliga farten \xF6ver grund, ber\xE4knad fr\xE5n GPS-positioner och -tider."},
    // 2 Position: Position / Position
    {"Position", "Position",
     "Den aktuella positionen enligt GPS:en."},
    // 3 Position: Position / Position
    {"Position", "Position",
     "Den aktuella positionen enligt GPS:en."},
    // 4 Position: Position / Position
    {"Position", "Position",
     "Den aktuella positionen enligt GPS:en."},
    // 5 Position Error: Positionsfel / EPE
    {"Positionsfel", "EPE",
     // Den största felradien för en positionsbestämning, mätt som avstånd från den aktuella positionen.
     "Den st\xF6rsta felradien f\xF6r en positionsbest\xE4mning, m\xE4tt som avst\xE5nd fr\xE5n den aktuella positionen."},
    // 6 Track: Kurs över grund / KÖG
    {"Kurs \xF6ver grund", "K\xD6G",
     // Färdriktningen över grund.
     "F\xE4rdriktningen \xF6ver grund."},
    // 7 Internal Temp.: Intern temp. / Tint
    {"Intern temp.", "Tint",
     "Produktens inre temperatur enligt termistorn."},
    // 8 Thermistor Resistance: Termistorresistans / Rtherm
    {"Termistorresistans", "Rtherm",
     // Resistansen över termistorn.
     "Resistansen \xF6ver termistorn."},
    // 9 Voltage: Spänning / Volt
    {"Sp\xE4nning", "Volt",
     // Den aktuella batterispänningen.
     "Den aktuella batterisp\xE4nningen."},
    // 10 Depth: Djup / Djup
    {"Djup", "Djup",
     // Vattendjupet mätt med givarens lodningar.
     "Vattendjupet m\xE4tt med givarens lodningar."},
    // 11 Depth: Djup / Djup
    {"Djup", "Djup",
     // Vattendjupet mätt med givarens lodningar.
     "Vattendjupet m\xE4tt med givarens lodningar."},
    // 12 Water Distance: Distans genom vattnet / V-dist
    {"Distans genom vattnet", "V-dist",
     // Distansen genom vattnet, mätt av skovelhjulet.
     "Distansen genom vattnet, m\xE4tt av skovelhjulet."},
    // 13 Water Speed: Fart genom vattnet / V-fart
    {"Fart genom vattnet", "V-fart",
     // Båtens fart genom vattnet, mätt av skovelhjulet.
     "B\xE5tens fart genom vattnet, m\xE4tt av skovelhjulet."},
    // 14 Water Temp: Vattentemp. / V-temp
    {"Vattentemp.", "V-temp",
     // Vattnets temperatur mätt av givaren.
     "Vattnets temperatur m\xE4tt av givaren."},
    // 15 Temperature 2: Temperatur 2 / T2
    {"Temperatur 2", "T2",
     // Andra temperaturavläsningen.
     "Andra temperaturavl\xE4sningen."},
    // 16 Temperature 3: Temperatur 3 / T3
    {"Temperatur 3", "T3",
     // Tredje temperaturavläsningen.
     "Tredje temperaturavl\xE4sningen."},
    // 17 Engine RPM: Motorvarvtal / Varv
    {"Motorvarvtal", "Varv", nullptr},
    // 18 Boost Pressure: Laddtryck / Laddtryck
    {"Laddtryck", "Laddtryck", nullptr},
    // 19 Engine Trim: Motortrim / Trim
    {"Motortrim", "Trim", nullptr},
    // 20 Oil Pressure: Oljetryck / Oljetryck
    {"Oljetryck", "Oljetryck", nullptr},
    // 21 Oil Temp: Oljetemp. / Oljetemp
    {"Oljetemp.", "Oljetemp", nullptr},
    // 22 Engine Temp: Motortemp. / Mot.temp
    {"Motortemp.", "Mot.temp", nullptr},
    // 23 Alternator Voltage: Generatorspänning / Gen V
    {"Generatorsp\xE4nning", "Gen V", nullptr},
    // 24 Fuel Rate: Bränsleflöde / Flöde
    {"Br\xE4nslefl\xF6" "de", "Fl\xF6" "de", nullptr},
    // 25 Percent Engine Load: Motorbelastning / Belastn.
    {"Motorbelastning", "Belastn.", nullptr},
    // 26 Percent Engine Torque: Vridmoment / Vridmom.
    {"Vridmoment", "Vridmom.", nullptr},
    // 27 Engine Hours: Motortimmar / Mot.tim
    {"Motortimmar", "Mot.tim", nullptr},
    // 28 Coolant Pressure: Kylvätsketryck / Kyltryck
    {"Kylv\xE4tsketryck", "Kyltryck", nullptr},
    // 29 Fuel Pressure: Bränsletryck / Br.tryck
    {"Br\xE4nsletryck", "Br.tryck", nullptr},
    // 30 Rated RPM: Nominellt varvtal / Nom varv
    {"Nominellt varvtal", "Nom varv", nullptr},
    // 31 Fuel Level: Bränslenivå / Br.nivå
    {"Br\xE4nsleniv\xE5", "Br.niv\xE5", nullptr},
    // 32 Fuel Capacity: Bränslekapacitet / Br.kap
    {"Br\xE4nslekapacitet", "Br.kap", nullptr},
    // 33 Fresh Water Level: Färskvattennivå / Fv.nivå
    {"F\xE4rskvattenniv\xE5", "Fv.niv\xE5", nullptr},
    // 34 Fresh Water Capacity: Färskvattenkapacitet / Fv.kap
    {"F\xE4rskvattenkapacitet", "Fv.kap", nullptr},
    // 35 Gray Water Level: Gråvattennivå / Gv.nivå
    {"Gr\xE5vattenniv\xE5", "Gv.niv\xE5", nullptr},
    // 36 Gray Water Capacity: Gråvattenkapacitet / Gv.kap
    {"Gr\xE5vattenkapacitet", "Gv.kap", nullptr},
    // 37 Live Well Level: Fisksumpnivå / Fs.nivå
    {"Fisksumpniv\xE5", "Fs.niv\xE5", nullptr},
    // 38 Live Well Capacity: Fisksumpkapacitet / Fs.kap
    {"Fisksumpkapacitet", "Fs.kap", nullptr},
    // 39 Oil Level: Oljenivå / Olj.nivå
    {"Oljeniv\xE5", "Olj.niv\xE5", nullptr},
    // 40 Oil Capacity: Oljekapacitet / Olj.kap
    {"Oljekapacitet", "Olj.kap", nullptr},
    // 41 Black Water Level: Svartvattennivå / Sv.nivå
    {"Svartvattenniv\xE5", "Sv.niv\xE5", nullptr},
    // 42 Black Water Capacity: Svartvattenkapacitet / Sv.kap
    {"Svartvattenkapacitet", "Sv.kap", nullptr},
    // 43 Unknown Fluid Level: Nivå okänd vätska / Okd.nivå
    {"Niv\xE5 ok\xE4nd v\xE4tska", "Okd.niv\xE5", nullptr},
    // 44 Unknown Fluid Capacity: Kapacitet okänd vätska / Okd.kap
    {"Kapacitet ok\xE4nd v\xE4tska", "Okd.kap", nullptr},
    // 45 Fuel Used: Bränsleförbrukning / FÖRB
    {"Br\xE4nslef\xF6rbrukning", "F\xD6RB", nullptr},
    // 46 Fuel Used : Trip: Bränsleförbrukning : resa / FÖRBR
    {"Br\xE4nslef\xF6rbrukning : resa", "F\xD6RBR", nullptr},
    // 47 Fuel Used : Seasonal: Bränsleförbrukning : säsong / FÖRBS
    {"Br\xE4nslef\xF6rbrukning : s\xE4song", "F\xD6RBS", nullptr},
    // 48 K-Value: K-värde / K-värde
    {"K-v\xE4rde", "K-v\xE4rde",
     // Kalibreringskonstanten för bränsleflödet.
     "Kalibreringskonstanten f\xF6r br\xE4nslefl\xF6" "det."},
    // 49 Fuel Economy: WTR: Bränsleekonomi: VATTEN / EKOV
    {"Br\xE4nsleekonomi: VATTEN", "EKOV",
     // Bränsleekonomin beräknad på farten genom vattnet.
     "Br\xE4nsleekonomin ber\xE4knad p\xE5 farten genom vattnet."},
    // 50 Fuel Economy: GPS: Bränsleekonomi: GPS / EKOG
    {"Br\xE4nsleekonomi: GPS", "EKOG",
     // Bränsleekonomin beräknad på GPS:ens fart över grund.
     "Br\xE4nsleekonomin ber\xE4knad p\xE5 GPS:ens fart \xF6ver grund."},
    // 51 Fuel Remaining: Återstående bränsle / ÅTER
    {"\xC5terst\xE5" "ende br\xE4nsle", "\xC5TER", nullptr},
    // 52 Fuel Range: WTR: Räckvidd: VATTEN / RVV
    {"R\xE4" "ckvidd: VATTEN", "RVV",
     // Den beräknade distans som återstår att gå, utifrån medelvärdet av alla NMEA 2000-farter genom vattnet.
     "Den ber\xE4knade distans som \xE5terst\xE5r att g\xE5, utifr\xE5n medelv\xE4rdet av alla NMEA 2000-farter genom vattnet."},
    // 53 Fuel Range: GPS: Räckvidd: GPS / RVG
    {"R\xE4" "ckvidd: GPS", "RVG",
     // Den beräknade distans som återstår att gå, utifrån GPS:ens fart över grund.
     "Den ber\xE4knade distans som \xE5terst\xE5r att g\xE5, utifr\xE5n GPS:ens fart \xF6ver grund."},
    // 54 Vessel Fuel Used: Bränsleförbrukning båt / FÖRB (V)
    {"Br\xE4nslef\xF6rbrukning b\xE5t", "F\xD6RB (V)", nullptr},
    // 55 Vessel Fuel Used : Trip: Bränsleförbrukning båt : resa / FÖRBR (V)
    {"Br\xE4nslef\xF6rbrukning b\xE5t : resa", "F\xD6RBR (V)", nullptr},
    // 56 Vessel Fuel Used : Seasonal: Bränsleförbrukning båt : säsong / FÖRBS (V)
    {"Br\xE4nslef\xF6rbrukning b\xE5t : s\xE4song", "F\xD6RBS (V)", nullptr},
    // 57 Vessel Fuel Rate: Bränsleflöde båt / FLD (V)
    {"Br\xE4nslefl\xF6" "de b\xE5t", "FLD (V)", nullptr},
    // 58 Vessel Economy: WTR: Ekonomi båt: VATTEN / EKOV (V)
    {"Ekonomi b\xE5t: VATTEN", "EKOV (V)",
     // Bränsleekonomin beräknad på farten genom vattnet.
     "Br\xE4nsleekonomin ber\xE4knad p\xE5 farten genom vattnet."},
    // 59 Vessel Economy: GPS: Ekonomi båt: GPS / EKOG (V)
    {"Ekonomi b\xE5t: GPS", "EKOG (V)",
     // Bränsleekonomin beräknad på GPS:ens fart över grund.
     "Br\xE4nsleekonomin ber\xE4knad p\xE5 GPS:ens fart \xF6ver grund."},
    // 60 Vessel Fuel Remaining: Återstående bränsle båt / ÅTER (V)
    {"\xC5terst\xE5" "ende br\xE4nsle b\xE5t", "\xC5TER (V)", nullptr},
    // 61 Voltage: Spänning / Volt
    {"Sp\xE4nning", "Volt",
     // Den aktuella batterispänningen.
     "Den aktuella batterisp\xE4nningen."},
    // 62 Battery Current: Batteriström / Batt A
    {"Batteristr\xF6m", "Batt A", nullptr},
    // 63 Battery Case Temp: Batterihöljestemp. / Batt T
    {"Batterih\xF6ljestemp.", "Batt T", nullptr},
    // 64 Water Temp: Vattentemp. / V-temp
    {"Vattentemp.", "V-temp",
     // Vattnets temperatur mätt av givaren.
     "Vattnets temperatur m\xE4tt av givaren."},
    // 65 Air Temp: Lufttemp. / Luft T
    {"Lufttemp.", "Luft T", nullptr},
    // 66 Atmospheric Pressure: Lufttryck / Lufttryck
    {"Lufttryck", "Lufttryck", nullptr},
    // 67 Manifold Pressure: Grenrörstryck / Grenr.tr
    {"Grenr\xF6rstryck", "Grenr.tr", nullptr},
    // 68 Engine Barometric Pressure: Motorns barometertryck / Baro
    {"Motorns barometertryck", "Baro", nullptr},
    // 69 Cylinder Temp: Cylindertemp. / Cyl T
    {"Cylindertemp.", "Cyl T", nullptr},
    // 70 Intake Air Temp: Insugslufttemp. / Insug T
    {"Insugslufttemp.", "Insug T", nullptr},
    // 71 Water Temp: Vattentemp. / V-temp
    {"Vattentemp.", "V-temp",
     // Vattnets temperatur mätt av givaren.
     "Vattnets temperatur m\xE4tt av givaren."},
    // 72 Temperature: Temperatur / Temp
    {"Temperatur", "Temp", nullptr},
    // 73 Water Speed: Fart genom vattnet / V-fart
    {"Fart genom vattnet", "V-fart",
     // Båtens fart genom vattnet, mätt av skovelhjulet.
     "B\xE5tens fart genom vattnet, m\xE4tt av skovelhjulet."},
    // 74 Ground Speed: Fart över grund / FÖG
    {"Fart \xF6ver grund", "F\xD6G",
     // Den verkliga farten över grund, beräknad från GPS-positioner och -tider.
     "Den verkliga farten \xF6ver grund, ber\xE4knad fr\xE5n GPS-positioner och -tider."},
    // 75 Trim Tabs: Trimplan / Trimplan
    {"Trimplan", "Trimplan", nullptr},
    // 76 PORT Trim Tab: Trimplan PORT / TP (P)
    {"Trimplan PORT", "TP (P)", nullptr},
    // 77 STBD Trim Tab: Trimplan STBD / TP (S)
    {"Trimplan STBD", "TP (S)", nullptr},
};
