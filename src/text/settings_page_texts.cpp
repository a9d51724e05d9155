// The settings and progress pages' texts. Latin-1 letters are written as
// escapes; in Czech the letters with a caron or ring are marked "|2|" before
// and "|0|" after their base letter; Russian is in font page 1 ("|1|"). Each
// entry's UTF-8 form is in the comment above it where it has escapes.

#include "text/settings_page_texts.h"

// sv: Skärm; ru: Экран; fi: Näyttö
const LocalizedText kScreenTitle{{"Screen", "Affichage", "Bildschirm", "Pantalla", "Schermo", "Display", "Sk\xE4rm", "|1|\xDD\xEA\xF0\xE0\xED", "Obrazovka", "Scherm", "N\xE4ytt\xF6"}};

// fr: Luminosité; it: Luminosità; ru: Яркость
const LocalizedText kBrightnessCaption{{"Brightness", "Luminosit\xE9", "Helligkeit", "Brillo", "Luminosit\xE0", "Lysstyrke", "Ljusstyrka", "|1|\xDF\xF0\xEA\xEE\xF1\xF2\xFC", "Jas", "Helderheid", "Kirkkaus"}};

// it: Modalità schermo; sv: Skärmläge; ru: Режим экрана; cs: Režim obrazovky; fi: Näyttötila
const LocalizedText kDisplayModeCaption{{"Display Mode", "Mode d'affichage", "Anzeigemodus", "Modo de pantalla", "Modalit\xE0 schermo", "Displaytilstand", "Sk\xE4rml\xE4ge", "|1|\xD0\xE5\xE6\xE8\xEC \xFD\xEA\xF0\xE0\xED\xE0", "Re|2|z|0|im obrazovky", "Schermmodus", "N\xE4ytt\xF6tila"}};

// fr: Règle le contraste de l'affichage.; sv: Ställer in skärmens kontrast.; ru: Настройка контрастности экрана.; cs: Nastaví kontrast obrazovky.; fi: Säätää näytön kontrastin.
const LocalizedText kContrastHelp{{"Sets the display contrast.", "R\xE8gle le contraste de l'affichage.", "Stellt den Bildschirmkontrast ein.", "Ajusta el contraste de la pantalla.", "Imposta il contrasto dello schermo.", "Indstiller displayets kontrast.", "St\xE4ller in sk\xE4rmens kontrast.", "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0 \xEA\xEE\xED\xF2\xF0\xE0\xF1\xF2\xED\xEE\xF1\xF2\xE8 \xFD\xEA\xF0\xE0\xED\xE0.", "Nastav\xED kontrast obrazovky.", "Stelt het schermcontrast in.", "S\xE4\xE4t\xE4\xE4 n\xE4yt\xF6n kontrastin."}};

// fr: Règle la luminosité de l'affichage.; it: Imposta la luminosità dello schermo.; sv: Ställer in skärmens ljusstyrka.; ru: Настройка яркости экрана.; cs: Nastaví jas obrazovky.; fi: Säätää näytön kirkkauden.
const LocalizedText kBrightnessHelp{{"Sets the display brightness.", "R\xE8gle la luminosit\xE9 de l'affichage.", "Stellt die Bildschirmhelligkeit ein.", "Ajusta el brillo de la pantalla.", "Imposta la luminosit\xE0 dello schermo.", "Indstiller displayets lysstyrke.", "St\xE4ller in sk\xE4rmens ljusstyrka.", "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0 \xFF\xF0\xEA\xEE\xF1\xF2\xE8 \xFD\xEA\xF0\xE0\xED\xE0.", "Nastav\xED jas obrazovky.", "Stelt de schermhelderheid in.", "S\xE4\xE4t\xE4\xE4 n\xE4yt\xF6n kirkkauden."}};

