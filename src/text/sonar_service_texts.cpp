// Latin-1 letters are written as escapes; Russian is on the Cyrillic page
// ("|1|", Windows-1251 codes); the Czech letters with a caron or ring are
// marked "|2|" before and "|0|" after their base letter. Each entry with any
// of these carries its UTF-8 form in a comment above it.

#include "text/sonar_service_texts.h"

const LocalizedText kSonarDebugTitle = {{
    "Sonar Debug",
    // Débogage sondeur
    "D\xE9" "bogage sondeur",
    "Sonar-Diagnose",
    // Depuración de la sonda
    "Depuraci\xF3n de la sonda",
    "Debug dell'ecoscandaglio",
    "Sonar-fejlfinding",
    // Sonarfelsökning
    "Sonarfels\xF6kning",
    // Отладка эхолота
    "|1|\xCE\xF2\xEB\xE0\xE4\xEA\xE0 \xFD\xF5\xEE\xEB\xEE\xF2\xE0",
    // Ladění sonaru
    "Lad|2|e|0|n\xED sonaru",
    "Sonar-debug",
    // Kaikuluotaimen vianetsintä
    "Kaikuluotaimen vianetsint\xE4",
}};

const LocalizedText kDigitalDepthCaption = {{
    "Digital Depth",
    // Prof. numérique (the whole words do not fit the page's box)
    "Prof. num\xE9rique",
    "Digitale Tiefe",
    "Profundidad digital",
    // Profondità digitale
    "Profondit\xE0 digitale",
    "Digital dybde",
    "Digitalt djup",
    // Цифровая глубина
    "|1|\xD6\xE8\xF4\xF0\xEE\xE2\xE0\xFF \xE3\xEB\xF3\xE1\xE8\xED\xE0",
    // Digitální hloubka
    "Digit\xE1ln\xED hloubka",
    "Digitale diepte",
    "Digitaalinen syvyys",
}};

const LocalizedText kFishIdCaption = {{
    "Fish ID",
    "ID poissons",
    "Fisch-ID",
    "ID de peces",
    "ID pesci",
    "Fiske-ID",
    "Fisk-ID",
    // Опозн. рыбы (the whole words do not fit the page's box)
    "|1|\xCE\xEF\xEE\xE7\xED. \xF0\xFB\xE1\xFB",
    "ID ryb",
    "Vis-ID",
    "Kalatunnistus",
}};

const LocalizedText kShowParametersCaption = {{
    "Show Parameters",
    // Afficher paramètres
    "Afficher param\xE8tres",
    "Parameter anzeigen",
    // Mostrar parámetros
    "Mostrar par\xE1metros",
    "Mostra parametri",
    "Vis parametre",
    "Visa parametrar",
    // Показать параметры
    "|1|\xCF\xEE\xEA\xE0\xE7\xE0\xF2\xFC \xEF\xE0\xF0\xE0\xEC\xE5\xF2\xF0\xFB",
    "Zobrazit parametry",
    "Parameters tonen",
    // Näytä parametrit
    "N\xE4yt\xE4 parametrit",
}};

const LocalizedText kDisableDigitalCaption = {{
    "Disable Digital",
    // Désact. numérique (the whole words do not fit the page's box)
    "D\xE9sact. num\xE9rique",
    "Digital aus",
    "Desactivar digital",
    "Disattiva digitale",
    "Deaktiver digital",
    "Inaktivera digitalt",
    // Откл. цифровой
    "|1|\xCE\xF2\xEA\xEB. \xF6\xE8\xF4\xF0\xEE\xE2\xEE\xE9",
    // Vypnout digitální
    "Vypnout digit\xE1ln\xED",
    "Digitaal uit",
    "Digitaalinen pois",
}};

const LocalizedText kShallowModeCaption = {{
    "Shallow Mode",
    "Mode hauts-fonds",
    "Flachwassermodus",
    "Modo aguas someras",
    // Modalità acque basse
    "Modalit\xE0 acque basse",
    "Lavvandstilstand",
    // Grundvattenläge
    "Grundvattenl\xE4ge",
    // Режим мелководья
    "|1|\xD0\xE5\xE6\xE8\xEC \xEC\xE5\xEB\xEA\xEE\xE2\xEE\xE4\xFC\xFF",
    // Režim mělčiny
    "Re|2|z|0|im m|2|e|0|l|2|c|0|iny",
    "Ondiepwatermodus",
    "Matalan veden tila",
}};

