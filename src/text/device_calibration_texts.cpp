// The Device Calibration page's texts. Latin-1 letters are written as
// escapes; in Czech the letters with a caron or ring are marked "|2|" before
// and "|0|" after their base letter; Russian is in font page 1 ("|1|"). Each
// entry's UTF-8 form is in the comment above it where it has escapes. The
// instructions name the buttons by their captions in the same language;
// the English error message keeps the unit's own spelling.

#include "text/device_calibration_texts.h"

// fr: Étalonnage de l'appareil; de: Gerätekalibrierung; es: Calibración del dispositivo; ru: Калибровка устройства; cs: Kalibrace zařízení
const LocalizedText kDeviceCalibrationTitle{{
    "Device Calibration",
    "\xC9talonnage de l'appareil",
    "Ger\xE4tekalibrierung",
    "Calibraci\xF3n del dispositivo",
    "Taratura dispositivo",
    "Kalibrering af enhed",
    "Kalibrering av enhet",
    "|1|\xCA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE0 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0",
    "Kalibrace za|2|r|0|\xEDzen\xED",
    "Apparaatkalibratie",
    "Laitteen kalibrointi",
}};

// de: Füllstand; sv: Nivå; ru: Уровень
const LocalizedText kFluidLevelText{{
    "Fluid Level",
    "Niveau",
    "F\xFCllstand",
    "Nivel",
    "Livello",
    "Niveau",
    "Niv\xE5",
    "|1|\xD3\xF0\xEE\xE2\xE5\xED\xFC",
    "Hladina",
    "Niveau",
    "Taso",
}};

// es: N.º ptos; ru: Точек; cs: Počet b.; fi: Pisteitä
const LocalizedText kNumPointsText{{
    "Num Pts",
    "Nb pts",
    "Anz. Pkt.",
    "N\xFAm. ptos",
    "N. punti",
    "Ant. pkt.",
    "Ant. pkt",
    "|1|\xD2\xEE\xF7\xE5\xEA",
    "Po|2|c|0|et b.",
    "Aant. ptn",
    "Pisteit\xE4",
}};

// fr: Lancer l'étalonnage; es: Iniciar calibración; ru: Начать калибровку
const LocalizedText kStartCalibrationText{{
    "Start Calibration",
    "Lancer l'\xE9talonnage",
    "Kalibrierung starten",
    "Iniciar calibraci\xF3n",
    "Avvia taratura",
    "Start kalibrering",
    "Starta kalibrering",
    "|1|\xCD\xE0\xF7\xE0\xF2\xFC \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xF3",
    "Spustit kalibraci",
    "Kalibratie starten",
    "Aloita kalibrointi",
}};

// fr: Étalonnage des flaps; es: Calibración de flaps; ru: Калибровка транцевых плит; cs: Kalibrace trimovacích klapek
const LocalizedText kTrimCalibrationText{{
    "Trim Calibration",
    "\xC9talonnage des flaps",
    "Trimmklappen-Kalibrierung",
    "Calibraci\xF3n de flaps",
    "Taratura flap",
    "Kalibrering af trimklapper",
    "Kalibrering av trimplan",
    "|1|\xCA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE0 \xF2\xF0\xE0\xED\xF6\xE5\xE2\xFB\xF5 \xEF\xEB\xE8\xF2",
    "Kalibrace trimovac\xED" "ch klapek",
    "Kalibratie trimvlakken",
    "Trimmilevyjen kalibrointi",
}};

// es: Aquí van las instrucciones...; sv: Instruktionerna visas här...; ru: Здесь будут инструкции...; fi: Ohjeet tulevat tähän...
const LocalizedText kInstructionsPlaceholder{{
    "Instructions go here...",
    "Les instructions s'affichent ici...",
    "Hier stehen die Anweisungen...",
    "Aqu\xED van las instrucciones...",
    "Qui le istruzioni...",
    "Vejledningen vises her...",
    "Instruktionerna visas h\xE4r...",
    "|1|\xC7\xE4\xE5\xF1\xFC \xE1\xF3\xE4\xF3\xF2 \xE8\xED\xF1\xF2\xF0\xF3\xEA\xF6\xE8\xE8...",
    "Zde budou pokyny...",
    "Hier komen de instructies...",
    "Ohjeet tulevat t\xE4h\xE4n...",
}};

