// Latin-1 letters are written as escapes; in Czech the letters with a caron
// are marked "|2|" before and "|0|" after their base letter. Each entry's
// UTF-8 form is in the comment above it where it has escapes.

#include "text/sonar_layout_texts.h"

// ru: Эхолот
const LocalizedText kSonarModeTitle{{"Sonar", "Sondeur", "Sonar", "Sonda", "Ecoscandaglio", "Ekkolod", "Ekolod",
                                     "|1|\xDD\xF5\xEE\xEB\xEE\xF2", "Sonar", "Sonar", "Kaikuluotain"}};

// da: Fuld ekkolods skærm; ru: Эхограмма на весь экран; cs: Plný sonarový diagram;
// fi: Kaikuluotainnäyttö
const LocalizedText kFullSonarChartTitle{{"Full Sonar Chart", "Sondeur Plein Ecran", "Voller Sonarbildschirm",
                                          "Pantalla de Sonda Total", "Schermo Completo", "Fuld ekkolods sk\xE6rm",
                                          "Hel Ekolodsbild",
                                          "|1|\xDD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xED\xE0 \xE2\xE5\xF1\xFC \xFD\xEA\xF0\xE0\xED",
                                          "Pln\xFD sonarov\xFD diagram",
                                          "Volledige Sonar Kaart", "Kaikuluotainn\xE4ytt\xF6"}};

// fr: Ecran Sondeur Partagé; da: Del zoom ekkolods skærm; ru: Эхограмма с увеличением;
// cs: Rozdělený sonarový diagram se změnou měřítka; fi: Jaettu Zoom/Kaikuluotainnäyttö
const LocalizedText kSplitZoomChartTitle{
    {"Split Zoom Sonar Chart", "Ecran Sondeur Partag\xE9", "Geteilter Sonarbildschirm",
     "Partir la Pantalla de Sonda", "Schermo Zoom Diviso", "Del zoom ekkolods sk\xE6rm", "Delad Zoom Av Ekolodsbilden",
     "|1|\xDD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xF1 \xF3\xE2\xE5\xEB\xE8\xF7\xE5\xED\xE8\xE5\xEC",
     "Rozd|2|e|0|len\xFD sonarov\xFD diagram se zm|2|e|0|nou m|2|er|0|\xEDtka",
     "Splits Zoem Sonar Kaart", "Jaettu Zoom/Kaikuluotainn\xE4ytt\xF6"}};

// fr: Sondeur Double Fréquence; da: Del frekvens ekkolods skærm; ru: Эхограмма на двух частотах;
// cs: Rozdělený frekvenční sonarový diagram; fi: Jaettu kaksitaajuuksinennäyttö
const LocalizedText kSplitFrequencyChartTitle{
    {"Split Frequency Sonar Chart", "Sondeur Double Fr\xE9quence", "Bildschirm Nach Frequenz Geteilt",
     "Partir Pantalla por Frecuencia", "Grafico a Doppio Eco", "Del frekvens ekkolods sk\xE6rm",
     "Dubbelfrekvens Ekolodsbild",
     "|1|\xDD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xED\xE0 \xE4\xE2\xF3\xF5 \xF7\xE0\xF1\xF2\xEE\xF2\xE0\xF5", "Rozd|2|e|0|len\xFD frekven|2|c|0|n\xED sonarov\xFD diagram",
     "Splits Frequentie Sonar Kaart", "Jaettu kaksitaajuuksinenn\xE4ytt\xF6"}};

// fr: Données Numériques; ru: Цифровые данные; cs: Digitální data
const LocalizedText kDigitalDataTitle{{"Digital Data", "Donn\xE9" "es Num\xE9riques", "Digitale Daten",
                                       "Datos Digitales", "Dati Digitali", "Digitale data", "Digital Data",
                                       "|1|\xD6\xE8\xF4\xF0\xEE\xE2\xFB\xE5 \xE4\xE0\xED\xED\xFB\xE5",
                                       "Digit\xE1ln\xED data", "Digitale Data", "Digitalinen data"}};

// fr: Instantané; ru: Флешер (also the flasher pane's title)
const LocalizedText kFlasherTitle{{"Flasher", "Instantan\xE9", "Flasher", "Flasher", "Flasher", "Flasher", "Flasher",
                                   "|1|\xD4\xEB\xE5\xF8\xE5\xF0", "Flasher", "Flasher", "Flasher"}};

const LocalizedText kCustomGaugesTitle{{"Sonar With Custom Gauges", "Sonar With Custom Gauges",
                                        "Sonar With Custom Gauges", "Sonar With Custom Gauges",
                                        "Sonar With Custom Gauges", "Sonar With Custom Gauges",
                                        "Sonar With Custom Gauges", "|1|Sonar With Custom Gauges",
                                        "Sonar With Custom Gauges",
                                        "Sonar With Custom Gauges", "Sonar With Custom Gauges"}};