const LocalizedText kOverrideDiscCaption = {{
    "Override Disc",
    "Forcer discr.",
    "Diskr. erzwingen",
    "Forzar discr.",
    "Forza discr.",
    "Tving diskr.",
    "Tvinga diskr.",
    // Задать дискр.
    "|1|\xC7\xE0\xE4\xE0\xF2\xFC \xE4\xE8\xF1\xEA\xF0.",
    "Vnutit diskr.",
    "Discr. forceren",
    "Pakota erottelu",
}};

const LocalizedText kDiscriminationCaption = {{
    "Discrimination",
    "Discrimination",
    "Diskriminierung",
    // Discriminación
    "Discriminaci\xF3n",
    "Discriminazione",
    "Diskrimination",
    "Diskriminering",
    // Дискриминация
    "|1|\xC4\xE8\xF1\xEA\xF0\xE8\xEC\xE8\xED\xE0\xF6\xE8\xFF",
    "Diskriminace",
    "Discriminatie",
    "Erottelu",
}};

const LocalizedText kOverridePeriodCaption = {{
    "Override Period",
    // Forcer période
    "Forcer p\xE9riode",
    "Periode erzwingen",
    // Forzar período
    "Forzar per\xEDodo",
    "Forza periodo",
    "Tving periode",
    "Tvinga period",
    // Задать период
    "|1|\xC7\xE0\xE4\xE0\xF2\xFC \xEF\xE5\xF0\xE8\xEE\xE4",
    "Vnutit periodu",
    "Periode forceren",
    "Pakota jakso",
}};

const LocalizedText kPingPeriodCaption = {{
    "Ping Period",
    // Période d'impulsion
    "P\xE9riode d'impulsion",
    "Ping-Periode",
    // Período de ping
    "Per\xEDodo de ping",
    "Periodo ping",
    "Ping-periode",
    "Pingperiod",
    // Период импульсов
    "|1|\xCF\xE5\xF0\xE8\xEE\xE4 \xE8\xEC\xEF\xF3\xEB\xFC\xF1\xEE\xE2",
    "Perioda pingu",
    "Pingperiode",
    "Pingin jakso",
}};

const LocalizedText kOverrideCaption = {{
    "Override",
    "Forcer",
    "Erzwingen",
    "Forzar",
    "Forza",
    "Tving",
    "Tvinga",
    // Задать
    "|1|\xC7\xE0\xE4\xE0\xF2\xFC",
    "Vnutit",
    "Forceren",
    "Pakota",
}};

const LocalizedText kSonarVoltageCaption = {{
    "Voltage",
    "Tension",
    "Spannung",
    // Tensión
    "Tensi\xF3n",
    "Tensione",
    // Spænding
    "Sp\xE6nding",
    // Spänning
    "Sp\xE4nning",
    // Напряжение
    "|1|\xCD\xE0\xEF\xF0\xFF\xE6\xE5\xED\xE8\xE5",
    // Napětí
    "Nap|2|e|0|t\xED",
    "Spanning",
    // Jännite
    "J\xE4nnite",
}};

const LocalizedText kSonarTestTitle = {{
    "Sonar Test",
    "Test sondeur",
    "Sonartest",
    "Prueba de la sonda",
    "Test dell'ecoscandaglio",
    "Sonartest",
    "Sonartest",
    // Тест эхолота
    "|1|\xD2\xE5\xF1\xF2 \xFD\xF5\xEE\xEB\xEE\xF2\xE0",
    "Test sonaru",
    "Sonartest",
    "Kaikuluotaintesti",
}};

const LocalizedText kDuty200Caption = {{
    "200kHz Duty",
    "Cycle 200kHz",
    "200kHz Tastgrad",
    "Ciclo 200kHz",
    "Ciclo 200kHz",
    "200kHz pulsforhold",
    "200kHz pulskvot",
    // Скважность 200kHz
    "|1|\xD1\xEA\xE2\xE0\xE6\xED\xEE\xF1\xF2\xFC 200kHz",
    // Střída 200kHz
    "St|2|r|0|\xED" "da 200kHz",
    "200kHz werkcyclus",
    "200kHz pulssisuhde",
}};