// fr: Utilisez différents modes d'affichage selon les conditions de lecture.; de: Verschiedene Anzeigemodi für unterschiedliche Sichtverhältnisse.; es: Use distintos modos de pantalla según las condiciones de visión.; it: Usare modalità schermo diverse per diverse condizioni di visione.; sv: Använd olika skärmlägen för olika ljusförhållanden.; ru: Разные режимы экрана для разных условий освещения.; cs: Různé režimy obrazovky pro různé světelné podmínky.; fi: Eri näyttötilat eri katseluolosuhteisiin.
const LocalizedText kDisplayModeHelp{{"Use different display modes for different viewing situations.", "Utilisez diff\xE9rents modes d'affichage selon les conditions de lecture.", "Verschiedene Anzeigemodi f\xFCr unterschiedliche Sichtverh\xE4ltnisse.", "Use distintos modos de pantalla seg\xFAn las condiciones de visi\xF3n.", "Usare modalit\xE0 schermo diverse per diverse condizioni di visione.", "Brug forskellige displaytilstande til forskellige lysforhold.", "Anv\xE4nd olika sk\xE4rml\xE4gen f\xF6r olika ljusf\xF6rh\xE5llanden.", "|1|\xD0\xE0\xE7\xED\xFB\xE5 \xF0\xE5\xE6\xE8\xEC\xFB \xFD\xEA\xF0\xE0\xED\xE0 \xE4\xEB\xFF \xF0\xE0\xE7\xED\xFB\xF5 \xF3\xF1\xEB\xEE\xE2\xE8\xE9 \xEE\xF1\xE2\xE5\xF9\xE5\xED\xE8\xFF.", "R|2|u|0|zn\xE9 re|2|z|0|imy obrazovky pro r|2|u|0|zn\xE9 sv|2|e|0|teln\xE9 podm\xEDnky.", "Gebruik verschillende schermmodi voor verschillende lichtomstandigheden.", "Eri n\xE4ytt\xF6tilat eri katseluolosuhteisiin."}};

const LocalizedText kDisplayModeNames[kDisplayModeCount] = {
    // ru: Обычный; cs: Normální
    {{"Normal", "Normal", "Normal", "Normal", "Normale", "Normal", "Normal", "|1|\xCE\xE1\xFB\xF7\xED\xFB\xE9", "Norm\xE1ln\xED", "Normaal", "Normaali"}},
    // fr: Contraste élevé; da: Høj kontrast; sv: Hög kontrast; ru: Высокий контраст; cs: Vysoký kontrast
    {{"High Contrast", "Contraste \xE9lev\xE9", "Hoher Kontrast", "Alto contraste", "Alto contrasto", "H\xF8j kontrast", "H\xF6g kontrast", "|1|\xC2\xFB\xF1\xEE\xEA\xE8\xE9 \xEA\xEE\xED\xF2\xF0\xE0\xF1\xF2", "Vysok\xFD kontrast", "Hoog contrast", "Korkea kontrasti"}},
    // es: Visión nocturna; sv: Nattläge; ru: Ночной режим; cs: Noční vidění; fi: Yönäkymä
    {{"Night Viewing", "Vision nocturne", "Nachtsicht", "Visi\xF3n nocturna", "Visione notturna", "Nattesyn", "Nattl\xE4ge", "|1|\xCD\xEE\xF7\xED\xEE\xE9 \xF0\xE5\xE6\xE8\xEC", "No|2|c|0|n\xED vid|2|e|0|n\xED", "Nachtweergave", "Y\xF6n\xE4kym\xE4"}},
    // sv: Användare; ru: Пользовательский; cs: Uživatelský; fi: Käyttäjä
    {{"User", "Utilisateur", "Benutzer", "Usuario", "Utente", "Bruger", "Anv\xE4ndare", "|1|\xCF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xF2\xE5\xEB\xFC\xF1\xEA\xE8\xE9", "U|2|z|0|ivatelsk\xFD", "Gebruiker", "K\xE4ytt\xE4j\xE4"}},
};

// de: Töne; ru: Звуки; fi: Äänet
const LocalizedText kSoundsTitle{{"Sounds", "Sons", "T\xF6ne", "Sonidos", "Suoni", "Lyde", "Ljud", "|1|\xC7\xE2\xF3\xEA\xE8", "Zvuky", "Geluiden", "\xC4\xE4net"}};

