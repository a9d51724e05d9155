// Latin-1 letters are written as escapes; in Czech the letters with a caron
// are marked "|2|" before and "|0|" after their base letter; Russian is in
// the Cyrillic page ("|1|", Windows-1251 codes). Each entry's UTF-8 form is
// in the comment above it where it has escapes.

#include "text/sonar_menu_texts.h"

// fr: Sensibilité; it: Sensibilità; da: Følsomhed; sv: Känslighet; ru: Чувствительность
const LocalizedText kSensitivityTitle{{
    "Sensitivity", "Sensibilit\xE9", "Empfindlichkeit", "Sensibilidad", "Sensibilit\xE0", "F\xF8lsomhed",
    "K\xE4nslighet", "|1|\xD7\xF3\xE2\xF1\xF2\xE2\xE8\xF2\xE5\xEB\xFC\xED\xEE\xF1\xF2\xFC", "Citlivost",
    "Gevoeligheid", "Herkkyys"}};

// es: Línea gris; da: Gråstreg; sv: Grålinje; ru: Серая линия; cs: Šedá linie
const LocalizedText kGraylineTitle{{
    "Grayline", "Ligne grise", "Graulinie", "L\xEDnea gris", "Linea grigia", "Gr\xE5streg", "Gr\xE5linje",
    "|1|\xD1\xE5\xF0\xE0\xFF \xEB\xE8\xED\xE8\xFF", "|2|S|0|ed\xE1 linie", "Grijslijn", "Harmaaviiva"}};

// it: Scala profondità; da: Dybdeområde; sv: Djupområde; ru: Диапазон глубин
const LocalizedText kDepthRangeTitle{{
    "Depth Range", "Plage de profondeur", "Tiefenbereich", "Rango de profundidad", "Scala profondit\xE0",
    "Dybdeomr\xE5" "de", "Djupomr\xE5" "de", "|1|\xC4\xE8\xE0\xEF\xE0\xE7\xEE\xED \xE3\xEB\xF3\xE1\xE8\xED",
    "Rozsah hloubky", "Dieptebereik", "Syvyysalue"}};

// fr: Vitesse de défilement; es: Velocidad del gráfico; it: Velocità grafico; da: Skærmhastighed
// ru: Скорость прокрутки; fi: Näytön nopeus
const LocalizedText kChartSpeedTitle{{
    "Chart Speed", "Vitesse de d\xE9" "filement", "Bildvorschub", "Velocidad del gr\xE1" "fico",
    "Velocit\xE0 grafico", "Sk\xE6rmhastighed", "Bildhastighet",
    "|1|\xD1\xEA\xEE\xF0\xEE\xF1\xF2\xFC \xEF\xF0\xEE\xEA\xF0\xF3\xF2\xEA\xE8", "Rychlost diagramu", "Kaartsnelheid",
    "N\xE4yt\xF6n nopeus"}};

// it: Velocità ping; ru: Частота импульсов; cs: Rychlost pingů
const LocalizedText kPingSpeedTitle{{
    "Ping Speed", "Cadence d'impulsion", "Pingrate", "Velocidad de ping", "Velocit\xE0 ping", "Pinghastighed",
    "Pinghastighet", "|1|\xD7\xE0\xF1\xF2\xEE\xF2\xE0 \xE8\xEC\xEF\xF3\xEB\xFC\xF1\xEE\xE2", "Rychlost ping|2|u|0|",
    "Pingsnelheid", "Pingausnopeus"}};

// ru: Функции эхолота
const LocalizedText kSonarFeaturesTitle{{
    "Sonar Features", "Fonctions sonar", "Sonarfunktionen", "Funciones de sonar", "Funzioni sonar",
    "Ekkolodsfunktioner", "Ekolodsfunktioner", "|1|\xD4\xF3\xED\xEA\xF6\xE8\xE8 \xFD\xF5\xEE\xEB\xEE\xF2\xE0",
    "Funkce sonaru", "Sonarfuncties", "Kaikuluotaimen toiminnot"}};

// fr: Données affichées; ru: Данные на эхограмме; cs: Zobrazená data; fi: Näytetyt tiedot
const LocalizedText kChartDataShownTitle{{
    "Chart Data Shown", "Donn\xE9" "es affich\xE9" "es", "Angezeigte Daten", "Datos mostrados", "Dati visualizzati",
    "Viste data", "Visade data", "|1|\xC4\xE0\xED\xED\xFB\xE5 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5",
    "Zobrazen\xE1 data", "Getoonde gegevens", "N\xE4ytetyt tiedot"}};

// it: Modalità manuale; sv: Manuellt läge; ru: Ручной режим; cs: Ruční režim; fi: Käsisäätötila
const LocalizedText kChartManualModeText{{
    "Chart Manual Mode", "Mode manuel", "Manueller Modus", "Modo manual", "Modalit\xE0 manuale", "Manuel tilstand",
    "Manuellt l\xE4ge", "|1|\xD0\xF3\xF7\xED\xEE\xE9 \xF0\xE5\xE6\xE8\xEC", "Ru|2|c|0|n\xED re|2|z|0|im",
    "Handmatige modus", "K\xE4sis\xE4\xE4t\xF6tila"}};

// fr: Sensibilité auto; it: Sensibilità auto; da: Auto-følsomhed; sv: Auto-känslighet; ru: Авточувствительность
// cs: Automatická citlivost
const LocalizedText kAutoSensitivityText{{
    "Auto Sensitivity", "Sensibilit\xE9 auto", "Auto-Empfindlichkeit", "Sensibilidad auto", "Sensibilit\xE0 auto",
    "Auto-f\xF8lsomhed", "Auto-k\xE4nslighet",
    "|1|\xC0\xE2\xF2\xEE\xF7\xF3\xE2\xF1\xF2\xE2\xE8\xF2\xE5\xEB\xFC\xED\xEE\xF1\xF2\xFC",
    "Automatick\xE1 citlivost", "Auto-gevoeligheid", "Automaattiherkkyys"}};

// es: Rango automático; da: Auto-dybdeområde; sv: Auto-djupområde; ru: Автодиапазон глубин; cs: Automatický rozsah
const LocalizedText kAutoDepthRangeText{{
    "Auto Depth Range", "Plage auto", "Auto-Tiefenbereich", "Rango autom\xE1tico", "Scala automatica",
    "Auto-dybdeomr\xE5" "de", "Auto-djupomr\xE5" "de",
    "|1|\xC0\xE2\xF2\xEE\xE4\xE8\xE0\xEF\xE0\xE7\xEE\xED \xE3\xEB\xF3\xE1\xE8\xED", "Automatick\xFD rozsah",
    "Auto-dieptebereik", "Automaattinen syvyysalue"}};