const LocalizedText kDuty50Caption = {{
    "50kHz Duty",
    "Cycle 50kHz",
    "50kHz Tastgrad",
    "Ciclo 50kHz",
    "Ciclo 50kHz",
    "50kHz pulsforhold",
    "50kHz pulskvot",
    // Скважность 50kHz
    "|1|\xD1\xEA\xE2\xE0\xE6\xED\xEE\xF1\xF2\xFC 50kHz",
    // Střída 50kHz
    "St|2|r|0|\xED" "da 50kHz",
    "50kHz werkcyclus",
    "50kHz pulssisuhde",
}};

const LocalizedText kWaterTemperatureCaption = {{
    "Water Temperature",
    // Température eau
    "Temp\xE9rature eau",
    "Wassertemperatur",
    "Temperatura del agua",
    "Temperatura acqua",
    "Vandtemperatur",
    "Vattentemperatur",
    // Температура воды
    "|1|\xD2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xE0 \xE2\xEE\xE4\xFB",
    "Teplota vody",
    "Watertemperatuur",
    // Veden lämpötila
    "Veden l\xE4mp\xF6tila",
}};

const LocalizedText kWaterSpeedCaption = {{
    "Water Speed",
    "Vitesse surface",
    "Fahrt durchs Wasser",
    "Velocidad en el agua",
    // Velocità in acqua
    "Velocit\xE0 in acqua",
    "Fart gennem vand",
    "Fart genom vattnet",
    // Скорость по воде
    "|1|\xD1\xEA\xEE\xF0\xEE\xF1\xF2\xFC \xEF\xEE \xE2\xEE\xE4\xE5",
    // Rychlost ve vodě
    "Rychlost ve vod|2|e|0|",
    "Snelheid door water",
    "Nopeus veden suhteen",
}};

const LocalizedText kTemp2Caption = {{
    "Temp 2",
    "Temp. 2",
    "Temp. 2",
    "Temp. 2",
    "Temp. 2",
    "Temp. 2",
    "Temp. 2",
    // Темп. 2
    "|1|\xD2\xE5\xEC\xEF. 2",
    "Teplota 2",
    "Temp. 2",
    // Lämpötila 2
    "L\xE4mp\xF6tila 2",
}};

const LocalizedText kTemp12OutOfSpec = {{
    "Temp 1 & 2 out of spec",
    // Temp. 1 et 2 hors tolérance
    "Temp. 1 et 2 hors tol\xE9rance",
    // Temp. 1 und 2 außer Toleranz
    "Temp. 1 und 2 au\xDF" "er Toleranz",
    "Temp. 1 y 2 fuera de tolerancia",
    "Temp. 1 e 2 fuori tolleranza",
    "Temp. 1 og 2 uden for tolerance",
    // Temp. 1 och 2 utanför tolerans
    "Temp. 1 och 2 utanf\xF6r tolerans",
    // Темп. 1 и 2 вне допуска
    "|1|\xD2\xE5\xEC\xEF. 1 \xE8 2 \xE2\xED\xE5 \xE4\xEE\xEF\xF3\xF1\xEA\xE0",
    "Teplota 1 a 2 mimo toleranci",
    "Temp. 1 en 2 buiten tolerantie",
    // Lämpötilat 1 ja 2 toleranssin ulkopuolella
    "L\xE4mp\xF6tilat 1 ja 2 toleranssin ulkopuolella",
}};

const LocalizedText kTemp1OutOfSpec = {{
    "Temp 1 out of spec",
    // Temp. 1 hors tolérance
    "Temp. 1 hors tol\xE9rance",
    // Temp. 1 außer Toleranz
    "Temp. 1 au\xDF" "er Toleranz",
    "Temp. 1 fuera de tolerancia",
    "Temp. 1 fuori tolleranza",
    "Temp. 1 uden for tolerance",
    // Temp. 1 utanför tolerans
    "Temp. 1 utanf\xF6r tolerans",
    // Темп. 1 вне допуска
    "|1|\xD2\xE5\xEC\xEF. 1 \xE2\xED\xE5 \xE4\xEE\xEF\xF3\xF1\xEA\xE0",
    "Teplota 1 mimo toleranci",
    "Temp. 1 buiten tolerantie",
    // Lämpötila 1 toleranssin ulkopuolella
    "L\xE4mp\xF6tila 1 toleranssin ulkopuolella",
}};

