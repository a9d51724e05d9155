#pragma once
// The menu texts in Danish, by text id, in the order of menu_texts_english.h.
// Latin-1 letters are written as escapes; a text with any carries its UTF-8
// form in the comment above it.
// Included by menu_texts.cpp only.

#include "text/menu_texts.h"

inline constexpr MenuTextRow kMenuTextsDanish[kMenuTextCount] = {
    // kMenuTextPagesHint: Tryk på PAGES-tasten igen for at skifte det aktive vindue.
    "Tryk p\xE5 PAGES-tasten igen for at skifte det aktive vindue.",
    // kMenuTextMenuHint: Tryk på MENU-tasten igen for at åbne hovedmenuen.
    "Tryk p\xE5 MENU-tasten igen for at \xE5" "bne hovedmenuen.",
    "Advarsel",  // kMenuTextWarning
    "Nulstil alle indstillinger?",  // kMenuTextResetQuestion
    "Ja",  // kMenuTextYes
    "Nej",  // kMenuTextNo
    "Version",  // kMenuTextVersion
    "Softwareinformation",  // kMenuTextSoftwareInformation
    // The items' names (the item id and English name in front).
    // 0 Help: Hjælp
    "Hj\xE6lp",
    "Softwareinformation",  // 1 Software Information
    "Display",  // 2 Screen
    "Lyde",  // 3 Sounds
    "Nulstil indstillinger",  // 4 Reset Options
    // 5 System Setup: Systemopsætning
    "Systemops\xE6tning",
    // 6 Popup Help: Popup-hjælp
    "Popup-hj\xE6lp",
    // 8 Set Language: Vælg sprog
    "V\xE6lg sprog",
    "Overlejrede data",  // 11 Overlay Data
    // 12 Resize Window: Vinduesstørrelse
    "Vinduesst\xF8rrelse",
    "Tilpas",  // 17 Customize
    // 21 Network Setup: Netværksopsætning
    "Netv\xE6rksops\xE6tning",
    // 22 Bus Setup: Busopsætning
    "Busops\xE6tning",
    // 23 Fuel Management: Brændstofstyring
    "Br\xE6ndstofstyring",
    "NMEA 2000-alarmer",  // 24 NMEA 2000 Alarms
    "NMEA 2000",  // 25 NMEA 2000
    "Ekkolodssimulator",  // 1000 Sonar Simulator
    // 1001 Set Keel Offset: Kølforskydning
    "K\xF8lforskydning",
    "Kalibrer fart",  // 1002 Calibrate Water Speed
    "Nulstil distance",  // 1003 Reset Water Distance
    "Ekkolodsfunktioner",  // 1004 Sonar Features
    // 1005 Chart Data Shown: Data på skærmen
    "Data p\xE5 sk\xE6rmen",
    // 1006 Depth Cursor: Dybdemarkør
    "Dybdemark\xF8r",
    // 1007 Sensitivity: Følsomhed
    "F\xF8lsomhed",
    // 1008 Auto Sensitivity: Automatisk følsomhed
    "Automatisk f\xF8lsomhed",
    // 1009 Grayline: Grålinje
    "Gr\xE5linje",
    // 1010 Depth Range: Dybdeområde
    "Dybdeomr\xE5" "de",
    // 1011 Auto Depth Range: Auto-dybdeområde
    "Auto-dybdeomr\xE5" "de",
    // 1012 Upper And Lower Limits: Dybdegrænser
    "Dybdegr\xE6nser",
    // 1013 Stop Chart: Frys skærmen
    "Frys sk\xE6rmen",
    "Rullehastighed",  // 1014 Chart Speed
    // 1016 Units of Measure: Måleenheder
    "M\xE5leenheder",
    "Ekkolodsalarmer",  // 1017 Sonar Alarms
    "Transducertype",  // 1018 Transducer Type
    // 1019 Sonar Setup: Ekkolodsopsætning
    "Ekkolodsops\xE6tning",
    "Ping-hastighed",  // 1020 Ping Speed
    "Flasher-indstillinger",  // 1023 Flasher Options
    // Their help texts.
    "Vis brugsanvisningen.",  // 0
    "Vis produktnavn og softwareversion.",  // 1
    "Skift kontrast, lysstyrke eller visningstilstand.",  // 2
    // 3: Slå lyden til eller fra, indstil lydstyrken eller vælg alarmtype.
    "Sl\xE5 lyden til eller fra, indstil lydstyrken eller v\xE6lg alarmtype.",
    // 4: Nulstiller alle indstillinger til fabriksværdierne.
    "Nulstiller alle indstillinger til fabriksv\xE6rdierne.",
    "Indstil generelle indstillinger for konfigurationen.",  // 5
    // 6: Slår popup-hjælp til eller fra.
    "Sl\xE5r popup-hj\xE6lp til eller fra.",
    // 8: Vælg hvilket sprog teksterne vises på.
    "V\xE6lg hvilket sprog teksterne vises p\xE5.",
    // 11: Vælg hvilke elementer der vises overlejret i vinduet.
    "V\xE6lg hvilke elementer der vises overlejret i vinduet.",
    "Giver dig mulighed for at justere bredden af de to vinduer.",  // 12
    // 17: Tilpas de data, der vises på denne side.
    "Tilpas de data, der vises p\xE5 denne side.",
    // 21: Opsætning og konfiguration af alle netværksenheder
    "Ops\xE6tning og konfiguration af alle netv\xE6rksenheder",
    "Konfigurer alle tilsluttede NMEA 2000-enheder",  // 22
    // 23: Vedligehold og konfigurer brændstofflow og brændstofforbrug
    "Vedligehold og konfigurer br\xE6ndstofflow og br\xE6ndstofforbrug",
    // 24: Slå NMEA 2000-alarmer til eller fra og skift alarmgrænser.
    "Sl\xE5 NMEA 2000-alarmer til eller fra og skift alarmgr\xE6nser.",
    // 25: NMEA 2000-opsætning og -konfiguration.
    "NMEA 2000-ops\xE6tning og -konfiguration.",
    // 1000: Rul simulerede data hen over skærmen.
    "Rul simulerede data hen over sk\xE6rmen.",
    // 1001: Skift kølens dybdeforskydning i forhold til transduceren.
    "Skift k\xF8lens dybdeforskydning i forhold til transduceren.",
    // 1002: Kalibrer målingen af fart gennem vand.
    "Kalibrer m\xE5lingen af fart gennem vand.",
    "Nulstil loggen for distance gennem vand.",  // 1003
    // 1004: Slå ekkolodets automatik, dybdemåling eller Fish ID til eller fra.
    "Sl\xE5 ekkolodets automatik, dybdem\xE5ling eller Fish ID til eller fra.",
    // 1005: Skift skærmens rullehastighed, dybdeområde eller viste oplysninger.
    "Skift sk\xE6rmens rullehastighed, dybdeomr\xE5" "de eller viste oplysninger.",
    // 1006: Viser en markør på skærmen, som giver præcise dybdemålinger af skærmens data.
    "Viser en mark\xF8r p\xE5 sk\xE6rmen, som giver pr\xE6" "cise dybdem\xE5linger af sk\xE6rmens data.",
    // 1007: Indstil tærsklen for de ekkoer, der vises på skærmen.
    "Indstil t\xE6rsklen for de ekkoer, der vises p\xE5 sk\xE6rmen.",
    // 1008: Juster følsomheden automatisk efter dybden.
    "Juster f\xF8lsomheden automatisk efter dybden.",
    // 1009: Juster tærsklen for de ekkoer, der vises grå.
    "Juster t\xE6rsklen for de ekkoer, der vises gr\xE5.",
    // 1010: Indstiller dybdeområdet på skærmen.
    "Indstiller dybdeomr\xE5" "det p\xE5 sk\xE6rmen.",
    // 1011: Indstiller automatisk dybdeområdet på skærmen, så bunden altid er synlig.
    "Indstiller automatisk dybdeomr\xE5" "det p\xE5 sk\xE6rmen, s\xE5 bunden altid er synlig.",
    // 1012: Indstil øvre og nedre dybdegrænse for skærmen.
    "Indstil \xF8vre og nedre dybdegr\xE6nse for sk\xE6rmen.",
    // 1013: Stopper skærmens rulning, når den er markeret.
    "Stopper sk\xE6rmens rulning, n\xE5r den er markeret.",
    // 1014: Indstiller skærmens rullehastighed.
    "Indstiller sk\xE6rmens rullehastighed.",
    "Skift enheder for dybde, fart, distance eller temperatur.",  // 1016
    // 1017: Slå ekkolodsalarmer til eller fra og skift alarmgrænser.
    "Sl\xE5 ekkolodsalarmer til eller fra og skift alarmgr\xE6nser.",
    "Indstiller typen af transducer, der er tilsluttet enheden.",  // 1018
    // 1019: Opsæt og kalibrer ekkolodets modtager og skovlhjulet.
    "Ops\xE6t og kalibrer ekkolodets modtager og skovlhjulet.",
    "Indstiller, hvor ofte ekkolodet udsender ping.",  // 1020
    "Konfigurer flasherens indstillinger for visning.",  // 1023
};