// ru: Амплитуда; fi: Amplitudinäyttö
const LocalizedText kAmplitudeScopeText{{
    "Amplitude Scope", "Amplitude", "Amplitudenanzeige", "Amplitud", "Ampiezza", "Amplitudevisning",
    "Amplitudvisning", "|1|\xC0\xEC\xEF\xEB\xE8\xF2\xF3\xE4\xE0", "Amplituda", "Amplitudeweergave",
    "Amplitudin\xE4ytt\xF6"}};

// da: Zoombjælke; ru: Полоса масштаба; cs: Pruh zvětšení
const LocalizedText kZoomBarText{{
    "Zoom Bar", "Barre de zoom", "Zoomleiste", "Barra de zoom", "Barra zoom", "Zoombj\xE6lke", "Zoomstapel",
    "|1|\xCF\xEE\xEB\xEE\xF1\xE0 \xEC\xE0\xF1\xF8\xF2\xE0\xE1\xE0", "Pruh zv|2|e|0|t|2|s|0|en\xED", "Zoombalk",
    "Zoompalkki"}};

// da: Zonealarmbjælke; ru: Полоса зоны тревоги; cs: Pruh alarmu zóny; fi: Vyöhykehälytyspalkki
const LocalizedText kZoneAlarmBarText{{
    "Zone Alarm Bar", "Barre d'alarme de zone", "Zonenalarmleiste", "Barra de alarma de zona", "Barra allarme zona",
    "Zonealarmbj\xE6lke", "Zonlarmstapel",
    "|1|\xCF\xEE\xEB\xEE\xF1\xE0 \xE7\xEE\xED\xFB \xF2\xF0\xE5\xE2\xEE\xE3\xE8", "Pruh alarmu z\xF3ny",
    "Zonealarmbalk", "Vy\xF6hykeh\xE4lytyspalkki"}};

// fr: Netteté de surface; de: Oberflächenfilter; ru: Чистота поверхности; cs: Čistota hladiny
const LocalizedText kSurfaceClarityText{{
    "Surface Clarity", "Nettet\xE9 de surface", "Oberfl\xE4" "chenfilter", "Claridad de superficie",
    "Pulizia superficie", "Overfladefilter", "Ytfilter",
    "|1|\xD7\xE8\xF1\xF2\xEE\xF2\xE0 \xEF\xEE\xE2\xE5\xF0\xF5\xED\xEE\xF1\xF2\xE8", "|2|C|0|istota hladiny",
    "Oppervlaktefilter", "Pintasuodatus"}};

// fr: Netteté de surface ; de: Oberflächenfilter ; ru: Чистота поверхности ; cs: Čistota hladiny 
const LocalizedText kSurfaceClarityBlankText{{
    "Surface Clarity ", "Nettet\xE9 de surface ", "Oberfl\xE4" "chenfilter ", "Claridad de superficie ",
    "Pulizia superficie ", "Overfladefilter ", "Ytfilter ",
    "|1|\xD7\xE8\xF1\xF2\xEE\xF2\xE0 \xEF\xEE\xE2\xE5\xF0\xF5\xED\xEE\xF1\xF2\xE8 ", "|2|C|0|istota hladiny ",
    "Oppervlaktefilter ", "Pintasuodatus "}};

// fr: Réjection du bruit; de: Störunterdrückung; da: Støjfilter; ru: Подавление помех; cs: Potlačení šumu
// fi: Häiriönpoisto
const LocalizedText kNoiseRejectionText{{
    "Noise Rejection", "R\xE9jection du bruit", "St\xF6runterdr\xFC" "ckung", "Rechazo de ruido", "Riduzione rumore",
    "St\xF8jfilter", "Brusfilter", "|1|\xCF\xEE\xE4\xE0\xE2\xEB\xE5\xED\xE8\xE5 \xEF\xEE\xEC\xE5\xF5",
    "Potla|2|c|0|en\xED |2|s|0|umu", "Ruisonderdrukking", "H\xE4iri\xF6npoisto"}};

// es: Símbolos de peces; ru: Символы рыб
const LocalizedText kFishSymbolsText{{
    "Fish Symbols", "Symboles poissons", "Fischsymbole", "S\xEDmbolos de peces", "Simboli pesce", "Fiskesymboler",
    "Fisksymboler", "|1|\xD1\xE8\xEC\xE2\xEE\xEB\xFB \xF0\xFB\xE1", "Symboly ryb", "Vissymbolen", "Kalasymbolit"}};

// it: Profondità pesce; ru: Глубина рыб
const LocalizedText kFishDepthsText{{
    "Fish Depths", "Profondeur poissons", "Fischtiefen", "Profundidad de peces", "Profondit\xE0 pesce",
    "Fiskedybder", "Fiskdjup", "|1|\xC3\xEB\xF3\xE1\xE8\xED\xE0 \xF0\xFB\xE1", "Hloubky ryb", "Visdieptes",
    "Kalojen syvyys"}};

// es: Modo de gráfico; it: Modalità grafico; da: Skærmtilstand; sv: Bildläge; ru: Режим эхограммы
// cs: Režim diagramu; fi: Näyttötila
const LocalizedText kSonarChartModeText{{
    "Sonar Chart Mode", "Mode d'affichage", "Bildmodus", "Modo de gr\xE1" "fico", "Modalit\xE0 grafico",
    "Sk\xE6rmtilstand", "Bildl\xE4ge", "|1|\xD0\xE5\xE6\xE8\xEC \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xFB",
    "Re|2|z|0|im diagramu", "Kaartmodus", "N\xE4ytt\xF6tila"}};

// ru: 200 кГц
const LocalizedText k200KhzText{{
    "200 kHz", "200 kHz", "200 kHz", "200 kHz", "200 kHz", "200 kHz", "200 kHz", "|1|200 \xEA\xC3\xF6", "200 kHz",
    "200 kHz", "200 kHz"}};

// ru: 50 кГц
const LocalizedText k50KhzText{{
    "50 kHz", "50 kHz", "50 kHz", "50 kHz", "50 kHz", "50 kHz", "50 kHz", "|1|50 \xEA\xC3\xF6", "50 kHz", "50 kHz",
    "50 kHz"}};

// ru: 200 кГц
const LocalizedText k200KhzGroupText{{
    "200 KHz", "200 kHz", "200 kHz", "200 kHz", "200 kHz", "200 kHz", "200 kHz", "|1|200 \xEA\xC3\xF6", "200 kHz",
    "200 kHz", "200 kHz"}};