// de: Tastentöne; ru: Звук клавиш; cs: Zvuky kláves; fi: Näppäinäänet
const LocalizedText kKeyPressSoundsCaption{{"Key Press Sounds", "Sons des touches", "Tastent\xF6ne", "Sonidos de teclas", "Suoni tasti", "Tastelyde", "Knappljud", "|1|\xC7\xE2\xF3\xEA \xEA\xEB\xE0\xE2\xE8\xF8", "Zvuky kl\xE1ves", "Toetsgeluiden", "N\xE4pp\xE4in\xE4\xE4net"}};

// de: Alarmtöne; ru: Звук тревоги; fi: Hälytysäänet
const LocalizedText kAlarmSoundsCaption{{"Alarm Sounds", "Sons d'alarme", "Alarmt\xF6ne", "Sonidos de alarma", "Suoni allarme", "Alarmlyde", "Larmljud", "|1|\xC7\xE2\xF3\xEA \xF2\xF0\xE5\xE2\xEE\xE3\xE8", "Zvuky alarmu", "Alarmgeluiden", "H\xE4lytys\xE4\xE4net"}};

// de: Lautstärke; ru: Громкость; fi: Äänenvoimakkuus
const LocalizedText kVolumeCaption{{"Volume", "Volume", "Lautst\xE4rke", "Volumen", "Volume", "Lydstyrke", "Volym", "|1|\xC3\xF0\xEE\xEC\xEA\xEE\xF1\xF2\xFC", "Hlasitost", "Volume", "\xC4\xE4nenvoimakkuus"}};

// ru: Тип тревоги; fi: Hälytystyyli
const LocalizedText kAlarmStyleCaption{{"Alarm Style", "Style d'alarme", "Alarmart", "Tipo de alarma", "Tipo di allarme", "Alarmtype", "Larmtyp", "|1|\xD2\xE8\xEF \xF2\xF0\xE5\xE2\xEE\xE3\xE8", "Typ alarmu", "Alarmtype", "H\xE4lytystyyli"}};

// fr: Active les sons émis à l'appui des touches.; de: Schaltet die Töne beim Drücken der Tasten ein.; da: Slår lyde ved tastetryk til.; ru: Включает звук при нажатии клавиш.; cs: Zapne zvuky při stisku kláves.; fi: Ottaa käyttöön näppäinten painallusäänet.
const LocalizedText kKeyPressSoundsHelp{{"Enables the sounds made when keys are pressed.", "Active les sons \xE9mis \xE0 l'appui des touches.", "Schaltet die T\xF6ne beim Dr\xFC" "cken der Tasten ein.", "Activa los sonidos al pulsar las teclas.", "Attiva i suoni alla pressione dei tasti.", "Sl\xE5r lyde ved tastetryk til.", "Aktiverar ljud vid knapptryckning.", "|1|\xC2\xEA\xEB\xFE\xF7\xE0\xE5\xF2 \xE7\xE2\xF3\xEA \xEF\xF0\xE8 \xED\xE0\xE6\xE0\xF2\xE8\xE8 \xEA\xEB\xE0\xE2\xE8\xF8.", "Zapne zvuky p|2|r|0|i stisku kl\xE1ves.", "Schakelt de geluiden bij het indrukken van toetsen in.", "Ottaa k\xE4ytt\xF6\xF6n n\xE4pp\xE4inten painallus\xE4\xE4net."}};

