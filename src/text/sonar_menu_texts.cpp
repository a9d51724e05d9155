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

// es: Línea gris; da: Grålinje; sv: Grålinje; ru: Серая линия; cs: Šedá linie
const LocalizedText kGraylineTitle{{
    "Grayline", "Ligne grise", "Graulinie", "L\xEDnea gris", "Linea grigia", "Gr\xE5linje", "Gr\xE5linje",
    "|1|\xD1\xE5\xF0\xE0\xFF \xEB\xE8\xED\xE8\xFF", "|2|S|0|ed\xE1 linie", "Grijslijn", "Harmaaviiva"}};

// it: Scala di profondità; da: Dybdeområde; sv: Djupområde; ru: Диапазон глубин
const LocalizedText kDepthRangeTitle{{
    "Depth Range", "Echelle de profondeur", "Tiefenbereich", "Escala de profundidad", "Scala di profondit\xE0",
    "Dybdeomr\xE5" "de", "Djupomr\xE5" "de", "|1|\xC4\xE8\xE0\xEF\xE0\xE7\xEE\xED \xE3\xEB\xF3\xE1\xE8\xED",
    "Rozsah hloubky", "Dieptebereik", "Syvyysalue"}};

// fr: Vitesse défilement; es: Velocidad gráfico; it: Velocità grafico; ru: Скор. прокрутки
const LocalizedText kChartSpeedTitle{{
    "Chart Speed", "Vitesse d\xE9" "filement", "Bildlauftempo", "Velocidad gr\xE1" "fico", "Velocit\xE0 grafico",
    "Rullehastighed", "Bildhastighet", "|1|\xD1\xEA\xEE\xF0. \xEF\xF0\xEE\xEA\xF0\xF3\xF2\xEA\xE8",
    "Rychlost diagramu", "Kaartsnelheid", "Kaikukuvan nopeus"}};

// ru: Темп посылок; cs: Četnost pingů
const LocalizedText kPingSpeedTitle{{
    "Ping Speed", "Cadence d'impulsion", "Ping-Rate", "Cadencia de pulsos", "Cadenza impulsi", "Ping-hastighed",
    "Pinghastighet", "|1|\xD2\xE5\xEC\xEF \xEF\xEE\xF1\xFB\xEB\xEE\xEA", "|2|C|0|etnost ping|2|u|0|",
    "Pingsnelheid", "Pulssitiheys"}};