// ru: 50 кГц
const LocalizedText k50KhzGroupText{{
    "50 KHz", "50 kHz", "50 kHz", "50 kHz", "50 kHz", "50 kHz", "50 kHz", "|1|50 \xEA\xC3\xF6", "50 kHz", "50 kHz",
    "50 kHz"}};

// es: Identificación de peces; ru: Распознавание рыб
const LocalizedText kFishIdText{{
    "Fish ID", "Identification poissons", "Fisch-ID", "Identificaci\xF3n de peces", "Identificazione pesce",
    "Fiske-ID", "Fisk-ID", "|1|\xD0\xE0\xF1\xEF\xEE\xE7\xED\xE0\xE2\xE0\xED\xE8\xE5 \xF0\xFB\xE1",
    "Identifikace ryb", "Visherkenning", "Kalantunnistus"}};

// fr: Fréq. sonde; ru: Частота датчика
const LocalizedText kTransducerFreqText{{
    "Transducer Freq.", "Fr\xE9q. sonde", "Geberfrequenz", "Frec. transductor", "Freq. trasduttore",
    "Transducerfrekv.", "Givarfrekv.", "|1|\xD7\xE0\xF1\xF2\xEE\xF2\xE0 \xE4\xE0\xF2\xF7\xE8\xEA\xE0",
    "Frekv. sondy", "Transducerfreq.", "Anturin taajuus"}};

// fr: Arrêt; ru: Выкл
const LocalizedText kOffText{{
    "Off", "Arr\xEAt", "Aus", "Apagado", "Spento", "Fra", "Av", "|1|\xC2\xFB\xEA\xEB", "Vyp", "Uit", "Pois"}};

// sv: Låg; ru: Низкий; cs: Nízký
const LocalizedText kLowText{{
    "Low", "Faible", "Niedrig", "Bajo", "Basso", "Lav", "L\xE5g", "|1|\xCD\xE8\xE7\xEA\xE8\xE9", "N\xEDzk\xFD",
    "Laag", "Matala"}};

// ru: Средний; cs: Střední
const LocalizedText kMediumText{{
    "Medium", "Moyen", "Mittel", "Medio", "Medio", "Middel", "Medel", "|1|\xD1\xF0\xE5\xE4\xED\xE8\xE9",
    "St|2|r|0|edn\xED", "Middel", "Keskitaso"}};

// fr: Élevé; da: Høj; sv: Hög; ru: Высокий; cs: Vysoký
const LocalizedText kHighText{{
    "High", "\xC9lev\xE9", "Hoch", "Alto", "Alto", "H\xF8j", "H\xF6g", "|1|\xC2\xFB\xF1\xEE\xEA\xE8\xE9",
    "Vysok\xFD", "Hoog", "Korkea"}};

// es: Pequeño; ru: Мелкий; cs: Malý
const LocalizedText kSmallText{{
    "Small", "Petit", "Klein", "Peque\xF1o", "Piccolo", "Lille", "Liten", "|1|\xCC\xE5\xEB\xEA\xE8\xE9", "Mal\xFD",
    "Klein", "Pieni"}};

// de: Groß; ru: Крупный; cs: Velký
const LocalizedText kLargeText{{
    "Large", "Grand", "Gro\xDF", "Grande", "Grande", "Stor", "Stor", "|1|\xCA\xF0\xF3\xEF\xED\xFB\xE9", "Velk\xFD",
    "Groot", "Suuri"}};

// da: Gråtoner; sv: Gråskala; ru: Оттенки серого; cs: Stupně šedi; fi: Harmaasävy
const LocalizedText kGrayscaleText{{
    "Grayscale", "Niveaux de gris", "Graustufen", "Escala de grises", "Scala di grigi", "Gr\xE5toner", "Gr\xE5skala",
    "|1|\xCE\xF2\xF2\xE5\xED\xEA\xE8 \xF1\xE5\xF0\xEE\xE3\xEE", "Stupn|2|e|0| |2|s|0|edi", "Grijstinten",
    "Harmaas\xE4vy"}};

// fr: Gris inversés; da: Omvendte gråtoner; sv: Omvänd gråskala; ru: Инверсия серого; cs: Inverzní šedá
// fi: Käänteinen harmaasävy
const LocalizedText kReverseGrayscaleText{{
    "Reverse Grayscale", "Gris invers\xE9s", "Graustufen invertiert", "Grises invertidos", "Grigi invertiti",
    "Omvendte gr\xE5toner", "Omv\xE4nd gr\xE5skala", "|1|\xC8\xED\xE2\xE5\xF0\xF1\xE8\xFF \xF1\xE5\xF0\xEE\xE3\xEE",
    "Inverzn\xED |2|s|0|ed\xE1", "Omgekeerde grijstinten", "K\xE4\xE4nteinen harmaas\xE4vy"}};

// ru: Чёрное дно; cs: Černé dno
const LocalizedText kBottomBlackText{{
    "Bottom Black", "Fond noir", "Grund schwarz", "Fondo negro", "Fondale nero", "Sort bund", "Svart botten",
    "|1|\xD7\xB8\xF0\xED\xEE\xE5 \xE4\xED\xEE", "|2|C|0|ern\xE9 dno", "Zwarte bodem", "Musta pohja"}};

const LocalizedText kLumetraceText{{
    "Lumetrace", "Lumetrace", "Lumetrace", "Lumetrace", "Lumetrace", "Lumetrace", "Lumetrace", "|1|Lumetrace",
    "Lumetrace", "Lumetrace", "Lumetrace"}};

// fr: Personnalisé; sv: Användardefinierad; ru: Пользовательский; cs: Uživatelský; fi: Käyttäjän määrittämä
const LocalizedText kUserDefinedText{{
    "User Defined", "Personnalis\xE9", "Benutzerdefiniert", "Personalizado", "Personalizzato", "Brugerdefineret",
    "Anv\xE4ndardefinierad", "|1|\xCF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xF2\xE5\xEB\xFC\xF1\xEA\xE8\xE9",
    "U|2|z|0|ivatelsk\xFD", "Aangepast", "K\xE4ytt\xE4j\xE4n m\xE4\xE4ritt\xE4m\xE4"}};

// fr: Zones personnalisées; sv: Användardefinierade zoner; ru: Пользовательские зоны; cs: Uživatelské zóny
// fi: Käyttäjän vyöhykkeet
const LocalizedText kUserDefinedRegionsText{{
    "User Defined Regions", "Zones personnalis\xE9" "es", "Benutzerdefinierte Zonen", "Zonas personalizadas",
    "Zone personalizzate", "Brugerdefinerede zoner", "Anv\xE4ndardefinierade zoner",
    "|1|\xCF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xF2\xE5\xEB\xFC\xF1\xEA\xE8\xE5 \xE7\xEE\xED\xFB",
    "U|2|z|0|ivatelsk\xE9 z\xF3ny", "Aangepaste zones", "K\xE4ytt\xE4j\xE4n vy\xF6hykkeet"}};