// fr: Instructions d'étalonnage; es: Instrucciones de calibración; ru: Инструкции по калибровке
const LocalizedText kCalibrationInstructionsText{{
    "Calibration Instructions",
    "Instructions d'\xE9talonnage",
    "Kalibrieranleitung",
    "Instrucciones de calibraci\xF3n",
    "Istruzioni di taratura",
    "Kalibreringsvejledning",
    "Kalibreringsinstruktioner",
    "|1|\xC8\xED\xF1\xF2\xF0\xF3\xEA\xF6\xE8\xE8 \xEF\xEE \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE5",
    "Pokyny ke kalibraci",
    "Kalibratie-instructies",
    "Kalibrointiohjeet",
}};

// fr: Étalonnage du niveau; de: Füllstandskalibrierung; es: Calibración de nivel; sv: Kalibrering av nivå; ru: Калибровка уровня
const LocalizedText kFluidLevelCalibrationText{{
    "Fluid Level Calibration",
    "\xC9talonnage du niveau",
    "F\xFCllstandskalibrierung",
    "Calibraci\xF3n de nivel",
    "Taratura livello",
    "Kalibrering af niveau",
    "Kalibrering av niv\xE5",
    "|1|\xCA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE0 \xF3\xF0\xEE\xE2\xED\xFF",
    "Kalibrace hladiny",
    "Niveaukalibratie",
    "Tason kalibrointi",
}};

