// Latin-1 letters are written as escapes; Russian is on the Cyrillic page
// ("|1|", Windows-1251 codes). Each entry with escapes carries its UTF-8
// form in a comment above it.

#include "text/test_page_texts.h"

const LocalizedText kSoftwareInformationTitle = {{
    "Software Information",
    "Informations logiciel",
    "Software-Information",
    // Información del software
    "Informaci\xF3n del software",
    "Informazioni software",
    "Softwareinformation",
    "Programvaruinformation",
    // Информация о ПО
    "|1|\xC8\xED\xF4\xEE\xF0\xEC\xE0\xF6\xE8\xFF \xEE \xCF\xCE",
    "Informace o softwaru",
    "Software-informatie",
    "Ohjelmistotiedot",
}};

const LocalizedText kKeyTestTitle = {{
    "Key Test",
    "Test des touches",
    "Tastentest",
    "Prueba de teclas",
    "Test tasti",
    "Tasttest",
    "Knapptest",
    // Тест клавиш
    "|1|\xD2\xE5\xF1\xF2 \xEA\xEB\xE0\xE2\xE8\xF8",
    // Test kláves
    "Test kl\xE1ves",
    "Toetsentest",
    // Näppäintesti
    "N\xE4pp\xE4intesti",
}};

const LocalizedText kBacklightAudioTestTitle = {{
    "Backlight/Audio Test",
    // Test rétroéclairage/audio
    "Test r\xE9tro\xE9" "clairage/audio",
    "Test Beleuchtung/Audio",
    // Prueba de retroiluminación/audio
    "Prueba de retroiluminaci\xF3n/audio",
    "Test retroilluminazione/audio",
    "Test af baggrundslys/lyd",
    "Test av bakgrundsbelysning/ljud",
    // Тест подсветки/звука
    "|1|\xD2\xE5\xF1\xF2 \xEF\xEE\xE4\xF1\xE2\xE5\xF2\xEA\xE8/\xE7\xE2\xF3\xEA\xE0",
    // Test podsvícení/zvuku
    "Test podsv\xED" "cen\xED/zvuku",
    "Test achtergrondverlichting/geluid",
    // Taustavalo/ääni-testi
    "Taustavalo/\xE4\xE4ni-testi",
}};

const LocalizedText kUpCaption = {{
    "Up",
    "Haut",
    "Auf",
    "Arriba",
    "Su",
    "Op",
    "Upp",
    // Вверх
    "|1|\xC2\xE2\xE5\xF0\xF5",
    "Nahoru",
    "Omhoog",
    // Ylös
    "Yl\xF6s",
}};

const LocalizedText kLeftCaption = {{
    "Left",
    "Gauche",
    "Links",
    "Izquierda",
    "Sinistra",
    "Venstre",
    // Vänster
    "V\xE4nster",
    // Влево
    "|1|\xC2\xEB\xE5\xE2\xEE",
    "Vlevo",
    "Links",
    "Vasen",
}};

const LocalizedText kRightCaption = {{
    "Right",
    "Droite",
    "Rechts",
    "Derecha",
    "Destra",
    // Højre
    "H\xF8jre",
    // Höger
    "H\xF6ger",
    // Вправо
    "|1|\xC2\xEF\xF0\xE0\xE2\xEE",
    "Vpravo",
    "Rechts",
    "Oikea",
}};

const LocalizedText kDownCaption = {{
    "Down",
    "Bas",
    "Ab",
    "Abajo",
    // Giù
    "Gi\xF9",
    "Ned",
    "Ned",
    // Вниз
    "|1|\xC2\xED\xE8\xE7",
    // Dolů
    "Dol|2|u|0|",
    "Omlaag",
    "Alas",
}};

const LocalizedText kAudioVolumeCaption = {{
    "Audio Volume",
    "Volume audio",
    // Lautstärke
    "Lautst\xE4rke",
    "Volumen de audio",
    "Volume audio",
    "Lydstyrke",
    "Ljudvolym",
    // Громкость
    "|1|\xC3\xF0\xEE\xEC\xEA\xEE\xF1\xF2\xFC",
    "Hlasitost",
    "Geluidsvolume",
    // Äänenvoimakkuus
    "\xC4\xE4nenvoimakkuus",
}};

const LocalizedText kContrastCaption = {{
    "Contrast",
    "Contraste",
    "Kontrast",
    "Contraste",
    "Contrasto",
    "Kontrast",
    "Kontrast",
    // Контраст
    "|1|\xCA\xEE\xED\xF2\xF0\xE0\xF1\xF2",
    "Kontrast",
    "Contrast",
    "Kontrasti",
}};
