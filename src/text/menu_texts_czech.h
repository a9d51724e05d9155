#pragma once
// The menu texts in Czech, by text id, in the order of menu_texts_english.h.
// Latin-1 letters are written as escapes; the letters with a caron or ring are
// marked "|2|" before and "|0|" after their base letter, which is what the
// fonts show. A text with any of these carries its UTF-8 form in the comment
// above it.
// Included by menu_texts.cpp only.

#include "text/menu_texts.h"

inline constexpr MenuTextRow kMenuTextsCzech[kMenuTextCount] = {
    // kMenuTextPagesHint: Stiskněte znovu klávesu PAGES pro změnu aktivního okna.
    "Stiskn|2|e|0|te znovu kl\xE1vesu PAGES pro zm|2|e|0|nu aktivn\xEDho okna.",
    // kMenuTextMenuHint: Stiskněte znovu klávesu MENU pro přístup do hlavní nabídky.
    "Stiskn|2|e|0|te znovu kl\xE1vesu MENU pro p|2|r|0|\xEDstup do hlavn\xED nab\xED" "dky.",
    // kMenuTextWarning: Varování
    "Varov\xE1n\xED",
    // kMenuTextResetQuestion: Obnovit všechna nastavení?
    "Obnovit v|2|s|0|echna nastaven\xED?",
    "Ano",  // kMenuTextYes
    "Ne",  // kMenuTextNo
    "Verze",  // kMenuTextVersion
    "Info o softwaru",  // kMenuTextSoftwareInformation
    // The items' names (the item id and English name in front).
    // 0 Help: Nápověda
    "N\xE1pov|2|e|0|da",
    "Info o softwaru",  // 1 Software Information
    "Obrazovka",  // 2 Screen
    "Zvuky",  // 3 Sounds
    // 4 Reset Options: Obnovit nastavení
    "Obnovit nastaven\xED",
    // 5 System Setup: Nastavení systému
    "Nastaven\xED syst\xE9mu",
    // 6 Popup Help: Vyskakovací nápověda
    "Vyskakovac\xED n\xE1pov|2|e|0|da",
    "Nastavit jazyk",  // 8 Set Language
    // 11 Overlay Data: Překryvná data
    "P|2|r|0|ekryvn\xE1 data",
    // 12 Resize Window: Změnit velikost okna
    "Zm|2|e|0|nit velikost okna",
    // 17 Customize: Přizpůsobit
    "P|2|r|0|izp|2|u|0|sobit",
    // 21 Network Setup: Nastavení sítě
    "Nastaven\xED s\xEDt|2|e|0|",
    // 22 Bus Setup: Nastavení sběrnice
    "Nastaven\xED sb|2|e|0|rnice",
    // 23 Fuel Management: Správa paliva
    "Spr\xE1va paliva",
    "Alarmy NMEA 2000",  // 24 NMEA 2000 Alarms
    "NMEA 2000",  // 25 NMEA 2000
    // 1000 Sonar Simulator: Simulátor sonaru
    "Simul\xE1tor sonaru",
    // 1001 Set Keel Offset: Nastavit posun kýlu
    "Nastavit posun k\xFDlu",
    "Kalibrovat rychlost",  // 1002 Calibrate Water Speed
    // 1003 Reset Water Distance: Vynulovat vzdálenost
    "Vynulovat vzd\xE1lenost",
    "Funkce sonaru",  // 1004 Sonar Features
    "Data na diagramu",  // 1005 Chart Data Shown
    // 1006 Depth Cursor: Hloubkový kurzor
    "Hloubkov\xFD kurzor",
    "Citlivost",  // 1007 Sensitivity
    // 1008 Auto Sensitivity: Automatická citlivost
    "Automatick\xE1 citlivost",
    // 1009 Grayline: Šedá linie
    "|2|S|0|ed\xE1 linie",
    "Rozsah hloubky",  // 1010 Depth Range
    "Auto rozsah hloubky",  // 1011 Auto Depth Range
    // 1012 Upper And Lower Limits: Horní a dolní mez
    "Horn\xED a doln\xED mez",
    "Zastavit diagram",  // 1013 Stop Chart
    "Rychlost diagramu",  // 1014 Chart Speed
    // 1016 Units of Measure: Jednotky měření
    "Jednotky m|2|e|0||2|r|0|en\xED",
    "Alarmy sonaru",  // 1017 Sonar Alarms
    "Typ sondy",  // 1018 Transducer Type
    // 1019 Sonar Setup: Nastavení sonaru
    "Nastaven\xED sonaru",
    // 1020 Ping Speed: Četnost pingů
    "|2|C|0|etnost ping|2|u|0|",
    // 1023 Flasher Options: Možnosti flasheru
    "Mo|2|z|0|nosti flasheru",
    // Their help texts.
    // 0: Zobrazit návod k obsluze.
    "Zobrazit n\xE1vod k obsluze.",
    // 1: Zobrazit název výrobku a verzi softwaru.
    "Zobrazit n\xE1zev v\xFDrobku a verzi softwaru.",
    // 2: Změnit kontrast, jas nebo režim zobrazení.
    "Zm|2|e|0|nit kontrast, jas nebo re|2|z|0|im zobrazen\xED.",
    "Zapnout nebo vypnout zvuk, nastavit hlasitost nebo zvolit druh alarmu.",  // 3
    // 4: Obnoví všechna nastavení na tovární hodnoty.
    "Obnov\xED v|2|s|0|echna nastaven\xED na tov\xE1rn\xED hodnoty.",
    // 5: Nastavit obecné možnosti konfigurace.
    "Nastavit obecn\xE9 mo|2|z|0|nosti konfigurace.",
    // 6: Zapne nebo vypne vyskakovací nápovědu.
    "Zapne nebo vypne vyskakovac\xED n\xE1pov|2|e|0|du.",
    // 8: Zvolit jazyk textů.
    "Zvolit jazyk text|2|u|0|.",
    // 11: Zvolit, které položky se zobrazí přes okno.
    "Zvolit, kter\xE9 polo|2|z|0|ky se zobraz\xED p|2|r|0|es okno.",
    // 12: Umožňuje upravit šířku obou oken.
    "Umo|2|z|0||2|n|0|uje upravit |2|s|0|\xED|2|r|0|ku obou oken.",
    // 17: Přizpůsobit data zobrazená na této stránce.
    "P|2|r|0|izp|2|u|0|sobit data zobrazen\xE1 na t\xE9to str\xE1nce.",
    // 21: Instalace a konfigurace všech síťových zařízení
    "Instalace a konfigurace v|2|s|0|ech s\xED|2|t|0|ov\xFD" "ch za|2|r|0|\xEDzen\xED",
    // 22: Konfigurace všech připojených zařízení NMEA 2000
    "Konfigurace v|2|s|0|ech p|2|r|0|ipojen\xFD" "ch za|2|r|0|\xEDzen\xED NMEA 2000",
    // 23: Správa a konfigurace průtoku a spotřeby paliva
    "Spr\xE1va a konfigurace pr|2|u|0|toku a spot|2|r|0|eby paliva",
    // 24: Zapnout nebo vypnout alarmy NMEA 2000 a změnit jejich meze.
    "Zapnout nebo vypnout alarmy NMEA 2000 a zm|2|e|0|nit jejich meze.",
    "Instalace a konfigurace NMEA 2000.",  // 25
    // 1000: Posouvat simulovaná data na sonarovém diagramu.
    "Posouvat simulovan\xE1 data na sonarov\xE9m diagramu.",
    // 1001: Změnit hloubkový posun kýlu vůči sondě.
    "Zm|2|e|0|nit hloubkov\xFD posun k\xFDlu v|2|u|0||2|c|0|i sond|2|e|0|.",
    // 1002: Kalibrovat měření rychlosti ve vodě.
    "Kalibrovat m|2|e|0||2|r|0|en\xED rychlosti ve vod|2|e|0|.",
    // 1003: Vynulovat záznam vzdálenosti ve vodě.
    "Vynulovat z\xE1znam vzd\xE1lenosti ve vod|2|e|0|.",
    // 1004: Zapnout nebo vypnout automatický režim sonaru, měření hloubky nebo Fish ID.
    "Zapnout nebo vypnout automatick\xFD re|2|z|0|im sonaru, m|2|e|0||2|r|0|en\xED hloubky nebo Fish ID.",
    // 1005: Změnit rychlost posuvu sonarového diagramu, rozsah hloubky nebo zobrazené údaje.
    "Zm|2|e|0|nit rychlost posuvu sonarov\xE9ho diagramu, rozsah hloubky nebo zobrazen\xE9 \xFA" "daje.",
    // 1006: Zobrazí na sonarovém diagramu kurzor, který umožňuje přesně měřit hloubku v jeho datech.
    "Zobraz\xED na sonarov\xE9m diagramu kurzor, kter\xFD umo|2|z|0||2|n|0|uje p|2|r|0|esn|2|e|0| m|2|e|0||2|r|0|it hloubku v jeho datech.",
    // 1007: Nastavit práh ozvěn sonaru zobrazených na diagramu.
    "Nastavit pr\xE1h ozv|2|e|0|n sonaru zobrazen\xFD" "ch na diagramu.",
    "Automaticky upravovat citlivost podle hloubky.",  // 1008
    // 1009: Nastavit práh ozvěn sonaru zobrazených šedě.
    "Nastavit pr\xE1h ozv|2|e|0|n sonaru zobrazen\xFD" "ch |2|s|0|ed|2|e|0|.",
    // 1010: Nastaví rozsah hloubky zobrazený na sonarovém diagramu.
    "Nastav\xED rozsah hloubky zobrazen\xFD na sonarov\xE9m diagramu.",
    // 1011: Automaticky nastaví rozsah hloubky sonarového diagramu tak, aby bylo dno vždy vidět.
    "Automaticky nastav\xED rozsah hloubky sonarov\xE9ho diagramu tak, aby bylo dno v|2|z|0|dy vid|2|e|0|t.",
    // 1012: Nastavit horní a dolní mez hloubky sonarového diagramu.
    "Nastavit horn\xED a doln\xED mez hloubky sonarov\xE9ho diagramu.",
    // 1013: Zastaví posuv sonarového diagramu, je-li zaškrtnuto.
    "Zastav\xED posuv sonarov\xE9ho diagramu, je-li za|2|s|0|krtnuto.",
    // 1014: Nastaví rychlost posuvu sonarového diagramu.
    "Nastav\xED rychlost posuvu sonarov\xE9ho diagramu.",
    // 1016: Změnit jednotky hloubky, rychlosti, vzdálenosti nebo teploty.
    "Zm|2|e|0|nit jednotky hloubky, rychlosti, vzd\xE1lenosti nebo teploty.",
    // 1017: Zapnout nebo vypnout alarmy sonaru a změnit jejich meze.
    "Zapnout nebo vypnout alarmy sonaru a zm|2|e|0|nit jejich meze.",
    // 1018: Nastaví typ sondy připojené k přístroji.
    "Nastav\xED typ sondy p|2|r|0|ipojen\xE9 k p|2|r|0|\xEDstroji.",
    // 1019: Nastavit a kalibrovat přijímač sonaru a lopatkové kolečko.
    "Nastavit a kalibrovat p|2|r|0|ij\xEDma|2|c|0| sonaru a lopatkov\xE9 kole|2|c|0|ko.",
    // 1020: Nastaví, jak často sonar vysílá pingy.
    "Nastav\xED, jak |2|c|0|asto sonar vys\xEDl\xE1 pingy.",
    // 1023: Nastavit možnosti zobrazení flasheru.
    "Nastavit mo|2|z|0|nosti zobrazen\xED flasheru.",
};