// fr: Étapes d'étalonnage du capteur de niveau :  1) Choisir le nombre de points d'étalonnage.  2) Choisir le niveau à étalonner.  3) Remplir le réservoir jusqu'à ce niveau.  4) Appuyer sur Calibrer.  5) Répéter pour chaque niveau.; de: Kalibrierschritte für den Füllstandsgeber:  1) Anzahl der Kalibrierpunkte wählen.  2) Zu kalibrierenden Füllstand wählen.  3) Tank bis zum gewählten Füllstand füllen.  4) Kalibrieren drücken.  5) Für jeden Füllstand wiederholen.; es: Pasos de calibración del sensor de nivel:  1) Elija el número de puntos de calibración.  2) Elija el nivel del depósito a calibrar.  3) Llene el depósito hasta ese nivel.  4) Pulse Calibrar.  5) Repita para cada nivel.; da: Kalibreringstrin for niveaumåler:  1) Vælg antal kalibreringspunkter.  2) Vælg det tankniveau, der skal kalibreres.  3) Fyld tanken til det valgte niveau.  4) Tryk på Kalibrér.  5) Gentag for hvert tankniveau.; sv: Kalibreringssteg för nivågivare:  1) Välj antal kalibreringspunkter.  2) Välj den tanknivå som ska kalibreras.  3) Fyll tanken till vald nivå.  4) Tryck på Kalibrera.  5) Upprepa för varje tanknivå.; ru: Порядок калибровки датчика уровня:  1) Выберите число точек калибровки.  2) Выберите уровень бака для калибровки.  3) Заполните бак до выбранного уровня.  4) Нажмите кнопку Калибровка.  5) Повторите для каждого уровня.; cs: Postup kalibrace snímače hladiny:  1) Zvolte počet kalibračních bodů.  2) Zvolte hladinu nádrže ke kalibraci.  3) Naplňte nádrž na zvolenou hladinu.  4) Stiskněte Kalibrovat.  5) Opakujte pro každou hladinu.; fi: Pinnankorkeusanturin kalibrointi:  1) Valitse kalibrointipisteiden määrä.  2) Valitse kalibroitava säiliön taso.  3) Täytä säiliö valittuun tasoon.  4) Paina Kalibroi.  5) Toista jokaiselle tasolle.
const LocalizedText kFluidCalibrationSteps{{
    "Calibration Steps for Fluid Level Device:\n 1) Select number of calibration points to take.\n 2) Select tank level to calibrate. \n 3) Fill tank to selected tank level. \n 4) Press Calibrate. \n 5) Repeat for each tank level.",
    "\xC9tapes d'\xE9talonnage du capteur de niveau :\n 1) Choisir le nombre de points d'\xE9talonnage.\n 2) Choisir le niveau \xE0 \xE9talonner.\n 3) Remplir le r\xE9servoir jusqu'\xE0 ce niveau.\n 4) Appuyer sur Calibrer.\n 5) R\xE9p\xE9ter pour chaque niveau.",
    "Kalibrierschritte f\xFCr den F\xFCllstandsgeber:\n 1) Anzahl der Kalibrierpunkte w\xE4hlen.\n 2) Zu kalibrierenden F\xFCllstand w\xE4hlen.\n 3) Tank bis zum gew\xE4hlten F\xFCllstand f\xFCllen.\n 4) Kalibrieren dr\xFC" "cken.\n 5) F\xFCr jeden F\xFCllstand wiederholen.",
    "Pasos de calibraci\xF3n del sensor de nivel:\n 1) Elija el n\xFAmero de puntos de calibraci\xF3n.\n 2) Elija el nivel del dep\xF3sito a calibrar.\n 3) Llene el dep\xF3sito hasta ese nivel.\n 4) Pulse Calibrar.\n 5) Repita para cada nivel.",
    "Fasi di taratura del sensore di livello:\n 1) Scegliere il numero di punti di taratura.\n 2) Scegliere il livello da tarare.\n 3) Riempire il serbatoio fino a quel livello.\n 4) Premere Calibra.\n 5) Ripetere per ogni livello.",
    "Kalibreringstrin for niveaum\xE5ler:\n 1) V\xE6lg antal kalibreringspunkter.\n 2) V\xE6lg det tankniveau, der skal kalibreres.\n 3) Fyld tanken til det valgte niveau.\n 4) Tryk p\xE5 Kalibr\xE9r.\n 5) Gentag for hvert tankniveau.",
    "Kalibreringssteg f\xF6r niv\xE5givare:\n 1) V\xE4lj antal kalibreringspunkter.\n 2) V\xE4lj den tankniv\xE5 som ska kalibreras.\n 3) Fyll tanken till vald niv\xE5.\n 4) Tryck p\xE5 Kalibrera.\n 5) Upprepa f\xF6r varje tankniv\xE5.",
    "|1|\xCF\xEE\xF0\xFF\xE4\xEE\xEA \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE8 \xE4\xE0\xF2\xF7\xE8\xEA\xE0 \xF3\xF0\xEE\xE2\xED\xFF:\n 1) \xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5 \xF7\xE8\xF1\xEB\xEE \xF2\xEE\xF7\xE5\xEA \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE8.\n 2) \xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5 \xF3\xF0\xEE\xE2\xE5\xED\xFC \xE1\xE0\xEA\xE0 \xE4\xEB\xFF \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE8.\n 3) \xC7\xE0\xEF\xEE\xEB\xED\xE8\xF2\xE5 \xE1\xE0\xEA \xE4\xEE \xE2\xFB\xE1\xF0\xE0\xED\xED\xEE\xE3\xEE \xF3\xF0\xEE\xE2\xED\xFF.\n 4) \xCD\xE0\xE6\xEC\xE8\xF2\xE5 \xEA\xED\xEE\xEF\xEA\xF3 \xCA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE0.\n 5) \xCF\xEE\xE2\xF2\xEE\xF0\xE8\xF2\xE5 \xE4\xEB\xFF \xEA\xE0\xE6\xE4\xEE\xE3\xEE \xF3\xF0\xEE\xE2\xED\xFF.",
    "Postup kalibrace sn\xEDma|2|c|0|e hladiny:\n 1) Zvolte po|2|c|0|et kalibra|2|c|0|n\xED" "ch bod|2|u|0|.\n 2) Zvolte hladinu n\xE1" "dr|2|z|0|e ke kalibraci.\n 3) Napl|2|n|0|te n\xE1" "dr|2|z|0| na zvolenou hladinu.\n 4) Stiskn|2|e|0|te Kalibrovat.\n 5) Opakujte pro ka|2|z|0|dou hladinu.",
    "Kalibratiestappen voor niveausensor:\n 1) Kies het aantal kalibratiepunten.\n 2) Kies het te kalibreren tankniveau.\n 3) Vul de tank tot het gekozen niveau.\n 4) Druk op Kalibreren.\n 5) Herhaal voor elk tankniveau.",
    "Pinnankorkeusanturin kalibrointi:\n 1) Valitse kalibrointipisteiden m\xE4\xE4r\xE4.\n 2) Valitse kalibroitava s\xE4ili\xF6n taso.\n 3) T\xE4yt\xE4 s\xE4ili\xF6 valittuun tasoon.\n 4) Paina Kalibroi.\n 5) Toista jokaiselle tasolle.",
}};

