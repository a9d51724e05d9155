#include "text/alarm_texts.h"

// Languages in order: English, French, German, Spanish, Italian, Danish,
// Swedish, Russian, Czech, Dutch, Finnish. Russian and Czech carry their
// UTF-8 form in a comment above them; the Czech letters with a caron or ring
// are marked "|2|" before and "|0|" after their base letter.

// Deep Alarm
const LocalizedText kDeepAlarmName = {{
    "Deep Alarm",
    "Alarme eau profonde",
    "Tiefwasseralarm",
    "Alarma de aguas profundas",
    "Allarme acqua profonda",
    "Alarm for dybt vand",
    "Larm f\xF6r djupt vatten",
    // Тревога: глубоко
    "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0: \xE3\xEB\xF3\xE1\xEE\xEA\xEE",
    // Alarm hluboké vody
    "Alarm hlubok\xE9 vody",
    "Alarm diep water",
    "Syv\xE4n veden h\xE4lytys",
}};

// Shallow Alarm
const LocalizedText kShallowAlarmName = {{
    "Shallow Alarm",
    "Alarme haut-fond",
    "Flachwasseralarm",
    "Alarma de aguas poco profundas",
    "Allarme acqua bassa",
    "Alarm for lavt vand",
    "Larm f\xF6r grunt vatten",
    // Тревога: мелко
    "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0: \xEC\xE5\xEB\xEA\xEE",
    // Alarm mělké vody
    "Alarm m|2|e|0|lk\xE9 vody",
    "Alarm ondiep water",
    "Matalan veden h\xE4lytys",
}};

// Less than 10 minutes remaining of sonar chart logging to the MMC card.
const LocalizedText kChartLogTenMinutesName = {{
    "Less than 10 minutes remaining of sonar chart logging to the MMC card.",
    "Moins de 10 minutes restantes d'enregistrement de l'\xE9" "cran sondeur sur la carte MMC.",
    "Weniger als 10 Minuten Sonarbildaufzeichnung auf der MMC-Karte verbleibend.",
    "Quedan menos de 10 minutos de grabaci\xF3n del gr\xE1" "fico de sonda en la tarjeta MMC.",
    "Restano meno di 10 minuti di registrazione del grafico dell'ecoscandaglio sulla scheda MMC.",
    "Mindre end 10 minutters optagelse af ekkolodssk\xE6rmen tilbage p\xE5 MMC-kortet.",
    "Mindre \xE4n 10 minuters inspelning av ekolodsbilden kvar p\xE5 MMC-kortet.",
    // Осталось менее 10 минут записи эхограммы на карту MMC.
    "|1|\xCE\xF1\xF2\xE0\xEB\xEE\xF1\xFC \xEC\xE5\xED\xE5\xE5 10 \xEC\xE8\xED\xF3\xF2 \xE7\xE0\xEF\xE8\xF1\xE8 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xFB \xED\xE0 \xEA\xE0\xF0\xF2\xF3 MMC.",
    // Na kartě MMC zbývá méně než 10 minut záznamu sonarového diagramu.
    "Na kart|2|e|0| MMC zb\xFDv\xE1 m\xE9n|2|e|0| ne|2|z|0| 10 minut z\xE1znamu sonarov\xE9ho diagramu.",
    "Minder dan 10 minuten opname van de sonarkaart over op de MMC-kaart.",
    "Alle 10 minuuttia kaikukuvan tallennusta j\xE4ljell\xE4 MMC-kortilla.",
}};

// Less than 5 minutes remaining of sonar chart logging to the MMC card.
const LocalizedText kChartLogFiveMinutesName = {{
    "Less than 5 minutes remaining of sonar chart logging to the MMC card.",
    "Moins de 5 minutes restantes d'enregistrement de l'\xE9" "cran sondeur sur la carte MMC.",
    "Weniger als 5 Minuten Sonarbildaufzeichnung auf der MMC-Karte verbleibend.",
    "Quedan menos de 5 minutos de grabaci\xF3n del gr\xE1" "fico de sonda en la tarjeta MMC.",
    "Restano meno di 5 minuti di registrazione del grafico dell'ecoscandaglio sulla scheda MMC.",
    "Mindre end 5 minutters optagelse af ekkolodssk\xE6rmen tilbage p\xE5 MMC-kortet.",
    "Mindre \xE4n 5 minuters inspelning av ekolodsbilden kvar p\xE5 MMC-kortet.",
    // Осталось менее 5 минут записи эхограммы на карту MMC.
    "|1|\xCE\xF1\xF2\xE0\xEB\xEE\xF1\xFC \xEC\xE5\xED\xE5\xE5 5 \xEC\xE8\xED\xF3\xF2 \xE7\xE0\xEF\xE8\xF1\xE8 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xFB \xED\xE0 \xEA\xE0\xF0\xF2\xF3 MMC.",
    // Na kartě MMC zbývá méně než 5 minut záznamu sonarového diagramu.
    "Na kart|2|e|0| MMC zb\xFDv\xE1 m\xE9n|2|e|0| ne|2|z|0| 5 minut z\xE1znamu sonarov\xE9ho diagramu.",
    "Minder dan 5 minuten opname van de sonarkaart over op de MMC-kaart.",
    "Alle 5 minuuttia kaikukuvan tallennusta j\xE4ljell\xE4 MMC-kortilla.",
}};