// fr: Active les sons émis au déclenchement d'une alarme.; de: Schaltet die Töne beim Auslösen eines Alarms ein.; da: Slår lyde ved alarm til.; sv: Aktiverar ljud när ett larm utlöses.; ru: Включает звук при срабатывании тревоги.; cs: Zapne zvuky při spuštění alarmu.; fi: Ottaa käyttöön hälytysäänet.
const LocalizedText kAlarmSoundsHelp{{"Enables the sounds made when an alarm goes off.", "Active les sons \xE9mis au d\xE9" "clenchement d'une alarme.", "Schaltet die T\xF6ne beim Ausl\xF6sen eines Alarms ein.", "Activa los sonidos al dispararse una alarma.", "Attiva i suoni allo scattare di un allarme.", "Sl\xE5r lyde ved alarm til.", "Aktiverar ljud n\xE4r ett larm utl\xF6ses.", "|1|\xC2\xEA\xEB\xFE\xF7\xE0\xE5\xF2 \xE7\xE2\xF3\xEA \xEF\xF0\xE8 \xF1\xF0\xE0\xE1\xE0\xF2\xFB\xE2\xE0\xED\xE8\xE8 \xF2\xF0\xE5\xE2\xEE\xE3\xE8.", "Zapne zvuky p|2|r|0|i spu|2|s|0|t|2|e|0|n\xED alarmu.", "Schakelt de geluiden bij een alarm in.", "Ottaa k\xE4ytt\xF6\xF6n h\xE4lytys\xE4\xE4net."}};

// fr: Règle le volume sonore.; de: Stellt die Lautstärke ein.; sv: Ställer in ljudvolymen.; ru: Настройка громкости звука.; cs: Nastaví hlasitost zvuku.; fi: Säätää äänenvoimakkuuden.
const LocalizedText kVolumeHelp{{"Sets the sound volume level.", "R\xE8gle le volume sonore.", "Stellt die Lautst\xE4rke ein.", "Ajusta el volumen del sonido.", "Imposta il volume dei suoni.", "Indstiller lydstyrken.", "St\xE4ller in ljudvolymen.", "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0 \xE3\xF0\xEE\xEC\xEA\xEE\xF1\xF2\xE8 \xE7\xE2\xF3\xEA\xE0.", "Nastav\xED hlasitost zvuku.", "Stelt het geluidsvolume in.", "S\xE4\xE4t\xE4\xE4 \xE4\xE4nenvoimakkuuden."}};

// fr: Choisit le type de sons joués lors d'une alarme.; de: Wählt die Art der Töne bei einem Alarm.; da: Vælger typen af lyde ved alarm.; sv: Väljer typ av ljud när ett larm utlöses.; ru: Выбор типа звука при тревоге.; cs: Zvolí typ zvuků při alarmu.; fi: Valitsee hälytyksen äänityypin.
const LocalizedText kAlarmStyleHelp{{"Sets the type of sounds played when an alarm goes off.", "Choisit le type de sons jou\xE9s lors d'une alarme.", "W\xE4hlt die Art der T\xF6ne bei einem Alarm.", "Elige el tipo de sonidos al dispararse una alarma.", "Sceglie il tipo di suoni allo scattare di un allarme.", "V\xE6lger typen af lyde ved alarm.", "V\xE4ljer typ av ljud n\xE4r ett larm utl\xF6ses.", "|1|\xC2\xFB\xE1\xEE\xF0 \xF2\xE8\xEF\xE0 \xE7\xE2\xF3\xEA\xE0 \xEF\xF0\xE8 \xF2\xF0\xE5\xE2\xEE\xE3\xE5.", "Zvol\xED typ zvuk|2|u|0| p|2|r|0|i alarmu.", "Kiest het soort geluiden bij een alarm.", "Valitsee h\xE4lytyksen \xE4\xE4nityypin."}};

const LocalizedText kAlarmStyleNames[kAlarmStyleCount] = {
    // de: Pieptöne; ru: Гудки; cs: Pípání
    {{"Beeps", "Bips", "Piept\xF6ne", "Pitidos", "Bip", "Bip", "Pip", "|1|\xC3\xF3\xE4\xEA\xE8", "P\xEDp\xE1n\xED", "Piepjes", "Piippaukset"}},
    // ru: Звуковые эффекты; cs: Zvukové efekty; fi: Äänitehosteet
    {{"Sound Effects", "Effets sonores", "Klangeffekte", "Efectos de sonido", "Effetti sonori", "Lydeffekter", "Ljudeffekter", "|1|\xC7\xE2\xF3\xEA\xEE\xE2\xFB\xE5 \xFD\xF4\xF4\xE5\xEA\xF2\xFB", "Zvukov\xE9 efekty", "Geluidseffecten", "\xC4\xE4nitehosteet"}},
    // fr: Mélodies; es: Melodías; ru: Мелодии; nl: Melodieën; fi: Sävelmät
    {{"Songs", "M\xE9lodies", "Melodien", "Melod\xED" "as", "Melodie", "Melodier", "Melodier", "|1|\xCC\xE5\xEB\xEE\xE4\xE8\xE8", "Melodie", "Melodie\xEBn", "S\xE4velm\xE4t"}},
};