// fr: Étapes d'étalonnage du capteur de flaps :   1) Appuyer sur Lancer l'étalonnage.   2) Relever complètement les flaps.   3) Vérifier que les flaps sont tout en haut.   4) Appuyer sur OK pour lancer l'étalonnage.   5) Abaisser complètement les flaps.   6) Attendre la fin de l'étalonnage.; de: Kalibrierschritte für den Trimmklappengeber:   1) Kalibrierung starten drücken.   2) Trimmklappen ganz hochfahren.   3) Prüfen, dass die Trimmklappen ganz oben sind.   4) OK drücken, um die Kalibrierung zu beginnen.   5) Trimmklappen ganz herunterfahren.   6) Warten, bis das Gerät fertig kalibriert ist.; es: Pasos de calibración del sensor de flaps:   1) Pulse Iniciar calibración.   2) Suba los flaps del todo.   3) Compruebe que los flaps están arriba del todo.   4) Pulse OK para iniciar la calibración.   5) Baje los flaps del todo.   6) Espere a que el equipo termine la calibración.; da: Kalibreringstrin for trimklapgiver:   1) Tryk på Start kalibrering.   2) Hæv trimklapperne helt op.   3) Kontroller, at trimklapperne er helt oppe.   4) Tryk på OK for at starte kalibreringen.   5) Sænk trimklapperne helt ned.   6) Vent, til enheden er færdig med at kalibrere.; sv: Kalibreringssteg för trimplansgivare:   1) Tryck på Starta kalibrering.   2) Höj trimplanen helt.   3) Kontrollera att trimplanen är helt uppe.   4) Tryck på OK för att starta kalibreringen.   5) Sänk trimplanen helt.   6) Vänta tills enheten har kalibrerat klart.; ru: Порядок калибровки датчика транцевых плит:   1) Нажмите Начать калибровку.   2) Поднимите плиты до упора.   3) Убедитесь, что плиты подняты полностью.   4) Нажмите OK, чтобы начать калибровку.   5) Опустите плиты до упора.   6) Дождитесь окончания калибровки.; cs: Postup kalibrace snímače trimovacích klapek:   1) Stiskněte Spustit kalibraci.   2) Zvedněte klapky úplně nahoru.   3) Ověřte, že jsou klapky zcela nahoře.   4) Stiskněte OK pro zahájení kalibrace.   5) Spusťte klapky úplně dolů.   6) Počkejte, až zařízení kalibraci dokončí.; fi: Trimmilevyanturin kalibrointi:   1) Paina Aloita kalibrointi.   2) Nosta trimmilevyt täysin ylös.   3) Varmista, että trimmilevyt ovat ylhäällä.   4) Aloita kalibrointi painamalla OK.   5) Laske trimmilevyt täysin alas.   6) Odota, että laite lopettaa kalibroinnin.
const LocalizedText kTrimCalibrationSteps{{
    "Calibration Steps for Trim Tab Device:\n  1) Press Start Calibration.\n  2) Raise trim tabs to full up position.\n  3) Verify trim tabs are all the way up.\n  4) Press OKAY to start calibration process.\n  5) Lower trim tabs to full down.\n  6) Wait for device to finish calibration.",
    "\xC9tapes d'\xE9talonnage du capteur de flaps :\n  1) Appuyer sur Lancer l'\xE9talonnage.\n  2) Relever compl\xE8tement les flaps.\n  3) V\xE9rifier que les flaps sont tout en haut.\n  4) Appuyer sur OK pour lancer l'\xE9talonnage.\n  5) Abaisser compl\xE8tement les flaps.\n  6) Attendre la fin de l'\xE9talonnage.",
    "Kalibrierschritte f\xFCr den Trimmklappengeber:\n  1) Kalibrierung starten dr\xFC" "cken.\n  2) Trimmklappen ganz hochfahren.\n  3) Pr\xFC" "fen, dass die Trimmklappen ganz oben sind.\n  4) OK dr\xFC" "cken, um die Kalibrierung zu beginnen.\n  5) Trimmklappen ganz herunterfahren.\n  6) Warten, bis das Ger\xE4t fertig kalibriert ist.",
    "Pasos de calibraci\xF3n del sensor de flaps:\n  1) Pulse Iniciar calibraci\xF3n.\n  2) Suba los flaps del todo.\n  3) Compruebe que los flaps est\xE1n arriba del todo.\n  4) Pulse OK para iniciar la calibraci\xF3n.\n  5) Baje los flaps del todo.\n  6) Espere a que el equipo termine la calibraci\xF3n.",
    "Fasi di taratura del sensore flap:\n  1) Premere Avvia taratura.\n  2) Alzare completamente i flap.\n  3) Verificare che i flap siano tutti alzati.\n  4) Premere OK per avviare la taratura.\n  5) Abbassare completamente i flap.\n  6) Attendere la fine della taratura.",
    "Kalibreringstrin for trimklapgiver:\n  1) Tryk p\xE5 Start kalibrering.\n  2) H\xE6v trimklapperne helt op.\n  3) Kontroller, at trimklapperne er helt oppe.\n  4) Tryk p\xE5 OK for at starte kalibreringen.\n  5) S\xE6nk trimklapperne helt ned.\n  6) Vent, til enheden er f\xE6rdig med at kalibrere.",
    "Kalibreringssteg f\xF6r trimplansgivare:\n  1) Tryck p\xE5 Starta kalibrering.\n  2) H\xF6j trimplanen helt.\n  3) Kontrollera att trimplanen \xE4r helt uppe.\n  4) Tryck p\xE5 OK f\xF6r att starta kalibreringen.\n  5) S\xE4nk trimplanen helt.\n  6) V\xE4nta tills enheten har kalibrerat klart.",
    "|1|\xCF\xEE\xF0\xFF\xE4\xEE\xEA \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE8 \xE4\xE0\xF2\xF7\xE8\xEA\xE0 \xF2\xF0\xE0\xED\xF6\xE5\xE2\xFB\xF5 \xEF\xEB\xE8\xF2:\n  1) \xCD\xE0\xE6\xEC\xE8\xF2\xE5 \xCD\xE0\xF7\xE0\xF2\xFC \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xF3.\n  2) \xCF\xEE\xE4\xED\xE8\xEC\xE8\xF2\xE5 \xEF\xEB\xE8\xF2\xFB \xE4\xEE \xF3\xEF\xEE\xF0\xE0.\n  3) \xD3\xE1\xE5\xE4\xE8\xF2\xE5\xF1\xFC, \xF7\xF2\xEE \xEF\xEB\xE8\xF2\xFB \xEF\xEE\xE4\xED\xFF\xF2\xFB \xEF\xEE\xEB\xED\xEE\xF1\xF2\xFC\xFE.\n  4) \xCD\xE0\xE6\xEC\xE8\xF2\xE5 OK, \xF7\xF2\xEE\xE1\xFB \xED\xE0\xF7\xE0\xF2\xFC \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xF3.\n  5) \xCE\xEF\xF3\xF1\xF2\xE8\xF2\xE5 \xEF\xEB\xE8\xF2\xFB \xE4\xEE \xF3\xEF\xEE\xF0\xE0.\n  6) \xC4\xEE\xE6\xE4\xE8\xF2\xE5\xF1\xFC \xEE\xEA\xEE\xED\xF7\xE0\xED\xE8\xFF \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE8.",
    "Postup kalibrace sn\xEDma|2|c|0|e trimovac\xED" "ch klapek:\n  1) Stiskn|2|e|0|te Spustit kalibraci.\n  2) Zvedn|2|e|0|te klapky \xFApln|2|e|0| nahoru.\n  3) Ov|2|e|0||2|r|0|te, |2|z|0|e jsou klapky zcela naho|2|r|0|e.\n  4) Stiskn|2|e|0|te OK pro zah\xE1jen\xED kalibrace.\n  5) Spus|2|t|0|te klapky \xFApln|2|e|0| dol|2|u|0|.\n  6) Po|2|c|0|kejte, a|2|z|0| za|2|r|0|\xEDzen\xED kalibraci dokon|2|c|0|\xED.",
    "Kalibratiestappen voor trimvlaksensor:\n  1) Druk op Kalibratie starten.\n  2) Zet de trimvlakken helemaal omhoog.\n  3) Controleer of de trimvlakken helemaal boven zijn.\n  4) Druk op OK om de kalibratie te starten.\n  5) Zet de trimvlakken helemaal omlaag.\n  6) Wacht tot het apparaat klaar is met kalibreren.",
    "Trimmilevyanturin kalibrointi:\n  1) Paina Aloita kalibrointi.\n  2) Nosta trimmilevyt t\xE4ysin yl\xF6s.\n  3) Varmista, ett\xE4 trimmilevyt ovat ylh\xE4\xE4ll\xE4.\n  4) Aloita kalibrointi painamalla OK.\n  5) Laske trimmilevyt t\xE4ysin alas.\n  6) Odota, ett\xE4 laite lopettaa kalibroinnin.",
}};