// Demo Mode
const LocalizedText kDemoModeName = {{
    "Demo Mode",
    "Mode d\xE9mo",
    "Demomodus",
    "Modo de demostraci\xF3n",
    "Modalit\xE0 demo",
    "Demotilstand",
    "Demol\xE4ge",
    // Демонстрационный режим
    "|1|\xC4\xE5\xEC\xEE\xED\xF1\xF2\xF0\xE0\xF6\xE8\xEE\xED\xED\xFB\xE9 \xF0\xE5\xE6\xE8\xEC",
    // Předváděcí režim
    "P|2|r|0|edv\xE1" "d|2|e|0|c\xED re|2|z|0|im",
    "Demomodus",
    "Esittelytila",
}};

// High Fluid Alarm
const LocalizedText kHighFluidAlarmName = {{
    "High Fluid Alarm",
    "Alarme niveau haut",
    "Alarm hoher F\xFCllstand",
    "Alarma de nivel alto",
    "Allarme livello alto",
    "Alarm for h\xF8jt niveau",
    "Larm f\xF6r h\xF6g niv\xE5",
    // Тревога: высокий уровень
    "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0: \xE2\xFB\xF1\xEE\xEA\xE8\xE9 \xF3\xF0\xEE\xE2\xE5\xED\xFC",
    // Alarm vysoké hladiny
    "Alarm vysok\xE9 hladiny",
    "Alarm hoog niveau",
    "Korkean tason h\xE4lytys",
}};

// Low Fluid Alarm
const LocalizedText kLowFluidAlarmName = {{
    "Low Fluid Alarm",
    "Alarme niveau bas",
    "Alarm niedriger F\xFCllstand",
    "Alarma de nivel bajo",
    "Allarme livello basso",
    "Alarm for lavt niveau",
    "Larm f\xF6r l\xE5g niv\xE5",
    // Тревога: низкий уровень
    "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0: \xED\xE8\xE7\xEA\xE8\xE9 \xF3\xF0\xEE\xE2\xE5\xED\xFC",
    // Alarm nízké hladiny
    "Alarm n\xEDzk\xE9 hladiny",
    "Alarm laag niveau",
    "Matalan tason h\xE4lytys",
}};

// Alarm
const LocalizedText kAlarmTitle = {{
    "Alarm",
    "Alarme",
    "Alarm",
    "Alarma",
    "Allarme",
    "Alarm",
    "Larm",
    // Тревога
    "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0",
    // Alarm
    "Alarm",
    "Alarm",
    "H\xE4lytys",
}};


// A product on the NMEA 2000 bus needs to be updated.
const LocalizedText kProductUpdateNotice = {{
    "A product on the NMEA 2000 bus needs to be updated.",
    "Un produit du bus NMEA 2000 doit \xEAtre mis \xE0 jour.",
    "Ein Produkt am NMEA 2000-Bus muss aktualisiert werden.",
    "Un producto del bus NMEA 2000 necesita actualizarse.",
    "Un prodotto sul bus NMEA 2000 deve essere aggiornato.",
    "Et produkt p\xE5 NMEA 2000-bussen skal opdateres.",
    "En produkt p\xE5 NMEA 2000-bussen beh\xF6ver uppdateras.",
    // Устройство на шине NMEA 2000 требует обновления.
    "|1|\xD3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xEE \xED\xE0 \xF8\xE8\xED\xE5 NMEA 2000 \xF2\xF0\xE5\xE1\xF3\xE5\xF2 "
    "\xEE\xE1\xED\xEE\xE2\xEB\xE5\xED\xE8\xFF.",
    // Výrobek na sběrnici NMEA 2000 je třeba aktualizovat.
    "V\xFDrobek na sb|2|e|0|rnici NMEA 2000 je t|2|r|0|eba aktualizovat.",
    "Een product op de NMEA 2000-bus moet worden bijgewerkt.",
    "NMEA 2000 -v\xE4yl\xE4n tuote on p\xE4ivitett\xE4v\xE4.",
}};