// it: Profondità; ru: Глубина
const LocalizedText kDepthText{{
    "Depth", "Profondeur", "Tiefe", "Profundidad", "Profondit\xE0", "Dybde", "Djup",
    "|1|\xC3\xEB\xF3\xE1\xE8\xED\xE0", "Hloubka", "Diepte", "Syvyys"}};

// it: Velocità in acqua; ru: Скорость по воде; cs: Rychlost ve vodě; fi: Nopeus vedessä
const LocalizedText kWaterSpeedText{{
    "Water Speed", "Vitesse surface", "Fahrt durchs Wasser", "Velocidad en el agua", "Velocit\xE0 in acqua",
    "Fart gennem vand", "Fart genom vattnet", "|1|\xD1\xEA\xEE\xF0\xEE\xF1\xF2\xFC \xEF\xEE \xE2\xEE\xE4\xE5",
    "Rychlost ve vod|2|e|0|", "Snelheid door water", "Nopeus vedess\xE4"}};

// ru: Дистанция по воде; cs: Vzdálenost ve vodě; fi: Matka vedessä
const LocalizedText kWaterDistanceText{{
    "Water Distance", "Distance surface", "Strecke durchs Wasser", "Distancia en el agua", "Distanza in acqua",
    "Distance gennem vand", "Distans genom vattnet",
    "|1|\xC4\xE8\xF1\xF2\xE0\xED\xF6\xE8\xFF \xEF\xEE \xE2\xEE\xE4\xE5", "Vzd\xE1lenost ve vod|2|e|0|",
    "Afstand door water", "Matka vedess\xE4"}};

// fr: Température de l'eau; ru: Температура воды; fi: Veden lämpötila
const LocalizedText kWaterTemperatureText{{
    "Water Temperature", "Temp\xE9rature de l'eau", "Wassertemperatur", "Temperatura del agua", "Temperatura acqua",
    "Vandtemperatur", "Vattentemperatur", "|1|\xD2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xE0 \xE2\xEE\xE4\xFB",
    "Teplota vody", "Watertemperatuur", "Veden l\xE4mp\xF6tila"}};

// fr: Température 2; ru: Температура 2; fi: Lämpötila 2
const LocalizedText kTemperature2Text{{
    "Temperature 2", "Temp\xE9rature 2", "Temperatur 2", "Temperatura 2", "Temperatura 2", "Temperatur 2",
    "Temperatur 2", "|1|\xD2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xE0 2", "Teplota 2", "Temperatuur 2",
    "L\xE4mp\xF6tila 2"}};

// fr: Température 3; ru: Температура 3; fi: Lämpötila 3
const LocalizedText kTemperature3Text{{
    "Temperature 3", "Temp\xE9rature 3", "Temperatur 3", "Temperatura 3", "Temperatura 3", "Temperatur 3",
    "Temperatur 3", "|1|\xD2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xE0 3", "Teplota 3", "Temperatuur 3",
    "L\xE4mp\xF6tila 3"}};

// da: Spørgsmål; sv: Fråga; ru: Вопрос; cs: Otázka
const LocalizedText kQuestionTitleText{{
    "Question", "Question", "Frage", "Pregunta", "Domanda", "Sp\xF8rgsm\xE5l", "Fr\xE5ga",
    "|1|\xC2\xEE\xEF\xF0\xEE\xF1", "Ot\xE1zka", "Vraag", "Kysymys"}};

// fr: Régler la ligne grise pour quelle fréquence ?; de: Graulinie für welche Frequenz einstellen?
// es: ¿Ajustar la línea gris para qué frecuencia?; da: Juster gråstreg for hvilken frekvens?
// sv: Justera grålinje för vilken frekvens?; ru: Настроить серую линию для какой частоты?
// cs: Nastavit šedou linii pro kterou frekvenci?; fi: Mille taajuudelle harmaaviiva säädetään?
const LocalizedText kGraylineFrequencyQuestion{{
    "Adjust grayline for which frequency?", "R\xE9gler la ligne grise pour quelle fr\xE9quence ?",
    "Graulinie f\xFCr welche Frequenz einstellen?", "\xBF" "Ajustar la l\xEDnea gris para qu\xE9 frecuencia?",
    "Regolare la linea grigia per quale frequenza?", "Juster gr\xE5streg for hvilken frekvens?",
    "Justera gr\xE5linje f\xF6r vilken frekvens?",
    "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE8\xF2\xFC \xF1\xE5\xF0\xF3\xFE \xEB\xE8\xED\xE8\xFE \xE4\xEB\xFF \xEA\xE0\xEA\xEE\xE9 \xF7\xE0\xF1\xF2\xEE\xF2\xFB?",
    "Nastavit |2|s|0|edou linii pro kterou frekvenci?", "Grijslijn instellen voor welke frequentie?",
    "Mille taajuudelle harmaaviiva s\xE4\xE4" "det\xE4\xE4n?"}};

// fr: Régler la sensibilité pour quelle fréquence ?; de: Empfindlichkeit für welche Frequenz einstellen?
// es: ¿Ajustar la sensibilidad para qué frecuencia?; it: Regolare la sensibilità per quale frequenza?
// da: Juster følsomhed for hvilken frekvens?; sv: Justera känslighet för vilken frekvens?
// ru: Настроить чувствительность для какой частоты?; fi: Mille taajuudelle herkkyys säädetään?
const LocalizedText kSensitivityFrequencyQuestion{{
    "Adjust sensitivity for which frequency?", "R\xE9gler la sensibilit\xE9 pour quelle fr\xE9quence ?",
    "Empfindlichkeit f\xFCr welche Frequenz einstellen?", "\xBF" "Ajustar la sensibilidad para qu\xE9 frecuencia?",
    "Regolare la sensibilit\xE0 per quale frequenza?", "Juster f\xF8lsomhed for hvilken frekvens?",
    "Justera k\xE4nslighet f\xF6r vilken frekvens?",
    "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE8\xF2\xFC \xF7\xF3\xE2\xF1\xF2\xE2\xE8\xF2\xE5\xEB\xFC\xED\xEE\xF1\xF2\xFC \xE4\xEB\xFF \xEA\xE0\xEA\xEE\xE9 \xF7\xE0\xF1\xF2\xEE\xF2\xFB?",
    "Nastavit citlivost pro kterou frekvenci?", "Gevoeligheid instellen voor welke frequentie?",
    "Mille taajuudelle herkkyys s\xE4\xE4" "det\xE4\xE4n?"}};