// es: Nivel vacío; ru: Пустой; cs: Prázdná; fi: Tyhjä
const LocalizedText kEmptyLevelText{{
    "Empty Level",
    "Niveau vide",
    "Leer",
    "Nivel vac\xEDo",
    "Livello vuoto",
    "Tom",
    "Tom",
    "|1|\xCF\xF3\xF1\xF2\xEE\xE9",
    "Pr\xE1zdn\xE1",
    "Leeg",
    "Tyhj\xE4",
}};

// ru: 1/4 бака; cs: 1/4 nádrže; fi: 1/4 täynnä
const LocalizedText kQuarterLevelText{{
    "1 Qtr Level",
    "Niveau 1/4",
    "1/4 voll",
    "Nivel 1/4",
    "Livello 1/4",
    "1/4 fuld",
    "1/4 full",
    "|1|1/4 \xE1\xE0\xEA\xE0",
    "1/4 n\xE1" "dr|2|z|0|e",
    "1/4 vol",
    "1/4 t\xE4ynn\xE4",
}};

// ru: 1/2 бака; cs: 1/2 nádrže
const LocalizedText kHalfLevelText{{
    "Half Level",
    "Niveau 1/2",
    "Halb voll",
    "Nivel 1/2",
    "Livello 1/2",
    "Halv fuld",
    "Halvfull",
    "|1|1/2 \xE1\xE0\xEA\xE0",
    "1/2 n\xE1" "dr|2|z|0|e",
    "Half vol",
    "Puolillaan",
}};