// sv: Språk; ru: Язык
const LocalizedText kLanguageTitle{{"Language", "Langue", "Sprache", "Idioma", "Lingua", "Sprog", "Spr\xE5k", "|1|\xDF\xE7\xFB\xEA", "Jazyk", "Taal", "Kieli"}};

namespace {

// A name that reads the same whatever language is in force.
constexpr LocalizedText Everywhere(const char* name) {
  return {{name, name, name, name, name, name, name, name, name, name, name}};
}

}  // namespace

// Français, Español, Русский, Čeština
const LocalizedText kLanguageNames[LocalizedText::kLanguages] = {
    Everywhere("English"),
    Everywhere("Fran\xE7" "ais"),
    Everywhere("Deutsch"),
    Everywhere("Espa\xF1ol"),
    Everywhere("Italiano"),
    Everywhere("Dansk"),
    Everywhere("Svenska"),
    Everywhere("|1|\xD0\xF3\xF1\xF1\xEA\xE8\xE9"),
    Everywhere("|2|C|0|e|2|s|0|tina"),
    Everywhere("Nederlands"),
    Everywhere("Suomi"),
};

// fr: Mémoire utilisée; sv: Använt minne; ru: Занято памяти; cs: Využitá paměť; fi: Muistia käytetty
const LocalizedText kStorageUsedCaption{{"Storage Used", "M\xE9moire utilis\xE9" "e", "Speicher belegt", "Memoria usada", "Memoria usata", "Hukommelse brugt", "Anv\xE4nt minne", "|1|\xC7\xE0\xED\xFF\xF2\xEE \xEF\xE0\xEC\xFF\xF2\xE8", "Vyu|2|z|0|it\xE1 pam|2|e|0||2|t|0|", "Geheugen gebruikt", "Muistia k\xE4ytetty"}};

// es: Vacío; ru: Пусто; cs: Prázdné; fi: Tyhjä
const LocalizedText kEmptyText{{"Empty", "Vide", "Leer", "Vac\xEDo", "Vuoto", "Tom", "Tom", "|1|\xCF\xF3\xF1\xF2\xEE", "Pr\xE1zdn\xE9", "Leeg", "Tyhj\xE4"}};

// ru: Полно; cs: Plné; fi: Täysi
const LocalizedText kFullText{{"Full", "Plein", "Voll", "Lleno", "Pieno", "Fuld", "Full", "|1|\xCF\xEE\xEB\xED\xEE", "Pln\xE9", "Vol", "T\xE4ysi"}};

// ru: Копирование...; cs: Kopírování...; nl: Kopiëren...
const LocalizedText kCopyingTitle{{"Copying...", "Copie...", "Kopieren...", "Copiando...", "Copia in corso...", "Kopierer...", "Kopierar...", "|1|\xCA\xEE\xEF\xE8\xF0\xEE\xE2\xE0\xED\xE8\xE5...", "Kop\xEDrov\xE1n\xED...", "Kopi\xEBren...", "Kopioidaan..."}};

// ru: Имя файла; cs: Název souboru
const LocalizedText kFileNameCaption{{"File Name", "Nom du fichier", "Dateiname", "Nombre de archivo", "Nome file", "Filnavn", "Filnamn", "|1|\xC8\xEC\xFF \xF4\xE0\xE9\xEB\xE0", "N\xE1zev souboru", "Bestandsnaam", "Tiedostonimi"}};