// fr: Désactive les fonctions automatiques d'affichage.; es: Desactiva las funciones automáticas del gráfico.
// da: Slår de automatiske skærmfunktioner fra.; sv: Stänger av bildens automatiska funktioner.
// ru: Отключает автоматические функции эхограммы.; cs: Vypne automatické funkce zobrazení diagramu.
// fi: Poistaa näytön automaattiset toiminnot käytöstä.
const LocalizedText kChartManualModeHelp{{
    "Disables automatic chart display features.", "D\xE9sactive les fonctions automatiques d'affichage.",
    "Schaltet die automatischen Anzeigefunktionen ab.", "Desactiva las funciones autom\xE1ticas del gr\xE1" "fico.",
    "Disattiva le funzioni automatiche del grafico.", "Sl\xE5r de automatiske sk\xE6rmfunktioner fra.",
    "St\xE4nger av bildens automatiska funktioner.",
    "|1|\xCE\xF2\xEA\xEB\xFE\xF7\xE0\xE5\xF2 \xE0\xE2\xF2\xEE\xEC\xE0\xF2\xE8\xF7\xE5\xF1\xEA\xE8\xE5 \xF4\xF3\xED\xEA\xF6\xE8\xE8 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xFB.",
    "Vypne automatick\xE9 funkce zobrazen\xED diagramu.", "Schakelt de automatische kaartfuncties uit.",
    "Poistaa n\xE4yt\xF6n automaattiset toiminnot k\xE4yt\xF6st\xE4."}};

// fr: Règle automatiquement la sensibilité selon la profondeur.
// es: Ajusta automáticamente la sensibilidad según la profundidad.
// it: Regola automaticamente la sensibilità in base alla profondità.
// da: Justerer følsomheden automatisk efter dybden.; sv: Justerar känsligheten automatiskt efter djupet.
// ru: Автоматически настраивает чувствительность по глубине.
// fi: Säätää herkkyyden automaattisesti syvyyden mukaan.
const LocalizedText kAutoSensitivityHelp{{
    "Automatically adjust the sensitivity based on depth.",
    "R\xE8gle automatiquement la sensibilit\xE9 selon la profondeur.",
    "Passt die Empfindlichkeit automatisch der Tiefe an.",
    "Ajusta autom\xE1ticamente la sensibilidad seg\xFAn la profundidad.",
    "Regola automaticamente la sensibilit\xE0 in base alla profondit\xE0.",
    "Justerer f\xF8lsomheden automatisk efter dybden.", "Justerar k\xE4nsligheten automatiskt efter djupet.",
    "|1|\xC0\xE2\xF2\xEE\xEC\xE0\xF2\xE8\xF7\xE5\xF1\xEA\xE8 \xED\xE0\xF1\xF2\xF0\xE0\xE8\xE2\xE0\xE5\xF2 \xF7\xF3\xE2\xF1\xF2\xE2\xE8\xF2\xE5\xEB\xFC\xED\xEE\xF1\xF2\xFC \xEF\xEE \xE3\xEB\xF3\xE1\xE8\xED\xE5.",
    "Automaticky upravuje citlivost podle hloubky.", "Past de gevoeligheid automatisch aan de diepte aan.",
    "S\xE4\xE4t\xE4\xE4 herkkyyden automaattisesti syvyyden mukaan."}};

// fr: Règle automatiquement la plage de profondeur affichée pour toujours garder le fond visible.
// es: Ajusta automáticamente el rango de profundidad del gráfico para mantener siempre el fondo a la vista.
// it: Imposta automaticamente la scala di profondità del grafico per tenere sempre visibile il fondale.
// da: Indstiller automatisk det viste dybdeområde, så bunden altid er synlig.
// sv: Ställer automatiskt in det visade djupområdet så att botten alltid syns.
// ru: Автоматически выбирает диапазон глубин эхограммы, чтобы дно всегда было видно.
// cs: Automaticky nastaví rozsah hloubky diagramu tak, aby dno bylo vždy vidět.
// fi: Asettaa näytön syvyysalueen automaattisesti niin, että pohja näkyy aina.
const LocalizedText kAutoDepthRangeHelp{{
    "Automatically sets the depth range shown on the sonar chart to always keep the bottom in view.",
    "R\xE8gle automatiquement la plage de profondeur affich\xE9" "e pour toujours garder le fond visible.",
    "Stellt den angezeigten Tiefenbereich automatisch so ein, dass der Grund immer sichtbar bleibt.",
    "Ajusta autom\xE1ticamente el rango de profundidad del gr\xE1" "fico para mantener siempre el fondo a la vista.",
    "Imposta automaticamente la scala di profondit\xE0 del grafico per tenere sempre visibile il fondale.",
    "Indstiller automatisk det viste dybdeomr\xE5" "de, s\xE5 bunden altid er synlig.",
    "St\xE4ller automatiskt in det visade djupomr\xE5" "det s\xE5 att botten alltid syns.",
    "|1|\xC0\xE2\xF2\xEE\xEC\xE0\xF2\xE8\xF7\xE5\xF1\xEA\xE8 \xE2\xFB\xE1\xE8\xF0\xE0\xE5\xF2 \xE4\xE8\xE0\xEF\xE0\xE7\xEE\xED \xE3\xEB\xF3\xE1\xE8\xED \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xFB, \xF7\xF2\xEE\xE1\xFB \xE4\xED\xEE \xE2\xF1\xE5\xE3\xE4\xE0 \xE1\xFB\xEB\xEE \xE2\xE8\xE4\xED\xEE.",
    "Automaticky nastav\xED rozsah hloubky diagramu tak, aby dno bylo v|2|z|0|dy vid|2|e|0|t.",
    "Stelt het getoonde dieptebereik automatisch zo in dat de bodem altijd zichtbaar blijft.",
    "Asettaa n\xE4yt\xF6n syvyysalueen automaattisesti niin, ett\xE4 pohja n\xE4kyy aina."}};