// ru: Функции эхолота
const LocalizedText kSonarFeaturesTitle{{
    "Sonar Features", "Fonctions sondeur", "Sonarfunktionen", "Funciones de sonda", "Funzioni dell'ecoscandaglio",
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

// fr: Affiche la barre de zoom sur l'écran sondeur.; es: Muestra la barra de zoom en el gráfico de sonda.
// da: Viser zoombjælken på ekkolodsskærmen.; ru: Показывает полосу масштаба на эхограмме.
// cs: Zobrazí pruh zvětšení na diagramu sonaru.; fi: Näyttää zoompalkin kaikuluotainnäytössä.
const LocalizedText kZoomBarHelp{{
    "Shows the zoom bar on the sonar chart.", "Affiche la barre de zoom sur l'\xE9" "cran sondeur.",
    "Zeigt die Zoomleiste im Sonarbild.", "Muestra la barra de zoom en el gr\xE1" "fico de sonda.",
    "Mostra la barra zoom sul grafico dell'ecoscandaglio.", "Viser zoombj\xE6lken p\xE5 ekkolodssk\xE6rmen.",
    "Visar zoomstapeln i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xEF\xEE\xEB\xEE\xF1\xF3 \xEC\xE0\xF1\xF8\xF2\xE0\xE1\xE0 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED pruh zv|2|e|0|t|2|s|0|en\xED na diagramu sonaru.", "Toont de zoombalk op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 zoompalkin kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Affiche la barre d'alarme de zone sur l'écran sondeur.
// es: Muestra la barra de alarma de zona en el gráfico de sonda.; da: Viser zonealarmbjælken på ekkolodsskærmen.
// ru: Показывает полосу зоны тревоги на эхограмме.; cs: Zobrazí pruh alarmu zóny na diagramu sonaru.
// fi: Näyttää vyöhykehälytyspalkin kaikuluotainnäytössä.
const LocalizedText kZoneAlarmBarHelp{{
    "Shows the zone alarm bar on the sonar chart.", "Affiche la barre d'alarme de zone sur l'\xE9" "cran sondeur.",
    "Zeigt die Zonenalarmleiste im Sonarbild.", "Muestra la barra de alarma de zona en el gr\xE1" "fico de sonda.",
    "Mostra la barra allarme zona sul grafico dell'ecoscandaglio.",
    "Viser zonealarmbj\xE6lken p\xE5 ekkolodssk\xE6rmen.",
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

// fr: Choisit la façon d'afficher les échos du sondeur.; de: Wählt die Darstellung der Sonarechos.
// da: Vælger, hvordan ekkoer vises.; sv: Väljer hur ekon visas.; ru: Выбирает способ отображения эхосигналов.
// cs: Vybere způsob zobrazení ozvěn sonaru.; fi: Valitsee kaikujen näyttötavan.
const LocalizedText kSonarChartModeHelp{{
    "Selects a method of displaying sonar echoes.", "Choisit la fa\xE7on d'afficher les \xE9" "chos du sondeur.",
    "W\xE4hlt die Darstellung der Sonarechos.", "Elige el modo de mostrar los ecos de la sonda.",
    "Sceglie il modo di visualizzare gli echi dell'ecoscandaglio.", "V\xE6lger, hvordan ekkoer vises.",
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

// fr: Règle la taille de la profondeur numérique sur l'écran sondeur.
// de: Stellt die Größe der Tiefenziffern im Sonarbild ein.
// es: Ajusta el tamaño de la profundidad digital en el gráfico de sonda.
// it: Imposta la dimensione della profondità digitale sul grafico dell'ecoscandaglio.
// da: Indstiller størrelsen af den digitale dybde på ekkolodsskærmen.
// sv: Ställer in storleken på det digitala djupet i ekolodsbilden.; ru: Задаёт размер цифр глубины на эхограмме.
// cs: Nastaví velikost číselné hloubky na diagramu sonaru.
// fi: Asettaa numeerisen syvyyden koon kaikuluotainnäytössä.
const LocalizedText kDepthSizeHelp{{
    "Sets the size of the digital depth on the sonar chart.",
    "R\xE8gle la taille de la profondeur num\xE9rique sur l'\xE9" "cran sondeur.",
    "Stellt die Gr\xF6\xDF" "e der Tiefenziffern im Sonarbild ein.",
    "Ajusta el tama\xF1o de la profundidad digital en el gr\xE1" "fico de sonda.",
    "Imposta la dimensione della profondit\xE0 digitale sul grafico dell'ecoscandaglio.",
    "Indstiller st\xF8rrelsen af den digitale dybde p\xE5 ekkolodssk\xE6rmen.",
    "St\xE4ller in storleken p\xE5 det digitala djupet i ekolodsbilden.",
    "|1|\xC7\xE0\xE4\xE0\xB8\xF2 \xF0\xE0\xE7\xEC\xE5\xF0 \xF6\xE8\xF4\xF0 \xE3\xEB\xF3\xE1\xE8\xED\xFB \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Nastav\xED velikost |2|c|0|\xEDseln\xE9 hloubky na diagramu sonaru.",
    "Stelt de grootte van de digitale diepte op de sonarkaart in.",
    "Asettaa numeerisen syvyyden koon kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Affiche la vitesse surface sur l'écran sondeur.; es: Muestra la velocidad en el agua en el gráfico de sonda.
// it: Mostra la velocità in acqua sul grafico dell'ecoscandaglio.; da: Viser farten gennem vand på ekkolodsskærmen.
// ru: Показывает скорость по воде на эхограмме.; cs: Zobrazí rychlost ve vodě na diagramu sonaru.
// fi: Näyttää nopeuden vedessä kaikuluotainnäytössä.
const LocalizedText kWaterSpeedHelp{{
    "Shows the water speed on the sonar chart.", "Affiche la vitesse surface sur l'\xE9" "cran sondeur.",
    "Zeigt die Fahrt durchs Wasser im Sonarbild.", "Muestra la velocidad en el agua en el gr\xE1" "fico de sonda.",
    "Mostra la velocit\xE0 in acqua sul grafico dell'ecoscandaglio.",
    "Viser farten gennem vand p\xE5 ekkolodssk\xE6rmen.",
    "Visar farten genom vattnet i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xF1\xEA\xEE\xF0\xEE\xF1\xF2\xFC \xEF\xEE \xE2\xEE\xE4\xE5 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED rychlost ve vod|2|e|0| na diagramu sonaru.", "Toont de snelheid door water op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 nopeuden vedess\xE4 kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Affiche la distance surface sur l'écran sondeur.; es: Muestra la distancia en el agua en el gráfico de sonda.
// da: Viser distancen gennem vand på ekkolodsskærmen.; ru: Показывает дистанцию по воде на эхограмме.
// cs: Zobrazí vzdálenost ve vodě na diagramu sonaru.; fi: Näyttää matkan vedessä kaikuluotainnäytössä.
const LocalizedText kWaterDistanceHelp{{
    "Shows the water distance on the sonar chart.", "Affiche la distance surface sur l'\xE9" "cran sondeur.",
    "Zeigt die Strecke durchs Wasser im Sonarbild.", "Muestra la distancia en el agua en el gr\xE1" "fico de sonda.",
    "Mostra la distanza in acqua sul grafico dell'ecoscandaglio.",
    "Viser distancen gennem vand p\xE5 ekkolodssk\xE6rmen.",
    "Visar distansen genom vattnet i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xE4\xE8\xF1\xF2\xE0\xED\xF6\xE8\xFE \xEF\xEE \xE2\xEE\xE4\xE5 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED vzd\xE1lenost ve vod|2|e|0| na diagramu sonaru.", "Toont de afstand door water op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 matkan vedess\xE4 kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Affiche la température de l'eau sur l'écran sondeur.
// es: Muestra la temperatura del agua en el gráfico de sonda.; da: Viser vandtemperaturen på ekkolodsskærmen.
// ru: Показывает температуру воды на эхограмме.; cs: Zobrazí teplotu vody na diagramu sonaru.
// fi: Näyttää veden lämpötilan kaikuluotainnäytössä.
const LocalizedText kWaterTemperatureHelp{{
    "Shows the water temperature on the sonar chart.", "Affiche la temp\xE9rature de l'eau sur l'\xE9" "cran sondeur.",
    "Zeigt die Wassertemperatur im Sonarbild.", "Muestra la temperatura del agua en el gr\xE1" "fico de sonda.",
    "Mostra la temperatura dell'acqua sul grafico dell'ecoscandaglio.",
    "Viser vandtemperaturen p\xE5 ekkolodssk\xE6rmen.",
    "Visar vattentemperaturen i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xF2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xF3 \xE2\xEE\xE4\xFB \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED teplotu vody na diagramu sonaru.", "Toont de watertemperatuur op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 veden l\xE4mp\xF6tilan kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Affiche la température 2 sur l'écran sondeur.; es: Muestra la temperatura 2 en el gráfico de sonda.
// da: Viser temperatur 2 på ekkolodsskærmen.; ru: Показывает температуру 2 на эхограмме.
// cs: Zobrazí teplotu 2 na diagramu sonaru.; fi: Näyttää lämpötilan 2 kaikuluotainnäytössä.
const LocalizedText kTemperature2Help{{
    "Shows temperature 2 on the sonar chart.", "Affiche la temp\xE9rature 2 sur l'\xE9" "cran sondeur.",
    "Zeigt Temperatur 2 im Sonarbild.", "Muestra la temperatura 2 en el gr\xE1" "fico de sonda.",
    "Mostra la temperatura 2 sul grafico dell'ecoscandaglio.", "Viser temperatur 2 p\xE5 ekkolodssk\xE6rmen.",
    "Visar temperatur 2 i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xF2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xF3 2 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED teplotu 2 na diagramu sonaru.", "Toont temperatuur 2 op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 l\xE4mp\xF6tilan 2 kaikuluotainn\xE4yt\xF6ss\xE4."}};

// fr: Affiche la température 3 sur l'écran sondeur.; es: Muestra la temperatura 3 en el gráfico de sonda.
// da: Viser temperatur 3 på ekkolodsskærmen.; ru: Показывает температуру 3 на эхограмме.
// cs: Zobrazí teplotu 3 na diagramu sonaru.; fi: Näyttää lämpötilan 3 kaikuluotainnäytössä.
const LocalizedText kTemperature3Help{{
    "Shows temperature 3 on the sonar chart.", "Affiche la temp\xE9rature 3 sur l'\xE9" "cran sondeur.",
    "Zeigt Temperatur 3 im Sonarbild.", "Muestra la temperatura 3 en el gr\xE1" "fico de sonda.",
    "Mostra la temperatura 3 sul grafico dell'ecoscandaglio.", "Viser temperatur 3 p\xE5 ekkolodssk\xE6rmen.",
    "Visar temperatur 3 i ekolodsbilden.",
    "|1|\xCF\xEE\xEA\xE0\xE7\xFB\xE2\xE0\xE5\xF2 \xF2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xF3 3 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Zobraz\xED teplotu 3 na diagramu sonaru.", "Toont temperatuur 3 op de sonarkaart.",
    "N\xE4ytt\xE4\xE4 l\xE4mp\xF6tilan 3 kaikuluotainn\xE4yt\xF6ss\xE4."}};

// ru: Тревоги эхолота; fi: Kaikuluotaimen hälytykset
const LocalizedText kSonarAlarmsTitle{{
    "Sonar Alarms", "Alarmes sondeur", "Sonaralarme", "Alarmas de sonda", "Allarmi dell'ecoscandaglio",
    "Ekkolodsalarmer", "Ekolodslarm", "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE8 \xFD\xF5\xEE\xEB\xEE\xF2\xE0",
    "Alarmy sonaru", "Sonaralarmen", "Kaikuluotaimen h\xE4lytykset"}};

// fr: Réglage alarme de zone; ru: Настройка тревоги зоны; cs: Nastavení alarmu zóny; fi: Vyöhykehälytyksen säätö
const LocalizedText kAdjustZoneAlarmTitle{{
    "Adjust Zone Alarm", "R\xE9glage alarme de zone", "Zonenalarm einstellen", "Ajustar alarma de zona",
    "Regola allarme zona", "Juster zonealarm", "Justera zonlarm",
    "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0 \xF2\xF0\xE5\xE2\xEE\xE3\xE8 \xE7\xEE\xED\xFB",
    "Nastaven\xED alarmu z\xF3ny", "Zonealarm instellen", "Vy\xF6hykeh\xE4lytyksen s\xE4\xE4t\xF6"}};

// ru: Тревога рыбы; fi: Kalahälytys
const LocalizedText kFishAlarmText{{
    "Fish Alarm", "Alarme poisson", "Fischalarm", "Alarma de peces", "Allarme pesce", "Fiskealarm", "Fisklarm",
    "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0 \xF0\xFB\xE1\xFB", "Alarm ryb", "Visalarm", "Kalah\xE4lytys"}};

// fr: Régler la zone; ru: Настроить зону; cs: Nastavit zónu; fi: Säädä vyöhyke
const LocalizedText kAdjustZoneText{{
    "Adjust Zone", "R\xE9gler la zone", "Zone einstellen", "Ajustar zona", "Regola zona", "Juster zone",
    "Justera zon", "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE8\xF2\xFC \xE7\xEE\xED\xF3", "Nastavit z\xF3nu", "Zone instellen",
    "S\xE4\xE4" "d\xE4 vy\xF6hyke"}};

// ru: Тревога мелководья; cs: Alarm mělčiny; fi: Matalikkohälytys
const LocalizedText kShallowAlarmText{{
    "Shallow Alarm", "Alarme haut-fond", "Flachwasseralarm", "Alarma de poca profundidad", "Allarme bassofondo",
    "Lavvandsalarm", "Grundlarm", "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0 \xEC\xE5\xEB\xEA\xEE\xE2\xEE\xE4\xFC\xFF",
    "Alarm m|2|e|0|l|2|c|0|iny", "Ondiepalarm", "Matalikkoh\xE4lytys"}};

// ru: Тревога глубины; fi: Syvyyshälytys
const LocalizedText kDeepAlarmText{{
    "Deep Alarm", "Alarme grand fond", "Tiefwasseralarm", "Alarma de profundidad", "Allarme acque profonde",
    "Dybvandsalarm", "Djuplarm", "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0 \xE3\xEB\xF3\xE1\xE8\xED\xFB", "Alarm hloubky",
    "Diepalarm", "Syvyysh\xE4lytys"}};

// ru: Тревога зоны; cs: Alarm zóny; fi: Vyöhykehälytys
const LocalizedText kZoneAlarmText{{
    "Zone Alarm", "Alarme de zone", "Zonenalarm", "Alarma de zona", "Allarme zona", "Zonealarm", "Zonlarm",
    "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0 \xE7\xEE\xED\xFB", "Alarm z\xF3ny", "Zonealarm", "Vy\xF6hykeh\xE4lytys"}};

// es: Límite superior; da: Øvre grænse; sv: Övre gräns; ru: Верхняя граница; cs: Horní mez; fi: Yläraja
const LocalizedText kUpperLimitText{{
    "Upper Limit", "Limite haute", "Obergrenze", "L\xEDmite superior", "Limite superiore", "\xD8vre gr\xE6nse",
    "\xD6vre gr\xE4ns", "|1|\xC2\xE5\xF0\xF5\xED\xFF\xFF \xE3\xF0\xE0\xED\xE8\xF6\xE0", "Horn\xED mez", "Bovengrens",
    "Yl\xE4raja"}};

// es: Límite inferior; da: Nedre grænse; sv: Nedre gräns; ru: Нижняя граница; cs: Dolní mez
const LocalizedText kLowerLimitText{{
    "Lower Limit", "Limite basse", "Untergrenze", "L\xEDmite inferior", "Limite inferiore", "Nedre gr\xE6nse",
    "Nedre gr\xE4ns", "|1|\xCD\xE8\xE6\xED\xFF\xFF \xE3\xF0\xE0\xED\xE8\xF6\xE0", "Doln\xED mez", "Ondergrens",
    "Alaraja"}};

// fr: L'alarme haut-fond retentit si la profondeur devient inférieure à la profondeur d'alarme.
// de: Der Flachwasseralarm ertönt, wenn die Tiefe geringer als die Alarmtiefe wird.
// it: L'allarme bassofondo suona se la profondità scende sotto la profondità di allarme.
// sv: Grundlarmet ljuder om djupet blir mindre än larmdjupet.
// ru: Тревога мелководья звучит, если глубина становится меньше заданной.
// cs: Alarm mělčiny zazní, když hloubka klesne pod nastavenou hloubku.
// fi: Matalikkohälytys soi, jos syvyys on pienempi kuin hälytyssyvyys.
const LocalizedText kShallowAlarmHelp{{
    "The Shallow Alarm sounds an alarm if your depth becomes less than the Shallow Alarm Depth.",
    "L'alarme haut-fond retentit si la profondeur devient inf\xE9rieure \xE0 la profondeur d'alarme.",
    "Der Flachwasseralarm ert\xF6nt, wenn die Tiefe geringer als die Alarmtiefe wird.",
    "La alarma de poca profundidad suena si la profundidad es menor que la profundidad de alarma.",
    "L'allarme bassofondo suona se la profondit\xE0 scende sotto la profondit\xE0 di allarme.",
    "Lavvandsalarmen lyder, hvis dybden bliver mindre end alarmdybden.",
    "Grundlarmet ljuder om djupet blir mindre \xE4n larmdjupet.",
    "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0 \xEC\xE5\xEB\xEA\xEE\xE2\xEE\xE4\xFC\xFF \xE7\xE2\xF3\xF7\xE8\xF2, \xE5\xF1\xEB\xE8 \xE3\xEB\xF3\xE1\xE8\xED\xE0 \xF1\xF2\xE0\xED\xEE\xE2\xE8\xF2\xF1\xFF \xEC\xE5\xED\xFC\xF8\xE5 \xE7\xE0\xE4\xE0\xED\xED\xEE\xE9.",
    "Alarm m|2|e|0|l|2|c|0|iny zazn\xED, kdy|2|z|0| hloubka klesne pod nastavenou hloubku.",
    "Het ondiepalarm klinkt als de diepte kleiner wordt dan de alarmdiepte.",
    "Matalikkoh\xE4lytys soi, jos syvyys on pienempi kuin h\xE4lytyssyvyys."}};

// fr: L'alarme grand fond retentit si la profondeur devient supérieure à la profondeur d'alarme.
// de: Der Tiefwasseralarm ertönt, wenn die Tiefe größer als die Alarmtiefe wird.
// it: L'allarme acque profonde suona se la profondità supera la profondità di allarme.
// da: Dybvandsalarmen lyder, hvis dybden bliver større end alarmdybden.
// sv: Djuplarmet ljuder om djupet blir större än larmdjupet.
// ru: Тревога глубины звучит, если глубина становится больше заданной.
// cs: Alarm hloubky zazní, když hloubka překročí nastavenou hloubku.
// fi: Syvyyshälytys soi, jos syvyys on suurempi kuin hälytyssyvyys.
const LocalizedText kDeepAlarmHelp{{
    "The Deep Alarm sounds an alarm if your depth becomes greater than the Deep Alarm Depth.",
    "L'alarme grand fond retentit si la profondeur devient sup\xE9rieure \xE0 la profondeur d'alarme.",
    "Der Tiefwasseralarm ert\xF6nt, wenn die Tiefe gr\xF6\xDF" "er als die Alarmtiefe wird.",
    "La alarma de profundidad suena si la profundidad es mayor que la profundidad de alarma.",
    "L'allarme acque profonde suona se la profondit\xE0 supera la profondit\xE0 di allarme.",
    "Dybvandsalarmen lyder, hvis dybden bliver st\xF8rre end alarmdybden.",
    "Djuplarmet ljuder om djupet blir st\xF6rre \xE4n larmdjupet.",
    "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0 \xE3\xEB\xF3\xE1\xE8\xED\xFB \xE7\xE2\xF3\xF7\xE8\xF2, \xE5\xF1\xEB\xE8 \xE3\xEB\xF3\xE1\xE8\xED\xE0 \xF1\xF2\xE0\xED\xEE\xE2\xE8\xF2\xF1\xFF \xE1\xEE\xEB\xFC\xF8\xE5 \xE7\xE0\xE4\xE0\xED\xED\xEE\xE9.",
    "Alarm hloubky zazn\xED, kdy|2|z|0| hloubka p|2|r|0|ekro|2|c|0|\xED nastavenou hloubku.",
    "Het diepalarm klinkt als de diepte groter wordt dan de alarmdiepte.",
    "Syvyysh\xE4lytys soi, jos syvyys on suurempi kuin h\xE4lytyssyvyys."}};

// fr: L'alarme de zone retentit si la profondeur est dans la zone réglée.
// de: Der Zonenalarm ertönt, wenn die Tiefe innerhalb der eingestellten Zone liegt.
// es: La alarma de zona suena si la profundidad está dentro de la zona fijada.
// it: L'allarme zona suona se la profondità è entro la zona impostata.
// sv: Zonlarmet ljuder om djupet ligger inom den inställda zonen.
// ru: Тревога зоны звучит, если глубина находится в заданной зоне.
// cs: Alarm zóny zazní, když je hloubka v nastavené zóně.
// fi: Vyöhykehälytys soi, jos syvyys on asetetulla vyöhykkeellä.
const LocalizedText kZoneAlarmHelp{{
    "The Zone Alarm sounds an alarm if your depth is within the set zone.",
    "L'alarme de zone retentit si la profondeur est dans la zone r\xE9gl\xE9" "e.",
    "Der Zonenalarm ert\xF6nt, wenn die Tiefe innerhalb der eingestellten Zone liegt.",
    "La alarma de zona suena si la profundidad est\xE1 dentro de la zona fijada.",
    "L'allarme zona suona se la profondit\xE0 \xE8 entro la zona impostata.",
    "Zonealarmen lyder, hvis dybden er inden for den indstillede zone.",
    "Zonlarmet ljuder om djupet ligger inom den inst\xE4llda zonen.",
    "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0 \xE7\xEE\xED\xFB \xE7\xE2\xF3\xF7\xE8\xF2, \xE5\xF1\xEB\xE8 \xE3\xEB\xF3\xE1\xE8\xED\xE0 \xED\xE0\xF5\xEE\xE4\xE8\xF2\xF1\xFF \xE2 \xE7\xE0\xE4\xE0\xED\xED\xEE\xE9 \xE7\xEE\xED\xE5.",
    "Alarm z\xF3ny zazn\xED, kdy|2|z|0| je hloubka v nastaven\xE9 z\xF3n|2|e|0|.",
    "Het zonealarm klinkt als de diepte binnen de ingestelde zone ligt.",
    "Vy\xF6hykeh\xE4lytys soi, jos syvyys on asetetulla vy\xF6hykkeell\xE4."}};

// fr: L'alarme poisson retentit si un poisson est identifié.
// de: Der Fischalarm ertönt, wenn ein Fisch erkannt wird.; ru: Тревога рыбы звучит, если распознана рыба.
// cs: Alarm ryb zazní, když je rozpoznána ryba.; fi: Kalahälytys soi, jos kala tunnistetaan.
const LocalizedText kFishAlarmHelp{{
    "The Fish Alarm sounds an alarm if a fish is identified.",
    "L'alarme poisson retentit si un poisson est identifi\xE9.",
    "Der Fischalarm ert\xF6nt, wenn ein Fisch erkannt wird.", "La alarma de peces suena si se identifica un pez.",
    "L'allarme pesce suona se viene identificato un pesce.", "Fiskealarmen lyder, hvis en fisk genkendes.",
    "Fisklarmet ljuder om en fisk identifieras.",
    "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0 \xF0\xFB\xE1\xFB \xE7\xE2\xF3\xF7\xE8\xF2, \xE5\xF1\xEB\xE8 \xF0\xE0\xF1\xEF\xEE\xE7\xED\xE0\xED\xE0 \xF0\xFB\xE1\xE0.",
    "Alarm ryb zazn\xED, kdy|2|z|0| je rozpozn\xE1na ryba.", "Het visalarm klinkt als een vis wordt herkend.",
    "Kalah\xE4lytys soi, jos kala tunnistetaan."}};

// fr: L'alarme de zone retentit dès qu'un écho est détecté dans la zone.
// de: Der Zonenalarm ertönt, sobald ein Echo in der Zone erkannt wird.
// da: Zonealarmen lyder, når et ekko registreres inden for zonen.
// sv: Zonlarmet ljuder när ett eko upptäcks inom zonen.; ru: Тревога зоны звучит, когда в зоне обнаружен эхосигнал.
// cs: Alarm zóny zazní, kdykoli je v zóně zachycena ozvěna.
// fi: Vyöhykehälytys soi aina, kun vyöhykkeellä havaitaan kaiku.
const LocalizedText kAdjustZoneHelp{{
    "The zone alarm sounds an alarm whenever an echo is detected within the zone.",
    "L'alarme de zone retentit d\xE8s qu'un \xE9" "cho est d\xE9tect\xE9 dans la zone.",
    "Der Zonenalarm ert\xF6nt, sobald ein Echo in der Zone erkannt wird.",
    "La alarma de zona suena cuando se detecta un eco dentro de la zona.",
    "L'allarme zona suona quando viene rilevato un eco entro la zona.",
    "Zonealarmen lyder, n\xE5r et ekko registreres inden for zonen.",
    "Zonlarmet ljuder n\xE4r ett eko uppt\xE4" "cks inom zonen.",
    "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0 \xE7\xEE\xED\xFB \xE7\xE2\xF3\xF7\xE8\xF2, \xEA\xEE\xE3\xE4\xE0 \xE2 \xE7\xEE\xED\xE5 \xEE\xE1\xED\xE0\xF0\xF3\xE6\xE5\xED \xFD\xF5\xEE\xF1\xE8\xE3\xED\xE0\xEB.",
    "Alarm z\xF3ny zazn\xED, kdykoli je v z\xF3n|2|e|0| zachycena ozv|2|e|0|na.",
    "Het zonealarm klinkt zodra er een echo binnen de zone wordt gevonden.",
    "Vy\xF6hykeh\xE4lytys soi aina, kun vy\xF6hykkeell\xE4 havaitaan kaiku."}};

//
// fr: Choisir pour régler la limite haute de l'alarme de zone. Utilisez les flèches haut et bas pour régler la limite.
// de: Wählen, um die Obergrenze des Zonenalarms einzustellen. Die Grenze mit den Pfeiltasten auf und ab verstellen.
// es: Elija para ajustar el límite superior de la alarma de zona. Use las flechas arriba y abajo para ajustar el límite.
// it: Scegliere per regolare il limite superiore dell'allarme zona. Usare i tasti freccia su e giù per regolare il limite.
// da: Vælg for at justere zonealarmens øvre grænse. Brug pil op og pil ned til at justere grænsen.
// sv: Välj för att justera zonlarmets övre gräns. Använd uppåt- och nedåtpilarna för att justera gränsen.
// ru: Выберите, чтобы настроить верхнюю границу зоны тревоги. Граница меняется стрелками вверх и вниз.
// cs: Zvolte pro nastavení horní meze alarmu zóny. Mez nastavte šipkami nahoru a dolů.
// fi: Valitse säätääksesi vyöhykehälytyksen ylärajaa. Säädä rajaa ylä- ja alanuolinäppäimillä.
const LocalizedText kUpperLimitZoneHelp{{
    "Set to adjust the upper limit of the zone alarm. Use the up and down arrow keys to adjust the limit.",
    "Choisir pour r\xE9gler la limite haute de l'alarme de zone. Utilisez les fl\xE8" "ches haut et bas pour r\xE9gler la limite.",
    "W\xE4hlen, um die Obergrenze des Zonenalarms einzustellen. Die Grenze mit den Pfeiltasten auf und ab verstellen.",
    "Elija para ajustar el l\xEDmite superior de la alarma de zona. Use las flechas arriba y abajo para ajustar el l\xEDmite.",
    "Scegliere per regolare il limite superiore dell'allarme zona. Usare i tasti freccia su e gi\xF9 per regolare il limite.",
    "V\xE6lg for at justere zonealarmens \xF8vre gr\xE6nse. Brug pil op og pil ned til at justere gr\xE6nsen.",
    "V\xE4lj f\xF6r att justera zonlarmets \xF6vre gr\xE4ns. Anv\xE4nd upp\xE5t- och ned\xE5tpilarna f\xF6r att justera gr\xE4nsen.",
    "|1|\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5, \xF7\xF2\xEE\xE1\xFB \xED\xE0\xF1\xF2\xF0\xEE\xE8\xF2\xFC \xE2\xE5\xF0\xF5\xED\xFE\xFE \xE3\xF0\xE0\xED\xE8\xF6\xF3 \xE7\xEE\xED\xFB \xF2\xF0\xE5\xE2\xEE\xE3\xE8. \xC3\xF0\xE0\xED\xE8\xF6\xE0 \xEC\xE5\xED\xFF\xE5\xF2\xF1\xFF \xF1\xF2\xF0\xE5\xEB\xEA\xE0\xEC\xE8 \xE2\xE2\xE5\xF0\xF5 \xE8 \xE2\xED\xE8\xE7.",
    "Zvolte pro nastaven\xED horn\xED meze alarmu z\xF3ny. Mez nastavte |2|s|0|ipkami nahoru a dol|2|u|0|.",
    "Kies om de bovengrens van het zonealarm in te stellen. Stel de grens in met de pijltoetsen omhoog en omlaag.",
    "Valitse s\xE4\xE4t\xE4\xE4ksesi vy\xF6hykeh\xE4lytyksen yl\xE4rajaa. S\xE4\xE4" "d\xE4 rajaa yl\xE4- ja alanuolin\xE4pp\xE4imill\xE4."}};

//
// fr: Choisir pour régler la limite basse de l'alarme de zone. Utilisez les flèches haut et bas pour régler la limite.
// de: Wählen, um die Untergrenze des Zonenalarms einzustellen. Die Grenze mit den Pfeiltasten auf und ab verstellen.
// es: Elija para ajustar el límite inferior de la alarma de zona. Use las flechas arriba y abajo para ajustar el límite.
// it: Scegliere per regolare il limite inferiore dell'allarme zona. Usare i tasti freccia su e giù per regolare il limite.
// da: Vælg for at justere zonealarmens nedre grænse. Brug pil op og pil ned til at justere grænsen.
// sv: Välj för att justera zonlarmets nedre gräns. Använd uppåt- och nedåtpilarna för att justera gränsen.
// ru: Выберите, чтобы настроить нижнюю границу зоны тревоги. Граница меняется стрелками вверх и вниз.
// cs: Zvolte pro nastavení dolní meze alarmu zóny. Mez nastavte šipkami nahoru a dolů.
// fi: Valitse säätääksesi vyöhykehälytyksen alarajaa. Säädä rajaa ylä- ja alanuolinäppäimillä.
const LocalizedText kLowerLimitZoneHelp{{
    "Set to adjust the lower limit of the zone alarm. Use the up and down arrow keys to adjust the limit.",
    "Choisir pour r\xE9gler la limite basse de l'alarme de zone. Utilisez les fl\xE8" "ches haut et bas pour r\xE9gler la limite.",
    "W\xE4hlen, um die Untergrenze des Zonenalarms einzustellen. Die Grenze mit den Pfeiltasten auf und ab verstellen.",
    "Elija para ajustar el l\xEDmite inferior de la alarma de zona. Use las flechas arriba y abajo para ajustar el l\xEDmite.",
    "Scegliere per regolare il limite inferiore dell'allarme zona. Usare i tasti freccia su e gi\xF9 per regolare il limite.",
    "V\xE6lg for at justere zonealarmens nedre gr\xE6nse. Brug pil op og pil ned til at justere gr\xE6nsen.",
    "V\xE4lj f\xF6r att justera zonlarmets nedre gr\xE4ns. Anv\xE4nd upp\xE5t- och ned\xE5tpilarna f\xF6r att justera gr\xE4nsen.",
    "|1|\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5, \xF7\xF2\xEE\xE1\xFB \xED\xE0\xF1\xF2\xF0\xEE\xE8\xF2\xFC \xED\xE8\xE6\xED\xFE\xFE \xE3\xF0\xE0\xED\xE8\xF6\xF3 \xE7\xEE\xED\xFB \xF2\xF0\xE5\xE2\xEE\xE3\xE8. \xC3\xF0\xE0\xED\xE8\xF6\xE0 \xEC\xE5\xED\xFF\xE5\xF2\xF1\xFF \xF1\xF2\xF0\xE5\xEB\xEA\xE0\xEC\xE8 \xE2\xE2\xE5\xF0\xF5 \xE8 \xE2\xED\xE8\xE7.",
    "Zvolte pro nastaven\xED doln\xED meze alarmu z\xF3ny. Mez nastavte |2|s|0|ipkami nahoru a dol|2|u|0|.",
    "Kies om de ondergrens van het zonealarm in te stellen. Stel de grens in met de pijltoetsen omhoog en omlaag.",
    "Valitse s\xE4\xE4t\xE4\xE4ksesi vy\xF6hykeh\xE4lytyksen alarajaa. S\xE4\xE4" "d\xE4 rajaa yl\xE4- ja alanuolin\xE4pp\xE4imill\xE4."}};

// fr: Unités de mesure; de: Maßeinheiten; it: Unità di misura; da: Måleenheder; sv: Måttenheter
// ru: Единицы измерения; cs: Jednotky měření; fi: Mittayksiköt
const LocalizedText kUnitsOfMeasureTitle{{
    "Units of Measure", "Unit\xE9s de mesure", "Ma\xDF" "einheiten", "Unidades de medida", "Unit\xE0 di misura",
    "M\xE5leenheder", "M\xE5ttenheter", "|1|\xC5\xE4\xE8\xED\xE8\xF6\xFB \xE8\xE7\xEC\xE5\xF0\xE5\xED\xE8\xFF",
    "Jednotky m|2|e|0||2|r|0|en\xED", "Meeteenheden", "Mittayksik\xF6t"}};

// ru: Симулятор эхолота; cs: Simulátor sonaru
const LocalizedText kSonarSimulatorTitle{{
    "Sonar Simulator", "Simulateur sondeur", "Sonarsimulator", "Simulador de sonda", "Simulatore dell'ecoscandaglio",
    "Ekkolodssimulator", "Ekolodssimulator", "|1|\xD1\xE8\xEC\xF3\xEB\xFF\xF2\xEE\xF0 \xFD\xF5\xEE\xEB\xEE\xF2\xE0",
    "Simul\xE1tor sonaru", "Sonarsimulator", "Kaikuluotainsimulaattori"}};

// it: Velocità / Distanza; ru: Скорость / Расстояние; cs: Rychlost / Vzdálenost
const LocalizedText kSpeedDistanceText{{
    "Speed / Distance", "Vitesse / Distance", "Geschw. / Distanz", "Velocidad / Distancia", "Velocit\xE0 / Distanza",
    "Fart / Distance", "Fart / Distans",
    "|1|\xD1\xEA\xEE\xF0\xEE\xF1\xF2\xFC / \xD0\xE0\xF1\xF1\xF2\xEE\xFF\xED\xE8\xE5", "Rychlost / Vzd\xE1lenost",
    "Snelheid / Afstand", "Nopeus / Matka"}};

// fr: Température; ru: Температура; fi: Lämpötila
const LocalizedText kTemperatureText{{
    "Temperature", "Temp\xE9rature", "Temperatur", "Temperatura", "Temperatura", "Temperatur", "Temperatur",
    "|1|\xD2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xE0", "Teplota", "Temperatuur", "L\xE4mp\xF6tila"}};

// ru: Объём
const LocalizedText kVolumeText{{
    "Volume", "Volume", "Volumen", "Volumen", "Volume", "Volumen", "Volym", "|1|\xCE\xE1\xFA\xB8\xEC", "Objem",
    "Volume", "Tilavuus"}};

// es: Presión; ru: Давление
const LocalizedText kPressureText{{
    "Pressure", "Pression", "Druck", "Presi\xF3n", "Pressione", "Tryk", "Tryck",
    "|1|\xC4\xE0\xE2\xEB\xE5\xED\xE8\xE5", "Tlak", "Druk", "Paine"}};

// ru: Курс
const LocalizedText kHeadingText{{
    "Heading", "Cap", "Steuerkurs", "Rumbo", "Prua", "Kurs", "Kurs", "|1|\xCA\xF3\xF0\xF1", "Kurz", "Koers", "Suunta"}};

// ru: Сухопутные; cs: Statutární
const LocalizedText kStatuteText{{
    "Statute", "Terrestre", "Land", "Terrestre", "Terrestre", "Statut", "Engelska",
    "|1|\xD1\xF3\xF5\xEE\xEF\xF3\xF2\xED\xFB\xE5", "Statut\xE1rn\xED", "Statuut", "Maili"}};

// es: Náutico; ru: Морские; cs: Námořní
const LocalizedText kNauticalText{{
    "Nautical", "Nautique", "Nautisch", "N\xE1utico", "Nautico", "Nautisk", "Nautisk",
    "|1|\xCC\xEE\xF0\xF1\xEA\xE8\xE5", "N\xE1mo|2|r|0|n\xED", "Nautisch", "Meri"}};

// fr: Métrique; es: Métrico; ru: Метрические; cs: Metrické
const LocalizedText kMetricText{{
    "Metric", "M\xE9trique", "Metrisch", "M\xE9trico", "Metrico", "Metrisk", "Metrisk",
    "|1|\xCC\xE5\xF2\xF0\xE8\xF7\xE5\xF1\xEA\xE8\xE5", "Metrick\xE9", "Metrisch", "Metrinen"}};

// de: Fuß; ru: Футы
const LocalizedText kFeetText{{
    "Feet", "Pieds", "Fu\xDF", "Pies", "Piedi", "Fod", "Fot", "|1|\xD4\xF3\xF2\xFB", "Stopy", "Voet", "Jalat"}};

// ru: Морские сажени; cs: Sáhy
const LocalizedText kFathomsText{{
    "Fathoms", "Brasses", "Faden", "Brazas", "Braccia", "Favne", "Famnar",
    "|1|\xCC\xEE\xF0\xF1\xEA\xE8\xE5 \xF1\xE0\xE6\xE5\xED\xE8", "S\xE1hy", "Vadem", "Sylit"}};

// fr: Mètres; ru: Метры
const LocalizedText kMetersText{{
    "Meters", "M\xE8tres", "Meter", "Metros", "Metri", "Meter", "Meter", "|1|\xCC\xE5\xF2\xF0\xFB", "Metry", "Meter",
    "Metrit"}};

// ru: Фаренгейт
const LocalizedText kFahrenheitText{{
    "Fahrenheit", "Fahrenheit", "Fahrenheit", "Fahrenheit", "Fahrenheit", "Fahrenheit", "Fahrenheit",
    "|1|\xD4\xE0\xF0\xE5\xED\xE3\xE5\xE9\xF2", "Fahrenheit", "Fahrenheit", "Fahrenheit"}};

// ru: Цельсий
const LocalizedText kCelsiusText{{
    "Celsius", "Celsius", "Celsius", "Celsius", "Celsius", "Celsius", "Celsius", "|1|\xD6\xE5\xEB\xFC\xF1\xE8\xE9",
    "Celsius", "Celsius", "Celsius"}};

// ru: Литры
const LocalizedText kLitersText{{
    "Liters", "Litres", "Liter", "Litros", "Litri", "Liter", "Liter", "|1|\xCB\xE8\xF2\xF0\xFB", "Litry", "Liter",
    "Litrat"}};

// ru: Галлоны
const LocalizedText kGallonsText{{
    "Gallons", "Gallons", "Gallonen", "Galones", "Galloni", "Gallons", "Gallon", "|1|\xC3\xE0\xEB\xEB\xEE\xED\xFB",
    "Galony", "Gallons", "Gallonat"}};

// ru: Дюймы рт. ст.
const LocalizedText kInchesHgText{{
    "Inches Hg", "Pouces Hg", "Zoll Hg", "Pulgadas Hg", "Pollici Hg", "Tommer Hg", "Tum Hg",
    "|1|\xC4\xFE\xE9\xEC\xFB \xF0\xF2. \xF1\xF2.", "Palce Hg", "Inch Hg", "Tuumaa Hg"}};

// ru: Миллибары
const LocalizedText kMillibarsText{{
    "Millibars", "Millibars", "Millibar", "Milibares", "Millibar", "Millibar", "Millibar",
    "|1|\xCC\xE8\xEB\xEB\xE8\xE1\xE0\xF0\xFB", "Milibary", "Millibar", "Millibaarit"}};

const LocalizedText kPsiText{{
    "PSI", "PSI", "PSI", "PSI", "PSI", "PSI", "PSI", "|1|PSI", "PSI", "PSI", "PSI"}};

// ru: Килопаскали
const LocalizedText kKilopascalsText{{
    "Kilopascals", "Kilopascals", "Kilopascal", "Kilopascales", "Kilopascal", "Kilopascal", "Kilopascal",
    "|1|\xCA\xE8\xEB\xEE\xEF\xE0\xF1\xEA\xE0\xEB\xE8", "Kilopascaly", "Kilopascal", "Kilopascalit"}};

// fr: Décalage quille; da: Kølforskydning; sv: Kölförskjutning; ru: Смещение киля; cs: Posun kýlu
// fi: Kölin korjaus
const LocalizedText kKeelOffsetText{{
    "Keel Offset", "D\xE9" "calage quille", "Kielversatz", "Desfase de quilla", "Offset chiglia",
    "K\xF8lforskydning", "K\xF6lf\xF6rskjutning", "|1|\xD1\xEC\xE5\xF9\xE5\xED\xE8\xE5 \xEA\xE8\xEB\xFF",
    "Posun k\xFDlu", "Kielcorrectie", "K\xF6lin korjaus"}};

// fr: Étalonner la vitesse; it: Calibra velocità; ru: Калибровка скорости
const LocalizedText kCalibrateSpeedText{{
    "Calibrate Speed", "\xC9talonner la vitesse", "Fahrt kalibrieren", "Calibrar velocidad", "Calibra velocit\xE0",
    "Kalibrer fart", "Kalibrera fart",
    "|1|\xCA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE0 \xF1\xEA\xEE\xF0\xEE\xF1\xF2\xE8", "Kalibrace rychlosti",
    "Snelheid kalibreren", "Kalibroi nopeus"}};

// sv: Ekolodssimulator på; ru: Симулятор эхолота вкл.; cs: Simulátor sonaru zapnut; fi: Simulaattori päällä
const LocalizedText kSonarSimulatorOnText{{
    "Sonar Simulator On", "Simulateur sondeur actif", "Sonarsimulator ein", "Simulador de sonda activado",
    "Simulatore attivo", "Ekkolodssimulator til", "Ekolodssimulator p\xE5",
    "|1|\xD1\xE8\xEC\xF3\xEB\xFF\xF2\xEE\xF0 \xFD\xF5\xEE\xEB\xEE\xF2\xE0 \xE2\xEA\xEB.",
    "Simul\xE1tor sonaru zapnut", "Sonarsimulator aan", "Simulaattori p\xE4\xE4ll\xE4"}};

// fr: Enregistrement utilisé; sv: Använd inspelning; ru: Используемая запись; cs: Použitý záznam
// fi: Käytetty tallenne
const LocalizedText kChartUsedText{{
    "Chart Used", "Enregistrement utilis\xE9", "Verwendete Aufzeichnung", "Registro usado", "Registrazione usata",
    "Anvendt optagelse", "Anv\xE4nd inspelning",
    "|1|\xC8\xF1\xEF\xEE\xEB\xFC\xE7\xF3\xE5\xEC\xE0\xFF \xE7\xE0\xEF\xE8\xF1\xFC", "Pou|2|z|0|it\xFD z\xE1znam",
    "Gebruikte opname", "K\xE4ytetty tallenne"}};

// es: Simular posición; ru: Имитировать позицию
const LocalizedText kSimulatePositionText{{
    "Simulate Position", "Simuler la position", "Position simulieren", "Simular posici\xF3n", "Simula posizione",
    "Simuler position", "Simulera position",
    "|1|\xC8\xEC\xE8\xF2\xE8\xF0\xEE\xE2\xE0\xF2\xFC \xEF\xEE\xE7\xE8\xF6\xE8\xFE", "Simulovat polohu",
    "Positie simuleren", "Simuloi sijainti"}};

// fr: Règle la différence de profondeur entre la quille et la sonde.
// it: Imposta la differenza di profondità tra chiglia e trasduttore.
// da: Indstiller dybdeforskellen mellem køl og transducer.; sv: Ställer in djupskillnaden mellan köl och givare.
// ru: Задаёт разницу глубины между килем и датчиком.; cs: Nastaví rozdíl hloubky mezi kýlem a sondou.
// fi: Asettaa kölin ja anturin syvyyseron.
const LocalizedText kKeelOffsetHelp{{
    "Sets the difference in depth of the keel from the transducer.",
    "R\xE8gle la diff\xE9rence de profondeur entre la quille et la sonde.",
    "Stellt den Tiefenunterschied zwischen Kiel und Geber ein.",
    "Ajusta la diferencia de profundidad entre la quilla y el transductor.",
    "Imposta la differenza di profondit\xE0 tra chiglia e trasduttore.",
    "Indstiller dybdeforskellen mellem k\xF8l og transducer.",
    "St\xE4ller in djupskillnaden mellan k\xF6l och givare.",
    "|1|\xC7\xE0\xE4\xE0\xB8\xF2 \xF0\xE0\xE7\xED\xE8\xF6\xF3 \xE3\xEB\xF3\xE1\xE8\xED\xFB \xEC\xE5\xE6\xE4\xF3 \xEA\xE8\xEB\xE5\xEC \xE8 \xE4\xE0\xF2\xF7\xE8\xEA\xEE\xEC.",
    "Nastav\xED rozd\xEDl hloubky mezi k\xFDlem a sondou.", "Stelt het diepteverschil tussen kiel en transducer in.",
    "Asettaa k\xF6lin ja anturin syvyyseron."}};

// fr: Entrez le pourcentage d'augmentation ou de diminution de la vitesse mesurée.
// de: Prozentsatz eingeben, um den die gemessene Fahrt erhöht oder verringert wird.
// it: Inserire la percentuale per aumentare o ridurre la velocità misurata.
// da: Indtast den procent, som den målte fart skal øges eller mindskes med.
// sv: Ange procentsatsen som den uppmätta farten ska ökas eller minskas med.
// ru: Введите процент увеличения или уменьшения измеренной скорости.
// cs: Zadejte procento zvýšení nebo snížení měřené rychlosti.
// fi: Anna prosentti, jolla mitattua nopeutta suurennetaan tai pienennetään.
const LocalizedText kCalibrateSpeedHelp{{
    "Enter the percentage to increase or decrease the speed measurement.",
    "Entrez le pourcentage d'augmentation ou de diminution de la vitesse mesur\xE9" "e.",
    "Prozentsatz eingeben, um den die gemessene Fahrt erh\xF6ht oder verringert wird.",
    "Introduzca el porcentaje para aumentar o reducir la velocidad medida.",
    "Inserire la percentuale per aumentare o ridurre la velocit\xE0 misurata.",
    "Indtast den procent, som den m\xE5lte fart skal \xF8ges eller mindskes med.",
    "Ange procentsatsen som den uppm\xE4tta farten ska \xF6kas eller minskas med.",
    "|1|\xC2\xE2\xE5\xE4\xE8\xF2\xE5 \xEF\xF0\xEE\xF6\xE5\xED\xF2 \xF3\xE2\xE5\xEB\xE8\xF7\xE5\xED\xE8\xFF \xE8\xEB\xE8 \xF3\xEC\xE5\xED\xFC\xF8\xE5\xED\xE8\xFF \xE8\xE7\xEC\xE5\xF0\xE5\xED\xED\xEE\xE9 \xF1\xEA\xEE\xF0\xEE\xF1\xF2\xE8.",
    "Zadejte procento zv\xFD|2|s|0|en\xED nebo sn\xED|2|z|0|en\xED m|2|e|0||2|r|0|en\xE9 rychlosti.",
    "Voer het percentage in waarmee de gemeten snelheid stijgt of daalt.",
    "Anna prosentti, jolla mitattua nopeutta suurennetaan tai pienennet\xE4\xE4n."}};

// de: Schaltet den Sonarsimulator ein. Der Simulator spielt die gewählte Aufzeichnung ab.
// da: Slår ekkolodssimulatoren til. Simulatoren afspiller den valgte optagelse.
// sv: Slår på ekolodssimulatorn. Simulatorn spelar upp den valda inspelningen.
// ru: Включает симулятор эхолота. Симулятор воспроизводит выбранную запись.
// cs: Zapne simulátor sonaru. Simulátor přehraje zvolený záznam.
// fi: Käynnistää simulaattorin. Simulaattori toistaa valitun tallenteen.
const LocalizedText kSonarSimulatorOnHelp{{
    "Turns on the sonar simulator. The simulator will playback the selected chart.",
    "Active le simulateur sondeur. Le simulateur rejoue l'enregistrement choisi.",
    "Schaltet den Sonarsimulator ein. Der Simulator spielt die gew\xE4hlte Aufzeichnung ab.",
    "Activa el simulador de sonda. El simulador reproduce el registro elegido.",
    "Attiva il simulatore dell'ecoscandaglio. Il simulatore riproduce la registrazione scelta.",
    "Sl\xE5r ekkolodssimulatoren til. Simulatoren afspiller den valgte optagelse.",
    "Sl\xE5r p\xE5 ekolodssimulatorn. Simulatorn spelar upp den valda inspelningen.",
    "|1|\xC2\xEA\xEB\xFE\xF7\xE0\xE5\xF2 \xF1\xE8\xEC\xF3\xEB\xFF\xF2\xEE\xF0 \xFD\xF5\xEE\xEB\xEE\xF2\xE0. \xD1\xE8\xEC\xF3\xEB\xFF\xF2\xEE\xF0 \xE2\xEE\xF1\xEF\xF0\xEE\xE8\xE7\xE2\xEE\xE4\xE8\xF2 \xE2\xFB\xE1\xF0\xE0\xED\xED\xF3\xFE \xE7\xE0\xEF\xE8\xF1\xFC.",
    "Zapne simul\xE1tor sonaru. Simul\xE1tor p|2|r|0|ehraje zvolen\xFD z\xE1znam.",
    "Zet de sonarsimulator aan. De simulator speelt de gekozen opname af.",
    "K\xE4ynnist\xE4\xE4 simulaattorin. Simulaattori toistaa valitun tallenteen."}};

// fr: Choisit l'enregistrement rejoué quand le simulateur est actif.
// de: Wählt die Aufzeichnung, die der eingeschaltete Simulator abspielt.
// da: Vælger den optagelse, simulatoren afspiller, når den er slået til.
// sv: Väljer inspelningen som simulatorn spelar upp när den är på.
// ru: Выбирает запись для воспроизведения при включённом симуляторе.
// cs: Vybere záznam, který simulátor přehraje, když je zapnut.
// fi: Valitsee tallenteen, jonka simulaattori toistaa päällä ollessaan.
const LocalizedText kChartUsedHelp{{
    "Selects the chart to playback when the sonar simulator is turned on.",
    "Choisit l'enregistrement rejou\xE9 quand le simulateur est actif.",
    "W\xE4hlt die Aufzeichnung, die der eingeschaltete Simulator abspielt.",
    "Elige el registro que se reproduce con el simulador activado.",
    "Sceglie la registrazione riprodotta a simulatore attivo.",
    "V\xE6lger den optagelse, simulatoren afspiller, n\xE5r den er sl\xE5" "et til.",
    "V\xE4ljer inspelningen som simulatorn spelar upp n\xE4r den \xE4r p\xE5.",
    "|1|\xC2\xFB\xE1\xE8\xF0\xE0\xE5\xF2 \xE7\xE0\xEF\xE8\xF1\xFC \xE4\xEB\xFF \xE2\xEE\xF1\xEF\xF0\xEE\xE8\xE7\xE2\xE5\xE4\xE5\xED\xE8\xFF \xEF\xF0\xE8 \xE2\xEA\xEB\xFE\xF7\xB8\xED\xED\xEE\xEC \xF1\xE8\xEC\xF3\xEB\xFF\xF2\xEE\xF0\xE5.",
    "Vybere z\xE1znam, kter\xFD simul\xE1tor p|2|r|0|ehraje, kdy|2|z|0| je zapnut.",
    "Kiest de opname die de simulator afspeelt als hij aan staat.",
    "Valitsee tallenteen, jonka simulaattori toistaa p\xE4\xE4ll\xE4 ollessaan."}};

// fr: Simule la position GPS à partir de la position enregistrée, si elle existe.
// es: Simula la posición GPS a partir de la posición grabada, si existe.
// sv: Simulerar GPS-positionen från den inspelade positionen om den finns.
// ru: Имитирует позицию GPS по записанной позиции, если она есть.
// cs: Simuluje polohu GPS ze zaznamenané polohy, pokud existuje.
const LocalizedText kSimulatePositionHelp{{
    "Simulates the GPS position from the recorded position if it exists in the sonar log file.",
    "Simule la position GPS \xE0 partir de la position enregistr\xE9" "e, si elle existe.",
    "Simuliert die GPS-Position aus der aufgezeichneten Position, falls vorhanden.",
    "Simula la posici\xF3n GPS a partir de la posici\xF3n grabada, si existe.",
    "Simula la posizione GPS dalla posizione registrata, se presente.",
    "Simulerer GPS-positionen ud fra den optagede position, hvis den findes.",
    "Simulerar GPS-positionen fr\xE5n den inspelade positionen om den finns.",
    "|1|\xC8\xEC\xE8\xF2\xE8\xF0\xF3\xE5\xF2 \xEF\xEE\xE7\xE8\xF6\xE8\xFE GPS \xEF\xEE \xE7\xE0\xEF\xE8\xF1\xE0\xED\xED\xEE\xE9 \xEF\xEE\xE7\xE8\xF6\xE8\xE8, \xE5\xF1\xEB\xE8 \xEE\xED\xE0 \xE5\xF1\xF2\xFC.",
    "Simuluje polohu GPS ze zaznamenan\xE9 polohy, pokud existuje.",
    "Simuleert de GPS-positie uit de opgenomen positie, als die er is.",
    "Simuloi GPS-sijainnin tallennetusta sijainnista, jos sellainen on."}};

// fr: Limites de l'écran sondeur; es: Límites del gráfico; da: Ekkolodsgrænser; sv: Ekolodsgränser
// ru: Границы эхограммы; fi: Näytön rajat
const LocalizedText kSonarChartLimitsTitle{{
    "Sonar Chart Limits", "Limites de l'\xE9" "cran sondeur", "Sonarbildgrenzen", "L\xEDmites del gr\xE1" "fico",
    "Limiti del grafico", "Ekkolodsgr\xE6nser", "Ekolodsgr\xE4nser",
    "|1|\xC3\xF0\xE0\xED\xE8\xF6\xFB \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xFB", "Meze diagramu sonaru",
    "Sonarkaartgrenzen", "N\xE4yt\xF6n rajat"}};

// ru: Тип датчика
const LocalizedText kTransducerTypeTitle{{
    "Transducer Type", "Type de sonde", "Gebertyp", "Tipo de transductor", "Tipo trasduttore", "Transducertype",
    "Givartyp", "|1|\xD2\xE8\xEF \xE4\xE0\xF2\xF7\xE8\xEA\xE0", "Typ sondy", "Type transducer", "Anturin tyyppi"}};

// fr: Détection auto de la sonde; es: Detección automática del transductor; ru: Автоопределение датчика
// cs: Automatické rozpoznání sondy
const LocalizedText kTransducerAutoDetectTitle{{
    "Transducer AutoDetect", "D\xE9tection auto de la sonde", "Geber-Autoerkennung",
    "Detecci\xF3n autom\xE1tica del transductor", "Rilevamento automatico trasduttore",
    "Automatisk transducergenkendelse", "Automatisk givaridentifiering",
    "|1|\xC0\xE2\xF2\xEE\xEE\xEF\xF0\xE5\xE4\xE5\xEB\xE5\xED\xE8\xE5 \xE4\xE0\xF2\xF7\xE8\xEA\xE0",
    "Automatick\xE9 rozpozn\xE1n\xED sondy", "Automatische transducerherkenning", "Anturin automaattinen tunnistus"}};

// de: Ändern; sv: Ändra; ru: Изменить; cs: Změnit
const LocalizedText kChangeText{{
    "Change", "Modifier", "\xC4ndern", "Cambiar", "Modifica", "Ret", "\xC4ndra",
    "|1|\xC8\xE7\xEC\xE5\xED\xE8\xF2\xFC", "Zm|2|e|0|nit", "Wijzigen", "Muuta"}};

// ru: Отмена; cs: Zrušit
const LocalizedText kCancelText{{
    "Cancel", "Annuler", "Abbrechen", "Cancelar", "Annulla", "Annuller", "Avbryt", "|1|\xCE\xF2\xEC\xE5\xED\xE0",
    "Zru|2|s|0|it", "Annuleren", "Peruuta"}};

// fr: La limite basse doit être; es: El límite inferior debe estar; da: Den nedre grænse skal være
// sv: Den nedre gränsen måste vara; ru: Нижняя граница должна быть; cs: Dolní mez musí být
const LocalizedText kLowerLimitMustBeText{{
    "The lower limit must be", "La limite basse doit \xEAtre", "Die Untergrenze muss",
    "El l\xEDmite inferior debe estar", "Il limite inferiore deve essere", "Den nedre gr\xE6nse skal v\xE6re",
    "Den nedre gr\xE4nsen m\xE5ste vara",
    "|1|\xCD\xE8\xE6\xED\xFF\xFF \xE3\xF0\xE0\xED\xE8\xF6\xE0 \xE4\xEE\xEB\xE6\xED\xE0 \xE1\xFB\xF2\xFC",
    "Doln\xED mez mus\xED b\xFDt", "De ondergrens moet", "Alarajan on oltava"}};

// ru: не менее чем на; cs: nejméně; fi: vähintään
const LocalizedText kAtLeastText{{
    "at least", "au moins", "mindestens", "al menos", "almeno", "mindst", "minst",
    "|1|\xED\xE5 \xEC\xE5\xED\xE5\xE5 \xF7\xE5\xEC \xED\xE0", "nejm\xE9n|2|e|0|", "minstens", "v\xE4hint\xE4\xE4n"}};

// es: por debajo del límite superior.; da: under den øvre grænse.; sv: under den övre gränsen.; ru: ниже верхней.
// cs: pod horní mezí.; fi: ylärajan alapuolella.
const LocalizedText kBelowUpperLimitText{{
    "below the upper limit.", "sous la limite haute.", "unter der Obergrenze liegen.",
    "por debajo del l\xEDmite superior.", "sotto il limite superiore.", "under den \xF8vre gr\xE6nse.",
    "under den \xF6vre gr\xE4nsen.", "|1|\xED\xE8\xE6\xE5 \xE2\xE5\xF0\xF5\xED\xE5\xE9.", "pod horn\xED mez\xED.",
    "onder de bovengrens liggen.", "yl\xE4rajan alapuolella."}};

// fr: La limite basse ne doit pas être; es: El límite inferior no debe ser; da: Den nedre grænse må ikke være
// sv: Den nedre gränsen får inte vara; ru: Нижняя граница не должна быть; cs: Dolní mez nesmí být
const LocalizedText kLowerLimitMustNotBeText{{
    "The lower limit must not be", "La limite basse ne doit pas \xEAtre", "Die Untergrenze darf nicht",
    "El l\xEDmite inferior no debe ser", "Il limite inferiore non deve essere",
    "Den nedre gr\xE6nse m\xE5 ikke v\xE6re", "Den nedre gr\xE4nsen f\xE5r inte vara",
    "|1|\xCD\xE8\xE6\xED\xFF\xFF \xE3\xF0\xE0\xED\xE8\xF6\xE0 \xED\xE5 \xE4\xEE\xEB\xE6\xED\xE0 \xE1\xFB\xF2\xFC",
    "Doln\xED mez nesm\xED b\xFDt", "De ondergrens mag niet", "Alaraja ei saa olla"}};

// fr: supérieure à; de: größer sein als; da: større end; sv: större än; ru: больше; cs: větší než
const LocalizedText kGreaterThanText{{
    "greater than", "sup\xE9rieure \xE0", "gr\xF6\xDF" "er sein als", "mayor que", "maggiore di", "st\xF8rre end",
    "st\xF6rre \xE4n", "|1|\xE1\xEE\xEB\xFC\xF8\xE5", "v|2|e|0|t|2|s|0|\xED ne|2|z|0|", "groter zijn dan",
    "suurempi kuin"}};

// ru: 50 кГц и 200 кГц
const LocalizedText kDualFrequencyText{{
    "50 kHz and 200 kHz", "50 kHz et 200 kHz", "50 kHz und 200 kHz", "50 kHz y 200 kHz", "50 kHz e 200 kHz",
    "50 kHz og 200 kHz", "50 kHz och 200 kHz", "|1|50 \xEA\xC3\xF6 \xE8 200 \xEA\xC3\xF6", "50 kHz a 200 kHz",
    "50 kHz en 200 kHz", "50 kHz ja 200 kHz"}};

// ru: Только 50 кГц
const LocalizedText k50KhzOnlyText{{
    "50 kHz Only", "50 kHz seul", "Nur 50 kHz", "Solo 50 kHz", "Solo 50 kHz", "Kun 50 kHz", "Endast 50 kHz",
    "|1|\xD2\xEE\xEB\xFC\xEA\xEE 50 \xEA\xC3\xF6", "Pouze 50 kHz", "Alleen 50 kHz", "Vain 50 kHz"}};

// ru: Только 200 кГц
const LocalizedText k200KhzOnlyText{{
    "200 kHz Only", "200 kHz seul", "Nur 200 kHz", "Solo 200 kHz", "Solo 200 kHz", "Kun 200 kHz", "Endast 200 kHz",
    "|1|\xD2\xEE\xEB\xFC\xEA\xEE 200 \xEA\xC3\xF6", "Pouze 200 kHz", "Alleen 200 kHz", "Vain 200 kHz"}};

// fr: Réseau haute puissance; da: Højeffekttransducer; sv: Högeffektsgivare; ru: Мощный датчик; cs: Výkonná sonda
const LocalizedText kHighPowerArrayText{{
    "High Power Array", "R\xE9seau haute puissance", "Hochleistungsgeber", "Transductor de alta potencia",
    "Trasduttore ad alta potenza", "H\xF8jeffekttransducer", "H\xF6geffektsgivare",
    "|1|\xCC\xEE\xF9\xED\xFB\xE9 \xE4\xE0\xF2\xF7\xE8\xEA", "V\xFDkonn\xE1 sonda", "Hoogvermogen-transducer",
    "Suuritehoinen anturi"}};

// fr: La sonde actuellement branchée est; it: Il trasduttore collegato è; sv: Den anslutna givaren är
// ru: Подключённый датчик:; cs: Připojená sonda je
const LocalizedText kTransducerConnectedText{{
    "The transducer currently connected is", "La sonde actuellement branch\xE9" "e est",
    "Der angeschlossene Geber ist", "El transductor conectado es", "Il trasduttore collegato \xE8",
    "Den tilsluttede transducer er", "Den anslutna givaren \xE4r",
    "|1|\xCF\xEE\xE4\xEA\xEB\xFE\xF7\xB8\xED\xED\xFB\xE9 \xE4\xE0\xF2\xF7\xE8\xEA:", "P|2|r|0|ipojen\xE1 sonda je",
    "De aangesloten transducer is", "Kytketty anturi on"}};

// fr: Ne choisissez "Réseau haute puissance" qu'avec une sonde haute puissance supportant au moins 1000 watts RMS.
// de: Wählen Sie "Hochleistungsgeber" nur, wenn Ihr Geber mindestens 1000 Watt RMS verträgt.
// da: Vælg kun "Højeffekttransducer", hvis din transducer tåler mindst 1000 watt RMS.
// sv: Välj "Högeffektsgivare" endast om givaren klarar minst 1000 watt RMS.
// ru: Выбирайте "Мощный датчик", только если датчик выдерживает не менее 1000 Вт RMS.
// cs: Volbu "Výkonná sonda" zvolte, jen pokud sonda snese alespoň 1000 W RMS.
// fi: Valitse "Suuritehoinen anturi" vain, jos anturi kestää vähintään 1000 W RMS.
const LocalizedText kHighPowerWarningText{{

    "Select \x22High Power Array\x22 only if you are using a high power transducer array capable of at least 1000 watts RMS.",
    "Ne choisissez \x22R\xE9seau haute puissance\x22 qu'avec une sonde haute puissance supportant au moins 1000 watts RMS.",
    "W\xE4hlen Sie \x22Hochleistungsgeber\x22 nur, wenn Ihr Geber mindestens 1000 Watt RMS vertr\xE4gt.",
    "Elija \x22Transductor de alta potencia\x22 solo si su transductor admite al menos 1000 vatios RMS.",
    "Scegliere \x22Trasduttore ad alta potenza\x22 solo se il trasduttore regge almeno 1000 watt RMS.",
    "V\xE6lg kun \x22H\xF8jeffekttransducer\x22, hvis din transducer t\xE5ler mindst 1000 watt RMS.",
    "V\xE4lj \x22H\xF6geffektsgivare\x22 endast om givaren klarar minst 1000 watt RMS.",
    "|1|\xC2\xFB\xE1\xE8\xF0\xE0\xE9\xF2\xE5 \x22\xCC\xEE\xF9\xED\xFB\xE9 \xE4\xE0\xF2\xF7\xE8\xEA\x22, \xF2\xEE\xEB\xFC\xEA\xEE \xE5\xF1\xEB\xE8 \xE4\xE0\xF2\xF7\xE8\xEA \xE2\xFB\xE4\xE5\xF0\xE6\xE8\xE2\xE0\xE5\xF2 \xED\xE5 \xEC\xE5\xED\xE5\xE5 1000 \xC2\xF2 RMS.",
    "Volbu \x22V\xFDkonn\xE1 sonda\x22 zvolte, jen pokud sonda snese alespo|2|n|0| 1000 W RMS.",
    "Kies \x22Hoogvermogen-transducer\x22 alleen als uw transducer minstens 1000 watt RMS aankan.",
    "Valitse \x22Suuritehoinen anturi\x22 vain, jos anturi kest\xE4\xE4 v\xE4hint\xE4\xE4n 1000 W RMS."}};

// fr: Une sonde qui ne supporte pas au moins 1000 watts RMS sera endommagée de façon permanente.
// de: Ein Geber, der nicht mindestens 1000 Watt RMS verträgt, wird dauerhaft beschädigt.
// es: Un transductor que no admita al menos 1000 vatios RMS sufrirá daños permanentes.
// it: Un trasduttore che non regge almeno 1000 watt RMS subirà danni permanenti.
// da: En transducer, der ikke tåler mindst 1000 watt RMS, bliver beskadiget permanent.
// ru: Датчик, не выдерживающий 1000 Вт RMS, будет необратимо повреждён.
// cs: Sonda, která nesnese alespoň 1000 W RMS, se trvale poškodí.
// fi: Anturi, joka ei kestä vähintään 1000 W RMS, vaurioituu pysyvästi.
const LocalizedText kHighPowerDamageText{{
    "You will cause permanent damage to your transducer if it is not capable of at least 1000 watts RMS.",
    "Une sonde qui ne supporte pas au moins 1000 watts RMS sera endommag\xE9" "e de fa\xE7on permanente.",
    "Ein Geber, der nicht mindestens 1000 Watt RMS vertr\xE4gt, wird dauerhaft besch\xE4" "digt.",
    "Un transductor que no admita al menos 1000 vatios RMS sufrir\xE1 da\xF1os permanentes.",
    "Un trasduttore che non regge almeno 1000 watt RMS subir\xE0 danni permanenti.",
    "En transducer, der ikke t\xE5ler mindst 1000 watt RMS, bliver beskadiget permanent.",
    "En givare som inte klarar minst 1000 watt RMS skadas permanent.",
    "|1|\xC4\xE0\xF2\xF7\xE8\xEA, \xED\xE5 \xE2\xFB\xE4\xE5\xF0\xE6\xE8\xE2\xE0\xFE\xF9\xE8\xE9 1000 \xC2\xF2 RMS, \xE1\xF3\xE4\xE5\xF2 \xED\xE5\xEE\xE1\xF0\xE0\xF2\xE8\xEC\xEE \xEF\xEE\xE2\xF0\xE5\xE6\xE4\xB8\xED.",
    "Sonda, kter\xE1 nesnese alespo|2|n|0| 1000 W RMS, se trvale po|2|s|0|kod\xED.",
    "Een transducer die geen 1000 watt RMS aankan, raakt blijvend beschadigd.",
    "Anturi, joka ei kest\xE4 v\xE4hint\xE4\xE4n 1000 W RMS, vaurioituu pysyv\xE4sti."}};

// fr: Voulez-vous vraiment choisir "Réseau haute puissance" ?; de: Wirklich "Hochleistungsgeber" wählen?
// es: ¿Seguro que desea elegir "Transductor de alta potencia"?; da: Vil du virkelig vælge "Højeffekttransducer"?
// sv: Vill du verkligen välja "Högeffektsgivare"?; ru: Действительно выбрать "Мощный датчик"?
// cs: Opravdu zvolit "Výkonná sonda"?
const LocalizedText kHighPowerQuestionText{{
    "Are you sure you want to select \x22High Power Array\x22?",
    "Voulez-vous vraiment choisir \x22R\xE9seau haute puissance\x22 ?",
    "Wirklich \x22Hochleistungsgeber\x22 w\xE4hlen?",
    "\xBFSeguro que desea elegir \x22Transductor de alta potencia\x22?",
    "Scegliere davvero \x22Trasduttore ad alta potenza\x22?",
    "Vil du virkelig v\xE6lge \x22H\xF8jeffekttransducer\x22?",
    "Vill du verkligen v\xE4lja \x22H\xF6geffektsgivare\x22?",
    "|1|\xC4\xE5\xE9\xF1\xF2\xE2\xE8\xF2\xE5\xEB\xFC\xED\xEE \xE2\xFB\xE1\xF0\xE0\xF2\xFC \x22\xCC\xEE\xF9\xED\xFB\xE9 \xE4\xE0\xF2\xF7\xE8\xEA\x22?",
    "Opravdu zvolit \x22V\xFDkonn\xE1 sonda\x22?", "Weet u zeker dat u \x22Hoogvermogen-transducer\x22 wilt kiezen?",
    "Haluatko varmasti valita \x22Suuritehoinen anturi\x22?"}};

// fr: Règle la profondeur la plus faible affichée.; es: Ajusta la profundidad mínima mostrada en el gráfico.
// it: Imposta la profondità minima mostrata dal grafico.; sv: Ställer in det minsta visade djupet.
// ru: Задаёт наименьшую глубину на эхограмме.; cs: Nastaví nejmenší zobrazenou hloubku.
// fi: Asettaa pienimmän näytetyn syvyyden.
const LocalizedText kUpperLimitHelp{{
    "Sets the shallowest depth shown by the sonar chart.", "R\xE8gle la profondeur la plus faible affich\xE9" "e.",
    "Stellt die geringste angezeigte Tiefe ein.", "Ajusta la profundidad m\xEDnima mostrada en el gr\xE1" "fico.",
    "Imposta la profondit\xE0 minima mostrata dal grafico.", "Indstiller den mindste viste dybde.",
    "St\xE4ller in det minsta visade djupet.",
    "|1|\xC7\xE0\xE4\xE0\xB8\xF2 \xED\xE0\xE8\xEC\xE5\xED\xFC\xF8\xF3\xFE \xE3\xEB\xF3\xE1\xE8\xED\xF3 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Nastav\xED nejmen|2|s|0|\xED zobrazenou hloubku.", "Stelt de kleinste getoonde diepte in.",
    "Asettaa pienimm\xE4n n\xE4ytetyn syvyyden."}};

// fr: Règle la profondeur la plus grande affichée.; de: Stellt die größte angezeigte Tiefe ein.
// es: Ajusta la profundidad máxima mostrada en el gráfico.; it: Imposta la profondità massima mostrata dal grafico.
// da: Indstiller den største viste dybde.; sv: Ställer in det största visade djupet.
// ru: Задаёт наибольшую глубину на эхограмме.; cs: Nastaví největší zobrazenou hloubku.
// fi: Asettaa suurimman näytetyn syvyyden.
const LocalizedText kLowerLimitHelp{{
    "Sets the deepest depth shown by the sonar chart.", "R\xE8gle la profondeur la plus grande affich\xE9" "e.",
    "Stellt die gr\xF6\xDFte angezeigte Tiefe ein.", "Ajusta la profundidad m\xE1xima mostrada en el gr\xE1" "fico.",
    "Imposta la profondit\xE0 massima mostrata dal grafico.", "Indstiller den st\xF8rste viste dybde.",
    "St\xE4ller in det st\xF6rsta visade djupet.",
    "|1|\xC7\xE0\xE4\xE0\xB8\xF2 \xED\xE0\xE8\xE1\xEE\xEB\xFC\xF8\xF3\xFE \xE3\xEB\xF3\xE1\xE8\xED\xF3 \xED\xE0 \xFD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE5.",
    "Nastav\xED nejv|2|e|0|t|2|s|0|\xED zobrazenou hloubku.", "Stelt de grootste getoonde diepte in.",
    "Asettaa suurimman n\xE4ytetyn syvyyden."}};

// fr: Choisissez cette option quand une sonde bifréquence est branchée.
// de: Wählen, wenn ein Zweifrequenzgeber angeschlossen ist.
// es: Elija esta opción si hay conectado un transductor de doble frecuencia.
// it: Scegliere se è collegato un trasduttore a doppia frequenza.
// da: Vælg dette, når en tofrekvenstransducer er tilsluttet.; sv: Välj detta när en tvåfrekvensgivare är ansluten.
// ru: Выберите, если подключён двухчастотный датчик.; cs: Zvolte, pokud je připojena dvoufrekvenční sonda.
const LocalizedText kDualFrequencyHelp{{
    "Choose this option when a dual frequency transducer is connected.",
    "Choisissez cette option quand une sonde bifr\xE9quence est branch\xE9" "e.",
    "W\xE4hlen, wenn ein Zweifrequenzgeber angeschlossen ist.",
    "Elija esta opci\xF3n si hay conectado un transductor de doble frecuencia.",
    "Scegliere se \xE8 collegato un trasduttore a doppia frequenza.",
    "V\xE6lg dette, n\xE5r en tofrekvenstransducer er tilsluttet.",
    "V\xE4lj detta n\xE4r en tv\xE5" "frekvensgivare \xE4r ansluten.",
    "|1|\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5, \xE5\xF1\xEB\xE8 \xEF\xEE\xE4\xEA\xEB\xFE\xF7\xB8\xED \xE4\xE2\xF3\xF5\xF7\xE0\xF1\xF2\xEE\xF2\xED\xFB\xE9 \xE4\xE0\xF2\xF7\xE8\xEA.",
    "Zvolte, pokud je p|2|r|0|ipojena dvoufrekven|2|c|0|n\xED sonda.",
    "Kies dit als er een transducer met twee frequenties is aangesloten.",
    "Valitse, kun kaksitaajuinen anturi on kytketty."}};

// fr: Choisissez cette option quand une sonde 50 kHz seule est branchée.
// de: Wählen, wenn ein reiner 50-kHz-Geber angeschlossen ist.
// es: Elija esta opción si hay conectado un transductor solo de 50 kHz.
// it: Scegliere se è collegato un trasduttore solo a 50 kHz.
// da: Vælg dette, når en transducer kun til 50 kHz er tilsluttet.
// sv: Välj detta när en givare för endast 50 kHz är ansluten.
// ru: Выберите, если подключён датчик только на 50 кГц.; cs: Zvolte, pokud je připojena sonda pouze 50 kHz.
const LocalizedText k50KhzOnlyHelp{{
    "Choose this option when a 50 kHz only transducer is connected.",
    "Choisissez cette option quand une sonde 50 kHz seule est branch\xE9" "e.",
    "W\xE4hlen, wenn ein reiner 50-kHz-Geber angeschlossen ist.",
    "Elija esta opci\xF3n si hay conectado un transductor solo de 50 kHz.",
    "Scegliere se \xE8 collegato un trasduttore solo a 50 kHz.",
    "V\xE6lg dette, n\xE5r en transducer kun til 50 kHz er tilsluttet.",
    "V\xE4lj detta n\xE4r en givare f\xF6r endast 50 kHz \xE4r ansluten.",
    "|1|\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5, \xE5\xF1\xEB\xE8 \xEF\xEE\xE4\xEA\xEB\xFE\xF7\xB8\xED \xE4\xE0\xF2\xF7\xE8\xEA \xF2\xEE\xEB\xFC\xEA\xEE \xED\xE0 50 \xEA\xC3\xF6.",
    "Zvolte, pokud je p|2|r|0|ipojena sonda pouze 50 kHz.",
    "Kies dit als er een transducer voor alleen 50 kHz is aangesloten.",
    "Valitse, kun vain 50 kHz:n anturi on kytketty."}};

// fr: Choisissez cette option quand une sonde 200 kHz seule est branchée.
// de: Wählen, wenn ein reiner 200-kHz-Geber angeschlossen ist.
// es: Elija esta opción si hay conectado un transductor solo de 200 kHz.
// it: Scegliere se è collegato un trasduttore solo a 200 kHz.
// da: Vælg dette, når en transducer kun til 200 kHz er tilsluttet.
// sv: Välj detta när en givare för endast 200 kHz är ansluten.
// ru: Выберите, если подключён датчик только на 200 кГц.; cs: Zvolte, pokud je připojena sonda pouze 200 kHz.
const LocalizedText k200KhzOnlyHelp{{
    "Choose this option when a 200 kHz only transducer is connected.",
    "Choisissez cette option quand une sonde 200 kHz seule est branch\xE9" "e.",
    "W\xE4hlen, wenn ein reiner 200-kHz-Geber angeschlossen ist.",
    "Elija esta opci\xF3n si hay conectado un transductor solo de 200 kHz.",
    "Scegliere se \xE8 collegato un trasduttore solo a 200 kHz.",
    "V\xE6lg dette, n\xE5r en transducer kun til 200 kHz er tilsluttet.",
    "V\xE4lj detta n\xE4r en givare f\xF6r endast 200 kHz \xE4r ansluten.",
    "|1|\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5, \xE5\xF1\xEB\xE8 \xEF\xEE\xE4\xEA\xEB\xFE\xF7\xB8\xED \xE4\xE0\xF2\xF7\xE8\xEA \xF2\xEE\xEB\xFC\xEA\xEE \xED\xE0 200 \xEA\xC3\xF6.",
    "Zvolte, pokud je p|2|r|0|ipojena sonda pouze 200 kHz.",
    "Kies dit als er een transducer voor alleen 200 kHz is aangesloten.",
    "Valitse, kun vain 200 kHz:n anturi on kytketty."}};

// de: Nur wählen, wenn ein Hochleistungsgeber verwendet wird.
// es: Elija esta opción solo si usa un transductor de alta potencia.
// da: Vælg kun dette, hvis du bruger en højeffekttransducer.
// sv: Välj endast detta om du använder en högeffektsgivare.; ru: Выбирайте, только если используете мощный датчик.
// cs: Zvolte, jen pokud používáte výkonnou sondu.; fi: Valitse vain, jos käytät suuritehoista anturia.
const LocalizedText kHighPowerArrayHelp{{
    "Select this option only if you are using a high power transducer array.",
    "Ne choisissez cette option qu'avec une sonde haute puissance.",
    "Nur w\xE4hlen, wenn ein Hochleistungsgeber verwendet wird.",
    "Elija esta opci\xF3n solo si usa un transductor de alta potencia.",
    "Scegliere solo se si usa un trasduttore ad alta potenza.",
    "V\xE6lg kun dette, hvis du bruger en h\xF8jeffekttransducer.",
    "V\xE4lj endast detta om du anv\xE4nder en h\xF6geffektsgivare.",
    "|1|\xC2\xFB\xE1\xE8\xF0\xE0\xE9\xF2\xE5, \xF2\xEE\xEB\xFC\xEA\xEE \xE5\xF1\xEB\xE8 \xE8\xF1\xEF\xEE\xEB\xFC\xE7\xF3\xE5\xF2\xE5 \xEC\xEE\xF9\xED\xFB\xE9 \xE4\xE0\xF2\xF7\xE8\xEA.",
    "Zvolte, jen pokud pou|2|z|0|\xEDv\xE1te v\xFDkonnou sondu.",
    "Kies dit alleen als u een hoogvermogen-transducer gebruikt.",
    "Valitse vain, jos k\xE4yt\xE4t suuritehoista anturia."}};