const LocalizedText kTemp2OutOfSpec = {{
    "Temp 2 out of spec",
    // Temp. 2 hors tolérance
    "Temp. 2 hors tol\xE9rance",
    // Temp. 2 außer Toleranz
    "Temp. 2 au\xDF" "er Toleranz",
    "Temp. 2 fuera de tolerancia",
    "Temp. 2 fuori tolleranza",
    "Temp. 2 uden for tolerance",
    // Temp. 2 utanför tolerans
    "Temp. 2 utanf\xF6r tolerans",
    // Темп. 2 вне допуска
    "|1|\xD2\xE5\xEC\xEF. 2 \xE2\xED\xE5 \xE4\xEE\xEF\xF3\xF1\xEA\xE0",
    "Teplota 2 mimo toleranci",
    "Temp. 2 buiten tolerantie",
    // Lämpötila 2 toleranssin ulkopuolella
    "L\xE4mp\xF6tila 2 toleranssin ulkopuolella",
}};

const LocalizedText kSpeedOutOfSpec = {{
    "Speed out of spec",
    // Vitesse hors tolérance
    "Vitesse hors tol\xE9rance",
    // Fahrt außer Toleranz
    "Fahrt au\xDF" "er Toleranz",
    "Velocidad fuera de tolerancia",
    // Velocità fuori tolleranza
    "Velocit\xE0 fuori tolleranza",
    "Fart uden for tolerance",
    // Fart utanför tolerans
    "Fart utanf\xF6r tolerans",
    // Скорость вне допуска
    "|1|\xD1\xEA\xEE\xF0\xEE\xF1\xF2\xFC \xE2\xED\xE5 \xE4\xEE\xEF\xF3\xF1\xEA\xE0",
    "Rychlost mimo toleranci",
    "Snelheid buiten tolerantie",
    "Nopeus toleranssin ulkopuolella",
}};

const LocalizedText kDepthOutOfSpec = {{
    "Depth out of spec",
    // Profondeur hors tolérance
    "Profondeur hors tol\xE9rance",
    // Tiefe außer Toleranz
    "Tiefe au\xDF" "er Toleranz",
    "Profundidad fuera de tolerancia",
    // Profondità fuori tolleranza
    "Profondit\xE0 fuori tolleranza",
    "Dybde uden for tolerance",
    // Djup utanför tolerans
    "Djup utanf\xF6r tolerans",
    // Глубина вне допуска
    "|1|\xC3\xEB\xF3\xE1\xE8\xED\xE0 \xE2\xED\xE5 \xE4\xEE\xEF\xF3\xF1\xEA\xE0",
    "Hloubka mimo toleranci",
    "Diepte buiten tolerantie",
    "Syvyys toleranssin ulkopuolella",
}};

const LocalizedText kVoltageOutOfSpec = {{
    "Voltage out of spec",
    // Tension hors tolérance
    "Tension hors tol\xE9rance",
    // Spannung außer Toleranz
    "Spannung au\xDF" "er Toleranz",
    // Tensión fuera de tolerancia
    "Tensi\xF3n fuera de tolerancia",
    "Tensione fuori tolleranza",
    // Spænding uden for tolerance
    "Sp\xE6nding uden for tolerance",
    // Spänning utanför tolerans
    "Sp\xE4nning utanf\xF6r tolerans",
    // Напряжение вне допуска
    "|1|\xCD\xE0\xEF\xF0\xFF\xE6\xE5\xED\xE8\xE5 \xE2\xED\xE5 \xE4\xEE\xEF\xF3\xF1\xEA\xE0",
    // Napětí mimo toleranci
    "Nap|2|e|0|t\xED mimo toleranci",
    "Spanning buiten tolerantie",
    // Jännite toleranssin ulkopuolella
    "J\xE4nnite toleranssin ulkopuolella",
}};