// ru: 3/4 бака; cs: 3/4 nádrže; fi: 3/4 täynnä
const LocalizedText kThreeQuarterLevelText{{
    "3 Qtr Level",
    "Niveau 3/4",
    "3/4 voll",
    "Nivel 3/4",
    "Livello 3/4",
    "3/4 fuld",
    "3/4 full",
    "|1|3/4 \xE1\xE0\xEA\xE0",
    "3/4 n\xE1" "dr|2|z|0|e",
    "3/4 vol",
    "3/4 t\xE4ynn\xE4",
}};

// ru: Полный; cs: Plná; fi: Täynnä
const LocalizedText kFullLevelText{{
    "Full Level",
    "Niveau plein",
    "Voll",
    "Nivel lleno",
    "Livello pieno",
    "Fuld",
    "Full",
    "|1|\xCF\xEE\xEB\xED\xFB\xE9",
    "Pln\xE1",
    "Vol",
    "T\xE4ynn\xE4",
}};

// fr: Étalonnage terminé; es: Calibración hecha; da: Kalibrering udført; ru: Калибровка выполнена
const LocalizedText kCalibrationDoneTitle{{
    "Calibration Done",
    "\xC9talonnage termin\xE9",
    "Kalibrierung fertig",
    "Calibraci\xF3n hecha",
    "Taratura eseguita",
    "Kalibrering udf\xF8rt",
    "Kalibrering klar",
    "|1|\xCA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE0 \xE2\xFB\xEF\xEE\xEB\xED\xE5\xED\xE0",
    "Kalibrace hotova",
    "Kalibratie gereed",
    "Kalibrointi tehty",
}};

// fr: Étalonnage effectué; es: Calibración completada; da: Kalibrering fuldført; sv: Kalibrering slutförd; ru: Калибровка завершена; cs: Kalibrace dokončena
const LocalizedText kCalibrationCompletedText{{
    "Calibration Completed",
    "\xC9talonnage effectu\xE9",
    "Kalibrierung abgeschlossen",
    "Calibraci\xF3n completada",
    "Taratura completata",
    "Kalibrering fuldf\xF8rt",
    "Kalibrering slutf\xF6rd",
    "|1|\xCA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE0 \xE7\xE0\xE2\xE5\xF0\xF8\xE5\xED\xE0",
    "Kalibrace dokon|2|c|0|ena",
    "Kalibratie voltooid",
    "Kalibrointi valmis",
}};