// fr: Affiche la barre de zoom sur l'écran sonar.; es: Muestra la barra de zoom en el gráfico de sonar.
// da: Viser zoombjælken på ekkolodsskærmen.; ru: Показывает полосу масштаба на эхограмме.
// cs: Zobrazí pruh zvětšení na diagramu sonaru.; fi: Näyttää zoompalkin kaikuluotainnäytössä.
const LocalizedText kZoomBarHelp{{
    "Shows the zoom bar on the sonar chart.", "Affiche la barre de zoom sur l'\xE9" "cran sonar.",
    "Zeigt die Zoomleiste im Sonarbild.", "Muestra la barra de zoom en el gr\xE1" "fico de sonar.",
    "Mostra la barra zoom sul grafico sonar.", "Viser zoombj\xE6lken p\xE5 ekkolodssk\xE6rmen.",
    "Visar zoomstapeln i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xEF\xEE\xEB\xEE\xF1\xF3 \xEC\xE0\xF1\xF8\xF2\xE0\xE1\xE0 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED pruh zv|2|e|0|t|2|s|0|en\xED na diagramu sonaru.", "Toont de zoombalk op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 zoompalkin kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Affiche la barre d'alarme de zone sur l'écran sonar.
// es: Muestra la barra de alarma de zona en el gráfico de sonar.; da: Viser zonealarmbjælken på ekkolodsskærmen.
// ru: Показывает полосу зоны тревоги на эхограмме.; cs: Zobrazí pruh alarmu zóny na diagramu sonaru.
// fi: Näyttää vyöhykehälytyspalkin kaikuluotainnäytössä.
const LocalizedText kZoneAlarmBarHelp{{
    "Shows the zone alarm bar on the sonar chart.", "Affiche la barre d'alarme de zone sur l'\xE9" "cran sonar.",
    "Zeigt die Zonenalarmleiste im Sonarbild.", "Muestra la barra de alarma de zona en el gr\xE1" "fico de sonar.",
    "Mostra la barra allarme zona sul grafico sonar.", "Viser zonealarmbj\xE6lken p\xE5 ekkolodssk\xE6rmen.",
    "Visar zonlarmstapeln i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xEF\xEE\xEB\xEE\xF1\xF3 \xE7\xEE\xED\xFB \xF2\xF0\xE5\xE2\xEE\xE3\xE8 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED pruh alarmu z\xF3ny na diagramu sonaru.", "Toont de zonealarmbalk op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 vy\xF6hykeh\xE4lytyspalkin kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Règle le niveau de suppression des échos de surface.
// de: Stellt die Stärke der Oberflächenstörungsfilterung ein.
// es: Ajusta el nivel de eliminación de ecos de superficie en el gráfico.
// da: Indstiller niveauet for fjernelse af overfladestøj.; sv: Ställer in nivån för borttagning av ytstörningar.
// ru: Задаёт уровень подавления поверхностных помех на эхограмме.; cs: Nastaví úroveň potlačení rušení u hladiny.
// fi: Asettaa pintahäiriöiden poiston tason.
const LocalizedText kSurfaceClarityHelp{{
    "Sets the level of surface clutter elimination on the sonar chart.",
    "R\xE8gle le niveau de suppression des \xE9" "chos de surface.",
    "Stellt die St\xE4rke der Oberfl\xE4" "chenst\xF6rungsfilterung ein.",
    "Ajusta el nivel de eliminaci\xF3n de ecos de superficie en el gr\xE1" "fico.",
    "Imposta il livello di eliminazione dei disturbi di superficie.",
    "Indstiller niveauet for fjernelse af overfladest\xF8j.",
    "St\xE4ller in niv\xE5n f\xF6r borttagning av ytst\xF6rningar.",
    "|1|\xC7\xE0\xE4\xE0\xB8\xF2 \xF3\xF0\xEE\xE2\xE5\xED\xFC \xEF\xEE\xE4\xE0\xE2\xEB\xE5\xED\xE8\xFF \xEF\xEE\xE2\xE5\xF0\xF5\xED\xEE\xF1\xF2\xED\xFB\xF5 \xEF\xEE\xEC\xE5\xF5 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Nastav\xED \xFArove|2|n|0| potla|2|c|0|en\xED ru|2|s|0|en\xED u hladiny.",
    "Stelt het niveau van onderdrukking van oppervlakte-echo's in.", "Asettaa pintah\xE4iri\xF6iden poiston tason."}};

// fr: Règle le niveau de traitement du signal pour supprimer le bruit.
// de: Stellt die Stärke der Signalverarbeitung zur Störunterdrückung ein.
// es: Ajusta el nivel de procesamiento de señal para eliminar el ruido.
// da: Indstiller niveauet for signalbehandling til fjernelse af støj.
// sv: Ställer in nivån för signalbehandling som tar bort brus.
// ru: Задаёт уровень обработки сигнала для подавления помех.
// cs: Nastaví úroveň zpracování signálu pro potlačení šumu.
// fi: Asettaa signaalinkäsittelyn tason häiriöiden poistoon.
const LocalizedText kNoiseRejectionHelp{{
    "Sets the level of signal processing for noise elimination on the sonar chart.",
    "R\xE8gle le niveau de traitement du signal pour supprimer le bruit.",
    "Stellt die St\xE4rke der Signalverarbeitung zur St\xF6runterdr\xFC" "ckung ein.",
    "Ajusta el nivel de procesamiento de se\xF1" "al para eliminar el ruido.",
    "Imposta il livello di elaborazione del segnale per eliminare il rumore.",
    "Indstiller niveauet for signalbehandling til fjernelse af st\xF8j.",
    "St\xE4ller in niv\xE5n f\xF6r signalbehandling som tar bort brus.",
    "|1|\xC7\xE0\xE4\xE0\xB8\xF2 \xF3\xF0\xEE\xE2\xE5\xED\xFC \xEE\xE1\xF0\xE0\xE1\xEE\xF2\xEA\xE8 \xF1\xE8\xE3\xED\xE0\xEB\xE0 \xE4\xEB\xFF \xEF\xEE\xE4\xE0\xE2\xEB\xE5\xED\xE8\xFF \xEF\xEE\xEC\xE5\xF5.",
    "Nastav\xED \xFArove|2|n|0| zpracov\xE1n\xED sign\xE1lu pro potla|2|c|0|en\xED |2|s|0|umu.",
    "Stelt het niveau van signaalbewerking voor ruisonderdrukking in.",
    "Asettaa signaalink\xE4sittelyn tason h\xE4iri\xF6iden poistoon."}};

// es: Identifica peces y muestra sus símbolos.; ru: Распознаёт рыбу и показывает символы рыб.
// cs: Rozpozná ryby a zobrazí symboly ryb.; fi: Tunnistaa kalat ja näyttää kalasymbolit.
const LocalizedText kFishSymbolsHelp{{
    "Identify fish and display fish symbols.", "Identifie les poissons et affiche leurs symboles.",
    "Erkennt Fische und zeigt Fischsymbole.", "Identifica peces y muestra sus s\xEDmbolos.",
    "Identifica i pesci e mostra i simboli.", "Genkender fisk og viser fiskesymboler.",
    "Identifierar fisk och visar fisksymboler.",
    "|1|\xD0\xE0\xF1\xEF\xEE\xE7\xED\xE0\xB8\xF2 \xF0\xFB\xE1\xF3 \xE8 \xEF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xF1\xE8\xEC\xE2\xEE\xEB\xFB \xF0\xFB\xE1.",
    "Rozpozn\xE1 ryby a zobraz\xED symboly ryb.", "Herkent vissen en toont vissymbolen.",
    "Tunnistaa kalat ja n\xE4ytt\xE4\xE4 kalasymbolit."}};

// fr: Affiche la profondeur des poissons identifiés.; it: Mostra la profondità dei pesci identificati.
// sv: Visar djupet för identifierad fisk.; ru: Показывает глубину распознанных рыб.
// cs: Zobrazí hloubku rozpoznaných ryb.; fi: Näyttää tunnistettujen kalojen syvyyden.
const LocalizedText kFishDepthsHelp{{
    "Show the depths of identified fish.", "Affiche la profondeur des poissons identifi\xE9s.",
    "Zeigt die Tiefe erkannter Fische.", "Muestra la profundidad de los peces identificados.",
    "Mostra la profondit\xE0 dei pesci identificati.", "Viser dybden af genkendte fisk.",
    "Visar djupet f\xF6r identifierad fisk.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xE3\xEB\xF3\xE1\xE8\xED\xF3 \xF0\xE0\xF1\xEF\xEE\xE7\xED\xE0\xED\xED\xFB\xF5 \xF0\xFB\xE1.",
    "Zobraz\xED hloubku rozpoznan\xFD" "ch ryb.", "Toont de diepte van herkende vissen.",
    "N\xE4ytt\xE4\xE4 tunnistettujen kalojen syvyyden."}};

// fr: Choisit la façon d'afficher les échos sonar.; de: Wählt die Darstellung der Sonarechos.
// da: Vælger, hvordan ekkoer vises.; sv: Väljer hur ekon visas.; ru: Выбирает способ отображения эхосигналов.
// cs: Vybere způsob zobrazení ozvěn sonaru.; fi: Valitsee kaikujen näyttötavan.
const LocalizedText kSonarChartModeHelp{{
    "Selects a method of displaying sonar echoes.", "Choisit la fa\xE7on d'afficher les \xE9" "chos sonar.",
    "W\xE4hlt die Darstellung der Sonarechos.", "Elige el modo de mostrar los ecos del sonar.",
    "Sceglie il modo di visualizzare gli echi sonar.", "V\xE6lger, hvordan ekkoer vises.",
    "V\xE4ljer hur ekon visas.",
    "|1|\xC2\xFB\xE1\xE8\xF0\xE0\xE5\xF2 \xF1\xEF\xEE\xF1\xEE\xE1 \xEE\xF2\xEE\xE1\xF0\xE0\xE6\xE5\xED\xE8\xFF \xFD\xF5\xEE\xF1\xE8\xE3\xED\xE0\xEB\xEE\xE2.",
    "Vybere zp|2|u|0|sob zobrazen\xED ozv|2|e|0|n sonaru.", "Kiest de weergave van de sonarecho's.",
    "Valitsee kaikujen n\xE4ytt\xF6tavan."}};

// de: 200 kHz eignet sich am besten für flaches Wasser.; it: 200 kHz è ideale per acque basse.
// sv: 200 kHz är bäst för grunt vatten.; ru: 200 кГц лучше для мелководья.
// cs: 200 kHz je nejlepší pro mělkou vodu.
const LocalizedText k200KhzHelp{{
    "200 kHz is best for shallow water.", "200 kHz convient le mieux aux eaux peu profondes.",
    "200 kHz eignet sich am besten f\xFCr flaches Wasser.", "200 kHz es mejor para aguas poco profundas.",
    "200 kHz \xE8 ideale per acque basse.", "200 kHz er bedst til lavt vand.",
    "200 kHz \xE4r b\xE4st f\xF6r grunt vatten.",
    "|1|200 \xEA\xC3\xF6 \xEB\xF3\xF7\xF8\xE5 \xE4\xEB\xFF \xEC\xE5\xEB\xEA\xEE\xE2\xEE\xE4\xFC\xFF.",
    "200 kHz je nejlep|2|s|0|\xED pro m|2|e|0|lkou vodu.", "200 kHz is het best voor ondiep water.",
    "200 kHz sopii parhaiten matalaan veteen."}};

// de: 50 kHz eignet sich am besten für tiefes Wasser.; it: 50 kHz è ideale per acque profonde.
// sv: 50 kHz är bäst för djupt vatten.; ru: 50 кГц лучше для больших глубин.
// cs: 50 kHz je nejlepší pro hlubokou vodu.; fi: 50 kHz sopii parhaiten syvään veteen.
const LocalizedText k50KhzHelp{{
    "50 kHz is best for deep water.", "50 kHz convient le mieux aux eaux profondes.",
    "50 kHz eignet sich am besten f\xFCr tiefes Wasser.", "50 kHz es mejor para aguas profundas.",
    "50 kHz \xE8 ideale per acque profonde.", "50 kHz er bedst til dybt vand.",
    "50 kHz \xE4r b\xE4st f\xF6r djupt vatten.",
    "|1|50 \xEA\xC3\xF6 \xEB\xF3\xF7\xF8\xE5 \xE4\xEB\xFF \xE1\xEE\xEB\xFC\xF8\xE8\xF5 \xE3\xEB\xF3\xE1\xE8\xED.",
    "50 kHz je nejlep|2|s|0|\xED pro hlubokou vodu.", "50 kHz is het best voor diep water.",
    "50 kHz sopii parhaiten syv\xE4\xE4n veteen."}};

// fr: Règle la taille de la profondeur numérique sur l'écran sonar.
// de: Stellt die Größe der Tiefenziffern im Sonarbild ein.
// es: Ajusta el tamaño de la profundidad digital en el gráfico de sonar.
// it: Imposta la dimensione della profondità digitale sul grafico sonar.
// da: Indstiller størrelsen af den digitale dybde på ekkolodsskærmen.
// sv: Ställer in storleken på det digitala djupet i ekolodsbilden.; ru: Задаёт размер цифр глубины на эхограмме.
// cs: Nastaví velikost číselné hloubky na diagramu sonaru.
// fi: Asettaa numeerisen syvyyden koon kaikuluotainnäytössä.
const LocalizedText kDepthSizeHelp{{
    "Sets the size of the digital depth on the sonar chart.",
    "R\xE8gle la taille de la profondeur num\xE9rique sur l'\xE9" "cran sonar.",
    "Stellt die Gr\xF6\xDF" "e der Tiefenziffern im Sonarbild ein.",
    "Ajusta el tama\xF1o de la profundidad digital en el gr\xE1" "fico de sonar.",
    "Imposta la dimensione della profondit\xE0 digitale sul grafico sonar.",
    "Indstiller st\xF8rrelsen af den digitale dybde p\xE5 ekkolodssk\xE6rmen.",
    "St\xE4ller in storleken p\xE5 det digitala djupet i ekolodsbilden.",
    "|1|\xC7\xE0\xE4\xE0\xB8\xF2 \xF0\xE0\xE7\xEC\xE5\xF0 \xF6\xE8\xF4\xF0 \xE3\xEB\xF3\xE1\xE8\xED\xFB \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Nastav\xED velikost |2|c|0|\xEDseln\xE9 hloubky na diagramu sonaru.",
    "Stelt de grootte van de digitale diepte op de sonarkaart in.",
    "Asettaa numeerisen syvyyden koon kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Affiche la vitesse surface sur l'écran sonar.; es: Muestra la velocidad en el agua en el gráfico de sonar.
// it: Mostra la velocità in acqua sul grafico sonar.; da: Viser farten gennem vand på ekkolodsskærmen.
// ru: Показывает скорость по воде на эхограмме.; cs: Zobrazí rychlost ve vodě na diagramu sonaru.
// fi: Näyttää nopeuden vedessä kaikuluotainnäytössä.
const LocalizedText kWaterSpeedHelp{{
    "Shows the water speed on the sonar chart.", "Affiche la vitesse surface sur l'\xE9" "cran sonar.",
    "Zeigt die Fahrt durchs Wasser im Sonarbild.", "Muestra la velocidad en el agua en el gr\xE1" "fico de sonar.",
    "Mostra la velocit\xE0 in acqua sul grafico sonar.", "Viser farten gennem vand p\xE5 ekkolodssk\xE6rmen.",
    "Visar farten genom vattnet i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xF1\xEA\xEE\xF0\xEE\xF1\xF2\xFC \xEF\xEE \xE2\xEE\xE4\xE5 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED rychlost ve vod|2|e|0| na diagramu sonaru.", "Toont de snelheid door water op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 nopeuden vedess\xE4 kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Affiche la distance surface sur l'écran sonar.; es: Muestra la distancia en el agua en el gráfico de sonar.
// da: Viser distancen gennem vand på ekkolodsskærmen.; ru: Показывает дистанцию по воде на эхограмме.
// cs: Zobrazí vzdálenost ve vodě na diagramu sonaru.; fi: Näyttää matkan vedessä kaikuluotainnäytössä.
const LocalizedText kWaterDistanceHelp{{
    "Shows the water distance on the sonar chart.", "Affiche la distance surface sur l'\xE9" "cran sonar.",
    "Zeigt die Strecke durchs Wasser im Sonarbild.", "Muestra la distancia en el agua en el gr\xE1" "fico de sonar.",
    "Mostra la distanza in acqua sul grafico sonar.", "Viser distancen gennem vand p\xE5 ekkolodssk\xE6rmen.",
    "Visar distansen genom vattnet i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xE4\xE8\xF1\xF2\xE0\xED\xF6\xE8\xFE \xEF\xEE \xE2\xEE\xE4\xE5 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED vzd\xE1lenost ve vod|2|e|0| na diagramu sonaru.", "Toont de afstand door water op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 matkan vedess\xE4 kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Affiche la température de l'eau sur l'écran sonar.
// es: Muestra la temperatura del agua en el gráfico de sonar.; da: Viser vandtemperaturen på ekkolodsskærmen.
// ru: Показывает температуру воды на эхограмме.; cs: Zobrazí teplotu vody na diagramu sonaru.
// fi: Näyttää veden lämpötilan kaikuluotainnäytössä.
const LocalizedText kWaterTemperatureHelp{{
    "Shows the water temperature on the sonar chart.", "Affiche la temp\xE9rature de l'eau sur l'\xE9" "cran sonar.",
    "Zeigt die Wassertemperatur im Sonarbild.", "Muestra la temperatura del agua en el gr\xE1" "fico de sonar.",
    "Mostra la temperatura dell'acqua sul grafico sonar.", "Viser vandtemperaturen p\xE5 ekkolodssk\xE6rmen.",
    "Visar vattentemperaturen i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xF2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xF3 \xE2\xEE\xE4\xFB \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED teplotu vody na diagramu sonaru.", "Toont de watertemperatuur op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 veden l\xE4mp\xF6tilan kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Affiche la température 2 sur l'écran sonar.; es: Muestra la temperatura 2 en el gráfico de sonar.
// da: Viser temperatur 2 på ekkolodsskærmen.; ru: Показывает температуру 2 на эхограмме.
// cs: Zobrazí teplotu 2 na diagramu sonaru.; fi: Näyttää lämpötilan 2 kaikuluotainnäytössä.
const LocalizedText kTemperature2Help{{
    "Shows temperature 2 on the sonar chart.", "Affiche la temp\xE9rature 2 sur l'\xE9" "cran sonar.",
    "Zeigt Temperatur 2 im Sonarbild.", "Muestra la temperatura 2 en el gr\xE1" "fico de sonar.",
    "Mostra la temperatura 2 sul grafico sonar.", "Viser temperatur 2 p\xE5 ekkolodssk\xE6rmen.",
    "Visar temperatur 2 i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xF2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xF3 2 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED teplotu 2 na diagramu sonaru.", "Toont temperatuur 2 op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 l\xE4mp\xF6tilan 2 kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Affiche la température 3 sur l'écran sonar.; es: Muestra la temperatura 3 en el gráfico de sonar.
// da: Viser temperatur 3 på ekkolodsskærmen.; ru: Показывает температуру 3 на эхограмме.
// cs: Zobrazí teplotu 3 na diagramu sonaru.; fi: Näyttää lämpötilan 3 kaikuluotainnäytössä.
const LocalizedText kTemperature3Help{{
    "Shows temperature 3 on the sonar chart.", "Affiche la temp\xE9rature 3 sur l'\xE9" "cran sonar.",
    "Zeigt Temperatur 3 im Sonarbild.", "Muestra la temperatura 3 en el gr\xE1" "fico de sonar.",
    "Mostra la temperatura 3 sul grafico sonar.", "Viser temperatur 3 p\xE5 ekkolodssk\xE6rmen.",
    "Visar temperatur 3 i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xF2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xF3 3 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED teplotu 3 na diagramu sonaru.", "Toont temperatuur 3 op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 l\xE4mp\xF6tilan 3 kaikuluotainn\xE4yt\xF6ss\xE4."}};