const LocalizedText kCalibrateFirstPointFirst = {{
    "Must calibrate from first digital screen first",
    // Étalonner d'abord sur le premier écran numérique
    "\xC9talonner d'abord sur le premier \xE9" "cran num\xE9rique",
    "Zuerst auf dem ersten Digitalbildschirm kalibrieren",
    "Calibre primero en la primera pantalla digital",
    "Calibrare prima sulla prima schermata digitale",
    // Kalibrér først på den første digitale skærm
    "Kalibr\xE9r f\xF8rst p\xE5 den f\xF8rste digitale sk\xE6rm",
    // Kalibrera först på den första digitala skärmen
    "Kalibrera f\xF6rst p\xE5 den f\xF6rsta digitala sk\xE4rmen",
    // Сначала калибровка на первом цифровом экране
    "|1|\xD1\xED\xE0\xF7\xE0\xEB\xE0 \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE0 \xED\xE0 \xEF\xE5\xF0\xE2\xEE\xEC \xF6\xE8\xF4\xF0\xEE\xE2\xEE\xEC \xFD\xEA\xF0\xE0\xED\xE5",
    // Nejprve kalibrujte na první digitální obrazovce
    "Nejprve kalibrujte na prvn\xED digit\xE1ln\xED obrazovce",
    "Eerst kalibreren op het eerste digitale scherm",
    // Kalibroi ensin ensimmäisessä digitaalinäytössä
    "Kalibroi ensin ensimm\xE4isess\xE4 digitaalin\xE4yt\xF6ss\xE4",
}};

const LocalizedText kAnalogTempCalibrated = {{
    "Analog Temp Calibrated",
    // Temp. analogique étalonnée
    "Temp. analogique \xE9talonn\xE9" "e",
    "Analoge Temp. kalibriert",
    // Temp. analógica calibrada
    "Temp. anal\xF3gica calibrada",
    "Temp. analogica calibrata",
    "Analog temp. kalibreret",
    "Analog temp. kalibrerad",
    // Аналоговая темп. откалибрована
    "|1|\xC0\xED\xE0\xEB\xEE\xE3\xEE\xE2\xE0\xFF \xF2\xE5\xEC\xEF. \xEE\xF2\xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xE0\xED\xE0",
    // Analogová teplota kalibrována
    "Analogov\xE1 teplota kalibrov\xE1na",
    "Analoge temp. gekalibreerd",
    // Analoginen lämpötila kalibroitu
    "Analoginen l\xE4mp\xF6tila kalibroitu",
}};

const LocalizedText kDepthValueLabel = {{
    " Depth",
    " Profondeur",
    " Tiefe",
    " Profundidad",
    //  Profondità
    " Profondit\xE0",
    " Dybde",
    " Djup",
    //  Глубина
    "|1| \xC3\xEB\xF3\xE1\xE8\xED\xE0",
    " Hloubka",
    " Diepte",
    " Syvyys",
}};

const LocalizedText kSpeedValueLabel = {{
    " Speed",
    " Vitesse",
    " Fahrt",
    " Velocidad",
    //  Velocità
    " Velocit\xE0",
    " Fart",
    " Fart",
    //  Скорость
    "|1| \xD1\xEA\xEE\xF0\xEE\xF1\xF2\xFC",
    " Rychlost",
    " Snelheid",
    " Nopeus",
}};

const LocalizedText kVoltageValueLabel = {{
    " Voltage",
    " Tension",
    " Spannung",
    //  Tensión
    " Tensi\xF3n",
    " Tensione",
    //  Spænding
    " Sp\xE6nding",
    //  Spänning
    " Sp\xE4nning",
    //  Напряжение
    "|1| \xCD\xE0\xEF\xF0\xFF\xE6\xE5\xED\xE8\xE5",
    //  Napětí
    " Nap|2|e|0|t\xED",
    " Spanning",
    //  Jännite
    " J\xE4nnite",
}};

const LocalizedText kTemp1ValueLabel = {{
    " Temp1",
    " Temp1",
    " Temp1",
    " Temp1",
    " Temp1",
    " Temp1",
    " Temp1",
    //  Темп1
    "|1| \xD2\xE5\xEC\xEF" "1",
    " Tepl1",
    " Temp1",
    //  Lämpö1
    " L\xE4mp\xF6" "1",
}};

const LocalizedText kTemp2ValueLabel = {{
    " Temp2",
    " Temp2",
    " Temp2",
    " Temp2",
    " Temp2",
    " Temp2",
    " Temp2",
    //  Темп2
    "|1| \xD2\xE5\xEC\xEF" "2",
    " Tepl2",
    " Temp2",
    //  Lämpö2
    " L\xE4mp\xF6" "2",
}};

const LocalizedText kTempValueLabel = {{
    " Temp",
    " Temp",
    " Temp",
    " Temp",
    " Temp",
    " Temp",
    " Temp",
    //  Темп
    "|1| \xD2\xE5\xEC\xEF",
    " Tepl",
    " Temp",
    //  Lämpö
    " L\xE4mp\xF6",
}};