// fr: Erreur d'étalonnage; es: Error de calibración; ru: Ошибка калибровки
const LocalizedText kCalibrationErrorTitle{{
    "Calibration Error",
    "Erreur d'\xE9talonnage",
    "Kalibrierfehler",
    "Error de calibraci\xF3n",
    "Errore di taratura",
    "Kalibreringsfejl",
    "Kalibreringsfel",
    "|1|\xCE\xF8\xE8\xE1\xEA\xE0 \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE8",
    "Chyba kalibrace",
    "Kalibratiefout",
    "Kalibrointivirhe",
}};

// fr: Une erreur s'est produite pendant l'étalonnage de l'appareil.; de: Beim Kalibrieren des Geräts ist ein Fehler aufgetreten.; it: Si è verificato un errore durante la taratura del dispositivo.; sv: Ett fel uppstod när enheten skulle kalibreras.; ru: При калибровке устройства произошла ошибка.; cs: Při kalibraci zařízení došlo k chybě.
const LocalizedText kCalibrationErrorText{{
    "An error ocurred while trying to calibrate the device.",
    "Une erreur s'est produite pendant l'\xE9talonnage de l'appareil.",
    "Beim Kalibrieren des Ger\xE4ts ist ein Fehler aufgetreten.",
    "Se produjo un error al intentar calibrar el dispositivo.",
    "Si \xE8 verificato un errore durante la taratura del dispositivo.",
    "Der opstod en fejl under kalibrering af enheden.",
    "Ett fel uppstod n\xE4r enheten skulle kalibreras.",
    "|1|\xCF\xF0\xE8 \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE5 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0 \xEF\xF0\xEE\xE8\xE7\xEE\xF8\xEB\xE0 \xEE\xF8\xE8\xE1\xEA\xE0.",
    "P|2|r|0|i kalibraci za|2|r|0|\xEDzen\xED do|2|s|0|lo k chyb|2|e|0|.",
    "Er is een fout opgetreden bij het kalibreren van het apparaat.",
    "Laitteen kalibroinnissa tapahtui virhe.",
}};

// fr: Relevez complètement les flaps.; da: Hæv trimklapperne helt op.; sv: Höj trimplanen helt.; ru: Поднимите транцевые плиты до упора.; cs: Zvedněte trimovací klapky úplně nahoru.; fi: Nosta trimmilevyt täysin ylös.
const LocalizedText kRaiseTrimTabsText{{
    "Please fully raise trim tabs.",
    "Relevez compl\xE8tement les flaps.",
    "Bitte Trimmklappen ganz hochfahren.",
    "Suba los flaps del todo.",
    "Alzare completamente i flap.",
    "H\xE6v trimklapperne helt op.",
    "H\xF6j trimplanen helt.",
    "|1|\xCF\xEE\xE4\xED\xE8\xEC\xE8\xF2\xE5 \xF2\xF0\xE0\xED\xF6\xE5\xE2\xFB\xE5 \xEF\xEB\xE8\xF2\xFB \xE4\xEE \xF3\xEF\xEE\xF0\xE0.",
    "Zvedn|2|e|0|te trimovac\xED klapky \xFApln|2|e|0| nahoru.",
    "Zet de trimvlakken helemaal omhoog.",
    "Nosta trimmilevyt t\xE4ysin yl\xF6s.",
}};

// fr: Début de l'étalonnage; es: Inicio de calibración; ru: Начало калибровки; cs: Zahájení kalibrace
const LocalizedText kCalibrationStartTitle{{
    "Calibration Start",
    "D\xE9" "but de l'\xE9talonnage",
    "Kalibrierstart",
    "Inicio de calibraci\xF3n",
    "Avvio taratura",
    "Kalibreringsstart",
    "Kalibreringsstart",
    "|1|\xCD\xE0\xF7\xE0\xEB\xEE \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE8",
    "Zah\xE1jen\xED kalibrace",
    "Start kalibratie",
    "Kalibroinnin aloitus",
}};

// fr: Abaissez complètement les flaps.; da: Sænk trimklapperne helt ned.; sv: Sänk trimplanen helt.; ru: Опустите транцевые плиты до упора.; cs: Spusťte trimovací klapky úplně dolů.; fi: Laske trimmilevyt täysin alas.
const LocalizedText kLowerTrimTabsText{{
    "Please fully lower trim tabs.",
    "Abaissez compl\xE8tement les flaps.",
    "Bitte Trimmklappen ganz herunterfahren.",
    "Baje los flaps del todo.",
    "Abbassare completamente i flap.",
    "S\xE6nk trimklapperne helt ned.",
    "S\xE4nk trimplanen helt.",
    "|1|\xCE\xEF\xF3\xF1\xF2\xE8\xF2\xE5 \xF2\xF0\xE0\xED\xF6\xE5\xE2\xFB\xE5 \xEF\xEB\xE8\xF2\xFB \xE4\xEE \xF3\xEF\xEE\xF0\xE0.",
    "Spus|2|t|0|te trimovac\xED klapky \xFApln|2|e|0| dol|2|u|0|.",
    "Zet de trimvlakken helemaal omlaag.",
    "Laske trimmilevyt t\xE4ysin alas.",
}};

// fr: Étalonnage en cours; de: Kalibrierung läuft; ru: Идет калибровка; cs: Probíhá kalibrace
const LocalizedText kCalibratingTitle{{
    "Calibrating",
    "\xC9talonnage en cours",
    "Kalibrierung l\xE4uft",
    "Calibrando",
    "Taratura in corso",
    "Kalibrerer",
    "Kalibrerar",
    "|1|\xC8\xE4\xE5\xF2 \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE0",
    "Prob\xEDh\xE1 kalibrace",
    "Bezig met kalibreren",
    "Kalibroidaan",
}};

// fr: Délai d'étalonnage dépassé.  L'appareil doit peut-être être réétalonné.; de: Zeitüberschreitung bei der Kalibrierung.  Das Gerät muss eventuell neu kalibriert werden.; es: Se agotó el tiempo de calibración.  Puede que haya que volver a calibrar el dispositivo.; sv: Kalibreringen tog för lång tid.  Enheten kan behöva kalibreras om.; ru: Время калибровки истекло.  Возможно, устройство нужно откалибровать заново.; cs: Časový limit kalibrace vypršel.  Zařízení může být nutné znovu kalibrovat.; fi: Kalibroinnin aikaraja ylittyi.  Laite on ehkä kalibroitava uudelleen.
const LocalizedText kCalibrationTimedOutText{{
    "The calibration timed out.  The device may need to be recalibrated.",
    "D\xE9lai d'\xE9talonnage d\xE9pass\xE9.  L'appareil doit peut-\xEAtre \xEAtre r\xE9\xE9talonn\xE9.",
    "Zeit\xFC" "berschreitung bei der Kalibrierung.  Das Ger\xE4t muss eventuell neu kalibriert werden.",
    "Se agot\xF3 el tiempo de calibraci\xF3n.  Puede que haya que volver a calibrar el dispositivo.",
    "Tempo di taratura scaduto.  Potrebbe essere necessario ripetere la taratura del dispositivo.",
    "Kalibreringen fik timeout.  Enheden skal muligvis kalibreres igen.",
    "Kalibreringen tog f\xF6r l\xE5ng tid.  Enheten kan beh\xF6va kalibreras om.",
    "|1|\xC2\xF0\xE5\xEC\xFF \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE8 \xE8\xF1\xF2\xE5\xEA\xEB\xEE.  \xC2\xEE\xE7\xEC\xEE\xE6\xED\xEE, \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xEE \xED\xF3\xE6\xED\xEE \xEE\xF2\xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xE0\xF2\xFC \xE7\xE0\xED\xEE\xE2\xEE.",
    "|2|C|0|asov\xFD limit kalibrace vypr|2|s|0|el.  Za|2|r|0|\xEDzen\xED m|2|u|0||2|z|0|e b\xFDt nutn\xE9 znovu kalibrovat.",
    "De kalibratie duurde te lang.  Het apparaat moet mogelijk opnieuw worden gekalibreerd.",
    "Kalibroinnin aikaraja ylittyi.  Laite on ehk\xE4 kalibroitava uudelleen.",
}};
